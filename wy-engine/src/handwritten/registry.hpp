#pragma once
// Hand-written routines, reached by a name of the form "model:routine"
// ("discrete_math:_dfs"); a name without a colon belongs to the default model.
//
//   hw_call("discrete_math:prime_counting", {10}) -> {"count": 4}
//   hw_call("discrete_math:fib", {})             -> Unsupported "no hand-written discrete_math.fib"
#include <span>
#include <string_view>

#include "py/value.hpp"

namespace wy {

// Model ids of the subject models whose routines the registry knows.
inline constexpr std::string_view HW_DISCRETE_MATH = "discrete_math";
inline constexpr std::string_view HW_DEFAULT_MODEL = "calculus";
inline constexpr std::string_view HW_ODE_MODEL = "differential_equations";
inline constexpr std::string_view HW_DEBYE_MODEL = "solid_state_physics";

// A routine of a model, by its own name; model tables are sorted by name.
using HwRoutine = PyValueResult (*)(std::span<const PyValue>);
struct HwNamedRoutine {
    std::string_view name;
    HwRoutine fn;
};

// Resolves the name anew on every call; the arguments are only read.
PyValueResult hw_call(std::string_view name, std::span<const PyValue> args);
inline PyValueResult hw_call(std::string_view name, std::initializer_list<PyValue> args) {
    return hw_call(name, std::span<const PyValue>(args.begin(), args.size()));
}

// The argument at `index`, or Type "{routine}() missing argument {name}".
PyValueResult registry_arg(std::span<const PyValue> args, size_t index, std::string_view name,
                           std::string_view routine);

// y rounded to 12 significant digits (0 of either sign gives +0.0; NaN and
// infinities unchanged).
double hw_round12(double y);

}  // namespace wy
