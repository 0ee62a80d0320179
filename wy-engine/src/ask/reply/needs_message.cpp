// The causes of a NEEDS_INPUT reply, most telling first.
#include "ask/reply/needs_message.hpp"
#include "ask/inputs/procedure_words.hpp"
#include "ask/text/quote_marks.hpp"

#include <algorithm>
#include <cctype>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ask/asked_phrase.hpp"
#include "ask/reply/arithmetic_on_result.hpp"
#include "ask/word_sets.hpp"
#include "ask/choose/negation_doubt.hpp"
#include "ask/choose/result_named_later.hpp"
#include "ask/forms.hpp"
#include "ask/forms/form_within.hpp"
#include "ask/question_memo.hpp"
#include "ask/reply_outcome.hpp"
#include "ask/word_classes.hpp"
#include "ask/words/contradiction_words.hpp"
#include "ask/words/harmless_words.hpp"
#include "ask/words/pool_words.hpp"
#include "ask/values/edge_runs.hpp"
#include "ask/values/typed_text.hpp"
#include "ask/values/written_numbers.hpp"
#include "ask/values/written_values.hpp"
#include "ask/words/correcting_words.hpp"
#include "json/json.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

// The inputs a value's claim names: one ("n"), or several that share it ("n, k" of "C(5,2)").
std::vector<std::string> claimed_input_names(const std::string& input) {
    std::vector<std::string> out;
    for (size_t from = 0; from < input.size();) {
        size_t to = input.find(", ", from);
        if (to == std::string::npos) to = input.size();
        if (to > from) out.push_back(input.substr(from, to - from));
        from = to + 2;
    }
    return out;
}

// The items, each named once at its first place: a value typed twice ("phi(36) if 36 were 37") is
// one value to the message that names it.
// Only where they are offered to one whole number: values offered to several inputs or to a list
// ("3 3 4" of a sequence) may each be one of them, and are named as typed.
bool one_whole_number(const Procedure* procedure, const std::vector<std::string>& inputs) {
    return procedure && inputs.size() == 1 &&
           std::any_of(procedure->inputs.begin(), procedure->inputs.end(), [&](const InputDecl& d) {
               return d.symbol == inputs.front() && d.kind == "number" && d.type == "integer";
           });
}

std::vector<std::string> distinct(const std::vector<std::string>& items) {
    std::vector<std::string> out;
    for (const std::string& item : items)
        if (std::find(out.begin(), out.end(), item) == out.end()) out.push_back(item);
    return out;
}

std::string listed(const std::vector<std::string>& items, std::string_view last = " and ") {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += i + 1 == items.size() ? std::string(last) : ", ";
        out += items[i];
    }
    return out;
}

// The question's text, lower-cased and without apostrophes, as a doubt quotes
// it: as the reader compares it, then, on a line of its own, as typed (a
// number in words read as one: "a dozen").
std::string question_text(const QuestionTokens& t) {
    std::string out, typed;
    for (const QuestionToken& tok : t) {
        if (tok.space_before) out += ' ', typed += ' ';
        out += tok.kind == TokenKind::WordToken ? ask_without_apostrophes(tok.text) : tok.text;
        std::string raw = ask_lower(tok.raw);
        std::erase(raw, '\'');
        typed += raw;
    }
    return out + "\n" + typed;
}

// A negation, a word read as another, and what the question asks against
// what the capability gives ("the question asks which Fibonacci number is
// 233") change the question most: they come first.
bool first_of_all(const std::string& doubt) {
    return doubt.rfind("the word '", 0) == 0 || doubt.find("' is read as '") != std::string::npos ||
           doubt.find("' are read as '") != std::string::npos || doubt.rfind("the question asks ", 0) == 0 ||
           doubt.rfind("the question says both ", 0) == 0 || doubt.rfind("the question names base ", 0) == 0;
}

// Whether the doubt quotes words the question writes ("the question says
// 'rounded', ..."), rather than a word of the capability it lacks ("the
// question does not say 'next', ...").
// The mark a cause's first quote is written in: "'" mostly, '"' for a stretch
// that holds a quote mark of its own (ask_quoted).
char quote_mark(const std::string& cause) {
    const size_t single = cause.find('\''), twice = cause.find('"');
    return twice != std::string::npos && twice < single ? '"' : '\'';
}

// The question's text as a doubt's quote is looked for in it: between blanks,
// and with no blank at all. Made once a message, for every doubt it holds.
struct QuotedIn {
    std::string blanked, spaced;
    explicit QuotedIn(const std::string& question) : blanked(" " + question + " "), spaced(question) {
        std::erase(spaced, ' ');
    }
};

bool quotes_the_question(const std::string& doubt, const QuotedIn& question) {
    const char mark = quote_mark(doubt);
    const size_t open = doubt.find(mark);
    if (open == std::string::npos) return false;
    const size_t close = doubt.find(mark, open + 1);
    if (close == std::string::npos || close == open + 1) return false;
    std::string quoted = ask_lower(doubt.substr(open + 1, close - open - 1));
    if (mark == '\'') std::erase(quoted, '\'');
    // A long text is quoted by its start ("777…").
    static const std::string ellipsis = "\u2026";
    if (quoted.size() > ellipsis.size() && quoted.ends_with(ellipsis)) quoted.resize(quoted.size() - ellipsis.size());
    // The doubt quotes the words as written; the question's tokens may sit closer or farther apart.
    std::erase(quoted, ' ');
    if (ask_char_count(quoted) == 1) return question.blanked.find(" " + quoted + " ") != std::string::npos;
    return question.spaced.find(quoted) != std::string::npos;
}

bool arithmetic(const QuestionToken& t) {
    return t.kind == TokenKind::PunctToken &&
           (t.raw == "+" || t.raw == "-" || t.raw == "*" || t.raw == "/" || t.raw == "^" || t.raw == "\u00D7");
}

// The stretches of the question the account leaves unclaimed that write a
// number or a list, each widened to the run typed without a blank around it
// and to the brackets it opens or closes ("^3" of "x^3", "+ 2" of
// "(x + 2y)^5"), quoted as typed; stretches that meet are one. Empty where
// the reading holds no claims.
bool message_sentence_end(const QuestionToken& t);
bool stretch_counted_over(const QuestionTokens& t, size_t i);

// `said`: tokens another cause says already (a value the result is compared with), left out.
std::vector<std::string> unclaimed_value_spans(const Reading& reading, const QuestionTokens& t, const std::vector<char>& said = {}) {
    std::vector<std::string> out;
    if (reading.claims.size() != t.size()) return out;
    std::vector<std::pair<size_t, size_t>> spans;
    for (size_t i = 0; i < t.size();) {
        if (reading.claims[i].role != ClaimRole::Unclaimed || (i < said.size() && said[i])) {
            ++i;
            continue;
        }
        size_t e = i;
        bool value = false;
        while (e < t.size() && reading.claims[e].role == ClaimRole::Unclaimed && !(e < said.size() && said[e])) {
            value = value || t[e].kind == TokenKind::NumberToken || t[e].kind == TokenKind::ListToken;
            ++e;
        }
        const size_t run_end = e;  // the next run starts past it, whatever the widening does
        if (value) {
            size_t b = i;
            while (b > 0 && !t[b].space_before && !message_sentence_end(t[b - 1])) --b;
            while (e < t.size() && !t[e].space_before && !message_sentence_end(t[e])) ++e;
            // Widened to balance its brackets, each step bounded by the question's length.
            for (size_t steps = 0; steps < t.size(); ++steps) {
                int depth = 0;
                for (size_t k = b; k < e; ++k) depth += (t[k].raw == "(") - (t[k].raw == ")");
                if (depth < 0 && b > 0) --b;
                else if (depth > 0 && e < t.size()) ++e;
                else break;
            }
            // Marks that only join or point at it ("= A-B, ...", "(2,2,2) ->", "3-1:") are no part of it.
            const auto joining = [&](size_t k) {
                return t[k].kind == TokenKind::PunctToken && t[k].raw != "(" && t[k].raw != ")" && t[k].raw != "[" &&
                       t[k].raw != "]" && t[k].raw != "{" && t[k].raw != "}";
            };
            while (b < e && joining(b)) ++b;
            while (e > b && joining(e - 1)) --e;
            // Stretches a comma alone stands between ("1-2, 2-3") are one list.
            const bool meets = !spans.empty() && (b <= spans.back().second ||
                                                  (b == spans.back().second + 1 && t[b - 1].raw == ","));
            if (b < e && meets) spans.back().second = std::max(spans.back().second, e);
            else if (b < e) spans.emplace_back(b, e);
        }
        i = run_end;
    }
    for (const auto& [b, e] : spans) {
        std::string text;
        for (size_t k = b; k < e; ++k) text += (k > b && t[k].space_before ? " " : "") + t[k].raw;
        out.push_back(ask_quoted(ask_whole_text(text)));
    }
    return out;
}

// The numbers and lists of the question the reading placed on no input, as
// written: arithmetic on numbers whole ("2^61 - 1"), so that the cause can say so.
// A value glued to a combining mark ("4\u03053") is written with it: the
// stretch is quoted whole, and so are the values beside it (`quoted`).
struct Unplaced {
    std::vector<std::string> values, expressions;
    std::vector<std::string> pairs;  // two numbers over a slash: a fraction or a symbol's notation ("(30/77)"), not said to be arithmetic
    bool quoted = false;
};

// A prime mark or an acute accent glued to a value is on it too ("5\u2032"); a quote mark may close a quote.
bool value_glued_mark(const QuestionToken& t) {
    if (ask_is_marks_token(t)) return true;
    if (t.kind != TokenKind::PunctToken || t.raw.empty()) return false;
    size_t at = 0;
    const char32_t c = utf8_decode_at(t.raw, at);
    return (c >= 0x2032 && c <= 0x2034) || c == 0xB4;
}

// A quote-like mark glued to the value before it ("3'", "65’"), which closes no quote,
// or a percent sign ("3%"): the value written is the number with its mark.
bool value_glued_quote_mark(const QuestionTokens& t, size_t k) {
    static constexpr std::string_view kMarks[] = {"'", "\u2019", "\u00B4", "\u2032", "\u2033", "`", "%", "\u2030", "\"", "\u00BB"};
    if (k == 0 || k >= t.size() || t[k].space_before || t[k].kind != TokenKind::PunctToken) return false;
    if (std::find(std::begin(kMarks), std::end(kMarks), t[k].raw) == std::end(kMarks)) return false;
    return k + 1 == t.size() || t[k + 1].space_before || t[k + 1].kind == TokenKind::PunctToken;
}

// A mark glued after a value that makes another value of it: a factorial ("12!"),
// a subscript base or a numeral of another script ("36\u00BD"). The value written is the number
// with it; its digits alone are no value the question gives.
bool value_glued_operation(const QuestionTokens& t, size_t k) {
    if (k == 0 || k >= t.size() || t[k].space_before) return false;
    if (t[k].raw == "!") return ask_factorial_at(t, k) || (t[k - 1].raw == "!" && k >= 2 && ask_factorial_at(t, k - 1));
    // A base written as a subscript ("101_2", "97\u2082"): the digits are read in it.
    if (t[k].raw == "_") return k + 1 < t.size() && !t[k + 1].space_before && t[k + 1].kind == TokenKind::NumberToken;
    if (t[k].kind == TokenKind::NumberToken || t[k].kind == TokenKind::ListToken) return false;
    for (size_t pos = 0; pos < t[k].raw.size();) {
        const char32_t c = utf8_decode_at(t[k].raw, pos);
        if (c >= 0x80 && ask_is_numeric(c)) return true;
    }
    return false;
}

// The unplaced values written as the causes name them: "the value 12", or
// quoted where one is glued to a mark ("'4\u03053'").
// `count`: how many values the clause names, which may be fewer than those left unplaced.
std::string unplaced_noun(const Unplaced& u, size_t count) { return u.quoted ? "" : count == 1 ? "the value " : "the values "; }

// `quoted`: the tokens of stretches a cause quotes whole, whose values are not named again.
// A bracket or a stop: a quoted stretch ends short of it.
bool quote_bound(const QuestionToken& m) {
    static constexpr std::string_view kBounds[] = {"(", ")", "[", "]", "{", "}", ",", ";", ":", ".", "?", "!", "\"", "'"};
    return m.kind != TokenKind::WordToken && m.kind != TokenKind::NumberToken &&
           std::find(std::begin(kBounds), std::end(kBounds), m.raw) != std::end(kBounds);
}

