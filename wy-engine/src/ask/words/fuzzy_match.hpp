#pragma once
// Which vocabulary words one query word may stand for: the word itself (1.0),
// a longer word it begins (0.85 while being typed, else 0.7; from three
// characters on, or two while typed) and, from four characters on, a word at
// edit distance 1 (0.65) or, from seven, 2 (0.5).
//
//   "prime" against "primes": prefix 0.7;  "primes" against "prime": distance 1, 0.65
//   "gcd" against "gdc": no match (three characters never match by distance)
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wy {

struct AskIndex;

struct WordMatch {
    std::string word;
    float score = 0;
};

using MatchList = std::vector<WordMatch>;

inline constexpr size_t ASK_FUZZY_LIMIT = 40;
// The code points of a word the distance reads, at most.
inline constexpr size_t ASK_FUZZY_LETTERS = 40;

// The letters among a word's code points, one bit each (letters whose codes
// are 64 apart share one). Each letter left out, added or changed takes at
// most two letters out of those both words hold, and two swapped none: words
// whose sets differ in more than 2d bits are more than d such errors apart.
// Letters that share a bit only make two sets look nearer.
uint64_t ask_letter_set(std::u32string_view points);

// The bits two letter sets do not share. Counted here rather than by
// std::popcount, which the build's target (no popcnt instruction) makes a call
// into libgcc for each of the hundreds of thousands of words a search weighs.
inline size_t ask_letters_apart(uint64_t a, uint64_t b) {
    uint64_t x = a ^ b;
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<size_t>((x * 0x0101010101010101ULL) >> 56);
}

// A vocabulary with what the distance reads of each word worked out once:
// its first 40 code points and the set of letters among them.
struct FuzzyVocabulary {
    struct Word {
        std::string_view text;   // into the vocabulary it was made of, which outlives it
        std::u32string points;   // the first ASK_FUZZY_LETTERS code points
        uint64_t letters = 0;    // ask_letter_set of the points
    };
    std::vector<Word> words;  // ascending by bytes (the index's vocabulary's own order)
    // The places in `words` of the words of each number of points (0 to
    // ASK_FUZZY_LETTERS), ascending: the words a distance may be counted to
    // are those of a few lengths.
    std::vector<std::vector<uint32_t>> of_length;
};

FuzzyVocabulary ask_fuzzy_vocabulary(const std::vector<std::string>& vocabulary);
// The index's vocabulary, made once per index by its first question.
const FuzzyVocabulary& ask_fuzzy_vocabulary(const AskIndex& index);

// At most 40 matches, score descending, then word ascending by bytes.
MatchList ask_fuzzy_match(const FuzzyVocabulary& vocabulary, std::string_view word, bool partial);
MatchList ask_fuzzy_match(const std::vector<std::string>& vocabulary, std::string_view word, bool partial);

}  // namespace wy
