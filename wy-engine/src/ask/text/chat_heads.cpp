// Time stamps, dates and nicks at a line's start, read character by character.
#include "ask/text/chat_heads.hpp"

#include <algorithm>
#include <string>

#include "ask/tokens.hpp"
#include "ask/word_classes.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

using Line = std::u32string_view;

bool head_blank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\r' || c == 0x00A0; }
bool head_digit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool letter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

size_t head_after_blanks(Line s, size_t p) {
    while (p < s.size() && head_blank(s[p])) ++p;
    return p;
}

size_t head_digits_end(Line s, size_t p) {
    while (p < s.size() && head_digit(s[p])) ++p;
    return p;
}

// The value of a run of digits. A run longer than any piece of a stamp stops at a
// value no stamp holds, so a long number ("4294967297 is prime?") never overflows.
int number(Line s, size_t from, size_t to) {
    constexpr int beyond_any_stamp = 1000000;
    int n = 0;
    for (size_t i = from; i < to && n < beyond_any_stamp; ++i) n = n * 10 + static_cast<int>(s[i] - U'0');
    return std::min(n, beyond_any_stamp);
}

size_t head_letters_end(Line s, size_t p) {
    while (p < s.size() && letter(s[p])) ++p;
    return p;
}

bool head_same_word(Line s, size_t from, size_t to, std::u32string_view word) {
    if (to - from != word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if ((s[from + i] | 0x20) != word[i]) return false;
    return true;
}

// What one piece of a stamp is.
struct Piece {
    size_t end = 0;
    bool time = false, numeric_date = false, year = false, calendar = false, day = false;
};

// "10:42", "9:15 am", "10:42:05 PM", "14h03".
Piece time_at(Line s, size_t p) {
    const size_t h = head_digits_end(s, p);
    if (h == p || h - p > 2 || h + 2 >= s.size() || (s[h] != U':' && s[h] != U'h')) return {};
    const size_t m = head_digits_end(s, h + 1);
    if (m - h - 1 != 2 || number(s, p, h) > 24 || number(s, h + 1, m) > 59) return {};
    size_t e = m;
    if (e + 2 < s.size() && s[e] == U':' && head_digits_end(s, e + 1) == e + 3) e += 3;  // seconds
    const size_t a = head_after_blanks(s, e);
    const size_t w = head_letters_end(s, a);
    if (head_same_word(s, a, w, U"am") || head_same_word(s, a, w, U"pm")) e = w;
    // "a.m.", "p.m."
    if (e == m && a + 3 < s.size() && ((s[a] | 0x20) == U'a' || (s[a] | 0x20) == U'p') && s[a + 1] == U'.' &&
        (s[a + 2] | 0x20) == U'm' && s[a + 3] == U'.')
        e = a + 4;
    if (e < s.size() && (letter(s[e]) || head_digit(s[e]))) return {};
    Piece out;
    out.end = e, out.time = true;
    return out;
}

// "2024-03-01", "03/01/2024", "3.1.24", "1/3/24": a date of numbers.
Piece numeric_date_at(Line s, size_t p) {
    const size_t a = head_digits_end(s, p);
    if (a == p || a >= s.size() || (s[a] != U'-' && s[a] != U'/' && s[a] != U'.')) return {};
    const char32_t sep = s[a];
    const size_t b = head_digits_end(s, a + 1);
    if (b == a + 1 || b - a - 1 > 2 || b >= s.size() || s[b] != sep) return {};
    const size_t c = head_digits_end(s, b + 1);
    if (c == b + 1) return {};
    const size_t first = a - p, last = c - b - 1;
    if (c < s.size() && (letter(s[c]) || head_digit(s[c]))) return {};
    if (first == 4 && last <= 2) {  // year first
        const int y = number(s, p, a), mo = number(s, a + 1, b), d = number(s, b + 1, c);
        if (y < 1900 || y > 2099 || mo < 1 || mo > 12 || d < 1 || d > 31) return {};
    } else if (first <= 2 && (last == 4 || last == 2) && sep != U'-') {  // day and month first, either way round
        const int x = number(s, p, a), y = number(s, a + 1, b);
        if (x < 1 || x > 31 || y < 1 || y > 31 || (x > 12 && y > 12)) return {};
        const int year = number(s, b + 1, c);
        if (last == 4 && (year < 1900 || year > 2099)) return {};
    } else {
        return {};
    }
    Piece out;
    out.end = c, out.numeric_date = true;
    return out;
}

// A month or a day of the week, whole or shortened ("Mar", "Monday", "Tues."), or a
// day of the month ("3", "3rd"), or a year ("2024").
Piece calendar_at(Line s, size_t p) {
    if (letter(s[p])) {
        const size_t w = head_letters_end(s, p);
        std::string word;
        for (size_t i = p; i < w; ++i) word.push_back(static_cast<char>(s[i] | 0x20));
        if (!ask_word_class("calendar_words").has(word)) return {};
        size_t e = w;
        if (e < s.size() && s[e] == U'.') ++e;
        if (e < s.size() && (letter(s[e]) || head_digit(s[e]))) return {};
        Piece out;
        out.end = e, out.calendar = true;
        return out;
    }
    const size_t d = head_digits_end(s, p);
    if (d == p) return {};
    size_t e = d;
    const size_t w = head_letters_end(s, d);
    if (head_same_word(s, d, w, U"st") || head_same_word(s, d, w, U"nd") || head_same_word(s, d, w, U"rd") || head_same_word(s, d, w, U"th")) e = w;
    if (e < s.size() && (letter(s[e]) || head_digit(s[e]))) return {};
    const int n = number(s, p, d);
    Piece out;
    out.end = e;
    if (d - p == 4 && e == d && n >= 1900 && n <= 2099) out.year = true;
    else if (d - p <= 2 && n >= 1 && n <= 31) out.day = true;
    else return {};
    return out;
}

// The pieces of a stamp from p on, each apart from the next by blanks, a comma or "at".
// `bracketed`: inside brackets, which say it is a stamp; bare, it must hold a time
// or a year, and a day of the month only beside a month.
size_t stamp(Line s, size_t p, bool bracketed) {
    bool time = false, numeric_date = false, year = false, calendar = false, day = false, any = false;
    bool last_calendar = false;  // the piece before was a month or a day's name
    size_t e = p;
    for (size_t q = p; q < s.size();) {
        Piece piece = time_at(s, q);
        if (!piece.end) piece = numeric_date_at(s, q);
        if (!piece.end) piece = calendar_at(s, q);
        if (!piece.end) break;
        // A day of the month stands beside its month: "3 Mar", "Mar 3"; after a time
        // ("9:41 PM 4.1 ...") a number is the message's.
        if (piece.day && !last_calendar) {
            size_t next = piece.end;
            if (next < s.size() && s[next] == U',') ++next;
            next = head_after_blanks(s, next);
            if (next >= s.size() || !calendar_at(s, next).calendar) break;
        }
        last_calendar = piece.calendar;
        time = time || piece.time, numeric_date = numeric_date || piece.numeric_date, year = year || piece.year;
        calendar = calendar || piece.calendar, day = day || piece.day;
        any = true;
        e = piece.end;
        q = e;
        if (q < s.size() && s[q] == U',') ++q;
        const size_t next = head_after_blanks(s, q);
        if (const size_t w = head_letters_end(s, next); head_same_word(s, next, w, U"at")) q = head_after_blanks(s, w);
        else if (next < s.size() && s[next] == U'T' && head_digit(next + 1 < s.size() ? s[next + 1] : U' ')) q = next + 1;
        else q = next;
    }
    // A day of the month or a year alone says no date: it sits beside a month.
    if (!any || ((day || year) && !calendar && !time && !numeric_date)) return 0;
    // Bare, a stamp holds a time, a date of numbers, or a month with its day or year
    // ("2024 Is it prime?" holds a number, "May 5 ..." a word).
    if (!bracketed && !time && !numeric_date && !(calendar && (day || year))) return 0;
    return e;
}

// The separator after a head and the blanks after it: " - ", " | ", ": ", ", ".
size_t after_separator(Line s, size_t e) {
    const size_t q = head_after_blanks(s, e);
    if (q < s.size() && Line(U"-\u2013\u2014|:,>").find(s[q]) != Line::npos && (q + 1 >= s.size() || head_blank(s[q + 1])))
        return head_after_blanks(s, q + 1);
    return q;
}

// A stamp no value is written as: a date whose year comes first ("2024-03-01") or a
// time of day with "am" or "pm" ("10:42 PM").
bool unambiguous(Line s, size_t p, size_t e) {
    const size_t d = head_digits_end(s, p);
    if (d - p == 4 && d < e && (s[d] == U'-' || s[d] == U'/')) return true;
    for (size_t i = p; i < e; ++i)
        if ((s[i] | 0x20) == U'm' && i > p && ((s[i - 1] | 0x20) == U'a' || (s[i - 1] | 0x20) == U'p') &&
            (i + 1 == e || !letter(s[i + 1])) && (i < p + 2 || !letter(s[i - 2])))
            return true;
    return false;
}

}  // namespace

