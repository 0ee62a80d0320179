// a^e mod m by square-and-multiply over the bits of e, every product reduced
// at once, so no intermediate value exceeds (m - 1)².
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/modular_arithmetic/modular_arithmetic.hpp"

namespace wy::dm {

PyValueResult mod_pow(const PyValue& base_in, const PyValue& exponent_in, const PyValue& modulus_in) {
    PyValue base = TRY(require_int(base_in, "base", None(), INPUT_LIMIT()));
    PyValue exponent = TRY(require_int(exponent_in, "exponent", 0, INPUT_LIMIT()));
    PyValue modulus = TRY(require_int(modulus_in, "modulus", 1, INPUT_LIMIT()));
    PyValue result = TRY(1 % modulus);  // 0 for the modulus 1
    base = TRY(base % modulus);         // a negative base is brought into 0..m-1
    while (exponent != 0) {
        if (TRY(exponent & 1) != 0)
            result = TRY(result * base % modulus);
        base = TRY(base * base % modulus);
        exponent = TRY(exponent >> 1);
    }
    return make_dict({{"result", result}});
}

// The runtime's three-argument pow, not the body's loop.
PyValueResult check_mod_pow(const PyValue& inputs, const PyValue& outputs) {
    PyValue result = TRY(item(outputs, "result"));
    if (!is_int_value(result)) return false;
    auto [b, e, m] = TRY(int_items(inputs, "base", "exponent", "modulus"));
    return result == TRY(pow_mod(b, e, m));
}

}  // namespace wy::dm
