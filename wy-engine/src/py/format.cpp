// format(value, spec) by value kind: integers try the integer formatter and fall
// back to the float formatter; Fractions try their exact ".Nf" form first; a
// complex formats its two parts separately; texts and every other kind accept
// only the empty spec.
#include "py/format.hpp"

#include <cmath>

#include "py/text.hpp"

namespace wy {

namespace {

PyError spec_refused(std::string_view spec) {
    return unsupported("format spec " + std::string(spec) + " for this value");
}

// The integer formatter's answer, or none when the spec is no integer presentation.
std::optional<PyResult<std::string>> as_integer(const mpz_class& value, std::string_view spec) {
    IntFormat r = pyfmt_int(value, spec);
    switch (r.status) {
        case IntFormat::Status::Text: return PyResult<std::string>(std::move(r.text));
        case IntFormat::Status::ValueError: return PyResult<std::string>(value_error(std::move(r.text)));
        case IntFormat::Status::NotIntegerPresentation: break;
    }
    return std::nullopt;
}

PyResult<std::string> small_integer(int64_t n, std::string_view spec) {
    if (auto r = as_integer(mpz_class(static_cast<long>(n)), spec)) return std::move(*r);
    return pyfmt_float_checked(spec, static_cast<double>(n));  // nearest double
}

PyResult<std::string> decimal_text(const mpz_class& z) {
    std::optional<std::string> t = py_int_decimal_text(z);
    if (!t) return value_error(py_int_digits_refusal());
    return std::move(*t);
}

PyResult<std::string> big_integer(const mpz_class& z, std::string_view spec) {
    // The plain decimal specs share the decimal text (and digit limit) of str().
    if (spec == "d") return decimal_text(z);
    if (spec == "," || spec == ",d") return pyfmt_group_thousands(TRY(decimal_text(z)));
    if (auto r = as_integer(z, spec)) return std::move(*r);
    double x = py_bigint_to_f64_nearest(z);
    if (std::isinf(x)) return overflow_error();
    return pyfmt_float_checked(spec, x);
}

PyResult<std::string> complex_number(double re, double im, std::string_view spec) {
    std::string r = TRY(pyfmt_float_checked(spec, re));
    std::string i = TRY(pyfmt_float_checked(spec, im));
    if (!i.starts_with('-')) i.insert(i.begin(), '+');
    return r + i + "j";
}

PyResult<std::string> fraction(const mpq_class& q, std::string_view spec) {
    if (std::optional<std::string> exact = pyfmt_fraction_fixed(q, spec)) return std::move(*exact);
    // Out of the float range the nearest double is an infinity: "inf", not Overflow.
    return pyfmt_float_checked(spec, py_ratio_to_f64(q.get_num(), q.get_den()));
}

}  // namespace

PyResult<std::string> pyfmt_format(const PyValue& value, std::string_view spec) {
    switch (value.kind()) {
        case Kind::Bool:
            if (spec.empty()) return std::string(value.bool_value() ? "True" : "False");
            return small_integer(value.bool_value() ? 1 : 0, spec);
        case Kind::Int:
            if (spec.empty()) return std::to_string(value.int_value());
            return small_integer(value.int_value(), spec);
        case Kind::BigInt:
            if (spec.empty()) return decimal_text(value.bigint());
            return big_integer(value.bigint(), spec);
        case Kind::Float: return pyfmt_float_checked(spec, value.float_value());
        case Kind::Complex:
            if (spec.empty()) return py_str(value);
            return complex_number(value.real(), value.imag(), spec);
        case Kind::Fraction:
            if (spec.empty()) return py_str(value);
            return fraction(value.fraction(), spec);
        case Kind::Str:
            if (spec.empty()) return value.text();
            return spec_refused(spec);
        default:
            if (spec.empty()) return py_str(value);
            return spec_refused(spec);
    }
}

}  // namespace wy
