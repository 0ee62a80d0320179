// Arithmetic worked in words on the value of what a question asks.
#include "ask/reply/arithmetic_on_result.hpp"

#include <algorithm>
#include <string_view>

#include "ask/asked_phrase.hpp"
#include "ask/parts/context_part.hpp"
#include "ask/values/written_numbers.hpp"

namespace wy {

namespace {

enum class ArithmeticWordKind { None, Between, After, Before };

// How an operation word stands to the value it works on: between it and a number
// ("plus 1"), after it ("squared"), or before it ("twice the ...").
ArithmeticWordKind result_arithmetic_kind(std::string_view w) {
    static constexpr std::string_view kBetween[] = {"plus", "minus", "times", "multiplied", "divided", "mod", "modulo",
                                                    "add", "more", "less"};
    static constexpr std::string_view kAfter[] = {"squared", "cubed", "halved", "doubled", "tripled"};
    static constexpr std::string_view kBefore[] = {"twice", "thrice", "double", "triple", "half", "square", "cube"};
    const auto in = [&](const auto& list) { return std::find(std::begin(list), std::end(list), w) != std::end(list); };
    if (in(kBetween)) return ArithmeticWordKind::Between;
    if (in(kAfter)) return ArithmeticWordKind::After;
    if (in(kBefore)) return ArithmeticWordKind::Before;
    return ArithmeticWordKind::None;
}

// A stop that ends the sentence the arithmetic stands in; a factorial's mark
// glued to its value ("10!") is none.
bool result_arithmetic_stop(const QuestionTokens& t, size_t k) {
    const std::string_view r = t[k].raw;
    if (t[k].kind != TokenKind::PunctToken) return false;
    if (r == "!") return k == 0 || t[k].space_before || (t[k - 1].kind != TokenKind::NumberToken && t[k - 1].raw != ")");
    return r == "." || r == "?" || r == ";" || r == ":";
}

bool result_arithmetic_sign(const QuestionToken& t) {
    return t.kind == TokenKind::PunctToken &&
           (t.raw == "+" || t.raw == "-" || t.raw == "*" || t.raw == "/" || t.raw == "^" || t.raw == "\u00D7");
}

bool result_arithmetic_named(const std::vector<TokenClaim>& claims, size_t k) {
    return claims[k].role == ClaimRole::Capability || claims[k].role == ClaimRole::Result;
}

// A word in a bracket that names a result ("mod" of "(100 mod 7)", "choose" of "(5 choose 2)"): the
// bracket writes a result, not an expression a capability takes ("(2x + 3)^5").
bool result_arithmetic_names(const QuestionTokens& t, const std::vector<TokenClaim>& claims, size_t k) {
    // Not a variable ("x" of "(x - 1)^10", claimed as the asked x or not).
    if (t[k].kind != TokenKind::WordToken || t[k].text.size() < 2) return false;
    return result_arithmetic_named(claims, k) || (claims[k].role == ClaimRole::Asking && !ask_is_stop_word(t[k].text));
}

// A token that writes the result or its arguments: its name, a value, or a call's bracket.
bool result_arithmetic_part(const QuestionTokens& t, const std::vector<TokenClaim>& claims, size_t k) {
    return result_arithmetic_named(claims, k) || claims[k].role == ClaimRole::Value || t[k].kind == TokenKind::NumberToken ||
           t[k].kind == TokenKind::ListToken || t[k].raw == ")";
}

// A word no step read as a value or a name: unclaimed, or claimed as a word of asking
// ("one" of "plus one" taken for a pronoun).
bool result_arithmetic_unread(const std::vector<TokenClaim>& claims, size_t k) {
    return claims[k].role == ClaimRole::Unclaimed || claims[k].role == ClaimRole::Asking;
}

// A number no step read, written in digits or in words; "one" after an operation word
// ("plus one") is the number, no pronoun.
bool result_arithmetic_operand(const QuestionTokens& t, const std::vector<TokenClaim>& claims, size_t k) {
    if (k >= t.size()) return false;
    if (t[k].kind == TokenKind::NumberToken) return claims[k].role == ClaimRole::Unclaimed;
    return t[k].kind == TokenKind::WordToken && (ask_reads_number_word(t[k]) || t[k].text == "one" || t[k].text == "zero") &&
           result_arithmetic_unread(claims, k);
}

// The name of a call whose bracket ends right before the token at k ("lcm" of "lcm(4, 6) +"):
// a bracket glued after a word, written as one list or as its signs.
std::optional<size_t> result_arithmetic_call_before(const QuestionTokens& t, size_t k) {
    size_t open = k - 1;
    if (t[open].kind != TokenKind::ListToken || !t[open].raw.starts_with("(")) {
        if (t[open].raw != ")") return std::nullopt;
        for (size_t depth = 0;; --open) {
            if (t[open].raw == ")") ++depth;
            if (t[open].raw == "(" && --depth == 0) break;
            if (open == 0) return std::nullopt;
        }
    }
    if (open == 0 || t[open].space_before || t[open - 1].kind != TokenKind::WordToken) return std::nullopt;
    return open - 1;
}

// The end of a call written right after the token at k ("gcd(4, 6)" of "+ gcd(4, 6)").
std::optional<size_t> result_arithmetic_call_after(const QuestionTokens& t, size_t k) {
    if (k + 2 >= t.size() || t[k + 1].kind != TokenKind::WordToken || t[k + 2].space_before) return std::nullopt;
    if (t[k + 2].kind == TokenKind::ListToken && t[k + 2].raw.starts_with("(")) return k + 3;
    if (t[k + 2].raw != "(") return std::nullopt;
    for (size_t close = k + 2, depth = 0; close < t.size(); ++close) {
        if (t[close].raw == "(") ++depth;
        if (t[close].raw == ")" && --depth == 0) return close + 1;
    }
    return std::nullopt;
}

// Whether a second clause that asks opens inside [first, end) ("the gcd of 12 and 18 and what is
// 5 plus 3", "phi(12) and also compute 4 times 3"): its arithmetic is its own, not on the result.
bool result_arithmetic_second_clause(const QuestionTokens& t, size_t first, size_t end) {
    static constexpr std::string_view kAsking[] = {"what", "how", "which", "whether"};
    for (size_t k = first + 1; k < end; ++k) {
        if (t[k].kind != TokenKind::WordToken) continue;
        const std::string_view w = t[k].text;
        if (std::find(std::begin(kAsking), std::end(kAsking), w) != std::end(kAsking) || ask_in_list(QUESTION_VERBS, w) ||
            ask_is_request_verb(w))
            return true;
    }
    return false;
}

}  // namespace

namespace {

std::optional<ResultArithmetic> result_arithmetic_found(const QuestionTokens& t, const std::vector<TokenClaim>& claims) {
    if (claims.size() != t.size()) return std::nullopt;
    for (size_t k = 0; k < t.size(); ++k) {
        // A sign after a bracket that writes the result ("(5 choose 2)^2", "(100 mod 7) * 3"),
        // with a number no step read after it.
        if (result_arithmetic_sign(t[k]) && claims[k].role == ClaimRole::Unclaimed && k > 0 && t[k - 1].raw == ")" &&
            k + 1 < t.size() && t[k + 1].kind == TokenKind::NumberToken && claims[k + 1].role == ClaimRole::Unclaimed) {
            size_t open = k - 1, depth = 0;
            bool found = false, names = false;
            while (true) {
                if (t[open].raw == ")") ++depth;
                if (t[open].raw == "(" && --depth == 0) {
                    found = true;
                    break;
                }
                names = names || result_arithmetic_names(t, claims, open);
                if (open == 0) break;
                --open;
            }
            if (found && names) {
                ResultArithmetic out;
                out.first = open, out.end = k + 2;
                out.operands.push_back(k + 1);
                return out;
            }
        }
        // ... or between two calls ("lcm(4, 6) + gcd(4, 6)", "gcd(12, 18) times lcm(12, 18)"): the results
        // of both are worked on, whether a sign or a word writes the operation.
        const bool operation = result_arithmetic_sign(t[k]) ||
                               (t[k].kind == TokenKind::WordToken && result_arithmetic_kind(t[k].text) == ArithmeticWordKind::Between);
        if (operation && claims[k].role == ClaimRole::Unclaimed && k >= 2 && k + 2 < t.size()) {
            const std::optional<size_t> first = result_arithmetic_call_before(t, k);
            const std::optional<size_t> end = result_arithmetic_call_after(t, k);
            if (first && end && (result_arithmetic_named(claims, *first) || result_arithmetic_named(claims, k + 1))) {
                ResultArithmetic out;
                out.first = *first, out.end = *end;
                for (size_t m = k + 2; m < *end; ++m)
                    if ((t[m].kind == TokenKind::NumberToken || t[m].kind == TokenKind::ListToken) && claims[m].role != ClaimRole::Value)
                        out.operands.push_back(m);
                return out;
            }
        }
        // ... or before one, with the number before it ("2 * (3^5 mod 7)").
        if (result_arithmetic_sign(t[k]) && claims[k].role == ClaimRole::Unclaimed && k > 0 && k + 1 < t.size() &&
            t[k + 1].raw == "(" && t[k - 1].kind == TokenKind::NumberToken && claims[k - 1].role == ClaimRole::Unclaimed) {
            size_t close = k + 1, depth = 0;
            bool found = false, names = false;
            for (; close < t.size(); ++close) {
                if (t[close].raw == "(") ++depth;
                if (t[close].raw == ")" && --depth == 0) {
                    found = true;
                    break;
                }
                names = names || result_arithmetic_names(t, claims, close);
            }
            if (found && names) {
                ResultArithmetic out;
                out.first = k - 1, out.end = close + 1;
                out.operands.push_back(k - 1);
                return out;
            }
        }
        if (t[k].kind != TokenKind::WordToken || !result_arithmetic_unread(claims, k)) continue;
        const ArithmeticWordKind kind = result_arithmetic_kind(t[k].text);
        if (kind == ArithmeticWordKind::None) continue;
        // "mod" names a result of its own ("roots of 2 mod 7"): only beside a call
        // ("gcd(12, 18) mod 4", "7 mod gcd(12, 18)") is it arithmetic on that call's result.
        if ((t[k].text == "mod" || t[k].text == "modulo") &&
            !(k >= 2 && result_arithmetic_call_before(t, k)) && !result_arithmetic_call_after(t, k))
            continue;
        // "one more than gcd(12, 18)": a count more or less than the result; "more" alone says no arithmetic.
        const bool than = (t[k].text == "more" || t[k].text == "less") ;
        if (than && !(k + 1 < t.size() && t[k + 1].text == "than")) continue;
        // A word between values claimed as asking is the capability's own ("the remainder when 10! is
        // divided by 13"); one before the result ("Twice the number of ...") only opens it.
        if (kind != ArithmeticWordKind::Before && claims[k].role != ClaimRole::Unclaimed && !than) continue;
        size_t start = k, stop = k + 1;  // the sentence
        while (start > 0 && !result_arithmetic_stop(t, start - 1)) --start;
        while (stop < t.size() && !result_arithmetic_stop(t, stop)) ++stop;
        size_t first_named = t.size(), last_named = t.size();
        for (size_t j = start; j < stop; ++j)
            if (result_arithmetic_named(claims, j)) {
                if (first_named == t.size()) first_named = j;
                last_named = j;
            }
        // Where no word is claimed as the result's name ("How many ways to choose 3 from 10"), a value
        // read for an input tells the sentence asks a result: written from the sentence's start.
        bool from_start = false;
        if (first_named == t.size())
            for (size_t j = start; j < stop; ++j)
                if (claims[j].role == ClaimRole::Value) {
                    if (first_named == t.size()) first_named = j;
                    last_named = j;
                    from_start = true;
                }
        if (first_named == t.size()) continue;
        // The result written before the word: from its name, with the value or
        // ordinal written before it ("the 10th prime"), to the word.
        // So is what is glued to it ("3^5 mod 7").
        const auto result_begin = [&]() {
            size_t b = first_named;
            if (from_start) {
                b = start;
                while (b < first_named && t[b].kind == TokenKind::PunctToken) ++b;
                return b;
            }
            while (b > start) {
                const QuestionToken& q = t[b - 1];
                const bool ordinal_suffix = q.kind == TokenKind::WordToken && !q.space_before && b - 1 > start &&
                                            t[b - 2].kind == TokenKind::NumberToken;
                const bool glued = !t[b].space_before && q.raw != "," && q.raw != "\"" && q.raw != "'";
                if (q.kind == TokenKind::NumberToken || claims[b - 1].role == ClaimRole::Value || ordinal_suffix || glued) --b;
                else break;
            }
            return b;
        };
        // The result written after the word: to the last token writing it, short of a comma, with
        // the words of its name after ("the 10th Catalan number").
        const auto result_end = [&](size_t from) {
            size_t e = from;
            while (e < stop && t[e].raw != ",") ++e;
            const size_t clause = e;
            while (e > from && !result_arithmetic_part(t, claims, e - 1)) --e;
            if (e == from) return e;
            while (e < clause && t[e].kind == TokenKind::WordToken && claims[e].role == ClaimRole::Asking && !ask_is_stop_word(t[e].text))
                ++e;
            return e;
        };
        size_t before = k;  // the token the word follows, past a comma
        if (before > start && t[before - 1].raw == ",") --before;
        // "Take phi(100) and add 1": a verb after "and" works on what the clause before names.
        const auto joins = [&](size_t j) { return t[j].kind == TokenKind::WordToken && (t[j].text == "and" || t[j].text == "then"); };
        bool verb_after_and = false;  // "and add", "then add", "and then add"
        for (int joined = 0; t[k].text == "add" && joined < 2 && before > start && joins(before - 1); ++joined) {
            --before;
            verb_after_and = true;
        }
        // The word follows the result's words: a word of its name or of asking ("derangements of 5
        // objects, plus one"), a value, or a call's bracket; not a word no step read.
        const bool after_result = before > start && first_named < k &&
                                  (result_arithmetic_part(t, claims, before - 1) ||
                                   (t[before - 1].kind == TokenKind::WordToken && claims[before - 1].role == ClaimRole::Asking &&
                                    !ask_is_stop_word(t[before - 1].text)));
        ResultArithmetic out;
        if (kind == ArithmeticWordKind::Between && after_result) {
            size_t j = k + 1;
            if (j < stop && (t[j].text == "by" || t[j].text == "to")) ++j;
            if (result_arithmetic_operand(t, claims, j)) {
                size_t e = j + 1;
                while (e < stop && result_arithmetic_operand(t, claims, e) && t[e].kind == TokenKind::WordToken) ++e;
                // The number ends the clause: one that counts things ("from 10 players plus 2 coaches")
                // is arithmetic on what is given, not on the result.
                if (e < stop && t[e].raw != ",") continue;
                out.first = result_begin(), out.end = e;
                // The verb that opens the clause and takes the result ("Take" of "Take phi(100) and add
                // 1") is the arithmetic's first step: quoted with it, no word asked about. A verb that
                // asks ("Compute") asks for the whole, and stays the asking's.
                const bool opens_it = out.first > start && std::all_of(t.begin() + static_cast<std::ptrdiff_t>(start + 1),
                                                                        t.begin() + static_cast<std::ptrdiff_t>(out.first),
                                                                        [](const QuestionToken& w) { return w.text == "the"; });
                if (verb_after_and && opens_it && t[start].kind == TokenKind::WordToken && claims[start].role != ClaimRole::Value &&
                    !ask_is_request_verb(t[start].text))
                    out.first = start;
                for (size_t m = j; m < e; ++m) out.operands.push_back(m);
                return out;
            }
        }
        if (kind == ArithmeticWordKind::After && after_result) {
            out.first = result_begin(), out.end = k + 1;
            return out;
        }
        // A number and the word before the result ("2 times the 20th prime").
        const size_t next = than ? k + 2 : k + 1;
        const bool result_next = next < stop && (t[next].text == "the" || result_arithmetic_named(claims, next));
        // Not after the name of another result ("the gcd of 30 and 45 plus the lcm of 4 and 6"): the sum
        // is of two results, not one number and a result.
        if (kind == ArithmeticWordKind::Between && k > start && result_arithmetic_operand(t, claims, k - 1) && first_named > k &&
            result_next) {
            const size_t e = result_end(next);
            if (e > last_named) {
                out.first = k - 1, out.end = e;
                out.operands.push_back(k - 1);
                return out;
            }
        }
        // The word alone before the result ("twice the number of divisors of 100", "the square of
        // the 10th prime"): it takes the result through "of" or an article ("square root" is a name of its own).
        // Not a part of a value given before ("half of it"): that is arithmetic on an input.
        const auto takes_result = [&](size_t j) {
            return j < stop && (t[j].text == "the" || result_arithmetic_part(t, claims, j));
        };
        if (kind == ArithmeticWordKind::Before && last_named > k && k + 1 < stop &&
            (t[k + 1].text == "the" || (t[k + 1].text == "of" && takes_result(k + 2)))) {
            const size_t e = result_end(k + 1);
            if (e > last_named) {
                out.first = k, out.end = e;
                return out;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<ResultArithmetic> ask_arithmetic_on_result(const QuestionTokens& t, const std::vector<TokenClaim>& claims) {
    std::optional<ResultArithmetic> found = result_arithmetic_found(t, claims);
    if (found && result_arithmetic_second_clause(t, found->first, found->end)) return std::nullopt;
    return found;
}

}  // namespace wy
