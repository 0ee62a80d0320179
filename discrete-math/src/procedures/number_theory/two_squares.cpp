// Sums of two squares: every n = x² + y² with 0 <= x <= y, by a direct search,
// and r2(n), the ordered representations with signs, by the divisor formula
// r2(n) = 4·(d1(n) - d3(n)). The two are found independently; the check ties
// them together, so a missing or surplus pair shows.
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/number_theory/number_theory.hpp"
#include "procedures/shared/divisors.hpp"
#include "procedures/shared/factorize.hpp"

namespace wy::dm {

namespace {

// r2 = 4·(d1 - d3) over the divisors of the odd part of n: the even divisors
// are neither 1 nor 3 modulo 4, so leaving them out changes nothing.
PyValueResult r2_by_divisors(const PyValue& n) {
    if (n == 0) return 1;  // 0 = 0² + 0² only
    PyValue factors = TRY(factorize(n));
    std::vector<std::pair<PyValue, PyValue>> odd_part;
    for (const auto& [q, k] : factors.dict_items())
        if (q != 2) odd_part.emplace_back(q, k);
    PyValue divisors = TRY(divisors_from_factorization(py_dict_from_vec(std::move(odd_part))));
    PyValue d1 = 0, d3 = 0;
    for (const PyValue& d : TRY(py_iter_items(divisors))) {
        if (TRY(d % 4) == 1)
            d1 = TRY(d1 + 1);
        else
            d3 = TRY(d3 + 1);
    }
    return 4 * (d1 - d3);
}

// The ordered, signed representations one pair [x, y] stands for.
PyValue signed_count(const PyValue& x, const PyValue& y) {
    if (x == 0 && y == 0) return 1;
    if (x == 0 || x == y) return 4;
    return 8;
}

// x and y are whole numbers with 0 <= x <= y and x² + y² = n; the first part that fails decides.
PyResult<bool> is_representation(const PyValue& x, const PyValue& y, const PyValue& n) {
    if (!is_int_value(x) || !is_int_value(y) || !TRY(0 <= x)) return false;
    if (!TRY(x <= y)) return false;
    PyValue x2 = TRY(x * x);
    return TRY(x2 + y * y) == n;
}

// Every pair is a representation, in ascending order, counted by `count`, and
// the signed representations they stand for number r2.
PyResult<bool> two_squares_holds(const PyValue& inputs, const PyValue& outputs) {
    PyValue n = TRY(int_item(inputs, "n"));
    PyValue reps = TRY(item(outputs, "representations"));
    std::vector<PyValue> members = TRY(py_iter_items(reps));
    // Every pair is judged before any verdict.
    bool all_representations = true;
    for (const PyValue& m : members) {
        auto [x, y] = TRY(unpack_pair(m));
        all_representations = TRY(is_representation(x, y, n)) && all_representations;
    }
    if (!all_representations || reps != TRY(py_sorted(reps, false))) return false;
    PyValue count = TRY(item(outputs, "count"));
    if (count != members.size() || !is_int_value(count)) return false;
    std::vector<PyValue> signed_counts;
    for (const auto& [x, y] : TRY(unpack_pairs(reps))) signed_counts.push_back(signed_count(x, y));
    return TRY(item_equals(outputs, "r2", py_sum(py_list_from_vec(std::move(signed_counts)), PyValue(0))));
}

}  // namespace

PyValueResult two_squares(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", 0, int64_t{1000000000000}));
    // 2x² <= n keeps x <= y, so each pair turns up once, in ascending x.
    std::vector<PyValue> reps;
    for (PyValue x = 0; TRY(2 * x * x <= n); x = TRY(x + 1)) {
        PyValue rest = TRY(n - x * x);
        PyValue y = TRY(py_isqrt(rest));
        if (TRY(y * y) == rest) reps.push_back(make_list({x, y}));
    }
    PyValue r2 = TRY(r2_by_divisors(n));
    return make_dict({{"representations", py_list_from_vec(reps)}, {"count", reps.size()}, {"r2", r2}});
}

// The residual 0.0 or 1.0; only the runtime's Unsupported (the work limit) passes as an error.
PyResult<NumberResidual> check_two_squares(const PyValue& inputs, const PyValue& outputs) {
    return number_residual(two_squares_holds(inputs, outputs));
}

}  // namespace wy::dm
