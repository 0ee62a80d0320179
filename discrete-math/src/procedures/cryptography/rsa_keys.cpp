// RSA from the two secret primes: the key (n = p·q, φ = (p-1)(q-1), d = e^-1
// mod φ), and decryption by the Chinese remainder theorem (half-results
// modulo p and modulo q joined by Garner's recombination).
#include "procedures/cryptography/cryptography.hpp"
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/shared/euclid.hpp"
#include "procedures/shared/primality.hpp"

namespace wy::dm {

namespace {

// c^d modulo the prime p through the reduced exponent d mod (p - 1). For p = 2
// that exponent is 0 and c^0 = 1 would be wrong for an even c; d >= 1 and
// c^d ≡ c^(p-1) there, so the exponent p - 1 stands in for 0.
PyValueResult half_result(const PyValue& c, const PyValue& d, const PyValue& p) {
    PyValue p1 = TRY(p - 1);
    PyValue reduced = TRY(d % p1);
    if (reduced == 0) reduced = p1;
    return pow_mod(c, reduced, p);
}

}  // namespace

PyValueResult rsa_keygen(const PyValue& p_in, const PyValue& q_in, const PyValue& e_in) {
    PyValue p = TRY(require_int(p_in, "p", 2, INPUT_LIMIT()));
    PyValue q = TRY(require_int(q_in, "q", 2, INPUT_LIMIT()));
    PyValue e = TRY(require_int(e_in, "e", 2, INPUT_LIMIT()));
    TRY(require_prime(p, "p"));
    TRY(require_prime(q, "q"));
    if (p == q) return value_error("p and q must be different primes");
    PyValue phi = TRY((p - 1) * (q - 1));
    bool admissible = TRY(1 < e) && TRY(e < phi) && TRY(py_gcd2(e, phi)) == 1;
    if (!admissible) return value_error("e must satisfy 1 < e < phi(n) and gcd(e, phi(n)) = 1");
    PyValue n = TRY(p * q);
    PyValue d = TRY(inverse_mod(e, phi));
    return make_dict({{"n", n}, {"phi", phi}, {"d", d}});
}

// n and φ recomputed from the primes, and e·d ≡ 1 (mod φ) with 0 < d < φ.
PyValueResult check_rsa_keygen(const PyValue& inputs, const PyValue& outputs) {
    auto [p, q, e] = TRY(int_items(inputs, "p", "q", "e"));
    auto [n, phi, d] = TRY(items(outputs, "n", "phi", "d"));
    if (!is_int_value(d)) return false;
    if (n != TRY(p * q)) return false;
    if (phi != TRY((p - 1) * (q - 1))) return false;
    if (!TRY(0 < d) || !TRY(d < phi)) return false;
    return TRY(e * d % phi) == 1;
}

PyValueResult rsa_decrypt_pq(const PyValue& c_in, const PyValue& p_in, const PyValue& q_in, const PyValue& e_in) {
    // The key first: its refusals come before the ciphertext is looked at.
    PyValue keys = TRY(rsa_keygen(p_in, q_in, e_in));
    PyValue p = TRY(py_int(p_in));
    PyValue q = TRY(py_int(q_in));
    PyValue c = TRY(require_int(c_in, "c", 0, INPUT_LIMIT()));
    PyValue n = TRY(item(keys, "n"));
    if (TRY(n <= c)) return value_error("the ciphertext c must satisfy 0 <= c < n");
    PyValue d = TRY(item(keys, "d"));
    PyValue m_p = TRY(half_result(c, d, p));
    PyValue m_q = TRY(half_result(c, d, q));
    PyValue u = TRY(inverse_mod(q, p));
    PyValue h = TRY(u * (m_p - m_q) % p);
    PyValue m = TRY(m_q + h * q);
    return make_dict({{"m", m}, {"d", d}, {"n", n}});
}

// The key recomputed from the primes, and the plaintext encrypted again with
// the public key gives back the ciphertext.
PyValueResult check_rsa_decrypt_pq(const PyValue& inputs, const PyValue& outputs) {
    auto [p, q, e, c] = TRY(int_items(inputs, "p", "q", "e", "c"));
    auto [m, d, n] = TRY(items(outputs, "m", "d", "n"));
    if (n != TRY(p * q)) return false;
    if (TRY(e * d % ((p - 1) * (q - 1))) != 1) return false;
    if (!is_int_value(m)) return false;
    PyValue pq = TRY(p * q);
    if (!TRY(0 <= m) || !TRY(m < pq)) return false;
    return TRY(pow_mod(m, e, pq)) == c;
}

}  // namespace wy::dm
