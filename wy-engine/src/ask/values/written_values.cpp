// One expression grammar over the question's tokens: values with their marks,
// calls with what applies to their values, and the marks a reading left unread.
#include "ask/values/written_values.hpp"
#include "ask/text/quote_marks.hpp"

#include <cctype>
#include <algorithm>

#include "ask/values/written_numbers.hpp"
#include "ask/values/written_power.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

using Tokens = std::span<const QuestionToken>;

bool value_punct(Tokens t, size_t i, std::string_view raw) {
    return i < t.size() && t[i].kind == TokenKind::PunctToken && t[i].raw == raw;
}
bool word(Tokens t, size_t i) { return i < t.size() && t[i].kind == TokenKind::WordToken; }
bool number(Tokens t, size_t i) { return i < t.size() && t[i].kind == TokenKind::NumberToken; }
bool list(Tokens t, size_t i) { return i < t.size() && t[i].kind == TokenKind::ListToken; }
bool glued(Tokens t, size_t i) { return i < t.size() && !t[i].space_before; }

// The bracket closing the one opened at `open` ("(" or "["), none when it stays open.
std::optional<size_t> closing(Tokens t, size_t open) {
    const std::string_view o = t[open].raw, c = o == "(" ? ")" : "]";
    size_t depth = 0;
    for (size_t k = open; k < t.size(); ++k) {
        if (value_punct(t, k, o)) ++depth;
        else if (value_punct(t, k, c) && --depth == 0) return k;
    }
    return std::nullopt;
}

// The tokens of a power sign at k: "^", or "**" typed as one sign; 0 for none.
size_t value_power_sign(Tokens t, size_t k) {
    if (value_punct(t, k, "^")) return 1;
    return value_punct(t, k, "*") && value_punct(t, k + 1, "*") && glued(t, k + 1) ? 2 : 0;
}

// The end of a power written from k: its sign and its exponent (a number, a
// signed one, a letter or a bracketed group); k where none is written.
size_t power_end(Tokens t, size_t k) {
    const size_t sign = value_power_sign(t, k);
    if (!sign) return k;
    const size_t e = k + sign;
    // A prime set as a superscript ("^{\prime}" of typeset maths, "^'") marks the value; it raises it to no power.
    const auto primes_only = [&](size_t from, size_t to) {
        for (size_t j = from; j < to; ++j)
            if (t[j].raw.empty() || t[j].raw.find_first_not_of('\'') != std::string::npos) return false;
        return to > from;
    };
    if (e < t.size() && primes_only(e, e + 1)) return k;
    if (value_punct(t, e, "("))
        if (const std::optional<size_t> c = closing(t, e); c && primes_only(e + 1, *c)) return k;
    if (number(t, e) || word(t, e)) return e + 1;
    if ((value_punct(t, e, "-") || value_punct(t, e, "+")) && (number(t, e + 1) || word(t, e + 1))) return e + 2;
    if (value_punct(t, e, "(")) {
        if (const std::optional<size_t> c = closing(t, e)) return *c + 1;
    }
    if (list(t, e)) return e + 1;  // "^(2, 3)": no exponent, but what is written there is the power's
    return k;
}

// One letter, with digits or superscript digits after it: "x", "x1", "y²".
bool variable_word(std::string_view raw) {
    size_t pos = 0;
    if (raw.empty() || !ask_is_alphabetic(utf8_decode_at(raw, pos))) return false;
    while (pos < raw.size())
        if (!ask_is_numeric(utf8_decode_at(raw, pos))) return false;
    return true;
}

