#pragma once
// An equals sign with nothing after it but the question's end asks for the
// value of what stands before it, as "is" does: "phi(48) = ?" asks what
// "phi(48) is?" asks, "gcd(12, 18) =" what "gcd(12, 18) is".
//
//   "C(100, 3) = ?"        -> the tokens of "C(100, 3) is ?", the "=" read as "is"
//   "12x = 2 mod 45, x = ?" -> "... x is ?", the letter asked for
//   "x + y = 10"           -> none: a value stands after the sign
//   "= ?"                  -> none: nothing stands before it
#include <optional>

#include "ask/tokens.hpp"

namespace wy {

// The tokens with that sign read as the word "is" (its place in the question
// kept, so an account claims the sign as typed); none when the question ends
// in no such sign.
std::optional<QuestionTokens> ask_with_equals_asking(const QuestionTokens& tokens);

// A congruence whose one side is a lone question mark asks for the residue of
// the other, as "is what" does: "17 ≡ ? (mod 5)" asks what "17 is what (mod 5)"
// asks. The tokens with the sign read as "is" and the mark as "what" (their
// places kept); none where no value, that sign and that mark stand before a
// modulus ("mod", "(mod", "modulo").
std::optional<QuestionTokens> ask_with_congruence_asking(const QuestionTokens& tokens);

}  // namespace wy