Unplaced unplaced_values(const Reading& reading, const QuestionTokens& t, const std::vector<char>& quoted) {
    Unplaced out;
    if (reading.read.size() != t.size()) return out;
    auto value = [&](size_t k) {
        return k < t.size() && (t[k].kind == TokenKind::NumberToken || t[k].kind == TokenKind::ListToken);
    };
    std::optional<WrittenValues> written;  // the calls, worked out only where a value stands beside one
    for (size_t i = 0; i < t.size(); ++i) {
        // A value the account claims as an input's is placed, whatever step read it.
        const bool claimed = i < reading.claims.size() && reading.claims[i].role == ClaimRole::Value;
        if (!value(i) || reading.read[i] || claimed || (i < quoted.size() && quoted[i])) continue;
        // A value a sign joins to a call ("gcd(12, 18)\u00B72", "2 + gcd(12, 18)") works on the call's
        // value: the arithmetic is quoted whole, the value no number of its own.
        const bool call_before = i >= 2 && arithmetic(t[i - 1]) && t[i - 2].raw.ends_with(")");
        const bool call_after = i + 2 < t.size() && arithmetic(t[i + 1]) && t[i + 2].kind == TokenKind::WordToken;
        if ((call_before || call_after) && !ask_subscript_index_at(t, i)) {
            if (!written) written = ask_written_values(t);
            const WrittenCall* call = nullptr;
            for (const WrittenCall& c : written->calls)
                if ((call_before && c.last == i - 1) || (call_after && c.first == i + 2)) call = &c;
            // A call whose name no step read ("nextprime(100) - 1") is said as that name, not read.
            const auto named = [&](size_t k) {
                return k < reading.claims.size() && (reading.claims[k].role == ClaimRole::Capability ||
                                                     reading.claims[k].role == ClaimRole::Result);
            };
            if (call && named(call->name)) {
                const size_t b = call_before ? call->first : i, e = call_before ? i + 1 : call->last;
                std::string text;
                for (size_t k = b; k < e; ++k) text += (k > b && t[k].space_before ? " " : "") + ask_as_written(t[k]);
                out.expressions.push_back(ask_whole_text(text));
                continue;
            }
        }
        size_t end = i + 1;
        // "F_7^3": the power is on F_7's value; its subscript 7 is a value alone.
        while (!ask_subscript_index_at(t, i) && end + 1 < t.size() && arithmetic(t[end]) && value(end + 1)) end += 2;
        // A power alone whose exponent the account claims ("100" of "3^100 mod 7") was read as one:
        // no arithmetic left to work out, only its base left unread. Not so a power that is itself
        // an exponent ("2^100" of "2^(2^100)").
        const bool in_exponent = i > 0 && (t[i - 1].raw == "^" || (i >= 2 && t[i - 1].raw == "(" && t[i - 2].raw == "^"));
        if (end == i + 3 && t[i + 1].raw == "^" && !in_exponent && reading.claims.size() == t.size() &&
            reading.claims[i + 2].role == ClaimRole::Value && !(end < t.size() && arithmetic(t[end])))
            end = i + 1;
        // A minus sign glued to the number and after no value is the number's own ("5/-11").
        // A dash glued to a word before it is a hyphen ("base-7", "excess-3"): the value is 7, not -7;
        // not after a subscript's mark ("C_-7"), which opens the value.
        const bool signed_number = i > 0 && t[i - 1].raw == "-" && !t[i].space_before && (i < 2 || !value(i - 2)) &&
                                   !(i >= 2 && !t[i - 1].space_before && t[i - 2].kind == TokenKind::WordToken &&
                                     !t[i - 2].raw.ends_with("_"));
        std::string text = signed_number ? "-" : "";
        // Digits a combining mark stands between ("6\u03055"): the value written begins
        // at the digits before the mark, though a step read those alone.
        bool marked = false;
        // Digits a comma is glued between ("1,5", "9\u201A7"): one written run, a decimal comma or a list
        // typed without blanks, quoted whole; never one of its numbers alone.
        // A run in brackets ("{1,2,3,4}") is a set or a list, quoted with its brackets where it is said.
        const auto is_comma = [&](size_t k) { return t[k].raw == "," || t[k].raw == "\u201A"; };
        size_t run_first = i;
        while (run_first >= 2 && !t[run_first].space_before && is_comma(run_first - 1) && !t[run_first - 1].space_before &&
               value(run_first - 2))
            run_first -= 2;
        const bool bracketed = run_first > 0 && !t[run_first].space_before &&
                               (t[run_first - 1].raw == "{" || t[run_first - 1].raw == "(" || t[run_first - 1].raw == "[");
        const auto glued_comma = [&](size_t k) {
            return !bracketed && k > 0 && k + 1 < t.size() && is_comma(k) && !t[k].space_before && !t[k + 1].space_before &&
                   value(k - 1) && value(k + 1);
        };
        if (!signed_number)
            for (size_t b = i; b >= 2 && !t[b].space_before && (value_glued_mark(t[b - 1]) || glued_comma(b - 1)) &&
                               !t[b - 1].space_before && value(b - 2);
                 b -= 2) {
                text = ask_as_written(t[b - 2]) + t[b - 1].raw + text;
                marked = true;
            }
        for (size_t k = i; k < end; ++k) text += (k > i && t[k].space_before ? " " : "") + ask_as_written(t[k]);
        // A combining mark after the value is on it, with the unread digits glued after the mark;
        // so are letters glued to it ("10k", "10k-th"): the value written is the whole stretch,
        // not the digits alone.
        // So is a word glued on by an apostrophe ("10\u2019th").
        const auto glued_word = [&](size_t k) {
            const bool joins = t[k].raw == "-" || t[k].raw == "'" || t[k].raw == "\u2019";
            return t[k].kind == TokenKind::WordToken ||
                   (joins && k + 1 < t.size() && !t[k + 1].space_before && t[k + 1].kind == TokenKind::WordToken);
        };
        // A number glued after a value or a word by its point (".3" of "1.2.3", ".0" of "v2.0") is a piece
        // of one written run, a version or a range's end: the run is quoted whole, never the piece.
        const auto dotted_piece = [&](size_t k) {
            return k > 0 && k < t.size() && t[k].kind == TokenKind::NumberToken && !t[k].space_before && t[k].raw.starts_with(".") &&
                   (value(k - 1) || t[k - 1].kind == TokenKind::WordToken || t[k - 1].raw == ".");
        };
        bool piece_after = false, value_before = false;
        for (size_t k = i + 1; k < t.size() && !t[k].space_before && !piece_after; ++k) piece_after = dotted_piece(k);
        for (size_t k = i; dotted_piece(i) && k > 0 && !t[k].space_before && !value_before; --k)
            value_before = value(k - 1) && !reading.read[k - 1];
        // The run is said with the value it starts with, quoted whole; its later pieces are not said again.
        if (value_before) continue;
        if (!signed_number && (dotted_piece(i) || piece_after)) marked = true;
        if (end == i + 1 && !signed_number)
            while (end < t.size() && !t[end].space_before &&
                   (value_glued_mark(t[end]) || value_glued_quote_mark(t, end) || value_glued_operation(t, end) ||
                    glued_comma(end) || glued_word(end) || (marked && value(end) && !reading.read[end])))
            {
                marked = marked || value_glued_mark(t[end]) || value_glued_quote_mark(t, end) ||
                         value_glued_operation(t, end) || glued_comma(end) || glued_word(end);
                // A full stop glued to the last word ends the sentence ("the 101st."): not the value's.
                const bool last = end + 1 == t.size() || t[end + 1].space_before;
                text += last && t[end].raw.size() > 1 && t[end].raw.ends_with(".") ? t[end].raw.substr(0, t[end].raw.size() - 1) : t[end].raw;
                ++end;
            }
        if (end > i + 1 && !marked) {
            // A dash glued between numbers writes a range ("digits 0-9"), no sum to work out.
            bool range = true;
            for (size_t k = i + 1; k < end; k += 2) range = range && t[k].raw == "-" && !t[k].space_before && !t[k + 1].space_before;
            // The expression is quoted whole: "x^2 - 2y^2", not "2 - 2y".
            const auto term = [&](size_t k) {
                return t[k].kind == TokenKind::WordToken || t[k].kind == TokenKind::NumberToken || t[k].raw == "^";
            };
            size_t b = signed_number ? i - 1 : i, e = end;
            if (!range) {
                while (b > 0 && !t[b].space_before && term(b - 1)) --b;
                // On past a variable to the terms after it ("x^2 - 5x + 6").
                // A variable set apart from its coefficient by a blank is the term's
                // ("x^2 - 29 y^2", not "x^2 - 29").
                const auto spaced_variable = [&](size_t k) {
                    return k < t.size() && k > 0 && t[k].space_before && t[k - 1].kind == TokenKind::NumberToken &&
                           t[k].kind == TokenKind::WordToken && t[k].raw.size() == 1 && k + 1 < t.size() && t[k + 1].raw == "^" &&
                           !t[k + 1].space_before;
                };
                for (bool more = true; more;) {
                    while (e < t.size() && ((!t[e].space_before && term(e)) || spaced_variable(e))) ++e;
                    more = e + 1 < t.size() && arithmetic(t[e]) && value(e + 1);
                    if (more) e += 2;
                }
                if (b < i || e > end) {
                    text.clear();
                    for (size_t k = b; k < e; ++k) text += (k > b && t[k].space_before ? " " : "") + ask_as_written(t[k]);
                }
            }
            // Two numbers over a slash alone ("30/77", "17/12") may be a fraction
            // or a symbol's notation as much as a division: quoted as not read.
            const bool pair = end == i + 3 && t[i + 1].raw == "/" && b == (signed_number ? i - 1 : i) && e == end;
            if (range) {
                out.quoted = true;
                out.values.push_back(ask_whole_text(text));
            } else if (pair) {
                out.pairs.push_back(ask_whole_text(text));
            } else {
                out.expressions.push_back(ask_whole_text(text));
            }
            i = std::max(end, e) - 1;
            continue;
        }
        // An index glued to a name by an underscore ("5" of "K_5"): the value written is the name
        // and its index, quoted whole as typed.
        // A subscript typed as such ("₃" of "₁₀C₃") is named as its digits are typed.
        if (ask_subscript_index_at(t, i) && t[i - 1].end == t[i - 1].begin + 1) marked = true;
        out.quoted = out.quoted || marked;
        // A value with letters glued to it is quoted whole as typed, with what
        // is glued before it too ("Z/29Z" of "(Z/29Z)*", never "29Z"), short
        // of a bracket or a stop.
        if (marked && !signed_number) {
            size_t b = i;
            while (b > 0 && !t[b].space_before && (value_glued_mark(t[b - 1]) || value(b - 1))) --b;
            size_t from = b;
            while (from > 0 && !t[from].space_before && !quote_bound(t[from - 1])) --from;
            if (from < b) {
                std::string before;
                for (size_t k = from; k < b; ++k) before += t[k].kind == TokenKind::PunctToken ? t[k].raw : ask_as_written(t[k]);
                text = before + text;
            }
        }
        out.values.push_back(ask_whole_text(text));
        i = end - 1;
    }
    if (out.quoted)
        for (std::string& v : out.values) v = "'" + v + "'";
    return out;
}

// A word in capitals, or capitals joined by hyphens ("PURPLE-BANANA", not the
// edge "A-B").
bool capitals_word(const QuestionToken& t) {
    if (t.kind != TokenKind::WordToken) return false;
    std::string_view rest = t.raw;
    while (true) {
        const std::string_view piece = rest.substr(0, rest.find('-'));
        if (piece.size() < 2) return false;
        bool letter = false;
        for (unsigned char c : piece) {
            if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
            letter = letter || c >= 'A';
        }
        if (!letter) return false;
        if (piece.size() == rest.size()) return true;
        rest.remove_prefix(piece.size() + 1);
    }
}

// A connective of a formula in words or signs ("xor", "&", the "-" and ">" of
// "->"), or a bracket.
bool formula_joint(const QuestionToken& t) {
    static constexpr std::string_view kWords[] = {"and", "or", "not", "xor", "implies", "iff"};
    // "+" is the "or" of switching algebra ("AB' + AB").
    static constexpr std::string_view kSigns[] = {"(", ")", "~", "&", "|", "^", "-", "<", ">", "!", "+", "\u00AC", "\u2227",
                                                  "\u2228", "\u2192", "\u2194", "\u2295", "\u21D2", "\u21D4"};
    if (t.kind == TokenKind::WordToken) return std::find(std::begin(kWords), std::end(kWords), t.text) != std::end(kWords);
    return t.kind == TokenKind::PunctToken && std::find(std::begin(kSigns), std::end(kSigns), t.raw) != std::end(kSigns);
}

// A piece of a formula: a connective, or a variable beside one ("a" of "a &
// ~a", not the article of "~q a contradiction").
bool formula_piece(const QuestionTokens& t, size_t k, bool& connective, bool& variable) {
    if (formula_joint(t[k])) {
        connective = connective || (t[k].raw != "(" && t[k].raw != ")");
        return true;
    }
    // A letter with a combining mark ("p\u0305") or a prime glued to it ("p\u2032") is one letter as typed.
    // So is a product of letters as switching algebra writes it, capitals side by side, each maybe
    // primed ("AB", "A'B"): "AND" and "OR" are connectives, read above.
    const auto product = [](std::string_view raw) {
        return raw.size() >= 2 && raw.size() <= 6 && raw[0] >= 'A' && raw[0] <= 'Z' &&
               std::all_of(raw.begin(), raw.end(), [](char c) { return (c >= 'A' && c <= 'Z') || c == '\''; });
    };
    const bool letter = t[k].kind == TokenKind::WordToken &&
                        (ask_char_count(ask_without_marks(t[k].raw)) == 1 || product(t[k].raw));
    // A prime typed as an apostrophe ("AB'") is one too, where no apostrophe before it opens a quote
    // that it would close ("'p | q'").
    const auto opens_quote = [&] {
        for (size_t j = 0; j < k; ++j)
            if (t[j].raw == "'" && (j == 0 || t[j].space_before) && j + 1 < t.size() && !t[j + 1].space_before) return true;
        return false;
    };
    if ((t[k].raw == "\u2032" || (t[k].raw == "'" && !opens_quote())) && k > 0 && !t[k].space_before &&
        t[k - 1].kind == TokenKind::WordToken)
        return true;
    // A truth constant written beside a connective ("p | 1", "p \u2228 \u22a4") is of the formula as typed.
    const bool constant = (t[k].kind == TokenKind::NumberToken && (t[k].raw == "0" || t[k].raw == "1")) ||
                          t[k].raw == "\u22a4" || t[k].raw == "\u22a5";
    const auto prime_at = [&](size_t j) {
        return j < t.size() && !t[j].space_before && (t[j].raw == "'" || t[j].raw == "\u2032");
    };
    const size_t next = prime_at(k + 1) ? k + 2 : k + 1;
    // In lower case ("x'y + xy") a product is one only beside the "+" of switching algebra: a short word
    // beside another connective is as often a word of the sentence.
    const auto plus_at = [&](size_t j) { return j < t.size() && t[j].kind == TokenKind::PunctToken && t[j].raw == "+"; };
    const bool lower_product = t[k].kind == TokenKind::WordToken && t[k].raw.size() >= 2 && t[k].raw.size() <= 6 &&
                               std::all_of(t[k].raw.begin(), t[k].raw.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '\''; }) &&
                               ((k > 0 && plus_at(k - 1)) || plus_at(next));
    if (!(letter || constant || lower_product) ||
        !((k > 0 && formula_joint(t[k - 1])) || (next < t.size() && formula_joint(t[next]))))
        return false;
    variable = variable || lower_product;
    variable = variable || letter;
    return true;
}

// A stretch typed twice ("KAFFEE? ... of KAFFEE?") is quoted once: one
// text, one claim about it.
void quote_once(std::vector<std::string>& out, const std::string& text) {
    std::string quoted = "'" + ask_whole_text(text) + "'";
    if (std::find(out.begin(), out.end(), quoted) == out.end()) out.push_back(std::move(quoted));
}

// The stretches the reading left unread that a text input could take, as
// typed and quoted: for letters or digits, a run of words in capitals or a
// word in quotes ("'ATTACK AT DAWN'", "'FF'"); for a formula, a run of its
// variables, connectives and brackets ("'(p | q) & r'").
// `marks`, where given, flags the tokens of each stretch quoted.
std::vector<std::string> unread_runs(const Reading& reading, const QuestionTokens& t, bool formula,
                                     std::vector<char>* marks = nullptr) {
    std::vector<std::string> out;
    if (reading.read.size() != t.size() || (!formula && ask_typed_in_capitals(t))) return out;
    for (size_t i = 0; i < t.size();) {
        size_t end = i;
        bool connective = false, variable = false;
        auto quoted = [&](size_t k) {
            return k > 0 && k + 1 < t.size() && (t[k - 1].raw == "\"" || t[k - 1].raw == "'") && t[k + 1].raw == t[k - 1].raw &&
                   t[k].kind == TokenKind::WordToken;
        };
        while (end < t.size() && (formula ? formula_piece(t, end, connective, variable) : capitals_word(t[end]) || quoted(end)))
            ++end;
        if (end == i) {
            ++i;
            continue;
        }
        const size_t next = end;
        // A formula neither opens nor closes on a connective word: "and q" of
        // "p false and q false" joins the sentence, not a formula.
        auto binary_word = [&](size_t k) { return t[k].kind == TokenKind::WordToken && formula_joint(t[k]) && t[k].text != "not"; };
        if (formula) {
            while (i < end && binary_word(i)) ++i;
            while (end > i && t[end - 1].kind == TokenKind::WordToken && formula_joint(t[end - 1])) --end;
            connective = variable = false;
            for (size_t k = i; k < end; ++k) formula_piece(t, k, connective, variable);
        }
        bool unread = false;
        for (size_t k = i; k < end; ++k) unread = unread || !reading.read[k];
        if (unread && (!formula || (connective && variable))) {
            std::string text;
            for (size_t k = i; k < end; ++k) text += (k > i && t[k].space_before ? " " : "") + t[k].raw;
            quote_once(out, text);
            if (marks)
                for (size_t k = i; k < end && k < marks->size(); ++k) (*marks)[k] = 1;
        }
        i = next;
    }
    return out;
}

// The tokens an edge takes at i ("A-B" one, "1-2" three), or 0.
size_t edge_at(const QuestionTokens& t, size_t i) {
    if (t[i].kind == TokenKind::WordToken) {
        const size_t dash = t[i].raw.find('-');
        const bool short_ends = dash != std::string::npos && dash > 0 && dash <= 3 && t[i].raw.size() - dash - 1 >= 1 &&
                                t[i].raw.size() - dash - 1 <= 3 && t[i].raw.find('-', dash + 1) == std::string::npos;
        return short_ends ? 1 : 0;
    }
    const bool numbers = i + 2 < t.size() && t[i].kind == TokenKind::NumberToken && t[i + 1].raw == "-" &&
                         !t[i + 1].space_before && t[i + 2].kind == TokenKind::NumberToken && !t[i + 2].space_before;
    return numbers ? 3 : 0;
}

