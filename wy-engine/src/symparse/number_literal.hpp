#pragma once
// The number literals of the expression parser; internal to it.
#include <string_view>

#include "symparse/syntax.hpp"

namespace wy {

// An Int, a Float or (for an imaginary literal) a Constant node, or nullptr when
// Python would refuse the literal: "0x1F" -> Int 31, "1_000" -> Int 1000,
// "1.5e3" -> Float, "2j" -> Constant; "007", "1__0", "0b2", "1e", "1.2.3" -> nullptr.
SyntaxTree symparse_number(std::string_view text);

}  // namespace wy
