// The question as it shows, in passes over its characters, each reading one
// kind of mark: code spans, math spans, emphasis, HTML tags, then LaTeX left
// in the text and the labels at the lines' ends. What a math span holds, and
// the "*" and "_" of a code span, are set "as typed" once read, so that no
// later pass reads a mark in them: the "*" of `a*b*c` or of $2 * 3$ stays a
// product.
#include "ask/text/typography.hpp"

#include <algorithm>
#include <optional>

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include "ask/tokens.hpp"
#include "ask/text/typeset_math.hpp"
#include "ask/text/worksheet_labels.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

// Characters, each known to be read already (as typed) or not, and each with
// the bytes of the question as typed that it shows [from, to): the record of
// what every pass took out, so that what is read is found where it was typed.
struct Marked {
    std::u32string text;
    std::vector<bool> as_typed;
    std::vector<uint32_t> from, to;

    void add(char32_t c, bool typed, uint32_t f, uint32_t t) {
        text += c;
        as_typed.push_back(typed);
        from.push_back(f);
        to.push_back(t);
    }
    // The character at i of `m`, as it is.
    void copy(const Marked& m, size_t i) { add(m.text[i], m.as_typed[i], m.from[i], m.to[i]); }
    // A typeset form of the characters of `m` from `at` on, each showing what its trace says.
    void add(const TypesetText& s, bool typed, const Marked& m, size_t at) {
        for (size_t k = 0; k < s.text.size(); ++k) {
            const size_t a = at + s.from[k], b = at + s.to[k];
            if (b > a) add(s.text[k], typed, m.from[a], m.to[b - 1]);
            else add(s.text[k], typed, a < m.size() ? m.from[a] : m.to.back(), a < m.size() ? m.from[a] : m.to.back());
        }
    }
    size_t size() const { return text.size(); }
    void reserve(size_t n) {
        text.reserve(n);
        as_typed.reserve(n);
        from.reserve(n);
        to.reserve(n);
    }
    // Whether any character of `signs` stands in the text: a pass that reads none of them leaves it as it is.
    bool holds_any(std::u32string_view signs) const { return text.find_first_of(signs) != std::u32string::npos; }
    // The character at i, not yet read.
    bool open(size_t i, char32_t c) const { return i < text.size() && text[i] == c && !as_typed[i]; }
};

bool typo_blank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r'; }
bool typo_alnum(char32_t c) { return ask_is_alphabetic(c) || ask_is_numeric(c); }

// The characters read from the question: nothing that shows nothing (a
// zero-width space, a direction mark, a soft hyphen) is one of them.
Marked visible(std::string_view question) {
    Marked out;
    out.text.reserve(question.size());
    for (size_t pos = 0; pos < question.size();) {
        const size_t at = pos;
        // A byte that starts no character is the replacement character, one per byte.
        const size_t valid = utf8_valid_prefix_length(question.substr(at, std::min<size_t>(4, question.size() - at)));
        char32_t c = 0xFFFD;
        if (valid == 0) ++pos;
        else c = utf8_decode_at(question, pos);
        // A variation selector or a grapheme joiner shows nothing of its own either.
        const bool selector = (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF) || c == 0x034F;
        if (!ask_is_invisible(c) && !selector) out.add(c, false, static_cast<uint32_t>(at), static_cast<uint32_t>(pos));
    }
    return out;
}

// A run of one character at i, none of it read yet: its length.
size_t run_at(const Marked& m, size_t i) {
    size_t e = i;
    while (m.open(e, m.text[i])) ++e;
    return e - i;
}

// `code` spans: no emphasis inside them. A fence's language ("```text") is
// no part of what it holds.
Marked without_code_marks(const Marked& m) {
    if (!m.holds_any(U"`")) return m;
    Marked out;
    out.reserve(m.size());
    for (size_t i = 0; i < m.size();) {
        if (!m.open(i, U'`')) {
            out.copy(m, i);
            ++i;
            continue;
        }
        const size_t n = run_at(m, i);
        size_t close = i + n;
        while (close < m.size() && !(m.open(close, U'`') && run_at(m, close) == n)) close += m.open(close, U'`') ? run_at(m, close) : 1;
        if (close >= m.size()) {
            for (size_t k = i; k < i + n; ++k) out.add(m.text[k], false, m.from[k], m.to[k]);
            i += n;
            continue;
        }
        size_t inner = i + n;
        if (n >= 3) {
            size_t lang = inner;
            while (lang < close && (typo_alnum(m.text[lang]) || m.text[lang] == U'-')) ++lang;
            if (lang < close && m.text[lang] == U'\n') inner = lang;
        }
        // Its "*" and "_" mark nothing (`a*b*c`), but a formula typed in LaTeX is still one.
        for (size_t k = inner; k < close; ++k) out.add(m.text[k], m.text[k] == U'*' || m.text[k] == U'_', m.from[k], m.to[k]);
        i = close + n;
    }
    return out;
}

