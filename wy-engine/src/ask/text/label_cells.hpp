#pragma once
// A name and its values set out as cells or a label, as a sheet or a form
// writes them: "phi;36", "GCD;48;36", "Check primality: 104729". The mark after
// the words says what "of" says ("phi of 36", "Check primality of 104729"), and
// a mark between two values parts them as a comma does.
//
//   "GCD;48;36"                 -> the tokens of "GCD of 48, 36"
//   "Check primality: 104729"   -> the tokens of "Check primality of 104729"
//   "Note 3: 15"                -> none: a number stands before the mark
//   "Primes: 10 or 20"          -> none: a word stands among the values
#include <optional>

#include "ask/tokens.hpp"

namespace wy {

// The tokens with those marks read as "of" and ",", each in its place in the
// question, so an account claims it as typed; none when the question is no
// run of words, one ':' or ';', and numbers parted by ';' or ','.
std::optional<QuestionTokens> ask_with_label_cells(const QuestionTokens& tokens);

}  // namespace wy
