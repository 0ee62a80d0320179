// gcd and lcm of a list, and the extended gcd of two numbers with its Bézout
// coefficients, as the iterative algorithm leaves them and normalised to the
// smallest non-negative x.
#include <algorithm>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/number_theory/number_theory.hpp"
#include "procedures/shared/euclid.hpp"

namespace wy::dm {

namespace {

// a[i] % b[i] == 0 for every i; every remainder is computed before any is
// judged, as all() over a built list.
PyResult<bool> all_divide(const std::vector<PyValue>& a, const std::vector<PyValue>& b) {
    std::vector<bool> zero;
    for (size_t i = 0; i < a.size(); ++i) zero.push_back(TRY(a[i] % b[i]) == 0);
    return std::find(zero.begin(), zero.end(), false) == zero.end();
}

// gcd(a[0] // b[0], a[1] // b[1], ...) == 1, folded by reduce with math.gcd.
PyResult<bool> coprime_quotients(const std::vector<PyValue>& a, const std::vector<PyValue>& b) {
    std::vector<PyValue> quotients;
    for (size_t i = 0; i < a.size(); ++i) quotients.push_back(TRY(floordiv(a[i], b[i])));
    PyValue gcd = make_function([](std::span<const PyValue> args) { return py_gcd_lcm("gcd", args); });
    return TRY(py_reduce(gcd, py_list_from_vec(std::move(quotients)), std::nullopt)) == 1;
}

// g divides every entry and leaves coprime cofactors; every entry divides l and
// the multipliers l / entry are coprime. That proves both without folding the list.
PyResult<bool> gcd_lcm_holds(const PyValue& inputs, const PyValue& outputs) {
    PyValue numbers = TRY(item(inputs, "numbers"));
    std::vector<PyValue> nums;
    for (const PyValue& v : TRY(py_iter_items(numbers)))
        nums.push_back(TRY(py_int(v)));
    auto [g, l] = TRY(items(outputs, "gcd", "lcm"));
    if (!is_int_value(g) || !is_int_value(l) || !TRY(1 <= g)) return false;
    if (!TRY(1 <= l)) return false;
    std::vector<PyValue> gs(nums.size(), g), ls(nums.size(), l);
    if (!TRY(all_divide(nums, gs))) return false;
    if (!TRY(coprime_quotients(nums, gs))) return false;
    if (!TRY(all_divide(ls, nums))) return false;
    return coprime_quotients(ls, nums);
}

// a·x + b·y, the products in this order.
PyValueResult bezout_sum(const PyValue& a, const PyValue& x, const PyValue& b, const PyValue& y) {
    PyValue ax = TRY(a * x);
    return ax + b * y;
}

// Any Bézout pair passes for (x, y); (x_min, y_min) must also have 0 <= x_min < b/g.
PyResult<bool> extended_gcd_holds(const PyValue& inputs, const PyValue& outputs) {
    auto [a, b] = TRY(int_items(inputs, "a", "b"));
    auto [g, x, y, x_min, y_min] = TRY(items(outputs, "gcd", "x", "y", "x_min", "y_min"));
    for (const PyValue& v : {g, x, y, x_min, y_min})
        if (!is_int_value(v)) return false;
    if (g != TRY(py_gcd2(a, b))) return false;
    if (TRY(bezout_sum(a, x, b, y)) != g) return false;
    if (TRY(bezout_sum(a, x_min, b, y_min)) != g) return false;
    if (!TRY(0 <= x_min)) return false;
    return TRY(x_min < floordiv(b, g));
}

}  // namespace

PyValueResult gcd_lcm(const PyValue& numbers) {
    PyValue nums = TRY(require_int_list(numbers, "numbers", 1, INPUT_LIMIT(), 2, 20));
    PyValue g = 0, l = 1;
    for (const PyValue& x : nums.list_items()) {
        g = TRY(gcd_lcm_euclid(g, x));
        // Divide first, so the running value never exceeds the final lcm.
        PyValue common = TRY(gcd_lcm_euclid(l, x));
        l = TRY(floordiv(l, common) * x);
    }
    return make_dict({{"gcd", g}, {"lcm", l}});
}

PyResult<NumberResidual> check_gcd_lcm(const PyValue& inputs, const PyValue& outputs) {
    return number_residual(gcd_lcm_holds(inputs, outputs));
}

PyValueResult extended_gcd(const PyValue& a_in, const PyValue& b_in) {
    PyValue a = TRY(require_int(a_in, "a", 1, INPUT_LIMIT()));
    PyValue b = TRY(require_int(b_in, "b", 1, INPUT_LIMIT()));
    auto [g, x, y] = TRY(egcd(a, b));
    // x moves in steps of b/g along the solutions; the floor remainder puts it in 0 .. b/g - 1.
    PyValue x_min = TRY(x % floordiv(b, g));
    PyValue y_min = TRY(floordiv(g - a * x_min, b));
    return make_dict({{"gcd", g}, {"x", x}, {"y", y}, {"x_min", x_min}, {"y_min", y_min}});
}

PyResult<NumberResidual> check_extended_gcd(const PyValue& inputs, const PyValue& outputs) {
    return number_residual(extended_gcd_holds(inputs, outputs));
}

}  // namespace wy::dm