// A "-" or "+" set apart from the number after it is its sign where nothing
// before it is an operand: at the start, after a sign of relation or
// punctuation, or after a word that names no variable ("mod - 5"; "x - 3" and
// "7 - 3" subtract).
bool unary_sign(Tokens t, size_t s) {
    if (!(value_punct(t, s, "-") || value_punct(t, s, "+")) || !number(t, s + 1)) return false;
    if (s == 0) return true;
    const QuestionToken& b = t[s - 1];
    if (b.kind == TokenKind::NumberToken || b.kind == TokenKind::ListToken) return false;
    // A hyphen glued to a word joins ("length-8"); a variable, powers and all ("x²"), is an operand.
    if (b.kind == TokenKind::WordToken) return t[s].space_before && !variable_word(b.raw);
    // "n <- 10": a "-" glued to the "<" before it and set apart from the number is the arrow
    // that gives the number to a name ("n < -10" writes the sign on the number's side).
    if (b.raw == "<" && !t[s].space_before && t[s + 1].space_before) return false;
    return b.raw != ")" && b.raw != "]" && b.raw != "!" && b.raw != "%";
}

// A whole number of at most 18 digits, optionally signed.
std::optional<long long> whole(std::string_view r) {
    bool negative = false;
    if (!r.empty() && (r[0] == '-' || r[0] == '+')) negative = r[0] == '-', r.remove_prefix(1);
    if (r.empty() || r.size() > 18) return std::nullopt;
    long long v = 0;
    for (char c : r) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return negative ? -v : v;
}

std::string negated(const std::string& v) {
    if (v == "0") return v;
    return v[0] == '-' ? v.substr(1) : v[0] == '+' ? "-" + v.substr(1) : "-" + v;
}

// The decimal digits divided by 100, exactly: "15" -> "0.15", "250" -> "2.5".
std::optional<std::string> hundredth(std::string v) {
    std::string sign;
    if (!v.empty() && (v[0] == '-' || v[0] == '+')) sign = v[0] == '-' ? "-" : "", v.erase(0, 1);
    if (v.empty() || v.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
    size_t point = v.find('.');
    if (point == std::string::npos) point = v.size();
    std::string digits = v.substr(0, point) + (point < v.size() ? v.substr(point + 1) : "");
    long long shift = static_cast<long long>(point) - 2;
    while (shift <= 0) digits.insert(digits.begin(), '0'), ++shift;
    std::string out = digits.substr(0, static_cast<size_t>(shift)) + "." + digits.substr(static_cast<size_t>(shift));
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
    while (out.size() > 1 && out[0] == '0' && out[1] != '.') out.erase(0, 1);
    return sign + out;
}

std::optional<std::string> factorial_of(const std::string& v) {
    const std::optional<long long> n = whole(v);
    if (!n || *n < 0 || *n > 20) return std::nullopt;
    long long f = 1;
    for (long long k = 2; k <= *n; ++k) f *= k;
    return std::to_string(f);
}


// The entry of a bracketed list or tuple written with a point before three
// zeros ("1.000" of "(1.000, 250)").
std::optional<std::string> point_entry(const std::string& raw) {
    for (size_t i = 0; i < raw.size(); ++i) {
        const auto digit = [&](size_t k) { return k < raw.size() && raw[k] >= '0' && raw[k] <= '9'; };
        if (!digit(i) || (i > 0 && (digit(i - 1) || raw[i - 1] == '.'))) continue;
        size_t end = i;
        while (end < raw.size() && (digit(end) || raw[end] == '.')) ++end;
        const std::string entry = raw.substr(i, end - i);
        if (ask_thousands_with_point(entry)) return entry;
        i = end;
    }
    return std::nullopt;
}

bool changes(ValueMark m) {
    return m == ValueMark::Sign || m == ValueMark::Power || m == ValueMark::Factorial || m == ValueMark::Subscript ||
           m == ValueMark::Percent || m == ValueMark::Multiplier;
}

// The marks written after a value or a call that end at `k`, applied to it:
// powers and factorials, in the order written. `k` is moved past them.
void applied_marks(Tokens t, size_t& k, std::vector<MarkSpan>& out) {
    for (;;) {
        if (const size_t end = power_end(t, k); end > k) {
            out.push_back({ValueMark::Power, k, end});
            k = end;
        } else if (ask_factorial_at(t, k)) {
            const size_t end = value_punct(t, k + 1, "!") && glued(t, k + 1) ? k + 2 : k + 1;
            out.push_back({ValueMark::Factorial, k, end});
            k = end;
        } else {
            return;
        }
    }
}

// The call whose name is the word at i, where the word opens a bracket glued
// to it or writes a subscript: "gcd(12, 18)", "gcd" and the tuple "(12, 18)",
// "F_7", "ord_7(2)", "F_(n+1)". Its last token, none where it is no call.
std::optional<size_t> call_end(Tokens t, size_t i) {
    if (!word(t, i)) return std::nullopt;
    size_t k = i + 1;
    bool called = false;
    if (value_punct(t, k, "_") && glued(t, k) && glued(t, k + 1)) {
        if (number(t, k + 1) || word(t, k + 1)) {
            k += 2;
            called = true;
        } else if (value_punct(t, k + 1, "(")) {
            const std::optional<size_t> c = closing(t, k + 1);
            if (!c) return std::nullopt;
            k = *c + 1;
            called = true;
        }
    }
    if (glued(t, k) && list(t, k) && t[k].raw.starts_with("(")) return k;
    if (glued(t, k) && value_punct(t, k, "(")) {
        if (const std::optional<size_t> c = closing(t, k)) return *c;
        return std::nullopt;
    }
    return called ? std::optional<size_t>(k - 1) : std::nullopt;
}

}  // namespace

