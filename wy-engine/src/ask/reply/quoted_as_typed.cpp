// Quotes of a message put back as the question was typed.
#include "ask/reply/quoted_as_typed.hpp"
#include "ask/text/quote_marks.hpp"

#include <algorithm>
#include <cctype>
#include <tuple>
#include <vector>

#include "ask/values/edge_runs.hpp"
#include "ask/values/written_power.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

std::string folded(std::string_view raw) {
    std::string out;
    for (char c : raw)
        if (c != '\'') out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    return out;
}

// The run of tokens from `from` whose texts, as written one after another
// with the blanks between them, are `quote`: their raw texts in ASCII lower
// case without apostrophes (`compared` 0), the texts the reader compares
// (1: lower-cased in full, without accents: "konigsberg" of "Königsberg"), or
// one word in the form the reader folds it to (2: "color" of "colours"). The
// end of the run, or `from`.
size_t run_end(const QuestionTokens& tokens, size_t from, const std::string& quote, int compared) {
    // A name quoted without the possessive it is typed with ("bob" of "Bob's"): the word as typed.
    if (compared == 3) {
        const std::string& raw = tokens[from].raw;
        for (std::string_view own : {std::string_view("'s"), std::string_view("\u2019s")})
            if (tokens[from].kind == TokenKind::WordToken && raw.size() > own.size() && std::string_view(raw).ends_with(own) &&
                folded(std::string_view(raw).substr(0, raw.size() - own.size())) == quote)
                return from + 1;
        return from;
    }
    // A word quoted in the form the reader compares it in ("color" of "colours").
    if (compared == 2)
        return tokens[from].kind == TokenKind::WordToken && ask_fold_word(tokens[from].text) == ask_fold_word(quote) ? from + 1 : from;
    // A quotation mark opening the run ("'DOLFH'") is no letter of the word it quotes.
    if (folded(compared == 1 ? tokens[from].text : tokens[from].raw).empty()) return from;
    std::string written;
    for (size_t i = from; i < tokens.size(); ++i) {
        if (i > from && tokens[i].space_before) written += ' ';
        written += folded(compared == 1 ? tokens[i].text : tokens[i].raw);
        if (written == quote) return i + 1;
        if (written.size() >= quote.size() || quote.compare(0, written.size(), written) != 0) return from;
    }
    return from;
}


// Whether the byte at i joins two word bytes into one word: the hyphen of
// "two-hundredth", the apostrophe of "doesn't".
bool word_joint(std::string_view s, size_t i) {
    return (s[i] == '-' || s[i] == '\'') && i > 0 && i + 1 < s.size() && ask_word_byte(s, i - 1) && ask_word_byte(s, i + 1);
}

// [b, e) of `s` widened to the whole words it stands in; a range's end
// (".7" of "1..7") is quoted with the range's start.
std::pair<size_t, size_t> whole_words(std::string_view s, size_t b, size_t e) {
    if (b > 1 && b < s.size() && s[b] == '.' && s[b - 1] == '.')
        while (b > 0 && s[b - 1] != ' ') --b;
    while (b > 0 && b < s.size() && (ask_word_byte(s, b) || word_joint(s, b)) && (ask_word_byte(s, b - 1) || word_joint(s, b - 1))) --b;
    while (e > b && e < s.size() && (ask_word_byte(s, e - 1) || word_joint(s, e - 1)) && (ask_word_byte(s, e) || word_joint(s, e))) ++e;
    return {b, e};
}

// Where `quote` stands in `typed` as whole words; npos where it stands only
// inside a longer word ("two" of "two-hundredth") or nowhere.
size_t whole_at(std::string_view typed, std::string_view quote, size_t from = 0) {
    for (size_t at = typed.find(quote, from); at != std::string_view::npos; at = typed.find(quote, at + 1)) {
        const auto [b, e] = whole_words(typed, at, at + quote.size());
        if (b == at && e == at + quote.size()) return at;
    }
    return std::string_view::npos;
}

// A quote of the model's own words ("'prme' is read as 'prime'", "the
// question does not say 'next'"): no text of the question.
bool model_words_quoted(std::string_view before) {
    static constexpr std::string_view kBefore[] = {"read as ", "does not say ", "the result is the "};
    for (std::string_view b : kBefore)
        if (before.ends_with(b)) return true;
    return false;
}

// A quote opens in single marks, or in double marks where its text holds a
// quote mark of its own ("'" of "lcm(4, 6)'").
bool opens_quote(std::string_view m, size_t i) {
    if (m[i] == '"') return i == 0 || m[i - 1] == ' ' || m[i - 1] == '(';
    return m[i] == '\'' && (i == 0 || m[i - 1] == ' ' || m[i - 1] == '(' || m[i - 1] == '"');
}

bool closes_quote(std::string_view m, size_t i, char mark = '\'') {
    if (m[i] != mark) return false;
    const size_t n = i + 1;
    return n == m.size() || m[n] == ' ' || m[n] == ',' || m[n] == ';' || m[n] == '.' || m[n] == ')' || m[n] == ':' ||
           m[n] == '?';
}


