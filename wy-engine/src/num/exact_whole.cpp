// A decimal literal judged on its exact value: the digits are kept as text and
// the exponent moves the point, so no rounding can make a fraction look whole.
#include <algorithm>
#include <limits>
#include <string>

#include "num/int_text.hpp"

namespace wy {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

ExactWhole num_exact_whole(std::string_view raw, int64_t& out) {
    size_t i = 0;
    bool negative = false;
    if (i < raw.size() && (raw[i] == '+' || raw[i] == '-')) negative = raw[i++] == '-';
    // The significant digits with leading zeros dropped, and the power of ten
    // they stand at; exponents saturate far beyond any 64-bit value.
    std::string digits;
    long long exponent = 0;
    size_t digit_count = 0;
    for (; i < raw.size() && is_digit(raw[i]); ++i, ++digit_count)
        if (!digits.empty() || raw[i] != '0') digits.push_back(raw[i]);
    if (i < raw.size() && raw[i] == '.') {
        for (++i; i < raw.size() && is_digit(raw[i]); ++i, ++digit_count) {
            if (!digits.empty() || raw[i] != '0') digits.push_back(raw[i]);
            --exponent;
        }
    }
    if (digit_count == 0) return ExactWhole::NotDecimal;
    if (i < raw.size() && (raw[i] == 'e' || raw[i] == 'E')) {
        ++i;
        bool exp_negative = false;
        if (i < raw.size() && (raw[i] == '+' || raw[i] == '-')) exp_negative = raw[i++] == '-';
        size_t start = i;
        long long e = 0;
        for (; i < raw.size() && is_digit(raw[i]); ++i) e = std::min(e * 10 + (raw[i] - '0'), 1'000'000'000LL);
        if (i == start) return ExactWhole::NotDecimal;
        exponent += exp_negative ? -e : e;
    }
    if (i != raw.size()) return ExactWhole::NotDecimal;
    if (digits.empty()) {
        out = 0;
        return ExactWhole::Fits;
    }
    // Digits cut off by a negative exponent must all be zeros; the ones kept are
    // the value truncated toward zero either way.
    ExactWhole kind = ExactWhole::Fits;
    if (exponent < 0) {
        size_t trailing_zeros = digits.size() - 1 - digits.find_last_not_of('0');
        if (static_cast<unsigned long long>(-exponent) > trailing_zeros) kind = ExactWhole::NotWhole;
        digits.resize(static_cast<unsigned long long>(-exponent) >= digits.size() ? 0 : digits.size() - static_cast<size_t>(-exponent));
        exponent = 0;
    }
    bool too_large = static_cast<long long>(digits.size()) + exponent > 19;
    __int128 v = 0;
    if (!too_large) {
        digits.append(static_cast<size_t>(exponent), '0');
        for (char c : digits) v = v * 10 + (c - '0');
        if (negative) v = -v;
        too_large = v < std::numeric_limits<int64_t>::min() || v > std::numeric_limits<int64_t>::max();
    }
    if (too_large) {
        if (kind == ExactWhole::Fits) return ExactWhole::TooLarge;
        out = negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
        return kind;
    }
    out = static_cast<int64_t>(v);
    return kind;
}

}  // namespace wy
