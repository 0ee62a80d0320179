/*
 * Checks a cipher's output by running the cipher twice: once on the message, which must reproduce
 * the result, and once on that result in the opposite mode, which must give back the message's
 * capitals.
 */
#include "procedures/cryptography/cipher_round_trip.hpp"

#include <string>

#include "procedures/frame/prelude.hpp"

namespace wy::dm {

namespace {

// The characters A..Z of str(message).upper(), in order, as one str.
PyValueResult capitals_of(const PyValue& message) {
    PyValue upper = TRY(method(PyValue(py_str(message)), "upper"));
    std::string out;
    for (const PyValue& c : TRY(py_iter_items(upper)))
        if (TRY(PyValue("A") <= c) && TRY(c <= PyValue("Z"))) out += c.text();
    return PyValue(std::move(out));
}

}  // namespace

PyValueResult cipher_round_trip(const PyValue& inputs, const PyValue& outputs, CipherRun run) {
    PyValue r = TRY(item(outputs, "result"));
    auto [message, mode] = TRY(items(inputs, "message", "mode"));
    PyValue again = TRY(run(inputs, message, mode));
    if (TRY(item(again, "result")) != r) return false;
    PyValue opposite = mode == PyValue("encrypt") ? PyValue("decrypt") : PyValue("encrypt");
    PyValue back = TRY(run(inputs, r, opposite));
    // The ciphers drop everything but letters, so "Hi, 2" can only come back as "HI", never as the
    // raw message.
    PyValue expected = TRY(capitals_of(message));
    return TRY(item(back, "result")) == expected;
}

}  // namespace wy::dm
