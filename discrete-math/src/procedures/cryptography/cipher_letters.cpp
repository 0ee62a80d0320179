/*
 * Turns text into letter numbers for the ciphers to calculate with, and turns their results back
 * into capitals. Letters outside A to Z are lost on the way in, so the two functions are inverse
 * only on capitals.
 */
#include "procedures/cryptography/cipher_letters.hpp"

#include <string>

#include "procedures/frame/prelude.hpp"

namespace wy::dm {

PyValueResult cipher_letters(const PyValue& text) {
    PyValue upper = TRY(method(PyValue(py_str(text)), "upper"));
    std::vector<PyValue> letters;
    for (const PyValue& c : TRY(py_iter_items(upper))) {
        // One-character strs compare by code point: exactly A..Z pass.
        if (!TRY(PyValue("A") <= c) || !TRY(c <= PyValue("Z"))) continue;
        // A character that passed the filter is one ASCII byte, so byte 0 is all of it: C is 67
        // and gives 2.
        letters.push_back(static_cast<int64_t>(static_cast<unsigned char>(c.text()[0])) - 65);
    }
    return py_list_from_vec(std::move(letters));
}

PyValueResult letters_text(const std::vector<PyValue>& letters) {
    std::string out;
    for (const PyValue& x : letters) {
        PyValue code = TRY(x + 65);
        PyValue c = TRY(py_chr(code));
        out += c.text();
    }
    return PyValue(std::move(out));
}

}  // namespace wy::dm
