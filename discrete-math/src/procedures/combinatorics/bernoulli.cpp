// Bernoulli numbers B_n as exact fractions, with B_1 = -1/2. The body's
// recurrence and the check's transform run on GMP numbers and add the work
// steps their runtime twins (kept beside them for the tests) count.
#include <vector>

#include "procedures/combinatorics/combinatorics.hpp"
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "py/work_limit.hpp"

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

PyValueResult bernoulli_result(const PyValue& bn) {
    PyValue numerator = TRY(py_numerator(bn));
    PyValue denominator = TRY(py_denominator(bn));
    PyValue value = TRY(py_float(bn));
    return make_dict({{"numerator", numerator}, {"denominator", denominator}, {"value", value}});
}

}  // namespace

// ∑_{k=0}^{m} C(m+1, k) B_k = 0 solved for B_m, table by table. The sum of a
// row is taken over one common denominator D, the least common multiple of the
// denominators so far, so only B_m itself is reduced; B_k = 0 for odd k >= 3
// adds nothing.
PyValueResult bernoulli(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", 0, 200));
    const int64_t end = TRY(py_to_i64(n));
    std::vector<mpq_class> b{1};
    mpz_class d = 1, c, sum, term;
    uint64_t steps = 0;
    for (int64_t m = 1; m <= end; ++m) {
        mpz_lcm(d.get_mpz_t(), d.get_mpz_t(), b.back().get_den_mpz_t());
        c = 1;  // C(m + 1, 0)
        sum = 0;
        for (int64_t k = 0; k < m; ++k) {
            if (b[k].get_num() != 0) {
                mpz_divexact(term.get_mpz_t(), d.get_mpz_t(), b[k].get_den_mpz_t());
                term *= b[k].get_num();
                mpz_addmul(sum.get_mpz_t(), c.get_mpz_t(), term.get_mpz_t());
            }
            c *= static_cast<unsigned long>(m + 1 - k);
            mpz_divexact_ui(c.get_mpz_t(), c.get_mpz_t(), static_cast<unsigned long>(k + 1));
        }
        // The runtime's m + 1, a product and a sum per term, and the division.
        steps += 2 * static_cast<uint64_t>(m) + 2;
        mpq_class bm(-sum, d * (m + 1));
        bm.canonicalize();
        b.push_back(std::move(bm));
    }
    TRY(work_steps_add(steps));
    return bernoulli_result(py_fraction_from_ratio(b.back()));
}

PyValueResult bernoulli_stepwise(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", 0, 200));
    std::vector<PyValue> b{TRY(fraction(PyValue(1)))};
    for (int64_t m = 1, end = TRY(py_to_i64(n)); m <= end; ++m) {
        PyValue m1 = TRY(PyValue(m) + 1);
        std::vector<PyValue> products;
        for (int64_t k = 0; k < m; ++k) products.push_back(TRY(py_comb(m1, PyValue(k)) * b[k]));
        PyValue s = TRY(py_sum(py_list_from_vec(std::move(products))));
        b.push_back(TRY(-s / m1));
    }
    return bernoulli_result(b.back());
}

// The Akiyama-Tanigawa transform, whose B_1 is +1/2: A[m] = 1/(m + 1), then
// A[j - 1] = j·(A[j - 1] - A[j]) down to A[0]. Every entry is an integer
// combination of 1/1 .. 1/(n + 1), so it is kept as its numerator over
// L = lcm(1, ..., n + 1) and no fraction is reduced until the last.
PyValueResult bernoulli_akiyama_tanigawa(const PyValue& n) {
    const int64_t last = TRY(py_to_i64(n));
    mpz_class l = 1;
    for (int64_t i = 2; i <= last + 1; ++i) mpz_lcm_ui(l.get_mpz_t(), l.get_mpz_t(), static_cast<unsigned long>(i));
    std::vector<mpz_class> a(static_cast<size_t>(last) + 1);
    uint64_t steps = 0;
    for (int64_t m = 0; m <= last; ++m) {
        mpz_divexact_ui(a[m].get_mpz_t(), l.get_mpz_t(), static_cast<unsigned long>(m + 1));
        for (int64_t j = m; j >= 1; --j) {
            a[j - 1] -= a[j];
            a[j - 1] *= static_cast<unsigned long>(j);
        }
        // The runtime's m + 1, and a difference and a product per j.
        steps += 2 * static_cast<uint64_t>(m) + 1;
    }
    TRY(work_steps_add(steps));
    mpq_class a0(a[0], l);
    a0.canonicalize();
    return py_fraction_from_ratio(std::move(a0));
}

PyValueResult bernoulli_akiyama_tanigawa_stepwise(const PyValue& n) {
    int64_t last = TRY(py_to_i64(n));
    std::vector<PyValue> a(static_cast<size_t>(last) + 1, TRY(fraction(PyValue(0))));
    for (int64_t m = 0; m <= last; ++m) {
        PyValue m1 = TRY(PyValue(m) + 1);
        a[m] = TRY(fraction(PyValue(1), m1));
        for (int64_t j = m; j >= 1; --j) a[j - 1] = TRY(PyValue(j) * (a[j - 1] - a[j]));
    }
    return a[0];
}

namespace {

PyResult<bool> bernoulli_holds(const PyValue& inputs, const PyValue& outputs) {
    PyValue n = TRY(int_item(inputs, "n"));
    PyValue a0 = TRY(bernoulli_akiyama_tanigawa(n));
    PyValue bn = n == 1 ? TRY(-a0) : a0;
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
