// Bases written as subscripts on a number's digits.
#include "ask/values/subscript_bases.hpp"

#include <algorithm>
#include <cmath>

namespace wy {

namespace {

bool subscript_punct_is(const QuestionToken& t, std::string_view raw) { return t.kind == TokenKind::PunctToken && t.raw == raw; }

// A piece of a number's digits: plain digits, or capitals and digits ("A", "F4").
bool subscript_digits_piece(const QuestionToken& t) {
    if (t.raw.empty()) return false;
    if (t.kind == TokenKind::NumberToken)
        return std::all_of(t.raw.begin(), t.raw.end(), [](char c) { return c >= '0' && c <= '9'; });
    return t.kind == TokenKind::WordToken &&
           std::all_of(t.raw.begin(), t.raw.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

// The digits typed together that end right before `mark` begin with a digit: a number, not a name ("F₇").
bool subscript_digits_before(const QuestionTokens& t, size_t mark) {
    size_t k = mark;
    while (k > 0 && subscript_digits_piece(t[k - 1]) && (k == mark || !t[k].space_before)) --k;
    // A base's own number carries no base of its own ("in base 7₂" is no "base 7 base 2").
    const bool a_base = k > 0 && t[k - 1].kind == TokenKind::WordToken && (t[k - 1].text == "base" || t[k - 1].text == "radix");
    return k < mark && t[k].kind == TokenKind::NumberToken && !a_base;
}

bool subscript_base_number(const QuestionToken& t) {
    return t.kind == TokenKind::NumberToken && !t.space_before && t.value >= 2 && t.value <= 36 &&
           std::floor(t.value) == t.value && std::all_of(t.raw.begin(), t.raw.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<QuestionTokens> ask_with_subscript_bases(const QuestionTokens& tokens) {
    QuestionTokens out;
    bool changed = false;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const QuestionToken& t = tokens[i];
        const bool mark = subscript_punct_is(t, "_") && !t.space_before && i > 0 && subscript_digits_before(tokens, i);
        if (!mark || i + 1 >= tokens.size() || !subscript_base_number(tokens[i + 1])) {
            out.push_back(t);
            continue;
        }
        QuestionToken word = t;
        word.kind = TokenKind::WordToken;
        word.raw = word.text = "base";
        word.value = std::nan("");
        word.space_before = true;
        out.push_back(std::move(word));
        QuestionToken number = tokens[i + 1];
        number.space_before = true;
        out.push_back(std::move(number));
        ++i;
        changed = true;
    }
    if (!changed) return std::nullopt;
    return out;
}

}  // namespace wy