// The end of a math span opened at i: its content [from, to) and where the
// text goes on after it, or none.
struct MathSpan {
    size_t from = 0, to = 0, next = 0;
};

std::optional<MathSpan> math_span(const Marked& m, size_t i) {
    const std::u32string& t = m.text;
    auto find_close = [&](size_t from, std::u32string_view close) -> size_t {
        for (size_t k = from; k + close.size() <= t.size(); ++k) {
            if (m.as_typed[k]) continue;
            if (t.compare(k, close.size(), close) == 0) return k;
            if (t[k] == U'\\' && close[0] != U'\\') ++k;  // "\$" is a dollar sign
        }
        return std::u32string::npos;
    };
    if (m.open(i, U'\\') && (m.open(i + 1, U'(') || m.open(i + 1, U'['))) {
        const size_t k = find_close(i + 2, t[i + 1] == U'(' ? U"\\)" : U"\\]");
        if (k != std::u32string::npos) return MathSpan{i + 2, k, k + 2};
        return std::nullopt;
    }
    if (!m.open(i, U'$')) return std::nullopt;
    if (m.open(i + 1, U'$')) {
        const size_t k = find_close(i + 2, U"$$");
        if (k != std::u32string::npos) return MathSpan{i + 2, k, k + 2};
        return std::nullopt;
    }
    // As Markdown reads it: "$" opens before a character that is no blank and
    // closes after one, not before a digit: "$5 and $10" holds no span.
    if (i + 1 >= t.size() || typo_blank(t[i + 1])) return std::nullopt;
    for (size_t k = i + 1; k < t.size(); ++k) {
        if (m.as_typed[k]) continue;
        if (t[k] == U'\\') {
            ++k;
            continue;
        }
        if (t[k] != U'$') continue;
        if (typo_blank(t[k - 1]) || (k + 1 < t.size() && t[k + 1] >= U'0' && t[k + 1] <= U'9')) continue;
        return MathSpan{i + 1, k, k + 1};
    }
    return std::nullopt;
}

// Math spans become the plain form they typeset, as typed from then on.
Marked with_math_typeset(const Marked& m) {
    if (!m.holds_any(U"$\\")) return m;
    Marked out;
    out.reserve(m.size());
    // An opening that found no close: no later one of its kind finds one
    // either, so the text is searched once per kind ("$5, $6 and $7").
    bool unclosed[4] = {false, false, false, false};
    auto kind = [&](size_t i) {
        if (m.text[i] == U'$') return m.open(i + 1, U'$') ? 1 : 0;
        return m.text[i + 1] == U'(' ? 2 : 3;
    };
    for (size_t i = 0; i < m.size();) {
        const bool opens = (m.open(i, U'$') || (m.open(i, U'\\') && (m.open(i + 1, U'(') || m.open(i + 1, U'['))));
        std::optional<MathSpan> span = opens && !unclosed[kind(i)] ? math_span(m, i) : std::nullopt;
        if (opens && !span && (m.text[i] != U'$' || (i + 1 < m.size() && !typo_blank(m.text[i + 1])))) unclosed[kind(i)] = true;
        if (span) {
            out.add(ask_typeset_traced(std::u32string_view(m.text).substr(span->from, span->to - span->from), true), true, m,
                    span->from);
            i = span->next;
            continue;
        }
        // An escaped sign ("\*", "\$") is that sign as typed: no mark of emphasis
        // or math. "\," and "\;" are spacing, "\\" a line break.
        if (m.open(i, U'\\') && i + 1 < m.size() && m.text[i + 1] < 0x80 && !typo_alnum(m.text[i + 1]) && !typo_blank(m.text[i + 1])) {
            const char32_t c = m.text[i + 1];
            out.add(c == U',' || c == U';' || c == U':' || c == U'\\' ? U' ' : c, true, m.from[i], m.to[i + 1]);
            i += 2;
            continue;
        }
        out.copy(m, i);
        ++i;
    }
    return out;
}

