#pragma once
// format(value, spec): the text of a runtime value under a format specification
// in the manner of Python's format-spec mini-language, with this runtime's own
// rules where they differ:
//   format(1234, '010,d')   -> "0001,234"  (the fill is never grouped)
//   format(5, 's')          -> "5.0"       (an int under a non-integer type goes
//                                           through the float formatter, whose
//                                           unknown types give the repr text)
//   format(1.5, '-.2f')     -> "1.500000"  (the short float form reads no
//                                           precision past a '-' or '#')
//   format('ab', '<5')      -> Unsupported "format spec <5 for this value"
// Widths count characters. All functions are pure.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "py/value.hpp"

namespace wy {

// The parsed specification [[fill]align][sign][z][#][0][width][grouping][.precision][type].
struct FormatSpec {
    char32_t fill = U' ';               // "0" when the zero flag comes without an alignment
    char align = 0;                     // '<', '>', '=', '^', or 0 for none
    char sign = '-';                    // '-', '+' or ' '
    bool alternate = false;             // '#'
    bool zero = false;                  // '0' was given
    uint32_t width = 0;                 // characters; 0 means none
    char grouping = 0;                  // ',', '_', or 0 for none
    std::optional<uint64_t> precision;  // only when '.' and a digit were given
    std::string type;                   // zero or one character (UTF-8)
};

// Widest width a spec may ask for; a wider one makes the spec invalid.
inline constexpr uint32_t PYFMT_MAX_WIDTH = 1048576;
// Largest precision of the fixed, exponent and percent forms, and largest digit
// count of the general form. pyfmt_float clamps to them; pyfmt_format refuses past
// them with Value "precision too big".
inline constexpr uint64_t PYFMT_MAX_FIXED_PRECISION = 65535;
inline constexpr uint64_t PYFMT_MAX_SIGNIFICANT = 65536;

// The entry point, by value kind (see format.cpp). Errors: Unsupported "format
// spec {} for this value" for a non-empty spec on a non-number, Value for an
// integer spec the integer formatter refuses, Overflow for a bigint too large
// for a float presentation.
PyResult<std::string> pyfmt_format(const PyValue& value, std::string_view spec);

// One float; never fails. An empty spec gives the repr text.
std::string pyfmt_float(std::string_view spec, double x);
// As pyfmt_float, but a precision beyond the limits above is Value "precision
// too big" instead of being clamped.
PyResult<std::string> pyfmt_float_checked(std::string_view spec, double x);

// What the integer formatter answers: a text, the message of a Value error, or
// that the spec is no integer presentation (the caller then tries a float).
struct IntFormat {
    enum class Status { Text, ValueError, NotIntegerPresentation };
    Status status = Status::Text;
    std::string text;  // the text, or the error message
};
IntFormat pyfmt_int(const mpz_class& value, std::string_view spec);

// The exact ".Nf" form of a Fraction (also ".+Nf"); none for every other spec,
// and for N beyond PYFMT_MAX_FIXED_PRECISION.
std::optional<std::string> pyfmt_fraction_fixed(const mpq_class& value, std::string_view spec);

// The grammar above; none when the spec is invalid.
std::optional<FormatSpec> pyfmt_parse_spec(std::string_view spec);

// sign + prefix + body padded to the spec's width with its fill and alignment
// (`default_align` when the spec has none). '=' puts the fill between prefix and body.
std::string pyfmt_pad(const FormatSpec& spec, std::string_view sign, std::string_view prefix, std::string_view body,
                      char default_align);

// Fixed-point text with exactly `precision` digits after the point (correctly
// rounded, ties to even; clamped to PYFMT_MAX_FIXED_PRECISION), commas in the
// integer part when `comma`; non-finite values give "nan", "inf", "-inf".
std::string pyfmt_fixed(double x, uint64_t precision, bool comma);

// Commas every three digits in the digit run after an optional leading "-":
// "-1234567.891" -> "-1,234,567.891".
std::string pyfmt_group_thousands(std::string_view text);

}  // namespace wy
