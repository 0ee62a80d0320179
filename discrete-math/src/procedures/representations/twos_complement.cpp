// Two's complement: the bit pattern of a signed integer in a word of b bits, and
// that pattern read as an unsigned number (n mod 2^b).
#include "procedures/frame/constants.hpp"
#include "procedures/frame/finish.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/procedures.hpp"

namespace wy::dm {

namespace {

PyValueResult zfill_bits(const PyValue& v, const PyValue& bits) {
    return method(PyValue(TRY(pyfmt_format(v, "b"))), "zfill", {bits});
}

// Reads the pattern back as a signed number, independently of the body's
// inversion: exactly b base-2 digits whose unsigned reading is `unsigned`.
PyValueResult check_twos_complement(const PyValue& inputs, const PyValue& outputs) {
    PyValue n = TRY(py_int(TRY(item(inputs, "n"))));
    PyValue b = TRY(py_int(TRY(item(inputs, "bits"))));
    PyValue s = TRY(item(outputs, "bits_text"));
    PyValue unsigned_out = TRY(item(outputs, "unsigned"));
    if (!is_int_value(unsigned_out)) return false;
    if (!(TRY(py_len(s)) == b)) return false;
    PyValue chars = TRY(py_set_from_iterable(s));
    PyValue binary = TRY(py_set_from_iterable(PyValue("01")));
    if (!TRY(py_is_subset(chars, binary)).bool_value()) return false;
    PyValue u = TRY(py_int_base2(s));
    if (!(u == unsigned_out)) return false;
    PyValue value = TRY(py_getitem(s, 0)) == "1" ? TRY(u - TRY(PyValue(1) << b)) : u;
    return value == n;
}

}  // namespace

PyValueResult twos_complement(const PyValue& n_in, const PyValue& bits_in) {
    PyValue n = TRY(require_int(n_in, "n", PyValue(), INPUT_LIMIT()));
    PyValue bits = TRY(require_int(bits_in, "bits", 2, 64));
    PyValue half = TRY(PyValue(1) << TRY(bits - 1));
    PyValue low = TRY(-half);
    if (!(TRY(low <= n) && TRY(n < half)))
        return value_error(py_str(n) + " does not fit in " + py_str(bits) + "-bit two's complement (range " +
                           py_str(low) + " to " + py_str(TRY(half - 1)) + ")");
    PyValue text;
    if (TRY(PyValue(0) <= n)) {
        text = TRY(zfill_bits(n, bits));
    } else {
        PyValue t0 = TRY(zfill_bits(TRY(-n), bits));
        std::string inverted;
        for (char c : t0.text()) inverted.push_back(c == '0' ? '1' : '0');
        PyValue v = TRY(TRY(py_int_base2(PyValue(inverted))) + 1);
        text = TRY(py_slice(TRY(zfill_bits(v, bits)), TRY(py_to_i64(TRY(-bits))), std::nullopt, std::nullopt));
    }
    PyValue unsigned_value = TRY(py_int_base2(text));
    return make_dict({{"bits_text", text}, {"unsigned", unsigned_value}});
}

void finish_twos_complement(RunOutcome& out, PyValueResult result, const InputMap& inputs) {
    finish_with_value_check(out, std::move(result), inputs, check_twos_complement);
}

}  // namespace wy::dm
