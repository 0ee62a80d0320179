// Bell numbers: the partitions of an n-element set, by the Bell triangle; the
// check sums binomials times the earlier Bell numbers. Both run on GMP integers
// and add the work steps their runtime twins (kept beside them for the tests)
// count.
#include <vector>

#include "procedures/combinatorics/combinatorics.hpp"
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "py/work_limit.hpp"

namespace wy::dm {

PyValueResult bell(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", 0, 200));
    const int64_t end = TRY(py_to_i64(n));
    // Each row starts with the last entry of the one before, and each further
    // entry adds the entry above-left: rows [1], [1, 2], [2, 3, 5], ...
    std::vector<mpz_class> row{1}, next;
    uint64_t steps = 0;  // one addition per entry after the first
    for (int64_t i = 0; i < end; ++i) {
        next.resize(row.size() + 1);
        next[0] = row.back();
        for (size_t j = 0; j < row.size(); ++j) next[j + 1] = next[j] + row[j];
        steps += row.size();
        std::swap(row, next);
    }
    TRY(work_steps_add(steps));
    return make_dict({{"bell", PyValue(row.front())}});
}

PyValueResult bell_stepwise(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", 0, 200));
    std::vector<PyValue> row{PyValue(1)};
    for (int64_t i = 0, end = TRY(py_to_i64(n)); i < end; ++i) {
        std::vector<PyValue> next{row.back()};
        for (const PyValue& x : row) next.push_back(TRY(next.back() + x));
        row = std::move(next);
    }
    return make_dict({{"bell", row.front()}});
}

// B_(m+1) = ∑ C(m, i) B_i, from B_0 = 1. Row m's binomials come one from the
// other, C(m, i + 1) = C(m, i)·(m - i)/(i + 1), exactly.
PyValueResult bell_by_binomial_sums(const PyValue& n) {
    const int64_t end = TRY(py_to_i64(n));
    std::vector<mpz_class> b{1};
    mpz_class c, sum;
    uint64_t steps = 0;  // per term a product and its addition to the sum
    for (int64_t m = 0; m < end; ++m) {
        c = 1;
        sum = 0;
        for (int64_t i = 0; i <= m; ++i) {
            mpz_addmul(sum.get_mpz_t(), c.get_mpz_t(), b[i].get_mpz_t());
            c *= static_cast<unsigned long>(m - i);
            mpz_divexact_ui(c.get_mpz_t(), c.get_mpz_t(), static_cast<unsigned long>(i + 1));
        }
        steps += 2 * static_cast<uint64_t>(m + 1);
        b.push_back(sum);
    }
    TRY(work_steps_add(steps));
    return PyValue(b.back());
}

PyValueResult bell_by_binomial_sums_stepwise(const PyValue& n) {
    std::vector<PyValue> b{PyValue(1)};
    for (int64_t m = 0, end = TRY(py_to_i64(n)); m < end; ++m) {
        std::vector<PyValue> terms;
        for (int64_t i = 0; i <= m; ++i) terms.push_back(TRY(py_comb(PyValue(m), PyValue(i)) * b[i]));
        b.push_back(TRY(py_sum(py_list_from_vec(std::move(terms)))));
    }
    return b.back();
}

PyValueResult check_bell(const PyValue& inputs, const PyValue& outputs) {
    PyValue n = TRY(int_item(inputs, "n"));
    PyValue expected = TRY(bell_by_binomial_sums(n));
    PyValue c = TRY(item(outputs, "bell"));
    return is_int_value(c) && c == expected;
}

}  // namespace wy::dm
