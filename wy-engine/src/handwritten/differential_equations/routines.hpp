#pragma once
// The differential-equation model's routines. Three read formulas here:
//   "_fn"           -> a double-valued function of the names (default t, y)
//   "compile_float" -> the same from an expression value
//   "parse_text"    -> the formula as an expression value
// Every other name goes to ode_dispatch, which answers NOT_HANDLED for a name
// it does not know.
#include <span>
#include <string_view>

#include "handwritten/registry.hpp"
#include "py/hooks.hpp"

namespace wy {

// Sorted by name.
std::span<const HwNamedRoutine> hw_ode_formula_routines();

// The differential-equation computations by routine name.
PyHookResult ode_dispatch(std::string_view routine, std::span<const PyValue> args);

}  // namespace wy
