// Labels, bullets and numbering at the start of a line, and marks at its end.
// Each reader below looks at one position of a line and answers where what it
// recognises ends there, or 0 (nothing of its kind starts there).
#include "ask/worksheet_labels.hpp"

#include <algorithm>

#include "ask/harmless_words.hpp"
#include "ask/tokens.hpp"

namespace wy {

namespace {

using Line = std::u32string_view;

bool label_blank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\r' || c == 0x00A0; }
bool label_digit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool label_letter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
char32_t lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + 32 : c; }

size_t after_blanks(Line s, size_t p) {
    while (p < s.size() && label_blank(s[p])) ++p;
    return p;
}
// Nothing follows on the line, or a blank does: a mark stands apart from the question.
bool apart(Line s, size_t p) { return p >= s.size() || label_blank(s[p]); }

bool same_word(Line s, size_t from, size_t to, std::u32string_view word) {
    if (to - from != word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (lower(s[from + i]) != word[i]) return false;
    return true;
}

size_t letters_end(Line s, size_t p) {
    while (p < s.size() && label_letter(s[p])) ++p;
    return p;
}

size_t digits_end(Line s, size_t p) {
    while (p < s.size() && label_digit(s[p])) ++p;
    return p;
}

// A roman numeral of a list ("iv", "XII"), in one case.
bool roman(Line s, size_t from, size_t to) {
    if (to <= from || to - from > 5) return false;
    const bool upper = s[from] >= U'A' && s[from] <= U'Z';
    for (size_t i = from; i < to; ++i) {
        const char32_t c = s[i];
        if (upper ? (c != U'I' && c != U'V' && c != U'X') : (c != U'i' && c != U'v' && c != U'x')) return false;
    }
    return true;
}

// Signs that open a list item. A dash or a plus before a number may be its
// sign ("- 5 mod 3"), so it is a bullet only before anything else.
constexpr std::u32string_view kBullets = U"-*+•◦▪▫‣⁃∙·○●■□►▶▸▹➤➢➔➜→✓✔✗☐☑★☆◆◇♦❖–—";
constexpr std::u32string_view kMaybeSigns = U"-+–—";

// "[ ]" or "[x]" of a task list.
size_t checkbox(Line s, size_t p) {
    if (p + 2 < s.size() && s[p] == U'[' && (s[p + 1] == U' ' || lower(s[p + 1]) == U'x') && s[p + 2] == U']' &&
        apart(s, p + 3))
        return p + 3;
    return 0;
}

size_t numbering(Line s, size_t p);

size_t bullet(Line s, size_t p) {
    if (size_t e = checkbox(s, p)) return e;
    if (kBullets.find(s[p]) == Line::npos || !apart(s, p + 1)) return 0;
    const size_t next = after_blanks(s, p + 1);
    if (kMaybeSigns.find(s[p]) != Line::npos && next < s.size() &&
        (label_digit(s[next]) || s[next] == U'.' || s[next] == U'(' || s[next] == U'-') && !numbering(s, next))
        return 0;
    if (size_t e = checkbox(s, next)) return e;
    return p + 1;
}

// An item's number or letter: "12", "4.2", "b", "iv"; with `lettered`, a
// number and a letter too ("3b", "4.2.b"), which only a label's word makes
// one, or a bracket closed and never opened: "(2n)" is a formula's.
size_t item_id(Line s, size_t p, bool lettered = false) {
    if (p >= s.size()) return 0;
    if (label_digit(s[p])) {
        size_t e = digits_end(s, p);
        if (e - p > 3) return 0;
        while (e + 1 < s.size() && s[e] == U'.' && label_digit(s[e + 1])) e = digits_end(s, e + 1);
        const size_t letter = e + 1 < s.size() && s[e] == U'.' ? e + 1 : e;
        if (lettered && letter < s.size() && label_letter(s[letter]) &&
            !(letter + 1 < s.size() && label_letter(s[letter + 1])))
            e = letter + 1;
        return e;
    }
    const size_t e = letters_end(s, p);
    return e == p + 1 || roman(s, p, e) ? e : 0;
}

// "1.", "3)", "(b)", "iv.", "#3", standing apart from what follows.
size_t numbering(Line s, size_t p) {
    if (s[p] == U'#') {
        const size_t e = digits_end(s, p + 1);
        if (e == p + 1) return 0;
        if (e < s.size() && (s[e] == U'.' || s[e] == U')' || s[e] == U':') && apart(s, e + 1)) return e + 1;
        return apart(s, e) ? e : 0;
    }
    if (s[p] == U'(') {
        const size_t e = item_id(s, p + 1);
        return e && e < s.size() && s[e] == U')' && apart(s, e + 1) ? e + 1 : 0;
    }
    const size_t e = item_id(s, p, true);  // "3a)": a bracket closed and never opened is no formula's
    return e && e < s.size() && (s[e] == U'.' || s[e] == U')') && apart(s, e + 1) ? e + 1 : 0;
}

// "(3 marks)", "[5 points]", "(2 pts each)".
size_t marks(Line s, size_t p) {
    if (p >= s.size() || (s[p] != U'(' && s[p] != U'[')) return 0;
    const char32_t close = s[p] == U'(' ? U')' : U']';
    size_t q = after_blanks(s, p + 1);
    const size_t number = digits_end(s, q);
    if (number == q) return 0;
    q = number;
    if (q + 1 < s.size() && s[q] == U'.' && label_digit(s[q + 1])) q = digits_end(s, q + 1);
    q = after_blanks(s, q);
    static constexpr std::u32string_view kMarkWords[] = {U"mark", U"marks", U"mk",  U"mks",    U"point",
                                                         U"points", U"pt",  U"pts", U"credit", U"credits"};
    const size_t w = letters_end(s, q);
    if (std::none_of(std::begin(kMarkWords), std::end(kMarkWords), [&](auto m) { return same_word(s, q, w, m); }))
        return 0;
    q = after_blanks(s, w);
    if (const size_t e = letters_end(s, q); same_word(s, q, e, U"each")) q = after_blanks(s, e);
    return q < s.size() && s[q] == close ? q + 1 : 0;
}

// Words that name an item of a worksheet, lower-case.
constexpr std::u32string_view kWorksheetLabelWords[] = {
    U"activity", U"assignment", U"challenge", U"ex",   U"exam",    U"example", U"exercice", U"exercise",
    U"exo",      U"homework",   U"hw",        U"item", U"part",    U"pb",      U"prob",     U"problem",
    U"puzzle",   U"q",          U"qn",        U"qu",   U"ques",    U"question", U"quiz",    U"step",
    U"task",
};

// A label's number: "7", "4.2", "3b", "3(a)", "12 (b)", "(b)", "b", "iv".
size_t label_id(Line s, size_t p) {
    if (p >= s.size()) return 0;
    if (s[p] == U'(') {
        const size_t e = item_id(s, p + 1);
        return e && e < s.size() && s[e] == U')' ? e + 1 : 0;
    }
    if (!label_digit(s[p])) return item_id(s, p);
    size_t e = item_id(s, p, true);
    if (!e) return 0;
    if (const size_t open = after_blanks(s, e); open < s.size() && s[open] == U'(') {
        const size_t sub = item_id(s, open + 1);
        if (sub && !label_digit(s[open + 1]) && sub < s.size() && s[sub] == U')') e = sub + 1;  // "3(a)", "12 (b)"
    }
    return e;
}

// The mark that ends a label: ":", ".", ")", a dash or a bar, standing apart.
size_t label_end(Line s, size_t p) {
    static constexpr std::u32string_view kEnds = U":.)-–—|";
    const size_t q = after_blanks(s, p);
    if (q < s.size() && kEnds.find(s[q]) != Line::npos && apart(s, q + 1)) return q + 1;
    return 0;
}

// "Question 7 (5 points):", "Q2 (3 marks):", "Exercise 4.2:", "Problem 3 —",
// "Ex. 5:", "Task #4:", "Question 3 of 10:", "Task 4/10:", "Part (b)", "Question:".
// `closing`: the label stands in brackets and this closes them ("[Q3]").
size_t label(Line s, size_t p, char32_t closing = 0) {
    const size_t w = letters_end(s, p);
    if (w == p || std::none_of(std::begin(kWorksheetLabelWords), std::end(kWorksheetLabelWords), [&](auto l) { return same_word(s, p, w, l); }))
        return 0;
    if (w < s.size() && s[w] == U'(') return 0;  // "q(30)" is a function's value
    size_t q = w;
    if (q < s.size() && s[q] == U'.') ++q;  // "Ex.", "Q."
    q = after_blanks(s, q);
    if (q < s.size() && s[q] == U'#') q = after_blanks(s, q + 1);
    else if (const size_t e = letters_end(s, q); same_word(s, q, e, U"no") && e < s.size() && s[e] == U'.')
        q = after_blanks(s, e + 1);
    const size_t id = label_id(s, q);
    if (!id) {
        // Only a word and its colon: "Question:".
        if (closing) return 0;
        return q == w && q < s.size() && s[q] == U':' && apart(s, q + 1) ? q + 1 : 0;
    }
    size_t end = id;
    if (const size_t of = after_blanks(s, end), e = letters_end(s, of); same_word(s, of, e, U"of")) {
        const size_t n = after_blanks(s, e);
        if (const size_t d = digits_end(s, n); d > n) end = d;  // "Question 3 of 10"
    } else if (end + 1 < s.size() && s[end] == U'/' && label_digit(s[q]) && label_digit(s[end + 1])) {
        end = digits_end(s, end + 1);  // "Task 4/10"
    }
    bool marked = false;
    if (const size_t m = marks(s, after_blanks(s, end))) end = m, marked = true;
    if (closing) {
        const size_t c = after_blanks(s, end);
        return c < s.size() && s[c] == closing ? c + 1 : 0;
    }
    if (const size_t e = label_end(s, end)) return e;
    // Without a mark of its own, a label ends its line, carries marks or its
    // number in brackets, or comes before a sentence's capital ("Question 7
    // Compute ...").
    const size_t next = after_blanks(s, end);
    if (next >= s.size() || marked || s[q] == U'(') return end;  // "Part (d) how many ..."
    return next > end && ask_is_upper(s[next]) && ask_is_upper(s[p]) ? end : 0;
}

// "[Q3]", "(Problem 2)".
size_t bracketed_label(Line s, size_t p) {
    if (s[p] != U'(' && s[p] != U'[') return 0;
    const size_t e = label(s, after_blanks(s, p + 1), s[p] == U'(' ? U')' : U']');
    return e && apart(s, e) ? e : 0;
}

// "> " of a quote and "## " of a heading: formatting, not reported.
size_t formatting(Line s, size_t p) {
    if (s[p] == U'>' && apart(s, p + 1)) {
        const size_t next = after_blanks(s, p + 1);
        return next < s.size() && label_digit(s[next]) ? 0 : p + 1;  // "> 5" may compare
    }
    size_t e = p;
    while (e < s.size() && s[e] == U'#' && e - p < 6) ++e;
    if (e == p || !apart(s, e)) return 0;
    // "# of divisors of 12" counts them: the "#" is a word, "number".
    const size_t word = after_blanks(s, e);
    return same_word(s, word, letters_end(s, word), U"of") ? 0 : e;
}

std::u32string trimmed(Line s) {
    size_t a = 0, b = s.size();
    while (a < b && label_blank(s[a])) ++a;
    while (b > a && label_blank(s[b - 1])) --b;
    return std::u32string(s.substr(a, b - a));
}

// A row of a Markdown table, "| ... |": its outer bars only format. A row
// that only rules the table ("|---|:--|") holds nothing.
Line without_table_bars(Line s) {
    size_t a = after_blanks(s, 0), b = s.size();
    while (b > a && label_blank(s[b - 1])) --b;
    if (b - a < 2 || s[a] != U'|' || s[b - 1] != U'|') return s;
    if (s.substr(a, b - a).find_first_not_of(U"|-: \t") == Line::npos) return {};
    if (!label_blank(s[a + 1]) || !label_blank(s[b - 2])) return s;  // "|x|" is an absolute value
    return s.substr(a + 1, b - a - 2);
}

// A label that opens a sentence inside the line ("Hi! Question 7 (5 points):
// ...", "... prime? Q2: ...").
std::u32string without_sentence_labels(std::u32string line, std::vector<std::u32string>& set_aside) {
    for (size_t i = 1; i + 1 < line.size(); ++i) {
        if ((line[i - 1] != U'.' && line[i - 1] != U'!' && line[i - 1] != U'?') || !label_blank(line[i])) continue;
        const size_t q = after_blanks(line, i);
        if (q >= line.size() || !(ask_is_upper(line[q]) || line[q] == U'[' || line[q] == U'(')) continue;
        size_t e = bracketed_label(line, q);
        if (!e) e = label(line, q);
        if (!e) continue;
        set_aside.push_back(trimmed(Line(line).substr(q, e - q)));
        line.erase(q, after_blanks(line, e) - q);
    }
    return line;
}

// The line without what its start and end carry.
std::u32string without_labels(Line s, std::vector<std::u32string>& set_aside) {
    s = without_table_bars(s);
    size_t p = after_blanks(s, 0);
    for (bool more = true; more && p < s.size();) {
        more = false;
        // An emoji or another symbol of no meaning ("📝 Q3: ..."), as a blank.
        if (ask_is_harmless_symbol(s[p])) {
            p = after_blanks(s, p + 1);
            more = true;
            continue;
        }
        if (const size_t e = formatting(s, p)) {
            p = after_blanks(s, e);
            more = true;
            continue;
        }
        for (auto read : {bullet, numbering, bracketed_label, +[](Line l, size_t q) { return label(l, q); }, marks}) {
            if (const size_t e = read(s, p)) {
                set_aside.push_back(trimmed(s.substr(p, e - p)));
                p = after_blanks(s, e);
                more = true;
                break;
            }
        }
    }
    // Marks after the question: "Is 97 prime? (2 marks)", "... [5 points]."
    size_t end = s.size();
    while (end > p && label_blank(s[end - 1])) --end;
    const size_t stop = end > p && s[end - 1] == U'.' ? end - 1 : end;
    if (stop > p && (s[stop - 1] == U')' || s[stop - 1] == U']')) {
        const char32_t open = s[stop - 1] == U')' ? U'(' : U'[';
        const size_t o = s.rfind(open, stop - 1);
        if (o != Line::npos && o > p && marks(s, o) == stop) {
            set_aside.push_back(std::u32string(s.substr(o, stop - o)));
            size_t before = o;
            while (before > p && label_blank(s[before - 1])) --before;
            std::u32string kept(s.substr(p, before - p));
            kept.append(s.substr(stop, end - stop));
            return without_sentence_labels(kept, set_aside);
        }
    }
    return without_sentence_labels(std::u32string(s.substr(p, end - p)), set_aside);
}

}  // namespace

std::u32string ask_without_worksheet_labels(std::u32string_view text, std::vector<std::u32string>& set_aside) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t start = 0; start <= text.size();) {
        size_t nl = text.find(U'\n', start);
        if (nl == std::u32string_view::npos) nl = text.size();
        if (start > 0) out += U'\n';
        out += without_labels(text.substr(start, nl - start), set_aside);
        start = nl + 1;
    }
    return out;
}

}  // namespace wy
