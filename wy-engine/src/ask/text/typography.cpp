// The question as it shows, in passes over its characters, each reading one
// kind of mark: code spans, math spans, emphasis, HTML tags, then LaTeX left
// in the text and the labels at the lines' ends. What a math span holds, and
// the "*" and "_" of a code span, are set "as typed" once read, so that no
// later pass reads a mark in them: the "*" of `a*b*c` or of $2 * 3$ stays a
// product.
#include "ask/text/typography.hpp"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "ask/tokens.hpp"
#include "ask/text/typeset_math.hpp"
#include "ask/text/worksheet_labels.hpp"
#include "ask/word_classes.hpp"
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
    out.reserve(question.size());  // at most one character a byte
    for (size_t pos = 0; pos < question.size();) {
        const size_t at = pos;
        // A byte below 0x80 is the character it writes; a byte that starts no character is the
        // replacement character, one per byte.
        char32_t c = 0xFFFD;
        if (static_cast<unsigned char>(question[at]) < 0x80) c = static_cast<unsigned char>(question[pos++]);
        else if (utf8_valid_prefix_length(question.substr(at, std::min<size_t>(4, question.size() - at))) == 0) ++pos;
        else c = utf8_decode_at(question, pos);
        // A terminal's escape sequence ("\x1b[1m") sets colours and shows nothing.
        if (c == 0x1B && pos < question.size() && question[pos] == '[') {
            size_t k = pos + 1;
            while (k < question.size() && ((question[k] >= '0' && question[k] <= '9') || question[k] == ';' || question[k] == '?')) ++k;
            if (k < question.size() && question[k] >= 0x40 && question[k] <= 0x7E) {
                pos = k + 1;
                continue;
            }
        }
        // A variation selector or a grapheme joiner shows nothing of its own either.
        const bool selector = (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF) || c == 0x034F;
        if (ask_is_invisible(c) || selector) continue;
        // A digit of another script and a fullwidth sign show the ASCII one they
        // dress ("（１） Is ９７ prime？"), so that a label or a numbering written
        // so is one; a sign so written marks nothing ("＊" opens no emphasis).
        if (c >= 0xFF01 && c <= 0xFF5E) {
            const char32_t a = c - 0xFEE0;
            out.add(a, !typo_alnum(a), static_cast<uint32_t>(at), static_cast<uint32_t>(pos));
            continue;
        }
        if (c >= 0x660 && u_charType(static_cast<UChar32>(c)) == U_DECIMAL_DIGIT_NUMBER) {
            const int32_t d = u_charDigitValue(static_cast<UChar32>(c));
            if (d >= 0 && d <= 9) {
                out.add(U'0' + static_cast<char32_t>(d), false, static_cast<uint32_t>(at), static_cast<uint32_t>(pos));
                continue;
            }
        }
        out.add(c, false, static_cast<uint32_t>(at), static_cast<uint32_t>(pos));
    }
    return out;
}

// A run of one character at i, none of it read yet: its length.
size_t run_at(const Marked& m, size_t i) {
    size_t e = i;
    while (m.open(e, m.text[i])) ++e;
    return e - i;
}

// The text with the characters flagged taken out, each kept one with its place as typed.
Marked without_flagged(const Marked& m, const std::vector<bool>& flagged) {
    Marked out;
    out.reserve(m.size());
    for (size_t i = 0; i < m.size(); ++i)
        if (!flagged[i]) out.copy(m, i);
    return out;
}