// Before an emphasis opens: the start, a blank, an opening bracket or quote.
bool opens_after(char32_t c) { return typo_blank(c) || std::u32string_view(U"([{\"'“‘/").find(c) != std::u32string_view::npos; }
// After it closes: the end, a blank, a closing bracket or quote, a stop.
bool closes_before(char32_t c) {
    return typo_blank(c) || std::u32string_view(U")]}\"'”’.,;:!?/").find(c) != std::u32string_view::npos;
}

// "**...**", "*...*", "__...__", "_..._" around words. A "*" or "_" inside a
// word or a formula ("x_1", "a*b mod m", "3**200") or between blanks ("p * q")
// opens nothing, and a mark that finds no partner on its line stays.
Marked without_emphasis(const Marked& m) {
    if (!m.holds_any(U"*_")) return m;
    const std::u32string& t = m.text;
    std::vector<bool> dropped(t.size(), false);
    auto mark = [&](size_t i, char32_t c) { return m.open(i, c) && !dropped[i]; };
    size_t unpaired_until[2][3] = {};  // by mark ("*", "_") and run length: where the line searched ends
    auto run = [&](size_t i, char32_t c) {
        size_t e = i;
        while (e < t.size() && mark(e, c)) ++e;
        return e - i;
    };
    for (size_t i = 0; i < t.size();) {
        const char32_t c = t[i];
        if ((c != U'*' && c != U'_') || !mark(i, c)) {
            ++i;
            continue;
        }
        const size_t n = run(i, c), after = i + n;
        const bool opens = n <= 3 && (i == 0 || opens_after(t[i - 1])) && after < t.size() && !typo_blank(t[after]);
        // A mark of this kind that found no partner on this line: no later one does.
        size_t& unpaired = unpaired_until[c == U'*' ? 0 : 1][n > 3 ? 0 : n - 1];
        if (!opens || i < unpaired) {
            i = after;
            continue;
        }
        bool paired = false;
        size_t k = after;
        for (; k < t.size() && t[k] != U'\n';) {
            if (!mark(k, c)) {
                ++k;
                continue;
            }
            const size_t len = run(k, c), end = k + len;
            const bool word_inside = std::all_of(t.begin() + static_cast<std::ptrdiff_t>(after),
                                                 t.begin() + static_cast<std::ptrdiff_t>(k), [](char32_t x) { return typo_alnum(x); });
            // "**gcd**(12, 18)": a word set in bold before its bracket.
            const bool closes = len >= n && !typo_blank(t[k - 1]) &&
                                (end == t.size() || closes_before(t[end]) || (t[end] == U'(' && word_inside));
            if (closes) {
                std::fill(dropped.begin() + static_cast<std::ptrdiff_t>(i), dropped.begin() + static_cast<std::ptrdiff_t>(after), true);
                std::fill(dropped.begin() + static_cast<std::ptrdiff_t>(k), dropped.begin() + static_cast<std::ptrdiff_t>(k + n), true);
                paired = true;
                break;
            }
            k = end;
        }
        if (!paired) unpaired = k;
        i = after;
    }
    if (std::find(dropped.begin(), dropped.end(), true) == dropped.end()) return m;
    Marked out;
    out.reserve(m.size());
    for (size_t i = 0; i < t.size(); ++i)
        if (!dropped[i]) out.copy(m, i);
    return out;
}

