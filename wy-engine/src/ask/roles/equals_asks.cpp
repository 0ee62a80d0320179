// "phi(48) = ?": the sign that asks for the value before it.
#include "ask/roles/equals_asks.hpp"

namespace wy {

std::optional<QuestionTokens> ask_with_equals_asking(const QuestionTokens& tokens) {
    size_t e = tokens.size();
    while (e > 0 && tokens[e - 1].kind == TokenKind::PunctToken && tokens[e - 1].raw == "?") --e;
    if (e < 2 || tokens[e - 1].kind != TokenKind::PunctToken || tokens[e - 1].raw != "=") return std::nullopt;
    // What the sign asks the value of closes there: a number, a list or a
    // call's arguments ("17", "(12, 18)", "phi(48)", "10!/(2! 3! 5!)").
    const QuestionToken& before = tokens[e - 2];
    const bool closes = before.kind == TokenKind::NumberToken || before.kind == TokenKind::ListToken ||
                        (before.kind == TokenKind::PunctToken && (before.raw == ")" || before.raw == "]"));
    if (!closes) return std::nullopt;
    QuestionTokens out = tokens;
    QuestionToken& sign = out[e - 1];
    sign.kind = TokenKind::WordToken;
    sign.raw = sign.text = "is";
    return out;
}

}  // namespace wy