// `code` spans: no emphasis inside them. A fence's language ("```text") is
// no part of what it holds.
Marked without_code_marks(Marked m) {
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
// The module a call is qualified with ("sympy.factorint(360)", "math.comb(10, 3)",
// "sympy.ntheory.totient(36)") names the library that would compute it, not what
// is computed: the call is read as typed without it. Only a name glued by a
// point to a name glued to its bracket is one; "e.g. (", "Fig.3(" are none.
Marked without_call_qualifiers(Marked m) {
    if (!m.holds_any(U".")) return m;
    const std::u32string& t = m.text;
    const auto name_char = [&](size_t k) { return k < t.size() && (typo_alnum(t[k]) || t[k] == U'_'); };
    const auto name_start = [&](size_t k) { return k < t.size() && ask_is_alphabetic(t[k]); };
    std::vector<bool> qualifier(t.size(), false);
    bool any = false;
    for (size_t i = 0; i < t.size(); ++i) {
        if (!name_start(i) || (i > 0 && (name_char(i - 1) || t[i - 1] == U'.'))) continue;
        // Names joined by points from i; the last one, glued to "(", is the call's.
        size_t k = i, last = i;
        while (true) {
            while (name_char(k)) ++k;
            if (k < t.size() && t[k] == U'.' && name_start(k + 1)) {
                last = k + 1;
                k = k + 1;
                continue;
            }
            break;
        }
        if (last > i && k < t.size() && t[k] == U'(') {
            std::fill(qualifier.begin() + static_cast<std::ptrdiff_t>(i), qualifier.begin() + static_cast<std::ptrdiff_t>(last), true);
            any = true;
        }
        i = k;
    }
    if (!any) return m;
    return without_flagged(m, qualifier);
}

// A line break typed as its escape ("base: 4\\nexponent: 13", as a message or a
// string of code writes one) between two words or values is the break it
// stands for. One with a blank or nothing before it may be a command of
// typeset maths ("\\neq"), left as typed.
Marked with_typed_line_breaks(Marked m) {
    if (!m.holds_any(U"\\")) return m;
    const std::u32string& t = m.text;
    const auto breaks = [&](size_t i) {
        return i > 0 && i + 2 < t.size() && m.open(i, U'\\') && t[i + 1] == U'n' && typo_alnum(t[i + 2]) &&
               (typo_alnum(t[i - 1]) || std::u32string_view(U".:?!)]").find(t[i - 1]) != std::u32string_view::npos);
    };
    bool any = false;
    for (size_t i = 0; i < t.size() && !any; ++i) any = breaks(i);
    if (!any) return m;
    Marked out;
    out.reserve(m.size());
    for (size_t i = 0; i < t.size(); ++i) {
        if (!breaks(i)) {
            out.copy(m, i);
            continue;
        }
        out.add(U'\n', false, m.from[i], m.to[i + 1]);
        ++i;
    }
    return out;
}

Marked with_math_typeset(Marked m) {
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

// LaTeX's "\begin{problem}" and "\end{problem}" around a question pasted from a
// worksheet's source only frame it: each shows a break, no word. A displayed
// formula's environment ("equation", "align") is typeset maths, as "\[...\]"
// is; one that lays out a matrix or cases ("pmatrix", "cases") writes what its
// content means, and is left for the reading to account for.
constexpr std::u32string_view kDisplayedMath[] = {U"align", U"displaymath", U"eqnarray", U"equation", U"gather", U"math",
                                                   U"multline"};
constexpr std::u32string_view kLaidOutMath[] = {U"aligned", U"array",       U"bmatrix", U"cases",   U"gathered",
                                                U"matrix",  U"smallmatrix", U"split",   U"vmatrix", U"Vmatrix", U"pmatrix"};

struct EnvironmentMark {
    size_t end = 0;  // 0: none at i
    bool closing = false, displayed = false;
    std::u32string name;  // with its star
};

EnvironmentMark environment_mark_at(const Marked& m, size_t i) {
    EnvironmentMark out;
    if (!m.open(i, U'\\')) return out;
    const std::u32string& t = m.text;
    for (std::u32string_view w : {std::u32string_view(U"begin{"), std::u32string_view(U"end{")}) {
        if (t.compare(i + 1, w.size(), w) != 0) continue;
        size_t e = i + 1 + w.size();
        std::u32string name;
        while (e < t.size() && ((t[e] >= U'a' && t[e] <= U'z') || (t[e] >= U'A' && t[e] <= U'Z'))) name += t[e++];
        const auto listed = [&](std::span<const std::u32string_view> names) {
            return std::find(names.begin(), names.end(), name) != names.end();
        };
        if (name.empty() || listed(kLaidOutMath)) return out;
        out.displayed = listed(kDisplayedMath);
        if (e < t.size() && t[e] == U'*') name += t[e++];
        if (e >= t.size() || t[e] != U'}') return out;
        out.end = e + 1;
        out.closing = w[0] == U'e';
        out.name = std::move(name);
        return out;
    }
    return out;
}

Marked without_environment_marks(Marked m) {
    if (!m.holds_any(U"\\")) return m;
    Marked out;
    bool any = false;
    for (size_t i = 0; i < m.size();) {
        const EnvironmentMark mark = environment_mark_at(m, i);
        if (!mark.end) {
            out.copy(m, i);
            ++i;
            continue;
        }
        any = true;
        if (mark.displayed) {
            // Typeset as "\[...\]" is, where the environment is closed: an opening alone stays as typed.
            bool closed = mark.closing;
            for (size_t k = mark.end; k < m.size() && !closed; ++k) {
                const EnvironmentMark other = environment_mark_at(m, k);
                closed = other.end && other.closing && other.name == mark.name;
            }
            if (!closed) {
                for (size_t k = i; k < mark.end; ++k) out.copy(m, k);
                i = mark.end;
                continue;
            }
            out.add(U'\\', false, m.from[i], m.to[mark.end - 1]);
            out.add(mark.closing ? U']' : U'[', false, m.from[i], m.to[mark.end - 1]);
        } else {
            out.add(U' ', false, m.from[i], m.to[mark.end - 1]);
        }
        i = mark.end;
    }
    if (!any) return m;
    return out;
}

// Before an emphasis opens: the start, a blank, an opening bracket or quote.
// A tag's end is one too ("<b>**Is 97 prime?**</b>", "[spoiler]**...**[/spoiler]").
bool opens_after(char32_t c) { return typo_blank(c) || std::u32string_view(U"([{\"'“‘/>]").find(c) != std::u32string_view::npos; }
// After it closes: the end, a blank, a closing bracket or quote, a stop, a tag's start.
bool closes_before(char32_t c) {
    return typo_blank(c) || std::u32string_view(U")]}\"'”’.,;:!?/<[").find(c) != std::u32string_view::npos;
}

// A rule drawn with a run of four or more stars, equals signs or hashes
// ("****************", "=========") marks nothing and says nothing: a blank.
// Tildes and dashes stay: "~~~~~p" negates, "---->" points.
Marked without_rules(Marked m) {
    if (!m.holds_any(U"*=#")) return m;
    const std::u32string& t = m.text;
    bool any = false;
    std::vector<bool> rule(t.size(), false);
    for (size_t i = 0; i < t.size();) {
        const char32_t c = t[i];
        if (std::u32string_view(U"*=#").find(c) == std::u32string_view::npos || !m.open(i, c)) {
            ++i;
            continue;
        }
        const size_t n = run_at(m, i);
        if (n >= 4) std::fill(rule.begin() + static_cast<std::ptrdiff_t>(i), rule.begin() + static_cast<std::ptrdiff_t>(i + n), true), any = true;
        i += n;
    }
    if (!any) return m;
    Marked out;
    out.reserve(m.size());
    for (size_t i = 0; i < t.size();) {
        if (!rule[i]) {
            out.copy(m, i);
            ++i;
            continue;
        }
        size_t e = i;
        while (e < t.size() && rule[e]) ++e;
        out.add(U' ', false, m.from[i], m.to[e - 1]);
        i = e;
    }
    return out;
}

// "**...**", "*...*", "__...__", "_..._" around words. A "*" or "_" inside a
// word or a formula ("x_1", "a*b mod m", "3**200") or between blanks ("p * q")
// opens nothing, and a mark that finds no partner on its line stays.
Marked without_emphasis(Marked m) {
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
    return without_flagged(m, dropped);
}

// Tags of emphasis and layout, each with its closing tag ("a<b>c" holds none):
// HTML's ("<strong>", "<section id=...>") and a forum's BBCode ("[b]",
// "[color=red]"); "<sup>" and "<sub>" write a script, a block or a break a
// blank. A tag's attributes show nothing.
struct TagKind {
    char32_t open, close;
    std::span<const std::u32string_view> names, blocks;
    bool value_after_name;  // "[color=red]": the attribute follows the name after "="
};

constexpr std::u32string_view kHtmlTags[] = {
    U"a",      U"abbr",   U"address", U"article", U"aside",  U"b",      U"big",    U"blockquote", U"br",   U"caption", U"center",
    U"cite",   U"code",   U"dd",      U"del",     U"details", U"dfn",   U"div",    U"dl",         U"dt",   U"em",      U"figcaption",
    U"figure", U"font",   U"footer",  U"h1",      U"h2",     U"h3",     U"h4",     U"h5",         U"h6",   U"header",  U"hr",
    U"i",      U"img",    U"ins",     U"kbd",     U"label",  U"li",     U"main",   U"mark",       U"nav",  U"ol",      U"p",
    U"pre",    U"s",      U"samp",    U"section", U"small",  U"span",   U"strike", U"strong",     U"sub",  U"summary", U"sup",
    U"table",  U"tbody",  U"td",      U"tfoot",   U"th",     U"thead",  U"time",   U"tr",         U"tt",   U"u",       U"ul",
    U"var",    U"wbr",
};
// Tags of a block or a break stand for a blank, and need no closing tag; an image shows none of its text.
constexpr std::u32string_view kHtmlBlocks[] = {
    U"address", U"article", U"aside",  U"blockquote", U"br", U"caption", U"center", U"dd",      U"details", U"div",
    U"dl",      U"dt",      U"figcaption", U"figure", U"footer", U"h1",  U"h2",     U"h3",      U"h4",      U"h5",
    U"h6",      U"header",  U"hr",     U"img",        U"li", U"main",    U"nav",    U"ol",      U"p",       U"pre",
    U"section", U"summary", U"table",  U"tbody",      U"td", U"tfoot",   U"th",     U"thead",   U"tr",      U"ul",
};
constexpr std::u32string_view kForumTags[] = {
    U"b",     U"center", U"code",  U"color", U"del",  U"font", U"h1",  U"h2",   U"h3",    U"highlight", U"i",
    U"ins",   U"left",   U"li",    U"list",  U"mark", U"pre",  U"quote", U"right", U"s",  U"size",      U"small",
    U"spoiler", U"strike", U"sub", U"sup",   U"tt",   U"u",    U"url",
};
constexpr std::u32string_view kForumBlocks[] = {U"center", U"h1", U"h2", U"h3", U"left", U"li", U"list", U"pre", U"quote", U"right"};

Marked without_tags(Marked m, const TagKind& kind) {
    if (!m.holds_any(std::u32string_view(&kind.open, 1))) return m;
    auto listed = [](std::span<const std::u32string_view> names, const std::u32string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    auto block = [&](const std::u32string& name) { return listed(kind.blocks, name); };
    const std::u32string& t = m.text;
    struct Tag {
        std::u32string name;  // lower-case
        bool closing = false;
        size_t at = 0, end = 0;
    };
    auto tag_at = [&](size_t i) -> std::optional<Tag> {
        if (!m.open(i, kind.open)) return std::nullopt;
        Tag tag;
        tag.at = i;
        size_t k = i + 1;
        if (k < t.size() && t[k] == U'/') tag.closing = true, ++k;
        auto letter = [](char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); };
        while (k < t.size() && (letter(t[k]) || (!tag.name.empty() && t[k] >= U'1' && t[k] <= U'6'))) tag.name += t[k] | 0x20, ++k;
        if (!listed(kind.names, tag.name)) return std::nullopt;
        if (k >= t.size()) return std::nullopt;
        const bool attribute = kind.value_after_name ? t[k] == U'=' : typo_blank(t[k]) || t[k] == U'/';
        if (t[k] != kind.close && !attribute) return std::nullopt;
        while (k < t.size() && t[k] != kind.close && t[k] != kind.open && t[k] != U'\n') ++k;
        if (k >= t.size() || t[k] != kind.close) return std::nullopt;
        tag.end = k + 1;
        return tag;
    };
    std::vector<Tag> tags;
    for (size_t i = 0; i < t.size(); ++i)
        if (std::optional<Tag> tag = tag_at(i)) tags.push_back(std::move(*tag));
    if (tags.empty()) return m;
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
        // A break opportunity ("9<wbr>7") needs no closing tag and shows nothing, not even a blank.
        if (b == tags.size() && !block(tags[a].name) && tags[a].name != U"wbr") continue;
        used[a] = true;
        read[tags[a].at] = &tags[a];
        if (b < tags.size()) used[b] = true, read[tags[b].at] = &tags[b], closed_by[a] = b;
    }
    // A closing tag of a block alone ("</p>" of a paragraph opened before the paste) is a blank too.
    for (size_t a = 0; a < tags.size(); ++a)
        if (tags[a].closing && !used[a] && block(tags[a].name)) read[tags[a].at] = &tags[a];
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
            // A digit typed right after the closing tag is none of the script ("1<sup>2</sup>0").
            const bool run_on = tags[close].end < t.size() && t[tags[close].end] >= U'0' && t[tags[close].end] <= U'9';
            const bool alone = !inner.empty() && std::all_of(inner.begin(), inner.end(), typo_alnum) && !run_on;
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
        // A struck-out stretch ("<s>91</s>", "[del]5[/del]") is what the writer took back: it is written as
        // "~~" marks around it, which no step reads, never as text shown plain.
        if (tag->name == U"s" || tag->name == U"del" || tag->name == U"strike") {
            out.add(U'~', true, m.from[tag->at], m.to[tag->end - 1]);
            out.add(U'~', true, m.from[tag->at], m.to[tag->end - 1]);
        }
        if (block(tag->name)) out.add(U' ', false, m.from[tag->at], m.to[tag->end - 1]);
        i = tag->end;
    }
    return out;
}