size_t ask_chat_head(std::u32string_view s, size_t p) {
    if (p >= s.size()) return 0;
    // "Subject: Re: [hw3] ...": a mail's subject, its replies' and forwards' marks and a list's tag in brackets;
    // a forum post's "Title:" heads it as a subject does.
    if (const size_t w = head_letters_end(s, p);
        (head_same_word(s, p, w, U"subject") || head_same_word(s, p, w, U"title")) && w < s.size() && s[w] == U':') {
        size_t e = head_after_blanks(s, w + 1);
        for (bool more = true; more && e < s.size();) {
            more = false;
            const size_t m = head_letters_end(s, e);
            if ((head_same_word(s, e, m, U"re") || head_same_word(s, e, m, U"fw") || head_same_word(s, e, m, U"fwd") ||
                 head_same_word(s, e, m, U"aw") || head_same_word(s, e, m, U"wg")) &&
                m < s.size() && s[m] == U':') {
                e = head_after_blanks(s, m + 1);
                more = true;
            } else if (s[e] == U'[') {
                const size_t c = s.find(U']', e);
                if (c != Line::npos && c - e <= 24) e = head_after_blanks(s, c + 1), more = true;
            }
        }
        return e < s.size() ? e : 0;
    }
    // "On Mon, 3 Mar 2025 at 10:42, Bob <bob@x.org> wrote:": the line a mail puts
    // before what it quotes, its stamp and its writer's name up to "wrote:".
    if (const size_t on = head_letters_end(s, p); head_same_word(s, p, on, U"on") && on < s.size() && head_blank(s[on])) {
        if (const size_t e = stamp(s, head_after_blanks(s, on), false)) {
            size_t k = e < s.size() && s[e] == U',' ? e + 1 : e;
            k = head_after_blanks(s, k);
            for (int words = 0; words < 6 && k < s.size(); ++words) {
                size_t w = k;
                while (w < s.size() && !head_blank(s[w]) && s[w] != U':') ++w;
                if (head_same_word(s, k, w, U"wrote") && w < s.size() && s[w] == U':') return head_after_blanks(s, w + 1);
                if (w == k) break;
                k = head_after_blanks(s, w);
            }
        }
    }
    // "<Kai>": a nick in angle brackets.
    if (s[p] == U'<' && p + 1 < s.size() && letter(s[p + 1])) {
        size_t e = p + 1;
        while (e < s.size() && (letter(s[e]) || head_digit(s[e]) || s[e] == U'_' || s[e] == U'.' || s[e] == U'-')) ++e;
        if (e - p - 1 >= 2 && e - p - 1 <= 24 && e < s.size() && s[e] == U'>' && e + 1 < s.size() && head_blank(s[e + 1]))
            return head_after_blanks(s, e + 1);
        return 0;
    }
    // "[Sam]": a nick in square brackets, a capitalised word of letters.
    if (s[p] == U'[' && p + 2 < s.size() && ask_is_upper(s[p + 1])) {
        size_t e = p + 2;
        while (e < s.size() && ask_is_lower(s[e])) ++e;
        if (e > p + 2 && e - p - 1 <= 24 && e < s.size() && s[e] == U']' && e + 1 < s.size() && head_blank(s[e + 1]))
            return head_after_blanks(s, e + 1);
    }
    // "alice (10:42 PM): ...": a nick, then a stamp in brackets and a separator.
    if (letter(s[p])) {
        size_t e = p + 1;
        while (e < s.size() && (letter(s[e]) || head_digit(s[e]) || s[e] == U'_' || s[e] == U'.' || s[e] == U'-')) ++e;
        const size_t q = e < s.size() && head_blank(s[e]) ? head_after_blanks(s, e) : s.size();
        if (e - p >= 2 && e - p <= 24 && q < s.size() && (s[q] == U'[' || s[q] == U'(')) {
            const size_t h = ask_chat_head(s, q);
            size_t back = h;
            while (back > q && head_blank(s[back - 1])) --back;
            if (h && back > q && Line(U"-\u2013\u2014|:>").find(s[back - 1]) != Line::npos) return h;
        }
        // "bob at 09:15: ...", "bob 2024-03-01 | ...": a nick, a bare stamp and a
        // separator that closes the head; without it the words are the message's, and a
        // dash is left to them ("Compute 10:30 - 9:15" is a difference).
        if (e - p >= 2 && e - p <= 24 && q < s.size() && !(s[q] == U'[' || s[q] == U'(')) {
            size_t at = q;
            if (const size_t w = head_letters_end(s, q); head_same_word(s, q, w, U"at") && w < s.size() && head_blank(s[w]))
                at = head_after_blanks(s, w);
            if (const size_t st = stamp(s, at, false)) {
                const size_t sep = head_after_blanks(s, st);
                if (sep < s.size() && Line(U"|:>").find(s[sep]) != Line::npos &&
                    (sep + 1 >= s.size() || head_blank(s[sep + 1])))
                    return head_after_blanks(s, sep + 1);
            }
        }
    }
    if (s[p] == U'[' || s[p] == U'(') {
        const char32_t close = s[p] == U'[' ? U']' : U')';
        const size_t e = stamp(s, head_after_blanks(s, p + 1), true);
        const size_t c = head_after_blanks(s, e);
        // "(10:42): ...": a separator may close up to the bracket.
        if (!e || c >= s.size() || s[c] != close || (c + 1 < s.size() && !head_blank(s[c + 1]) && s[c + 1] != U':')) return 0;
        return after_separator(s, c + 1);
    }
    const size_t e = stamp(s, p, false);
    if (!e) return 0;
    const size_t next = after_separator(s, e);
    // A date of numbers or a time of day is one wherever it stands before the message.
    if (unambiguous(s, p, e)) return next;
    // What follows a bare stamp: its separator, a capital, a bracket or a nick;
    // "10:42 simplified" is a ratio.
    if (next >= s.size()) return next;
    if (next > head_after_blanks(s, e) || ask_is_upper(s[next]) || s[next] == U'[' || s[next] == U'(' || s[next] == U'<')
        return next;
    return 0;
}

}  // namespace wy
