// A value as typed ("3 m/s", "2.5e3kg", "12") split into its number and unit text.
#include "text/utf8.hpp"
#include "units/decimal_literal.hpp"
#include "units/units.hpp"

namespace wy {

namespace {

bool is_digit_at(std::string_view s, size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; }

size_t skip_digits(std::string_view s, size_t i) {
    while (is_digit_at(s, i)) ++i;
    return i;
}

// End of the leading number of `s`, or none when it does not start with one.
std::optional<size_t> number_end(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (is_digit_at(s, i)) {
        i = skip_digits(s, i);
        if (i < s.size() && s[i] == '.') i = skip_digits(s, i + 1);
    } else {
        if (i >= s.size() || s[i] != '.' || !is_digit_at(s, i + 1)) return std::nullopt;
        i = skip_digits(s, i + 1);
    }
    // An exponent only counts with a digit: "1e" is the number 1 and the unit "e".
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (is_digit_at(s, j)) i = skip_digits(s, j);
    }
    return i;
}

}  // namespace

std::optional<ValueWithUnit> engine_split_value_unit(const InputValue& value, std::string_view default_unit) {
    if (auto* i = std::get_if<InputValue::Int>(&value.v)) return ValueWithUnit{static_cast<double>(i->value), std::string(default_unit)};
    if (auto* f = std::get_if<InputValue::Float>(&value.v)) return ValueWithUnit{f->value, std::string(default_unit)};
    auto* t = std::get_if<InputValue::Text>(&value.v);
    if (!t) return std::nullopt;

    std::string_view s = t->text;
    size_t start = 0;
    while (start < s.size()) {
        size_t p = start;
        if (!is_unicode_white_space(utf8_decode_at(s, p))) break;
        start = p;
    }
    s = s.substr(start);
    if (s.empty()) return std::nullopt;
    auto end = number_end(s);
    if (!end) return std::nullopt;
    auto number = decimal_literal_value(s.substr(0, *end));
    if (!number) return std::nullopt;
    std::string_view unit = trim_white_space(s.substr(*end));
    return ValueWithUnit{*number, std::string(unit.empty() ? default_unit : unit)};
}

}  // namespace wy
