// The sign of equivalence between two formulas, read as its word.
#include "ask/values/equivalence_sign.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "ask/values/typed_text.hpp"

namespace wy {

namespace {

bool equivalence_mark(const QuestionToken& t) { return t.kind == TokenKind::PunctToken && t.raw == "\u2261"; }

// A connective of propositional logic, as a formula types it.
bool equivalence_connective(const QuestionToken& t) {
    static constexpr std::array<std::string_view, 14> kConnectives = {
        "&", "|", "~", "!", "\u00AC", "\u2227", "\u2228", "\u2192", "\u2194", "\u2295", "\u21D2", "\u21D4", "->", "<->"};
    return t.kind == TokenKind::PunctToken && std::find(kConnectives.begin(), kConnectives.end(), t.raw) != kConnectives.end();
}

// Whether the tokens [first, last) are a formula's: only what a formula types, no number, and a connective.
bool writes_formula(const QuestionTokens& t, size_t first, size_t last) {
    if (first >= last) return false;
    bool connective = false;
    for (size_t k = first; k < last; ++k) {
        if (t[k].kind == TokenKind::NumberToken || !ask_continues_text(FormText::Shape::Formula, t[k])) return false;
        // An arrow typed in plain signs ("->", "=>") reaches here as its pieces, the ">" glued on.
        const bool arrow = k > first && t[k].raw == ">" && !t[k].space_before && (t[k - 1].raw == "-" || t[k - 1].raw == "=");
        connective = connective || equivalence_connective(t[k]) || arrow;
    }
    return connective;
}

// The one sign of equivalence and the tokens [first, last) of the formulas that reach it from
// each side; none where no formula written with a connective stands on each side of one such sign.
struct SignBetweenFormulas {
    size_t first = 0, at = 0, last = 0;
};

std::optional<SignBetweenFormulas> sign_between_formulas(const QuestionTokens& tokens) {
    const auto mark = std::find_if(tokens.begin(), tokens.end(), equivalence_mark);
    if (mark == tokens.end() || std::find_if(mark + 1, tokens.end(), equivalence_mark) != tokens.end()) return std::nullopt;
    const size_t at = static_cast<size_t>(mark - tokens.begin());
    // The formula on each side: the run of a formula's tokens that reaches the sign.
    size_t first = at, last = at + 1;
    while (first > 0 && ask_continues_text(FormText::Shape::Formula, tokens[first - 1]) &&
           tokens[first - 1].kind != TokenKind::NumberToken)
        --first;
    while (last < tokens.size() && ask_continues_text(FormText::Shape::Formula, tokens[last]) &&
           tokens[last].kind != TokenKind::NumberToken)
        ++last;
    if (!writes_formula(tokens, first, at) || !writes_formula(tokens, at + 1, last)) return std::nullopt;
    return SignBetweenFormulas{first, at, last};
}

QuestionTokens with_sign_as_word(QuestionTokens out, size_t at) {
    QuestionToken& word = out[at];
    word.kind = TokenKind::WordToken;
    word.raw = word.text = "equivalent";
    word.space_before = true;
    if (at + 1 < out.size()) out[at + 1].space_before = true;
    return out;
}

}  // namespace

std::optional<QuestionTokens> ask_with_equivalence_sign(const QuestionTokens& tokens) {
    const std::optional<SignBetweenFormulas> sign = sign_between_formulas(tokens);
    if (!sign) return std::nullopt;
    return with_sign_as_word(tokens, sign->at);
}

std::optional<QuestionTokens> ask_equivalence_sign_alone(const QuestionTokens& tokens) {
    const std::optional<SignBetweenFormulas> sign = sign_between_formulas(tokens);
    if (!sign) return std::nullopt;
    QuestionTokens out(tokens.begin() + static_cast<std::ptrdiff_t>(sign->first), tokens.begin() + static_cast<std::ptrdiff_t>(sign->last));
    out.front().space_before = false;
    return with_sign_as_word(std::move(out), sign->at - sign->first);
}

}  // namespace wy
