// The Caesar cipher: every letter x moves to x + k (mod 26), or x - k when
// decrypting; other characters are dropped and the result is in capitals.
#include "procedures/cryptography/cipher_letters.hpp"
#include "procedures/cryptography/cipher_round_trip.hpp"
#include "procedures/cryptography/cryptography.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"

namespace wy::dm {

PyValueResult caesar_cipher(const PyValue& message, const PyValue& shift, const PyValue& mode) {
    PyValue limit = TRY(py_pow(10, 6));
    PyValue k = TRY(require_int(shift, "shift", None(), limit));
    // Only the declared choices arrive through the engine; any text but "encrypt" decrypts.
    PyValue sign = mode == PyValue("encrypt") ? 1 : -1;
    PyValue letters = TRY(cipher_letters(message));
    if (letters.list_items().empty()) return value_error("the message has no letters");
    PyValue moved_by = TRY(sign * k);
    std::vector<PyValue> moved;
    for (const PyValue& x : letters.list_items()) moved.push_back(TRY((x + moved_by) % 26));
    PyValue result = TRY(letters_text(moved));
    return make_dict({{"result", result}});
}

PyValueResult check_caesar_cipher(const PyValue& inputs, const PyValue& outputs) {
    return cipher_round_trip(inputs, outputs, [](const PyValue& in, const PyValue& message, const PyValue& mode) -> PyValueResult {
        PyValue shift = TRY(item(in, "shift"));
        return caesar_cipher(message, shift, mode);
    });
}

}  // namespace wy::dm
