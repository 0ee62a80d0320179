// An RSA key already known, applied: encryption c = m^e mod n and decryption
// m = c^d mod n are one modular power under two sets of names. Neither asks
// whether n is a product of two primes or the exponent belongs to a key.
#include <string>
#include <string_view>

#include "procedures/cryptography/cryptography.hpp"
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"

namespace wy::dm {

namespace {

// The names of one direction: the value transformed, its exponent, the refusal
// of a value not below n, and the output.
struct RsaDirection {
    std::string_view value, exponent, too_large, output;
};

constexpr RsaDirection kEncrypt{"m", "e", "the message m must satisfy 0 <= m < n", "c"};
constexpr RsaDirection kDecrypt{"c", "d", "the ciphertext c must satisfy 0 <= c < n", "m"};

PyValueResult rsa_power(const RsaDirection& dir, const PyValue& x_in, const PyValue& k_in, const PyValue& n_in) {
    PyValue x = TRY(require_int(x_in, dir.value, 0, INPUT_LIMIT()));
    PyValue k = TRY(require_int(k_in, dir.exponent, 1, INPUT_LIMIT()));
    PyValue n = TRY(require_int(n_in, "n", 2, INPUT_LIMIT()));
    if (TRY(n <= x)) return value_error(std::string(dir.too_large));
    PyValue y = TRY(pow_mod(x, k, n));
    return make_dict({{dir.output, y}});
}

// The power recomputed from the inputs.
PyValueResult rsa_power_holds(const RsaDirection& dir, const PyValue& inputs, const PyValue& outputs) {
    PyValue y = TRY(item(outputs, dir.output));
    if (!is_int_value(y)) return false;
    auto x = TRY(int_item(inputs, dir.value));
    auto k = TRY(int_item(inputs, dir.exponent));
    auto n = TRY(int_item(inputs, "n"));
    return y == TRY(pow_mod(x, k, n));
}

}  // namespace

PyValueResult rsa_encrypt(const PyValue& m, const PyValue& e, const PyValue& n) { return rsa_power(kEncrypt, m, e, n); }
PyValueResult check_rsa_encrypt(const PyValue& inputs, const PyValue& outputs) {
    return rsa_power_holds(kEncrypt, inputs, outputs);
}

PyValueResult rsa_decrypt(const PyValue& c, const PyValue& d, const PyValue& n) { return rsa_power(kDecrypt, c, d, n); }
PyValueResult check_rsa_decrypt(const PyValue& inputs, const PyValue& outputs) {
    return rsa_power_holds(kDecrypt, inputs, outputs);
}

}  // namespace wy::dm
