// Base (radix) conversion: digit text in a source base from 2 to 36 rewritten in
// a target base, with its value in base 10.
#include "procedures/frame/constants.hpp"
#include "procedures/frame/finish.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/procedures.hpp"

namespace wy::dm {

namespace {

// Outer white space trimmed, upper-cased, "_" and " " removed.
PyValueResult clean_digits(const PyValue& digits) {
    PyValue s = TRY(method(PyValue(py_str(digits)), "strip"));
    s = TRY(method(s, "upper"));
    s = TRY(method(s, "replace", {"_", ""}));
    return method(s, "replace", {" ", ""});
}

// Σ DIGITS.index(c) · base^i over the characters, i = 0 for the rightmost: the
// value by place values, independently of the body's Horner evaluation.
PyValueResult place_value_sum(const PyValue& text, const PyValue& base) {
    PyValue reversed = TRY(py_reversed(text));
    std::vector<PyValue> terms;
    int64_t i = 0;
    for (const PyValue& c : reversed.list_items()) {
        PyValue digit = TRY(method(DIGITS(), "index", {c}));
        terms.push_back(TRY(digit * TRY(py_pow(base, PyValue(i++)))));
    }
    return py_sum(py_list_from_vec(std::move(terms)));
}

PyValueResult check_base_convert(const PyValue& inputs, const PyValue& outputs) {
    PyValue s = TRY(clean_digits(TRY(item(inputs, "digits"))));
    PyValue fb = TRY(py_int(TRY(item(inputs, "from_base"))));
    PyValue tb = TRY(py_int(TRY(item(inputs, "to_base"))));
    bool negative = py_truthy(TRY(method(s, "startswith", {"-"})));
    PyValue t = TRY(method(s, "lstrip", {"-"}));
    PyValue v = TRY(place_value_sum(t, fb));
    if (negative) v = TRY(-v);
    PyValue r = TRY(item(outputs, "result"));
    bool r_negative = py_truthy(TRY(method(r, "startswith", {"-"})));
    PyValue u = TRY(method(r, "lstrip", {"-"}));
    PyValue w = TRY(place_value_sum(u, tb));
    bool canonical = r == "0" || !(TRY(py_getitem(u, 0)) == "0");
    PyValue decimal = TRY(item(outputs, "decimal"));
    if (!is_int_value(decimal)) return false;
    if (!(decimal == v)) return false;
    if (!((r_negative ? TRY(-w) : w) == v)) return false;
    if (!canonical) return false;
    // Every comparison is made before any is judged.
    std::vector<PyValue> in_base;
    for (const PyValue& c : TRY(py_iter_items(u))) in_base.push_back(TRY(TRY(method(DIGITS(), "index", {c})) < tb));
    for (const PyValue& ok : in_base)
        if (!py_truthy(ok)) return false;
    return true;
}

}  // namespace

// Repeated division by the base, least significant digit first, then reversed.
PyValueResult base_convert_to_digits(const PyValue& n, const PyValue& base) {
    if (n == 0) return PyValue("0");
    bool negative = TRY(n < 0);
    PyValue m = TRY(py_abs(n));
    std::vector<PyValue> out;
    while (!(m == 0)) {
        PyValue q = TRY(floordiv(m, base));
        PyValue r = TRY(m % base);
        m = q;
        out.push_back(TRY(py_getitem(DIGITS(), r)));
    }
    PyValue reversed = TRY(py_reversed(py_list_from_vec(std::move(out))));
    PyValue joined = TRY(method(PyValue(""), "join", {reversed}));
    return negative ? PyValue("-" + joined.text()) : joined;
}

PyValueResult base_convert(const PyValue& digits, const PyValue& from_base_in, const PyValue& to_base_in) {
    PyValue from_base = TRY(require_int(from_base_in, "from_base", 2, 36));
    PyValue to_base = TRY(require_int(to_base_in, "to_base", 2, 36));
    PyValue s = TRY(clean_digits(digits));
    bool negative = py_truthy(TRY(method(s, "startswith", {"-"})));
    if (negative) s = TRY(py_slice(s, 1, std::nullopt, std::nullopt));
    if (!py_truthy(s) || TRY(TRY(py_len(s)) > 200)) return value_error("give the number's digits (at most 200)");
    PyValue value = 0;
    for (const PyValue& ch : TRY(py_iter_items(s))) {
        PyValue d = TRY(method(DIGITS(), "find", {ch}));
        if (TRY(d < 0) || TRY(from_base <= d))
            return value_error("'" + ch.text() + "' is not a digit in base " + py_str(from_base));
        value = TRY(value * from_base + d);
    }
    if (negative) value = TRY(-value);
    PyValue limit = TRY(py_pow(PyValue(10), PyValue(300)));
    if (TRY(limit < TRY(py_abs(value)))) return value_error("the number is too large");
    return make_dict({{"result", TRY(base_convert_to_digits(value, to_base))}, {"decimal", value}});
}

void finish_base_convert(RunOutcome& out, PyValueResult result, const InputMap& inputs) {
    finish_with_value_check(out, std::move(result), inputs, check_base_convert);
}

}  // namespace wy::dm
