// Labels, bullets and numbering at the start of a line, and marks at its end.
// Each reader below looks at one position of a line and answers where what it
// recognises ends there, or 0 (nothing of its kind starts there).
#include "ask/text/worksheet_labels.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "ask/reader_routines.hpp"
#include "ask/text/chat_heads.hpp"
#include "ask/words/harmless_words.hpp"
#include "ask/tokens.hpp"
#include "ask/word_classes.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

using Line = std::u32string_view;

// A line as it is cut, with where each of its characters stood in the text.
struct KeptLine {
    std::u32string text;
    std::vector<uint32_t> at;

    KeptLine(Line s, size_t from) : text(s) {
        for (size_t k = 0; k < s.size(); ++k) at.push_back(static_cast<uint32_t>(from + k));
    }
    void erase(size_t pos, size_t n) {
        text.erase(pos, n);
        at.erase(at.begin() + static_cast<std::ptrdiff_t>(pos), at.begin() + static_cast<std::ptrdiff_t>(pos + n));
    }
    void append(const KeptLine& more) {
        text += more.text;
        at.insert(at.end(), more.at.begin(), more.at.end());
    }
};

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
    while (p < s.size() && (label_letter(s[p]) || (s[p] >= 0xAA && ask_is_alphabetic(s[p])))) ++p;
    return p;
}

// The word [from, to) is a one-word entry of the named class of words (word_classes.hpp).
bool in_class(Line s, size_t from, size_t to, std::string_view name) {
    if (to <= from) return false;
    std::string word;
    for (size_t i = from; i < to; ++i) utf8_append(word, s[i]);
    return ask_word_class(name).has(ask_without_marks(ask_lower(word)));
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
    // A letter of a list: "a." to "h." ("J. Smith" is an initial), or a roman numeral.
    const size_t e = letters_end(s, p);
    if (e == p + 1 && ((s[p] | 0x20) <= U'h' || s[p + 1 < s.size() ? p + 1 : p] != U'.')) return e;
    return roman(s, p, e) ? e : 0;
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
        if (!e || e >= s.size() || s[e] != U')') return 0;
        // "(a)(ii)": an item and the item inside it.
        if (e + 1 < s.size() && s[e + 1] == U'(' && numbering(s, e + 1)) return e + 1;
        return apart(s, e + 1) ? e + 1 : 0;
    }
    if (s[p] == U'\u00A7') {  // "§3.2"
        const size_t e = label_digit(p + 1 < s.size() ? s[p + 1] : 0) ? item_id(s, p + 1, true) : 0;
        return e && apart(s, e) ? e : 0;
    }
    const size_t e = item_id(s, p, true);  // "3a)": a bracket closed and never opened is no formula's
    if (e && e < s.size() && (s[e] == U'.' || s[e] == U')') && apart(s, e + 1)) return e + 1;
    // "7 a)", "12 (b)": an item's number, a blank, then its part's letter closed by its own mark.
    if (e && label_digit(s[p]) && e < s.size() && label_blank(s[e])) {
        const size_t part = after_blanks(s, e);
        if (part < s.size() && !label_digit(s[part]) && s[part] != U'#' && s[part] != U'\u00A7')
            if (const size_t f = numbering(s, part)) return f;
    }
    // "4.1 Is 221 a prime?": a number of two levels before a sentence's capital ("0.5 as a
    // fraction" is a value); one of three levels or more ("1.2.3") is no value anywhere.
    const size_t next = after_blanks(s, e);
    const size_t levels = e ? static_cast<size_t>(std::count(s.begin() + static_cast<std::ptrdiff_t>(p),
                                                             s.begin() + static_cast<std::ptrdiff_t>(e), U'.')) : 0;
    if (e && label_digit(s[p]) && levels > 0 && next > e && next < s.size() && (ask_is_upper(s[next]) || levels >= 2))
        return e;
    return 0;
}