// A pair written with blanks around its dash or arrow ("A - B", "1 -> 2"): its length in tokens, 0 for none.
// Alone it may be a difference; in a run of two or more it writes edges.
size_t spaced_edge_at(const QuestionTokens& t, size_t i) {
    const auto end_of = [&](size_t k) {
        return k < t.size() && (t[k].kind == TokenKind::NumberToken ||
                                (t[k].kind == TokenKind::WordToken && ask_char_count(t[k].raw) <= 3));
    };
    if (!end_of(i) || i + 2 >= t.size()) return 0;
    size_t j = i + 1;
    if (t[j].raw == "-" && j + 1 < t.size() && t[j + 1].raw == ">" && !t[j + 1].space_before) ++j;
    else if (t[j].raw != "-" && t[j].raw != "\u2192") return 0;
    if (!end_of(j + 1) || t[j + 1].kind != t[i].kind) return 0;
    return j + 2 - i;
}

// The edge lists the reading left unread, as typed ("'A-B, A-C, B-D'").
std::vector<std::string> unread_edges(const Reading& reading, const QuestionTokens& t) {
    std::vector<std::string> out;
    if (reading.read.size() != t.size()) return out;
    for (size_t i = 0; i < t.size();) {
        size_t end = i + edge_at(t, i);
        if (end == i) {
            // Pairs written with blanks, two or more of them.
            size_t pairs = 0;
            for (size_t more = spaced_edge_at(t, i); more; more = end < t.size() && (t[end].raw == "," || t[end].raw == ";" || t[end].text == "and")
                                                                   ? spaced_edge_at(t, end + 1)
                                                                   : 0)
                end = (pairs++ ? end + 1 : i) + more;
            if (pairs < 2) {
                ++i;
                continue;
            }
        }
        for (size_t more = 0; end + 1 < t.size() && (t[end].raw == "," || t[end].text == "and") && (more = edge_at(t, end + 1));)
            end += 1 + more;
        // A path written as one chain ("1-2-3-4-5") is one stretch as typed, not its edges one by one.
        while (end < t.size() && !t[end].space_before &&
               (t[end].kind == TokenKind::NumberToken || t[end].raw == "-" || t[end].raw == "\u2013" ||
                (t[end].kind == TokenKind::WordToken && ask_char_count(t[end].raw) <= 2)))
            ++end;
        bool unread = false;
        for (size_t k = i; k < end; ++k) unread = unread || !reading.read[k];
        if (unread) {
            std::string text;
            for (size_t k = i; k < end; ++k) text += (k > i && t[k].space_before ? " " : "") + t[k].raw;
            quote_once(out, text);
        }
        i = end;
    }
    return out;
}

// Whether a cause says a value "is not read as" a list of inputs that names `input`
// ("'11k' is not read as n or k"): saying the input is not read as well says it twice.
bool names_as_input(const std::string& cause, const std::string& input) {
    static constexpr std::string_view kAs = " not read as ", kKept = " not kept as ";
    size_t at = cause.find(kAs);
    if (at == std::string::npos) at = cause.find(kKept);
    if (at == std::string::npos) return false;
    std::string_view rest = std::string_view(cause).substr(at + kAs.size());
    rest = rest.substr(0, std::min(rest.find(':'), rest.find(';')));
    for (size_t from = 0; from <= rest.size();) {
        size_t end = rest.size();
        size_t skip = 0;
        for (std::string_view joint : {std::string_view(", "), std::string_view(" or "), std::string_view(" and ")}) {
            const size_t j = rest.find(joint, from);
            if (j != std::string_view::npos && j < end) {
                end = j;
                skip = joint.size();
            }
        }
        if (rest.substr(from, end - from) == input) return true;
        if (skip == 0) break;
        from = end + skip;
    }
    return false;
}

bool says(const std::string& meaning, std::string_view word) { return ask_lower(meaning).find(word) != std::string::npos; }

// The names of the vertices in the edge lists the reading read.
std::unordered_set<std::string> read_vertices(const Reading& reading) {
    std::unordered_set<std::string> out;
    for (const NamedInput& in : reading.inputs) {
        for (std::string& name : ask_edge_vertex_names(ask_input_value_to_json(in.value))) out.insert(std::move(name));
    }
    return out;
}

// Vertex names in words the question writes beside its edge list and the
// reading did not read, as typed: "'C'" of "DFS from C in the graph A-B, A-C".
std::vector<std::string> unread_vertex_names(const Reading& reading, const QuestionTokens& t) {
    std::vector<std::string> out;
    if (reading.read.size() != t.size()) return out;
    const std::unordered_set<std::string> vertices = read_vertices(reading);
    if (vertices.empty()) return out;
    for (size_t i = 0; i < t.size(); ++i) {
        // A vertex named by a number is an unplaced value, which the values' own cause names.
        const bool name = t[i].kind == TokenKind::WordToken;
        const std::string quoted = "'" + ask_whole_text(t[i].raw) + "'";
        if (name && !reading.read[i] && vertices.count(t[i].raw) && std::find(out.begin(), out.end(), quoted) == out.end())
            out.push_back(quoted);
    }
    return out;
}

// The text of the first quote in a cause ("'homework'"), or empty.
std::string first_quote(const std::string& cause) {
    const char mark = quote_mark(cause);
    const size_t open = cause.find(mark);
    const size_t close = open == std::string::npos ? open : cause.find(mark, open + 1);
    return close == std::string::npos ? std::string() : cause.substr(open, close - open + 1);
}

// A quote's words folded and its marks: `bare` folds only what makes one word of
// its spellings ("'vertice'" and "'vertices'" are one), as causes quoting the same
// stretch are told apart; otherwise its case is folded as well, as causes quoting
// a piece of another's stretch are found. Each reading of a question words its
// causes again: a quote's are kept, per thread, for the quotes met last.
std::vector<std::string> quoted_folded(const std::string& quote, bool bare) {
    thread_local std::unordered_map<std::string, std::vector<std::string>> kept[2];
    std::unordered_map<std::string, std::vector<std::string>>& mine = kept[bare ? 1 : 0];
    if (auto it = mine.find(quote); it != mine.end()) return it->second;
    // The causes compare a quote both ways: it is tokenized once for both.
    std::vector<std::string> q[2];
    for (const QuestionToken& t : ask_tokenize(quote))
        if (t.raw != "'") {
            q[0].push_back(t.kind != TokenKind::WordToken ? t.raw : ask_fold_word(t.text));
            q[1].push_back(t.kind != TokenKind::WordToken ? t.raw : ask_fold_bare_word(t.text));
        }
    const int other = bare ? 0 : 1;
    if (kept[other].size() >= 1024) kept[other].clear();
    kept[other].emplace(quote, std::move(q[other]));
    if (mine.size() >= 1024) mine.clear();
    return mine.emplace(quote, std::move(q[1 - other])).first->second;
}

std::vector<std::string> quoted_stretch(const std::string& quote) { return quoted_folded(quote, true); }
std::vector<std::string> quoted_words(const std::string& quote) { return quoted_folded(quote, false); }

// Whether a quote holds one sign and nothing else ("'\u00B7'"), kept per thread alike.
bool quote_is_one_sign(const std::string& quote) {
    thread_local std::unordered_map<std::string, bool> kept;
    if (auto it = kept.find(quote); it != kept.end()) return it->second;
    size_t signs = 0, others = 0;
    for (const QuestionToken& t : ask_tokenize(quote)) {
        if (t.raw == "'") continue;
        (t.kind == TokenKind::PunctToken ? signs : others) += 1;
    }
    if (kept.size() >= 1024) kept.clear();
    return kept.emplace(quote, signs == 1 && others == 0).first->second;
}

bool message_sentence_end(const QuestionToken& t) {
    return t.kind == TokenKind::PunctToken && (t.raw == "." || t.raw == "?" || t.raw == "!" || t.raw == ";");
}

// The sentences beside the one that asks that hold words no step claimed, as
// typed and quoted whole ("'Sorry, typo: I meant 24 and 40.'"): the reading
// accounts for none of such a sentence, whatever words of it a step took.
// `quoted` marks their tokens.
std::vector<std::string> unread_sentences(const Reading& reading, const QuestionTokens& t, std::vector<char>& quoted) {
    std::vector<std::string> out;
    quoted.assign(t.size(), 0);
    if (reading.claims.size() != t.size() || t.empty()) return out;
    const size_t asked = std::min(ask_asked_span(t).first, t.size() - 1);
    for (size_t first = 0; first < t.size();) {
        size_t last = first;
        while (last < t.size() && !message_sentence_end(t[last])) ++last;
        // The sentence's end mark, and the marks glued after it ("?!", ".)").
        if (last < t.size()) ++last;
        while (last < t.size() && t[last].kind == TokenKind::PunctToken && !t[last].space_before) ++last;
        bool unclaimed = false, valued = false, names = false;
        // A sentence that takes back what was asked ("Sorry, mod 11."): a number of it no step read
        // counts as a word does, though its words are claimed as the correction and a result's name.
        bool correction = first < last && ask_corrects_at(t, first);
        // Unless a cause quotes a stretch of it already ("'17 mod 6' is said in place of ...", "'101st'").
        if (correction) {
            std::string typed;
            for (size_t k = first; k < last; ++k) typed += (k > first && t[k].space_before ? " " : "") + t[k].raw;
            for (const std::string& d : reading.doubt)
                if (const std::string q = first_quote(d); q.size() > 2 && typed.find(q.substr(1, q.size() - 2)) != std::string::npos)
                    correction = false;
        }
        for (size_t k = first; k < last; ++k) {
            unclaimed = unclaimed || ((t[k].kind == TokenKind::WordToken || (correction && t[k].kind == TokenKind::NumberToken)) &&
                                      reading.claims[k].role == ClaimRole::Unclaimed);
            valued = valued || reading.claims[k].role == ClaimRole::Value;
            names = names || reading.claims[k].role == ClaimRole::Capability || reading.claims[k].role == ClaimRole::Result;
        }
        // A sentence a value is read from, or a question that names the capability or its result
        // ("How many partitions does 97 have?" before "Find b."), is accounted for in part: its
        // words left unread are quoted on their own.
        size_t mark = last;
        while (mark > first && t[mark - 1].kind == TokenKind::PunctToken && t[mark - 1].raw != "?") --mark;
        valued = valued || (names && mark > first && t[mark - 1].raw == "?");
        if (unclaimed && !valued && !(first <= asked && asked < last)) {
            // As written ("26^3 × 10^2", not the number it makes), and up to a
            // stretch set aside inside it ("silly, but hear me out."): a quote is
            // a whole stretch of the question as typed.
            std::string text;
            bool cut = false;
            for (size_t k = first; k < last; ++k) {
                quoted[k] = 1;
                cut = cut || (k > first && t[k].begin > t[k - 1].end + 1);
                if (!cut) text += (k > first && t[k].space_before ? " " : "") + ask_as_written(t[k]);
            }
            // Whole, however long: a sentence cut short is no span of the question.
            out.push_back("'" + text + "'");
        }
        first = last;
    }
    return out;
}

// Whether the doubt's first quote stands inside one of the sentences quoted whole.
bool inside_quoted_sentence(const std::string& doubt, const std::vector<std::string>& sentences) {
    const size_t open = doubt.find('\'');
    const size_t close = open == std::string::npos ? open : doubt.find('\'', open + 1);
    if (close == std::string::npos || close == open + 1) return false;
    const std::string quote = ask_lower(doubt.substr(open + 1, close - open - 1));
    return std::any_of(sentences.begin(), sentences.end(), [&](const std::string& s) { return ask_lower(s).find(quote) != std::string::npos; });
}

// Whether the tokens [from, to) name a person of the exchange ("you", "I", "my"): a clause that does
// speaks of the asker or the one asked ("if you don't mind"); one that does not ("not rounded") may
// speak of the result.
bool names_a_person(const QuestionTokens& t, size_t from, size_t to) {
    static constexpr std::array<std::string_view, 9> kPersons = {"i", "im", "me", "my", "we", "us", "our", "you", "your"};
    for (size_t k = from; k < to && k < t.size(); ++k)
        if (t[k].kind == TokenKind::WordToken && ask_in_list(kPersons, ask_without_apostrophes(t[k].text))) return true;
    return false;
}

// "Don't laugh: what is gcd(12, 18)?", "(no cheating!) Is 91 prime?": a negation in
// a part closed before the asking one opens, by a colon, a sentence's mark or a
// bracket, whose part holds no value and no word the capability's name, keywords,
// inputs or results write. It talks of the asker or the exchange and turns nothing
// read; a reading with no record of its claims is weighed so.
bool negation_in_aside(const Procedure& procedure, const QuestionTokens& t, size_t at) {
    const auto bound = [&](size_t k) {
        return t[k].kind == TokenKind::PunctToken && (message_sentence_end(t[k]) || t[k].raw == ":" || t[k].raw == ";" ||
                                                      t[k].raw == "(" || t[k].raw == ")");
    };
    size_t from = at, to = at;
    while (from > 0 && !bound(from - 1)) --from;
    while (to < t.size() && !bound(to)) ++to;
    // So is one in a clause the asking sentence closes on, set off by a comma after what it asks
    // ("What's 3^4 mod 5, if you don't mind?"), held to the same test.
    const size_t asked = ask_asked_span(t).first;
    size_t comma = at;
    while (comma > from && t[comma - 1].raw != ",") --comma;
    const bool trailing = comma > from && comma > asked + 1 && from <= asked && (to >= t.size() || message_sentence_end(t[to]));
    if (trailing && names_a_person(t, comma, to)) from = comma;
    else if (to >= t.size() || to >= asked) return false;
    WordSet own = ask_input_words(procedure.key, procedure.name);
    for (const std::string& k : procedure.keywords) own.merge(ask_input_words("", k));
    for (const InputDecl& in : procedure.inputs) own.merge(ask_input_words(in.symbol, in.meaning));
    for (const OutputDecl& out : procedure.outputs) own.merge(ask_input_words(out.symbol, out.meaning));
    for (size_t k = from; k < to; ++k) {
        if (t[k].kind == TokenKind::NumberToken || t[k].kind == TokenKind::ListToken) return false;
        if (t[k].kind == TokenKind::PunctToken && t[k].raw != "," && t[k].raw != "'" && t[k].raw != "\u2019") return false;
        if (t[k].kind == TokenKind::WordToken && own.count(ask_fold_bare_word(t[k].text))) return false;
    }
    return true;
}

