#pragma once
// Routines shared by the two question readers (procedures and formulas): the
// words of a phrase, the words written around a stated number and their score
// against a quantity's words, and the one-to-one pairing of stated values with
// quantities that takes a pair only when it clearly beats its rivals.
//
//   ask_assign([[3, 2]], 1.25)   -> pairs (0, 0); column 1 left
//   ask_assign([[3, 2.5]], 1.25) -> nothing paired: 2.5 x 1.25 > 3 blocks the row
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ask/tokens.hpp"

namespace wy {

using WordSet = std::unordered_set<std::string>;
using WordWeights = std::unordered_map<std::string, float>;
using ScoreMatrix = std::vector<std::vector<float>>;

// Words that name a collection of data or one of its members.
extern const std::array<std::string_view, 26> DATA_SET_WORDS;
bool ask_is_data_set_word(std::string_view word);

struct ContextWord {
    std::string word;  // folded
    float weight = 0;
};

struct Assignment {
    std::vector<std::pair<size_t, size_t>> pairs;  // (row, column) in the order made
    std::vector<size_t> rows_left;                 // ascending
    std::vector<size_t> columns_left;              // ascending
};

// The text lower-cased, "-" and "_" made blanks, tokenized: its word pieces.
std::vector<std::string> ask_phrase_words(std::string_view text);

// True when `phrase` (not empty) occurs as a contiguous run of `words`.
bool ask_phrase_found(const std::vector<std::string>& phrase, const std::vector<std::string>& words);

// Up to six words before the number at p (weights 1.0, 1.0, then 0.8) and up
// to three after its unit of span u (1.5, then 0.5), nearest first.
std::vector<ContextWord> ask_context_words(const QuestionTokens& tokens, size_t p, size_t u);

// Sum over the distinct context words in `set` of max(word weight, 0.5) x weight
// (factor 1.0 for a word without a weight).
float ask_context_score(const std::vector<ContextWord>& words, const WordSet& set, const WordWeights& weights);

// Greedy pairing of rows with columns; a pair needs m times every rival in its
// row and its column.
Assignment ask_assign(const ScoreMatrix& matrix, float m);

WordSet ask_word_set(std::vector<std::string> words);

// Words of `a` that `b` also holds.
size_t ask_common_count(const WordSet& a, const WordSet& b);

}  // namespace wy
