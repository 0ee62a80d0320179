// The tokenizer: folds a few look-alike characters to ASCII, then cuts the text
// into words, numbers, bracketed lists and number tuples, and single
// punctuation characters. It reads at most 2000 characters and makes at most
// 400 tokens; the ask entry enforces those limits with its own messages.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "ask/words/chat_spellings.hpp"
#include "ask/words/harmless_words.hpp"
#include "ask/tokens.hpp"
#include "ask/values/written_numbers.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

using Chars = std::u32string;

// Where each folded character came from: the bytes [begin, end) of the text
// read (a superscript "²" folded to "^2" gives both characters its bytes).
struct Origins {
    std::vector<uint32_t> begin, end;
    void add(size_t n, size_t from, size_t to) {
        begin.insert(begin.end(), n, static_cast<uint32_t>(from));
        end.insert(end.end(), n, static_cast<uint32_t>(to));
    }
};

// Accents written as combining marks composed with their letters ("e" and
// U+0301 become "é"), so a word compares alike however it was typed.
std::string composed(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) return std::string(text);
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    if (nfc->isNormalized(u, status) || U_FAILURE(status)) return std::string(text);
    icu::UnicodeString n = nfc->normalize(u, status);
    if (U_FAILURE(status)) return std::string(text);
    std::string out;
    n.toUTF8String(out);
    return out;
}

bool ascii(std::string_view text) {
    for (char ch : text)
        if (static_cast<unsigned char>(ch) >= 0x80) return false;
    return true;
}

// The digit a superscript digit writes ("⁴" is 4), or none.
std::optional<char32_t> superscript_digit(char32_t c) {
    switch (c) {
        case 0x2070: return U'0';
        case 0x00B9: return U'1';
        case 0x00B2: return U'2';
        case 0x00B3: return U'3';
        default: break;
    }
    if (c >= 0x2074 && c <= 0x2079) return static_cast<char32_t>(U'4' + (c - 0x2074));
    return std::nullopt;
}

// A superscript digit after a number or a bracket, or after another such
// digit, written as "^" and the digit; a superscript minus there before such
// a digit ("17⁻¹") as "^-". `pos` is past c, moved past a run taken whole. False for any other character.
bool superscript_power(std::string_view text, size_t& pos, char32_t c, bool& in_power, std::u32string& out) {
    const bool after_base = !out.empty() && ((out.back() >= U'0' && out.back() <= U'9') || out.back() == U')');
    if (std::optional<char32_t> d = superscript_digit(c); d && (in_power || after_base)) {
        // A digit typed after the run is none of the power ("1\u20700" is no "1^00"): the power is
        // written in brackets, its run taken whole.
        if (!in_power) {
            size_t end = pos, next = pos;
            while (next < text.size() && superscript_digit(utf8_decode_at(text, next))) end = next;
            next = end;
            const char32_t after = end < text.size() ? utf8_decode_at(text, next) : U' ';
            if ((after >= U'0' && after <= U'9') || (after >= 0x660 && ask_is_numeric(after) && !superscript_digit(after))) {
                out += U"^(";
                out += *d;
                for (size_t k = pos; k < end;) out += *superscript_digit(utf8_decode_at(text, k));
                out += U')';
                pos = end;
                return true;
            }
        }
        if (!in_power) out += U'^';
        out += *d;
        in_power = true;
        return true;
    }
    size_t peek = pos;
    if (c != 0x207B || !after_base || in_power || pos >= text.size() || !superscript_digit(utf8_decode_at(text, peek)))
        return false;
    out += U"^-";
    in_power = true;
    return true;
}

// The letter a superscript letter writes ("ᵏ" is k), or none.
std::optional<char32_t> superscript_letter(char32_t c) {
    switch (c) {
        case 0x1D43: return U'a';
        case 0x1D47: return U'b';
        case 0x1D48: return U'd';
        case 0x1D49: return U'e';
        case 0x1D4D: return U'g';
        case 0x1D4F: return U'k';
        case 0x1D50: return U'm';
        case 0x02E3: return U'x';
        case 0x1D38: return U'L';
        case 0x207F: return U'n';
        case 0x2071: return U'i';
        default: return std::nullopt;
    }
}

// What a subscript character writes ("ₙ" is n, "₁" is 1, "₋" is -), or none.
std::optional<char32_t> subscript_character(char32_t c) {
    if (c >= 0x2080 && c <= 0x2089) return static_cast<char32_t>(U'0' + (c - 0x2080));
    switch (c) {
        case 0x208A: return U'+';
        case 0x208B: return U'-';
        case 0x2090: return U'a';
        case 0x2091: return U'e';
        case 0x2092: return U'o';
        case 0x2093: return U'x';
        case 0x2095: return U'h';
        case 0x2096: return U'k';
        case 0x2097: return U'l';
        case 0x2098: return U'm';
        case 0x2099: return U'n';
        case 0x209A: return U'p';
        case 0x209B: return U's';
        case 0x209C: return U't';
        case 0x1D62: return U'i';
        case 0x1D63: return U'r';
        case 0x1D64: return U'u';
        case 0x1D65: return U'v';
        case 0x2C7C: return U'j';
        default: return std::nullopt;
    }
}

