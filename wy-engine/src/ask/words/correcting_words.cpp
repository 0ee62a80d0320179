// Words that take back what was asked (correcting_words.hpp).
#include "ask/words/correcting_words.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace wy {

namespace {

constexpr std::array<std::string_view, 9> kTakingBack = {"sorry", "oops", "actually", "meant", "correction",
                                                         "rather", "instead", "wait", "scratch"};

bool correcting_word_is(const QuestionToken& t, std::string_view w) { return t.kind == TokenKind::WordToken && t.text == w; }

// "Sorry for ...", "sorry if ...": an apology, which takes nothing back.
bool apologises_for(const QuestionTokens& t, size_t i) {
    static constexpr std::array<std::string_view, 5> kAfterApology = {"for", "if", "about", "to", "in"};
    return correcting_word_is(t[i], "sorry") && i + 1 < t.size() && t[i + 1].kind == TokenKind::WordToken &&
           std::find(kAfterApology.begin(), kAfterApology.end(), t[i + 1].text) != kAfterApology.end();
}

}  // namespace

bool ask_sets_apart_at(const QuestionTokens& t, size_t i) {
    return i + 1 < t.size() && ((correcting_word_is(t[i], "rather") && correcting_word_is(t[i + 1], "than")) ||
                                (correcting_word_is(t[i], "instead") && correcting_word_is(t[i + 1], "of")));
}

bool ask_never_mind_at(const QuestionTokens& t, size_t i) {
    return i + 1 < t.size() && correcting_word_is(t[i], "never") && correcting_word_is(t[i + 1], "mind");
}

bool ask_corrects_at(const QuestionTokens& t, size_t i) {
    if (i >= t.size()) return false;
    if (ask_never_mind_at(t, i)) return true;
    // "I mean 59" corrects as "I meant 59" does; "mean" alone is also a noun ("the mean of").
    if (correcting_word_is(t[i], "mean") && i > 0 && t[i - 1].kind == TokenKind::WordToken && t[i - 1].raw == "I") return true;
    if (t[i].kind != TokenKind::WordToken) return false;
    const std::string w = ask_without_apostrophes(t[i].text);
    return std::find(kTakingBack.begin(), kTakingBack.end(), w) != kTakingBack.end() &&
           !ask_sets_apart_at(t, i) && !apologises_for(t, i);
}

}  // namespace wy
