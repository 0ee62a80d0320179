// The affine cipher: E(x) = a·x + b and D(y) = a^-1·(y - b), modulo 26. The
// multiplier must be coprime to 26, or the letters would not map one to one.
#include "procedures/cryptography/cipher_letters.hpp"
#include "procedures/cryptography/cipher_round_trip.hpp"
#include "procedures/cryptography/cryptography.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/shared/euclid.hpp"

namespace wy::dm {

PyValueResult affine_cipher(const PyValue& message, const PyValue& a_in, const PyValue& b_in, const PyValue& mode) {
    PyValue limit = TRY(py_pow(10, 6));
    PyValue a = TRY(require_int(a_in, "a", None(), limit));
    PyValue b = TRY(require_int(b_in, "b", None(), limit));
    if (TRY(py_gcd2(a, 26)) != 1) return value_error("a must be coprime to 26");
    PyValue letters = TRY(cipher_letters(message));
    if (letters.list_items().empty()) return value_error("the message has no letters");
    std::vector<PyValue> out;
    if (mode == PyValue("encrypt")) {
        for (const PyValue& x : letters.list_items()) out.push_back(TRY((a * x + b) % 26));
    } else {
        PyValue inv = TRY(inverse_mod(a, 26));  // exists: a is coprime to 26
        for (const PyValue& y : letters.list_items()) out.push_back(TRY(inv * (y - b) % 26));
    }
    PyValue result = TRY(letters_text(out));
    return make_dict({{"result", result}});
}

PyValueResult check_affine_cipher(const PyValue& inputs, const PyValue& outputs) {
    return cipher_round_trip(inputs, outputs, [](const PyValue& in, const PyValue& message, const PyValue& mode) -> PyValueResult {
        auto [a, b] = TRY(items(in, "a", "b"));
        return affine_cipher(message, a, b, mode);
    });
}

}  // namespace wy::dm
