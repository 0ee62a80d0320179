// Reading, holding and writing the numbers of geometry attributes. A number that
// does not read is never an error here: it is copied as written.
#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

#include "compute/rasterise.hpp"

namespace velmor {
namespace {

constexpr double kLimit = 100000.0;

bool clamp_digit(char c) { return c >= '0' && c <= '9'; }

// The grammar of compute_read_decimal, checked before strtod sees the text, which
// would also take hexadecimal, "inf", "nan" and leading blanks.
bool is_decimal(std::string_view t) {
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t int_digits = 0, frac_digits = 0;
    while (i < t.size() && clamp_digit(t[i])) ++i, ++int_digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && clamp_digit(t[i])) ++i, ++frac_digits;
    }
    if (int_digits == 0 && frac_digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        size_t exp_digits = 0;
        while (i < t.size() && clamp_digit(t[i])) ++i, ++exp_digits;
        if (exp_digits == 0) return false;
    }
    return i == t.size();
}

// strtod in the C locale whatever the process's locale: the decimal point is '.'.
locale_t c_locale() {
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

}  // namespace

std::optional<double> compute_read_decimal(std::string_view token) {
    if (!is_decimal(token)) return std::nullopt;
    std::string text(token);  // strtod needs a terminated text
    // Correctly rounded; an overflow gives ±HUGE_VAL (infinity), an underflow 0 or a
    // subnormal, as a decimal reader should.
    return strtod_l(text.c_str(), nullptr, c_locale());
}

std::string compute_format_number(double x) {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
    // Fixed notation with two decimals, rounded from the exact binary value (an
    // exact half goes to the even digit).
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 2);
    std::string s(buf, ec == std::errc() ? end : buf);
    while (!s.empty() && s.back() == '0') s.pop_back();
    while (!s.empty() && s.back() == '.') s.pop_back();
    if (s.empty() || s == "-") return "0";
    return s;
}

void compute_flush_number_token(std::string& token, std::string& out) {
    if (token.empty()) return;
    std::optional<double> v = compute_read_decimal(token);
    if (!v || std::fabs(*v) <= kLimit) {
        out += token;  // copied as written: 12.50, +7 and 1e3 stay
    } else if (!std::isfinite(*v)) {
        out += "0";
    } else {
        out += compute_format_number(std::clamp(*v, -kLimit, kLimit));
    }
    token.clear();
}

std::string compute_clamp_numbers(std::string_view value) {
    std::string out, token;
    out.reserve(value.size());
    for (char c : value) {
        if (clamp_digit(c) || c == '.') {
            token += c;
        } else if (c == '+' || c == '-') {
            // A sign starts a number or an exponent; anywhere else it separates
            // numbers, so in 10-200000 the minus stays and 200000 is a new token.
            if (token.empty() || token.back() == 'e' || token.back() == 'E') {
                token += c;
            } else {
                compute_flush_number_token(token, out);
                out += c;
            }
        } else if (c == 'e' || c == 'E') {
            if (!token.empty())
                token += c;
            else
                out += c;
        } else {
            compute_flush_number_token(token, out);
            out += c;
        }
    }
    compute_flush_number_token(token, out);
    return out;
}

}  // namespace velmor