// Whether the question's negating word may bear on what the reading asks or
// takes. It bears on nothing where its clause ends right after it ("... prime
// or not?"), or where it stands outside the sentence that asks and its reach
// (the words after it up to two that are more than grammar, before the
// clause ends) is words no step read: "Can't sleep, so here goes."
// Nor does one that declines another result than the one asked ("Is 91
// prime? No need to factor it.").
bool negation_bears_at(const Procedure* procedure, const Reading& reading, const QuestionTokens& t, size_t negation) {
    const std::optional<size_t> at = negation;
    const auto clause_end = [&](size_t k) {
        return k >= t.size() || (t[k].kind == TokenKind::PunctToken && (message_sentence_end(t[k]) || t[k].raw == "," || t[k].raw == ":"));
    };
    // That its clause ends right after it needs no account of the rest ("..., yes or no?").
    if (clause_end(*at + 1) && *at > 0 && t[*at - 1].kind == TokenKind::WordToken && t[*at - 1].text == "or") return false;
    if (reading.claims.size() != t.size()) return !procedure || !negation_in_aside(*procedure, t, *at);
    if (procedure) {
        const std::string answered = reading.target ? *reading.target : procedure->primary;
        if (const std::optional<LaterResult> declined = ask_result_declined_later(*procedure, t, answered);
            declined && declined->first <= *at && *at < declined->last)
            return false;
    }
    if (clause_end(*at + 1)) return false;
    const size_t asked = std::min(ask_asked_span(t).first, t.size() - 1);
    size_t first = asked, last = asked;
    while (first > 0 && !message_sentence_end(t[first - 1])) --first;
    while (last < t.size() && !message_sentence_end(t[last])) ++last;
    // A sentence told, not asked ("... and now I can't remember what the word
    // was."), before one closed by a question mark is not where the question
    // asks, whatever question word it holds.
    bool asked_later = false;
    for (size_t k = last + 1; k < t.size() && last < t.size() && t[last].raw == "." && !asked_later; ++k) asked_later = t[k].raw == "?";
    // In the sentence that asks, a negation bears, unless in a framing the
    // question turns from with ", but" ("Don't laugh, but is 91 prime?").
    // So does a "but" right after words no step read ("No worries but is 97 prime?"): those words
    // frame the question the "but" turns to, unclaimed, quoted as they are.
    bool framing = false, unread_run = true;
    for (size_t k = *at + 1; k + 1 < last && !framing && unread_run; ++k) {
        if (k > *at + 1 && t[k].kind == TokenKind::WordToken && t[k].text == "but") return false;
        unread_run = t[k].kind == TokenKind::WordToken && reading.claims[k].role == ClaimRole::Unclaimed;
    }
    for (size_t k = *at + 1; k + 1 < last && !framing; ++k)
        framing = t[k].kind == TokenKind::PunctToken && t[k].raw == "," && t[k + 1].kind == TokenKind::WordToken && t[k + 1].text == "but";
    // Nor one in a clause the asking sentence closes on, set off by a comma, that no step read a
    // token of and that writes no value ("What's 3^4 mod 5, if you don't mind?"): it tells of
    // the asker, and the clause is quoted whole as not read.
    if (!framing && first <= *at && *at < last && *at > asked) {
        size_t opens = *at;
        while (opens > first && t[opens - 1].raw != ",") --opens;
        bool unread_clause = opens > first && opens > asked && names_a_person(t, opens, last);
        for (size_t k = opens; k < last && unread_clause; ++k)
            unread_clause = reading.claims[k].role == ClaimRole::Unclaimed && t[k].kind != TokenKind::NumberToken &&
                            t[k].kind != TokenKind::ListToken && !std::any_of(t[k].raw.begin(), t[k].raw.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (unread_clause) return false;
    }
    // ... unless it stands in a reason the asker gives for a claim ("My brother
    // thinks 91 is prime because it's not even."): that says why someone
    // thinks so, and turns nothing the reading reads.
    bool reason = false;
    for (size_t k = *at; k-- > first && !reason;) {
        if (t[k].kind == TokenKind::PunctToken && (t[k].raw == "," || t[k].raw == ":")) break;
        static constexpr std::array<std::string_view, 3> kReasons = {"because", "since", "cause"};
        reason = t[k].kind == TokenKind::WordToken && ask_in_list(kReasons, ask_without_apostrophes(t[k].text)) && k > first;
    }
    // ... unless a colon closes its clause before the asking one opens ("Don't laugh: is 91 prime?"):
    // that clause is weighed as a sentence of its own.
    bool colon_before = false;
    for (size_t k = *at + 1; k < asked && k < t.size() && !colon_before; ++k) colon_before = t[k].raw == ":";
    if (first <= *at && *at < last && !asked_later && !framing && !reason && !colon_before) return true;
    bool framed_here = false;
    for (size_t k = *at + 1; k + 1 < t.size() && !message_sentence_end(t[k]) && !framed_here; ++k)
        framed_here = t[k].raw == "," && t[k + 1].kind == TokenKind::WordToken && t[k + 1].text == "but";
    // A closing bracket ends its aside ("(the orcs aren't picky)"); a word of
    // grammar the reading took in passing ("what the" of "can't remember what
    // the original word was") reads nothing the negation could turn.
    size_t words = 0;
    for (size_t k = *at + 1; !clause_end(k) && t[k].raw != ")" && words < 2; ++k) {
        const bool grammar = t[k].kind == TokenKind::WordToken && ask_is_stop_word(ask_without_apostrophes(t[k].text));
        const ClaimRole role = reading.claims[k].role;
        // In a framing its own sentence turns from, a word taken only as asking reads nothing either ("I don't know why, but"),
        // nor in a sentence told before the one that asks ("... and I never did get the hang of it. Suppose ...").
        if (role != ClaimRole::Unclaimed && role != ClaimRole::Typography &&
            !(role == ClaimRole::Asking && (grammar || framed_here || *at < first)))
            return true;
        if (t[k].kind == TokenKind::WordToken && !grammar) ++words;
    }
    if (words > 0) return false;
    // Only words of grammar after it, in a clause closed before the one that asks and holding no value
    // or result read ("I'm 42 and still can't do this: what is phi(36)?"): it tells of the asker.
    size_t from = *at, to = *at;
    while (from > 0 && !clause_end(from - 1)) --from;
    while (!clause_end(to)) ++to;
    if (to >= asked || to >= t.size()) return true;
    for (size_t k = from; k < to; ++k)
        if (reading.claims[k].role == ClaimRole::Value || reading.claims[k].role == ClaimRole::Result) return true;
    return false;
}

// Whether the question's first negating word no step read as part of a value
// may bear on it; one read with a value ("not p or q" of a formula) is read.
bool negation_bears(const Procedure* procedure, const Reading& reading, const QuestionTokens& t) {
    const std::vector<size_t> negations = ask_negation_tokens(t);
    if (negations.empty()) return true;
    for (size_t k : negations) {
        // A negation that takes back what was said before it ("... no wait, just: what is 100 mod 7?")
        // turns nothing the question then asks: what it took back is no part of the reading.
        if (ask_corrects_at(t, k) || (k + 1 < t.size() && ask_corrects_at(t, k + 1))) continue;
        // With no record of claims, each negation is weighed: one in an aside says nothing of another.
        if (reading.claims.size() != t.size()) {
            if (negation_bears_at(procedure, reading, t, k)) return true;
            continue;
        }
        if (reading.claims[k].role != ClaimRole::Value) return negation_bears_at(procedure, reading, t, k);
    }
    return false;
}

// Whether the list at i is the stretch of numbers counted over ("the integers in [1, 200]"): two
// entries in brackets right after "in", "within" or "over". It is no list an input takes.
bool stretch_counted_over(const QuestionTokens& t, size_t i) {
    if (i == 0 || t[i - 1].kind != TokenKind::WordToken) return false;
    const std::string& before = t[i - 1].text;
    return (before == "in" || before == "within" || before == "over") && std::count(t[i].raw.begin(), t[i].raw.end(), ',') == 1;
}

bool names_a_negation(const std::string& doubt) {
    return doubt.rfind("the word '", 0) == 0 && doubt.ends_with("' changes the meaning in a way this reader does not read");
}

// The stretches of the question no step claimed, as typed and quoted whole
// ("'Can't sleep, so here goes.'"); marks alone are none.
std::vector<std::string> unclaimed_stretches(const Reading& reading, const QuestionTokens& t) {
    std::vector<std::string> out;
    if (reading.claims.size() != t.size()) return out;
    for (size_t i = 0; i < t.size();) {
        if (reading.claims[i].role != ClaimRole::Unclaimed) {
            ++i;
            continue;
        }
        size_t e = i;
        bool word = false;
        while (e < t.size() && reading.claims[e].role == ClaimRole::Unclaimed) word = word || t[e].kind != TokenKind::PunctToken, ++e;
        if (word) {
            std::string text;
            for (size_t k = i; k < e; ++k) text += (k > i && t[k].space_before ? " " : "") + t[k].raw;
            out.push_back("'" + ask_whole_text(text) + "'");
        }
        i = e;
    }
    return out;
}

// The reading with its doubt about the words a documented question was read
// beside made from the account: of those stretches only the runs no step
// claimed are quoted, each whole as typed. Where the account claims them all
// the doubt goes (`claimed_beside` set to what the message then says): the
// words are read, only not answered through the documented question, which the
// message says, quoting them, where it has nothing else to say.
Reading beside_as_accounted(const Reading& reading, const QuestionTokens& t, std::optional<std::string>& claimed_beside) {
    Reading out = reading;
    const std::optional<std::string> said = ask_beside_documented(t, reading.beside);
    const auto doubt = said ? std::find(out.doubt.begin(), out.doubt.end(), *said) : out.doubt.end();
    out.beside.clear();
    if (doubt == out.doubt.end() || reading.claims.size() != t.size()) return out;
    // Grammar between two such runs ("Hardy and Ramanujan", "yes or no") keeps them one
    // quote; a word read for what it says (a capability's or result's name, "ways to") ends one.
    const auto grammar = [&](size_t k) {
        const ClaimRole role = reading.claims[k].role;
        if (role != ClaimRole::Asking && role != ClaimRole::Typography) return false;
        if (t[k].kind == TokenKind::PunctToken) return true;
        const std::string w = ask_without_apostrophes(t[k].text);
        return t[k].kind == TokenKind::WordToken &&
               (ask_is_stop_word(t[k].text) || ask_is_harmless_word(w) || ask_is_question_frame_word(w));
    };
    // A condition is claimed as one, not read into the answer: it is unread as much as a word no step claimed.
    const auto unread_claim = [](ClaimRole role) { return role == ClaimRole::Unclaimed || role == ClaimRole::Condition; };
    std::vector<std::pair<size_t, size_t>> unread;
    for (auto [first, last] : reading.beside) {
        const size_t before = unread.size();
        for (size_t i = first; i < last && i < t.size();) {
            size_t e = i;
            bool word = false;
            while (e < last && e < t.size() && unread_claim(reading.claims[e].role))
                word = word || t[e].kind != TokenKind::PunctToken, ++e;
            if (word) {
                // A number in words is quoted whole ("a dozen and a half"), however its words are claimed.
                const size_t run_end = e;
                for (size_t k = i; k < run_end; ++k) {
                    const auto [at, end] = ask_number_words_span(t, k);
                    if (at < end) i = std::min(i, at), e = std::max(e, std::min(end, t.size()));
                }
                bool joined = unread.size() > before;
                for (size_t k = joined ? unread.back().second : i; joined && k < i; ++k) joined = grammar(k);
                if (joined) unread.back().second = e;
                else unread.emplace_back(i, e);
            }
            i = std::max(e, i + 1);
        }
    }
    if (std::optional<std::string> left = ask_beside_documented(t, unread)) {
        *doubt = std::move(*left);
        return out;
    }
    out.doubt.erase(doubt);
    // The words beside, read but not answered through the documented question, quoted whole without
    // the marks that part them from it ("d" of "RSA with ... exponent 7, what is d?"); a stretch of
    // words of asking or of the capability's name alone ("Convert") says nothing the documented
    // question does not.
    std::vector<std::pair<size_t, size_t>> beside;
    for (auto [first, last] : reading.beside) {
        last = std::min(last, t.size());
        while (first < last && t[first].kind == TokenKind::PunctToken) ++first;
        while (last > first && t[last - 1].kind == TokenKind::PunctToken) --last;
        bool telling = false;
        for (size_t k = first; k < last; ++k) {
            const ClaimRole role = reading.claims[k].role;
            telling = telling || (role != ClaimRole::Asking && role != ClaimRole::Typography && role != ClaimRole::End &&
                                  role != ClaimRole::Capability);
        }
        if (telling) beside.emplace_back(first, last);
    }
    if (const std::optional<std::string> quoted = ask_quoted_stretches(t, beside))
        claimed_beside = "the question says " + *quoted + " around a documented question, which this reading does not answer";
    else claimed_beside = "the question is worded around a documented question in a way this reading does not answer";
    return out;
}

}  // namespace

namespace {

// A word said to be asked ("the asked 'Ticket' is not a word of this capability") that stands in a
// sentence or a label of its own, apart from every word that names the
// capability or its result ("Ticket #42: Continued fraction expansion of \u221A61.", "(Hint: think
// about 18.) Use the CRT to ..."), is no word asked: that it is not read is all that is known. The
// reading with such doubts said so, or none where there is none.
// Nor is a word one of the capability's documented questions writes ("go" of "How many lattice paths
// go from ...") one it lacks: it is its own, and only not read here.
std::optional<Reading> asked_words_outside_restated(const Reading& reading, const QuestionTokens& t, const Procedure* procedure) {
    static constexpr std::string_view kAsked = "the asked '", kNotWord = "' is not a word of this capability";
    if (reading.claims.size() != t.size()) return std::nullopt;
    const auto naming = [&](size_t k) { return reading.claims[k].role == ClaimRole::Result || reading.claims[k].role == ClaimRole::Capability; };
    if (std::none_of(t.begin(), t.end(), [&](const QuestionToken& k) { return naming(static_cast<size_t>(&k - t.data())); }))
        return std::nullopt;
    // Sentences and labels end at their stops and colons; a remark in brackets inside a sentence
    // ("How far is E from A (BFS) ...") is that sentence's.
    const auto boundary = [&](size_t k) { return t[k].kind == TokenKind::PunctToken && t[k].raw.find_first_of(".?!:") != std::string::npos; };
    std::optional<Reading> out;
    for (size_t d = 0; d < reading.doubt.size(); ++d) {
        const std::string& doubt = reading.doubt[d];
        if (!doubt.starts_with(kAsked) || !doubt.ends_with(kNotWord)) continue;
        const std::string word = doubt.substr(kAsked.size(), doubt.size() - kAsked.size() - kNotWord.size());
        size_t at = t.size();
        for (size_t k = 0; k < t.size() && at == t.size(); ++k)
            if (t[k].kind == TokenKind::WordToken && (t[k].raw == word || t[k].text == word || ask_lower(t[k].raw) == ask_lower(word))) at = k;
        if (at == t.size()) continue;
        size_t b = at, e = at;
        while (b > 0 && !boundary(b - 1)) --b;
        while (e < t.size() && !boundary(e)) ++e;
        bool names = false;
        for (size_t k = b; k < e && !names; ++k) names = naming(k);
        if (names && !(procedure && ask_procedure_documents_word(*procedure, ask_lower(word)))) continue;
        if (!out) out = reading;
        out->doubt[d] = "the question says '" + ask_whole_text(t[at].raw) + "', which this reading does not account for";
    }
    return out;
}

}  // namespace

