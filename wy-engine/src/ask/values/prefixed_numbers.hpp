#pragma once
// Whole numbers written with a base prefix: "0x61", "0b1111111", "0o17". The
// tokenizer cuts them into the digit 0 and a word glued to it ("x61"); read,
// each is one number token of the value it writes, spanning the prefix and the
// digits as typed ("Is 0x61 prime?" -> "Is 97 prime?").
//
//   "0x1E"     -> 30
//   "0b101"    -> 5
//   "0o17"     -> 15
//   "0x1G"     -> none (G is no hexadecimal digit)
//   "10x12"    -> none (the prefix is a lone 0)
#include <optional>

#include "ask/tokens.hpp"

namespace wy {

// The tokens with each prefixed number as one number token. None when the
// tokens hold none, or a prefixed number beyond 2^53 (no double holds it).
std::optional<QuestionTokens> ask_with_prefixed_numbers(const QuestionTokens& tokens);

// The tokens with each prefixed number as its digits and the base the prefix
// names, for a reading that takes digits as text: "Convert 0xFF to decimal"
// -> "Convert FF from base 16 to decimal". The digits span the word typed
// after the 0 ("xFF"), the words of the base the 0. None where the tokens hold no prefixed number.
std::optional<QuestionTokens> ask_with_prefixed_digits(const QuestionTokens& tokens);

}  // namespace wy
