#pragma once
// Which vocabulary words one query word may stand for: the word itself (1.0),
// a longer word it begins (0.85 while being typed, else 0.7; from three
// characters on, or two while typed) and, from four characters on, a word at
// edit distance 1 (0.65) or, from seven, 2 (0.5).
//
//   "prime" against "primes": prefix 0.7;  "primes" against "prime": distance 1, 0.65
//   "gcd" against "gdc": no match (three characters never match by distance)
#include <string>
#include <string_view>
#include <vector>

namespace wy {

struct WordMatch {
    std::string word;
    float score = 0;
};

using MatchList = std::vector<WordMatch>;

inline constexpr size_t ASK_FUZZY_LIMIT = 40;

// At most 40 matches, score descending, then word ascending by bytes.
MatchList ask_fuzzy_match(const std::vector<std::string>& vocabulary, std::string_view word, bool partial);

}  // namespace wy
