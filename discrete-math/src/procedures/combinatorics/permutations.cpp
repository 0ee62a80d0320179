// Ordered selections: P(n, k) arrangements of k of n distinct items, and the
// n^k sequences of length k when symbols may repeat.
#include "procedures/combinatorics/combinatorics.hpp"
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "py/math/pymath.hpp"

namespace wy::dm {

PyValueResult permutations(const PyValue& n_in, const PyValue& k_in) {
    PyValue n = TRY(require_int(n_in, "n", 0, FACTORIAL_LIMIT()));
    PyValue k = TRY(require_int(k_in, "k", 0, FACTORIAL_LIMIT()));
    if (TRY(n < k)) return value_error("k must not exceed n");
    // The falling factorial n (n-1) ... (n-k+1): k multiplications, no division.
    PyValue p(1);
    PyValue start = TRY(n - k + 1);
    int64_t first = TRY(py_to_i64(start));
    for (int64_t i = first, last = TRY(py_to_i64(n)); i <= last; ++i)
        p = TRY(p * PyValue(i));
    return make_dict({{"permutations", p}});
}

// P(n, k) · (n - k)! = n!
PyValueResult check_permutations(const PyValue& inputs, const PyValue& outputs) {
    auto [n, k] = TRY(int_items(inputs, "n", "k"));
    PyValue p = TRY(item(outputs, "permutations"));
    if (!is_int_value(p)) return false;
    PyValue n_k = TRY(n - k);
    PyValue rest = TRY(py_factorial(n_k));
    PyValue whole = TRY(py_factorial(n));
    return TRY(p * rest) == whole;
}

PyValueResult sequences_with_repetition(const PyValue& n_in, const PyValue& k_in) {
    PyValue n_most = TRY(pow(PyValue(10), 6));
    PyValue n = TRY(require_int(n_in, "n", 1, n_most));
    PyValue k_most = TRY(pow(PyValue(10), 4));
    PyValue k = TRY(require_int(k_in, "k", 0, k_most));
    // The size is judged by k·log10(n) before any power is formed: the bounds
    // alone would allow a power of 60,001 digits.
    PyValue digits = TRY(k * pymath_call("log10", n));
    if (TRY(PyValue(300) < digits)) return value_error("the result exceeds 10^300");
    return make_dict({{"sequences", TRY(pow(n, k))}});
}

// n^k as the product of k factors n.
PyValueResult check_sequences_with_repetition(const PyValue& inputs, const PyValue& outputs) {
    auto [n, k] = TRY(int_items(inputs, "n", "k"));
    PyValue s = TRY(item(outputs, "sequences"));
    if (!is_int_value(s)) return false;
    PyValue factors = TRY(make_list({n}) * k);
    return s == TRY(py_prod(factors));
}

}  // namespace wy::dm
