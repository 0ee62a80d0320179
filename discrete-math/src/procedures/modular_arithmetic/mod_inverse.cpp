// The inverse of a modulo m by the extended Euclidean algorithm; a number that
// shares a factor with m has none, and the refusal names the gcd.
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/modular_arithmetic/modular_arithmetic.hpp"
#include "procedures/shared/euclid.hpp"

namespace wy::dm {

PyValueResult mod_inverse(const PyValue& a_in, const PyValue& m_in) {
    PyValue a = TRY(require_int(a_in, "a", None(), INPUT_LIMIT()));
    PyValue m = TRY(require_int(m_in, "m", 2, INPUT_LIMIT()));
    PyValue inverse = TRY(inverse_mod(a, m));
    return make_dict({{"inverse", inverse}});
}

// The product a·x leaves 1 modulo m, and x is the representative in 0..m-1.
PyValueResult check_mod_inverse(const PyValue& inputs, const PyValue& outputs) {
    PyValue x = TRY(item(outputs, "inverse"));
    if (!is_int_value(x)) return false;
    auto [a, m] = TRY(int_items(inputs, "a", "m"));
    if (!TRY(0 <= x) || !TRY(x < m)) return false;
    return TRY(a * x % m) == 1;
}

}  // namespace wy::dm
