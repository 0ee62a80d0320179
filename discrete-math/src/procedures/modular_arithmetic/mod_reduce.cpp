// The Euclidean remainder of a modulo m: never negative, with the floor quotient.
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/modular_arithmetic/modular_arithmetic.hpp"

namespace wy::dm {

PyValueResult mod_reduce(const PyValue& a_in, const PyValue& m_in) {
    PyValue a = TRY(require_int(a_in, "a", None(), INPUT_LIMIT()));
    PyValue m = TRY(require_int(m_in, "m", 1, INPUT_LIMIT()));
    PyValue quotient = TRY(floordiv(a, m));
    PyValue remainder = TRY(a % m);  // floor semantics: in 0..m-1 also for a negative a
    return make_dict({{"remainder", remainder}, {"quotient", quotient}});
}

// Division with remainder, read backwards: q·m + r = a with 0 <= r < m.
PyValueResult check_mod_reduce(const PyValue& inputs, const PyValue& outputs) {
    auto [a, m] = TRY(int_items(inputs, "a", "m"));
    auto [r, q] = TRY(items(outputs, "remainder", "quotient"));
    if (!is_int_value(r) || !is_int_value(q)) return false;
    if (!TRY(0 <= r) || !TRY(r < m)) return false;
    return TRY(q * m + r) == a;
}

}  // namespace wy::dm
