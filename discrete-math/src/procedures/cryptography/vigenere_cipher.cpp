// The Vigenère cipher: the letters of a repeating keyword are added to
// (encrypt) or subtracted from (decrypt) the message's letters modulo 26. The
// keyword advances over the message's letters only.
#include "procedures/cryptography/cipher_letters.hpp"
#include "procedures/cryptography/cipher_round_trip.hpp"
#include "procedures/cryptography/cryptography.hpp"
#include "procedures/frame/prelude.hpp"

namespace wy::dm {

PyValueResult vigenere_cipher(const PyValue& message, const PyValue& key, const PyValue& mode) {
    PyValue k = TRY(cipher_letters(key));
    const auto& shifts = k.list_items();
    // As many letters as characters once the surrounding white space is gone:
    // a keyword with a digit, a space or a hyphen inside is refused, and so is
    // "ß", one character upper-casing to two letters.
    PyValue stripped = TRY(method(PyValue(py_str(key)), "strip"));
    PyValue characters = TRY(py_len(stripped));
    if (shifts.empty() || TRY(py_len(k)) != characters)
        return value_error("the key must be letters A-Z only");
    PyValue m = TRY(cipher_letters(message));
    if (m.list_items().empty()) return value_error("the message has no letters");
    PyValue sign = mode == PyValue("encrypt") ? 1 : -1;
    std::vector<PyValue> out;
    const auto& letters = m.list_items();
    for (size_t i = 0; i < letters.size(); ++i) {
        PyValue shift = TRY(sign * shifts[i % shifts.size()]);
        out.push_back(TRY((letters[i] + shift) % 26));
    }
    PyValue result = TRY(letters_text(out));
    return make_dict({{"result", result}});
}

PyValueResult check_vigenere_cipher(const PyValue& inputs, const PyValue& outputs) {
    return cipher_round_trip(inputs, outputs, [](const PyValue& in, const PyValue& message, const PyValue& mode) -> PyValueResult {
        PyValue key = TRY(item(in, "key"));
        return vigenere_cipher(message, key, mode);
    });
}

}  // namespace wy::dm
