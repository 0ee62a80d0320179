// abs, int, float, chr, bin, Fraction and its parts, and hw_int_arg.
#include "py/builtins_numeric.hpp"

#include <cmath>
#include <string>

#include "input/records.hpp"
#include "py/fraction.hpp"
#include "py/kind_slots.hpp"
#include "py/math/pymath.hpp"
#include "py/text.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

// ---- the digit grammar shared by int(), int(text, 2) and hw_int_arg ----

// A run of digits below `base` with single underscores between them: not
// empty, no underscore at either end, never two in a row.
bool valid_digit_run(std::string_view s, int base) {
    // The empty test has to come first, because front() and back() are undefined on an empty view.
    if (s.empty() || s.front() == '_' || s.back() == '_') return false;
    // The highest digit allowed: '9' for base 10, '1' for base 2. The arithmetic holds only for
    // bases up to 10, since letters are not digits here.
    char top = static_cast<char>('0' + base - 1);
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '_') {
            if (s[i + 1] == '_') return false;  // the last character is not '_', so i + 1 is in range
        } else if (c < '0' || c > top) {
            return false;
        }
    }
    return true;
}

std::string without_underscores(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != '_') out.push_back(c);
    return out;
}

// Takes one leading "+" or "-" off `s`; true for "-".
bool take_sign(std::string_view& s) {
    if (s.empty() || (s[0] != '+' && s[0] != '-')) return false;
    bool negative = s[0] == '-';
    s.remove_prefix(1);
    return negative;
}

// The signed 64-bit value of a decimal digit text, or none when out of range.
std::optional<int64_t> decimal_i64(std::string_view digits, bool negative) {
    // A negative number may have magnitude 2**63, one more than a positive one, so the bound
    // depends on the sign.
    uint64_t limit = negative ? uint64_t{1} << 63 : static_cast<uint64_t>(INT64_MAX);
    uint64_t m = 0;
    for (char c : digits) {
        uint64_t d = static_cast<uint64_t>(c - '0');
        // Tested before multiplying, so m never wraps. With the positive limit 9223372036854775807
        // and m = 922337203685477580, a next digit 7 gives (limit - 7) / 10 = m and passes, while
        // 8 gives one less than m and is refused.
        if (m > (limit - d) / 10) return std::nullopt;
        m = m * 10 + d;
    }
    // Negated while still unsigned: for m = 2**63 the wrapped result converts to the lowest int64,
    // where negating a signed value would overflow.
    return negative ? static_cast<int64_t>(0 - m) : static_cast<int64_t>(m);
}

// The grammar is checked before the digit limit, so a malformed long text gets the "invalid
// literal" message. That message quotes the text as given, with its white space and sign.
PyValueResult int_of_text(const std::string& text) {
    std::string_view s = trim_white_space(text);
    bool negative = take_sign(s);
    if (!valid_digit_run(s, 10)) return value_error("invalid literal for int() with base 10: " + py_str_repr(text));
    std::string digits = without_underscores(s);
    // Leading zeros count toward the limit; the sign and the underscores, already removed, do not.
    if (digits.size() > static_cast<size_t>(INT_MAX_STR_DIGITS))
        return value_error("Exceeds the limit (" + std::to_string(INT_MAX_STR_DIGITS) +
                           " digits) for integer string conversion: value has " + std::to_string(digits.size()) +
                           " digits; use sys.set_int_max_str_digits() to increase the limit");
    // Most conversions can end here; a big integer is built only when the value does not fit in 64
    // bits.
    if (auto small = decimal_i64(digits, negative)) return PyValue(*small);
    mpz_class z(digits, 10);
    if (negative) z = -z;
    return py_int_from_bigint_capped(std::move(z));
}

// NaN and the infinities have no integer value, so both are refused before truncation; NaN is a
// Value error, infinity an overflow.
PyValueResult int_of_double(double x) {
    if (std::isnan(x)) return value_error("cannot convert float NaN to integer");
    if (std::isinf(x)) return overflow_error();
    return py_int_from_float(std::trunc(x));
}

