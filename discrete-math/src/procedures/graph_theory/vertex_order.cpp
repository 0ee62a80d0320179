/*
 * Splits a label into sign, stripped digits and text, then compares those pieces without
 * converting to an integer, so whole numbers of any length are ordered by value. A separate scan
 * looks for number characters outside 0-9, and the last function words the refusal for such a
 * label.
 */
#include "procedures/graph_theory/vertex_order.hpp"

#include <unicode/uchar.h>

#include <algorithm>

#include "text/echo.hpp"
#include "text/utf8.hpp"

namespace wy::dm {

namespace {

bool ascii_digit(char c) { return c >= '0' && c <= '9'; }

// a < b for two magnitudes written without leading zeros.
bool magnitude_less(std::string_view a, std::string_view b) { return a.size() != b.size() ? a.size() < b.size() : a < b; }

}  // namespace

VertexKey vertex_key(std::string_view label) {
    VertexKey key;
    key.text = label;
    std::string_view s = label;
    const bool minus = !s.empty() && s[0] == '-';
    if (minus) s.remove_prefix(1);
    // The emptiness test keeps "" and "-" as text, since all_of holds for an empty range.
    if (s.empty() || !std::all_of(s.begin(), s.end(), ascii_digit)) return key;
    key.numeric = true;
    size_t nz = s.find_first_not_of('0');
    key.digits = nz == std::string_view::npos ? std::string_view() : s.substr(nz);
    key.negative = minus && !key.digits.empty();  // "-0" is 0
    return key;
}

bool operator<(const VertexKey& a, const VertexKey& b) {
    if (a.numeric != b.numeric) return a.numeric;
    if (a.numeric && (a.negative != b.negative || a.digits != b.digits)) {
        if (a.negative != b.negative) return a.negative;
        // Among negatives the larger magnitude comes first: "-10" precedes "-9" because "10" is
        // longer than "9".
        return a.negative ? magnitude_less(b.digits, a.digits) : magnitude_less(a.digits, b.digits);
    }
    return a.text < b.text;  // bytes compared unsigned: UTF-8 byte order is code point order
}

bool has_foreign_digit(std::string_view label) {
    for (size_t pos = 0; pos < label.size();) {
        if (static_cast<unsigned char>(label[pos]) < 0x80) {
            ++pos;  // no ASCII character but 0-9 is a number, and those are welcome
            continue;
        }
        // The decode must advance pos past the character, as nothing else on this path does.
        const int8_t type = u_charType(static_cast<UChar32>(utf8_decode_at(label, pos)));
        if (type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER) return true;
    }
    return false;
}

std::string foreign_digit_refusal(std::string_view label) {
    return "the vertex name " + text_echo(label) +
           " uses a digit other than 0-9: write vertex names with the digits 0-9 and letters";
}

}  // namespace wy::dm