Marked without_html_tags(Marked m) { return without_tags(std::move(m), TagKind{U'<', U'>', kHtmlTags, kHtmlBlocks, false}); }
Marked without_forum_tags(Marked m) { return without_tags(std::move(m), TagKind{U'[', U']', kForumTags, kForumBlocks, true}); }

// An HTML comment ("<!-- id 12345 -->") shows nothing: it goes whole.
Marked without_html_comments(Marked m) {
    if (!m.holds_any(U"<")) return m;
    const std::u32string& t = m.text;
    const size_t first = t.find(U"<!--");
    if (first == std::u32string::npos) return m;
    Marked out;
    out.reserve(m.size());
    bool closes = true;  // a comment that found no end: no later one finds one either
    for (size_t i = 0; i < t.size();) {
        if (closes && m.open(i, U'<') && t.compare(i, 4, U"<!--") == 0) {
            const size_t end = t.find(U"-->", i + 4);
            if (end != std::u32string::npos) {
                i = end + 3;
                continue;
            }
            closes = false;
        }
        out.copy(m, i);
        ++i;
    }
    return out;
}

// A Markdown link ("[Is 97 prime?](https://example.org/q/91)") shows its text;
// where it points shows nothing.
Marked without_link_targets(Marked m) {
    if (!m.holds_any(U"]")) return m;
    const std::u32string& t = m.text;
    const auto address = [](std::u32string_view a) {
        return a.find(U"://") != std::u32string_view::npos || a.starts_with(U"www.") || a.starts_with(U"/") ||
               a.starts_with(U"#") || a.starts_with(U"mailto:");
    };
    Marked out;
    out.reserve(m.size());
    bool any = false;
    for (size_t i = 0; i < t.size();) {
        if (m.open(i, U'[')) {
            size_t j = i + 1;
            while (j < t.size() && t[j] != U']' && t[j] != U'[' && t[j] != U'\n') ++j;
            size_t k = j + 2;
            while (j + 1 < t.size() && t[j] == U']' && t[j + 1] == U'(' && k < t.size() && t[k] != U')' && !typo_blank(t[k])) ++k;
            if (j > i + 1 && j + 1 < t.size() && t[j] == U']' && t[j + 1] == U'(' && k < t.size() && t[k] == U')' &&
                address(std::u32string_view(t).substr(j + 2, k - j - 2))) {
                for (size_t c = i + 1; c < j; ++c) out.copy(m, c);
                i = k + 1;
                any = true;
                continue;
            }
        }
        out.copy(m, i);
        ++i;
    }
    if (!any) return m;
    return out;
}