// An ordinal's suffix raised after its number ("10ᵗʰ", "3ʳᵈ", "1ˢᵗ", "2ⁿᵈ") is
// the suffix written plain, as "10<sup>th</sup>" is: no power of letters.
bool raised_ordinal_suffix(std::string_view text, size_t& pos, char32_t c, Chars& out) {
    if (out.empty() || out.back() < U'0' || out.back() > U'9' || pos >= text.size()) return false;
    auto plain = [](char32_t x) -> char32_t {
        switch (x) {
            case 0x02E2: return U's';
            case 0x1D57: return U't';
            case 0x207F: return U'n';
            case 0x1D48: return U'd';
            case 0x02B3: return U'r';
            case 0x02B0: return U'h';
            default: return 0;
        }
    };
    size_t next = pos;
    const char32_t a = plain(c), b = plain(utf8_decode_at(text, next));
    const Chars suffix{a, b};
    if (!a || !b || (suffix != U"st" && suffix != U"nd" && suffix != U"rd" && suffix != U"th")) return false;
    if (size_t after = next; after < text.size() && plain(utf8_decode_at(text, after))) return false;
    out += suffix;
    pos = next;
    return true;
}

// A typeset power of letters or an index, read as it is written in plain
// text: "nᵏ" is "n^k", "bⁿ⁻ᵏ" is "b^(n-k)", "Fₙ₋₁" is "F_(n-1)", "mᵢ" is
// "m_i". A superscript run counts when it starts with a letter (a digit's
// power is superscript_power's); the run goes on through the script's
// letters, digits and signs. `pos` is past c, and past the run on return.
bool script_run(std::string_view text, size_t& pos, char32_t c, Chars& out) {
    const bool raised = superscript_letter(c).has_value();
    if (!raised && !subscript_character(c)) return false;
    auto plain = [&](char32_t x) -> std::optional<char32_t> {
        if (!raised) return subscript_character(x);
        if (auto l = superscript_letter(x)) return l;
        if (auto d = superscript_digit(x)) return d;
        if (x == 0x207B) return U'-';
        if (x == 0x207A) return U'+';
        return std::nullopt;
    };
    Chars run(1, *plain(c));
    for (size_t next = pos; next < text.size();) {
        const std::optional<char32_t> p = plain(utf8_decode_at(text, next));
        if (!p) break;
        run += *p;
        pos = next;
    }
    out += raised ? U'^' : U'_';
    // A digit typed right after the run is none of it ("F\u20830" is no "F_30"): the run keeps its brackets.
    size_t peek = pos;
    const char32_t after = pos < text.size() ? utf8_decode_at(text, peek) : U' ';
    const bool run_on = (after >= U'0' && after <= U'9') || (after >= 0x660 && ask_is_numeric(after) && !plain(after));
    // A run of digits alone is one number, as "F_30" writes it ("F₃₀"), where
    // no letter is glued after it ("₁₀C₃" keeps "(10)" apart from the "C"); a
    // run that mixes letters and signs ("Fₙ₋₁") is bracketed whole.
    const bool number = std::all_of(run.begin(), run.end(), [](char32_t d) { return d >= U'0' && d <= U'9'; }) &&
                        !ask_is_alphabetic(after);
    if ((run.size() == 1 || number) && !run_on) out += run;
    else out += U'(' + run + U')';
    return true;
}

// The ASCII character a character is written as, where it is the same sign in
// another dress: a decimal digit of another script ("٩٧", "९७", the fullwidth
// "９７", the mathematical "𝟗𝟕") and a fullwidth sign or letter ("ＫＨＯＯＲ",
// "？"), or 0 where it is none. A hyphen standing for a minus ("‐5", "﹣5") is
// folded with the other dashes.
char32_t fold_ascii_lookalike(char32_t c) {
    if (c >= 0xFF01 && c <= 0xFF5E) return c - 0xFEE0;
    if (c == 0x2010 || c == 0x2011 || c == 0xFE63) return U'-';
    if (c >= 0x660 && u_charType(static_cast<UChar32>(c)) == U_DECIMAL_DIGIT_NUMBER) {
        const int32_t d = u_charDigitValue(static_cast<UChar32>(c));
        if (d >= 0 && d <= 9) return U'0' + static_cast<char32_t>(d);
    }
    return 0;
}

// A pictograph typed between two blanks, after a word and before another, ends
// its sentence as a full stop would: in a chat message it stands where the stop
// is left out ("so lost 😭 Number of ..."), so what comes before is a part
// of its own. After a number or a mark, or before one, it is only a blank.
bool emoji_ends_sentence(std::string_view text, size_t pos, char32_t c, const Chars& out) {
    const bool pictograph = (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF);
    if (!pictograph || out.empty() || out.back() != U' ') return false;
    size_t k = out.size();
    while (k > 0 && out[k - 1] == U' ') --k;
    if (k == 0 || !ask_is_alphabetic(out[k - 1])) return false;
    // The next visible character, past blanks and further pictographs, opens a word.
    bool blank_after = false;
    while (pos < text.size()) {
        const char32_t d = utf8_decode_at(text, pos);
        if (d == U' ') {
            blank_after = true;
            continue;
        }
        if (ask_is_invisible(d) || ask_is_harmless_symbol(d)) continue;
        return blank_after && ask_is_alphabetic(d);
    }
    return false;
}

