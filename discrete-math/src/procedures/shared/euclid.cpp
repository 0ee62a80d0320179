#include "procedures/shared/euclid.hpp"

#include "procedures/frame/prelude.hpp"

namespace wy::dm {

PyValueResult egcd(const PyValue& a, const PyValue& b) {
    PyValue old_r = a, r = b, old_s = 1, s = 0, old_t = 0, t = 1;
    while (py_truthy(r)) {
        PyValue q = TRY(floordiv(old_r, r));
        PyValue next_r = TRY(old_r - q * r);
        PyValue next_s = TRY(old_s - q * s);
        PyValue next_t = TRY(old_t - q * t);
        old_r = std::exchange(r, next_r);
        old_s = std::exchange(s, next_s);
        old_t = std::exchange(t, next_t);
    }
    return make_tuple({old_r, old_s, old_t});
}

PyValueResult inverse_mod(const PyValue& a, const PyValue& m) {
    PyValue t = TRY(a % m);
    PyValue g_x_y = TRY(egcd(t, m));
    const auto& parts = g_x_y.tuple_items();
    if (!(parts[0] == 1))
        return value_error(TRY(pyfmt_format(a, "")) + " has no inverse modulo " + TRY(pyfmt_format(m, "")) +
                           " (gcd is " + TRY(pyfmt_format(parts[0], "")) + ")");
    return parts[1] % m;
}

}  // namespace wy::dm
