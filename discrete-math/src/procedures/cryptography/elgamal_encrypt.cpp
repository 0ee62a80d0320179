// ElGamal encryption of one message modulo a prime p: the public key h = g^x
// and the ciphertext (c1, c2) = (g^k, m·h^k) mod p.
#include "procedures/cryptography/cryptography.hpp"
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/shared/primality.hpp"

namespace wy::dm {

PyValueResult elgamal_encrypt(const PyValue& p_in, const PyValue& g_in, const PyValue& x_in, const PyValue& k_in,
                              const PyValue& m_in) {
    PyValue p = TRY(require_int(p_in, "p", 3, INPUT_LIMIT()));
    PyValue g = TRY(require_int(g_in, "g", 2, INPUT_LIMIT()));
    PyValue x = TRY(require_int(x_in, "x", 1, INPUT_LIMIT()));
    PyValue k = TRY(require_int(k_in, "k", 1, INPUT_LIMIT()));
    PyValue m = TRY(require_int(m_in, "m", 1, INPUT_LIMIT()));
    TRY(require_prime(p, "p"));
    if (TRY(p <= g) || TRY(p <= m)) return value_error("g and m must be between 1 and p - 1");
    PyValue h = TRY(pow_mod(g, x, p));
    PyValue c1 = TRY(pow_mod(g, k, p));
    PyValue c2 = TRY(m * pow_mod(h, k, p) % p);
    return make_dict({{"h", h}, {"c1", c1}, {"c2", c2}});
}

// h and c1 recomputed; c2 is never recomputed from k but decrypted with the
// private key: c2·c1^(-x) ≡ m, with c1^(-x) = c1^((p-1) - (x mod (p-1))).
PyValueResult check_elgamal_encrypt(const PyValue& inputs, const PyValue& outputs) {
    auto [p, g, x, k, m] = TRY(int_items(inputs, "p", "g", "x", "k", "m"));
    auto [h, c1, c2] = TRY(items(outputs, "h", "c1", "c2"));
    if (!is_int_value(c2)) return false;
    if (h != TRY(pow_mod(g, x, p)) || c1 != TRY(pow_mod(g, k, p))) return false;
    PyValue p1 = TRY(p - 1);
    PyValue unmask = TRY(pow_mod(c1, p1 - x % p1, p));
    return TRY(c2 * unmask % p) == m;
}

}  // namespace wy::dm