// The first 2000 characters, with typographic look-alikes folded. Characters
// that show nothing are left out ("HEL\u200bLO" is HELLO) and an emoji is a
// blank; a combining mark stays, on a letter as its accent, on anything else
// (a digit, a bracket) as a mark of its own that some step must read
// ("4\u03053" is no 43). Superscript digits after a
// number or a bracket are the power they typeset ("10⁴" is "10^4", "(x + 1)²"
// is "(x + 1)^2", "17⁻¹" is "17^-1"), a power of letters and an index are
// written out ("nᵏ" is "n^k", "Fₙ₋₁" is "F_(n-1)"), and the division sign says
// "divided by".
// One character at `pos` (moved past it, or past the run of script characters
// it opens) folded onto `out`.
void fold_one(std::string_view text, size_t& pos, bool& in_power, Chars& out) {
    char32_t c = utf8_decode_at(text, pos);
    // An emoji or another symbol that is no operator says nothing the question asks.
    if (ask_is_harmless_symbol(c)) c = emoji_ends_sentence(text, pos, c, out) ? U'.' : U' ';
    if (ask_is_invisible(c)) return;
    if (c >= 0xB2 && superscript_power(text, pos, c, in_power, out)) return;
    in_power = false;
    if (c >= 0x2B0 && raised_ordinal_suffix(text, pos, c, out)) return;
    if (c >= 0x2E3 && script_run(text, pos, c, out)) return;
    if (c >= 0x660)
        if (const char32_t a = fold_ascii_lookalike(c)) {
            out += a;
            return;
        }
    switch (c) {
        case 0x00A0: out += U' '; break;
        case 0x00B7: case 0x00D7: case 0x22C5: out += U'*'; break;
        case 0x2013: case 0x2014: case 0x2212: out += U'-'; break;
        case 0x2018: case 0x2019: out += U'\''; break;
        case 0x201C: case 0x201D: out += U'"'; break;
        case 0x2264: out += U"<="; break;
        case 0x2265: out += U">="; break;
        case 0x00F7: out += U" divided by "; break;
        // A ligature a typeset page joins its letters with ("ﬁrst", "eﬃcient") is those letters.
        case 0xFB00: out += U"ff"; break;
        case 0xFB01: out += U"fi"; break;
        case 0xFB02: out += U"fl"; break;
        case 0xFB03: out += U"ffi"; break;
        case 0xFB04: out += U"ffl"; break;
        case 0xFB05: case 0xFB06: out += U"st"; break;
        default: out += c;
    }
}

// The origins are bytes of `text` as given where it is valid UTF-8 and composed
// already (the typography composes it), as the ask entry hands it over.
Chars fold_characters(std::string_view text, Origins& origins) {
    // Printable ASCII and the common blanks fold to themselves: most texts.
    if (std::all_of(text.begin(), text.end(), [](char ch) { return (ch >= 0x20 && ch < 0x7F) || ch == '\t' || ch == '\n' || ch == '\r'; })) {
        const size_t n = std::min(text.size(), ASK_TEXT_CHAR_LIMIT);
        // Each character is its own byte: the origins made at their full size, not grown one at a time.
        origins.begin.reserve(origins.begin.size() + n);
        origins.end.reserve(origins.end.size() + n);
        for (size_t i = 0; i < n; ++i) {
            origins.begin.push_back(static_cast<uint32_t>(i));
            origins.end.push_back(static_cast<uint32_t>(i + 1));
        }
        return Chars(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n));
    }
    std::string valid;
    if (!utf8_valid(text)) {
        valid = utf8_sanitize(text);
        text = valid;
    }
    std::string normal;
    if (!ascii(text)) {
        size_t end = 0;
        for (size_t n = 0; end < text.size() && n < ASK_TEXT_CHAR_LIMIT; ++n) utf8_decode_at(text, end);
        normal = composed(text.substr(0, end));  // only what is read: a long text costs nothing more
        text = normal;
    }
    Chars out;
    out.reserve(text.size());
    origins.begin.reserve(text.size());
    origins.end.reserve(text.size());
    size_t taken = 0;
    bool in_power = false;  // the last character written is a digit of a superscript power
    for (size_t pos = 0; pos < text.size() && taken < ASK_TEXT_CHAR_LIMIT; ++taken) {
        const size_t from = pos;
        const size_t written = out.size();
        fold_one(text, pos, in_power, out);
        origins.add(out.size() - written, from, pos);
    }
    return out;
}

bool digit(char32_t c) { return c >= U'0' && c <= U'9'; }

