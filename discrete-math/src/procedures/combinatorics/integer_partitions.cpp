// Integer partitions p(n) by Euler's pentagonal number recurrence; the checks
// count by the table of ways to make each sum from bounded parts. The tables
// are filled in machine words (every count lies below p(n)), adding the work
// steps the same loops count on runtime values; the runtime loops are kept as
// the twins the native ones are tested against.
#include <vector>

#include "procedures/combinatorics/combinatorics.hpp"
#include "procedures/combinatorics/word_table.hpp"
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "py/work_limit.hpp"

namespace wy::dm {

PyValueResult integer_partitions(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", 0, 2000));
    const int64_t last = TRY(py_to_i64(n));
    WordTable p(static_cast<size_t>(last) + 1, partition_words(last));
    p.set_one(0);
    // The steps of the runtime loop: for each k that contributes, 3 to form
    // k(3k-1), the test against m, m - g1, the signed term and its sum, 3 to
    // form k(3k+1), the test of g2 and k + 1, and 3 more when g2 contributes
    // too; the k that ends the loop forms g1 and tests it.
    uint64_t steps = 0;
    for (int64_t m = 1; m <= last; ++m) {
        for (int64_t k = 1;; ++k) {
            const int64_t g1 = k * (3 * k - 1) / 2;
            steps += 4;
            if (m < g1) break;
            steps += 8;
            const bool plus = k % 2 != 0;
            plus ? p.add(m, m - g1) : p.sub(m, m - g1);
            if (const int64_t g2 = k * (3 * k + 1) / 2; g2 <= m) {
                steps += 3;
                plus ? p.add(m, m - g2) : p.sub(m, m - g2);
            }
        }
    }
    TRY(work_steps_add(steps));
    return make_dict({{"partitions", p.value(last)}});
}

PyValueResult integer_partitions_stepwise(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", 0, 2000));
    int64_t last = TRY(py_to_i64(n));
    std::vector<PyValue> p(static_cast<size_t>(last) + 1, PyValue(0));
    p[0] = PyValue(1);
    // p(m) = ∑_{k>=1} (-1)^(k+1) (p(m - k(3k-1)/2) + p(m - k(3k+1)/2)), terms
    // with a negative index left out.
    for (int64_t m = 1; m <= last; ++m) {
        PyValue total(0);
        PyValue mv(m);
        for (PyValue k(1);; k = TRY(k + 1)) {
            PyValue g1 = TRY(floordiv(k * (PyValue(3) * k - 1), 2));
            if (TRY(mv < g1)) break;
            PyValue sign = TRY(k % 2) != 0 ? PyValue(1) : PyValue(-1);
            PyValue below = TRY(mv - g1);
            int64_t i1 = TRY(py_to_i64(below));
            total = TRY(total + sign * p[i1]);
            PyValue g2 = TRY(floordiv(k * (PyValue(3) * k + 1), 2));
            if (TRY(g2 <= mv)) {
                PyValue rest = TRY(mv - g2);
                int64_t i2 = TRY(py_to_i64(rest));
                total = TRY(total + sign * p[i2]);
            }
        }
        p[m] = total;
    }
    return make_dict({{"partitions", p[last]}});
}

PyValueResult partitions_at_most(const PyValue& n, const PyValue& j) {
    const int64_t last = TRY(py_to_i64(n));
    const int64_t largest = TRY(py_to_i64(j));
    WordTable ways(static_cast<size_t>(last) + 1, partition_words(last));
    ways.set_one(0);
    uint64_t steps = 0;  // one addition per update
    for (int64_t part = 1; part <= largest && part <= last; ++part) {
        ways.add_upwards(static_cast<size_t>(part));
        steps += static_cast<uint64_t>(last - part + 1);
    }
    TRY(work_steps_add(steps));
    return ways.value(last);
}

PyValueResult partitions_at_most_stepwise(const PyValue& n, const PyValue& j) {
    int64_t last = TRY(py_to_i64(n));
    int64_t largest = TRY(py_to_i64(j));
    std::vector<PyValue> ways(static_cast<size_t>(last) + 1, PyValue(0));
    ways[0] = PyValue(1);
    // Ascending sums, so a part may repeat.
    for (int64_t part = 1; part <= largest; ++part)
        for (int64_t s = part; s <= last; ++s) ways[s] = TRY(ways[s] + ways[s - part]);
    return ways[last];
}

PyValueResult check_integer_partitions(const PyValue& inputs, const PyValue& outputs) {
    PyValue n = TRY(int_item(inputs, "n"));
    PyValue expected = TRY(partitions_at_most(n, n));
    PyValue v = TRY(item(outputs, "partitions"));
    return is_int_value(v) && v == expected;
}

}  // namespace wy::dm