// [b, e) of `typed` widened so that every bracket it opens closes in it and
// every bracket it closes opens in it ("phi(n)" of "phi(n", the whole "(C &
// ... & I)" of a formula cut before its last letter), within the sentence;
// unchanged where the other bracket is not there.
std::pair<size_t, size_t> balanced_brackets(std::string_view typed, size_t b, size_t e) {
    const auto depth = [&](size_t from, size_t to) {
        int d = 0, low = 0;
        for (size_t k = from; k < to; ++k) {
            const char c = typed[k];
            d += (c == '(' || c == '[' || c == '{') ? 1 : (c == ')' || c == ']' || c == '}') ? -1 : 0;
            low = std::min(low, d);
        }
        return std::make_pair(d - low, -low);  // brackets left open, brackets closed without an opening
    };
    const auto sentence_end = [&](size_t k) {
        return (typed[k] == '?' || typed[k] == '!' || typed[k] == '.') && (k + 1 == typed.size() || typed[k + 1] == ' ');
    };
    size_t nb = b, ne = e;
    while (depth(nb, ne).first > 0) {
        if (ne >= typed.size() || sentence_end(ne)) return {b, e};
        ++ne;
    }
    while (depth(nb, ne).second > 0) {
        if (nb == 0 || sentence_end(nb - 1)) return {b, e};
        --nb;
    }
    return {nb, ne};
}


// Whether the character whose bytes hold `i` glues the text on both its sides
// into one typed run: a mark that is no blank, no ideograph (a run of ideographs
// has no blanks to end a quote at) and no ellipsis.
bool glued_byte(std::string_view s, size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return c > ' ' && c != 0x7f;
    size_t lead = i;
    while (lead > 0 && (static_cast<unsigned char>(s[lead]) & 0xC0) == 0x80) --lead;
    const unsigned char l = static_cast<unsigned char>(s[lead]);
    if (l < 0xE0) return !(l == 0xC2 && lead + 1 < s.size() && static_cast<unsigned char>(s[lead + 1]) == 0xA0);
    if (l != 0xE2 || lead + 2 >= s.size()) return false;
    const unsigned char b1 = static_cast<unsigned char>(s[lead + 1]), b2 = static_cast<unsigned char>(s[lead + 2]);
    // U+2000..U+200A and U+202F, U+205F are blanks; U+2026 ends a quote cut short.
    if (b1 == 0x80 && (b2 <= 0x8A || b2 == 0xAF || b2 == 0xA6)) return false;
    return !(b1 == 0x81 && b2 == 0x9F);
}