namespace {

// The values no step read that the question compares its result with: a number
// that ends a question right after "=", "equal to" or "equals" written after the
// result or the values read ("Is gcd(35, 64) = 1?", "Is 5 choose 2 = 10?"), or
// after "is it" or "is the answer" once a result is named or its values read
// ("What is phi(36)? Is it 12?", "Is 35 prime? Is the answer 36?"). It checks
// the answer, which no input takes: it has a place, the reading does not check it.
std::vector<size_t> compared_values(const Reading& reading, const QuestionTokens& t) {
    std::vector<size_t> out;
    if (reading.claims.size() != t.size()) return out;
    const auto word = [&](size_t k, std::string_view w) { return t[k].kind == TokenKind::WordToken && t[k].text == w; };
    const auto names = [&](size_t k) {
        return reading.claims[k].role == ClaimRole::Result || reading.claims[k].role == ClaimRole::Capability;
    };
    // What stands before the comparison is the result: its name, a call of it, or the values read for it.
    const auto result_before = [&](size_t k) {
        if (names(k) || reading.claims[k].role == ClaimRole::Value) return true;
        // A call's arguments read as one tuple ("C(20, 5)").
        if (t[k].kind == TokenKind::ListToken) return k > 0 && !t[k].space_before && names(k - 1);
        if (t[k].raw != ")") return false;
        int depth = 0;
        for (size_t j = k + 1; j-- > 0;) {
            depth += (t[j].raw == ")") - (t[j].raw == "(");
            if (depth == 0) return j > 0 && names(j - 1);
        }
        return false;
    };
    bool result_named = false;
    for (size_t i = 0; i < t.size(); ++i) {
        // A result named or values read for it: what "is it" speaks of after them.
        if (names(i) || reading.claims[i].role == ClaimRole::Value) result_named = true;
        if (i < 3 || t[i].kind != TokenKind::NumberToken || reading.claims[i].role != ClaimRole::Unclaimed) continue;
        if (i + 1 >= t.size() || t[i + 1].raw != "?") continue;
        // ... or right after the sentence that names it ("What is the 21st prime? = 113?").
        const bool compares = ((t[i - 1].raw == "=" || t[i - 1].raw == "==" || word(i - 1, "equals")) &&
                               (result_before(i - 2) || (result_named && message_sentence_end(t[i - 2])))) ||
                              (word(i - 1, "to") && word(i - 2, "equal") &&
                               (result_before(i - 3) || t[i - 3].kind == TokenKind::NumberToken)) ||
                              (word(i - 1, "it") && word(i - 2, "is") && result_named) ||
                              // "Is the answer 36?", "the answer is 36?"
                              (result_named && (word(i - 1, "answer") || word(i - 1, "result")) && word(i - 2, "the") && word(i - 3, "is")) ||
                              (result_named && word(i - 1, "is") && (word(i - 2, "answer") || word(i - 2, "result")));
        if (compares) out.push_back(i);
    }
    return out;
}

// "the question asks for the prime comes; ...": the words after the ones that name a
// result ("comes" of "Which prime comes less than ...") are the asking's, no part of
// the result asked for: the clause names the result by the words that name it, and
// says none is named where no word does.
std::optional<std::string> asked_noun_named(const std::string& d, const Procedure* procedure, const Reading& reading,
                                            const QuestionTokens& t) {
    static constexpr std::string_view kAsksFor = "the question asks for ";
    const size_t gives = d.find("; this capability gives ");
    if (!procedure || !d.starts_with(kAsksFor) || gives == std::string::npos || reading.claims.size() != t.size()) return std::nullopt;
    // A word of the capability's own name or keywords is the noun's ("numbers" of "the first 10
    // Fibonacci numbers"), whatever role the account gave it.
    WordSet own = ask_input_words(procedure->key, procedure->name);
    for (const std::string& k : procedure->keywords) own.merge(ask_input_words("", k));
    std::string noun = d.substr(kAsksFor.size(), gives - kAsksFor.size());
    std::string article;
    for (std::string_view a : {"the ", "a ", "an "})
        if (noun.starts_with(a)) {
            article = std::string(a);
            noun.erase(0, a.size());
            break;
        }
    for (size_t b = 0; b < t.size(); ++b) {
        std::string text;
        for (size_t e = b; e < t.size() && text.size() < noun.size(); ++e) {
            text += (e > b && t[e].space_before ? " " : "") + t[e].raw;
            if (text != noun) continue;
            const auto names = [&](size_t k) {
                return reading.claims[k].role == ClaimRole::Result || reading.claims[k].role == ClaimRole::Capability ||
                       own.count(ask_fold_bare_word(t[k].text)) > 0;
            };
            size_t last = e + 1;
            while (last > b + 1 && t[last - 1].kind == TokenKind::WordToken && !names(last - 1)) --last;
            // No word of it names a result, and the account reads every one as asking ("comes" of
            // "What comes just after 97 in the primes?"): the question asks by its verb, and names no
            // result at all. An unread noun ("algorithm") is a thing asked for, and stays.
            bool asking = true;
            for (size_t k = b; k <= e && asking; ++k)
                asking = t[k].kind != TokenKind::WordToken || reading.claims[k].role == ClaimRole::Asking;
            if (!names(last - 1) && asking) return std::string("the question does not name a result this capability gives");
            if (last == e + 1 || !names(last - 1)) return std::nullopt;
            std::string kept;
            for (size_t k = b; k < last; ++k) kept += (k > b && t[k].space_before ? " " : "") + t[k].raw;
            return std::string(kAsksFor) + article + kept + d.substr(gives);
        }
    }
    return std::nullopt;
}

}  // namespace

