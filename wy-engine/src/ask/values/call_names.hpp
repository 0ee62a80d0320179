#pragma once
// A function's name written as one word with a capital at each of its words,
// as program code writes names: "EulerPhi(36)" calls the function the words
// "Euler phi" name, "isPrime(97)" the one "is prime" names. Read with the
// words apart, a capability named by them is named as if typed with blanks.
//
//   "Let b = 36. EulerPhi(x)" -> the tokens of "Let b = 36. Euler Phi(x)"
//   "nCr(5, 2)"               -> none: "n" alone is no word of a name
#include <optional>

#include "ask/tokens.hpp"

namespace wy {

// The tokens with each word glued to the bracket of a call split where a small
// letter meets a capital, each piece spanning its own letters as typed; none
// where no called name is written so, or a piece would be a single letter.
std::optional<QuestionTokens> ask_with_call_names_apart(const QuestionTokens& tokens);

}  // namespace wy
