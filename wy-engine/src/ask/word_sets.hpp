#pragma once
// The word sets the stages compare: the words of an input (its meaning and its
// symbol's pieces), whether a capability's texts hold a word, every word piece
// of the question, and a word's stem, so that words written in different forms
// meet.
//
//   ask_input_words("n_items", "number of items")  -> {"number", "item", "n"}
//   ask_word_stem("flipping")                      -> "flip"
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ask/reader_routines.hpp"
#include "ask/tokens.hpp"

namespace wy {

struct AskCapability;

WordSet ask_input_words(std::string_view symbol, std::string_view meaning);
// The same words, kept once and shared: no copy made for a reader that only looks.
std::shared_ptr<const WordSet> ask_input_words_shared(std::string_view symbol, std::string_view meaning);
// The words of a text (ask_words), kept once and shared: no copy made for a reader that only looks.
std::shared_ptr<const std::vector<std::string>> ask_words_shared(std::string_view text);
bool ask_capability_has_word(const std::vector<AskCapability>& capabilities, size_t c, const std::string& word);
// Every word piece of the question, folded.
WordSet ask_question_word_set(const QuestionTokens& tokens);
// The same set, shared with the other readers of the same tokens: no copy made.
std::shared_ptr<const WordSet> ask_question_word_set_shared(const QuestionTokens& tokens);

// The word without the endings of its forms ("flipping", "flips" and
// "flipped" are "flip"; "rotate" and "rotated" are "rotat"), so a condition
// written in one form matches a keyword written in another.
std::string ask_word_stem(std::string_view folded);

}  // namespace wy
