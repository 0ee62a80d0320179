// Base (radix) conversion: digit text in a source base from 2 to 36 rewritten in
// a target base, with its value in base 10.
#include <algorithm>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/representations/representations.hpp"

namespace wy::dm {

namespace {

// Outer white space trimmed, upper-cased, "_" and " " removed.
PyValueResult clean_digits(const PyValue& digits) {
    PyValue s = TRY(method(py_str(digits), "strip"));
    s = TRY(method(s, "upper"));
    s = TRY(method(s, "replace", {"_", ""}));
    return method(s, "replace", {" ", ""});
}

// A digit text read as its sign and its digits: text.startswith("-") and text.lstrip("-").
struct Signed {
    bool negative;
    PyValue digits;
};

PyResult<Signed> split_sign(const PyValue& text) {
    bool negative = py_truthy(TRY(method(text, "startswith", {"-"})));
    return Signed{negative, TRY(method(text, "lstrip", {"-"}))};
}

// Σ DIGITS.index(c)·base^i over the characters, i = 0 for the rightmost: the
// value by place values, independently of the body's Horner evaluation.
PyValueResult place_value_sum(const PyValue& digits, const PyValue& base, bool negative) {
    PyValue reversed = TRY(py_reversed(digits));
    std::vector<PyValue> terms;
    int64_t i = 0;
    for (const PyValue& c : reversed.list_items()) terms.push_back(TRY(method(DIGITS(), "index", {c}) * pow(base, i++)));
    PyValue sum = TRY(py_sum(py_list_from_vec(std::move(terms))));
    if (negative) return -sum;
    return sum;
}

}  // namespace

// Repeated division by the base, least significant digit first.
PyValueResult base_convert_to_digits(const PyValue& n, const PyValue& base) {
    if (n == 0) return PyValue("0");
    bool negative = TRY(n < 0);
    PyValue m = TRY(py_abs(n));
    std::string out;
    while (m != 0) {
        PyValue digit = TRY(m % base);
        m = TRY(floordiv(m, base));
        out.push_back(DIGITS().text()[static_cast<size_t>(digit.int_value())]);
    }
    std::reverse(out.begin(), out.end());
    return PyValue((negative ? "-" : "") + out);
}

PyValueResult base_convert(const PyValue& digits, const PyValue& from_base_in, const PyValue& to_base_in) {
    PyValue from_base = TRY(require_int(from_base_in, "from_base", 2, 36));
    PyValue to_base = TRY(require_int(to_base_in, "to_base", 2, 36));
    PyValue s = TRY(clean_digits(digits));
    bool negative = py_truthy(TRY(method(s, "startswith", {"-"})));
    if (negative) s = TRY(py_slice(s, 1, {}, {}));
    if (!py_truthy(s) || TRY(py_len(s) > 200)) return value_error("give the number's digits (at most 200)");
    // Horner's rule in the source base.
    PyValue value = 0;
    for (const PyValue& ch : TRY(py_iter_items(s))) {
        PyValue d = TRY(method(DIGITS(), "find", {ch}));
        if (TRY(d < 0) || TRY(from_base <= d))
            return value_error("'" + ch.text() + "' is not a digit in base " + py_str(from_base));
        value = TRY(value * from_base + d);
    }
    if (negative) value = TRY(-value);
    if (TRY(pow(PyValue(10), 300) < abs_of(value))) return value_error("the number is too large");
    PyValue result = TRY(base_convert_to_digits(value, to_base));
    return make_dict({{"result", result}, {"decimal", value}});
}

// The value of both texts by place values must be the decimal output; the
// result must be written canonically (no leading zero) with digits of its base.
PyValueResult check_base_convert(const PyValue& inputs, const PyValue& outputs) {
    PyValue given = TRY(item(inputs, "digits"));
    PyValue s = TRY(clean_digits(given));
    auto [fb, tb] = TRY(int_items(inputs, "from_base", "to_base"));
    Signed in = TRY(split_sign(s));
    PyValue v = TRY(place_value_sum(in.digits, fb, in.negative));
    PyValue r = TRY(item(outputs, "result"));
    Signed out = TRY(split_sign(r));
    PyValue w = TRY(place_value_sum(out.digits, tb, out.negative));
    bool canonical = r == "0" || TRY(py_getitem(out.digits, 0)) != "0";
    PyValue decimal = TRY(item(outputs, "decimal"));
    if (!is_int_value(decimal) || decimal != v || w != v || !canonical) return false;
    // Every digit is compared with the base before any comparison is judged.
    std::vector<bool> in_base;
    for (const PyValue& c : TRY(py_iter_items(out.digits))) in_base.push_back(TRY(method(DIGITS(), "index", {c}) < tb));
    return std::all_of(in_base.begin(), in_base.end(), [](bool b) { return b; });
}

}  // namespace wy::dm
