#pragma once
// The analysis routines of the default model ("quad", "_nsum", "at", ...):
// each fetches its positional arguments in order, converting each right after
// it is fetched, and hands them to the numeric analysis. A missing argument is
// Type "{routine}() missing argument {name}".
//   quad(f, 0, 1)   -> 0.3333333333333333 for f = x**2
//   quad(f, 0)      -> Type "quad() missing argument b"
#include <span>

#include "handwritten/registry.hpp"

namespace wy {

// Sorted by name.
std::span<const HwNamedRoutine> hw_calculus_routines();

}  // namespace wy