std::string ask_needs_message(std::string_view name, const Procedure* procedure, const Reading& given,
                              const QuestionTokens& question) {
    std::optional<std::string> beside_claimed;
    const std::optional<Reading> accounted =
        given.beside.empty() ? std::nullopt : std::optional<Reading>(beside_as_accounted(given, question, beside_claimed));
    const Reading& read = accounted ? *accounted : given;
    const std::optional<Reading> restated = asked_words_outside_restated(read, question, procedure);
    const Reading& held = restated ? *restated : read;
    // An asked result is named only by the words that name it.
    std::optional<Reading> named;
    for (size_t k = 0; k < held.doubt.size(); ++k)
        if (std::optional<std::string> d = asked_noun_named(held.doubt[k], procedure, held, question)) {
            if (!named) named = held;
            named->doubt[k] = std::move(*d);
        }
    const Reading& reading = named ? *named : held;
    const std::string text = question_text(question);
    const QuotedIn quoted_in(text);
    std::vector<std::string> causes;
    // Arithmetic in words on what the question asks ("the 10th prime squared") is said first, quoted
    // whole: the operation word and its number are that stretch's, no word or value of their own.
    std::optional<ResultArithmetic> on_result = ask_arithmetic_on_result(question, reading.claims);
    std::string on_result_text, on_result_cause;
    // Quoted as typed: a token rewritten from several ("A-B, A-C") spans the bytes it stands for.
    if (const std::optional<std::string> quoted =
            on_result ? ask_quoted_stretches(question, {{on_result->first, on_result->end}}) : std::nullopt;
        quoted && quoted->size() > 2) {
        on_result_text = quoted->substr(1, quoted->size() - 2);
        // The stop the last word is glued to ends the sentence, not the stretch.
        while (on_result_text.ends_with("?") || on_result_text.ends_with(".")) on_result_text.pop_back();
        on_result_cause = "'" + on_result_text + "' is arithmetic, which this reading does not work out";
        causes.push_back(on_result_cause);
        // Its words whole, where the quote is cut short, for the causes quoting a piece of it.
        on_result_text.clear();
        for (size_t k = on_result->first; k < on_result->end; ++k) on_result_text += " " + ask_as_written(question[k]);
    } else {
        on_result.reset();
    }
    // A negation that bears on nothing the reading asks or takes is not said
    // to change the meaning; what the question says there is quoted below.
    const bool negation_said = negation_bears(procedure, reading, question);
    // Nor is a word that quantifies over the things acted on ("every" of
    // "Shift every letter") said to be what the question asks for.
    static const WordClass& quantifiers = ask_word_class("quantifiers");
    // Nor is a question said to name no result, or no quantity, where a word
    // of it is claimed as the capability's or its result's name ("Is it prime?").
    // So is one that writes a word of the capability's own name outside its values ("...; evaluate ¬p ∨ q.",
    // "n: 10 k: 3 combinations?"): it names what it asks, whichever role the account gave the word. A
    // keyword may name the things counted ("teams"), no result.
    const bool names_result = std::any_of(reading.claims.begin(), reading.claims.end(), [](const TokenClaim& c) {
        return c.role == ClaimRole::Capability || c.role == ClaimRole::Result;
    }) || [&] {
        if (!procedure) return false;
        const WordSet own = ask_input_words(procedure->key, procedure->name);
        for (size_t k = 0; k < question.size(); ++k)
            if (question[k].kind == TokenKind::WordToken && ask_char_count(question[k].text) > 2 &&
                !(k < reading.claims.size() && reading.claims[k].role == ClaimRole::Value) &&
                own.count(ask_fold_bare_word(question[k].text)))
                return true;
        return false;
    }();
    // Nor is the name of a worksheet's or a book's item ("Exercise 3.14 (n = 7): derangements of 5?")
    // said to be a result the question asks for: it labels the question.
    static const WordClass& label_words = ask_word_class("worksheet_label_words");
    const auto asks_for_label = [&](const std::string& d) {
        static constexpr std::string_view kAsksFor = "the question asks for the ";
        if (!d.starts_with(kAsksFor)) return false;
        const size_t end = d.find_first_of(" ;", kAsksFor.size());
        return end != std::string::npos && d[end] == ';' && label_words.has(ask_lower(d.substr(kAsksFor.size(), end - kAsksFor.size())));
    };
    // Nor is a question that asks "how many" said not to say which quantity it asks for: it asks
    // for a count of the things after, whatever modifier stands before them ("How many 2-person teams").
    bool asks_how_many = false;
    for (size_t k = 0; k + 1 < question.size() && !asks_how_many; ++k)
        asks_how_many = question[k].kind == TokenKind::WordToken && question[k + 1].kind == TokenKind::WordToken &&
                        ask_lower(question[k].text) == "how" && ask_lower(question[k + 1].text) == "many";
    const auto said = [&](const std::string& d) {
        if (asks_for_label(d)) return false;
        if (names_result && (d == "the question does not name a result this capability gives" ||
                             d == "the question does not say which quantity it asks for"))
            return false;
        if (asks_how_many && d == "the question does not say which quantity it asks for") return false;
        if (d.rfind("the asked '", 0) == 0) {
            const size_t close = d.find('\'', 11);
            if (close != std::string::npos && quantifiers.has(d.substr(11, close - 11))) return false;
            // ... nor the item a label names, cut short ("Ex. 26, n = 57: ..."): it is no word asked.
            if (close != std::string::npos && label_words.has(ask_lower(d.substr(11, close - 11))) &&
                d.compare(close, std::string::npos, "' is not a word of this capability") == 0) {
                const std::string word = ask_lower(d.substr(11, close - 11));
                for (size_t k = 0; k + 1 < question.size(); ++k) {
                    const size_t n = k + 1 < question.size() && question[k + 1].raw == "." ? k + 2 : k + 1;
                    if (ask_lower(question[k].raw) == word && n < question.size() && question[n].kind == TokenKind::NumberToken)
                        return false;
                }
            }
        }
        return negation_said || !names_a_negation(d);
    };
    // A negation or a word read as another before what the question asks,
    // where both quote one word ("the word 'dont' ...", "asks about 'dont'").
    for (bool most : {true, false})
        for (const std::string& d : reading.doubt)
            if (first_of_all(d) && said(d) && most == !(d.rfind("the question ", 0) == 0) &&
                (quotes_the_question(d, quoted_in) || d.rfind("the question ", 0) == 0))
                causes.push_back(d);
    // A value a later check took off the form is said not to be kept, first: it was read.
    for (const std::string& d : reading.doubt)
        if (d.find(" is not kept as ") != std::string::npos) causes.push_back(d);
    // A sentence beside the one that asks, which the reading does not account for, quoted whole.
    std::vector<char> in_sentence;
    const std::vector<std::string> sentences = unread_sentences(reading, question, in_sentence);
    for (const std::string& s : sentences) causes.push_back("the question says " + s + ", which this reading does not account for");
    for (const std::string& d : reading.doubt)
        if (!first_of_all(d) && said(d) && quotes_the_question(d, quoted_in) && !inside_quoted_sentence(d, sentences)) causes.push_back(d);
    // A truth constant of a formula quoted whole ("'p | 1'") is the formula's, no value apart.
    if (procedure && std::any_of(procedure->inputs.begin(), procedure->inputs.end(), [](const InputDecl& d) {
            return d.type == "text" && says(d.meaning, "formula");
        })) {
        in_sentence.resize(question.size(), 0);
        unread_runs(reading, question, true, &in_sentence);
    }
    if (on_result && !on_result->operands.empty()) {
        in_sentence.resize(question.size(), 0);
        for (const size_t k : on_result->operands) in_sentence[k] = 1;
    }
    // A value the question checks its result against is said to be that, never a value with no place.
    const std::vector<size_t> compared = reading.unread > 0 ? compared_values(reading, question) : std::vector<size_t>{};
    std::vector<char> checked(question.size(), 0);
    if (!compared.empty()) {
        in_sentence.resize(question.size(), 0);
        std::vector<std::string> checks;
        for (const size_t k : compared) {
            in_sentence[k] = checked[k] = 1;
            checks.push_back(ask_as_written(question[k]));
        }
        // The word that compares ("equal") is said there, no word asked about of its own.
        std::erase_if(causes, [](const std::string& c) {
            return c.find("'equal'") != std::string::npos || c.find("'equals'") != std::string::npos ||
                   c.find("' is equal, which") != std::string::npos;
        });
        causes.push_back("the question compares the result with " + listed(checks, " or ") + ", which this reading does not check");
    }
    const Unplaced unplaced = reading.unread > 0 ? unplaced_values(reading, question, in_sentence) : Unplaced{};
    for (const std::string& e : unplaced.expressions)
        causes.push_back("'" + e + "' is arithmetic, which this reading does not work out");
    for (const std::string& e : unplaced.pairs) causes.push_back("'" + e + "' is not read");
    // What the question leaves out: never an input whose value it writes and
    // the reading did not read ("the word BANANA", "the formula p | q", "the value 17").
    std::vector<std::string> missing = reading.needs;
    // Nor one the account claims a value for ("100" of "3^100 mod 7? Sorry, mod 11." as the exponent):
    // the value was read, though the form was left empty for another reason the causes say.
    // Only a number read whole is known to be the input's: a formula's or a list's claim may hold a piece of it.
    std::vector<std::string> claimed;
    for (size_t k = 0; k < reading.claims.size() && k < question.size(); ++k)
        if (reading.claims[k].role == ClaimRole::Value && question[k].kind == TokenKind::NumberToken)
            for (const std::string& name : claimed_input_names(reading.claims[k].input)) claimed.push_back(name);
    std::erase_if(missing, [&](const std::string& m) {
        return std::find(claimed.begin(), claimed.end(), m) != claimed.end() && procedure &&
               std::any_of(procedure->inputs.begin(), procedure->inputs.end(),
                           [&](const InputDecl& d) { return d.symbol == m && d.kind == "number" && d.type == "integer"; });
    });
    // An input a value is said not to be kept as is said: no other value is offered for it.
    std::erase_if(missing, [&](const std::string& m) {
        return std::any_of(causes.begin(), causes.end(), [&](const std::string& c) {
            return c.find(" is not kept as ") != std::string::npos && names_as_input(c, m);
        });
    });
    std::vector<std::string> letters, formulas, edges, numbers;
    for (const std::string& need : missing) {
        const InputDecl* in = nullptr;
        if (procedure)
            for (const InputDecl& d : procedure->inputs)
                if (d.symbol == need) in = &d;
        if (!in) continue;
        // A vertex is named by a number as often as by a letter.
        if (in->kind == "number" || says(in->meaning, "vertex")) numbers.push_back(need);
        else if (in->type == "text" && (says(in->meaning, "letter") || says(in->meaning, "digit"))) letters.push_back(need);
        else if (in->type == "text" && says(in->meaning, "formula")) formulas.push_back(need);
        else if (in->kind == "graph") edges.push_back(need);
    }
    // Which written text is meant for which input the reading does not know:
    // "'HELLO' is not read as message", "a and m are not read from the values 17 and 5".
    auto not_read_as = [&](const std::vector<std::string>& typed, const std::vector<std::string>& inputs, std::string_view noun) {
        // A quoted text is widened later to the run it stands in, each where it is typed: it stays.
        const std::vector<std::string> written = noun.empty() || !one_whole_number(procedure, inputs) ? typed : distinct(typed);
        if (written.size() == 1 && noun == "the values ") noun = "the value ";
        std::erase_if(missing, [&](const std::string& m) { return std::find(inputs.begin(), inputs.end(), m) != inputs.end(); });
        if (written.size() == 1 || inputs.size() == 1)
            causes.push_back(std::string(noun) + listed(written) + (written.size() == 1 ? " is" : " are") + " not read as " +
                             listed(inputs, " or "));
        else
            causes.push_back(listed(inputs) + " are not read from " + std::string(noun) + listed(written));
    };
    bool edges_unread = false;  // an edge list the reading did not read: it writes the vertices too
    for (int kind = 0; kind < 3; ++kind)
        if (const std::vector<std::string>& inputs = kind == 0 ? letters : kind == 1 ? formulas : edges; !inputs.empty())
            if (const std::vector<std::string> runs = kind == 2 ? unread_edges(reading, question)
                                                                : unread_runs(reading, question, kind == 1);
                !runs.empty()) {
                // The doubts the unread text raised ("asks about 'rijv'", "says 'text KHOOR'") are this cause.
                std::unordered_set<std::string> written;
                for (const std::string& r : runs)
                    for (const std::string& w : ask_words(r)) written.insert(w);
                // So is the one a word right before an unread text raised: it names that text ("the
                // secret ATTACKATDAWN" is the message), no other thing asked about.
                std::unordered_set<std::string> naming;
                if (reading.claims.size() == question.size())
                    for (size_t k = 1; k < question.size(); ++k)
                        if (question[k - 1].kind == TokenKind::WordToken && reading.claims[k - 1].role == ClaimRole::Unclaimed &&
                            reading.claims[k].role == ClaimRole::Unclaimed && question[k].kind == TokenKind::WordToken)
                            if (const std::vector<std::string>& here = ask_words(question[k].raw); !here.empty() && written.count(here.front()) > 0)
                                for (const std::string& w : ask_words(question[k - 1].raw)) naming.insert(w);
                std::erase_if(causes, [&](const std::string& c) {
                    const std::vector<std::string> quoted = ask_words(first_quote(c));
                    const bool asks_about = c.rfind("the question asks about '", 0) == 0 || c.rfind("the asked '", 0) == 0 ||
                                            (c.rfind("the question says '", 0) == 0 && quoted.size() == 1);
                    return std::any_of(quoted.begin(), quoted.end(),
                                       [&](const std::string& w) { return written.count(w) > 0 || (asks_about && naming.count(w) > 0); });
                });
                not_read_as(runs, inputs, "");
                edges_unread = edges_unread || kind == 2;
            }
    bool values_said = false;  // the unplaced values are said not to be read as an input
    // A list the question writes that no input holds ("edges = [(0, 1), (0, 2)]")
    // may hold a list it needs: not read, rather than not given.
    if (procedure && reading.claims.size() == question.size()) {
        std::vector<std::string> lists, list_inputs;
        for (const std::string& m : missing)
            for (const InputDecl& d : procedure->inputs)
                if (d.symbol == m && (d.type == "edges" || d.type == "vector" || d.kind == "graph")) list_inputs.push_back(m);
        for (size_t i = 0; i < question.size() && !list_inputs.empty(); ++i)
            // As typed in brackets: not a list another step made of edges written with dashes.
            if (question[i].kind == TokenKind::ListToken && reading.claims[i].role != ClaimRole::Value &&
                (question[i].raw.front() == '[' || question[i].raw.front() == '(') &&
                question[i].end - question[i].begin == question[i].raw.size() && !stretch_counted_over(question, i))
                lists.push_back("'" + ask_whole_text(question[i].raw) + "'");
        // Numbers written apart ("the lcm of 12 and 24") may be a list of numbers too.
        const bool numbers_listed = std::all_of(list_inputs.begin(), list_inputs.end(), [&](const std::string& m) {
            return std::any_of(procedure->inputs.begin(), procedure->inputs.end(),
                               [&](const InputDecl& d) { return d.symbol == m && d.type == "vector"; });
        });
        if (!list_inputs.empty() && numbers_listed && !unplaced.values.empty() && unplaced.values.size() <= 3) {
            not_read_as(unplaced.values, list_inputs, unplaced_noun(unplaced, unplaced.values.size()));
            values_said = true;
        } else if (!lists.empty() && !list_inputs.empty()) {
            not_read_as(lists, list_inputs, "");
        }
    }
    // A vertex the question names beside its graph ("from C") is written, not left out.
    std::vector<std::string> vertex_inputs;
    for (const std::string& n : numbers)
        if (procedure)
            for (const InputDecl& d : procedure->inputs)
                if (d.symbol == n && says(d.meaning, "vertex")) vertex_inputs.push_back(n);
    if (!vertex_inputs.empty())
        if (const std::vector<std::string> names = unread_vertex_names(reading, question); !names.empty()) {
            not_read_as(names, vertex_inputs, "");
            std::erase_if(numbers, [&](const std::string& n) {
                return std::find(vertex_inputs.begin(), vertex_inputs.end(), n) != vertex_inputs.end();
            });
        }
    // A value the question writes again for an input that holds it ("phi(36) for n = 36") has a place.
    std::vector<std::string> values = unplaced.values;
    if (!unplaced.quoted)
        std::erase_if(values, [&](const std::string& v) {
            return std::any_of(reading.inputs.begin(), reading.inputs.end(), [&](const NamedInput& in) {
                const JsonValue j = ask_input_value_to_json(in.value);
                return j.is_number() && j.number_text() == v;
            });
        });
    // A text of digits still needed ("digits" of a base conversion) may be what a number written holds.
    std::vector<std::string> takers;
    for (const std::string& l : letters)
        if (procedure && std::find(missing.begin(), missing.end(), l) != missing.end())
            for (const InputDecl& d : procedure->inputs)
                if (d.symbol == l && says(d.meaning, "digit")) takers.push_back(l);
    if (!takers.empty()) takers.insert(takers.end(), numbers.begin(), numbers.end());
    const std::vector<std::string>& value_takers = takers.empty() ? numbers : takers;
    // A value the stretch of an earlier cause holds ("112" of "the question says 'According to page
    // 112'") is said there, with the words that say what it is: not quoted again.
    std::erase_if(values, [&](const std::string& v) {
        const std::string bare = v.size() > 2 && v.front() == '\'' ? v.substr(1, v.size() - 2) : v;
        // Only a value typed once: another of the same digits is another value.
        size_t typed_times = 0;
        for (const QuestionToken& q : question)
            for (size_t at = q.raw.find(bare); at != std::string::npos; at = q.raw.find(bare, at + 1))
                typed_times += (at == 0 || !std::isdigit(static_cast<unsigned char>(q.raw[at - 1]))) &&
                               (at + bare.size() == q.raw.size() || !std::isdigit(static_cast<unsigned char>(q.raw[at + bare.size()])));
        return !bare.empty() && typed_times == 1 && std::any_of(causes.begin(), causes.end(), [&](const std::string& c) {
            const std::string q = first_quote(c);
            if (q.empty() || c != "the question says " + q + ", which this reading does not account for") return false;
            for (size_t at = q.find(bare); at != std::string::npos; at = q.find(bare, at + 1))
                if (!std::isalnum(static_cast<unsigned char>(q[at - 1])) && !std::isalnum(static_cast<unsigned char>(q[at + bare.size()])))
                    return true;
            return false;
        });
    });
    // A lone value with a base word right after it and no other base named ("777 octal"): the base word
    // may be the base the value is written in or the one to write it in. The value is read well enough;
    // which side the base is on is what the question leaves open.
    if (procedure && reading.claims.size() == question.size() && values.size() == 1) {
        std::optional<size_t> base_at;
        size_t base_words = 0;
        for (size_t k = 0; k < question.size(); ++k)
            if (question[k].kind == TokenKind::WordToken && (ask_base_word(question[k].text) != 0 || question[k].text == "base")) {
                ++base_words;
                if (k > 0 && question[k - 1].kind == TokenKind::NumberToken && reading.claims[k - 1].role == ClaimRole::Unclaimed &&
                    ask_base_word(question[k].text) != 0 && values.front() == question[k - 1].raw)
                    base_at = k;
            }
        if (base_at && base_words == 1) {
            causes.push_back("the question does not say whether " + values.front() + " is written in " + question[*base_at].raw +
                             " or is to be written in it");
            values.clear();
            values_said = true;
        }
    }
    const bool values_placed = values_said || (!numbers.empty() && !values.empty() && values.size() <= 3);
    if (values_placed && !values_said) not_read_as(values, value_takers, unplaced_noun(unplaced, values.size()));
    // An input an earlier cause names ("... as the assignment", "'- 10' is not read as n: ...") is not said again.
    std::erase_if(missing, [&](const std::string& m) {
        return std::any_of(causes.begin(), causes.end(), [&](const std::string& c) {
            return (m.size() >= 3 && (c.find(" the " + m) != std::string::npos || c.find(" as " + m) != std::string::npos)) ||
                   c.find(" is not read as " + m + ": ") != std::string::npos || names_as_input(c, m);
        });
    });
    // "Does not give" only of a question that writes nothing left unread: a
    // number too long to hold, a value with no place or an unread text may
    // hold the one meant.
    // Nor does one whose written value is doubted: a mark on it not read
    // ("100!"), digits that could be one number or two ("1.000").
    const bool unheld = std::any_of(reading.doubt.begin(), reading.doubt.end(), [](const std::string& d) {
        return (d.rfind("the number '", 0) == 0 &&
                (d.find("within 64 bits") != std::string::npos || d.find("holds exactly") != std::string::npos ||
                 d.ends_with("' is not read"))) ||
               (d.rfind("'", 0) == 0 && (d.ends_with("' is not read") || d.find("' could be ") != std::string::npos));
    });
    const bool vertices = edges_unread && std::any_of(missing.begin(), missing.end(), [&](const std::string& m) {
        return std::find(numbers.begin(), numbers.end(), m) != numbers.end();
    });
    // Nor one of which a cause already quotes a stretch left unread ("'eight' is
    // written in words", "'FF' is not read as digits"): that stretch may give it.
    const bool quoted_unread = std::any_of(causes.begin(), causes.end(), [&](const std::string& c) {
        return quotes_the_question(c, quoted_in);
    }) || std::any_of(reading.doubt.begin(), reading.doubt.end(), [&](const std::string& d) {
        return d.rfind("the number '", 0) == 0 && d.find("written in words") != std::string::npos;
    });
    // Nor one that writes arguments of a call the reading did not take
    // ("F(A,B)" names the variables): they may give it.
    bool call_unread = false;
    if (reading.claims.size() == question.size())
        for (size_t k = 0; k + 2 < question.size() && !call_unread; ++k) {
            if (question[k].kind != TokenKind::WordToken || question[k + 1].raw != "(" || question[k + 1].space_before) continue;
            for (size_t j = k + 2; j < question.size() && question[j].raw != ")" && !call_unread; ++j)
                call_unread = (question[j].kind == TokenKind::WordToken || question[j].kind == TokenKind::NumberToken) &&
                              reading.claims[j].role != ClaimRole::Value;
        }
    // Nor one that writes a set or a list of entries left unread ("over the
    // alphabet {a,b,c,d}" of the number of symbols), or a pair of short names or
    // numbers opened by a bracket left unread ("whether [(B, C), (A, F)] forms a
    // tree", the outer bracket taken as typography): its entries may give it.
    bool collection_unread = false;
    if (reading.claims.size() == question.size())
        for (size_t k = 0; k < question.size() && !collection_unread; ++k) {
            const auto short_entry = [&](size_t j) {
                return j < question.size() &&
                       (question[j].kind == TokenKind::NumberToken ||
                        (question[j].kind == TokenKind::WordToken && ask_char_count(question[j].raw) <= 3));
            };
            const bool pair_opened = question[k].kind == TokenKind::PunctToken && question[k].raw == "(" && short_entry(k + 1) &&
                                     k + 2 < question.size() && question[k + 2].raw == "," && short_entry(k + 3);
            collection_unread = reading.claims[k].role == ClaimRole::Unclaimed &&
                                ((question[k].kind == TokenKind::PunctToken && (question[k].raw == "{" || question[k].raw == "[")) ||
                                 question[k].kind == TokenKind::ListToken || pair_opened);
        }
    // Nor one that writes digits inside a word left unread ("ROT13" of the
    // shift): the digits may give it.
    bool digits_in_word = false;
    if (reading.claims.size() == question.size())
        for (size_t k = 0; k < question.size() && !digits_in_word; ++k)
            digits_in_word = question[k].kind == TokenKind::WordToken && reading.claims[k].role != ClaimRole::Value &&
                             reading.claims[k].role != ClaimRole::Aside &&
                             std::any_of(question[k].raw.begin(), question[k].raw.end(), [](char c) { return c >= '0' && c <= '9'; });
    // Nor one a number the question writes and no other input holds may give
    // ("x + y + z = 15" of the total; "!9", its mark unread).
    bool number_written = false;
    if (reading.claims.size() == question.size() && !numbers.empty() &&
        std::all_of(missing.begin(), missing.end(), [&](const std::string& m) {
            return std::find(numbers.begin(), numbers.end(), m) != numbers.end();
        }))
        for (size_t k = 0; k < question.size() && !number_written; ++k) {
            const TokenClaim& c = reading.claims[k];
            // The part of a whole that is missing may be the whole taken entire ("5 books be arranged":
            // 5 of 5), so a number read as the part may give the whole too.
            const auto part_of_missing = [&](const std::string& input) {
                if (!procedure) return false;
                const auto decl = [&](const std::string& s) -> const InputDecl* {
                    for (const InputDecl& d : procedure->inputs)
                        if (d.symbol == s) return &d;
                    return nullptr;
                };
                const InputDecl* part = decl(input);
                return part && std::any_of(missing.begin(), missing.end(), [&](const std::string& m) {
                           const InputDecl* whole = decl(m);
                           return whole && ask_part_of(*part, *whole);
                       });
            };
            // A part written as taken from a pool ("choose 4 from a deck") is only the part.
            const bool taken_from = k + 1 < question.size() && question[k + 1].kind == TokenKind::WordToken &&
                                    (question[k + 1].text == "from" || question[k + 1].text == "of" || question[k + 1].text == "out");
            const bool another_input = c.role == ClaimRole::Value && std::find(missing.begin(), missing.end(), c.input) == missing.end() &&
                                       (taken_from || !part_of_missing(c.input));
            number_written = question[k].kind == TokenKind::NumberToken && !another_input && c.role != ClaimRole::Aside &&
                             c.role != ClaimRole::Typography;
        }
    // Nor one that writes, unread, a word of a missing input's own ("p true, q true and r false" of the
    // truth values given): the words may give it.
    bool own_words_unread = false;
    if (procedure && reading.claims.size() == question.size())
        for (const std::string& m : missing)
            for (const InputDecl& d : procedure->inputs) {
                if (d.symbol != m) continue;
                // Any input the question names by its own name, unread, with more written after it ("with
                // variables x, y, z"), may be given there; a name that ends its sentence ("Decode the Prüfer
                // sequence.") gives nothing.
                const auto goes_on = [&](size_t k) {
                    return k + 1 < question.size() &&
                           !(question[k + 1].kind == TokenKind::PunctToken &&
                             (question[k + 1].raw == "." || question[k + 1].raw == "?" || question[k + 1].raw == "!"));
                };
                for (size_t k = 0; d.type != "text" && k < question.size() && !own_words_unread; ++k)
                    own_words_unread = question[k].kind == TokenKind::WordToken && reading.claims[k].role != ClaimRole::Value &&
                                       ask_char_count(question[k].text) > 2 &&
                                       ask_fold_word(question[k].text) == ask_fold_word(ask_lower(d.symbol)) && goes_on(k);
                if (d.type != "text") continue;
                const WordSet words = ask_input_words(d.symbol, d.meaning);
                const bool truth_values = says(d.meaning, "truth value");
                const bool formula = says(d.meaning, "formula");
                for (size_t k = 0; k < question.size() && !own_words_unread; ++k) {
                    if (question[k].kind != TokenKind::WordToken || reading.claims[k].role == ClaimRole::Value) continue;
                    const std::string& w = question[k].text;
                    own_words_unread = (reading.claims[k].role == ClaimRole::Unclaimed && ask_char_count(w) > 2 &&
                                        words.count(ask_fold_word(w)) > 0) ||
                                       (truth_values && (w == "true" || w == "false")) ||
                                       // "of p and/or q": a letter standing alone, no step's value, is a variable of the formula.
                                       (formula && ask_char_count(w) == 1 && w != "a" && w != "i" && k + 1 < question.size() &&
                                        question[k + 1].kind == TokenKind::WordToken);
                }
            }
    // Nor a vertex where the question writes, unread, a name of one letter ("starting at \u00C1"): it may give it.
    bool vertex_name_unread = false;
    if (procedure && reading.claims.size() == question.size())
        for (const std::string& m : missing)
            for (const InputDecl& d : procedure->inputs) {
                if (d.symbol != m || !says(d.meaning, "vertex")) continue;
                for (size_t k = 0; k < question.size() && !vertex_name_unread; ++k) {
                    const QuestionToken& q = question[k];
                    if (q.kind != TokenKind::WordToken || reading.claims[k].role == ClaimRole::Value || ask_char_count(q.raw) != 1) continue;
                    size_t at = 0;
                    vertex_name_unread = ask_is_upper(utf8_decode_at(q.raw, at));
                }
            }
    // Nor one whose symbol the question sets with "=" to a value no step read ("p = \u22A4"): it may give it.
    // So may a letter of the formula the question writes, set so, give a capability that takes a
    // formula the truth values it misses ("Evaluate p → q when p = ⊤").
    bool symbol_set_unread = false;
    if (reading.claims.size() == question.size()) {
        const bool takes_formula = procedure && std::any_of(procedure->inputs.begin(), procedure->inputs.end(), [](const InputDecl& d) {
                                       return d.type == "text" && ask_lower(d.meaning).find("formula") != std::string::npos;
                                   });
        std::optional<WordSet> formula_letters;
        const auto formula_letter = [&](const std::string& raw) {
            if (!takes_formula || missing.empty()) return false;
            if (!formula_letters) formula_letters = ask_formula_variables(question);
            return formula_letters->count(raw) > 0;
        };
        for (size_t k = 0; k + 2 < question.size() && !symbol_set_unread; ++k)
            symbol_set_unread = question[k].kind == TokenKind::WordToken && question[k + 1].raw == "=" &&
                                reading.claims[k + 2].role == ClaimRole::Unclaimed &&
                                (std::find(missing.begin(), missing.end(), question[k].raw) != missing.end() ||
                                 formula_letter(question[k].raw));
    }
    // Nor a formula where the question writes, unread, a sign of one ("\u22a4 \u2192 \u22a5"): the signs may write it.
    bool formula_signs_unread = false;
    if (reading.claims.size() == question.size() && procedure &&
        std::any_of(procedure->inputs.begin(), procedure->inputs.end(), [&](const InputDecl& d) {
            return d.type == "text" && ask_lower(d.meaning).find("formula") != std::string::npos &&
                   std::find(missing.begin(), missing.end(), d.symbol) != missing.end();
        })) {
        static constexpr std::array<std::string_view, 14> kSigns = {"\u2192", "\u2194", "\u2227", "\u2228", "\u00AC", "\u2295", "\u22A4",
                                                                    "\u22A5", "\u21D2", "\u21D4", "&", "|", "~", "!"};
        for (size_t k = 0; k < question.size() && !formula_signs_unread; ++k)
            formula_signs_unread = question[k].kind == TokenKind::PunctToken && reading.claims[k].role == ClaimRole::Unclaimed &&
                                   std::find(kSigns.begin(), kSigns.end(), question[k].raw) != kSigns.end();
    }
    // Nor edges where the question writes, unread, a mark between two short names ("A ~ B", "A \u21d2 B"):
    // the names and the mark may write them.
    bool joined_names_unread = false;
    if (procedure && reading.claims.size() == question.size())
        for (const std::string& m : missing)
            for (const InputDecl& d : procedure->inputs) {
                if (d.symbol != m || d.type != "edges") continue;
                const auto short_name = [&](size_t k) {
                    return (question[k].kind == TokenKind::WordToken || question[k].kind == TokenKind::NumberToken) &&
                           ask_char_count(question[k].raw) <= 3;
                };
                for (size_t k = 1; k + 1 < question.size() && !joined_names_unread; ++k)
                    joined_names_unread = question[k].kind == TokenKind::PunctToken && reading.claims[k].role == ClaimRole::Unclaimed &&
                                          short_name(k - 1) && short_name(k + 1);
            }
    // Nor one that writes a value in a part it leaves aside ("The instrument prints 0x1F. What is that in
    // decimal?"): the asking part may mean that value.
    bool aside_value = false;
    if (reading.claims.size() == question.size())
        for (size_t k = 0; k < question.size() && !aside_value; ++k)
            aside_value = reading.claims[k].role == ClaimRole::Aside &&
                          (question[k].kind == TokenKind::NumberToken || question[k].kind == TokenKind::ListToken);
    // Nor one that writes vertices listed after a vertex and a colon ("A: B, C; B: C"), as an
    // adjacency list does, where the capability takes edges: they may give them.
    bool adjacency_written = false;
    if (procedure && std::any_of(procedure->inputs.begin(), procedure->inputs.end(), [](const InputDecl& d) { return d.type == "edges"; }))
        for (size_t k = 1; k + 2 < question.size() && !adjacency_written; ++k) {
            const auto vertex_at = [&](size_t j) {
                const QuestionToken& v = question[j];
                return v.kind == TokenKind::NumberToken ||
                       (v.kind == TokenKind::WordToken && v.raw.size() <= 2 && v.raw[0] >= 'A' && v.raw[0] <= 'Z');
            };
            adjacency_written = question[k].kind == TokenKind::PunctToken && question[k].raw == ":" && vertex_at(k - 1) &&
                                vertex_at(k + 1) && question[k + 2].kind == TokenKind::PunctToken &&
                                (question[k + 2].raw == "," || question[k + 2].raw == ";");
        }
    // Nor one whose symbol the question gives a value with "=", alone or in a tuple of names
    // ("(p, q) = (T, F)"), though no step read that value.
    const bool symbol_assigned = std::any_of(missing.begin(), missing.end(), [&](const std::string& m) {
        for (size_t k = 0; k < question.size(); ++k) {
            if (question[k].kind != TokenKind::WordToken || question[k].raw != m) continue;
            for (size_t j = k + 1; j < question.size() && j <= k + 8; ++j) {
                const QuestionToken& q = question[j];
                if (q.kind == TokenKind::PunctToken && q.raw == "=") return true;
                const bool in_names = (q.kind == TokenKind::PunctToken && (q.raw == "," || q.raw == ")")) ||
                                      (q.kind == TokenKind::WordToken && q.raw.size() <= 2);
                if (!in_names) break;
            }
        }
        return false;
    });
    // Nor a number where the question lists things by name, unread ("if grades are A, B, C, D, F"): how
    // many there are may be the number it misses.
    bool things_listed_unread = false;
    if (procedure && reading.claims.size() == question.size() &&
        std::any_of(missing.begin(), missing.end(), [&](const std::string& m) {
            return std::any_of(procedure->inputs.begin(), procedure->inputs.end(),
                               [&](const InputDecl& d) { return d.symbol == m && d.kind == "number"; });
        }))
        for (size_t k = 0; k + 4 < question.size() && !things_listed_unread; ++k) {
            size_t named = 0, j = k;
            while (j < question.size() && question[j].kind == TokenKind::WordToken && reading.claims[j].role == ClaimRole::Unclaimed) {
                ++named;
                if (j + 2 >= question.size() || question[j + 1].raw != ",") break;
                j += 2;
            }
            things_listed_unread = named >= 3;
        }
    const bool may_be_written = unheld || vertices || quoted_unread || call_unread || collection_unread || digits_in_word || symbol_assigned ||
                                things_listed_unread ||
                                number_written || own_words_unread || vertex_name_unread || aside_value || adjacency_written ||
                                joined_names_unread || symbol_set_unread || formula_signs_unread || reading.unread > 0;
    // A radix the question names in words ("to binary", "from hex") may be a radix input's: where the rest
    // is missing, such an input is not read, never missing.
    std::vector<std::string> bases_unread;
    if (procedure && !may_be_written && std::any_of(question.begin(), question.end(), [](const QuestionToken& q) {
            return q.kind == TokenKind::WordToken && ask_base_word(ask_fold_word(q.text)) != 0;
        }))
        std::erase_if(missing, [&](const std::string& m) {
            const bool radix = std::any_of(procedure->inputs.begin(), procedure->inputs.end(), [&](const InputDecl& d) {
                return d.symbol == m && d.kind == "number" && (says(d.meaning, "source base") || says(d.meaning, "target base"));
            });
            if (radix) bases_unread.push_back(m);
            return radix;
        });
    if (!bases_unread.empty()) causes.push_back(listed(bases_unread) + (bases_unread.size() == 1 ? " is" : " are") + " not read");
    if (!missing.empty() && may_be_written)
        causes.push_back(listed(missing) + (missing.size() == 1 ? " is" : " are") + " not read");
    else if (!missing.empty())
        causes.push_back("the question does not give " + listed(missing));
    if (reading.unread > 0 && !values_placed) {
        // "No place" only where no input takes a number: one the reading left
        // empty may ("the value 9" of "9 students split into groups of 2, 3
        // and 4" is the total; "1" of "don't cares 1" is a list's entry).
        std::vector<std::string> open_numbers;
        // Dashes between numbers ("'1-2', '2-3'") may be the edges of a graph input.
        const bool dashed = unplaced.quoted && std::any_of(values.begin(), values.end(), [](const std::string& v) {
            return v.find('-') != std::string::npos;
        });
        bool takes_edges = false;
        if (procedure)
            for (const InputDecl& d : procedure->inputs) takes_edges = takes_edges || d.type == "edges";
        if (procedure)
            for (const InputDecl& d : procedure->inputs)
                // ... nor a text left empty that writes numbers ("p = 1, q = 0" of an assignment, digits),
                // or that takes whatever is typed ("AGENT 007" of a message whose other characters are dropped).
                if (((d.kind == "number" && (d.type == "integer" || d.type == "vector")) ||
                     (d.type == "text" && (says(d.meaning, "value") || says(d.meaning, "digits") || says(d.meaning, "everything else")))) &&
                    std::none_of(reading.inputs.begin(), reading.inputs.end(), [&](const NamedInput& in) { return in.name == d.symbol; }))
                    open_numbers.push_back(d.symbol);
        // A name with its index ("'K_5'") may name a graph, which an edges input left empty takes.
        const bool named_graph = unplaced.quoted && std::any_of(values.begin(), values.end(), [](const std::string& v) {
            return v.size() > 1 && std::isalpha(static_cast<unsigned char>(v[1])) != 0;
        });
        if (procedure && named_graph)
            for (const InputDecl& d : procedure->inputs)
                if (d.type == "edges" && std::none_of(reading.inputs.begin(), reading.inputs.end(), [&](const NamedInput& in) { return in.name == d.symbol; }))
                    open_numbers.push_back(d.symbol);
        // A value quoted by a cause already ("'MEET AT' and '10PM' are not read as message") is said once.
        const size_t values_written = values.size();
        // So is one whose glued letters a cause quotes as a text ("'PM'" of "10PM"): the span said is
        // the whole of it, as typed.
        std::erase_if(values, [&](const std::string& v) {
            const std::string bare = v.size() > 2 && v.front() == '\'' ? v.substr(1, v.size() - 2) : v;
            const size_t letters = bare.find_first_not_of("0123456789");
            const std::string glued = letters != std::string::npos && letters > 0 ? bare.substr(letters) : std::string();
            // ... or written whole in the thing a cause says is asked ("whether it has a vertex of degree 3").
            const auto written_whole = [&](const std::string& c) {
                if (c.rfind("the question asks ", 0) != 0 || bare.empty()) return false;
                for (size_t at = c.find(bare); at != std::string::npos; at = c.find(bare, at + 1)) {
                    const size_t end = at + bare.size();
                    const bool starts = at > 0 && c[at - 1] == ' ';
                    const bool ends = end == c.size() || c[end] == ',' || c[end] == ';' || c[end] == ' ';
                    if (starts && ends) return true;
                }
                return false;
            };
            return std::any_of(causes.begin(), causes.end(), [&](const std::string& c) {
                return c.find("'" + bare + "'") != std::string::npos || written_whole(c) ||
                       (!glued.empty() && std::isalpha(static_cast<unsigned char>(glued[0])) && c.find("'" + glued + "'") != std::string::npos);
            });
        });
        // An input the reading filled from another value takes a whole number as well ("D(14)" beside
        // "D(9)"): the value has a place, the reading put another there.
        std::vector<std::string> filled_numbers;
        // So does one written as arithmetic on whole numbers ("'8-3'", "10\u00B2", "'2*5'"): it makes a
        // whole number an integer input may take, though no step worked it out.
        const auto whole_number = [](const std::string& typed) {
            const std::string v = typed.size() > 2 && typed.front() == '\'' && typed.back() == '\'' ? typed.substr(1, typed.size() - 2) : typed;
            if (v.empty() || !std::isdigit(static_cast<unsigned char>(v.front()))) return false;
            std::string rest = v;
            for (std::string_view sign : {"\u00B2", "\u00B3", "\u00D7", "\u00B7"})
                for (size_t at = rest.find(sign); at != std::string::npos; at = rest.find(sign)) rest.replace(at, sign.size(), "*");
            return rest.find_first_not_of("0123456789+-*^ ") == std::string::npos;
        };
        const bool whole_numbers = std::all_of(values.begin(), values.end(), whole_number);
        if (procedure && open_numbers.empty() && whole_numbers)
            for (const InputDecl& d : procedure->inputs)
                if (d.kind == "number" && d.type == "integer" &&
                    std::any_of(reading.inputs.begin(), reading.inputs.end(), [&](const NamedInput& in) { return in.name == d.symbol; }))
                    filled_numbers.push_back(d.symbol);
        const std::vector<std::string>& offered = !open_numbers.empty() ? open_numbers : filled_numbers;
        const std::vector<std::string> named = unplaced.quoted || !one_whole_number(procedure, offered) ? values : distinct(values);
        if (values_written > 0 && values.empty()) {
        } else if (!values.empty() && values.size() <= 3 && open_numbers.empty() && !filled_numbers.empty())
            causes.push_back(unplaced_noun(unplaced, named.size()) + listed(named) + (named.size() == 1 ? " is" : " are") + " not read as " +
                             listed(filled_numbers, " or "));
        else if (!values.empty() && values.size() <= 3 && !open_numbers.empty())
            causes.push_back(unplaced_noun(unplaced, named.size()) + listed(named) + (named.size() == 1 ? " is" : " are") + " not read as " +
                             listed(open_numbers, " or "));
        else if (!values.empty() && values.size() <= 3 && !(dashed && takes_edges))
            causes.push_back(unplaced_noun(unplaced, named.size()) + listed(named) + (named.size() == 1 ? " has" : " have") + " no place here");
        else if (unplaced.expressions.empty() && unplaced.pairs.empty()) {
            // The stretches the account leaves unclaimed that write a value, quoted whole as typed
            // ("'S(5,2)'", "'(x + 2y)^5'"), where it holds them; a count only where it does not.
            std::vector<std::string> spans = unclaimed_value_spans(reading, question, checked);
            const bool held = !spans.empty();
            // The stretch a count runs over ("in [1, 200]") is no value an input takes: only not read.
            std::vector<std::string> over;
            for (size_t k = 0; k < question.size(); ++k)
                if (question[k].kind == TokenKind::ListToken && stretch_counted_over(question, k))
                    std::erase_if(spans, [&](const std::string& q) {
                        const bool is = q == ask_quoted(ask_whole_text(question[k].raw));
                        if (is) over.push_back(q);
                        return is;
                    });
            if (!over.empty()) causes.push_back(listed(over) + (over.size() == 1 ? " is" : " are") + " not read");
            // A stretch another cause quotes already is said there.
            std::erase_if(spans, [&](const std::string& q) {
                const std::string inner = q.size() > 2 ? q.substr(1, q.size() - 2) : q;
                return std::any_of(causes.begin(), causes.end(), [&](const std::string& c) { return c.find(inner) != std::string::npos; });
            });
            // Nor is a count said of values the arithmetic on the result, quoted whole, works with.
            if (spans.empty() && !held && !on_result && compared.empty())
                causes.push_back(std::to_string(reading.unread) + " stated value(s) could not be placed");
            else if (spans.empty()) {
            }
            else if (!open_numbers.empty())
                causes.push_back(listed(spans) + (spans.size() == 1 ? " is" : " are") + " not read as " + listed(open_numbers, " or "));
            else causes.push_back(listed(spans) + (spans.size() == 1 ? " is" : " are") + " not read");
        }
    }
    // The reader's own checks ("the question does not say 'next', which tells
    // this capability from ...") only where nothing the question writes or
    // leaves out says why.
    // A check on a span is said of that span as typed ("'[ID: 8841]' is not a list of numbers"), and none
    // is said against what the form holds ("the words around 5 describe a result, not n" where n is 5).
    const auto of_span = [&](const std::string& d) -> std::optional<std::string> {
        if (d == "a list that is not a list of numbers") {
            for (size_t k = 0; k < question.size(); ++k)
                if (question[k].kind == TokenKind::ListToken && k < reading.claims.size() && reading.claims[k].role != ClaimRole::Value)
                    return ask_quoted(question[k].raw) + " is not a list of numbers";
            return d;
        }
        if (const size_t at = d.find(" describe a result, not "); at != std::string::npos && d.rfind("the words around ", 0) == 0) {
            const std::string input = d.substr(at + 24);
            if (std::any_of(reading.inputs.begin(), reading.inputs.end(), [&](const NamedInput& in) { return in.name == input; }))
                return std::nullopt;
        }
        return d;
    };
    if (causes.empty())
        for (const std::string& d : reading.doubt)
            if (said(d) && !quotes_the_question(d, quoted_in) && !(first_of_all(d) && d.rfind("the question ", 0) == 0))
                if (const std::optional<std::string> c = of_span(d)) causes.push_back(*c);
    // Where nothing true and more telling can be said: what no step read.
    if (causes.empty())
        if (const std::vector<std::string> stretches = unclaimed_stretches(reading, question); !stretches.empty())
            causes.push_back("the question says " + listed(stretches) + ", which this reading does not account for");
    // Words said to describe a result, not an input the form holds all the same ("the public prime is
    // 23": p), name a result as well as that input, not in its stead.
    const auto as_held = [&](const std::string& d) {
        const size_t at = d.find(" describe a result, not ");
        if (at == std::string::npos || d.rfind("the words around ", 0) != 0 || of_span(d)) return d;
        return d.substr(0, at) + " name a result as well as " + d.substr(at + 24);
    };
    if (causes.empty())
        for (const std::string& d : reading.doubt)
            if (causes.empty() && said(d)) causes.push_back(as_held(d));
    // The last resort is still true of the question: where it names what it asks ("encrypt ... with the
    // affine cipher"), that the reading does not tie it to a result is said, not that it names none.
    if (causes.empty() && !reading.doubt.empty())
        causes.push_back(said(reading.doubt.front()) || names_a_negation(reading.doubt.front()) ? as_held(reading.doubt.front())
                                                     : std::string("this reading does not tie what the question asks to a result "
                                                                   "of this capability"));
    if (causes.empty() && beside_claimed) causes.push_back(*beside_claimed);
    // A number in words is quoted whole: "the number 'forty'" goes where
    // another cause quotes "the number 'forty two'"; so does a bare "'x100'
    // is not read" where another quotes "'0x100'".
    const auto in_words = [](const std::string& c) {
        return c.rfind("the number '", 0) == 0 && c.find("' is written in words") != std::string::npos;
    };
    const auto bare_unread = [](const std::string& c) { return c.rfind("'", 0) == 0 && c.ends_with("' is not read"); };
    const auto words_quoted = [](const std::string& c) { return quoted_words(first_quote(c)); };
    // A word quoted alone inside a stretch another cause quotes whole as not
    // accounted for ("'Wie'" of "'Wie viele Halsketten mit'", "the asked 'Mi'"
    // of "'Mi amigo'") is that stretch's: said once, by the stretch.
    const auto says_stretch = [](const std::string& c) { return c.rfind("the question says '", 0) == 0; };
    // So is a sign quoted alone as asked about inside a value another cause quotes whole ("'\u00B7'" of
    // "'9\u00B7 7' is arithmetic"): the sign is that value's.
    const auto of_one_word = [](const std::string& c) { return c.rfind("the asked '", 0) == 0; };
    const auto asks_about_sign = [&](const std::string& c) {
        if (c.rfind("the question asks about '", 0) != 0) return false;
        return quote_is_one_sign(first_quote(c));
    };
    // A word that multiplies a value ("twice 7", "half of 100") is no number written in words: only
    // that it is not read is known, and a cause quoting the value with it says so whole.
    for (std::string& c : causes) {
        static constexpr std::string_view kMultiplying[] = {"twice", "thrice", "double", "triple", "half", "quarter"};
        if (!in_words(c)) continue;
        const std::string quoted = first_quote(c);  // with its marks
        if (quoted.size() > 2 && std::find(std::begin(kMultiplying), std::end(kMultiplying),
                                           ask_lower(quoted.substr(1, quoted.size() - 2))) != std::end(kMultiplying))
            c = quoted + " is not read";
    }
    // A cause quoting words of the arithmetic on the result ("asks about 'plus'", "the number 'one'")
    // quotes a piece of that stretch, said whole already.
    if (on_result) {
        const std::vector<std::string> whole = words_quoted("'" + on_result_text + "'");  // not cut short
        std::erase_if(causes, [&](const std::string& c) {
            if (c == on_result_cause) return false;
            const std::vector<std::string> part = words_quoted(c);
            return !part.empty() && part.size() < whole.size() && std::search(whole.begin(), whole.end(), part.begin(), part.end()) != whole.end();
        });
    }
    // A text the question gives that the reading does not read ("the text 'HOW MANY PRIMES' is not
    // read") is said first and whole: its words ask nothing, so no cause quoting a piece of it stands.
    {
        const auto text_unread = [](const std::string& c) { return c.rfind("the text '", 0) == 0 && c.ends_with("' is not read"); };
        std::vector<std::string> texts;
        std::vector<std::vector<std::string>> text_words;
        for (const std::string& c : causes)
            if (text_unread(c)) {
                texts.push_back(c);
                text_words.push_back(words_quoted(c));
            }
        if (!texts.empty()) {
            std::erase_if(causes, [&](const std::string& c) {
                if (text_unread(c)) return true;
                const std::vector<std::string> part = words_quoted(c);
                return !part.empty() && std::any_of(text_words.begin(), text_words.end(), [&](const std::vector<std::string>& whole) {
                    return std::search(whole.begin(), whole.end(), part.begin(), part.end()) != whole.end();
                });
            });
            causes.insert(causes.begin(), texts.begin(), texts.end());
        }
    }
    const std::vector<std::string> all_causes = causes;
    // Each cause is held against every other: the words each quotes are cut once.
    std::vector<std::optional<std::vector<std::string>>> all_quoted(all_causes.size());
    std::erase_if(causes, [&](const std::string& c) {
        const bool sign = asks_about_sign(c);
        const bool inside_stretch = says_stretch(c) || of_one_word(c) || sign;
        if (!in_words(c) && !bare_unread(c) && !inside_stretch) return false;
        const std::vector<std::string> part = words_quoted(c);
        return !part.empty() && std::any_of(all_causes.begin(), all_causes.end(), [&](const std::string& other) {
            // ... or a value quoted whole as not read as an input ("'twice 3' is not read as shift"):
            // the word is that value's, not a number of its own.
            const bool value_unread = other.rfind("'", 0) == 0 && other.find("' is not read as ") != std::string::npos;
            if (other == c || (in_words(c) && !in_words(other) && !value_unread)) return false;
            // A stretch said not accounted for whose text another cause quotes inside a longer stretch
            // ("'Σ_'" of "the symbol 'Σ_{k=1}^{4}'") is said once, by the longer quote.
            if (!in_words(c) && !bare_unread(c) && !sign && !says_stretch(other)) {
                if (!says_stretch(c)) return false;
                const std::string mine = first_quote(c), theirs = first_quote(other);
                if (mine.size() < 3) return false;
                const std::string piece = mine.substr(1, mine.size() - 2);
                const auto alnum = [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0; };
                bool inside = false;
                for (size_t at = theirs.find(piece); at != std::string::npos && !inside; at = theirs.find(piece, at + 1))
                    inside = at > 0 && !alnum(theirs[at - 1]) && (at + piece.size() >= theirs.size() || !alnum(theirs[at + piece.size()]));
                if (!inside) return false;
            }
            std::optional<std::vector<std::string>>& kept = all_quoted[static_cast<size_t>(&other - all_causes.data())];
            if (!kept) kept = words_quoted(other);
            const std::vector<std::string>& whole = *kept;
            return whole.size() > part.size() && std::search(whole.begin(), whole.end(), part.begin(), part.end()) != whole.end();
        });
    });
    // A sign that no other cause quotes ("+" of "240x + 46y = ...") is a piece of what the question writes,
    // no thing it asks about: only that it is not read is known.
    for (std::string& c : causes)
        if (asks_about_sign(c)) c = "the question says " + first_quote(c) + ", which this reading does not account for";
    // A range said to be read as one end alone where no input holds that end
    // ("the range 'from 0 to 1' is read as 0 alone", a form without 0) is not read.
    for (std::string& c : causes) {
        const size_t as = c.find("' is read as ");
        if (c.rfind("the range '", 0) != 0 || as == std::string::npos || !c.ends_with(" alone")) continue;
        const std::string end = c.substr(as + 13, c.size() - 6 - (as + 13));
        const bool held = std::any_of(reading.inputs.begin(), reading.inputs.end(), [&](const NamedInput& in) {
            return json_write(ask_input_value_to_json(in.value)) == end;
        });
        if (!held) c = c.substr(0, as + 1) + " is not read";
    }
    // A question that writes a keyword of the capability ("factorial" of "5 factorial", a word the
    // permutations are known by) does name something of it: the word is said, and that it is not the
    // name of a result, never that the question names nothing this capability gives.
    if (procedure && reading.claims.size() == question.size())
        for (std::string& c : causes) {
            if (c != "the question does not name a result this capability gives") continue;
            for (size_t k = 0; k < question.size(); ++k) {
                if (question[k].kind != TokenKind::WordToken || reading.claims[k].role == ClaimRole::Value) continue;
                const std::string w = ask_lower(question[k].text);
                if (std::find(procedure->keywords.begin(), procedure->keywords.end(), w) == procedure->keywords.end()) continue;
                c = "the question says '" + question[k].raw + "', a word of this capability that is not the name of a result it gives";
                break;
            }
        }
    // One cause per stretch of the question quoted, in any case or ending
    // ("'vertice'" and "'vertices'").
    std::vector<std::vector<std::string>> quoted;
    std::erase_if(causes, [&](const std::string& c) {
        std::vector<std::string> q = quoted_stretch(first_quote(c));
        if (q.empty()) return false;
        if (std::find(quoted.begin(), quoted.end(), q) != quoted.end()) return true;
        quoted.push_back(q);
        return false;
    });
    // A cause of two clauses ("the question asks how many cycles; this
    // capability gives whether ...") counts as two.
    size_t kept = 0, clauses = 0;
    for (; kept < causes.size(); ++kept) {
        size_t n = 1;
        for (size_t at = causes[kept].find("; "); at != std::string::npos; at = causes[kept].find("; ", at + 2)) ++n;
        if (kept > 0 && clauses + n > ASK_MESSAGE_CAUSES) break;
        clauses += n;
    }
    causes.resize(kept);
    std::string joined;
    for (size_t i = 0; i < causes.size(); ++i) joined += (i ? "; " : "") + causes[i];
    return "This looks like " + std::string(name) + ", but " + joined + ". Check the inputs and solve it from the form.";
}