std::optional<std::string> ask_thousands_with_point(std::string_view raw) {
    std::string sign;
    if (!raw.empty() && (raw[0] == '+' || raw[0] == '-')) sign = raw[0] == '-' ? "-" : "", raw.remove_prefix(1);
    const size_t point = raw.find('.');
    if (point == std::string_view::npos || point == 0 || point > 3 || raw[0] == '0' || raw.substr(point + 1) != "000")
        return std::nullopt;
    for (size_t k = 0; k < point; ++k)
        if (raw[k] < '0' || raw[k] > '9') return std::nullopt;
    return sign + std::string(raw.substr(0, point)) + "000";
}

std::string_view ask_value_mark_name(ValueMark mark) {
    switch (mark) {
        case ValueMark::Sign: return "sign";
        case ValueMark::Groups: return "digit groups";
        case ValueMark::Point: return "decimal point";
        case ValueMark::Power: return "power";
        case ValueMark::Factorial: return "factorial";
        case ValueMark::Subscript: return "subscript";
        case ValueMark::Multiplier: return "multiplier";
        case ValueMark::Ordinal: return "ordinal suffix";
        case ValueMark::Percent: return "percent sign";
    }
    return "mark";
}

namespace {

// "st", "nd", "rd" or "th" glued to the token before it.
bool glued_suffix(Tokens t, size_t i) {
    if (!word(t, i) || !glued(t, i) || i == 0) return false;
    const std::string& w = t[i].text;
    return w == "st" || w == "nd" || w == "rd" || w == "th";
}

}  // namespace

bool ask_ordinal_suffix_at(Tokens t, size_t i) { return glued_suffix(t, i) && number(t, i - 1); }

bool ask_ordinal_suffix_glued_at(Tokens t, size_t i) {
    return glued_suffix(t, i) && (number(t, i - 1) || list(t, i - 1) || value_punct(t, i - 1, ")"));
}

bool ask_ordinal_pronoun_at(Tokens t, size_t i) {
    if (!word(t, i) || (t[i].text != "one" && t[i].text != "ones") || !t[i].space_before || i == 0) return false;
    if (ask_ordinal_suffix_glued_at(t, i - 1)) return true;
    // A written ordinal read as its number ("the sixth one").
    const std::string& w = t[i - 1].text;
    return number(t, i - 1) && !w.empty() && !std::isdigit(static_cast<unsigned char>(w.back())) &&
           (w.ends_with("th") || w.ends_with("st") || w.ends_with("nd") || w.ends_with("rd"));
}

