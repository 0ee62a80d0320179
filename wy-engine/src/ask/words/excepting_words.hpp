#pragma once
// Words that take a value out of what is asked: "the prime factorization of 360,
// excluding the factor 2", "the next prime after 100 other than 101", "phi(36)
// except for the value 5". The value so taken out is what the answer leaves
// out, never a value of an input: the number the question is about stays the
// one written before it.
//
//   ask_excepted_value(tokens of "... of 360, excluding the factor 2.", index of "2") -> true
//   ask_excepted_value(tokens of "... of 360, excluding the factor 2.", index of "360") -> false
#include <cstddef>

#include "ask/tokens.hpp"

namespace wy {

// Whether the number at p is one a word of exception before it takes out.
bool ask_excepted_value(const QuestionTokens& tokens, size_t p);

}  // namespace wy