namespace {

// A message left to be worked out: what it is worked out from, as it stood
// when the reply was made.
struct PendingMessage {
    std::string name;
    const Procedure* procedure = nullptr;
    Reading reading;
    QuestionTokens question;
    // A part left aside writes a value: what the rest does not give, it may.
    bool aside_values = false;
};

// Per thread, for the question being read there (its serial); dropped with the next one.
struct PendingMessages {
    uint64_t serial = 0;
    std::vector<PendingMessage> kept;
};
thread_local PendingMessages t_pending;

// The mark a reply holds for a message left to be worked out: a control
// character no message starts with, the question's serial and the message's place.
constexpr std::string_view kPendingMark = "\x01" "needs message ";

// The message the reply holds a mark for, where it is one of this question's.
PendingMessage* pending_message(const JsonValue& reply) {
    const std::string text = ask_reply_text(reply, "message");
    if (!text.starts_with(kPendingMark)) return nullptr;
    const size_t blank = text.find(' ', kPendingMark.size());
    const uint64_t serial = std::strtoull(text.c_str() + kPendingMark.size(), nullptr, 10);
    const size_t at = blank == std::string::npos ? SIZE_MAX : std::strtoull(text.c_str() + blank + 1, nullptr, 10);
    if (serial != t_pending.serial || at >= t_pending.kept.size()) return nullptr;
    return &t_pending.kept[at];
}

}  // namespace