// A word a printed page broke at the end of a line ("permu- tations", "inde-\n
// pendent", "in- verse") is one word again: a hyphen glued to at least two small letters, then
// blanks, then a word of at least two small letters. Both pieces are letters, so no
// sign between values is taken ("x- y" is a difference); a hyphen left hanging before
// "and" or "or" ("first- and second-order") shares its word's end and stays.
void join_broken_words(Chars& cs, Origins& origins) {
    const auto small = [](char32_t c) { return ask_is_lower(c); };
    size_t w = 0;
    for (size_t i = 0; i < cs.size(); ++i) {
        if (cs[i] == U'-' && i >= 2 && small(cs[i - 1]) && small(cs[i - 2]) && i + 1 < cs.size() &&
            (cs[i + 1] == U' ' || cs[i + 1] == U'\n')) {
            size_t j = i + 1;
            while (j < cs.size() && (cs[j] == U' ' || cs[j] == U'\n')) ++j;
            size_t k = j;
            while (k < cs.size() && small(cs[k])) ++k;
            const std::u32string_view next(cs.data() + j, k - j);
            const bool word_after = k - j >= 2 && (k == cs.size() || !ask_is_alphabetic(cs[k]));
            if (word_after && next != U"and" && next != U"or" && next != U"nor") {
                i = j - 1;  // the hyphen and the blanks are left out
                continue;
            }
        }
        cs[w] = cs[i];
        origins.begin[w] = origins.begin[i];
        origins.end[w] = origins.end[i];
        ++w;
    }
    cs.resize(w);
    origins.begin.resize(w);
    origins.end.resize(w);
}

// A smiley typed in ASCII (":)", ";-)", ":D") standing alone says no more
// than an emoji does: it is blanked, so its ")" closes nothing.
void blank_emoticons(Chars& cs) {
    static constexpr std::u32string_view kEmoticons[] = {U":-)", U":-(", U":-D", U":-P", U";-)", U"^_^", U":)",
                                                         U":(",  U":D",  U":P",  U":p",  U";)",  U"=)"};
    auto blank = [&](size_t i) { return cs[i] == U' ' || cs[i] == U'\t' || cs[i] == U'\n'; };
    for (size_t i = 0; i < cs.size(); ++i) {
        const char32_t c = cs[i];
        if ((c != U':' && c != U';' && c != U'=' && c != U'^') || (i > 0 && !blank(i - 1))) continue;
        for (std::u32string_view e : kEmoticons) {
            const size_t end = i + e.size();
            if (end > cs.size() || std::u32string_view(cs).substr(i, e.size()) != e) continue;
            if (end < cs.size() && !blank(end) && cs[end] != U'.' && cs[end] != U'!' && cs[end] != U'?') continue;
            for (size_t k = i; k < end; ++k) cs[k] = U' ';
            break;
        }
    }
}
// In ASCII, white space is the tab to carriage return and the blank: no database look-up.
bool white(char32_t c) { return c < 0x80 ? c == U' ' || (c >= U'\t' && c <= U'\r') : is_unicode_white_space(c); }
bool alnum(char32_t c) { return ask_is_alphabetic(c) || ask_is_numeric(c); }

std::string encode(const Chars& cs, size_t from, size_t to) {
    std::string out;
    out.reserve(to - from);
    for (size_t i = from; i < to; ++i)
        if (cs[i] < 0x80) out.push_back(static_cast<char>(cs[i]));
        else utf8_append(out, cs[i]);
    return out;
}

std::u32string_view trim(std::u32string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && white(s[a])) ++a;
    while (b > a && white(s[b - 1])) --b;
    return s.substr(a, b - a);
}

// A comma between digits with exactly three digits after it: a digit group ("1,024").
bool glued_group(std::u32string_view s) {
    for (size_t i = 1; i < s.size(); ++i) {
        if (s[i] != U',' || !digit(s[i - 1])) continue;
        size_t k = i + 1;
        while (k < s.size() && digit(s[k])) ++k;
        if (k - i - 1 == 3) return true;
    }
    return false;
}