// [b, e) of `typed` widened, where it starts or ends inside a run of marks
// typed without a blank ("rd" of "*3*rd", "(21,35)\%" of "$\gcd(21,35)\%$",
// "https://x." of "[url]https://x.org/97[/url]"), to that whole run, less the
// sentence's own marks at a widened end and the brackets and quote marks the
// widened span leaves unpaired.
std::pair<size_t, size_t> whole_run(std::string_view typed, size_t b, size_t e) {
    // A command is quoted with its backslash, as typed ("\textsuperscript{th}", not "textsuperscript{th}").
    if (b > 0 && b < e && typed[b - 1] == '\\' && std::isalpha(static_cast<unsigned char>(typed[b])) != 0) --b;
    // A span set in brackets or in a pair of marks ("(base 16)", "$\frac{12}{4}$") is whole.
    if (b > 0 && e < typed.size()) {
        const char o = typed[b - 1], c = typed[e];
        if ((o == '(' && c == ')') || (o == '[' && c == ']') || (o == '{' && c == '}') || (o == c && (o == '$' || o == '"' || o == '\'')))
            return {b, e};
    }
    // A command's backslash starts the span ("\gcd(21,35)\,!").
    const auto command_name = [&](size_t k) {
        return typed[k] == '\\' && k + 1 < typed.size() && std::isalpha(static_cast<unsigned char>(typed[k + 1])) != 0;
    };
    // A sign of arithmetic parts terms as a blank does ("x^2", "5+5"); a bracket after a name opens
    // its arguments ("lambda(36)"), a backslash the next command ("\\frac{2}{15}\\right"); digits
    // go on over a group mark only as one number ("1.000" of "1.000.003" is its own reading; "v2" of "v2.0" is no number).
    const auto sign = [&](size_t k) {
        static constexpr std::string_view kSigns = "+-/^=|";
        // The slash of a closing tag ("</b>") is markup, no sign.
        if (typed[k] == '/' && k > 0 && typed[k - 1] == '<') return false;
        if (kSigns.find(typed[k]) != std::string_view::npos) return true;
        // Dashes part an edge's ends as the hyphen does ("A\u2013B").
        static constexpr std::string_view kWide[] = {"\u00D7", "\u00B7", "\u2212", "\u00F7", "\u2010", "\u2011", "\u2013", "\u2014"};
        for (std::string_view w : kWide)
            for (size_t back = 0; back < w.size() && back <= k; ++back)
                if (typed.substr(k - back, w.size()) == w) return true;
        return false;
    };
    const auto digit = [&](size_t k) { return std::isdigit(static_cast<unsigned char>(typed[k])) != 0; };
    // A comma glued to a word parts two entries ("seven,three" of "s(seven,three)"): no decimal comma
    // joins letters, so the quote is one entry, not the run of them.
    const auto letter = [&](size_t k) { return k < typed.size() && std::isalpha(static_cast<unsigned char>(typed[k])) != 0; };
    const auto parting_comma = [&](size_t k) { return typed[k] == ',' && ((k > 0 && letter(k - 1)) || letter(k + 1)); };
    // A sign the span opens or ends with, its operand glued beyond ("5!/" of "5!/e"), parts no terms:
    // the span holds half an operation, and is cut.
    const bool dangling_before = b > 0 && b + 1 < e && sign(b) && !sign(b - 1) && glued_byte(typed, b - 1);
    const bool dangling_after = e < typed.size() && e > b + 1 && sign(e - 1) && !sign(e) && glued_byte(typed, e);
    const bool cut_before = b > 0 && b < e && glued_byte(typed, b - 1) && glued_byte(typed, b) && typed[b - 1] != '(' &&
                            typed[b - 1] != '[' && typed[b - 1] != '{' && !command_name(b) && (!sign(b - 1) || dangling_before) &&
                            (!sign(b) || dangling_before) && !parting_comma(b - 1);
    const bool cut_after = e < typed.size() && e > b && glued_byte(typed, e) && glued_byte(typed, e - 1) && typed[e] != ')' &&
                           typed[e] != ']' && typed[e] != '}' && typed[e] != '(' && typed[e] != '\\' && !sign(e) &&
                           (!sign(e - 1) || dangling_after) &&
                           !parting_comma(e) &&
                           !(digit(b) && digit(e - 1) && (typed[e] == '.' || typed[e] == ',') && e + 1 < typed.size() && digit(e + 1));
    if (!cut_before && !cut_after) return {b, e};
    size_t nb = b, ne = e;
    // A span widened over half an operation ("=3x" of "E(x)=3x+7") holds the operation: its terms
    // on both sides are the run's, which is quoted whole, not cut at its next sign.
    const bool operation = (cut_before && dangling_before) || (cut_after && dangling_after);
    if (cut_before || operation)
        while (nb > 0 && glued_byte(typed, nb - 1)) --nb;
    if (cut_after || operation)
        while (ne < typed.size() && glued_byte(typed, ne)) ++ne;
    const auto count = [&](char c) { return std::count(typed.begin() + nb, typed.begin() + ne, c); };
    const auto pairs = [&](char open, char close) { return count(open) == count(close); };
    // A quote mark the run leaves unpaired closes or opens a quote only where its pair stands outside
    // the run; a lone one is typed as a prime ("AB'" of "AB' + AB").
    const auto paired_outside = [&](char c, size_t from, size_t to) { return std::count(typed.begin() + from, typed.begin() + to, c) % 2 == 1; };
    for (bool trimmed = true; trimmed && ne > e;) {
        const char c = typed[ne - 1];
        trimmed = c == '.' || c == ',' || c == ';' || c == ':' || c == '?' ||
                  (c == '!' && !std::isdigit(static_cast<unsigned char>(typed[ne - 2]))) ||
                  (c == ')' && !pairs('(', ')')) || (c == ']' && !pairs('[', ']')) || (c == '}' && !pairs('{', '}')) ||
                  ((c == '"' || c == '$') && count(c) % 2 == 1) ||
                  (c == '\'' && count(c) % 2 == 1 && paired_outside(c, 0, nb));
        if (trimmed) --ne;
    }
    // Typeset maths quoted without the marks that open and close it ("\gcd(21,35)\%" of "$\gcd(21,35)\%$").
    if (nb < b && ne > e && ne - nb >= 2 && typed[nb] == '$' && typed[ne - 1] == '$') ++nb, --ne;
    for (bool trimmed = true; trimmed && nb < b;) {
        const char c = typed[nb];
        trimmed = (c == '(' && !pairs('(', ')')) || (c == '[' && !pairs('[', ']')) || (c == '{' && !pairs('{', '}')) ||
                  ((c == '\'' || c == '"' || c == '$') && count(c) % 2 == 1);
        if (trimmed) ++nb;
    }
    // A bracket the widened run leaves unpaired outside the quote ("{" of "$\text{<b>Is") ends the run there.
    for (const auto& [open, close] : {std::pair{'(', ')'}, std::pair{'[', ']'}, std::pair{'{', '}'}, std::pair{'<', '>'}}) {
        std::vector<size_t> opened, unpaired_close;
        for (size_t k = nb; k < ne; ++k) {
            if (typed[k] == open) opened.push_back(k);
            else if (typed[k] == close && !opened.empty()) opened.pop_back();
            else if (typed[k] == close) unpaired_close.push_back(k);
        }
        if (!opened.empty() && opened.back() < b) nb = opened.back() + 1;
        else if (!opened.empty() && opened.front() >= e) ne = opened.front();  // "np.lcm" of "np.lcm(4,"
        if (!unpaired_close.empty() && unpaired_close.front() >= e) ne = unpaired_close.front();
    }
    // A span whose brackets do not pair ("4)**6", "nCr(2×7") is no whole either: the quote stays.
    const auto count_in = [&](char c) { return std::count(typed.begin() + nb, typed.begin() + ne, c); };
    if (count_in('(') != count_in(')') || count_in('[') != count_in(']') || count_in('{') != count_in('}') ||
        count_in('<') != count_in('>'))
        return {b, e};
    return {nb, ne};
}
}  // namespace

