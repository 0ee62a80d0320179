// Given inputs from JSON, and the one reader of Python's float syntax.
#include "num/int_text.hpp"
#include "input/records.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include "text/utf8.hpp"

namespace wy {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equals_ascii_ci(std::string_view s, std::string_view lower) {
    if (s.size() != lower.size()) return false;
    for (size_t i = 0; i < s.size(); ++i)
        if (ascii_lower(s[i]) != lower[i]) return false;
    return true;
}

// Decimal exponent of the first significant digit of a checked literal (digits,
// optional point, optional exponent), saturated far beyond the double range.
// Only its sign matters: it tells an overflow from an underflow.
int64_t leading_exponent(std::string_view lit) {
    size_t e = lit.find_first_of("eE");
    std::string_view mantissa = lit.substr(0, e);
    int64_t exp10 = 0;
    if (e != std::string_view::npos) {
        std::string_view x = lit.substr(e + 1);
        bool negative = !x.empty() && x[0] == '-';
        if (!x.empty() && (x[0] == '+' || x[0] == '-')) x.remove_prefix(1);
        for (char c : x) {
            exp10 = exp10 * 10 + (c - '0');
            if (exp10 > 1'000'000'000) break;  // saturated: far past any double
        }
        if (negative) exp10 = -exp10;
    }
    size_t dot = mantissa.find('.');
    std::string_view int_part = mantissa.substr(0, dot);
    std::string_view frac_part = dot == std::string_view::npos ? std::string_view{} : mantissa.substr(dot + 1);
    size_t first = int_part.find_first_not_of('0');
    if (first != std::string_view::npos) return exp10 + static_cast<int64_t>(int_part.size() - first) - 1;
    first = frac_part.find_first_not_of('0');
    if (first == std::string_view::npos) return -1;  // zero: never out of range
    return exp10 - static_cast<int64_t>(first) - 1;
}

// A decimal literal: digits with at most one point (at least one digit in all),
// then optionally "e" or "E", an optional sign and at least one digit. Read
// correctly rounded; a value past the double range is an infinity, one below
// the smallest subnormal a zero.
std::optional<double> read_decimal_literal(std::string_view lit) {
    size_t i = 0, mantissa_digits = 0;
    bool point = false;
    for (; i < lit.size(); ++i) {
        if (is_digit(lit[i])) {
            ++mantissa_digits;
        } else if (lit[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (mantissa_digits == 0) return std::nullopt;
    if (i < lit.size()) {
        if (lit[i] != 'e' && lit[i] != 'E') return std::nullopt;
        ++i;
        if (i < lit.size() && (lit[i] == '+' || lit[i] == '-')) ++i;
        size_t exponent_start = i;
        while (i < lit.size() && is_digit(lit[i])) ++i;
        if (i == exponent_start || i != lit.size()) return std::nullopt;
    }
    double x = 0;
    auto [ptr, ec] = std::from_chars(lit.data(), lit.data() + lit.size(), x, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // The reader leaves x alone; all digits were taken, so only the direction is unknown.
        if (leading_exponent(lit) >= 0) return std::numeric_limits<double>::infinity();
        return 0.0;
    }
    if (ec != std::errc() || ptr != lit.data() + lit.size()) return std::nullopt;
    return x;
}

}  // namespace

InputValue engine_input_from_json(const JsonValue& j) {
    switch (j.type()) {
        case JsonValue::Type::Number: {
            const std::string& t = j.number_text();
            if (auto i = num_parse_int64(t)) return InputValue::integer(*i);
            std::string_view body = t;
            bool negative = !body.empty() && body[0] == '-';
            if (negative) body.remove_prefix(1);
            auto x = read_decimal_literal(body);
            if (!x || std::isinf(*x)) return InputValue::floating(std::numeric_limits<double>::quiet_NaN(), t);
            return InputValue::floating(negative ? -*x : *x, t);
        }
        case JsonValue::Type::String: return InputValue::text(j.as_string());
        default: return InputValue::json(j);
    }
}

std::optional<double> py_parse_float(std::string_view text) {
    std::string_view s = trim_white_space(text);
    if (s.empty()) return std::nullopt;
    bool negative = false;
    if (s[0] == '+' || s[0] == '-') {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    if (equals_ascii_ci(s, "inf") || equals_ascii_ci(s, "infinity"))
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    if (equals_ascii_ci(s, "nan")) return std::numeric_limits<double>::quiet_NaN();

    // Underscores group digits: each must stand between two ASCII digits. The
    // text is copied only to take them out.
    std::string without_underscores;
    std::string_view body = s;
    if (s.find('_') != std::string_view::npos) {
        without_underscores.reserve(s.size());
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] != '_') {
                without_underscores.push_back(s[i]);
                continue;
            }
            if (i == 0 || i + 1 == s.size() || !is_digit(s[i - 1]) || !is_digit(s[i + 1])) return std::nullopt;
        }
        body = without_underscores;
    }
    bool has_digit = false;
    for (char c : body) {
        if (is_digit(c)) {
            has_digit = true;
        } else if (c != '+' && c != '-' && c != '.' && c != 'e' && c != 'E') {
            return std::nullopt;
        }
    }
    if (!has_digit || body[0] == 'e' || body[0] == 'E' || body[0] == '+' || body[0] == '-') return std::nullopt;
    auto x = read_decimal_literal(body);
    if (!x) return std::nullopt;
    return negative ? -*x : *x;
}

}  // namespace wy