PyValue truncated_ratio(const mpq_class& q) {
    mpz_class t;
    // The tdiv division rounds toward zero, as int() needs: -7/2 gives -3, where a floor division
    // would give -4.
    mpz_tdiv_q(t.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    return py_int_from_bigint(std::move(t));
}

// ---- hw_int_arg's refusals ----

PyError not_whole(std::string_view name) { return value_error(std::string(name) + " must be a whole number"); }
PyError too_large(std::string_view name, int64_t maximum) {
    return value_error(std::string(name) + " must be at most " + std::to_string(maximum) + " in size");
}

// Reads the value without applying the caller's range; `maximum` serves only to word the refusal,
// and hw_int_arg does the range checks afterwards.
PyResult<int64_t> hw_int_unbounded(const PyValue& v, std::string_view name, int64_t maximum) {
    switch (v.kind()) {
        case Kind::Int: return v.int_value();
        case Kind::Float: {
            double x = v.float_value();
            // A float with a whole value is accepted, so 3.0 reads as 3 while 3.5, NaN and the
            // infinities are refused.
            if (!std::isfinite(x) || std::trunc(x) != x) return not_whole(name);
            // The bound lies just under 2**63 (about 9.223e18), which keeps the cast below in
            // range; casting a double outside int64 is undefined.
            if (std::fabs(x) >= 9.2e18) return too_large(name, maximum);
            return static_cast<int64_t>(x);
        }
        case Kind::BigInt: return too_large(name, maximum);
        // Booleans are refused here, although py_int turns them into 0 or 1.
        case Kind::Bool: return not_whole(name);
        default: break;
    }
    // Any remaining kind is judged by its printed text, under the same sign and underscore rules
    // as int(). The text needs its own variable because `s` is a view into it.
    std::string text = py_str(v);
    std::string_view s = trim_white_space(text);
    bool negative = take_sign(s);
    if (!valid_digit_run(s, 10)) return not_whole(name);
    auto n = decimal_i64(without_underscores(s), negative);
    if (!n) return too_large(name, maximum);
    return *n;
}

}  // namespace

PyValueResult py_abs(const PyValue& x) {
    switch (x.kind()) {
        case Kind::Bool: return PyValue(x.bool_value() ? 1 : 0);
        case Kind::Int: {
            int64_t i = x.int_value();
            return i < 0 ? PyValue(0 - static_cast<uint64_t>(i)) : PyValue(i);  // |-2**63| widens
        }
        case Kind::BigInt: return py_int_from_bigint(abs(x.bigint()));
        case Kind::Float: return std::fabs(x.float_value());
        case Kind::Complex: {
            double m = py_complex_abs(x.real(), x.imag());
            // An infinite modulus is an error only when it comes from finite parts; if a part was
            // already infinite, infinity is the proper answer and is returned.
            if (std::isinf(m) && std::isfinite(x.real()) && std::isfinite(x.imag())) return overflow_error();
            return m;
        }
        case Kind::Fraction: return py_fraction_from_ratio(abs(x.fraction()));
        case Kind::Expr:
        case Kind::Poly:
        case Kind::Mpf: {
            const PyKindSlots& s = py_kind_slots(x.kind());
            if (!s.absolute) return unsupported_operand("abs");
            return s.absolute(x);
        }
        default: return unsupported_operand("abs");
    }
}

PyValueResult py_int(const PyValue& x) {
    switch (x.kind()) {
        case Kind::Bool: return PyValue(x.bool_value() ? 1 : 0);
        case Kind::Int:
        case Kind::BigInt: return x;
        case Kind::Float: return int_of_double(x.float_value());
        case Kind::Fraction: return truncated_ratio(x.fraction());
        case Kind::Expr:
        case Kind::Poly:
        case Kind::Mpf: {
            // An exact number (an Expr that is a number) is truncated exactly;
            // other numbers go through float().
            const PyKindSlots& s = py_kind_slots(x.kind());
            if (!s.to_f64) return unsupported_operand("int");
            // Having the slot does not mean that every value has an exact ratio: an empty result
            // falls through to the float path, whose NaN and infinity refusals then apply.
            if (s.exact_rational)
                if (std::optional<mpq_class> q = s.exact_rational(x)) return truncated_ratio(*q);
            return int_of_double(TRY(py_to_f64(x)));
        }
        case Kind::Str: return int_of_text(x.text());
        default: return unsupported_operand("int");
    }
}

