#pragma once
// The sign of equivalence written between two formulas says what the word
// "equivalent" says there: "p → q ≡ q → p ?" asks what "p → q equivalent
// q → p ?" asks. Between numbers the sign is a congruence's, and stays one.
//
//   "p → q ≡ ¬q → ¬p ?"     -> the tokens of "p → q equivalent ¬q → ¬p ?"
//   "3x ≡ 4 (mod 7)"         -> none: a number stands beside the sign
//   "p ≡ q"                  -> none: no connective writes a formula
#include <optional>

#include "ask/tokens.hpp"

namespace wy {

// The tokens with that sign read as the word, in its place in the question,
// so an account claims it as typed; none where no formula written with a
// connective stands on each side of one such sign.
std::optional<QuestionTokens> ask_with_equivalence_sign(const QuestionTokens& tokens);

// The two formulas and that sign alone, the sign read as its word ("Show that p → q ≡ ¬q → ¬p, or
// give a counterexample" -> "p → q equivalent ¬q → ¬p"): what the sign asks, whatever the words
// around it ask besides; none where `ask_with_equivalence_sign` finds none.
std::optional<QuestionTokens> ask_equivalence_sign_alone(const QuestionTokens& tokens);

}  // namespace wy