// A number tuple: "(" pieces separated by "," ")" where every piece is a number.
// Returns the rewritten raw text and the position after ")", or nothing.
bool read_tuple(const Chars& cs, size_t p, std::string& raw, size_t& next) {
    size_t q = p + 1;
    while (q < cs.size() && cs[q] != U'(' && cs[q] != U')') ++q;
    if (q >= cs.size() || cs[q] != U')') return false;
    std::u32string_view inner(cs.data() + p + 1, q - p - 1);
    std::vector<std::u32string_view> pieces;
    for (size_t start = 0;;) {
        size_t comma = inner.find(U',', start);
        pieces.push_back(trim(inner.substr(start, comma == std::u32string_view::npos ? inner.npos : comma - start)));
        if (comma == std::u32string_view::npos) break;
        start = comma + 1;
    }
    if (pieces.size() < 2) return false;
    // "(1,000)" writes one number in groups of three, not the pair (1, 0): a
    // group led by a zero is no number of its own ("(120,180)" stays a pair).
    bool groups = pieces.front().size() >= 1 && pieces.front().size() <= 3 && pieces.front()[0] != U'0' &&
                  inner.find_first_of(U" \t") == std::u32string_view::npos;
    bool zero_led = false;
    for (size_t i = 0; i < pieces.size() && groups; ++i) {
        for (char32_t c : pieces[i]) groups = groups && digit(c) && (i == 0 || pieces[i].size() == 3);
        zero_led = zero_led || (i > 0 && pieces[i][0] == U'0');
    }
    if (groups && zero_led) return false;
    // "(1,024, 768)": entries set apart by a comma and a blank, one of them
    // written in digit groups. Cut at every comma it would be 1, 24 and 768;
    // the tuple keeps its text as written, so that the groups can be doubted
    // by name rather than read as entries.
    const bool grouped_entry = inner.find(U", ") != std::u32string_view::npos && glued_group(inner);
    raw.clear();
    raw.push_back('(');
    for (size_t i = 0; i < pieces.size(); ++i) {
        std::u32string_view piece = pieces[i];
        bool has_digit = false;
        std::string text;
        for (char32_t c : piece) {
            if (digit(c)) has_digit = true;
            else if (c != U'+' && c != U'-' && c != U'.' && c != U'e' && c != U'E') return false;
            text.push_back(static_cast<char>(c));
        }
        if (!has_digit || !ask_read_decimal(text)) return false;
        if (i) raw += ", ";
        raw += text;
    }
    if (grouped_entry) {
        raw.assign(1, '(');
        for (char32_t c : trim(inner))
            if (c < 0x80) raw.push_back(static_cast<char>(c));
            else utf8_append(raw, c);  // a blank of another kind between entries
    }
    raw += ")";
    next = q + 1;
    return true;
}

// A bracketed list: from "[" to the "]" that closes it, counting square brackets only.
bool find_list_end(const Chars& cs, size_t p, size_t& end) {
    size_t depth = 0;
    for (size_t q = p; q < cs.size(); ++q) {
        if (cs[q] == U'[') ++depth;
        else if (cs[q] == U']' && --depth == 0) {
            end = q;
            return true;
        }
    }
    return false;
}

// A bracketed run of vertices named by letters ("[(a, b), (b, c)]", "[A-B, B-C]"):
// letters outside quotes with the brackets or dashes that pair them. No list
// literal reads it; cut into its tokens, its pairs are read as edges are.
bool named_pairs_inside(const Chars& cs, size_t open, size_t close) {
    bool letter = false, pairing = false;
    char32_t quote = 0;
    for (size_t q = open + 1; q < close; ++q) {
        const char32_t c = cs[q];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == U'\'' || c == U'"') {
            quote = c;
        } else if (ask_is_alphabetic(c)) {
            letter = true;
        } else if (c == U'(' || c == U'{' || c == U'-') {
            pairing = true;
        }
    }
    return letter && pairing;
}

bool sign_may_start_number(const Chars& cs, size_t p) {
    if (cs[p] != U'+' && cs[p] != U'-') return false;
    bool next_ok = p + 1 < cs.size() &&
                   (digit(cs[p + 1]) || (cs[p + 1] == U'.' && p + 2 < cs.size() && digit(cs[p + 2])));
    if (!next_ok) return false;
    if (p == 0 || white(cs[p - 1])) return true;
    return std::u32string_view(U"([{,=:;<>").find(cs[p - 1]) != std::u32string_view::npos;
}

// The end of the number that starts at p.
size_t number_end(const Chars& cs, size_t p) {
    size_t i = p;
    if (cs[i] == U'+' || cs[i] == U'-') ++i;
    while (i < cs.size() && digit(cs[i])) ++i;
    if (i + 1 < cs.size() && cs[i] == U'.' && digit(cs[i + 1])) {
        ++i;
        while (i < cs.size() && digit(cs[i])) ++i;
    }
    if (i < cs.size() && (cs[i] == U'e' || cs[i] == U'E')) {
        size_t j = i + 1;
        if (j < cs.size() && (cs[j] == U'+' || cs[j] == U'-')) ++j;
        size_t k = j;
        while (k < cs.size() && digit(cs[k])) ++k;
        // "3e5kg" is the number 3 and the word e5kg.
        if (k > j && (k == cs.size() || !ask_is_alphabetic(cs[k]))) i = k;
    }
    return i;
}

