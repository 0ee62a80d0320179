// A value text read from a question, as the ask box shows it: a leading number
// and what follows it after white space as its unit ("3 kg"), or the whole text.
#include "search/search.hpp"
#include "text/utf8.hpp"

namespace velmor {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The end of the number at the start of t (sign, digits and points, then an
// exponent only when a digit follows its "e" and sign), and whether it holds a digit.
size_t number_end(std::string_view t, bool& has_digit) {
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const size_t run_start = i;
    has_digit = false;
    while (i < t.size() && (is_digit(t[i]) || t[i] == '.')) has_digit |= is_digit(t[i++]);
    if (i > run_start && i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        size_t k = i + 1;
        if (k < t.size() && (t[k] == '+' || t[k] == '-')) ++k;
        if (k < t.size() && is_digit(t[k])) {
            while (k < t.size() && is_digit(t[k])) ++k;
            i = k;
        }
    }
    return i;
}

}  // namespace

std::pair<std::string, std::string> search_split_value(std::string_view text) {
    const std::string_view t = wy::trim_white_space(text);
    bool has_digit = false;
    const size_t end = number_end(t, has_digit);
    if (has_digit && end < t.size()) {
        size_t after = end;
        const bool space_follows = wy::is_unicode_white_space(wy::utf8_decode_at(t, after));
        const std::string_view unit = wy::trim_white_space(t.substr(end));
        if (space_follows && !unit.empty()) return {std::string(t.substr(0, end)), std::string(unit)};
    }
    return {std::string(t), std::string()};
}

}  // namespace velmor
