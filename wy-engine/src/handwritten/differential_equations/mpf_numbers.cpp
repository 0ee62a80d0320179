// How numbers enter the multi-precision computations of the differential-
// equation routines, and the one rule every answered number passes on the way out.
#include <cmath>

#include "handwritten/differential_equations/numerics.hpp"
#include "handwritten/registry.hpp"
#include "py/ops.hpp"
#include "pympf/mpf_value.hpp"

namespace wy {

PyValueResult ode_mpf_from_value(const PyValue& v) { return mpf_new(PyValue(TRY(py_to_f64(v)))); }

PyValueResult ode_mpf_from_rational(const mpq_class& q) {
    const PyValue numerator = TRY(mpf_new(PyValue(q.get_num())));
    return numerator / PyValue(q.get_den());
}

PyResult<double> ode_clean_f64(double x) {
    if (!std::isfinite(x)) return value_error("the result is not finite (it overflows)");
    return hw_round12(x);
}

}  // namespace wy
