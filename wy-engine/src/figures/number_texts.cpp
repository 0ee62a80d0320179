// Numbers as figures write them: whole numbers by their digits, others with 4
// significant digits.
#include "figures/number_texts.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "figures/answer_outputs.hpp"
#include "num/number_text.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

// U+202F NARROW NO-BREAK SPACE between groups, U+2026 HORIZONTAL ELLIPSIS for cut digits.
constexpr std::string_view kGroupSpace = "\u202f";
constexpr std::string_view kEllipsis = "\u2026";
constexpr size_t kLeastGrouped = 5;  // "1234" reads at a glance; "12345" is "12 345"
constexpr size_t kMostLeading = 6, kMostTrailing = 3;
// Every whole number up to 2^53 has a double of its own, so its digits are its own.
constexpr double kExactDoubles = 9007199254740992.0;

std::string grouped(std::string_view d) {
    if (d.size() < kLeastGrouped) return std::string(d);
    std::string out;
    for (size_t i = 0; i < d.size(); ++i) {
        if (i > 0 && (d.size() - i) % 3 == 0) out += kGroupSpace;
        out += d[i];
    }
    return out;
}

}  // namespace

std::string fig_integer_text(std::string_view digits, size_t room) {
    room = std::max<size_t>(room, 3);
    const std::string_view sign = !digits.empty() && digits[0] == '-' ? digits.substr(0, 1) : std::string_view();
    const std::string_view d = digits.substr(sign.size());
    std::string full = std::string(sign) + grouped(d);
    if (utf8_length(full) <= room) return full;
    if (sign.size() + d.size() <= room) return std::string(sign) + std::string(d);
    // Too long for its room: the first and last digits, and how many there are when that fits.
    const std::string count = " (" + std::to_string(d.size()) + " digits)";
    const size_t fixed = sign.size() + 1;  // the sign and the ellipsis
    const bool counted = room >= fixed + count.size() + 4;
    const size_t left = room - fixed - (counted ? count.size() : 0);
    const size_t trailing = std::min(kMostTrailing, left / 2);
    const size_t leading = std::min(kMostLeading, left - trailing);
    return std::string(sign) + std::string(d.substr(0, leading)) + std::string(kEllipsis) +
           std::string(d.substr(d.size() - trailing)) + (counted ? count : std::string());
}

std::string fig_number(double x, size_t room) {
    if (std::isfinite(x) && x == std::trunc(x) && std::fabs(x) <= kExactDoubles)
        return fig_integer_text(std::to_string(static_cast<int64_t>(x)), room);
    return num_format_significant(x, 4);
}

std::optional<std::string> fig_json_integer_digits(const JsonValue& value) {
    if (!value.is_number()) return std::nullopt;
    const std::string& text = value.number_text();
    const size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() == start ||
        !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return text;
}

std::optional<std::string> fig_json_number_text(const JsonValue& value, size_t room) {
    if (std::optional<std::string> digits = fig_json_integer_digits(value)) return fig_integer_text(*digits, room);
    if (std::optional<double> x = fig_json_number(value)) return fig_number(*x, room);
    return std::nullopt;
}

}  // namespace wy
