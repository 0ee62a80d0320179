// The texts a question gives quoted after a word, and where they stand.
#include "ask/values/quoted_texts.hpp"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

namespace wy {

namespace {

bool quoted_texts_double_quote(const QuestionToken& t) {
    return t.kind == TokenKind::PunctToken && (t.raw == "\"" || t.raw == "\u201C" || t.raw == "\u201D");
}

// The tokens inside a text quoted after a word ('decrypt "WHAT IS GCD"'): the text the
// question gives, whose words name no capability and ask nothing.
// A single quote mark opens a text only set apart before it and glued to the text ("Encrypt 'IS 97
// PRIME?'"), and closes it glued to its last token: no apostrophe, no prime of a value.
bool quoted_texts_single_quote(const QuestionToken& t) {
    return t.kind == TokenKind::PunctToken && (t.raw == "'" || t.raw == "\u2018" || t.raw == "\u2019");
}

std::vector<bool> quoted_texts_inside(const QuestionTokens& tokens, size_t start, size_t end) {
    std::vector<bool> inside(tokens.size(), false);
    for (size_t open = start; open < end; ++open) {
        if (open == start || tokens[open - 1].kind != TokenKind::WordToken) continue;
        const bool single = quoted_texts_single_quote(tokens[open]) && tokens[open].space_before && open + 1 < end &&
                            !tokens[open + 1].space_before;
        if (!single && !quoted_texts_double_quote(tokens[open])) continue;
        size_t close = open + 1;
        while (close < end && !(single ? quoted_texts_single_quote(tokens[close]) && !tokens[close].space_before
                                       : quoted_texts_double_quote(tokens[close])))
            ++close;
        if (close >= end) continue;
        // A sentence a verb of saying quotes is a question, no text the question gives: 'My professor
        // asked "Is p | q -> p a tautology?"' asks what it quotes ('he said "ATTACK"' gives a text).
        static constexpr std::string_view kSaying[] = {"asked", "asks", "ask", "wrote", "writes", "write",
                                                       "said", "says", "say", "asking", "saying"};
        const std::string before = ask_lower(tokens[open - 1].text);
        size_t words = 0;
        for (size_t k = open + 1; k < close; ++k) words += tokens[k].kind == TokenKind::WordToken;
        // So is one that closes on a question mark ('asked "Is 91 prime?"'); and a quote without a
        // word ('Is "97" prime?') is a value's marks, no text.
        const bool question = words >= 3 || tokens[close - 1].raw == "?";
        if (words == 0 || (question && std::find(std::begin(kSaying), std::end(kSaying), before) != std::end(kSaying))) {
            open = close;
            continue;
        }
        for (size_t k = open + 1; k < close; ++k) inside[k] = true;
        open = close;
    }
    return inside;
}

}  // namespace

std::vector<bool> ask_text_quoted_after_word(const QuestionTokens& tokens, size_t start, size_t end) {
    std::vector<bool> quoted = quoted_texts_inside(tokens, start, end);
    // Most questions quote no text: nothing to weigh the words outside against.
    if (std::find(quoted.begin(), quoted.end(), true) == quoted.end()) return quoted;
    // Only where the words outside the text say something: a question that is all quoted is its words.
    bool outside = false;
    for (size_t i = start; i < end && !outside; ++i)
        outside = !quoted[i] && tokens[i].kind == TokenKind::WordToken && !ask_is_stop_word(ask_fold_word(ask_without_apostrophes(tokens[i].text)));
    if (!outside) quoted.assign(tokens.size(), false);
    return quoted;
}

}  // namespace wy
