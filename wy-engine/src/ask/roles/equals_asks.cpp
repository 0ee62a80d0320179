// "phi(48) = ?": the sign that asks for the value before it.
#include "ask/roles/equals_asks.hpp"

namespace wy {

std::optional<QuestionTokens> ask_with_equals_asking(const QuestionTokens& tokens) {
    // The sign and its marks close the question, or the sentence that asks, with words after it that ask
    // nothing more ("p(5) = ? thx", "fib(49) = ? Show work."): no other sign or mark asks there.
    const auto mark = [&](size_t k, std::string_view raw) { return tokens[k].kind == TokenKind::PunctToken && tokens[k].raw == raw; };
    size_t e = tokens.size();
    if (e > 0 && !mark(e - 1, "=") && !mark(e - 1, "?"))
        for (size_t k = e; k > 0; --k) {
            if (mark(k - 1, "=")) return std::nullopt;
            if (mark(k - 1, "?")) {
                e = k;
                break;
            }
        }
    while (e > 0 && tokens[e - 1].kind == TokenKind::PunctToken && tokens[e - 1].raw == "?") --e;
    if (e < 2 || tokens[e - 1].kind != TokenKind::PunctToken || tokens[e - 1].raw != "=") return std::nullopt;
    // What the sign asks the value of closes there: a number, a list or a
    // call's arguments ("17", "(12, 18)", "phi(48)", "10!/(2! 3! 5!)"), or a
    // letter asked for as "x is?" asks it ("12x = 2 mod 45, x = ?").
    const QuestionToken& before = tokens[e - 2];
    const bool letter = before.kind == TokenKind::WordToken && ask_char_count(before.raw) == 1;
    const bool closes = letter || before.kind == TokenKind::NumberToken || before.kind == TokenKind::ListToken ||
                        (before.kind == TokenKind::PunctToken && (before.raw == ")" || before.raw == "]"));
    if (!closes) return std::nullopt;
    QuestionTokens out = tokens;
    QuestionToken& sign = out[e - 1];
    sign.kind = TokenKind::WordToken;
    sign.raw = sign.text = "is";
    return out;
}

std::optional<QuestionTokens> ask_with_congruence_asking(const QuestionTokens& tokens) {
    const auto punct = [&](size_t k, std::string_view raw) {
        return k < tokens.size() && tokens[k].kind == TokenKind::PunctToken && tokens[k].raw == raw;
    };
    const auto modulus_word = [&](size_t k) {
        return k < tokens.size() && tokens[k].kind == TokenKind::WordToken &&
               (tokens[k].text == "mod" || tokens[k].text == "modulo" || tokens[k].text == "pmod");
    };
    for (size_t i = 1; i + 2 < tokens.size(); ++i) {
        if (!punct(i, "\u2261") && !punct(i, "=")) continue;
        if (!punct(i + 1, "?") || !(modulus_word(i + 2) || (punct(i + 2, "(") && modulus_word(i + 3)))) continue;
        const QuestionToken& before = tokens[i - 1];
        const bool closes = before.kind == TokenKind::NumberToken || before.kind == TokenKind::ListToken ||
                            (before.kind == TokenKind::PunctToken && (before.raw == ")" || before.raw == "]"));
        if (!closes) continue;
        QuestionTokens out = tokens;
        out[i].kind = out[i + 1].kind = TokenKind::WordToken;
        out[i].raw = out[i].text = "is";
        out[i + 1].raw = out[i + 1].text = "what";
        return out;
    }
    return std::nullopt;
}

}  // namespace wy
