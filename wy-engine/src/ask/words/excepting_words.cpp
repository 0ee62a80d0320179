// Words that take a value out of what is asked (excepting_words.hpp).
#include "ask/words/excepting_words.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace wy {

namespace {

bool excepting_word_is(const QuestionToken& t, std::string_view w) { return t.kind == TokenKind::WordToken && t.text == w; }

// The word at i, alone or with the one after it, takes out what follows it.
bool excepts_at(const QuestionTokens& t, size_t i) {
    static constexpr std::array<std::string_view, 7> kExcepting = {"except",  "excepting", "excluding", "exclude",
                                                                   "besides", "ignoring",  "without"};
    if (t[i].kind != TokenKind::WordToken) return false;
    if (std::find(kExcepting.begin(), kExcepting.end(), t[i].text) != kExcepting.end()) return true;
    if (i + 1 >= t.size()) return false;
    return (excepting_word_is(t[i], "other") && excepting_word_is(t[i + 1], "than")) ||
           ((excepting_word_is(t[i], "apart") || excepting_word_is(t[i], "aside")) && excepting_word_is(t[i + 1], "from"));
}

}  // namespace

bool ask_excepted_value(const QuestionTokens& t, size_t p) {
    // Back from the number over the few words that name what is taken out ("the factor",
    // "for the value") and the entries of a list it takes out ("except 3, 5 and 7"),
    // never past the end of a sentence or a clause.
    constexpr size_t kReach = 4;
    size_t words = 0;
    for (size_t k = p; k-- > 0;) {
        const QuestionToken& x = t[k];
        if (x.kind == TokenKind::NumberToken || x.kind == TokenKind::ListToken) continue;
        if (x.kind == TokenKind::PunctToken) {
            if (x.raw == "," && k + 1 < t.size() && t[k + 1].kind == TokenKind::NumberToken) continue;
            return false;
        }
        if (x.kind != TokenKind::WordToken) return false;
        if (excepts_at(t, k) || (k > 0 && excepts_at(t, k - 1) && (t[k].text == "than" || t[k].text == "from"))) return true;
        // "with no part equal to 1": the value none of the things may be is taken out, no input's.
        if (x.text == "no" && std::any_of(t.begin() + static_cast<std::ptrdiff_t>(k) + 1, t.begin() + static_cast<std::ptrdiff_t>(p),
                                          [](const QuestionToken& w) { return excepting_word_is(w, "equal") || excepting_word_is(w, "equals"); }))
            return true;
        if (++words > kReach) return false;
    }
    return false;
}

}  // namespace wy
