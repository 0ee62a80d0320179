// A formula typed in the question: "Is (p -> q) -> (q -> p) valid?", "Make a
// truth table for p → (q ∨ ¬p)", "the truth table for (A and B) or not C". A
// run of the question's tokens no earlier step read that is a whole formula
// of propositional logic, with a connective, is the formula a capability of
// one formula takes, read as typed. Where the question writes two such runs,
// which one is meant is not told: none is read.
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "ask/inputs/input_reader.hpp"
#include "ask/values/typed_text.hpp"

namespace wy {

namespace {

bool formula_input(const InputDecl& in) { return in.type == "text" && ask_lower(in.meaning).find("formula") != std::string::npos; }

// A token a formula may open with: a variable, a bracket or a negation.
bool opens_formula(const QuestionToken& t) {
    if (t.kind == TokenKind::PunctToken) return t.raw == "(" || t.raw == "~" || t.raw == "!" || t.raw == "\u00AC";
    return t.kind == TokenKind::WordToken && ask_continues_text(FormText::Shape::Formula, t) && t.text != "and" && t.text != "or";
}

bool truth_values_input(const InputDecl& in) { return in.type == "text" && ask_lower(in.meaning).find("truth value") != std::string::npos; }

// Truth values given to variables from k ("p = 1, q = 0 and r = true"): the end of the run, or k.
size_t truth_values_end(const QuestionTokens& t, const std::vector<bool>& used, size_t k) {
    const auto variable = [&](size_t i) {
        return i < t.size() && !used[i] && t[i].kind == TokenKind::WordToken && ask_continues_text(FormText::Shape::Formula, t[i]) &&
               t[i].text != "not" && t[i].text != "and" && t[i].text != "or" && t[i].text != "true" && t[i].text != "false";
    };
    const auto sign = [&](size_t i) { return i < t.size() && !used[i] && t[i].kind == TokenKind::PunctToken && t[i].raw == "="; };
    const auto value = [&](size_t i) {
        if (i >= t.size() || used[i]) return false;
        if (t[i].kind == TokenKind::NumberToken) return t[i].raw == "0" || t[i].raw == "1";
        return t[i].kind == TokenKind::WordToken && (t[i].text == "true" || t[i].text == "false" || t[i].raw == "T" || t[i].raw == "F");
    };
    size_t end = k;
    for (size_t i = k; variable(i) && sign(i + 1) && value(i + 2);) {
        end = i + 3;
        i = end;
        if (i < t.size() && t[i].raw == ",") ++i;
        if (i < t.size() && t[i].kind == TokenKind::WordToken && t[i].text == "and") ++i;
    }
    return end;
}

}  // namespace

bool ask_gives_formula_truth_value(const InputReaderState& s, size_t p) {
    const QuestionTokens& t = s.tokens;
    if (p < 2 || p >= t.size() || (t[p].raw != "0" && t[p].raw != "1") || t[p - 1].raw != "=" || t[p - 2].kind != TokenKind::WordToken)
        return false;
    return std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), formula_input) &&
           std::any_of(s.procedure.inputs.begin(), s.procedure.inputs.end(), truth_values_input) &&
           s.question->formula_variables().count(t[p - 2].raw) > 0;
}

