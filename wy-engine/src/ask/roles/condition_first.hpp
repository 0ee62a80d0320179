#pragma once
// Values given to the question's own symbols in a clause that closes it say
// what they say where a question opens with them: "Is n prime for n = 91?"
// asks what "For n = 91, is n prime?" asks.
//
//   "Is n prime for n = 91?"         -> the tokens of "for n = 91 , is n prime?"
//   "Is n prime for m = 91?"         -> none: no symbol before the clause is m
//   "For n = 91, is n prime?"        -> none: the clause opens the question already
#include <optional>

#include "ask/tokens.hpp"

namespace wy {

// The tokens with that closing clause moved to the front, a comma (made up,
// spanning nothing) after it and the capital that opened the question in
// lower case; every token keeps its place in the question, so an account
// claims each as typed. None where the question closes with no
// such clause.
std::optional<QuestionTokens> ask_with_condition_first(const QuestionTokens& tokens);

}  // namespace wy