// HTML tags of emphasis and layout, each with its closing tag ("a<b>c" holds
// none); "<sup>" and "<sub>" write a script, a block or a break a blank.
Marked without_html_tags(const Marked& m) {
    if (!m.holds_any(U"<")) return m;
    static constexpr std::u32string_view kTags[] = {
        U"b",  U"big", U"blockquote", U"br", U"code", U"div",  U"em",   U"font",  U"h1",     U"h2",  U"h3",
        U"h4", U"h5",  U"h6",         U"i",  U"ins",  U"kbd",  U"li",   U"mark",  U"ol",     U"p",   U"pre",
        U"samp", U"small", U"span",   U"strong", U"sub", U"sup", U"tt", U"u",     U"ul",     U"var",
    };
    // Tags of a block or a break stand for a blank, and need no closing tag.
    static constexpr std::u32string_view kBlocks[] = {U"blockquote", U"br", U"div", U"h1", U"h2", U"h3", U"h4",
                                                      U"h5",         U"h6", U"li",  U"ol", U"p",  U"pre", U"ul"};
    auto block = [](const std::u32string& name) { return std::find(std::begin(kBlocks), std::end(kBlocks), name) != std::end(kBlocks); };
    const std::u32string& t = m.text;
    struct Tag {
        std::u32string name;  // lower-case
        bool closing = false;
        size_t at = 0, end = 0;
    };
    auto tag_at = [&](size_t i) -> std::optional<Tag> {
        if (!m.open(i, U'<')) return std::nullopt;
        Tag tag;
        tag.at = i;
        size_t k = i + 1;
        if (k < t.size() && t[k] == U'/') tag.closing = true, ++k;
        while (k < t.size() && ((t[k] >= U'a' && t[k] <= U'z') || (t[k] >= U'A' && t[k] <= U'Z'))) tag.name += t[k] | 0x20, ++k;
        if (std::find(std::begin(kTags), std::end(kTags), tag.name) == std::end(kTags)) return std::nullopt;
        if (k < t.size() && t[k] != U'>' && t[k] != U'/' && !typo_blank(t[k])) return std::nullopt;
        while (k < t.size() && t[k] != U'>' && t[k] != U'<' && t[k] != U'\n') ++k;
        if (k >= t.size() || t[k] != U'>') return std::nullopt;
        tag.end = k + 1;
        return tag;
    };
    std::vector<Tag> tags;
    for (size_t i = 0; i < t.size(); ++i)
        if (std::optional<Tag> tag = tag_at(i)) tags.push_back(std::move(*tag));
    // The tags read: each opening tag with its closing one, and the tags of a break alone.
    std::vector<const Tag*> read(t.size(), nullptr);
    std::vector<size_t> closed_by(tags.size(), tags.size());
    std::vector<bool> used(tags.size(), false);
    std::vector<std::u32string> unclosed;  // names whose closing tag no later opening finds either
    for (size_t a = 0; a < tags.size(); ++a) {
        if (tags[a].closing || used[a]) continue;
        const bool known_unclosed = std::find(unclosed.begin(), unclosed.end(), tags[a].name) != unclosed.end();
        size_t b = known_unclosed ? tags.size() : a + 1;
        while (b < tags.size() && !(tags[b].closing && !used[b] && tags[b].name == tags[a].name)) ++b;
        if (b == tags.size() && !known_unclosed) unclosed.push_back(tags[a].name);
        if (b == tags.size() && !block(tags[a].name)) continue;
        used[a] = true;
        read[tags[a].at] = &tags[a];
        if (b < tags.size()) used[b] = true, read[tags[b].at] = &tags[b], closed_by[a] = b;
    }
    Marked out;
    for (size_t i = 0; i < t.size();) {
        const Tag* tag = read[i];
        if (!tag) {
            out.copy(m, i);
            ++i;
            continue;
        }
        const size_t close = closed_by[static_cast<size_t>(tag - tags.data())];
        if (!tag->closing && (tag->name == U"sup" || tag->name == U"sub") && close < tags.size()) {
            const std::u32string inner = t.substr(tag->end, tags[close].at - tag->end);
            const bool alone = !inner.empty() && std::all_of(inner.begin(), inner.end(), typo_alnum);
            // "12<sup>th</sup>" is the ordinal "12th".
            const bool ordinal = tag->name == U"sup" && (inner == U"st" || inner == U"nd" || inner == U"rd" || inner == U"th") &&
                                 !out.text.empty() && out.text.back() >= U'0' && out.text.back() <= U'9';
            if (!ordinal) out.add(tag->name == U"sup" ? U'^' : U'_', true, m.from[tag->at], m.to[tag->end - 1]);
            if (!alone) out.add(U'(', true, m.from[tag->at], m.to[tag->end - 1]);
            for (size_t k = tag->end; k < tags[close].at; ++k) out.add(t[k], true, m.from[k], m.to[k]);
            if (!alone) out.add(U')', true, m.from[tags[close].at], m.to[tags[close].end - 1]);
            i = tags[close].end;
            continue;
        }
        if (block(tag->name)) out.add(U' ', false, m.from[tag->at], m.to[tag->end - 1]);
        i = tag->end;
    }
    return out;
}

// Commands, escapes and script groups left in the text outside math spans.
Marked with_text_typeset(const Marked& m) {
    if (!m.holds_any(U"\\^_")) return m;
    Marked out;
    out.reserve(m.size());
    for (size_t i = 0; i < m.size();) {
        size_t e = i;
        while (e < m.size() && m.as_typed[e] == m.as_typed[i]) ++e;
        const std::u32string_view part = std::u32string_view(m.text).substr(i, e - i);
        if (m.as_typed[i] || part.find_first_of(U"\\^_") == std::u32string_view::npos)
            for (size_t k = i; k < e; ++k) out.copy(m, k);
        else out.add(ask_typeset_traced(part, false), false, m, i);
        i = e;
    }
    return out;
}

