#pragma once
// The texts a question gives quoted after a word ('decrypt "WHAT IS GCD"'): the
// text is an operand of the question, whose words name no capability and ask
// nothing, and whose numbers are no number's value; only an input that holds a
// text takes it, whole.
#include <cstddef>
#include <vector>

#include "ask/tokens.hpp"

namespace wy {

// The tokens of [start, end) inside a text quoted after a word ('decrypt "WHAT IS GCD"'): the
// text the question gives, whose words name no capability and ask nothing. None where no word
// outside such texts says anything: a question that is all quoted is its words.
std::vector<bool> ask_text_quoted_after_word(const QuestionTokens& tokens, size_t start, size_t end);

}  // namespace wy
