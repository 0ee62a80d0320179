// Counts given by one binomial coefficient: subsets of size k, multisets of
// size k from n types, and monotone lattice paths. The checks recompute each by
// factorials, a route independent of the multiplicative formula and of comb().
#include "procedures/combinatorics/combinatorics.hpp"
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"

namespace wy::dm {

namespace {

// Refuses a count above 10^300 (one equal to it passes).
PyResult<bool> above_limit(const PyValue& x) {
    PyValue limit = TRY(pow(PyValue(10), 300));
    return limit < x;
}

// v · a! · b! == c!, for an integer v.
PyValueResult factorial_identity(const PyValue& v, const PyValue& a, const PyValue& b, const PyValue& c) {
    if (!is_int_value(v)) return false;
    PyValue fa = TRY(py_factorial(a));
    PyValue fb = TRY(py_factorial(b));
    PyValue fc = TRY(py_factorial(c));
    return TRY(v * fa * fb) == fc;
}

}  // namespace

PyValueResult combinations(const PyValue& n_in, const PyValue& k_in) {
    PyValue n = TRY(require_int(n_in, "n", 0, 1000));
    PyValue k = TRY(require_int(k_in, "k", 0, 1000));
    if (TRY(n < k)) return value_error("k must not exceed n");
    PyValue n_k = TRY(n - k);
    PyValue both[] = {k, n_k};
    PyValue m = TRY(py_min_max(both, 2, false));
    // After step i the value is C(n - m + i, i): every division is exact and the
    // intermediate values stay near the size of the result.
    PyValue result(1);
    PyValue base = TRY(n - m);
    for (int64_t i = 1, end = TRY(py_to_i64(m)); i <= end; ++i)
        result = TRY(floordiv(result * (base + i), i));
    if (TRY(above_limit(result))) return value_error("the result exceeds 10^300");
    return make_dict({{"combinations", result}});
}

PyValueResult check_combinations(const PyValue& inputs, const PyValue& outputs) {
    auto [n, k] = TRY(int_items(inputs, "n", "k"));
    PyValue v = TRY(item(outputs, "combinations"));
    PyValue n_k = TRY(n - k);
    return factorial_identity(v, k, n_k, n);
}

PyValueResult multisets(const PyValue& n_in, const PyValue& k_in) {
    PyValue n = TRY(require_int(n_in, "n", 1, 1000));
    PyValue k = TRY(require_int(k_in, "k", 0, 1000));
    PyValue top = TRY(n + k - 1);
    PyValue result = TRY(py_comb(top, k));
    if (TRY(above_limit(result))) return value_error("the result exceeds 10^300");
    return make_dict({{"multisets", result}});
}

// v · k! · (n - 1)! = (n + k - 1)!
PyValueResult check_multisets(const PyValue& inputs, const PyValue& outputs) {
    auto [n, k] = TRY(int_items(inputs, "n", "k"));
    PyValue v = TRY(item(outputs, "multisets"));
    PyValue n1 = TRY(n - 1);
    PyValue top = TRY(n + k - 1);
    return factorial_identity(v, k, n1, top);
}

PyValueResult lattice_paths(const PyValue& right_in, const PyValue& up_in) {
    PyValue right = TRY(require_int(right_in, "right", 0, 1000));
    PyValue up = TRY(require_int(up_in, "up", 0, 1000));
    PyValue steps = TRY(right + up);
    if (TRY(PyValue(1000) < steps)) return value_error("right + up must be at most 1000");
    return make_dict({{"paths", TRY(py_comb(steps, right))}});
}

// v · right! · up! = (right + up)!
PyValueResult check_lattice_paths(const PyValue& inputs, const PyValue& outputs) {
    auto [right, up] = TRY(int_items(inputs, "right", "up"));
    PyValue v = TRY(item(outputs, "paths"));
    PyValue steps = TRY(right + up);
    return factorial_identity(v, right, up, steps);
}

}  // namespace wy::dm
