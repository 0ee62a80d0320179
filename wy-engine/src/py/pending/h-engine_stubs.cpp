// Temporary definitions so the engine core links before the input records
// land. Each is owned elsewhere.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "input/records.hpp"
#include "text/utf8.hpp"

namespace wy {

// pending: owned elsewhere
std::optional<double> py_parse_float(std::string_view text) {
    std::string_view t = trim_white_space(text);
    if (t.empty()) return std::nullopt;
    // The sign is taken off here and applied to the final value, so the checks below see an
    // unsigned number and "-0" still yields -0.0.
    bool negative = false;
    if (t[0] == '+' || t[0] == '-') {
        negative = t[0] == '-';
        t.remove_prefix(1);
    }
    if (t.empty()) return std::nullopt;
    std::string lower;
    for (char c : t) lower.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    if (lower == "inf" || lower == "infinity")
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    // A sign before "nan" is accepted and has no effect.
    if (lower == "nan") return std::numeric_limits<double>::quiet_NaN();
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::string body;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '_') {
            // An underscore must stand between two digits: "1_000" becomes "1000", while "_1",
            // "1_", "1__0" and "1_.5" are refused. The position tests come first so that both
            // neighbours exist when they are read.
            if (i == 0 || i + 1 == t.size() || !digit(t[i - 1]) || !digit(t[i + 1])) return std::nullopt;
            continue;
        }
        body.push_back(t[i]);
    }
    bool any_digit = false;
    for (char c : body) {
        // This whitelist keeps out forms strtod would take by itself, such as the hexadecimal
        // "0x10".
        if (digit(c)) any_digit = true;
        else if (c != '+' && c != '-' && c != '.' && c != 'e' && c != 'E') return std::nullopt;
    }
    // One sign is already gone, so a sign at the front here is a second one, as in "+-1".
    if (!any_digit || body[0] == 'e' || body[0] == 'E' || body[0] == '+' || body[0] == '-') return std::nullopt;
    // digits [. digits] [e [sign] digits]
    size_t i = 0, mantissa = 0;
    while (i < body.size() && digit(body[i])) ++i, ++mantissa;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && digit(body[i])) ++i, ++mantissa;
    }
    // Digits on either side of the point are enough: "5." and ".5" pass, ".e5" does not.
    if (mantissa == 0) return std::nullopt;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
        size_t e = 0;
        while (i < body.size() && digit(body[i])) ++i, ++e;
        // strtod would read "1e+" as 1 and ignore the rest, so an exponent without digits is
        // refused first.
        if (e == 0) return std::nullopt;
    }
    // Leftover text means a malformed number: "1.2.3" stops at the second point.
    if (i != body.size()) return std::nullopt;
    errno = 0;
    double v = std::strtod(body.c_str(), nullptr);
    return negative ? -v : v;
}

// pending: owned elsewhere
InputValue engine_input_from_json(const JsonValue& j) {
    if (j.is_number()) {
        const std::string& t = j.number_text();
        size_t i = (!t.empty() && t[0] == '-') ? 1 : 0;
        // False at once for a lone "-", which has no digits after the sign.
        bool integral = i < t.size();
        for (size_t k = i; k < t.size(); ++k)
            if (t[k] < '0' || t[k] > '9') integral = false;
        if (integral) {
            errno = 0;
            char* end = nullptr;
            long long v = std::strtoll(t.c_str(), &end, 10);
            // An integer outside 64 bits sets errno to ERANGE and falls through to the double
            // below, so 9223372036854775808 becomes a float near 9.22e18.
            if (errno == 0 && *end == '\0') return InputValue::integer(v);
        }
        double d = std::strtod(t.c_str(), nullptr);
        // A number too large for a double, such as 1e999 or -1e999, becomes NaN instead of an
        // infinity.
        if (std::isinf(d)) d = std::numeric_limits<double>::quiet_NaN();
        return InputValue::floating(d);
    }
    // Strings stay text even when they look numeric: "12" is not converted.
    if (j.is_string()) return InputValue::text(j.as_string());
    return InputValue::json(j);
}

}  // namespace wy
