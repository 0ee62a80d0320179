// Stirling numbers: S(n, k), the partitions of an n-set into k blocks (with the
// k! S(n, k) onto functions), and c(n, k), the permutations of n elements with
// k cycles (with the signed s(n, k)). Both fill their triangle row by row.
#include <algorithm>
#include <vector>

#include "procedures/combinatorics/combinatorics.hpp"
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"

namespace wy::dm {

namespace {

enum class Triangle { SecondKind, FirstKind };

// Row n, entry k of the triangle T(i, j) = m(i, j) T(i-1, j) + T(i-1, j-1),
// with the multiplier m = j (second kind) or i - 1 (first kind).
PyValueResult triangle_entry(int64_t n, int64_t k, Triangle kind) {
    std::vector<PyValue> previous(static_cast<size_t>(k) + 1, PyValue(0));
    previous[0] = PyValue(1);
    for (int64_t i = 1; i <= n; ++i) {
        std::vector<PyValue> current(static_cast<size_t>(k) + 1, PyValue(0));
        PyValue factor_i = kind == Triangle::FirstKind ? TRY(PyValue(i) - 1) : PyValue();
        for (int64_t j = 1; j <= std::min(i, k); ++j) {
            const PyValue& factor = kind == Triangle::FirstKind ? factor_i : PyValue(j);
            current[j] = TRY(factor * previous[j] + previous[j - 1]);
        }
        previous = std::move(current);
    }
    return previous[k];
}

}  // namespace

PyValueResult stirling2(const PyValue& n_in, const PyValue& k_in) {
    PyValue n = TRY(require_int(n_in, "n", 0, 100));
    PyValue k = TRY(require_int(k_in, "k", 0, 100));
    if (TRY(n < k)) return make_dict({{"stirling2", PyValue(0)}, {"surjections", PyValue(0)}});
    PyValue s = TRY(triangle_entry(n.int_value(), k.int_value(), Triangle::SecondKind));
    PyValue surjections = TRY(py_factorial(k) * s);
    return make_dict({{"stirling2", s}, {"surjections", surjections}});
}

// k! S(n, k) = ∑_{j=0}^{k} (-1)^j C(k, j) (k - j)^n, counting the onto functions
// by inclusion-exclusion over the missed values.
PyValueResult check_stirling2(const PyValue& inputs, const PyValue& outputs) {
    auto [n, k] = TRY(int_items(inputs, "n", "k"));
    std::vector<PyValue> terms;
    for (int64_t j = 0, end = TRY(py_to_i64(k)); j <= end; ++j) {
        PyValue jv(j);
        PyValue sign = TRY(pow(PyValue(-1), jv) * py_comb(k, jv));
        terms.push_back(TRY(sign * pow(k - jv, n)));
    }
    PyValue t = TRY(py_sum(py_list_from_vec(std::move(terms))));
    PyValue s = TRY(item(outputs, "stirling2"));
    if (!is_int_value(s)) return false;
    if (!TRY(item_equals(outputs, "surjections", t))) return false;
    return TRY(s * py_factorial(k)) == t;
}

PyValueResult stirling1(const PyValue& n_in, const PyValue& k_in) {
    PyValue n = TRY(require_int(n_in, "n", 0, 100));
    PyValue k = TRY(require_int(k_in, "k", 0, 100));
    if (TRY(n < k)) return make_dict({{"stirling1", PyValue(0)}, {"signed", PyValue(0)}});
    PyValue c = TRY(triangle_entry(n.int_value(), k.int_value(), Triangle::FirstKind));
    PyValue sign = TRY(pow(PyValue(-1), n - k));
    return make_dict({{"stirling1", c}, {"signed", TRY(sign * c)}});
}

namespace {

// c(n, k) is the coefficient of x^k in the rising factorial x (x+1) ... (x+n-1).
PyResult<bool> stirling1_holds(const PyValue& inputs, const PyValue& outputs) {
    auto [n, k] = TRY(int_items(inputs, "n", "k"));
    std::vector<PyValue> coeffs{PyValue(1)};
    for (int64_t i = 0, end = TRY(py_to_i64(n)); i < end; ++i) {
        std::vector<PyValue> next(coeffs.size() + 1, PyValue(0));
        for (size_t j = 0; j < coeffs.size(); ++j) {
            next[j + 1] = TRY(next[j + 1] + coeffs[j]);
            next[j] = TRY(next[j] + PyValue(i) * coeffs[j]);
        }
        coeffs = std::move(next);
    }
    PyValue size(static_cast<int64_t>(coeffs.size()));
    bool listed = TRY(k < size);
    PyValue c = listed ? coeffs[TRY(py_to_i64(k))] : PyValue(0);
    PyValue unsigned_count = TRY(item(outputs, "stirling1"));
    if (!is_int_value(unsigned_count) || unsigned_count != c) return false;
    // For k > n the power of -1 is a float; its product with 0 still equals 0.
    PyValue sign = TRY(pow(PyValue(-1), n - k));
    return TRY(item_equals(outputs, "signed", sign * c));
}

}  // namespace

PyResult<NumberResidual> check_stirling1(const PyValue& inputs, const PyValue& outputs) {
    return number_residual(stirling1_holds(inputs, outputs));
}

}  // namespace wy::dm
