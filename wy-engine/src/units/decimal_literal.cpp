/*
 * Reads a decimal text in two stages: a strict grammar check over the whole body, then
 * std::from_chars for the correctly rounded value. The sign is taken off first and put back last.
 * Because the grammar has passed by then, leading_exponent can assume well-placed digits; it runs
 * only when the conversion reports a value out of range.
 */
#include "units/decimal_literal.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace wy {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Only `a` is folded, so `b` must be given in lower case.
bool equals_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != b[i]) return false;
    }
    return true;
}

// Decimal exponent of the leading non-zero digit of a validated literal body,
// to tell an overflow from an underflow when the conversion leaves the range.
long leading_exponent(std::string_view body) {
    long before_point = 0, first_nonzero = -1, position = 0;
    bool seen_point = false;
    size_t i = 0;
    for (; i < body.size() && body[i] != 'e' && body[i] != 'E'; ++i) {
        if (body[i] == '.') {
            seen_point = true;
            continue;
        }
        if (!seen_point) ++before_point;
        if (body[i] != '0' && first_nonzero < 0) first_nonzero = position;
        ++position;
    }
    long exponent = 0;
    if (i < body.size()) {
        std::string_view e = body.substr(i + 1);
        bool negative = !e.empty() && e[0] == '-';
        if (!e.empty() && (e[0] == '-' || e[0] == '+')) e.remove_prefix(1);
        for (char c : e) {
            exponent = exponent * 10 + (c - '0');
            if (exponent > 1000000) break;  // far beyond any double either way
        }
        if (negative) exponent = -exponent;
    }
    if (first_nonzero < 0) return std::numeric_limits<long>::min();  // zero
    // "123.4e400" gives 400 + 3 - 0 - 1 = 402, and "0.005" gives 0 + 1 - 3 - 1 = -3, as its first
    // non-zero digit has position 3 with the point not counted.
    return exponent + before_point - first_nonzero - 1;
}

}  // namespace

std::optional<double> decimal_literal_value(std::string_view text) {
    bool negative = false;
    std::string_view body = text;
    // std::from_chars takes no leading "+", so the sign is removed here. A second sign, as in
    // "+-5", then fails the digit scan.
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    if (equals_ignoring_case(body, "inf") || equals_ignoring_case(body, "infinity"))
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    if (equals_ignoring_case(body, "nan")) return std::numeric_limits<double>::quiet_NaN();

    // Digits on both sides of the point share one count, so "5." and ".5" pass while "." alone
    // does not.
    size_t i = 0, digits = 0;
    while (i < body.size() && is_digit(body[i])) ++i, ++digits;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && is_digit(body[i])) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
        size_t exponent_digits = 0;
        while (i < body.size() && is_digit(body[i])) ++i, ++exponent_digits;
        if (exponent_digits == 0) return std::nullopt;
    }
    if (i != body.size()) return std::nullopt;

    double value = 0;
    auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Values out of range lie hundreds of decimal places from 1, so the sign of the exponent
        // settles it: "1e400" gives 400 and infinity, "1e-400" gives -400 and zero.
        value = leading_exponent(body) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (ec != std::errc() || end != body.data() + body.size()) {
        return std::nullopt;
    }
    // Negating at the end also keeps the sign of zero: "-0" gives negative zero.
    return negative ? -value : value;
}

}  // namespace wy
