// A name and its values written as cells or a label.
#include "ask/text/label_cells.hpp"

namespace wy {

namespace {

bool cell_mark(const QuestionToken& t, bool first) {
    return t.kind == TokenKind::PunctToken && (t.raw == ";" || (first ? t.raw == ":" : t.raw == ","));
}

}  // namespace

std::optional<QuestionTokens> ask_with_label_cells(const QuestionTokens& tokens) {
    size_t end = tokens.size();
    while (end > 0 && tokens[end - 1].kind == TokenKind::PunctToken &&
           (tokens[end - 1].raw == "?" || tokens[end - 1].raw == "." || tokens[end - 1].raw == "!"))
        --end;
    // The words: no number among them, so the values after the mark are all the question gives.
    size_t words = 0;
    while (words < end && tokens[words].kind == TokenKind::WordToken) ++words;
    if (words == 0 || words + 2 > end || !cell_mark(tokens[words], true)) return std::nullopt;
    for (size_t k = words + 1; k < end; ++k) {
        const bool value = (k - words) % 2 == 1;
        if (value ? tokens[k].kind != TokenKind::NumberToken : !cell_mark(tokens[k], false)) return std::nullopt;
    }
    if ((end - words) % 2 != 0) return std::nullopt;  // a mark left with no value after it
    QuestionTokens out = tokens;
    for (size_t k = words; k < end; k += 2) {
        QuestionToken& mark = out[k];
        if (k == words) {
            mark.kind = TokenKind::WordToken;
            mark.raw = mark.text = "of";
            mark.space_before = true;
        } else {
            mark.raw = mark.text = ",";
        }
        out[k + 1].space_before = true;
    }
    return out;
}

}  // namespace wy