bool ask_factorial_at(Tokens t, size_t i) {
    if (!value_punct(t, i, "!") || i == 0) return false;
    const QuestionToken& b = t[i - 1];
    // A blank before the mark unglues it only from a word: after a number or a
    // call's bracket ("phi(36) !", "Factor 5040 !.", "m = 65 ! with e = 17"),
    // the mark is on it as it is with no blank, however it was spaced, unless
    // it is glued to what follows it as a sign of its own ("1 !p").
    // Only a blank stands between (a space, a no-break space: three bytes at
    // most), not a part set aside ("Factor 5040, thanks!").
    if (!glued(t, i)) {
        const bool value_before = b.kind == TokenKind::NumberToken || b.kind == TokenKind::ListToken ||
                                  (b.kind == TokenKind::PunctToken && (b.raw == ")" || b.raw == "]"));
        const bool blank_between = t[i].begin >= b.end && t[i].begin - b.end <= 3;
        const bool sign_of_next = glued(t, i + 1) && t[i + 1].kind != TokenKind::PunctToken;
        if (!value_before || !blank_between || sign_of_next) return false;
    }
    const bool operand = b.kind == TokenKind::NumberToken || b.kind == TokenKind::ListToken ||
                         (b.kind == TokenKind::PunctToken && (b.raw == ")" || b.raw == "]")) ||
                         (b.kind == TokenKind::WordToken && ask_char_count(b.raw) == 1);
    if (!operand || (i >= 2 && value_punct(t, i - 2, "!"))) return false;
    // Three marks or more only exclaim.
    size_t marks = 1;
    while (value_punct(t, i + marks, "!") && glued(t, i + marks)) ++marks;
    return marks <= 2;
}

bool ask_subscript_index_at(Tokens t, size_t p) {
    return p >= 2 && number(t, p) && glued(t, p) && value_punct(t, p - 1, "_") && glued(t, p - 1) && word(t, p - 2);
}

bool ask_family_index_at(Tokens t, size_t p) {
    if (!ask_subscript_index_at(t, p) || ask_char_count(t[p - 2].raw) != 1) return false;
    // The unknowns of an equation: an "=" follows in the sentence ("B_2 + B_4" are two values' names).
    bool equation = false;
    for (size_t k = p + 1; k < t.size() && !equation; ++k) {
        if (t[k].kind == TokenKind::PunctToken && (t[k].raw == "." || t[k].raw == "?" || t[k].raw == ";")) break;
        equation = value_punct(t, k, "=");
    }
    if (!equation) return false;
    for (size_t q = 2; q < t.size(); ++q)
        if (q != p && ask_subscript_index_at(t, q) && t[q - 2].raw == t[p - 2].raw && t[q].raw != t[p].raw) return true;
    return false;
}

