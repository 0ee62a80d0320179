// Partitions with a condition on the parts: exactly k parts, and distinct parts.
// The one-dimensional tables are filled in machine words beside their runtime
// twins, which the tests hold them to.
#include <algorithm>
#include <vector>

#include "procedures/combinatorics/combinatorics.hpp"
#include "procedures/combinatorics/word_table.hpp"
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "py/work_limit.hpp"

namespace wy::dm {

PyValueResult partitions_k(const PyValue& n_in, const PyValue& k_in) {
    PyValue n = TRY(require_int(n_in, "n", 0, 300));
    PyValue k = TRY(require_int(k_in, "k", 0, 300));
    const int64_t rows = TRY(py_to_i64(n));
    const int64_t cols = TRY(py_to_i64(k));
    // p(i, j) = p(i - 1, j - 1) + p(i - j, j): a partition has a part 1, or
    // every part shrinks by one.
    std::vector<std::vector<PyValue>> p(rows + 1, std::vector<PyValue>(cols + 1, PyValue(0)));
    p[0][0] = PyValue(1);
    for (int64_t i = 1; i <= rows; ++i) {
        for (int64_t j = 1; j <= std::min(i, cols); ++j) {
            const PyValue& fewer = p[i - 1][j - 1];
            bool fits = TRY(PyValue(j) <= PyValue(i - j));
            p[i][j] = TRY(fewer + (fits ? p[i - j][j] : PyValue(0)));
        }
    }
    PyValue answer = TRY(k <= n) ? p[rows][cols] : PyValue(0);
    return make_dict({{"partitions", answer}});
}

// By conjugation: partitions into exactly k parts are as many as those whose
// largest part is exactly k.
PyValueResult check_partitions_k(const PyValue& inputs, const PyValue& outputs) {
    auto [n, k] = TRY(int_items(inputs, "n", "k"));
    PyValue expected;
    if (k == 0) {
        expected = PyValue(n == 0 ? 1 : 0);
    } else {
        PyValue at_most_k = TRY(partitions_at_most(n, k));
        PyValue k1 = TRY(k - 1);
        expected = TRY(at_most_k - partitions_at_most(n, k1));
    }
    PyValue v = TRY(item(outputs, "partitions"));
    return is_int_value(v) && v == expected;
}

PyValueResult partitions_distinct(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", 0, 1000));
    const int64_t last = TRY(py_to_i64(n));
    // In machine words (every count lies below p(n)), with the runtime loop's
    // one addition per update.
    WordTable ways(static_cast<size_t>(last) + 1, partition_words(last));
    ways.set_one(0);
    uint64_t steps = 0;
    // Descending sums, so each part is used at most once.
    for (int64_t part = 1; part <= last; ++part) {
        ways.add_downwards(static_cast<size_t>(part));
        steps += static_cast<uint64_t>(last - part + 1);
    }
    TRY(work_steps_add(steps));
    return make_dict({{"partitions", ways.value(last)}});
}

PyValueResult partitions_distinct_stepwise(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", 0, 1000));
    int64_t last = TRY(py_to_i64(n));
    std::vector<PyValue> ways(static_cast<size_t>(last) + 1, PyValue(0));
    ways[0] = PyValue(1);
    for (int64_t part = 1; part <= last; ++part)
        for (int64_t s = last; s >= part; --s) ways[s] = TRY(ways[s] + ways[s - part]);
    return make_dict({{"partitions", ways[last]}});
}

PyValueResult partitions_odd_parts(const PyValue& n) {
    const int64_t last = TRY(py_to_i64(n));
    WordTable ways(static_cast<size_t>(last) + 1, partition_words(last));
    ways.set_one(0);
    uint64_t steps = 0;
    for (int64_t part = 1; part <= last; part += 2) {
        ways.add_upwards(static_cast<size_t>(part));
        steps += static_cast<uint64_t>(last - part + 1);
    }
    TRY(work_steps_add(steps));
    return ways.value(last);
}

PyValueResult partitions_odd_parts_stepwise(const PyValue& n) {
    int64_t last = TRY(py_to_i64(n));
    std::vector<PyValue> ways(static_cast<size_t>(last) + 1, PyValue(0));
    ways[0] = PyValue(1);
    // Ascending sums, so an odd part may repeat.
    for (int64_t part = 1; part <= last; part += 2)
        for (int64_t s = part; s <= last; ++s) ways[s] = TRY(ways[s] + ways[s - part]);
    return ways[last];
}

// Euler: as many partitions into distinct parts as into odd parts.
PyValueResult check_partitions_distinct(const PyValue& inputs, const PyValue& outputs) {
    PyValue n = TRY(int_item(inputs, "n"));
    PyValue expected = TRY(partitions_odd_parts(n));
    PyValue v = TRY(item(outputs, "partitions"));
    return is_int_value(v) && v == expected;
}

}  // namespace wy::dm