// Where a time of day written "10:42" or "9:05" ends, standing apart from what is around it
// (not "1:2:3", not "x:10:42"); 0 where none starts at p.
size_t clock_time_end(const Chars& cs, size_t p) {
    if (p > 0 && !white(cs[p - 1]) && cs[p - 1] != U'(' && cs[p - 1] != U'[') return 0;
    size_t h = p;
    while (h < cs.size() && digit(cs[h]) && h - p < 3) ++h;
    if (h == p || h - p > 2 || h + 2 >= cs.size() || cs[h] != U':' || !digit(cs[h + 1]) || !digit(cs[h + 2])) return 0;
    const size_t e = h + 3;
    if (e < cs.size() && (digit(cs[e]) || ask_is_alphabetic(cs[e]) || cs[e] == U':' || cs[e] == U'.' || cs[e] == U',')) {
        // "10:42." and "10:42," end a clause; "10:42.5" and "1:2,3" are numbers.
        if (!((cs[e] == U'.' || cs[e] == U',') && (e + 1 == cs.size() || white(cs[e + 1])))) return 0;
    }
    const int hours = (h - p == 2 ? (cs[p] - U'0') * 10 : 0) + (cs[h - 1] - U'0');
    const int minutes = (cs[h + 1] - U'0') * 10 + (cs[h + 2] - U'0');
    return hours <= 24 && minutes <= 59 ? e : 0;
}

// "_" before a digit writes a subscript ("ord_17(5)", "B_10"), and so before
// a bracket round digits, as a subscript of several is written ("1A₁₆" shows
// "1A_(16)"): the number is a value of the question, so the "_" stands alone
// and the digits follow it.
bool subscript_mark(const Chars& cs, size_t p) {
    if (cs[p] != U'_' || p + 1 >= cs.size()) return false;
    if (digit(cs[p + 1])) return true;
    // Only digits in the bracket, on a letter or digit ("K_{3,3}" is a name's index of two numbers).
    size_t k = p + 2;
    while (k < cs.size() && digit(cs[k])) ++k;
    return p > 0 && alnum(cs[p - 1]) && cs[p + 1] == U'(' && k > p + 2 && k < cs.size() && cs[k] == U')';
}

// A word continues over letters, digits, combining marks and "_" (not a
// subscript mark), and over "-" or "'" directly followed by a letter.
size_t word_end(const Chars& cs, size_t p) {
    size_t i = p + 1;
    while (i < cs.size()) {
        char32_t c = cs[i];
        if (alnum(c) || ask_is_mark(c) || (c == U'_' && !subscript_mark(cs, i))) ++i;
        else if ((c == U'-' || c == U'\'') && i + 1 < cs.size() && ask_is_alphabetic(cs[i + 1])) i += 2;
        else break;
    }
    return i;
}

// Abbreviations whose full stop ends no sentence: a title before a name
// ("Dr. Knuth asked", "Prof. Lee's worksheet") and the abbreviations of
// running text ("e.g.", "i.e.", "vs.", "a.m."). Each is one word with its
// stop, so nothing downstream takes the stop for the end of a sentence.
constexpr std::string_view kTitles[] = {"mr", "mrs", "ms", "mx", "dr", "prof", "st", "sr", "jr", "rev", "fr", "vs"};
// Letters joined by stops: "e.g.", "i.e.", "a.m.", "p.m.".
constexpr std::string_view kDotted[] = {"eg", "ie", "am", "pm"};

bool stop_after(const QuestionTokens& t, size_t i) {
    return i + 1 < t.size() && t[i + 1].kind == TokenKind::PunctToken && t[i + 1].raw == "." && !t[i + 1].space_before;
}

bool upper_ascii(std::string_view raw) { return !raw.empty() && raw[0] >= 'A' && raw[0] <= 'Z'; }

// A capital word that opens a sentence rather than continuing a name: after
// "Thanks, Dr." the question begins ("Is 97 prime?").
bool opens_sentence(const QuestionToken& t) {
    static constexpr std::string_view openers[] = {
        "is", "are", "was", "were", "what", "whats", "how", "which", "why", "when", "where", "who", "can", "could",
        "would", "will", "do", "does", "did", "find", "compute", "calculate", "please", "thanks", "thank", "i", "list",
        "give", "tell", "show", "determine", "evaluate", "solve", "convert", "count", "check", "encrypt", "decrypt"};
    return t.kind == TokenKind::WordToken && upper_ascii(t.raw) &&
           std::find(std::begin(openers), std::end(openers), t.text) != std::end(openers);
}

void join_abbreviations(QuestionTokens& t) {
    // Most texts write no word with a stop right after it: nothing to join.
    bool stop = false;
    for (size_t i = 0; i < t.size() && !stop; ++i) stop = t[i].kind == TokenKind::WordToken && stop_after(t, i);
    if (!stop) return;
    QuestionTokens out;
    out.reserve(t.size());
    for (size_t i = 0; i < t.size(); ++i) {
        QuestionToken tok = std::move(t[i]);
        if (tok.kind == TokenKind::WordToken && stop_after(t, i)) {
            size_t n = 0;  // the tokens the abbreviation takes after its first letter or word
            const bool single = tok.text.size() == 1;
            if (std::find(std::begin(kTitles), std::end(kTitles), tok.text) != std::end(kTitles) &&
                !(i + 2 < t.size() && opens_sentence(t[i + 2])))
                n = 1;
            // "etc." goes on into the sentence only before a word that does not open one.
            else if (tok.text == "etc" && !(i + 2 < t.size() && t[i + 2].kind == TokenKind::WordToken && upper_ascii(t[i + 2].raw)))
                n = 1;
            else if (single && i + 3 < t.size() && t[i + 2].kind == TokenKind::WordToken && !t[i + 2].space_before &&
                     t[i + 2].text.size() == 1 && stop_after(t, i + 2) &&
                     std::find(std::begin(kDotted), std::end(kDotted), tok.text + t[i + 2].text) != std::end(kDotted))
                n = 3;
            if (n > 0) {
                for (size_t k = i + 1; k <= i + n; ++k) {
                    tok.raw += t[k].raw;
                    tok.end = t[k].end;
                    if (t[k].kind == TokenKind::WordToken) tok.text += t[k].text;
                }
                i += n;
            }
        }
        tok.at = static_cast<uint16_t>(out.size());
        out.push_back(std::move(tok));
    }
    t = std::move(out);
}

}  // namespace

