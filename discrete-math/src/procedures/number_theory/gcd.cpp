// gcd and lcm of a list, and the extended gcd of two numbers with its Bézout
// coefficients, as the iterative algorithm leaves them and normalised to the
// smallest non-negative x.
#include "procedures/frame/constants.hpp"
#include "procedures/frame/finish.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/number_theory/euclid_family.hpp"
#include "procedures/procedures.hpp"
#include "procedures/shared/euclid.hpp"

namespace wy::dm {

namespace {

// math.gcd as a function value, for reduce; a new one for each reduction.
PyValue check_gcd_lcm_gcd_fn() {
    return make_function([](std::span<const PyValue> args) { return py_gcd_lcm("gcd", args); });
}

// Every remainder is computed before any is tested, as all() over a built list.
PyResult<bool> all_zero_remainders(const std::vector<PyValue>& dividends, const std::vector<PyValue>& divisors) {
    std::vector<bool> zero;
    for (size_t i = 0; i < dividends.size(); ++i) zero.push_back(TRY(dividends[i] % divisors[i]) == 0);
    for (bool z : zero)
        if (!z) return false;
    return true;
}

PyResult<bool> coprime_quotients(const std::vector<PyValue>& dividends, const std::vector<PyValue>& divisors) {
    std::vector<PyValue> quotients;
    for (size_t i = 0; i < dividends.size(); ++i) quotients.push_back(TRY(floordiv(dividends[i], divisors[i])));
    PyValue g = TRY(py_reduce(check_gcd_lcm_gcd_fn(), py_list_from_vec(std::move(quotients)), std::nullopt));
    return g == 1;
}

// g divides every entry and leaves coprime cofactors; every entry divides l and
// the multipliers l / entry are coprime. That proves both without folding the list.
PyResult<bool> gcd_lcm_verdict(const PyValue& inputs, const PyValue& outputs) {
    std::vector<PyValue> nums;
    for (const PyValue& v : TRY(py_iter_items(TRY(item(inputs, "numbers"))))) nums.push_back(TRY(py_int(v)));
    PyValue g = TRY(item(outputs, "gcd"));
    PyValue l = TRY(item(outputs, "lcm"));
    if (!is_int_value(g) || !is_int_value(l)) return false;
    if (!TRY(PyValue(1) <= g) || !TRY(PyValue(1) <= l)) return false;
    std::vector<PyValue> gs(nums.size(), g), ls(nums.size(), l);
    if (!TRY(all_zero_remainders(nums, gs))) return false;
    if (!TRY(coprime_quotients(nums, gs))) return false;
    if (!TRY(all_zero_remainders(ls, nums))) return false;
    return TRY(coprime_quotients(ls, nums));
}

// a*x + b*y, the products in this order.
PyValueResult bezout_sum(const PyValue& a, const PyValue& x, const PyValue& b, const PyValue& y) {
    PyValue ax = TRY(a * x);
    PyValue by = TRY(b * y);
    return ax + by;
}

// Accepts any Bézout pair for (x, y); (x_min, y_min) must also have 0 <= x_min < b/g.
PyResult<bool> extended_gcd_verdict(const PyValue& inputs, const PyValue& outputs) {
    PyValue a = TRY(py_int(TRY(item(inputs, "a"))));
    PyValue b = TRY(py_int(TRY(item(inputs, "b"))));
    PyValue g = TRY(item(outputs, "gcd"));
    bool all_ints = true;
    for (const char* key : {"gcd", "x", "y", "x_min", "y_min"}) all_ints = is_int_value(TRY(item(outputs, key))) && all_ints;
    if (!all_ints) return false;
    if (!(g == TRY(py_gcd2(a, b)))) return false;
    PyValue x = TRY(item(outputs, "x")), y = TRY(item(outputs, "y"));
    if (!(TRY(bezout_sum(a, x, b, y)) == g)) return false;
    PyValue x_min = TRY(item(outputs, "x_min")), y_min = TRY(item(outputs, "y_min"));
    if (!(TRY(bezout_sum(a, x_min, b, y_min)) == g)) return false;
    if (!TRY(PyValue(0) <= x_min)) return false;
    return TRY(x_min < floordiv(b, g));
}

}  // namespace

PyValueResult gcd_lcm_euclid(const PyValue& a_in, const PyValue& b_in) {
    PyValue a = a_in, b = b_in;
    while (py_truthy(b)) {
        PyValue r = TRY(a % b);
        a = std::exchange(b, r);
    }
    return py_abs(a);
}

PyValueResult check_gcd_lcm(const PyValue& inputs, const PyValue& outputs) {
    return verdict_residual(gcd_lcm_verdict(inputs, outputs));
}

PyValueResult check_extended_gcd(const PyValue& inputs, const PyValue& outputs) {
    return verdict_residual(extended_gcd_verdict(inputs, outputs));
}

PyValueResult gcd_lcm(const PyValue& numbers) {
    PyValue nums = TRY(require_int_list(numbers, "numbers", 1, INPUT_LIMIT(), 2, 20));
    PyValue g = 0, l = 1;
    for (const PyValue& x : nums.list_items()) {
        g = TRY(gcd_lcm_euclid(g, x));
        // Divide first, so the running value never exceeds the final lcm.
        l = TRY(floordiv(l, TRY(gcd_lcm_euclid(l, x))) * x);
    }
    return make_dict({{"gcd", g}, {"lcm", l}});
}

PyValueResult extended_gcd(const PyValue& a_in, const PyValue& b_in) {
    PyValue a = TRY(require_int(a_in, "a", 1, INPUT_LIMIT()));
    PyValue b = TRY(require_int(b_in, "b", 1, INPUT_LIMIT()));
    PyValue g_x_y = TRY(egcd(a, b));
    const PyValue g = g_x_y.tuple_items()[0], x = g_x_y.tuple_items()[1], y = g_x_y.tuple_items()[2];
    // x moves in steps of b/g along the solutions; the floor remainder puts it in 0 .. b/g - 1.
    PyValue x_min = TRY(x % floordiv(b, g));
    PyValue y_min = TRY(floordiv(g - a * x_min, b));
    return make_dict({{"gcd", g}, {"x", x}, {"y", y}, {"x_min", x_min}, {"y_min", y_min}});
}

void finish_gcd_lcm(RunOutcome& out, PyValueResult result, const InputMap& inputs) {
    finish_with_number_check(out, std::move(result), inputs, check_gcd_lcm);
}

void finish_extended_gcd(RunOutcome& out, PyValueResult result, const InputMap& inputs) {
    finish_with_number_check(out, std::move(result), inputs, check_extended_gcd);
}

}  // namespace wy::dm
