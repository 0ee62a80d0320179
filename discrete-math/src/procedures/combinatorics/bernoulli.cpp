// Bernoulli numbers B_n as exact fractions, with B_1 = -1/2.
#include <vector>

#include "procedures/combinatorics/combinatorics.hpp"
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"

namespace wy::dm {

namespace {

PyValueResult fraction(const PyValue& p, const PyValue& q) {
    PyValue parts[] = {p, q};
    return py_fraction(parts);
}

PyValueResult fraction(const PyValue& p) {
    PyValue parts[] = {p};
    return py_fraction(std::span<const PyValue>(parts, 1));
}

}  // namespace

PyValueResult bernoulli(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", 0, 200));
    // ∑_{k=0}^{m} C(m+1, k) B_k = 0 solved for B_m, table by table.
    std::vector<PyValue> b{TRY(fraction(PyValue(1)))};
    for (int64_t m = 1, end = TRY(py_to_i64(n)); m <= end; ++m) {
        PyValue m1 = TRY(PyValue(m) + 1);
        std::vector<PyValue> products;
        for (int64_t k = 0; k < m; ++k) products.push_back(TRY(py_comb(m1, PyValue(k)) * b[k]));
        PyValue s = TRY(py_sum(py_list_from_vec(std::move(products))));
        b.push_back(TRY(-s / m1));
    }
    const PyValue& bn = b.back();
    PyValue numerator = TRY(py_numerator(bn));
    PyValue denominator = TRY(py_denominator(bn));
    PyValue value = TRY(py_float(bn));
    return make_dict({{"numerator", numerator}, {"denominator", denominator}, {"value", value}});
}

namespace {

// The Akiyama-Tanigawa transform, whose B_1 is +1/2.
PyResult<bool> bernoulli_holds(const PyValue& inputs, const PyValue& outputs) {
    PyValue n = TRY(int_item(inputs, "n"));
    int64_t last = TRY(py_to_i64(n));
    std::vector<PyValue> a(static_cast<size_t>(last) + 1, TRY(fraction(PyValue(0))));
    for (int64_t m = 0; m <= last; ++m) {
        PyValue m1 = TRY(PyValue(m) + 1);
        a[m] = TRY(fraction(PyValue(1), m1));
        for (int64_t j = m; j >= 1; --j) a[j - 1] = TRY(PyValue(j) * (a[j - 1] - a[j]));
    }
    PyValue bn = n == 1 ? TRY(-a[0]) : a[0];
    auto [numerator, denominator, value] = TRY(items(outputs, "numerator", "denominator", "value"));
    if (!is_int_value(numerator) || !is_int_value(denominator)) return false;
    if (TRY(fraction(numerator, denominator)) != bn) return false;
    if (!TRY(PyValue(0) < denominator)) return false;
    return value == TRY(py_float(bn));
}

}  // namespace

PyResult<NumberResidual> check_bernoulli(const PyValue& inputs, const PyValue& outputs) {
    return number_residual(bernoulli_holds(inputs, outputs));
}

}  // namespace wy::dm
