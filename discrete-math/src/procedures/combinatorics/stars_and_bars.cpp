// Integer solutions of x1 + ... + xk = n with lower <= xi <= upper for every i:
// stars and bars after shifting by the lower bound, and inclusion-exclusion
// over the variables that pass the upper bound.
#include <algorithm>
#include <vector>

#include "procedures/combinatorics/combinatorics.hpp"
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"

namespace wy::dm {

PyValueResult stars_and_bars(const PyValue& total_in, const PyValue& variables_in, const PyValue& lower_in,
                             const PyValue& upper_in) {
    PyValue total = TRY(require_int(total_in, "total", 0, 2000));
    PyValue variables = TRY(require_int(variables_in, "variables", 1, 50));
    PyValue lower = TRY(require_int(lower_in, "lower", 0, 2000));
    PyValue m = TRY(total - variables * lower);
    PyValue upper = upper_in;
    if (!upper.is_none()) {
        upper = TRY(require_int(upper_in, "upper", 0, 2000));
        // Judged even when the lower bound alone already leaves no solution.
        if (TRY(upper < lower)) return value_error("the upper bound must be at least the lower bound");
    }
    if (TRY(m < 0)) return make_dict({{"solutions", PyValue(0)}});
    PyValue bars = TRY(variables - 1);
    if (upper.is_none()) {
        PyValue top = TRY(m + bars);
        return make_dict({{"solutions", TRY(py_comb(top, bars))}});
    }
    // A shifted variable breaks the upper bound exactly when it is at least d.
    PyValue d = TRY(upper - lower + 1);
    PyValue count(0);
    for (int64_t j = 0, end = TRY(py_to_i64(variables)); j <= end; ++j) {
        PyValue jv(j);
        PyValue r = TRY(m - jv * d);
        if (TRY(r < 0)) break;  // every later remainder is smaller still
        PyValue chosen = TRY(pow(PyValue(-1), jv) * py_comb(variables, jv));
        PyValue top = TRY(r + bars);
        count = TRY(count + chosen * py_comb(top, bars));
    }
    return make_dict({{"solutions", count}});
}

// Recounts by a table over the partial sums, one variable at a time: after j
// variables ways[s] is the number of ways the first j variables, each within
// its bounds, add up to s. Each new entry is the sum of the old entries over a
// window of widths lower..cap, kept as a running window sum, so a pass costs
// one addition and one subtraction per sum rather than one addition per
// (sum, value) pair: the same table, 2000 x 50 in well under a second.
PyValueResult check_stars_and_bars(const PyValue& inputs, const PyValue& outputs) {
    auto [n, k] = TRY(int_items(inputs, "total", "variables"));
    PyValue given_lower = TRY(method(inputs, "get", {PyValue("lower")}));
    PyValue lower = TRY(py_int(py_truthy(given_lower) ? given_lower : PyValue(0)));
    PyValue given_upper = TRY(method(inputs, "get", {PyValue("upper")}));
    PyValue cap = given_upper.is_none() ? n : TRY(int_item(inputs, "upper"));

    int64_t last = TRY(py_to_i64(n));
    int64_t lo = TRY(py_to_i64(lower));
    int64_t hi = std::min(TRY(py_to_i64(cap)), last);
    std::vector<PyValue> ways(static_cast<size_t>(last) + 1, PyValue(0));
    ways[0] = PyValue(1);
    for (int64_t v = 0, end = TRY(py_to_i64(k)); v < end; ++v) {
        // new[t] = ways[t - hi] + ... + ways[t - lo]
        std::vector<PyValue> next(ways.size(), PyValue(0));
        PyValue window(0);
        for (int64_t t = 0; t <= last; ++t) {
            if (t - lo >= 0 && lo <= hi) window = TRY(window + ways[t - lo]);
            if (t - hi - 1 >= 0 && lo <= hi) window = TRY(window - ways[t - hi - 1]);
            next[t] = window;
        }
        ways = std::move(next);
    }
    PyValue c = TRY(item(outputs, "solutions"));
    return is_int_value(c) && c == ways[last];
}

}  // namespace wy::dm
