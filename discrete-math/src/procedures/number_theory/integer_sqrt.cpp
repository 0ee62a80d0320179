// The integer square root r = floor(sqrt(n)), exact on integers, with the
// remainder n - r² and whether n is a perfect square.
#include "procedures/frame/constants.hpp"
#include "procedures/frame/finish.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/procedures.hpp"

namespace wy::dm {

namespace {

// r is the root exactly when r² <= n < (r + 1)²; no square root is taken again.
PyValueResult check_integer_sqrt(const PyValue& inputs, const PyValue& outputs) {
    PyValue n = TRY(py_int(TRY(item(inputs, "n"))));
    PyValue r = TRY(item(outputs, "isqrt"));
    if (!is_int_value(r)) return false;
    if (!TRY(PyValue(0) <= r)) return false;
    if (!TRY(TRY(r * r) <= n)) return false;
    if (!TRY(n < TRY(pow(TRY(r + 1), 2)))) return false;
    if (!(TRY(item(outputs, "remainder")) == TRY(n - TRY(r * r)))) return false;
    // is_square must be the bool itself: 1 in its place does not pass.
    PyValue is_square = TRY(item(outputs, "is_square"));
    return is_square.is(Kind::Bool) && is_square.bool_value() == (TRY(r * r) == n);
}

}  // namespace

PyValueResult integer_sqrt(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", 0, INPUT_LIMIT()));
    PyValue r = TRY(py_isqrt(n));
    return make_dict({{"isqrt", r}, {"remainder", TRY(n - TRY(r * r))}, {"is_square", TRY(r * r) == n}});
}

void finish_integer_sqrt(RunOutcome& out, PyValueResult result, const InputMap& inputs) {
    finish_with_value_check(out, std::move(result), inputs, check_integer_sqrt);
}

}  // namespace wy::dm
