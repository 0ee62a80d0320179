#pragma once
// The last stage of symparse_expression; internal to the readers.
#include <optional>
#include <span>
#include <string_view>

#include "py/result.hpp"
#include "sym/kinds.hpp"
#include "symparse/readers.hpp"
#include "symparse/syntax.hpp"

namespace wy {

// The 19 function names the calculator reader knows, longest first: arcsin ...
// ln (arcsin and asin are both asin, ln and log both log, sqrt the power 1/2).
std::span<const std::string_view> symparse_function_names();

// The tree as an expression over the names; `text` is the caller's text, quoted
// in "unsupported syntax in {}". Other failures: "unknown name {} (this
// capability uses {})", "division by zero in the expression", "exponents are
// limited to 64 in size".
PyResult<ExprRef> symparse_tree_to_expr(const SyntaxNode& tree, std::string_view text, const VariableNames& names);

// The absolute value of a constant expression, or none when it has a free
// symbol or no finite double value.
std::optional<double> symparse_const_magnitude(const ExprNode& e);

}  // namespace wy