WrittenValues ask_written_values(Tokens t) {
    WrittenValues out;
    std::vector<char> taken(t.size(), 0);  // tokens a value or a call's applied mark holds already
    const auto held = [&taken](size_t k) { return k < taken.size() && taken[k]; };
    std::vector<std::optional<size_t>> call_of(t.size());
    // Calls first: what is written after one applies to its value.
    for (size_t i = 0; i < t.size(); ++i) {
        const std::optional<size_t> end = call_end(t, i);
        // A script's bracket ("_{k=0}" of a sum's index) is no function's call: nothing is applied to a value of it.
        if (!end || t[i].raw.ends_with("_") || t[i].raw.ends_with("^")) continue;
        WrittenCall call{i, i, *end + 1, {}};
        size_t k = *end + 1;
        applied_marks(t, k, call.applied);
        for (const MarkSpan& m : call.applied)
            for (size_t j = m.first; j < m.last; ++j) taken[j] = 1;
        for (size_t j = i + 1; j <= *end; ++j)
            if (!call_of[j]) call_of[j] = out.calls.size();
        out.calls.push_back(std::move(call));
    }
    for (size_t p = 0; p < t.size(); ++p) {
        if (held(p) || !(number(t, p) || list(t, p))) continue;
        WrittenValue v;
        v.first = p;
        v.digits = p;
        v.call = call_of[p];
        const QuestionToken& n = t[p];
        std::optional<std::string> value = number(t, p) ? std::optional<std::string>(n.raw) : std::nullopt;
        // Marks inside its own token: a glued sign, digit groups, a count of a multiplier, a point between groups.
        if (number(t, p)) {
            if (n.raw[0] == '-' || n.raw[0] == '+') v.marks.push_back({ValueMark::Sign, p, p + 1});
            if (ask_written_in_groups(n)) v.marks.push_back({ValueMark::Groups, p, p + 1});
            if (n.text.find("dozen") != std::string::npos || n.text.find("score") != std::string::npos ||
                n.text.find("gross") != std::string::npos)
                v.marks.push_back({ValueMark::Multiplier, p, p + 1});
            if (const std::optional<std::string> k = ask_thousands_with_point(n.raw)) {
                v.marks.push_back({ValueMark::Point, p, p + 1});
                v.either = *k;
                value.reset();
            }
        } else if (const std::optional<std::string> entry = point_entry(n.raw)) {
            v.marks.push_back({ValueMark::Point, p, p + 1});
            v.either = *entry;
        }
        if (number(t, p) && p > 0 && unary_sign(t, p - 1) && !held(p - 1)) {
            v.first = p - 1;
            v.marks.push_back({ValueMark::Sign, p - 1, p});
            if (value) value = negated(*value);
        }
        size_t k = p + 1;
        // A subscript's number is the call's; what follows it is the call's too.
        if (!ask_subscript_index_at(t, p)) {
            // A power on a whole number, or a product of powers, is the one number it writes.
            if (const std::optional<WrittenPower> power = number(t, p) && !held(p + 1) ? ask_written_power(t, p) : std::nullopt;
                power && power->last > p) {
                v.marks.push_back({ValueMark::Power, p + 1, power->last + 1});
                value = power->value && v.first == p ? power->value : std::nullopt;
                k = power->last + 1;
            }
            std::vector<MarkSpan> after;
            if (k < t.size() && !held(k)) applied_marks(t, k, after);
            for (const MarkSpan& m : after) {
                if (m.kind == ValueMark::Factorial && value && m.last - m.first == 1) value = factorial_of(*value);
                else value.reset();
                v.marks.push_back(m);
            }
            // "a 3 score-member team": a multiplier joined to the noun after it still counts with the number.
            if (number(t, p) && word(t, k) && t[k].space_before &&
                (t[k].text.starts_with("score-") || t[k].text.starts_with("dozen-"))) {
                v.marks.push_back({ValueMark::Multiplier, k, k + 1});
                value.reset();
                ++k;
            }
            if (held(k)) {
                // What follows is a call's: "gcd(12, 18)^2" applies to the call's value, not to 18.
            } else if (ask_ordinal_suffix_at(t, k)) v.marks.push_back({ValueMark::Ordinal, k, k + 1}), ++k;
            // "17 % 5" writes the operator of a remainder; "47% mod 6" a percent.
            if (value_punct(t, k, "%") && !number(t, k + 1) && !list(t, k + 1) && !value_punct(t, k + 1, "(")) {
                v.marks.push_back({ValueMark::Percent, k, k + 1});
                value = value ? hundredth(*value) : std::nullopt;
                ++k;
            }
            if (value_punct(t, k, "_") && glued(t, k) && number(t, k + 1) && glued(t, k + 1)) {
                v.marks.push_back({ValueMark::Subscript, k, k + 2});
                value.reset();
                k += 2;
            }
        }
        v.last = k;
        v.value = number(t, p) ? value : std::nullopt;
        for (const MarkSpan& m : v.marks)
            v.changed = v.changed || (changes(m.kind) && (m.first != p || m.last != p + 1));
        for (size_t j = v.first; j < v.last; ++j) taken[j] = 1;
        out.values.push_back(std::move(v));
    }
    // Ranges: two bare numbers joined by "to", "through", "thru" or "till", or "between" one "and" the other.
    for (size_t k = 0; k + 2 < t.size(); ++k) {
        if (!number(t, k) || !number(t, k + 2) || !word(t, k + 1)) continue;
        const std::string& joint = t[k + 1].text;
        const bool between = k > 0 && word(t, k - 1) && t[k - 1].text == "between";
        if (!(joint == "to" || joint == "through" || joint == "thru" || joint == "till" || (joint == "and" && between)))
            continue;
        const bool from = k > 0 && word(t, k - 1) && (t[k - 1].text == "from" || between);
        out.ranges.push_back({from ? k - 1 : k, k + 3, k, k + 2});
    }
    return out;
}

