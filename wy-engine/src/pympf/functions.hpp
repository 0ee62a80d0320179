#pragma once
// Elementary functions of runtime numbers at the working precision, by name:
// "exp", "log", "sin", "cos", "tan", "sec", "csc", "cot". In float mode, for
// any other name, or for an argument that is no number they answer NOT_HANDLED
// and the caller uses its double-precision function.
//   at 100 bits: mpf_call_function("sec", 0) -> mpf('1.0')
//                mpf_call_function("log", -1) -> Unsupported "mpc"
#include <string_view>

#include "pympf/convert.hpp"

namespace wy {

// The named function of x, an mpf (or a float while the working precision is
// 53 bits or less). log of a negative number or minus infinity fails with
// Unsupported "mpc"; sec, csc and cot of an exactly zero cosine or sine with
// ZeroDivision.
PyHookResult mpf_call_function(std::string_view name, const PyValue& x);
// mpf_call_function("exp", x); Unsupported "mp exp" where that is NOT_HANDLED.
PyValueResult mpf_exp_value(const PyValue& x);

}  // namespace wy