PyValueResult py_int_base2(const PyValue& x) {
    if (!x.is(Kind::Str)) return type_error("int() can't convert non-string with explicit base");
    const std::string& text = x.text();
    std::string_view s = trim_white_space(text);
    bool negative = take_sign(s);
    // The prefix is looked for after the sign, so "-0b101" gives -5. A bare "0b" leaves nothing
    // behind and fails the digit check below.
    if (s.size() >= 2 && s[0] == '0' && (s[1] == 'b' || s[1] == 'B')) {
        s.remove_prefix(2);
        if (!s.empty() && s[0] == '_') s.remove_prefix(1);  // "0b_101"; a second one fails as a leading '_'
    }
    if (!valid_digit_run(s, 2)) return value_error("invalid literal for int() with base 2: " + py_str_repr(text));
    std::string digits = without_underscores(s);
    // Leading zeros are skipped so that the length from the first '1' is the exact bit count:
    // "0b00101" counts as 3 bits. A text of zeros alone has no '1' and returns 0 at once, whatever
    // its sign.
    size_t first_one = digits.find('1');
    if (first_one == std::string::npos) return PyValue(0);
    // No digit limit applies, but the size limit does: refuse before converting.
    if (digits.size() - first_one > MAX_INT_BITS) return unsupported("an integer beyond 64 bits");
    mpz_class z(digits.substr(first_one), 2);
    if (negative) z = -z;
    return py_int_from_bigint_capped(std::move(z));
}

PyValueResult py_float(const PyValue& x) {
    if (x.is(Kind::Str)) {
        auto d = py_parse_float(x.text());
        if (!d) return value_error("could not convert string to float: " + py_str_repr(x.text()));
        return *d;
    }
    return TRY(py_to_f64(x));
}

PyValueResult py_chr(const PyValue& i) {
    int64_t code = TRY(py_to_i64(i));
    // The range is checked while the code is still signed 64-bit; after the cast to char32_t, a
    // negative or very large number could pass for a valid character.
    if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return value_error("chr() arg not in range(0x110000)");
    return make_str(utf8_encode(static_cast<char32_t>(code)));
}

PyValueResult py_bin(const PyValue& x) {
    auto z = py_to_bigint(x);
    if (!z) return type_error("'" + std::string(py_type_name(x.kind())) + "' object cannot be interpreted as an integer");
    // The digits come from the magnitude because the sign must stand before the prefix: -5 gives
    // "101" and then "-0b101", not "0b-101".
    std::string digits = mpz_class(abs(*z)).get_str(2);
    return make_str((*z < 0 ? "-0b" : "0b") + digits);
}

// The caller must pass at least one argument: any count other than two reads args[0] without a
// check.
PyValueResult py_fraction(std::span<const PyValue> args) {
    if (args.size() == 2) {
        auto n = py_to_ratio(args[0]);
        auto d = py_to_ratio(args[1]);
        if (!n || !d) return unsupported_operand("Fraction");
        // The zero test must precede the division, since GMP aborts on a zero divisor instead of
        // returning an error.
        if (*d == 0) return zero_division();
        return py_fraction_from_ratio(*n / *d);
    }
    const PyValue& x = args[0];
    if (x.is(Kind::Float)) return py_fraction_from_ratio(TRY(py_f64_to_ratio(x.float_value())));
    if (x.is(Kind::Str)) return py_fraction_from_ratio(TRY(pyfrac_parse_decimal(x.text())));
    if (auto q = py_to_ratio(x)) return py_fraction_from_ratio(std::move(*q));
    return type_error("argument should be a string or a Rational instance");
}

PyValueResult py_numerator(const PyValue& x) {
    if (x.is(Kind::Bool)) return PyValue(x.bool_value() ? 1 : 0);
    if (x.is(Kind::Int) || x.is(Kind::BigInt)) return x;
    // The sign of a fraction is carried by its numerator, so -3/4 gives -3 here and 4 from
    // py_denominator.
    if (x.is(Kind::Fraction)) return py_int_from_bigint(x.fraction().get_num());
    return type_error("object has no attribute 'numerator'");
}

PyValueResult py_denominator(const PyValue& x) {
    if (x.is_integer()) return PyValue(1);
    if (x.is(Kind::Fraction)) return py_int_from_bigint(x.fraction().get_den());
    return type_error("object has no attribute 'denominator'");
}

// Conversion refusals come before the range checks. With a range of 1 to 100, 0 is refused as
// below the minimum and 101 as above the maximum, but a negative number too big for 64 bits gets
// the "at most 100 in size" message.
PyResult<int64_t> hw_int_arg(const PyValue& v, std::string_view name, int64_t minimum, int64_t maximum) {
    int64_t n = TRY(hw_int_unbounded(v, name, maximum));
    if (n < minimum) return value_error(std::string(name) + " must be at least " + std::to_string(minimum));
    if (n > maximum) return too_large(name, maximum);
    return n;
}

}  // namespace wy