namespace {

// The values a message names bare ("the value 2^3 * 3^2 is not read as n", "not read from the values
// 3^4, 5 and 2"), as the question typed them ("2\u00B3 \u00D7 3\u00B2", "3\u2074"): each is put back as its
// quote would be, and one typed run that two of them stand in is named once.
std::string quotes_as_typed(std::string_view message, std::string_view typed, const TypedPlaces& at,
                            const QuestionTokens& tokens, bool whole_runs);

// Whether `value` is typed as it is named, with no letter or digit glued on either side ("7" of
// "base-7" is; "10" of "\u2081\u2080C\u2083" and "2^3" of "2\u00B3" are not).
bool typed_alone(std::string_view typed, std::string_view value) {
    const auto alnum = [&](size_t k) { return std::isalnum(static_cast<unsigned char>(typed[k])) != 0; };
    for (size_t at = typed.find(value); at != std::string_view::npos; at = typed.find(value, at + 1))
        if ((at == 0 || !alnum(at - 1)) && (at + value.size() == typed.size() || !alnum(at + value.size()))) return true;
    return false;
}

// Whether a typed run holds only numerals, blanks, marks of ASCII and signs of arithmetic.
bool numbers_and_signs(std::string_view run) {
    static constexpr char32_t kSigns[] = {0xD7, 0xB7, 0xF7, 0x2212, 0x2044, 0x207A, 0x207B, 0x207D, 0x207E, 0x208A, 0x208B, 0x208D, 0x208E};
    for (size_t pos = 0; pos < run.size();) {
        const char32_t c = utf8_decode_at(run, pos);
        if (c < 0x80 ? std::isalpha(static_cast<int>(c)) != 0
                     : !ask_is_numeric(c) && std::find(std::begin(kSigns), std::end(kSigns), c) == std::end(kSigns))
            return false;
    }
    return true;
}

std::string bare_values_as_typed(std::string_view message, std::string_view typed, const TypedPlaces& at,
                                 const QuestionTokens& tokens) {
    static constexpr std::string_view kOpen[] = {"the value ", "the values "};
    static constexpr std::string_view kEnds[] = {" is ", " are ", " has ", " have ", ";", ", which", ". "};
    std::string out;
    size_t from = 0;
    while (from < message.size()) {
        size_t open = std::string_view::npos;
        std::string_view phrase;
        for (std::string_view o : kOpen)
            if (const size_t k = message.find(o, from); k != std::string_view::npos && (k < open || (k == open && o.size() > phrase.size())))
                open = k, phrase = o;
        if (open == std::string_view::npos) break;
        const size_t list = open + phrase.size();
        size_t end = message.size() - (message.ends_with(".") ? 1 : 0);
        for (std::string_view e : kEnds)
            if (const size_t k = message.find(e, list); k != std::string_view::npos) end = std::min(end, k);
        const std::string_view named = end > list ? message.substr(list, end - list) : std::string_view();
        out.append(message.substr(from, list - from));
        from = list;
        if (named.empty() || named.find('\'') != std::string_view::npos || named.find('"') != std::string_view::npos) continue;
        // The values, parted by ", " and " and " outside brackets.
        std::vector<std::string> values;
        int depth = 0;
        size_t piece = 0;
        for (size_t k = 0; k <= named.size(); ++k) {
            if (k < named.size()) {
                const char c = named[k];
                depth += (c == '(' || c == '[' || c == '{') ? 1 : (c == ')' || c == ']' || c == '}') ? -1 : 0;
            }
            const size_t gap = k == named.size()                                  ? 0
                               : depth == 0 && named.substr(k).starts_with(", ")   ? 2
                               : depth == 0 && named.substr(k).starts_with(" and ") ? 5
                                                                                   : std::string_view::npos;
            if (gap == std::string_view::npos) continue;
            values.emplace_back(named.substr(piece, k - piece));
            if (k == named.size()) break;
            piece = k + gap;
            k = piece - 1;
        }
        bool changed = false;
        bool in_a_name = false;  // a value typed as a piece of a name or a call ("b\u2083", "\u2081\u2080C\u2083")
        std::vector<std::string> typed_values;
        std::vector<bool> widened;
        for (const std::string& v : values) {
            std::string as_typed = v;
            bool whole = false;
            if (!v.empty() && !typed_alone(typed, v)) {
                const auto typed_quote = [&](bool whole_runs) -> std::string {
                    const std::string quoted = quotes_as_typed("'" + v + "'", typed, at, tokens, whole_runs);
                    if (quoted.size() > 2 && quoted.front() == '\'' && quoted.back() == '\'' && quoted != "'" + v + "'")
                        return quoted.substr(1, quoted.size() - 2);
                    return v;
                };
                // The typed run the value stands in is the value where it writes only numbers and signs
                // ("2\u2074\u207A\u00B9", "(1101)\u2082"); a run with a letter is a name or a call ("\u03C3\u2082",
                // "\u2081\u2080C\u2083"), of which the value is the digits typed.
                // A name of one word ("b\u2083", "F\u2081\u2080") is no value of its own: it is quoted whole as
                // typed, a span the reading did not read ("'b\u2083' is not read as n", never "the value \u2083").
                const std::string run = typed_quote(true);
                whole = run != v && numbers_and_signs(run);
                const bool named = run != v && !whole && run.find_first_of(" ()[]{}_^") == std::string::npos && typed_alone(typed, run);
                in_a_name = in_a_name || named;
                as_typed = whole || named ? run : typed_quote(false);
            }
            changed = changed || as_typed != v;
            if (std::find(typed_values.begin(), typed_values.end(), as_typed) == typed_values.end())
                typed_values.push_back(as_typed), widened.push_back(whole);
        }
        // A value typed inside another's run ("1101" of "(1101)\u2082") is named with that run.
        for (size_t k = typed_values.size(); k-- > 0;) {
            bool inside = false;
            for (size_t j = 0; j < typed_values.size() && !inside; ++j)
                inside = j != k && widened[j] && typed_alone(typed_values[j], typed_values[k]);
            if (inside) {
                typed_values.erase(typed_values.begin() + static_cast<std::ptrdiff_t>(k));
                widened.erase(widened.begin() + static_cast<std::ptrdiff_t>(k));
                changed = true;
            }
        }
        if (!changed) continue;
        if (in_a_name) {
            // Every value of the list quoted as typed, the value's own noun dropped: the list names spans.
            out.resize(out.size() - phrase.size());
            std::string quoted;
            for (size_t k = 0; k < typed_values.size(); ++k)
                quoted += (k == 0 ? "" : k + 1 == typed_values.size() ? " and " : ", ") + ask_quoted(typed_values[k]);
            out += quoted;
            from = end;
            if (values.size() > 1 && typed_values.size() == 1) {
                if (message.substr(end).starts_with(" are ")) out += " is ", from += 5;
                else if (message.substr(end).starts_with(" have ")) out += " has ", from += 6;
            }
            continue;
        }
        std::string joined;
        for (size_t k = 0; k < typed_values.size(); ++k)
            joined += (k == 0 ? "" : k + 1 == typed_values.size() ? " and " : ", ") + typed_values[k];
        // Two values that stand in one typed run are that one value.
        if (values.size() > 1 && typed_values.size() == 1) {
            out.resize(out.size() - phrase.size());
            out += "the value ";
            out += joined;
            from = end;
            if (message.substr(end).starts_with(" are ")) out += " is ", from += 5;
            else if (message.substr(end).starts_with(" have ")) out += " has ", from += 6;
            continue;
        }
        out += joined;
        from = end;
    }
    out.append(message.substr(std::min(from, message.size())));
    return out;
}

}  // namespace

