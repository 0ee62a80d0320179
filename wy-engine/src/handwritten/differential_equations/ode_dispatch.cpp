// The differential-equation computations ("_expo_terms", "inverse_laplace",
// "linear_system_solution") are not part of this build yet: every name is
// answered NOT_HANDLED, which the registry reports as a routine it does not have.
#include "handwritten/differential_equations/routines.hpp"

namespace wy {

PyHookResult ode_dispatch(std::string_view, std::span<const PyValue>) { return NOT_HANDLED; }

}  // namespace wy
