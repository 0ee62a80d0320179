// Sums of two squares: every n = x² + y² with 0 <= x <= y, by a direct search,
// and r2(n), the ordered representations with signs, by the divisor formula
// r2(n) = 4 (d1(n) - d3(n)). The two are found independently; the check ties
// them together, so a missing or surplus pair shows.
#include "procedures/frame/constants.hpp"
#include "procedures/frame/finish.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/procedures.hpp"
#include "procedures/shared/divisors.hpp"
#include "procedures/shared/factorize.hpp"

namespace wy::dm {

namespace {

// x, y from a member [x, y]; any other length is Value "unpack".
PyResult<std::pair<PyValue, PyValue>> unpack_pair(const PyValue& member) {
    std::vector<PyValue> xy = TRY(py_iter_items(member));
    if (xy.size() != 2) return value_error("unpack");
    return std::pair{xy[0], xy[1]};
}

// The ordered, signed representations one pair [x, y] stands for.
PyValue check_two_squares_signed_count(const PyValue& x, const PyValue& y) {
    if (x == 0 && y == 0) return 1;
    if (x == 0 || x == y) return 4;
    return 8;
}

// x and y are ints with 0 <= x <= y and x² + y² = n; the first false part decides.
PyResult<bool> is_representation(const PyValue& x, const PyValue& y, const PyValue& n) {
    if (!is_int_value(x) || !is_int_value(y)) return false;
    if (!TRY(PyValue(0) <= x) || !TRY(x <= y)) return false;
    PyValue xx = TRY(x * x);
    PyValue yy = TRY(y * y);
    return TRY(xx + yy) == n;
}

PyResult<bool> two_squares_verdict(const PyValue& inputs, const PyValue& outputs) {
    PyValue n = TRY(py_int(TRY(item(inputs, "n"))));
    PyValue reps = TRY(item(outputs, "representations"));
    std::vector<PyValue> members = TRY(py_iter_items(reps));
    // Every member is judged before any verdict.
    bool all_pairs = true;
    for (const PyValue& m : members) {
        auto [x, y] = TRY(unpack_pair(m));
        all_pairs = TRY(is_representation(x, y, n)) && all_pairs;
    }
    if (!all_pairs || !(reps == TRY(py_sorted(reps, false)))) return false;
    PyValue count = TRY(item(outputs, "count"));
    if (!(count == static_cast<int64_t>(members.size()))) return false;
    if (!is_int_value(count)) return false;
    std::vector<PyValue> signed_counts;
    for (const PyValue& m : members) {
        auto [x, y] = TRY(unpack_pair(m));
        signed_counts.push_back(check_two_squares_signed_count(x, y));
    }
    return TRY(item(outputs, "r2")) == TRY(py_sum(py_list_from_vec(std::move(signed_counts)), PyValue(0)));
}

// Verifies each pair, the order and the count, then counts the signed ordered
// representations the pairs stand for against r2. The residual is the float
// 0.0 or 1.0; only the runtime's Unsupported (the work limit) passes as an error.
PyValueResult check_two_squares(const PyValue& inputs, const PyValue& outputs) {
    PyResult<bool> verdict = two_squares_verdict(inputs, outputs);
    if (!verdict.ok()) {
        if (verdict.error().kind == ErrorKind::Unsupported) return verdict.error();
        return 1.0;
    }
    return verdict.value() ? 0.0 : 1.0;
}

// r2 = 4 (d1 - d3) over the divisors of the odd part of n: the even divisors
// are neither 1 nor 3 modulo 4, so leaving them out changes nothing.
PyValueResult r2_by_divisors(const PyValue& n) {
    if (n == 0) return 1;  // 0 = 0² + 0² only
    std::vector<std::pair<PyValue, PyValue>> odd_part;
    PyValue factors = TRY(factorize(n));
    for (const auto& [q, k] : factors.dict_items())
        if (!(q == 2)) odd_part.emplace_back(q, k);
    PyValue d1 = 0, d3 = 0;
    for (const PyValue& d : TRY(py_iter_items(TRY(divisors_from_factorization(py_dict_from_vec(std::move(odd_part)))))))
        if (TRY(d % 4) == 1)
            d1 = TRY(d1 + 1);
        else
            d3 = TRY(d3 + 1);
    return 4 * TRY(d1 - d3);
}

}  // namespace

PyValueResult two_squares(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", 0, TRY(pow(PyValue(10), 12))));
    // 2x² <= n keeps x <= y, so each pair turns up once, in ascending x.
    PyValue reps = make_list({});
    PyValue x = 0;
    while (TRY(TRY(2 * x * x) <= n)) {
        PyValue rem = TRY(n - TRY(x * x));
        PyValue y = TRY(py_isqrt(rem));
        if (TRY(y * y) == rem) TRY(method(reps, "append", {make_list({x, y})}));
        x = TRY(py_iadd(x, 1));
    }
    PyValue r2 = TRY(r2_by_divisors(n));
    return make_dict({{"representations", reps}, {"count", TRY(py_len(reps))}, {"r2", r2}});
}

void finish_two_squares(RunOutcome& out, PyValueResult result, const InputMap& inputs) {
    finish_with_number_check(out, std::move(result), inputs, check_two_squares);
}

}  // namespace wy::dm
