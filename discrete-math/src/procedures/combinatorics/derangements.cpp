// Derangements: the permutations of n items that leave no item in its place,
// and their share !n / n! of all permutations (which tends to 1/e).
#include <vector>

#include "procedures/combinatorics/combinatorics.hpp"
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"

namespace wy::dm {

namespace {

// The float nearest to d / n!, from the exact fraction (never the quotient of
// two floats).
PyValueResult share(const PyValue& d, const PyValue& n) {
    PyValue all = TRY(py_factorial(n));
    PyValue parts[] = {d, all};
    PyValue exact = TRY(py_fraction(parts));
    return py_float(exact);
}

}  // namespace

PyValueResult derangements(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", 0, FACTORIAL_LIMIT()));
    // D(m) = (m - 1)(D(m - 1) + D(m - 2)), from D(0) = 1 and D(1) = 0.
    PyValue a(1), b(0);
    PyValue d;
    if (n == 0) {
        d = PyValue(1);
    } else {
        for (int64_t m = 2, end = TRY(py_to_i64(n)); m <= end; ++m) {
            PyValue next = TRY((PyValue(m) - 1) * (a + b));
            a = b;
            b = next;
        }
        d = b;
    }
    PyValue probability = TRY(share(d, n));
    return make_dict({{"derangements", d}, {"probability", probability}});
}

// !n = ∑ (-1)^i n!/i! by inclusion-exclusion, and the share rebuilt from it.
PyValueResult check_derangements(const PyValue& inputs, const PyValue& outputs) {
    PyValue n = TRY(int_item(inputs, "n"));
    PyValue whole = TRY(py_factorial(n));
    std::vector<PyValue> terms;
    for (int64_t i = 0, end = TRY(py_to_i64(n)); i <= end; ++i)
        terms.push_back(TRY(pow(PyValue(-1), i) * floordiv(whole, py_factorial(PyValue(i)))));
    PyValue expected = TRY(py_sum(py_list_from_vec(std::move(terms))));
    PyValue d = TRY(item(outputs, "derangements"));
    if (!is_int_value(d) || d != expected) return false;
    // The float nearest to the recount over n!, so a right count gives the same float bit for bit.
    PyValue parts[] = {expected, whole};
    PyValue exact = TRY(py_fraction(parts));
    return TRY(item_equals(outputs, "probability", py_float(exact)));
}

}  // namespace wy::dm
