/*
 * Accumulates digits in 128 bits, so the 64-bit range is tested on the true value, not a wrapped
 * one.
 */
#include "num/int_text.hpp"

#include <limits>

namespace wy {

std::optional<int64_t> num_parse_int64(std::string_view t) {
    bool negative = false;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        negative = t[0] == '-';
        t.remove_prefix(1);
    }
    if (t.empty()) return std::nullopt;
    __int128 v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
        if (v > (static_cast<__int128>(1) << 64)) return std::nullopt;  // past any 64-bit magnitude
    }
    // The sign goes on before the range test because the limits are uneven: -9223372036854775808
    // fits, +9223372036854775808 does not.
    if (negative) v = -v;
    if (v < std::numeric_limits<int64_t>::min() || v > std::numeric_limits<int64_t>::max()) return std::nullopt;
    return static_cast<int64_t>(v);
}

}  // namespace wy
