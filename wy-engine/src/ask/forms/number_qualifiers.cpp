// Words that only say a stated value is a number, left out where questions
// meet documented forms.
//
// "Is the whole number 97 prime?", "Is the integer 97 prime?" and "Is 97
// prime?" ask the same. The form matcher compares word for word, so each such
// qualifier would need a documented question of its own, for every opening of
// every capability. Both sides leave it out before they are compared: the
// noun "number(s)", "integer(s)" or "fraction(s)" with the adjectives before it
// ("whole", "positive", ...) and a leading "the", right before a number or a
// list. The phrase must begin with "the", hold an adjective or begin the
// question, so that a noun naming something else stays ("prime number 97",
// "the binary number 101"); a noun not followed by a value ("the number of
// primes below 100") is never touched.
//
//   "Test whether the whole number 97 is prime"  ->  "Test whether 97 is prime"
//   "gcd of the numbers 84, 36 and 12"          ->  "gcd of 84, 36 and 12"
#include <algorithm>
#include <array>
#include <string_view>

#include "ask/forms.hpp"

namespace wy {

namespace {

constexpr std::array<std::string_view, 6> kNouns = {"number", "numbers", "integer", "integers", "fraction", "fractions"};
constexpr std::array<std::string_view, 7> kAdjectives = {"whole",       "positive", "natural", "non-negative",
                                                         "nonnegative", "given",    "rational"};

bool word_in(const QuestionToken& t, std::span<const std::string_view> words) {
    return t.kind == TokenKind::WordToken && std::find(words.begin(), words.end(), t.text) != words.end();
}

bool qualified_value_token(const QuestionToken& t) { return t.kind == TokenKind::NumberToken || t.kind == TokenKind::ListToken; }

// The first position of the qualifier that ends with the noun at `noun` (a
// value follows it), or `noun` + 1 when those words do not make one.
size_t qualifier_start(TokenSpan tokens, size_t noun) {
    size_t first = noun;
    while (first > 0 && word_in(tokens[first - 1], kAdjectives)) --first;
    const bool adjective = first < noun;
    if (first > 0 && tokens[first - 1].kind == TokenKind::WordToken && tokens[first - 1].text == "the") return first - 1;
    return adjective || first == 0 ? first : noun + 1;
}

}  // namespace

QuestionTokens ask_without_number_qualifiers(QuestionTokens&& tokens) {
    std::vector<bool> dropped;
    for (size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (!qualified_value_token(tokens[i + 1]) || !word_in(tokens[i], kNouns)) continue;
        const size_t first = qualifier_start(tokens, i);
        if (first > i) continue;
        if (dropped.empty()) dropped.assign(tokens.size(), false);
        std::fill(dropped.begin() + static_cast<std::ptrdiff_t>(first), dropped.begin() + static_cast<std::ptrdiff_t>(i + 1), true);
    }
    if (dropped.empty()) return std::move(tokens);
    QuestionTokens kept;
    kept.reserve(tokens.size());
    for (size_t i = 0; i < tokens.size(); ++i)
        if (!dropped[i]) kept.push_back(std::move(tokens[i]));
    return kept;
}

}  // namespace wy
