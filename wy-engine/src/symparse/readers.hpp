#pragma once
// Readers of typed expression text into exact expressions over a caller's list
// of variable names. Each answers an expression or a Value error whose message
// the caller passes on or words into its own.
//
//   symparse_expression("2xy", {"x", "y"})  -> 2*x*y
//   symparse_expression("foo", {"x", "y"})  -> "unknown name 'foo' (this capability uses x, y)"
//   symparse_formula("x^9", {"x"})          -> "cannot read the expression 'x^9': only small
//                                               rational exponents are allowed"
#include <string>
#include <string_view>
#include <vector>

#include "py/result.hpp"
#include "sym/kinds.hpp"

namespace wy {

using VariableNames = std::vector<std::string>;

// Python expression syntax, at most 400 characters and tree weight 119: numbers,
// the names, pi, + - * / and powers whose constant exponent is a number of
// absolute value at most 8, and sin cos tan asin acos atan exp log sqrt.
inline constexpr size_t SYMPARSE_MAX_CHARS = 400;
inline constexpr uint64_t SYMPARSE_MAX_WEIGHT = 119;
PyResult<ExprRef> symparse_read(std::string_view text, const VariableNames& names);

// A formula as people type it: "^" for powers, typographic signs, pi and the
// superscripts two and three, brackets, ln, implicit products (2x, 3(x+1), xy),
// hyperbolic functions. A result holding zoo or NaN is refused.
PyResult<ExprRef> symparse_formula(std::string_view text, const VariableNames& names);

// Calculator notation (implicit products, "^", sin^2(x), superscripts, e and
// pi, arcsin ... ln), at most 300 characters and tree weight 159; constant
// exponents of absolute value at most 64.
inline constexpr size_t EXPRESSION_TEXT_LIMIT = 300;
inline constexpr uint64_t EXPRESSION_TREE_LIMIT = 160;
PyResult<ExprRef> symparse_expression(std::string_view text, const VariableNames& names);

// Every match of a fixed pattern replaced as Python's re.sub does (count 0),
// through the thread's pattern cache; a failing substitution leaves the text as
// it was. A fixed pattern that does not compile is an engine defect.
PyResult<std::string> symparse_regex_replace(std::string_view pattern, std::string_view replacement, std::string text);

}  // namespace wy
