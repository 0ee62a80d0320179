// The coefficient of x^k in (a x + b)^n by the binomial theorem, exact.
#include "procedures/combinatorics/combinatorics.hpp"
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"

namespace wy::dm {

PyValueResult binomial_term(const PyValue& a_in, const PyValue& b_in, const PyValue& n_in, const PyValue& k_in) {
    PyValue a = TRY(require_int(a_in, "a", None(), 1000000));
    PyValue b = TRY(require_int(b_in, "b", None(), 1000000));
    PyValue n = TRY(require_int(n_in, "n", 0, 1000));
    PyValue k = TRY(require_int(k_in, "k", 0, 1000));
    if (TRY(n < k)) return make_dict({{"coefficient", PyValue(0)}});
    PyValue c = TRY(py_comb(n, k));
    PyValue p = TRY(c * pow(a, k));
    PyValue q = TRY(pow(b, n - k));
    PyValue coefficient = TRY(p * q);
    // Judged on the full product: the powers may pass the limit on their own.
    PyValue size = TRY(abs_of(coefficient));
    PyValue limit = TRY(pow(PyValue(10), 300));
    if (TRY(limit < size)) return value_error("the coefficient exceeds 10^300");
    return make_dict({{"coefficient", coefficient}});
}

namespace {

// c · k! · (n - k)! = n! · a^k · b^(n-k): factorials, no binomial routine.
PyResult<bool> binomial_term_holds(const PyValue& inputs, const PyValue& outputs) {
    PyValue c = TRY(item(outputs, "coefficient"));
    if (!is_int_value(c)) return false;
    auto [a, b, n, k] = TRY(int_items(inputs, "a", "b", "n", "k"));
    if (TRY(n < k)) return c == 0;
    PyValue n_k = TRY(n - k);
    PyValue left = TRY(c * py_factorial(k) * py_factorial(n_k));
    PyValue right = TRY(py_factorial(n) * pow(a, k) * pow(b, n_k));
    return left == right;
}

}  // namespace

PyResult<NumberResidual> check_binomial_term(const PyValue& inputs, const PyValue& outputs) {
    return number_residual(binomial_term_holds(inputs, outputs));
}

}  // namespace wy::dm