std::string ask_written_text(Tokens t, size_t first, size_t last) {
    std::string s;
    for (size_t k = first; k < last && k < t.size(); ++k) {
        if (k > first && t[k].space_before) s += ' ';
        s += ask_as_written(t[k]);
    }
    return ask_whole_text(s);
}

std::vector<UnclaimedMark> ask_unclaimed_marks(const WrittenValues& values, Tokens t, const std::vector<bool>& read) {
    const auto is_read = [&](size_t k) { return k < read.size() && read[k]; };
    const auto typed = [&](size_t from, size_t to) { return ask_written_text(t, from, to); };
    std::vector<UnclaimedMark> out;
    for (const WrittenValue& v : values.values) {
        if (!is_read(v.digits)) continue;
        // "(1.000, 250)": an entry of a list that is one of two values.
        if (v.either && t[v.digits].kind == TokenKind::ListToken) {
            const std::string& entry = *v.either;
            out.push_back({"'" + entry + "' could be " + entry.substr(0, entry.size() - 4) + " or " +
                               *ask_thousands_with_point(entry),
                           v.digits});
            continue;
        }
        for (const MarkSpan& m : v.marks) {
            if (m.first == v.digits || m.kind == ValueMark::Ordinal) continue;  // its own token, or the same value
            bool unread = false;
            for (size_t k = m.first; k < m.last; ++k) unread = unread || !is_read(k);
            if (!unread) continue;
            out.push_back({"the " + std::string(ask_value_mark_name(m.kind)) + " of '" + typed(v.first, v.last) + "' is not read",
                           changes(m.kind) ? std::optional<size_t>(v.digits) : std::nullopt, typed(v.first, v.last),
                           std::string(ask_value_mark_name(m.kind))});
            break;
        }
    }
    // One end of a range read alone: "from the numbers 1 to 49" is no n = 1.
    for (const WrittenRange& r : values.ranges)
        if (is_read(r.low) != is_read(r.high)) {
            const size_t end = is_read(r.low) ? r.low : r.high;
            out.push_back({"the range '" + typed(r.first, r.last) + "' is read as " + typed(end, end + 1) + " alone", end});
        }
    // What applies to a call's value is no part of any capability's call.
    for (const WrittenCall& c : values.calls) {
        for (const MarkSpan& m : c.applied) {
            bool unread = false;
            for (size_t k = m.first; k < m.last; ++k) unread = unread || !is_read(k);
            if (!unread) continue;
            out.push_back({"'" + typed(c.first, c.applied.back().last) + "' applies " +
                               (m.kind == ValueMark::Power ? "a power" : "a factorial") + " to the value of " +
                               typed(c.first, c.last) + ", which this reader does not work out",
                           std::nullopt});
            break;
        }
    }
    return out;
}

}  // namespace wy