namespace {

// A list of quotes that names one stretch twice ("'0..5' and '0..5'", each of its values put
// back as the run it was typed in) names it once; the verb after the list agrees with what is left.
std::string quoted_once(const std::string& message, std::string_view typed) {
    // How often a text stands alone in the question: one typed once is one stretch, however many
    // quotes name it; one typed twice is two ("'[A]' and '[A]'").
    const auto typed_times = [&](std::string_view text) {
        size_t times = 0;
        const auto alnum = [&](size_t k) { return std::isalnum(static_cast<unsigned char>(typed[k])) != 0; };
        for (size_t at = typed.find(text); at != std::string_view::npos && !text.empty(); at = typed.find(text, at + 1))
            times += (at == 0 || !alnum(at - 1)) && (at + text.size() == typed.size() || !alnum(at + text.size()));
        return times;
    };
    std::string out;
    size_t from = 0;
    while (from < message.size()) {
        const size_t open = message.find('\'', from);
        if (open == std::string::npos) break;
        // The quotes of one list, parted by ", " and " and ".
        std::vector<std::string> items;
        size_t k = open, end = open;
        while (k < message.size() && message[k] == '\'') {
            const size_t close = message.find('\'', k + 1);
            if (close == std::string::npos) break;
            items.push_back(message.substr(k, close + 1 - k));
            end = close + 1;
            if (message.compare(end, 2, ", ") == 0 && end + 2 < message.size() && message[end + 2] == '\'') k = end + 2;
            else if (message.compare(end, 5, " and ") == 0 && end + 5 < message.size() && message[end + 5] == '\'') k = end + 5;
            else break;
        }
        out.append(message, from, open - from);
        std::vector<std::string> once;
        for (const std::string& q : items)
            if (std::find(once.begin(), once.end(), q) == once.end() || typed_times(std::string_view(q).substr(1, q.size() - 2)) > 1)
                once.push_back(q);
        // So is a stretch typed inside one run of marks with no blank that the list quotes ("'7'" of
        // "'E(x)=3x+7'"); the parts of a longer stretch ("'p -> q'" and "'q'") are named apart.
        const auto inside_other = [&](const std::string& q) {
            const std::string_view inner = std::string_view(q).substr(1, q.size() - 2);
            return std::any_of(once.begin(), once.end(), [&](const std::string& o) {
                return o != q && o.size() > q.size() && o.find(' ') == std::string::npos && typed_times(inner) == 1 &&
                       typed_alone(std::string_view(o).substr(1, o.size() - 2), inner);
            });
        };
        if (once.size() > 1) std::erase_if(once, inside_other);
        if (items.empty() || once.size() == items.size()) {
            out.append(message, open, std::max(end, open + 1) - open);
            from = std::max(end, open + 1);
            continue;
        }
        for (size_t i = 0; i < once.size(); ++i) out += (i == 0 ? "" : i + 1 == once.size() ? " and " : ", ") + once[i];
        from = end;
        if (once.size() == 1) {
            if (message.compare(end, 5, " are ") == 0) out += " is ", from += 5;
            else if (message.compare(end, 6, " have ") == 0) out += " has ", from += 6;
        }
    }
    out.append(message, std::min(from, message.size()), std::string::npos);
    return out;
}

}  // namespace