// The labels, bullets and numbering of a worksheet set aside.
Marked without_labels_set_aside(const Marked& m, std::vector<std::u32string>& aside) {
    std::vector<uint32_t> kept;
    const std::u32string text = ask_without_worksheet_labels(m.text, aside, &kept);
    if (text.size() == m.size()) return m;  // only characters are taken out: none was
    Marked out;
    out.reserve(text.size());
    for (size_t k = 0; k < text.size(); ++k) out.add(text[k], m.as_typed[kept[k]], m.from[kept[k]], m.to[kept[k]]);
    return out;
}

// Quotes around the whole question, pasted as a quotation ("\"Is 97 prime?\"",
// "“Colour G with the fewest colours.”"): the question reads as unquoted. Quotes of
// one kind inside it ("the word \"BANANA\"") keep them all.
Marked without_enclosing_quotes(Marked m) {
    const std::u32string& text = m.text;
    size_t a = 0, b = text.size();
    while (a < b && typo_blank(text[a])) ++a;
    while (b > a && typo_blank(text[b - 1])) --b;
    size_t close = b;
    while (close > a && (text[close - 1] == U'.' || text[close - 1] == U'?' || text[close - 1] == U'!')) --close;
    if (close < a + 3) return m;
    const char32_t open = text[a], shut = text[close - 1];
    const bool pair = (open == U'"' && shut == U'"') || (open == U'\u201C' && shut == U'\u201D') ||
                      (open == U'\u00AB' && shut == U'\u00BB');
    if (!pair) return m;
    for (size_t i = a + 1; i + 1 < close; ++i)
        if (text[i] == open || text[i] == shut) return m;
    Marked out;
    for (size_t i = 0; i < m.size(); ++i)
        if (i != a && i != close - 1) out.copy(m, i);
    return out;
}

// Accents typed as combining marks composed with their letters ("e" and
// U+0301 as "é"), as the tokenizer reads them: a character composed of several
// shows all of them.
Marked composed_marks(Marked m) {
    if (std::all_of(m.text.begin(), m.text.end(), [](char32_t c) { return c < 0x300; })) return m;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) return m;
    const auto unicode = [](std::u32string_view s) {
        return icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(s.data()), static_cast<int32_t>(s.size()));
    };
    if (nfc->isNormalized(unicode(m.text), status) || U_FAILURE(status)) return m;
    Marked out;
    for (size_t i = 0; i < m.size();) {
        // A segment runs to the next character that composes with nothing before it.
        size_t e = i + 1;
        while (e < m.size() && !nfc->hasBoundaryBefore(static_cast<UChar32>(m.text[e]))) ++e;
        const icu::UnicodeString segment = unicode(std::u32string_view(m.text).substr(i, e - i));
        UErrorCode st = U_ZERO_ERROR;
        const icu::UnicodeString n = nfc->normalize(segment, st);
        if (U_FAILURE(st) || n == segment) {
            for (size_t k = i; k < e; ++k) out.copy(m, k);
        } else {
            uint32_t from = m.from[i], to = m.to[i];
            for (size_t k = i; k < e; ++k) from = std::min(from, m.from[k]), to = std::max(to, m.to[k]);
            for (int32_t k = 0; k < n.length(); k = n.moveIndex32(k, 1))
                out.add(static_cast<char32_t>(n.char32At(k)), m.as_typed[i], from, to);
        }
        i = e;
    }
    return out;
}

}  // namespace

PlainQuestion ask_plain_typography(std::string_view question) {
    PlainQuestion out;
    const Marked read = without_html_tags(without_emphasis(with_math_typeset(without_code_marks(visible(question)))));
    std::vector<std::u32string> aside;
    const Marked shown = composed_marks(without_enclosing_quotes(without_labels_set_aside(with_text_typeset(read), aside)));
    out.text.reserve(shown.size());
    for (size_t k = 0; k < shown.size(); ++k) {
        const size_t before = out.text.size();
        utf8_append(out.text, shown.text[k]);
        out.typed.begin.insert(out.typed.begin.end(), out.text.size() - before, shown.from[k]);
        out.typed.end.insert(out.typed.end.end(), out.text.size() - before, shown.to[k]);
    }
    for (const std::u32string& a : aside) {
        std::string text;
        for (char32_t c : a) utf8_append(text, c);
        out.set_aside.push_back(std::move(text));
    }
    return out;
}

}  // namespace wy
