/*
 * Runs Euclid's remainder steps on runtime values, where an arithmetic error ends the loop and is
 * returned; inverse_mod reads its answer from the first coefficient egcd finds.
 */
#include "procedures/shared/euclid.hpp"

#include "procedures/frame/prelude.hpp"

namespace wy::dm {

PyValueResult gcd_lcm_euclid(const PyValue& a_in, const PyValue& b_in) {
    PyValue a = a_in, b = b_in;
    while (py_truthy(b)) a = std::exchange(b, TRY(a % b));
    return py_abs(a);
}

PyResult<Bezout> egcd(const PyValue& a, const PyValue& b) {
    PyValue old_r = a, r = b, old_s = 1, s = 0, old_t = 0, t = 1;
    while (py_truthy(r)) {
        PyValue q = TRY(floordiv(old_r, r));
        old_r = std::exchange(r, TRY(old_r - q * r));
        old_s = std::exchange(s, TRY(old_s - q * s));
        old_t = std::exchange(t, TRY(old_t - q * t));
    }
    return Bezout{old_r, old_s, old_t};
}

PyValueResult inverse_mod(const PyValue& a, const PyValue& m) {
    // For m > 0 this makes the gcd positive, so it can be compared with 1. For 3 modulo 7, egcd
    // gives x = -2, and the last reduction makes it 5.
    PyValue t = TRY(a % m);
    Bezout e = TRY(egcd(t, m));
    if (e.g != 1) return value_error(py_str(a) + " has no inverse modulo " + py_str(m) + " (gcd is " + py_str(e.g) + ")");
    return e.x % m;
}

}  // namespace wy::dm
