/*
 * Turns doubles into text in two stages: std::to_chars in scientific form gives bare digits and a
 * decimal exponent, then a layout step places the point or writes the exponent. Shortest digits
 * feed the repr and JSON layouts; digits rounded to a requested count feed the %g layout. Digits
 * are taken from the absolute value, so the layouts add the sign themselves, and zero is answered
 * before any digits are requested.
 */
#include "num/number_text.hpp"

#include <charconv>
#include <cmath>
#include <vector>

namespace wy {

namespace {

// Splits a to_chars scientific text "d.ddde±XX" into digits and exponent.
ShortestDigits split_scientific(const char* begin, const char* end) {
    ShortestDigits out;
    const char* p = begin;
    for (; p < end && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') out.digits.push_back(*p);
    // The text is not NUL-terminated: read the exponent within its bounds only.
    if (p < end) {
        const char* q = p + 1;
        if (q < end && *q == '+') ++q;
        std::from_chars(q, end, out.exponent);
    }
    return out;
}

// The sign is written apart from the padded magnitude: exponent 7 gives "e+07" with min_digits 2
// and "e+7" with 1.
void append_exponent(std::string& s, int e, int min_digits) {
    s.push_back('e');
    s.push_back(e < 0 ? '-' : '+');
    std::string mag = std::to_string(e < 0 ? -e : e);
    while (static_cast<int>(mag.size()) < min_digits) mag.insert(mag.begin(), '0');
    s += mag;
}

// Shortest digits laid out positionally or in scientific form; the two layouts
// (repr and JSON) differ only in the positional range and exponent padding.
std::string shortest_layout(double x, int lowest_positional, int exponent_digits) {
    ShortestDigits d = num_shortest_digits(x);
    const std::string& D = d.digits;
    int k = static_cast<int>(D.size());
    int e = d.exponent;
    std::string s = std::signbit(x) ? "-" : "";
    // The exponent belongs to the first digit, so with D = "125", e = -2 gives "0.0125", e = 1
    // gives "12.5" and e = 4 gives "12500.0".
    if (e >= lowest_positional && e <= 15) {
        if (e < 0) {
            s += "0.";
            s.append(static_cast<size_t>(-e - 1), '0');
            s += D;
        } else if (e + 1 < k) {
            s += D.substr(0, e + 1);
            s.push_back('.');
            s += D.substr(e + 1);
        } else {
            s += D;
            s.append(static_cast<size_t>(e + 1 - k), '0');
            s += ".0";
        }
    } else {
        s.push_back(D[0]);
        if (k >= 2) {
            s.push_back('.');
            s += D.substr(1);
        }
        append_exponent(s, e, exponent_digits);
    }
    return s;
}

void strip_trailing_zeros(std::string& s) {
    while (!s.empty() && s.back() == '0') s.pop_back();
}

}  // namespace

ShortestDigits num_shortest_digits(double x) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
    return split_scientific(buf, r.ptr);
}

ShortestDigits num_round_significant(double x, int p) {
    // %e with p-1 fraction digits is exact decimal rounding of the binary value.
    std::vector<char> buf(static_cast<size_t>(p) + 32);
    // The 32 spare characters cover the point and the exponent, which takes at most five
    // characters for a double.
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x), std::chars_format::scientific, p - 1);
    return split_scientific(buf.data(), r.ptr);
}

std::string num_float_repr(double x) {
    if (std::isnan(x)) return "nan";
    if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
    if (x == 0) return std::signbit(x) ? "-0.0" : "0.0";
    return shortest_layout(x, -4, 2);
}

std::string num_json_float(double x) {
    if (x == 0) return std::signbit(x) ? "-0.0" : "0.0";
    return shortest_layout(x, -5, 1);
}

std::string py_complex_part_repr(double x) {
    std::string s = num_float_repr(x);
    if (s.size() >= 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s;
}

std::string num_format_significant(double x, int n) {
    if (std::isnan(x)) return "nan";
    if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
    std::string sign = std::signbit(x) ? "-" : "";
    int p = n <= 0 ? 1 : n;
    if (x == 0) return sign + "0";
    ShortestDigits r = num_round_significant(x, p);
    const std::string& D = r.digits;
    int e = r.exponent;
    std::string s;
    // The exponent is the one after rounding: 999999.5 at p = 6 rounds up to 1.00000e+06, so e
    // equals p and the result is "1e+06".
    if (e < -4 || e >= p) {
        s.push_back(D[0]);
        std::string rest = D.substr(1);
        strip_trailing_zeros(rest);
        if (!rest.empty()) {
            s.push_back('.');
            s += rest;
        }
        append_exponent(s, e, 2);
    } else if (e < 0) {
        s = "0.";
        s.append(static_cast<size_t>(-e - 1), '0');
        s += D;
        // Stripping cannot reach the zeros after the point, because D starts with a non-zero
        // digit.
        strip_trailing_zeros(s);
    } else {
        // D holds p digits and e < p, so both cuts stay in range. Zeros are stripped from the
        // fraction only: 100 at p = 6 splits into "100" and "000" and stays "100".
        s = D.substr(0, static_cast<size_t>(e) + 1);
        std::string rest = D.substr(static_cast<size_t>(e) + 1);
        strip_trailing_zeros(rest);
        if (!rest.empty()) {
            s.push_back('.');
            s += rest;
        }
    }
    return sign + s;
}

}  // namespace wy