// HTML's character references ("&nbsp;", "&minus;", "&#8722;", "&#x2212;")
// are the characters they show, as typed: a "<" written "&lt;" opens no tag.
// One that shows nothing ("&shy;", "&#8203;") goes.
Marked with_entities_read(Marked m) {
    if (!m.holds_any(U"&")) return m;
    struct Named {
        std::u32string_view name;
        char32_t c;
    };
    static constexpr Named kNamed[] = {
        {U"amp", U'&'},       {U"and", 0x2227},     {U"apos", U'\''},    {U"ast", U'*'},       {U"cdot", 0x22C5},
        {U"deg", 0x00B0},     {U"divide", 0x00F7},  {U"emsp", 0x2003},   {U"ensp", 0x2002},    {U"equiv", 0x2261},
        {U"ge", 0x2265},      {U"gt", U'>'},        {U"hArr", 0x21D4},   {U"harr", 0x2194},    {U"hellip", 0x2026},
        {U"hyphen", 0x2010},  {U"lambda", 0x03BB},  {U"ldquo", 0x201C},  {U"le", 0x2264},      {U"lrm", 0x200E},
        {U"lsquo", 0x2018},   {U"lt", U'<'},        {U"mdash", 0x2014},  {U"middot", 0x00B7},  {U"minus", 0x2212},
        {U"mu", 0x03BC},      {U"nbsp", 0x00A0},    {U"ndash", 0x2013},  {U"ne", 0x2260},      {U"not", 0x00AC},
        {U"or", 0x2228},      {U"percnt", U'%'},    {U"phi", 0x03C6},    {U"pi", 0x03C0},      {U"Prime", 0x2033},
        {U"prime", 0x2032},   {U"quot", U'"'},      {U"rArr", 0x21D2},   {U"rarr", 0x2192},    {U"rdquo", 0x201D},
        {U"rlm", 0x200F},     {U"rsquo", 0x2019},   {U"sdot", 0x22C5},   {U"shy", 0x00AD},     {U"sigma", 0x03C3},
        {U"sum", 0x2211},     {U"sup1", 0x00B9},    {U"sup2", 0x00B2},   {U"sup3", 0x00B3},    {U"thinsp", 0x2009},
        {U"times", 0x00D7},   {U"zwj", 0x200D},     {U"zwnj", 0x200C},
    };
    const std::u32string& t = m.text;
    // The character a reference at i shows and where it ends, or none.
    auto reference = [&](size_t i, char32_t& c) -> size_t {
        size_t k = i + 1;
        if (k < t.size() && t[k] == U'#') {
            ++k;
            const bool hex = k < t.size() && (t[k] == U'x' || t[k] == U'X');
            k += hex;
            uint32_t v = 0;
            size_t digits = 0;
            for (; k < t.size() && digits < 7; ++k, ++digits) {
                const char32_t d = t[k];
                int x = d >= U'0' && d <= U'9' ? static_cast<int>(d - U'0') : -1;
                if (hex && d >= U'a' && d <= U'f') x = static_cast<int>(d - U'a') + 10;
                if (hex && d >= U'A' && d <= U'F') x = static_cast<int>(d - U'A') + 10;
                if (x < 0) break;
                v = v * (hex ? 16u : 10u) + static_cast<uint32_t>(x);
            }
            if (digits == 0 || k >= t.size() || t[k] != U';' || v == 0 || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
            c = v;
            return k + 1;
        }
        size_t e = k;
        while (e < t.size() && e - k < 8 && typo_alnum(t[e]) && t[e] < 0x80) ++e;
        if (e >= t.size() || t[e] != U';') return 0;
        const std::u32string_view name = std::u32string_view(t).substr(k, e - k);
        for (const Named& n : kNamed)
            if (n.name == name) {
                c = n.c;
                return e + 1;
            }
        return 0;
    };
    Marked out;
    out.reserve(m.size());
    bool any = false;
    for (size_t i = 0; i < t.size();) {
        char32_t c = 0;
        const size_t end = m.open(i, U'&') ? reference(i, c) : 0;
        if (end == 0) {
            out.copy(m, i);
            ++i;
            continue;
        }
        any = true;
        const bool selector = (c >= 0xFE00 && c <= 0xFE0F) || c == 0x034F;
        if (!ask_is_invisible(c) && !selector) out.add(c, true, m.from[i], m.to[end - 1]);
        i = end;
    }
    if (!any) return m;
    return out;
}

// Commands, escapes and script groups left in the text outside math spans.
Marked with_text_typeset(Marked m) {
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

// A word broken at a line's end by a hyphen and a blank ("Deter- mine the remainder"), read whole: only
// where the whole is a word that asks ("determine", "calculate") and the piece before the hyphen is none,
// so that a compound written with a hyphen ("non- empty") keeps it.
Marked with_broken_words_joined(Marked m) {
    if (!m.holds_any(U"-")) return m;
    const std::u32string& t = m.text;
    const auto lower = [](std::u32string_view w) {
        std::string out;
        for (char32_t c : w) utf8_append(out, static_cast<char32_t>(u_tolower(static_cast<UChar32>(c))));
        return out;
    };
    const auto asks = [](const std::string& w) { return ask_word_class("request_verbs").has(w) || ask_word_class("question_frame_words").has(w); };
    std::vector<bool> dropped(t.size(), false);
    bool any = false;
    for (size_t i = 1; i + 2 < t.size(); ++i) {
        if (!m.open(i, U'-') || !ask_is_alphabetic(t[i - 1]) || !typo_blank(t[i + 1])) continue;
        size_t s = i;
        while (s > 0 && ask_is_alphabetic(t[s - 1])) --s;
        if (s > 0 && !typo_blank(t[s - 1]) && std::u32string_view(U"([\"'“‘").find(t[s - 1]) == std::u32string_view::npos) continue;
        size_t j = i + 1;
        while (j < t.size() && typo_blank(t[j])) ++j;
        if (j >= t.size() || !u_islower(static_cast<UChar32>(t[j]))) continue;
        size_t e = j;
        while (e < t.size() && ask_is_alphabetic(t[e])) ++e;
        const std::u32string_view head = std::u32string_view(t).substr(s, i - s);
        const std::u32string_view tail = std::u32string_view(t).substr(j, e - j);
        if (head.size() < 2 || asks(lower(head)) || !asks(lower(head) + lower(tail))) continue;
        std::fill(dropped.begin() + static_cast<std::ptrdiff_t>(i), dropped.begin() + static_cast<std::ptrdiff_t>(j), true);
        any = true;
        i = e;
    }
    if (!any) return m;
    return without_flagged(m, dropped);
}

// The labels, bullets and numbering of a worksheet set aside.
Marked without_labels_set_aside(Marked m, std::vector<std::u32string>& aside) {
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
    // A quotation may be marked by a run of marks ("\"\"\"Is 97 prime?\"\"\""): each
    // run is one mark, however long.
    size_t inner = a + 1, shut_at = close - 1;
    while (inner < shut_at && text[inner] == open) ++inner;
    while (shut_at > inner && text[shut_at - 1] == shut) --shut_at;
    if (shut_at < inner + 2) return m;
    for (size_t i = inner; i < shut_at; ++i)
        if (text[i] == open || text[i] == shut) return m;
    Marked out;
    out.reserve(m.size());
    for (size_t i = 0; i < m.size(); ++i)
        if (i < a || (i >= inner && i < shut_at) || i >= close) out.copy(m, i);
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
    Marked read = without_forum_tags(
        without_html_tags(without_emphasis(without_rules(with_typed_line_breaks(with_math_typeset(without_environment_marks(without_call_qualifiers(without_code_marks(without_link_targets(with_entities_read(without_html_comments(visible(question)))))))))))));
    std::vector<std::u32string> aside;
    const Marked shown = composed_marks(without_enclosing_quotes(without_labels_set_aside(with_broken_words_joined(with_text_typeset(std::move(read))), aside)));
    out.text.reserve(shown.size());
    out.typed.begin.reserve(shown.size());
    out.typed.end.reserve(shown.size());
    for (size_t k = 0; k < shown.size(); ++k) {
        // Each byte of the character shows the bytes it was typed as.
        const size_t before = out.text.size();
        utf8_append(out.text, shown.text[k]);
        for (size_t b = before; b < out.text.size(); ++b) {
            out.typed.begin.push_back(shown.from[k]);
            out.typed.end.push_back(shown.to[k]);
        }
    }
    for (const std::u32string& a : aside) {
        std::string text;
        for (char32_t c : a) utf8_append(text, c);
        out.set_aside.push_back(std::move(text));
    }
    return out;
}

}  // namespace wy