// A web address ("https://example.org/q?n=12") is one word up to the next
// blank, less the marks that end the sentence around it: what it writes
// ("n=12", "/97") names a page, not a value of the question.
size_t web_address_end(const Chars& cs, size_t p) {
    static constexpr std::u32string_view kOpenings[] = {U"https://", U"http://", U"www."};
    bool opens = false;
    for (std::u32string_view o : kOpenings) {
        if (p + o.size() > cs.size()) continue;
        bool same = true;
        for (size_t k = 0; k < o.size() && same; ++k) {
            const char32_t c = cs[p + k];
            same = (c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c) == o[k];
        }
        opens = opens || same;
    }
    if (!opens) return p;
    size_t end = p;
    while (end < cs.size() && !white(cs[end])) ++end;
    static constexpr std::u32string_view kClosing = U".,;:!?)]\"'";
    while (end > p && kClosing.find(cs[end - 1]) != std::u32string_view::npos) --end;
    return end;
}

bool ask_letter_asked_alone(const QuestionTokens& t, size_t i) {
    static constexpr std::string_view kAskingVerbs[] = {"is", "are", "find", "compute", "calculate", "give", "determine", "get"};
    if (i == 0 || i >= t.size() || t[i].kind != TokenKind::WordToken || ask_char_count(t[i].raw) != 1 ||
        t[i - 1].kind != TokenKind::WordToken)
        return false;
    if (std::find(std::begin(kAskingVerbs), std::end(kAskingVerbs), t[i - 1].text) == std::end(kAskingVerbs)) return false;
    return i + 1 == t.size() ||
           (t[i + 1].kind == TokenKind::PunctToken && (t[i + 1].raw == "?" || t[i + 1].raw == "." || t[i + 1].raw == "!"));
}

QuestionTokens ask_tokens_without(const QuestionTokens& tokens, const std::function<bool(size_t)>& drop) {
    QuestionTokens kept;
    for (size_t i = 0; i < tokens.size(); ++i)
        if (!drop(i)) {
            kept.push_back(tokens[i]);
            kept.back().at = static_cast<uint16_t>(kept.size() - 1);
        }
    if (!kept.empty()) kept.front().space_before = true;
    return kept;
}

