// a·x ≡ b (mod m): with g = gcd(a, m) it is solvable exactly when g divides b;
// then the g solutions modulo m are smallest + k·(m/g). No solution is an
// answer (count 0), not a refusal.
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/modular_arithmetic/modular_arithmetic.hpp"
#include "procedures/shared/euclid.hpp"

namespace wy::dm {

PyValueResult linear_congruence(const PyValue& a_in, const PyValue& b_in, const PyValue& m_in) {
    PyValue a = TRY(require_int(a_in, "a", None(), INPUT_LIMIT()));
    PyValue b = TRY(require_int(b_in, "b", None(), INPUT_LIMIT()));
    PyValue m = TRY(require_int(m_in, "m", 1, INPUT_LIMIT()));
    PyValue a_mod = TRY(a % m);
    PyValue g = a_mod != 0 ? TRY(py_gcd2(a_mod, m)) : m;
    if (TRY(b % g) != 0) return make_dict({{"smallest", None()}, {"count", 0}, {"step", None()}});
    PyValue step = TRY(floordiv(m, g));
    PyValue smallest = 0;  // step 1: every x is a solution
    if (TRY(1 < step)) {
        // a/g and m/g are coprime, so the inverse exists.
        PyValue reduced = TRY(floordiv(a, g) % step);
        PyValue inv = TRY(inverse_mod(reduced, step));
        smallest = TRY(floordiv(b, g) % step * inv % step);
    }
    return make_dict({{"smallest", smallest}, {"count", g}, {"step", step}});
}

// Counts and spacing from gcd(a, m) taken afresh, and the smallest solution
// substituted into the congruence.
PyValueResult check_linear_congruence(const PyValue& inputs, const PyValue& outputs) {
    auto [a, b, m] = TRY(int_items(inputs, "a", "b", "m"));
    PyValue g = TRY(py_gcd2(a, m));
    PyValue expected_count = TRY(b % g) == 0 ? g : PyValue(0);
    PyValue count = TRY(item(outputs, "count"));
    if (count != expected_count) return false;
    auto [smallest, step] = TRY(items(outputs, "smallest", "step"));
    if (count == 0) return smallest.is_none() && step.is_none();
    if (!is_int_value(smallest)) return false;
    if (step != TRY(floordiv(m, g))) return false;
    if (!TRY(0 <= smallest) || !TRY(smallest < step)) return false;
    return TRY((a * smallest - b) % m) == 0;
}

}  // namespace wy::dm
