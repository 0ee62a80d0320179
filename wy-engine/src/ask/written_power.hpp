#pragma once
// A power written in a question, with a whole number added or taken away:
// "2^31 - 1", "10^9 + 7", "2^16". Where no input takes an exponent it is the
// one number it writes (2147483647), never its base or exponent alone.
#include <optional>
#include <string>

#include "ask/forms.hpp"
#include "ask/tokens.hpp"

namespace wy {

struct WrittenPower {
    size_t last = 0;                   // its last token
    std::string written;               // as typed, "2^31 - 1"
    std::optional<std::string> value;  // its digits; none when it is beyond 64 bits or not read whole
};

// The power whose base is the number at p: whole numbers, a base not itself
// an exponent, at most one whole number added or taken away. None when p
// starts no power.
std::optional<WrittenPower> ask_written_power(const QuestionTokens& tokens, size_t p);

// The tokens with each written power as the one number it is (its `raw` the
// digits, its `text` as written), for a comparison with documented questions
// that write no power. None when the tokens write no power, or one that does
// not read.
std::optional<QuestionTokens> ask_with_written_powers(TokenSpan tokens);

// Whether the tokens write a number to a power ("3^200"): such a documented
// question reads the power's parts, not its value.
bool ask_writes_power(TokenSpan tokens);

}  // namespace wy