QuestionTokens ask_tokenize(std::string_view text) {
    Origins origins;
    Chars cs = fold_characters(text, origins);
    // Most texts hold no hyphen before a blank: looked for in the bytes typed, at no cost per character.
    bool broken = false;
    for (size_t p = text.find('-'); p != std::string_view::npos && !broken; p = text.find('-', p + 1))
        broken = p + 1 < text.size() && (text[p + 1] == ' ' || text[p + 1] == '\n');
    if (broken) join_broken_words(cs, origins);
    const auto span = [&](QuestionToken& t, size_t from, size_t to) {
        t.begin = origins.begin[from];
        t.end = origins.end[to - 1];
    };
    blank_emoticons(cs);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QuestionTokens out;
    // Room for a token every two characters, more than most texts hold: the tokens are not moved as they come.
    out.reserve(std::min(cs.size() / 2 + 1, ASK_TOKEN_LIMIT));
    bool written_number = false;  // some token may be part of a number written in groups or words
    size_t p = 0;
    while (p < cs.size() && out.size() < ASK_TOKEN_LIMIT) {
        if (white(cs[p])) {
            ++p;
            continue;
        }
        QuestionToken t;
        t.space_before = p == 0 || white(cs[p - 1]);
        t.value = nan;
        char32_t c = cs[p];
        std::string tuple_raw;
        size_t next = 0;
        if (c == U'(' && p + 1 < cs.size() && read_tuple(cs, p, tuple_raw, next)) {
            t.kind = TokenKind::ListToken;
            t.raw = tuple_raw;
            t.text = tuple_raw;
            t.at = static_cast<uint16_t>(out.size());
            span(t, p, next);
            p = next;
            out.push_back(std::move(t));
            continue;
        }
        size_t end = p + 1;
        if (c == U'[' && find_list_end(cs, p, end) && !named_pairs_inside(cs, p, end)) {
            t.kind = TokenKind::ListToken;
            ++end;
        } else if (const size_t clock = clock_time_end(cs, p)) {
            // A time of day ("10:42") says when, and writes no number of the question.
            t.kind = TokenKind::WordToken;
            end = clock;
        } else if (sign_may_start_number(cs, p) || digit(c) ||
                   (c == U'.' && p + 1 < cs.size() && digit(cs[p + 1]))) {
            t.kind = TokenKind::NumberToken;
            end = number_end(cs, p);
        } else if ((ask_is_alphabetic(c) && !ask_is_mark(c)) || (c == U'_' && !subscript_mark(cs, p))) {
            // A mark that is also a letter ("\u0345", Thai and Arabic vowel signs)
            // opens no word: standing on no letter it is a mark like any other.
            t.kind = TokenKind::WordToken;
            end = web_address_end(cs, p);
            if (end == p) end = word_end(cs, p);
            // A language's name with its version ("C++", "C++20") is one word: its "+" adds nothing
            // and its digits are no value of the question.
            if (end == p + 1 && c >= U'A' && c <= U'Z' && end + 1 < cs.size() && cs[end] == U'+' && cs[end + 1] == U'+') {
                size_t v = end + 2;
                while (v < cs.size() && digit(cs[v])) ++v;
                if (v >= cs.size() || !(ask_is_alphabetic(cs[v]) || cs[v] == U'+' || cs[v] == U'(')) end = v;
            }
            // Letters glued to a number ("30th\u0301", "10k\u0303") are a suffix or a unit of that
            // value: a combining mark on them is no accent of a word but a mark of its own, which
            // some step must read, as on a digit.
            if (!t.space_before && !out.empty() && out.back().kind == TokenKind::NumberToken)
                for (size_t k = p + 1; k < end; ++k)
                    if (ask_is_mark(cs[k])) {
                        end = k;
                        break;
                    }
        } else {
            t.kind = TokenKind::PunctToken;
            end = p + 1;
            // Combining marks that stand on no letter are one mark together ("4\u0305\u0332").
            if (ask_is_mark(c))
                while (end < cs.size() && ask_is_mark(cs[end])) ++end;
        }
        t.raw = encode(cs, p, end);
        t.text = ask_lower(t.raw);
        if (t.kind == TokenKind::WordToken && !ascii(t.text)) t.text = ask_without_marks(t.text);  // ASCII has no marks
        if (t.kind == TokenKind::NumberToken) t.value = ask_read_decimal(t.raw).value_or(nan);
        span(t, p, end);
        p = end;
        t.at = static_cast<uint16_t>(out.size());
        written_number = written_number || ask_may_write_number(out, t);
        out.push_back(std::move(t));
    }
    // An ordinal's suffix joined to its number by a hyphen or an apostrophe ("the 10-th prime",
    // "the 6'th") is the suffix glued to it, as "10th" writes it: the joint is one of its marks,
    // read with it, never a minus, a range or a quote.
    for (size_t i = 1; i + 1 < out.size(); ++i) {
        QuestionToken& suffix = out[i + 1];
        if (out[i - 1].kind != TokenKind::NumberToken || out[i].kind != TokenKind::PunctToken ||
            (out[i].raw != "-" && out[i].raw != "'" && out[i].raw != "\u2019") ||
            out[i].space_before || suffix.kind != TokenKind::WordToken || suffix.space_before ||
            (suffix.text != "th" && suffix.text != "st" && suffix.text != "nd" && suffix.text != "rd"))
            continue;
        suffix.begin = out[i].begin;
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
        for (size_t k = i; k < out.size(); ++k) out[k].at = static_cast<uint16_t>(k);
    }
    join_abbreviations(out);
    // A chat shortening ("calc", "inv") reads as the word it stands for; its raw text stays as typed.
    for (QuestionToken& t : out)
        if (t.kind == TokenKind::WordToken)
            if (const std::string_view full = ask_chat_spelling_of(t.text); !full.empty()) t.text = std::string(full);
    if (written_number) ask_merge_written_numbers(out);
    // An ordinal's suffix is one mark of its number whatever letters its last
    // digits give it: "3rd", "21st" and "22nd" compare as "3th", "21th" and
    // "22th" do, with the documented "5th" (its raw text stays as typed).
    // Letters glued to a number that carry marks of their own ("9t\u1E29") fold to no suffix: the
    // marks are what is typed there, which some step must read.
    // A capital "A" that ends its sentence right after the verb asking for it ("What is A?", "Find
    // A.") is no article, which always has its noun after it: it is a name, a symbol of the
    // question, kept apart from the "a" of grammar.
    for (size_t i = 1; i < out.size(); ++i)
        if (out[i].raw == "A" && ask_letter_asked_alone(out, i)) out[i].text = "A";
    for (size_t i = 1; i < out.size(); ++i) {
        if (out[i].kind != TokenKind::WordToken || out[i].space_before || out[i - 1].kind != TokenKind::NumberToken) continue;
        if (!ascii(out[i].raw) && ascii(out[i].text)) out[i].text = out[i].raw;
        if (out[i].text == "st" || out[i].text == "nd" || out[i].text == "rd") out[i].text = "th";
    }
    return out;
}

}  // namespace wy
