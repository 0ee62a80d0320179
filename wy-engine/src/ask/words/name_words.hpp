#pragma once
// Whether a question's word that the model writes only as a name stands for
// that name. "Bell" of "Bell numbers" is a name; a question's "bells" that
// ring every 12 minutes is the word of the language it is typed as, and names
// no capability. A word is read as the name where the question capitalises it
// (a word in capitals throughout is shouted, no name), or writes it as the name is used: the name's own spelling
// before a value, a bracket or the word the model's names write after it
// ("bell(5)", "bell 15", "bell numbers"). A word the language does not know
// in lower case ("lucas", "fibonacci") can only be the name.
//
//   "Two bells ring every 12 minutes"  -> "bells" is no name
//   "bell number 6", "Bell 9"          -> the name
#include <cstddef>
#include <string>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/tokens.hpp"

namespace wy {

// Whether the word token at `i` is a word of the language where the model
// writes the same word only as a name: it names nothing.
bool ask_name_typed_as_word(const AskIndex& index, const QuestionTokens& tokens, size_t i);

// The words a token list counts, folded: a number or "per" right before them ("4 shifts", "3 per
// shift"). Gathered once for a walk over the list's words.
std::vector<std::string> ask_counted_words(const QuestionTokens& tokens);

// Whether the word token at `i` is a thing the question counts (one of `counted`, the list's counted
// words, there or where the question writes the same word elsewhere) where the model's word is the
// name of an input no documented question counts: "shift" of a cipher, the name of its value, is
// another sense, and names nothing.
bool ask_counted_thing_of_no_capability(const AskIndex& index, const QuestionTokens& tokens, size_t i,
                                        const std::vector<std::string>& counted);

}  // namespace wy
