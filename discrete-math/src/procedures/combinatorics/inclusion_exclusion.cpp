// How many of 1..n are divisible by at least one of up to 12 divisors, and how
// many by none: inclusion-exclusion over the subsets of the divisors.
#include <vector>

#include "procedures/combinatorics/combinatorics.hpp"
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"

namespace wy::dm {

namespace {

// Adds (-1)^size · ⌊n / lcm(S)⌋ for every extension S of the current subset by
// divisors from `start` on, depth first. A subset whose lcm passes n is left
// out with all its extensions: every term of theirs is 0.
PyStatus visit(const std::vector<PyValue>& divisors, const PyValue& n, size_t start, const PyValue& cur,
               const PyValue& size, PyValue& total) {
    for (size_t i = start; i < divisors.size(); ++i) {
        const PyValue& d = divisors[i];
        PyValue l = TRY(floordiv(cur, gcd_of(cur, d)) * d);
        if (TRY(n < l)) continue;
        total = TRY(total + pow(PyValue(-1), size) * floordiv(n, l));
        PyValue larger = TRY(size + 1);
        TRY(visit(divisors, n, i + 1, l, larger, total));
    }
    return {};
}

}  // namespace

PyValueResult inclusion_exclusion(const PyValue& n_in, const PyValue& divisors_in) {
    PyValue n = TRY(require_int(n_in, "n", 1, INPUT_LIMIT()));
    PyValue listed = TRY(require_int_list(divisors_in, "divisors", 1, 1000000000, 1, 12));
    PyValue distinct_set = TRY(py_set_from_iterable(listed));
    PyValue distinct = TRY(py_sorted(distinct_set, false));
    PyValue total(0);
    TRY(visit(distinct.list_items(), n, 0, PyValue(1), PyValue(0), total));
    return make_dict({{"divisible_by_any", total}, {"divisible_by_none", TRY(n - total)}});
}

namespace {

// A direct count up to 300,000; above, the plain sum over every subset,
// without pruning.
PyResult<bool> inclusion_exclusion_holds(const PyValue& inputs, const PyValue& outputs) {
    PyValue n = TRY(int_item(inputs, "n"));
    PyValue given = TRY(item(inputs, "divisors"));
    PyValue ints = make_list({});
    for (const PyValue& x : TRY(py_iter_items(given)))
        ints.list_items().push_back(TRY(py_int(x)));
    PyValue distinct_set = TRY(py_set_from_iterable(ints));
    PyValue distinct = TRY(py_sorted(distinct_set, false));
    const std::vector<PyValue>& ds = distinct.list_items();

    PyValue expected(0);
    if (TRY(n <= 300000)) {
        int64_t count = 0;
        for (int64_t x = 1, end = TRY(py_to_i64(n)); x <= end; ++x) {
            bool hit = false;
            for (const PyValue& d : ds) hit = (TRY(PyValue(x) % d) == 0) || hit;
            count += hit;
        }
        expected = PyValue(count);
    } else {
        for (int64_t r = 1; r <= static_cast<int64_t>(ds.size()); ++r) {
            PyValue pool_r[] = {distinct, PyValue(r)};
            PyValue subsets = TRY(py_combinations(pool_r));
            PyValue sign = TRY(pow(PyValue(-1), r + 1));
            for (const PyValue& c : subsets.list_items()) {
                PyValue l = TRY(py_gcd_lcm("lcm", c.tuple_items()));
                expected = TRY(expected + sign * floordiv(n, l));
            }
        }
    }
    PyValue any = TRY(item(outputs, "divisible_by_any"));
    if (!is_int_value(any) || any != expected) return false;
    return TRY(item_equals(outputs, "divisible_by_none", n - expected));
}

}  // namespace

PyResult<NumberResidual> check_inclusion_exclusion(const PyValue& inputs, const PyValue& outputs) {
    return number_residual(inclusion_exclusion_holds(inputs, outputs));
}

}  // namespace wy::dm
