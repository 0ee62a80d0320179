// The integer square root r = ⌊√n⌋, exact on integers, with the remainder
// n - r² and whether n is a perfect square.
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/number_theory/number_theory.hpp"

namespace wy::dm {

PyValueResult integer_sqrt(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", 0, INPUT_LIMIT()));
    PyValue r = TRY(py_isqrt(n));
    PyValue remainder = TRY(n - r * r);
    bool is_square = TRY(r * r) == n;
    return make_dict({{"isqrt", r}, {"remainder", remainder}, {"is_square", is_square}});
}

// r is the root exactly when r² <= n < (r + 1)²; no square root is taken again.
PyValueResult check_integer_sqrt(const PyValue& inputs, const PyValue& outputs) {
    PyValue n = TRY(int_item(inputs, "n"));
    PyValue r = TRY(item(outputs, "isqrt"));
    if (!is_int_value(r) || !TRY(0 <= r)) return false;
    if (!TRY(r * r <= n)) return false;
    if (!TRY(n < pow(r + 1, 2))) return false;
    if (!TRY(item_equals(outputs, "remainder", n - r * r))) return false;
    // is_square must be the bool itself: 1 in its place does not pass.
    PyValue is_square = TRY(item(outputs, "is_square"));
    return is_square.is(Kind::Bool) && is_square.bool_value() == (TRY(r * r) == n);
}

}  // namespace wy::dm