namespace {

// The runs of the question's unread tokens that are each a whole formula; none
// where connectives write no formula whole (which formula is meant is not told).
std::optional<std::vector<std::pair<size_t, size_t>>> formula_runs(const InputReaderState& s) {
    const QuestionTokens& t = s.tokens;
    constexpr size_t kLongest = 80;  // tokens a formula of a question may span
    std::vector<std::pair<size_t, size_t>> runs;
    // Each run of tokens a formula may hold is one formula whole or none: a
    // formula inside a longer run ("A x & ~B | C") is not the one typed. An
    // article after it ("p -> q a tautology") is no variable of it.
    for (size_t k = 0; k < t.size();) {
        if (s.used[k] || !ask_continues_text(FormText::Shape::Formula, t[k])) {
            ++k;
            continue;
        }
        size_t end = k;
        while (end < t.size() && !s.used[end] && ask_continues_text(FormText::Shape::Formula, t[end])) ++end;
        size_t first = k, last = end;
        if (last - first > 3 && (t[last - 1].raw == "a" || t[last - 1].raw == "an") && last < t.size() && t[last].kind == TokenKind::WordToken)
            --last;
        // A dash set apart by blanks after the run ("p -> q \u2014 tautology?") parts the clause, as a colon
        // does: no operator of the formula, which no operand follows.
        const auto parting_dash = [&](size_t i) {
            return t[i].kind == TokenKind::PunctToken && t[i].space_before && (i + 1 >= t.size() || t[i + 1].space_before) &&
                   (t[i].raw == "-" || t[i].raw == "\u2013" || t[i].raw == "\u2014");
        };
        if (last - first > 3 && parting_dash(last - 1)) --last;
        // A truth value at either end is said of the formula ("is p -> q true"), or of a variable
        // ("p is true and q is false"): no operand of it.
        const auto constant = [&](size_t i) { return t[i].kind == TokenKind::WordToken && (t[i].text == "true" || t[i].text == "false"); };
        while (last > first && constant(last - 1)) --last;
        while (first < last && constant(first)) ++first;
        // A formula whose clause goes on in words of logic ("p or q but not both", "p unless q") is
        // not the formula typed: the words change its connective.
        static constexpr std::array<std::string_view, 4> kGoesOn = {"but", "unless", "except", "nor"};
        const bool goes_on = end < t.size() && t[end].kind == TokenKind::WordToken && ask_in_list(kGoesOn, t[end].text);
        if (last - first >= 3 && last - first <= kLongest && opens_formula(t[first]) && ask_is_formula(TokenSpan(t.data() + first, last - first)) &&
            goes_on)
            return std::nullopt;
        if (last - first >= 3 && last - first <= kLongest && opens_formula(t[first]) && ask_is_formula(TokenSpan(t.data() + first, last - first)))
            runs.emplace_back(first, last);
        else if (std::any_of(t.begin() + static_cast<std::ptrdiff_t>(first), t.begin() + static_cast<std::ptrdiff_t>(last), [](const QuestionToken& x) {
                     static constexpr std::array<std::string_view, 14> kConnectives = {
                         "&", "|", "^", ">", "~", "!", "\u00AC", "\u2227", "\u2228", "\u2192", "\u2194", "\u2295", "\u21D2", "\u21D4"};
                     return x.kind == TokenKind::PunctToken && ask_in_list(kConnectives, x.raw);
                 }))
            return std::nullopt;  // connectives that write no formula whole: which formula is meant is not told
        k = end;
    }
    return runs;
}

// Two formulas joined by "and" ("Are p -> q and ~q -> ~p equivalent?"), for a
// capability of two formulas: the one "and" outside brackets whose both sides
// are whole formulas splits the run. Where another "and" stands outside
// brackets ("p and q and q and p"), where the split falls is not told.
std::optional<size_t> joining_and(const QuestionTokens& t, size_t first, size_t last) {
    std::optional<size_t> at;
    int depth = 0;
    for (size_t k = first; k < last; ++k) {
        if (t[k].kind == TokenKind::PunctToken) depth += t[k].raw == "(" ? 1 : t[k].raw == ")" ? -1 : 0;
        if (depth != 0 || t[k].kind != TokenKind::WordToken || t[k].text != "and") continue;
        if (at) return std::nullopt;
        at = k;
    }
    if (!at || *at == first || *at + 1 == last || !ask_is_formula(TokenSpan(t.data() + first, *at - first)) ||
        !ask_is_formula(TokenSpan(t.data() + *at + 1, last - *at - 1)))
        return std::nullopt;
    return at;
}

void read_two_formulas(InputReaderState& s, const InputDecl& one, const InputDecl& two) {
    const std::optional<std::vector<std::pair<size_t, size_t>>> runs = formula_runs(s);
    if (!runs || runs->size() != 1) return;
    const QuestionTokens& t = s.tokens;
    const auto [first, last] = (*runs)[0];
    const std::optional<size_t> at = joining_and(t, first, last);
    if (!at) return;
    const TokenSpan all(t.data(), t.size());
    s.store(one.symbol, InputValue::text(ask_typed_text(all, first, *at)), first, *at - 1);
    s.store(two.symbol, InputValue::text(ask_typed_text(all, *at + 1, last)), *at + 1, last - 1);
    for (size_t k = first; k < last; ++k) s.used[k] = true, s.text_words.insert(ask_fold_word(t[k].text));
}

}  // namespace

void ask_read_formula_texts(InputReaderState& s) {
    const InputDecl* open = nullptr;
    std::vector<const InputDecl*> formulas;
    for (const InputDecl& in : s.procedure.inputs)
        if (formula_input(in)) formulas.push_back(&in), open = s.filled(in) ? nullptr : &in;
    if (formulas.size() == 2 && !s.filled(*formulas[0]) && !s.filled(*formulas[1]))
        return read_two_formulas(s, *formulas[0], *formulas[1]);
    if (formulas.size() != 1 || !open) return;
    const QuestionTokens& t = s.tokens;
    const std::optional<std::vector<std::pair<size_t, size_t>>> runs = formula_runs(s);
    if (!runs || runs->size() != 1) return;
    const auto [first, last] = (*runs)[0];
    s.store(open->symbol, InputValue::text(ask_typed_text(TokenSpan(t.data(), t.size()), first, last)), first, last - 1);
    for (size_t k = first; k < last; ++k) s.used[k] = true, s.text_words.insert(ask_fold_word(t[k].text));
    // The truth values its variables are given, written as one run ("for p = 1, q = 0 and r = 1").
    for (const InputDecl& in : s.procedure.inputs) {
        if (!truth_values_input(in) || s.filled(in)) continue;
        // Found whatever an earlier step took of it: a run read in part is not the one given.
        const std::vector<bool> none(t.size(), false);
        std::vector<std::pair<size_t, size_t>> given;
        for (size_t k = 0; k < t.size(); ++k)
            if (const size_t end = truth_values_end(t, none, k); end > k) given.emplace_back(k, end), k = end;
        if (given.size() != 1) return;
        const auto [from, to] = given[0];
        for (size_t k = from; k < to; ++k)
            if (s.used[k]) return;
        s.store(in.symbol, InputValue::text(ask_typed_text(TokenSpan(t.data(), t.size()), from, to)), from, to - 1);
        for (size_t k = from; k < to; ++k) s.used[k] = true;
    }
}

}  // namespace wy