std::string ask_not_given_as_not_read(std::string message) {
    static constexpr std::string_view kNotGiven = "the question does not give ";
    const size_t at = message.find(kNotGiven);
    if (at == std::string::npos) return message;
    const size_t from = at + kNotGiven.size();
    const size_t end = std::min(message.find_first_of(".;", from), message.size());
    const std::string missing = message.substr(from, end - from);
    const bool several = missing.find(',') != std::string::npos || missing.find(" and ") != std::string::npos;
    return message.substr(0, at) + missing + (several ? " are" : " is") + " not read" + message.substr(end);
}

bool ask_reply_message_aside_values(const JsonValue& reply) {
    PendingMessage* m = pending_message(reply);
    if (m) m->aside_values = true;
    return m != nullptr;
}

JsonValue ask_needs_message_member(std::string_view name, const Procedure* procedure, const Reading& reading,
                                   const QuestionTokens& question) {
    const uint64_t serial = ask_question_serial();
    if (serial == 0) return JsonValue::string(ask_needs_message(name, procedure, reading, question));
    if (t_pending.serial != serial) t_pending = PendingMessages{serial, {}};
    t_pending.kept.push_back(PendingMessage{std::string(name), procedure, reading, question});
    return JsonValue::string(std::string(kPendingMark) + std::to_string(serial) + " " +
                             std::to_string(t_pending.kept.size() - 1));
}

std::string ask_reply_message(const JsonValue& reply) {
    std::string text = ask_reply_text(reply, "message");
    if (!text.starts_with(kPendingMark)) return text;
    const size_t blank = text.find(' ', kPendingMark.size());
    const uint64_t serial = std::strtoull(text.c_str() + kPendingMark.size(), nullptr, 10);
    const size_t at = blank == std::string::npos ? SIZE_MAX : std::strtoull(text.c_str() + blank + 1, nullptr, 10);
    if (serial != t_pending.serial || at >= t_pending.kept.size()) return text;
    const PendingMessage& m = t_pending.kept[at];
    std::string message = ask_needs_message(m.name, m.procedure, m.reading, m.question);
    return m.aside_values ? ask_not_given_as_not_read(std::move(message)) : message;
}

void ask_reply_message_not_kept(const JsonValue& reply, const std::vector<std::string>& names) {
    PendingMessage* m = pending_message(reply);
    if (!m) return;
    Reading& reading = m->reading;
    const QuestionTokens& question = m->question;
    for (const std::string& name : names) {
        const auto held = std::find_if(reading.inputs.begin(), reading.inputs.end(), [&](const NamedInput& in) { return in.name == name; });
        if (held == reading.inputs.end()) continue;
        reading.inputs.erase(held);
        if (std::find(reading.needs.begin(), reading.needs.end(), name) == reading.needs.end()) reading.needs.push_back(name);
        // The span the reading claimed for it, as typed, is what was not kept.
        std::vector<std::string> spans;
        if (reading.claims.size() == question.size())
            for (size_t k = 0; k < question.size(); ++k)
                if (reading.claims[k].role == ClaimRole::Value && reading.claims[k].input == name) {
                    if (k > 0 && reading.claims[k - 1].role == ClaimRole::Value && reading.claims[k - 1].input == name && !spans.empty())
                        spans.back() += (question[k].space_before ? " " : "") + question[k].raw;
                    else spans.push_back(question[k].raw);
                }
        if (spans.size() == 1) reading.doubt.insert(reading.doubt.begin(), ask_quoted(spans.front()) + " is not kept as " + name);
    }
}

void ask_reply_message_says(const JsonValue& reply, const std::vector<std::string>& clauses) {
    PendingMessage* m = pending_message(reply);
    if (!m) return;
    for (auto c = clauses.rbegin(); c != clauses.rend(); ++c)
        if (std::find(m->reading.doubt.begin(), m->reading.doubt.end(), *c) == m->reading.doubt.end())
            m->reading.doubt.insert(m->reading.doubt.begin(), *c);
}

}  // namespace wy