std::string ask_quotes_as_typed(std::string_view message, std::string_view typed, const TypedPlaces& at,
                                const QuestionTokens& tokens) {
    return quoted_once(quotes_as_typed(message, typed, at, tokens, true), typed);
}

namespace {

std::string quotes_as_typed(std::string_view typed_message, std::string_view typed, const TypedPlaces& at,
                            const QuestionTokens& tokens, bool whole_runs) {
    const std::string with_values = typed_message.find("the value") == std::string_view::npos
                                        ? std::string(typed_message)
                                        : bare_values_as_typed(typed_message, typed, at, tokens);
    const std::string_view message = with_values;
    if (message.find('\'') == std::string_view::npos) return std::string(message);
    std::string out;
    // The tokens with edge lists read as lists, made once where a quote needs them.
    bool edge_runs_tried = false;
    QuestionTokens edge_tokens;
    // The tokens with powers worked out, made once where a quote needs them.
    bool power_runs_tried = false;
    QuestionTokens power_tokens;
    std::vector<std::string> quoted;  // the quotes written so far, as typed
    size_t typed_up_to = 0;           // where in the typed text the last quote placed ends
    size_t last_placed = std::string_view::npos;  // where the last quote was placed
    size_t i = 0;
    while (i < message.size()) {
        if (!opens_quote(message, i)) {
            out.push_back(message[i++]);
            continue;
        }
        const char mark = message[i];
        size_t close = i + 1;
        while (close < message.size() && !closes_quote(message, close, mark)) ++close;
        if (close >= message.size()) {
            out.append(message.substr(i));
            break;
        }
        // A quote whose text holds a mark of its own ("'[4', 4, 4, 5]'") ends at the
        // last mark of its clause that closes a text the question holds.
        // A list quoted as read, its marks typed in typeset maths ("'[[1', 2], [2, 3]]'" of "[[$1\\,'$, 2],
        // [2, 3]]"), ends where its brackets close.
        const auto open_brackets = [&](size_t from, size_t to) {
            int depth = 0;
            for (size_t k = from; k < to; ++k) depth += message[k] == '[' ? 1 : message[k] == ']' ? -1 : 0;
            return depth;
        };
        for (size_t later = close + 1; mark == '\'' && later < message.size() && message[later] != ';'; ++later)
            if (closes_quote(message, later) && (typed.find(message.substr(i + 1, later - i - 1)) != std::string_view::npos ||
                                                 (open_brackets(i + 1, close) > 0 && open_brackets(i + 1, later) == 0)))
                close = later;
        const std::string_view quote = message.substr(i + 1, close - i - 1);
        std::string replaced(quote);
        // A quote is a whole stretch of the question as typed: a piece of a
        // word it quotes ("rd" of "3rd", "x100" of "0x100", "doe" of "does",
        // "two" of "two-hundredth") stands for the whole word.
        if (!quote.empty() && !model_words_quoted(std::string_view(out)) && whole_at(typed, quote) == std::string_view::npos) {
            const std::string want = folded(quote);
            // The run of tokens the quote writes, by their raw texts first, else by the texts compared.
            size_t first = 0, end = 0;
            const auto find_run = [&](const QuestionTokens& run_tokens) {
                // Quote marks alone ("'" of "lcm(4, 6)’") are found by the marks the reader folded them to.
                for (size_t from = 0; want.empty() && from < run_tokens.size() && end == 0; ++from) {
                    std::string written;
                    for (size_t k = from; k < run_tokens.size() && written.size() < quote.size(); ++k) {
                        if (k > from && run_tokens[k].space_before) written += ' ';
                        written += run_tokens[k].raw;
                        if (written == quote && run_tokens[k].end > run_tokens[from].begin && run_tokens[k].end <= at.begin.size())
                            first = from, end = k + 1;
                    }
                }
                for (int compared = 0; compared < 4 && end == 0; ++compared)
                    for (size_t from = 0; from < run_tokens.size() && end == 0; ++from) {
                        const size_t e = run_end(run_tokens, from, want, compared);
                        if (e > from && run_tokens[e - 1].end > run_tokens[from].begin && run_tokens[e - 1].end <= at.begin.size())
                            first = from, end = e;
                    }
            };
            find_run(tokens);
            // A quote of an edge list as the reader writes it ("I meant [[1, 2], [2, 3]]." of "I meant
            // 1-2, 2-3."): the list's token spans the pairs it was read from, which are quoted as typed.
            if (end == 0 && !edge_runs_tried) {
                edge_runs_tried = true;
                if (std::optional<QuestionTokens> runs = ask_with_edge_runs(tokens)) edge_tokens = std::move(*runs);
            }
            // A piece of a word joined by dashes, quoted as the reader compares it ("konigsberg" of
            // "Königsberg-style"): the quote stands for the whole word.
            for (size_t k = 0; k < tokens.size() && end == 0; ++k) {
                if (tokens[k].kind != TokenKind::WordToken || tokens[k].text.find('-') == std::string::npos ||
                    tokens[k].end > at.begin.size())
                    continue;
                for (const std::string& piece : ask_fold_pieces(tokens[k].text, '-'))
                    if (piece == want || folded(ask_without_marks(piece)) == want) {
                        first = k, end = k + 1;
                        break;
                    }
            }
            // Put back as the shown tokens a run of rewritten tokens spans, so the steps below see the text as shown.
            const auto run_as_shown = [&](const QuestionTokens& rewritten) {
                const uint32_t b = rewritten[first].begin, e = rewritten[end - 1].end;
                first = end = 0;
                for (size_t k = 0; k < tokens.size(); ++k) {
                    if (tokens[k].begin == b && end == 0) first = k, end = k + 1;
                    if (end > 0 && tokens[k].end <= e) end = k + 1;
                }
            };
            if (end == 0 && !edge_tokens.empty()) {
                find_run(edge_tokens);
                if (end > 0) run_as_shown(edge_tokens);
            }
            // A quote of a power as the reader works it out ("'(from page 44944)'" of "(from page 212 ^2)"):
            // the number's token spans the power typed, which is quoted as typed.
            if (end == 0 && !power_runs_tried) {
                power_runs_tried = true;
                std::optional<QuestionTokens> exponents = ask_with_power_exponents(tokens);
                const QuestionTokens& base = exponents ? *exponents : tokens;
                if (std::optional<QuestionTokens> powers = ask_with_written_powers(base)) power_tokens = std::move(*powers);
                else if (exponents) power_tokens = std::move(*exponents);
            }
            if (end == 0 && !power_tokens.empty()) {
                find_run(power_tokens);
                if (end > 0) run_as_shown(power_tokens);
            }
            // A quote mark the quote ends with is the one glued to its run ("lcm(4, 6)’").
            if (end > 0 && quote.back() == '\'')
                while (end < tokens.size() && !tokens[end].space_before && folded(tokens[end].raw).empty()) ++end;
            if (end > 0) {
                auto [b, e] = at.span(tokens[first].begin, tokens[end - 1].end);
                // A group the quote opens closes in it ("F_{7}^{3}" whole, not "F_{7}^{3").
                while (e < typed.size() && typed[e] == '}') {
                    int open = 0;
                    for (size_t k = b; k < e; ++k) open += typed[k] == '{' ? 1 : typed[k] == '}' ? -1 : 0;
                    if (open <= 0) break;
                    ++e;
                }
                if (e > b && e <= typed.size()) {
                    if (whole_runs) std::tie(b, e) = whole_words(typed, b, e);
                    replaced = std::string(typed.substr(b, e - b));
                }
            } else if (static const std::string kCut = "\u2026"; quote.size() > kCut.size() && quote.ends_with(kCut)) {
                // A quote cut short ("'Krawędzie to [[1, 2], …'", a list shown as read): the run
                // its start writes, shown as typed to the end of its sentence and cut again.
                // An edge list in the start is written as the reader shows it ("[[1, 2], …"): the tokens
                // with edge lists read as lists write it so.
                const std::string start = folded(quote.substr(0, quote.size() - kCut.size()));
                for (const QuestionTokens* run_tokens : {&tokens, static_cast<const QuestionTokens*>(&edge_tokens)})
                for (size_t from = 0; from < run_tokens->size() && replaced == quote; ++from) {
                    const QuestionTokens& cut_tokens = *run_tokens;
                    std::string written;
                    for (size_t k = from; k < cut_tokens.size(); ++k) {
                        if (k > from && cut_tokens[k].space_before) written += ' ';
                        written += folded(cut_tokens[k].raw);
                        if (written.size() >= start.size()) {
                            if (written.compare(0, start.size(), start) == 0 && cut_tokens[from].begin < at.begin.size()) {
                                const size_t b = at.span(cut_tokens[from].begin, cut_tokens[from].end).first;
                                size_t e = b;
                                while (e < typed.size() && !((typed[e] == '.' || typed[e] == '?' || typed[e] == '!') &&
                                                             (e + 1 == typed.size() || typed[e + 1] == ' ')))
                                    ++e;
                                replaced = ask_whole_text(typed.substr(b, std::min(e + 1, typed.size()) - b));
                            }
                            break;
                        }
                        if (start.compare(0, written.size(), written) != 0) break;
                    }
                }
            } else if (const size_t inside = typed.find(quote); inside != std::string_view::npos) {
                const auto [b, e] = whole_words(typed, inside, inside + quote.size());
                replaced = std::string(typed.substr(b, e - b));
            }
        }
        // A text typed twice ("gcd(84, 36) ... lcm(84, 36)") is placed where the message goes on
        // from, its clauses following the question; only where it is not written there, from the start.
        size_t placed = replaced.empty() ? std::string_view::npos : whole_at(typed, replaced, typed_up_to);
        if (placed == std::string_view::npos && !replaced.empty()) placed = whole_at(typed, replaced);
        if (!replaced.empty() && !model_words_quoted(std::string_view(out)))
            if (const size_t b = placed; b != std::string_view::npos) {
                auto [nb, ne] = balanced_brackets(typed, b, b + replaced.size());
                // A subscript or a power the quote opens is quoted with its group ("K_{3,3}", not "K_").
                if (ne > nb && ne < typed.size() && (typed[ne - 1] == '_' || typed[ne - 1] == '^') && typed[ne] == '{') {
                    int open = 0;
                    for (size_t k = ne; k < typed.size(); ++k) {
                        open += typed[k] == '{' ? 1 : typed[k] == '}' ? -1 : 0;
                        if (open == 0) {
                            ne = k + 1;
                            break;
                        }
                    }
                }
                // A group of a command is quoted with its command ("\frac{2}{15}", not "{2}{15}").
                if (nb > 0 && typed[nb] == '{') {
                    size_t c = nb;
                    while (c > 0 && std::isalpha(static_cast<unsigned char>(typed[c - 1]))) --c;
                    if (c < nb && c > 0 && typed[c - 1] == '\\') nb = c - 1;
                }
                // A mark quoted as a piece of the quote after it ("'#' of 'lcm(4,6)\#'") is that piece.
                const std::string_view after = message.substr(close + 1);
                // So is a character a message says is no digit ("'.' is not a digit" of "3.75").
                // A quote cut short ("…") already runs to its sentence's end.
                if (whole_runs && !after.starts_with(" of '") && !after.starts_with(" of \"") && !after.starts_with(" is not a digit") &&
                    !quote.ends_with("\u2026"))
                    std::tie(nb, ne) = whole_run(typed, nb, ne);
                replaced = std::string(typed.substr(nb, ne - nb));
                typed_up_to = ne;
                placed = nb;  // the widened run's start: two pieces of one run are placed alike
            }
        // A later clause quoting again, and only, what an earlier one quoted (the "*" and the
        // "rd" of "*3*rd", both quoted whole) says nothing more: it is left out.
        size_t next = message.find("; ", close + 1);
        if (const size_t check = message.find(". Check", close + 1); check < next) next = check;
        if (next == std::string_view::npos) next = message.size() - (message.ends_with(".") ? 1 : 0);
        next = std::max(next, close + 1);
        const size_t clause = out.rfind("; ");
        static constexpr std::string_view kSaysOnlyUnread[] = {", which this reading does not account for", " is not read",
                                                                ", which this capability does not mention",
                                                                " is not a word of this capability"};
        const std::string_view rest = message.substr(close + 1, next - close - 1);
        const bool says_only_unread = std::find(std::begin(kSaysOnlyUnread), std::end(kSaysOnlyUnread), rest) != std::end(kSaysOnlyUnread);
        if (says_only_unread && clause != std::string::npos && !replaced.empty() && out.find('\'', clause) == std::string::npos &&
            out.find('"', clause) == std::string::npos && message.substr(close + 1, next - close - 1).find('\'') == std::string_view::npos &&
            std::find(quoted.begin(), quoted.end(), replaced) != quoted.end()) {
            out.resize(clause);
            i = next;
            continue;
        }
        // Two pieces of one run quoted whole are the same quote ("'10₂th' and '10₂th' are not read"):
        // it is said once.
        const auto two_of_one = [&](const std::string& pair) {
            if (quoted.empty() || quoted.back() != replaced || placed != last_placed || !out.ends_with(pair)) return false;
            const std::string_view before = std::string_view(out).substr(0, out.size() - pair.size());
            return (before.ends_with("but ") || before.ends_with("; ")) && message.substr(close + 1).starts_with(" are ");
        };
        if (const std::string pair = ask_quoted(replaced) + " and "; placed != std::string_view::npos && two_of_one(pair)) {
            out.resize(out.size() - 5);
            out += " is";
            i = close + 5;
            continue;
        }
        quoted.push_back(replaced);
        last_placed = placed;
        // In double marks where it holds a quote mark of its own ("lcm(4, 6)'").
        out += ask_quoted(replaced);
        i = close + 1;
    }
    return out;
}

}  // namespace

}  // namespace wy
