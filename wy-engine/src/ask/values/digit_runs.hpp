#pragma once
// Digits of a base above ten typed as one run: "1A3", "FF", "7f". The
// tokenizer cuts "1A3" into the number 1 and the word "A3"; read, each run is
// one number token whose text is its digits as typed, for a capability that
// reads digits as text ("Convert the hex number 1A3 to binary" reads as
// "Convert the hex number 255 to binary" does). A run holds a digit and a
// letter, or two capitals or more that are all digits of base 16, or two
// lower-case letters or more of base 16 right beside a name of base 16 ("ff
// hex", "hex ff", "ab from base 16"); a word alone ("A", "to", "BEEF" is one)
// is left a word only where it is not.
//
//   "Convert 1A3 to binary"  -> "1A3" one number token
//   "Convert FF from hex"    -> "FF" one number token
//   "Convert ff hex to binary" -> "ff" one number token
//   "Convert ff to binary"   -> none ("ff" names no base of its own)
//   "Convert A to binary"    -> none (one letter is a word)
//   "Convert GG to binary"   -> none (no run of digits)
//   "Convert 1e3 from hex"   -> "1e3" one number token of no value (not 1000)
#include <optional>

#include "ask/tokens.hpp"

namespace wy {

// The tokens with each such run as one number token spanning it. None where
// the tokens hold none.
std::optional<QuestionTokens> ask_with_digit_runs(const QuestionTokens& tokens);

}  // namespace wy
