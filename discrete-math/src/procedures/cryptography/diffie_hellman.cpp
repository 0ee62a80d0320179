// One Diffie-Hellman exchange modulo a prime p: the public values A = g^a and
// B = g^b, and the shared secret, which the body takes as B^a.
#include "procedures/cryptography/cryptography.hpp"
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/shared/primality.hpp"

namespace wy::dm {

PyValueResult diffie_hellman(const PyValue& p_in, const PyValue& g_in, const PyValue& a_in, const PyValue& b_in) {
    PyValue p = TRY(require_int(p_in, "p", 3, INPUT_LIMIT()));
    PyValue g = TRY(require_int(g_in, "g", 2, INPUT_LIMIT()));
    PyValue a = TRY(require_int(a_in, "a", 1, INPUT_LIMIT()));
    PyValue b = TRY(require_int(b_in, "b", 1, INPUT_LIMIT()));
    TRY(require_prime(p, "p"));
    // Whether g generates the units is not asked: any 1 < g < p is an exchange.
    if (TRY(p <= g)) return value_error("the generator g must satisfy 1 < g < p");
    PyValue A = TRY(pow_mod(g, a, p));
    PyValue B = TRY(pow_mod(g, b, p));
    PyValue shared = TRY(pow_mod(B, a, p));
    return make_dict({{"A", A}, {"B", B}, {"shared", shared}});
}

// The other side of the exchange: Alice's public value raised to Bob's exponent.
PyValueResult check_diffie_hellman(const PyValue& inputs, const PyValue& outputs) {
    auto [p, g, a, b] = TRY(int_items(inputs, "p", "g", "a", "b"));
    auto [A, B, shared] = TRY(items(outputs, "A", "B", "shared"));
    if (!is_int_value(shared)) return false;
    if (A != TRY(pow_mod(g, a, p)) || B != TRY(pow_mod(g, b, p))) return false;
    return shared == TRY(pow_mod(A, b, p));
}

}  // namespace wy::dm