// "(3 marks)", "[5 points]", "(2 pts each)", "[Total: 6 marks]", "(marks: 3)".
size_t marks(Line s, size_t p) {
    if (p >= s.size() || (s[p] != U'(' && s[p] != U'[')) return 0;
    const char32_t close = s[p] == U'(' ? U')' : U']';
    size_t q = after_blanks(s, p + 1);
    // "Total:", "Worth": what the number after it is.
    if (const size_t w = letters_end(s, q); same_word(s, q, w, U"total") || same_word(s, q, w, U"worth")) {
        q = w;
        if (q < s.size() && s[q] == U':') ++q;
        q = after_blanks(s, q);
    }
    // "marks: 3": the word first.
    if (const size_t w = letters_end(s, q); w > q && in_class(s, q, w, "worksheet_mark_words")) {
        size_t n = w;
        if (n < s.size() && s[n] == U':') ++n;
        n = after_blanks(s, n);
        const size_t d = digits_end(s, n);
        const size_t c = after_blanks(s, d);
        return d > n && c < s.size() && s[c] == close ? c + 1 : 0;
    }
    const size_t number = digits_end(s, q);
    if (number == q) return 0;
    q = number;
    if (q + 1 < s.size() && s[q] == U'.' && label_digit(s[q + 1])) q = digits_end(s, q + 1);
    q = after_blanks(s, q);
    const size_t w = letters_end(s, q);
    if (!in_class(s, q, w, "worksheet_mark_words")) return 0;
    q = after_blanks(s, w);
    if (const size_t e = letters_end(s, q); same_word(s, q, e, U"each")) q = after_blanks(s, e);
    return q < s.size() && s[q] == close ? q + 1 : 0;
}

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
    } else if (open > e && open < s.size() && label_letter(s[open])) {
        // "12 a)": the part's letter after a blank, its bracket closed and never opened; that
        // bracket is the mark that ends the label.
        const size_t sub = item_id(s, open);
        if (sub && sub < s.size() && s[sub] == U')') e = sub;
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

// A label's word and its number ("Sheet 4", "task 2", "Ex. 2.3", "Task #4",
// "Part B"): where the number ends, or 0; `q` is set to where it begins.
size_t label_item(Line s, size_t p, size_t& q) {
    const size_t w = letters_end(s, p);
    if (!in_class(s, p, w, "worksheet_label_words")) return 0;
    if (w < s.size() && s[w] == U'(') return 0;  // "q(30)" is a function's value
    q = w;
    if (q < s.size() && s[q] == U'.') ++q;  // "Ex.", "Q."
    q = after_blanks(s, q);
    if (q < s.size() && s[q] == U'#') q = after_blanks(s, q + 1);
    else if (const size_t e = letters_end(s, q); same_word(s, q, e, U"no") && e < s.size() && s[e] == U'.')
        q = after_blanks(s, e + 1);
    const size_t id = label_id(s, q);
    return id > q ? id : 0;
}

// "Question 7 (5 points):", "Q2 (3 marks):", "Exercise 4.2:", "Problem 3 —",
// "Ex. 5:", "Task #4:", "Question 3 of 10:", "Task 4/10:", "Part (b)", "Question:",
// and labels in a chain ("Sheet 4, task 2:", "Week 5 / Q2:", "Part B, question 4:").
// `closing`: the label stands in brackets and this closes them ("[Q3]");
// `strict`: it must end with its own mark, as one inside a line does.
// A course's code before a label ("CS201", "MATH1081", "MATH 1081"):
// capitals and the course's number, where it ends, or 0.
size_t course_code(Line s, size_t p) {
    size_t e = p;
    while (e < s.size() && s[e] >= U'A' && s[e] <= U'Z') ++e;
    if (e - p < 2 || e - p > 6) return 0;
    const size_t n = after_blanks(s, e);
    if (n > e + 1) return 0;
    const size_t d = digits_end(s, n);
    if (d - n < 3 || d - n > 4) return 0;
    return d < s.size() && label_letter(s[d]) ? 0 : d;
}

// The words that say what kind of item the label names, and a course's code,
// before its word ("Bonus question 2:", "CS201 Homework 3, problem 2:"):
// where the label's word begins, or `p` where none are there.
size_t after_qualifiers(Line s, size_t p) {
    size_t q = p;
    // Only before a label's word: "RSA 3233: ..." may be a question's own.
    if (const size_t c = course_code(s, q)) {
        q = c;
        if (q < s.size() && s[q] == U',') ++q;
        q = after_blanks(s, q);
    }
    for (size_t words = 0; words < 2; ++words) {
        const size_t w = letters_end(s, q);
        if (!in_class(s, q, w, "worksheet_label_qualifiers") || !apart(s, w)) break;
        const size_t next = after_blanks(s, w);
        if (!in_class(s, next, letters_end(s, next), "worksheet_label_words") &&
            !in_class(s, next, letters_end(s, next), "worksheet_label_qualifiers"))
            break;
        q = next;
    }
    return q;
}

size_t label(Line s, size_t p, char32_t closing = 0, bool strict = false) {
    // What is said before the label's word makes it a label only with its own closing mark.
    if (const size_t start = after_qualifiers(s, p); start > p) {
        strict = true;
        p = start;
    }
    const size_t w = letters_end(s, p);
    if (!in_class(s, p, w, "worksheet_label_words")) return 0;
    if (w < s.size() && s[w] == U'(') return 0;  // "q(30)" is a function's value
    size_t q = w;
    if (q < s.size() && s[q] == U'.') ++q;  // "Ex.", "Q."
    q = after_blanks(s, q);
    if (q < s.size() && s[q] == U'#') q = after_blanks(s, q + 1);
    else if (const size_t e = letters_end(s, q); same_word(s, q, e, U"no") && e < s.size() && s[e] == U'.')
        q = after_blanks(s, e + 1);
    size_t id = label_id(s, q);
    // The next labels of a chain, each after a comma, a slash or a dash, or
    // after a blank ("Tutorial 6 question 2"), or in brackets ("Exercise 3
    // (page 12)"); a label's word after its number ends it ("Week 6 tutorial:").
    for (size_t link = id ? after_blanks(s, id) : 0; id && link < s.size(); link = after_blanks(s, id)) {
        size_t next_q = 0;
        if (Line(U",/-\u2013\u2014|").find(s[link]) != Line::npos) {
            const size_t next = label_item(s, after_blanks(s, link + 1), next_q);
            if (!next) break;
            id = next;
            continue;
        }
        if (s[link] == U'(') {
            const size_t next = label_item(s, after_blanks(s, link + 1), next_q);
            const size_t c = next ? after_blanks(s, next) : 0;
            if (!next || c >= s.size() || s[c] != U')') break;
            id = c + 1;
            continue;
        }
        if (link == id) break;
        // An item's number after its set's, written with its sign alone ("HW5 #2:", "Sheet 4 #3:").
        if (s[link] == U'#') {
            const size_t d = digits_end(s, link + 1);
            if (d == link + 1 || d - link > 4) break;
            id = d;
            continue;
        }
        if (const size_t next = label_item(s, link, next_q)) {
            id = next;
            continue;
        }
        const size_t w2 = letters_end(s, link);
        if (in_class(s, link, w2, "worksheet_label_words") && label_end(s, w2) && s[after_blanks(s, w2)] == U':') id = w2;
        break;
    }
    if (!id) {
        // Only a word and its colon: "Question:".
        if (closing) return 0;
        if (q == w && q < s.size() && s[q] == U':' && apart(s, q + 1)) return q + 1;
        // A capital word alone, or with a prompt's ">", before a capital word that opens a question ("Q> Is 97
        // prime?", "Q Is ..." where a summary's tags set "Q" apart): it heads the question as "Q:" does.
        if (strict || !ask_is_upper(s[p]) || w >= s.size() || (!label_blank(s[w]) && s[w] != U'>')) return 0;
        size_t e = w, n = after_blanks(s, w);
        if (n < s.size() && s[n] == U'>' && apart(s, n + 1)) e = n + 1, n = after_blanks(s, e);
        return n < s.size() && ask_is_upper(s[n]) && in_class(s, n, letters_end(s, n), "question_frame_words") ? e : 0;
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
    if (strict) return 0;
    // Without a mark of its own, a label ends its line, carries marks or its
    // number in brackets, or comes before a sentence's capital ("Question 7
    // Compute ...").
    const size_t next = after_blanks(s, end);
    if (next >= s.size() || marked || s[q] == U'(') return end;  // "Part (d) how many ..."
    // A section's number ("Exercise 2.7", "Problem 4.1.3") counts nothing: before a word that
    // opens a question in small letters ("Exercise 2.7 is 97 prime?") it ends as before a capital.
    bool sectioned = false;
    for (size_t k = q + 1; k + 1 < end && !sectioned; ++k)
        sectioned = s[k] == U'.' && label_digit(s[k - 1]) && label_digit(s[k + 1]);
    if (sectioned && next > end) {
        const size_t word = letters_end(s, next);
        if (in_class(s, next, word, "question_frame_words") || in_class(s, next, word, "request_verbs")) return end;
    }
    return next > end && ask_is_upper(s[next]) && ask_is_upper(s[p]) ? end : 0;
}

// "[Q3]", "(Problem 2)".
size_t bracketed_label(Line s, size_t p) {
    if (s[p] != U'(' && s[p] != U'[') return 0;
    const size_t e = label(s, after_blanks(s, p + 1), s[p] == U'(' ? U')' : U']');
    return e && apart(s, e) ? e : 0;
}

// The opener of a code comment at p ("// ", "/* ", "/** "): where it ends, or 0.
size_t comment_opener(Line s, size_t p) {
    if (s[p] != U'/' || p + 1 >= s.size() || (s[p + 1] != U'/' && s[p + 1] != U'*')) return 0;
    size_t e = p + 2;
    while (e < s.size() && s[e] == s[p + 1]) ++e;
    return apart(s, e) ? e : 0;
}

// A tag that a code comment opens with, in capitals, its owner in brackets
// and its colon ("// TODO(ana): ...", "# FIXME: ..."): where it ends, or 0.
size_t comment_tag(Line s, size_t p) {
    static constexpr std::u32string_view kTags[] = {U"TODO", U"FIXME", U"XXX", U"NOTE", U"HACK", U"BUG"};
    size_t e = letters_end(s, p);
    const Line word = s.substr(p, e - p);
    if (std::find(std::begin(kTags), std::end(kTags), word) == std::end(kTags)) return 0;
    if (e < s.size() && s[e] == U'(') {
        const size_t close = s.find(U')', e);
        if (close == Line::npos || close - e > 32) return 0;
        e = close + 1;
    }
    return e < s.size() && s[e] == U':' && apart(s, e + 1) ? e + 1 : 0;
}

// "> " of a quote, "## " of a heading and the opener of a code comment
// ("// Is 97 prime?", a question pasted from a program): formatting, not reported.
size_t formatting(Line s, size_t p) {
    if (const size_t e = comment_opener(s, p)) return e;
    if (s[p] == U'>' && apart(s, p + 1)) {
        // "> 5" may compare; "> 3. Is 97 prime?" quotes a numbered item.
        const size_t next = after_blanks(s, p + 1);
        if (next >= s.size() || !label_digit(s[next])) return p + 1;
        const size_t d = digits_end(s, next);
        return d < s.size() && (s[d] == U'.' || s[d] == U')') && d + 1 < s.size() && label_blank(s[d + 1]) ? p + 1 : 0;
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
    Line row = s.substr(a + 1, b - a - 2);
    // An empty cell at either end ("| 4 | Is 97 prime? | |"): a column left for the answer or
    // the marks. A bar with a blank on both sides and only blanks beyond it closes one.
    for (bool more = true; more;) {
        more = false;
        size_t last = row.size();
        while (last > 0 && label_blank(row[last - 1])) --last;
        if (last >= 2 && row[last - 1] == U'|' && label_blank(row[last - 2])) row = row.substr(0, last - 1), more = true;
        const size_t first = after_blanks(row, 0);
        if (first + 1 < row.size() && row[first] == U'|' && label_blank(row[first + 1])) row = row.substr(first + 1), more = true;
    }
    return row;
}

// A table's first cell that numbers its row ("| 3 | Is 97 prime? |", "| Q3 |
// ..."), before a cell that opens a sentence: where the cell's bar and the
// blanks after it end, or 0.
size_t table_numbering_cell(Line s, size_t p) {
    const size_t bar = s.find(U'|', p);
    if (bar == Line::npos || bar == p || bar + 1 >= s.size() || !label_blank(s[bar + 1])) return 0;
    size_t end = bar;
    while (end > p && label_blank(s[end - 1])) --end;
    const size_t next = after_blanks(s, bar + 1);
    if (next >= s.size()) return 0;
    // A cell holding only a label's word, bold or not ("| **Q** | ...", "| Question | ..."), heads the
    // row as "Q:" heads a line. A lone "q" may be a truth table's column: only a capital "Q" heads a row.
    size_t a = p, b = end;
    while (a < b && (s[a] == U'*' || s[a] == U'_') && (s[b - 1] == U'*' || s[b - 1] == U'_')) ++a, --b;
    if (const size_t w = letters_end(s, a); a < b && w == b && in_class(s, a, w, "worksheet_label_words") &&
                                            (w - a > 1 || s[a] == U'Q'))
        return s.find(U'|', next) != Line::npos || s.find(U' ', next) != Line::npos ? next : 0;
    size_t k = p;
    if (k < end && (s[k] == U'Q' || s[k] == U'q' || s[k] == U'#')) ++k;
    const size_t digits = k;
    while (k < end && label_digit(s[k]) && k - digits < 3) ++k;
    if (k == digits) return 0;
    if (k < end && (s[k] == U'.' || s[k] == U')')) ++k;
    if (k != end) return 0;
    return ask_is_upper(s[next]) ? next : 0;
}

// Numbering inside a line ("Hola! (ii) Is ...", "Sam: b) Find ..."), before a
// sentence's capital or a bracket: "... mod 3? 1." is the asker's answer, not an item.
// A letter or a roman numeral closed by its bracket or stop ("b)", "(ii)", "iv.") is an
// item wherever it opens a part; a number ("3.") only before a capital; a capital
// letter and its stop before a capital word is an initial ("Prof. A. Kumar").
size_t inner_numbering(Line s, size_t p) {
    const size_t e = numbering(s, p);
    const size_t next = after_blanks(s, e);
    if (!e || next >= s.size()) return 0;
    if (e == p + 2 && ask_is_upper(s[p]) && s[p + 1] == U'.' && ask_is_upper(s[next])) return 0;
    const bool lettered = !label_digit(s[p]) && s[p] != U'#' && !(s[p] == U'(' && p + 1 < s.size() && label_digit(s[p + 1]));
    // "7)", "(3)": closed by a bracket; "1.2.3": three levels, no value.
    const bool closed = s[e - 1] == U')' || std::count(s.begin() + static_cast<std::ptrdiff_t>(p),
                                                         s.begin() + static_cast<std::ptrdiff_t>(e), U'.') >= 2;
    return lettered || closed || ask_is_upper(s[next]) || s[next] == U'(' || s[next] == U'[' ? e : 0;
}

// The rank of an item's id in its own kind of list: a number, a letter or a
// roman numeral ("3" 3, "b" 2, "iv" 4); 0 where the id is none of them.
int item_rank(Line id, int kind) {
    if (id.empty() || id.size() > 5) return 0;
    if (kind == 0) {
        int v = 0;
        for (const char32_t c : id) {
            if (!label_digit(c)) return 0;
            v = v * 10 + static_cast<int>(c - U'0');
        }
        return v;
    }
    if (kind == 1) return id.size() == 1 && label_letter(id[0]) ? static_cast<int>(lower(id[0]) - U'a') + 1 : 0;
    if (!roman(id, 0, id.size())) return 0;
    int v = 0;
    for (size_t k = 0; k < id.size(); ++k) {
        const int d = lower(id[k]) == U'i' ? 1 : lower(id[k]) == U'v' ? 5 : 10;
        const int next = k + 1 < id.size() ? (lower(id[k + 1]) == U'i' ? 1 : lower(id[k + 1]) == U'v' ? 5 : 10) : 0;
        v += d < next ? -d : d;
    }
    return v;
}

// The item that comes next after one the line was numbered with already ("(ii)" after "(i)", "b)"
// after "a)", "(3)" after "(2)"), written the same way: the list goes on there, wherever it stands
// in the line ("(i) derangement number D(9) (ii) ..."). Its end, or 0.
size_t next_item(Line s, size_t p, const std::vector<std::u32string>& set_aside) {
    const size_t e = numbering(s, p);
    if (!e || s[e - 1] != U')') return 0;
    const size_t from = s[p] == U'(' ? p + 1 : p;
    const Line id = s.substr(from, e - 1 - from);
    for (const std::u32string& before : set_aside) {
        const size_t open = before.size() > 0 && before[0] == U'(' ? 1 : 0;
        if (before.size() < open + 2 || before.back() != U')' || open != from - p) continue;
        const Line had = Line(before).substr(open, before.size() - open - 1);
        for (int kind = 0; kind < 3; ++kind) {
            const int was = item_rank(had, kind), now = item_rank(id, kind);
            if (was > 0 && now == was + 1) return e;
        }
    }
    return 0;
}

// A label or numbering that opens a sentence inside the line ("Hi! Question 7 (5
// points): ...", "... prime? Q2: ..."), or a part after a colon or a comma
// ("Bonjour, Problem 12(a): ...", "Sam: Q3: ..."), where it must end with its own mark.
KeptLine without_sentence_labels(KeptLine kept, std::vector<std::u32string>& set_aside) {
    const std::u32string& line = kept.text;
    for (size_t i = 1; i + 1 < line.size(); ++i) {
        const char32_t before = line[i - 1];
        const bool sentence = before == U'.' || before == U'!' || before == U'?';
        if (!label_blank(line[i])) continue;
        const size_t q = after_blanks(line, i);
        if (q >= line.size()) continue;
        if (!sentence && before != U':' && before != U',') {
            if (!label_blank(before) && q == i + 1)
                if (const size_t n = next_item(line, q, set_aside)) {
                    set_aside.push_back(trimmed(Line(line).substr(q, n - q)));
                    kept.erase(q, after_blanks(line, n) - q);
                }
            continue;
        }
        size_t e = 0;
        if (sentence && (ask_is_upper(line[q]) || line[q] == U'[' || line[q] == U'(')) {
            e = bracketed_label(line, q);
            if (!e) e = label(line, q);
            // "Title: ... Body: ...": the label of a forum post's body after its title's sentence.
            if (const size_t w = letters_end(line, q); !e && (same_word(line, q, w, U"body") || same_word(line, q, w, U"details")) &&
                                                       w < line.size() && line[w] == U':')
                e = w + 1;
        }
        if (!e && !sentence) e = label(line, q, 0, true);
        // After a comma only an item closed by its bracket ("Bonjour, b) Find ...") or a roman
        // numeral of two letters or more ("Olá, iv. RSA: ..."): "a, b." lists values.
        const auto after_comma = [&] {
            const size_t n = numbering(line, q);
            if (!n || line[q] == U'#' || label_digit(line[q])) return false;
            const size_t id = line[q] == U'(' ? q + 1 : q;
            return line[n - 1] == U')' || (letters_end(line, id) >= id + 2 && roman(line, id, letters_end(line, id)));
        };
        const auto numbered_after_comma = [&] {
            const size_t n = numbering(line, q);
            return n && label_digit(line[q]) &&
                   (line[n - 1] == U')' || std::count(line.begin() + static_cast<std::ptrdiff_t>(q),
                                                      line.begin() + static_cast<std::ptrdiff_t>(n), U'.') >= 2);
        };
        // "F(A, B) = ...": a bracket closing one opened before is the formula's.
        const auto closes_open = [&] {
            const size_t n = numbering(line, q);
            if (!n || line[n - 1] != U')' || line[q] == U'(') return false;
            int depth = 0;
            for (size_t k = 0; k < q; ++k) depth += (line[k] == U'(') - (line[k] == U')');
            return depth > 0;
        };
        // "Here is a number: 561. Is it prime?": a number after a colon that
        // follows a word naming a value is that value, not an item's number.
        const auto value_named = [&] {
            if (before != U':' || !label_digit(line[q])) return false;
            size_t end = i - 1;
            while (end > 0 && label_blank(line[end - 1])) --end;
            size_t start = end;
            while (start > 0 && line[start - 1] < 0x80 && std::isalpha(static_cast<int>(line[start - 1]))) --start;
            std::string word;
            for (size_t k = start; k < end; ++k) word += static_cast<char>(std::tolower(static_cast<int>(line[k])));
            return !word.empty() && ask_is_data_set_word(word);
        };
        // "Prime or not: 97. Prime or not: 102", "Prime or not: 97 b) ...": a number after a colon is
        // the value the words before it ask of, unless a list goes on from it ("Exercises: 1. Is 97
        // prime? 2. Is 91 prime?"): its next number opens another item later in the line.
        const auto list_goes_on = [&] {
            size_t d = q;
            unsigned long long v = 0;
            while (d < line.size() && label_digit(line[d]) && d - q < 6) v = v * 10 + static_cast<unsigned long long>(line[d++] - U'0');
            if (d == q || d >= line.size()) return false;
            std::u32string next;
            for (const char c : std::to_string(v + 1)) next.push_back(static_cast<char32_t>(c));
            for (size_t k = line.find(next, d); k != std::u32string::npos; k = line.find(next, k + 1)) {
                const size_t after = k + next.size();
                if (k > 0 && label_blank(line[k - 1]) && after < line.size() && line[after] == line[d]) return true;
            }
            return false;
        };
        const bool value_after_colon = before == U':' && label_digit(line[q]) && !list_goes_on();
        if (!e && (before != U',' || after_comma() || numbered_after_comma()) && !closes_open() && !value_named() && !value_after_colon)
            e = inner_numbering(line, q);
        if (!e) continue;
        set_aside.push_back(trimmed(Line(line).substr(q, e - q)));
        kept.erase(q, after_blanks(line, e) - q);
    }
    return kept;
}

// A chat's mention of who a message is for ("@tutorbot ...", "hey @sam ...",
// "... @everyone"): an at sign after a blank or the line's start, a letter, then
// the nick's letters, digits, "_", "." and "-", standing apart, with a comma or a
// colon after it (taken with it) or a sentence's end (left to the sentence). It addresses a person and says nothing of the question. An at
// sign inside a word is a mail address's ("bob@example.com") and one before a
// blank an operator ("A @ B"): both stay.
KeptLine without_mentions(KeptLine kept, std::vector<std::u32string>& set_aside) {
    const std::u32string& line = kept.text;
    const auto nick_char = [](char32_t c) { return label_letter(c) || label_digit(c) || c == U'_' || c == U'.' || c == U'-'; };
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != U'@' || (i > 0 && !label_blank(line[i - 1]) && !ask_is_harmless_symbol(line[i - 1])) ||
            i + 1 >= line.size() || !label_letter(line[i + 1]))
            continue;
        size_t e = i + 1;
        while (e < line.size() && nick_char(line[e])) ++e;
        while (line[e - 1] == U'.' || line[e - 1] == U'-') --e;  // a sentence's full stop is not the nick's
        size_t after = e;
        if (after < line.size() && (line[after] == U',' || line[after] == U':')) ++after;
        const bool sentence_end = after == e && after < line.size() && (line[after] == U'.' || line[after] == U'!' || line[after] == U'?');
        if (after < line.size() && !sentence_end && !label_blank(line[after]) && !ask_is_harmless_symbol(line[after])) continue;
        set_aside.push_back(line.substr(i, e - i));
        kept.erase(i, after_blanks(line, after) - i);
        --i;  // the text now at i is read again; at the line's start the index wraps and the step brings it back to 0
    }
    return kept;
}

// The marks a worksheet gives a question wherever they stand apart ("... prime?
// (2 marks) Thanks", "'... 100. (4 marks)'"), and a bare number in brackets
// after a sentence's end ("Is 221 a prime? [2]"): what the question is worth.
KeptLine without_inner_marks(KeptLine kept, std::vector<std::u32string>& set_aside) {
    const std::u32string& line = kept.text;
    static constexpr std::u32string_view kAfter = U".,;:!?\"'\u201D\u2019)]";
    for (size_t i = 0; i < line.size(); ++i) {
        if ((line[i] != U'(' && line[i] != U'[') || (i > 0 && !label_blank(line[i - 1]))) continue;
        size_t before = i;
        while (before > 0 && label_blank(line[before - 1])) --before;
        size_t e = marks(line, i);
        if (!e) {
            // "[2]", "(3)": a number alone, after the end of a sentence.
            const char32_t close = line[i] == U'(' ? U')' : U']';
            const size_t d = digits_end(line, i + 1);
            size_t mark = before;
            while (mark > 0 && (line[mark - 1] == U'"' || line[mark - 1] == U'\u201D' || line[mark - 1] == U'\'')) --mark;
            const bool after_sentence = mark > 0 && (line[mark - 1] == U'.' || line[mark - 1] == U'?' || line[mark - 1] == U'!');
            if (after_sentence && d > i + 1 && d - i - 1 <= 3 && d < line.size() && line[d] == close) e = d + 1;
        }
        if (!e || (e < line.size() && !label_blank(line[e]) && kAfter.find(line[e]) == std::u32string_view::npos)) continue;
        set_aside.push_back(line.substr(i, e - i));
        kept.erase(before, e - before);
        i = before;
    }
    return kept;
}

// The line without what its start and end carry; `from` is where it stands in the text.
KeptLine without_labels(Line s, size_t from, std::vector<std::u32string>& set_aside) {
    const Line whole = s;
    s = without_table_bars(s);
    const bool table_row = s.size() != whole.size();
    if (!s.empty()) from += static_cast<size_t>(s.data() - whole.data());
    size_t p = after_blanks(s, 0);
    if (const size_t e = table_row ? table_numbering_cell(s, p) : 0) {
        size_t bar = e;
        while (bar > p && s[bar - 1] != U'|') --bar;
        set_aside.push_back(trimmed(s.substr(p, bar - 1 - p)));
        p = e;
    }
    bool block_comment = false;  // the line opens a comment "/* ... */": its close formats too
    for (bool more = true; more && p < s.size();) {
        more = false;
        // A chat's or a mail's head: "[10:42]", "10:42 PM", "2024-03-01 -", "<Kai>".
        if (const size_t e = ask_chat_head(s, p)) {
            set_aside.push_back(trimmed(s.substr(p, e - p)));
            p = e;
            more = true;
            continue;
        }
        // An emoji or another symbol of no meaning ("📝 Q3: ..."), as a blank.
        if (ask_is_harmless_symbol(s[p])) {
            p = after_blanks(s, p + 1);
            more = true;
            continue;
        }
        if (const size_t e = formatting(s, p)) {
            block_comment = block_comment || (comment_opener(s, p) && s[p + 1] == U'*');
            const bool comment = comment_opener(s, p) || s[p] == U'#';
            p = after_blanks(s, e);
            if (const size_t t = comment && p < s.size() ? comment_tag(s, p) : 0) {
                set_aside.push_back(std::u32string(s.substr(p, t - p)));
                p = after_blanks(s, t);
            }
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
    if (block_comment && end >= p + 2 && s[end - 2] == U'*' && s[end - 1] == U'/') {
        end -= 2;
        while (end > p && label_blank(s[end - 1])) --end;
    }
    const size_t stop = end > p && s[end - 1] == U'.' ? end - 1 : end;
    if (stop > p && (s[stop - 1] == U')' || s[stop - 1] == U']')) {
        const char32_t open = s[stop - 1] == U')' ? U'(' : U'[';
        const size_t o = s.rfind(open, stop - 1);
        if (o != Line::npos && o > p && marks(s, o) == stop) {
            set_aside.push_back(std::u32string(s.substr(o, stop - o)));
            size_t before = o;
            while (before > p && label_blank(s[before - 1])) --before;
            KeptLine kept(s.substr(p, before - p), from + p);
            kept.append(KeptLine(s.substr(stop, end - stop), from + stop));
            return without_inner_marks(without_sentence_labels(without_mentions(std::move(kept), set_aside), set_aside), set_aside);
        }
    }
    return without_inner_marks(
        without_sentence_labels(without_mentions(KeptLine(s.substr(p, end - p), from + p), set_aside), set_aside), set_aside);
}

}  // namespace

std::u32string ask_without_worksheet_labels(std::u32string_view text, std::vector<std::u32string>& set_aside,
                                            std::vector<uint32_t>* kept) {
    std::u32string out;
    out.reserve(text.size());
    if (kept) kept->clear();
    for (size_t start = 0; start <= text.size();) {
        size_t nl = text.find(U'\n', start);
        if (nl == std::u32string_view::npos) nl = text.size();
        if (start > 0) {
            out += U'\n';
            if (kept) kept->push_back(static_cast<uint32_t>(start - 1));
        }
        const KeptLine line = without_labels(text.substr(start, nl - start), start, set_aside);
        out += line.text;
        if (kept) kept->insert(kept->end(), line.at.begin(), line.at.end());
        start = nl + 1;
    }
    return out;
}

}  // namespace wy
