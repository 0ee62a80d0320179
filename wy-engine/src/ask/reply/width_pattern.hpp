#pragma once
// A number written in binary digits, as many of them as the width the
// question gives ("11111011" beside "8-bit"), is a bit pattern of that width,
// not the integer it spells in decimal: "What is 11111011 in 8-bit two's
// complement as a decimal?" asks what the pattern stands for. An integer input
// is never read from it; the reply asks for the input and says the pattern
// is not read as it.
//
//   "What is 11111011 in 8-bit two's complement?"  {n: 11111011, bits: 8} -> {bits: 8}, needs n
//   "What is 11 in 8-bit two's complement?"        {n: 11, bits: 8} stays (two digits are no 8-bit pattern)
#include "ask/reading.hpp"
#include "ask/tokens.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// Takes off a reading's integer input read from such a pattern (the reading
// accounted for already: its `claims` say which token is which input's).
void ask_drop_width_patterns(const Procedure& procedure, const QuestionTokens& tokens, Reading& reading);

}  // namespace wy
