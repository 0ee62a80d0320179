// Two's complement: the bit pattern of a signed integer in a word of b bits, and
// that pattern read as an unsigned number (n mod 2^b).
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/representations/representations.hpp"

namespace wy::dm {

namespace {

// format(v, "b").zfill(bits): the binary digits of v, padded with zeros to `bits`.
PyValueResult binary_digits(const PyValueResult& v, const PyValue& bits) {
    PyValue x = TRY(v);
    return method(TRY(pyfmt_format(x, "b")), "zfill", {bits});
}

}  // namespace

PyValueResult twos_complement(const PyValue& n_in, const PyValue& bits_in) {
    PyValue n = TRY(require_int(n_in, "n", None(), INPUT_LIMIT()));
    PyValue bits = TRY(require_int(bits_in, "bits", 2, 64));
    PyValue half = TRY(1 << (bits - 1));
    PyValue low = TRY(-half);
    if (!TRY(low <= n) || !TRY(n < half))
        return value_error(py_str(n) + " does not fit in " + py_str(bits) + "-bit two's complement (range " +
                           py_str(low) + " to " + py_str(TRY(half - 1)) + ")");
    PyValue text;
    if (TRY(0 <= n)) {
        text = TRY(binary_digits(n, bits));
    } else {
        // The bits of |n| inverted, plus 1, cut to the last b digits.
        PyValue magnitude = TRY(binary_digits(-n, bits));
        std::string inverted;
        for (char c : magnitude.text()) inverted.push_back(c == '0' ? '1' : '0');
        PyValue padded = TRY(binary_digits(py_int_base2(inverted) + 1, bits));
        text = TRY(py_slice(padded, -bits.int_value(), {}, {}));
    }
    PyValue unsigned_value = TRY(py_int_base2(text));
    return make_dict({{"bits_text", text}, {"unsigned", unsigned_value}});
}

// Reads the pattern back as a signed number, independently of the body's
// inversion: exactly b base-2 digits whose unsigned reading is `unsigned`.
PyValueResult check_twos_complement(const PyValue& inputs, const PyValue& outputs) {
    auto [n, b] = TRY(int_items(inputs, "n", "bits"));
    auto [s, unsigned_value] = TRY(items(outputs, "bits_text", "unsigned"));
    if (!is_int_value(unsigned_value) || TRY(py_len(s)) != b) return false;
    PyValue chars = TRY(py_set_from_iterable(s));
    PyValue binary = TRY(py_set_from_iterable("01"));
    if (!TRY(py_is_subset(chars, binary)).bool_value()) return false;
    PyValue u = TRY(py_int_base2(s));
    if (u != unsigned_value) return false;
    PyValue value = TRY(py_getitem(s, 0)) == "1" ? TRY(u - (1 << b)) : u;
    return value == n;
}

}  // namespace wy::dm
