// Powers written in questions, read exactly within 64 bits.
#include <cstdint>
#include <limits>

#include "ask/written_power.hpp"

namespace wy {

namespace {

bool punct(const QuestionTokens& t, size_t i, std::string_view raw) {
    return i < t.size() && t[i].kind == TokenKind::PunctToken && t[i].raw == raw;
}

// Plain digits, at most 19 of them.
std::optional<__int128> whole(const QuestionToken& t, bool signed_ok) {
    if (t.kind != TokenKind::NumberToken) return std::nullopt;
    std::string_view r = t.raw;
    bool negative = false;
    if (signed_ok && !r.empty() && (r[0] == '+' || r[0] == '-')) negative = r[0] == '-', r.remove_prefix(1);
    // Nineteen digits can pass the 64-bit limit but fit easily in 128 bits; the limit itself is
    // checked on the result.
    if (r.empty() || r.size() > 19) return std::nullopt;
    __int128 v = 0;
    for (char c : r) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return negative ? -v : v;
}

std::string digits_of(__int128 v) {
    if (v == 0) return "0";
    const bool negative = v < 0;
    std::string out;
    // The remainder of a negative number is negative or zero, so it is turned round digit by
    // digit, and `v` itself is never negated.
    for (; v != 0; v /= 10) out.insert(out.begin(), static_cast<char>('0' + static_cast<int>(negative ? -(v % 10) : v % 10)));
    return negative ? "-" + out : out;
}

// An operator right after the power's last token: "3^4 + 5^2", "2^3 * 5" say more than one sum.
bool more_follows(const QuestionTokens& t, size_t k) {
    if (punct(t, k, "^") || punct(t, k, "*") || punct(t, k, "/") || punct(t, k, "+") || punct(t, k, "-")) return true;
    return k < t.size() && t[k].kind == TokenKind::NumberToken && !t[k].raw.empty() &&
           (t[k].raw[0] == '+' || t[k].raw[0] == '-');
}

}  // namespace

std::optional<WrittenPower> ask_written_power(const QuestionTokens& t, size_t p) {
    // At p = 0, p - 1 wraps round, and t.size() stands in as a place where no token is. A "^" just
    // before means this number is itself an exponent, as the 3 in "2^3^4", and starts no power.
    if (p + 2 >= t.size() || punct(t, p - 1 < t.size() ? p - 1 : t.size(), "^") || !punct(t, p + 1, "^")) return std::nullopt;
    std::optional<__int128> base = whole(t[p], false), exponent = whole(t[p + 2], false);
    if (!base || !exponent) return std::nullopt;
    WrittenPower out;
    out.last = p + 2;
    std::optional<__int128> added;
    if ((punct(t, p + 3, "+") || punct(t, p + 3, "-")) && p + 4 < t.size()) {
        // If no plain number follows the sign, `last` stays on the exponent, and more_follows then
        // meets the sign and withholds the value.
        if (std::optional<__int128> c = whole(t[p + 4], false)) added = t[p + 3].raw == "-" ? -*c : *c, out.last = p + 4;
    } else if (p + 3 < t.size() && t[p + 3].space_before) {
        const std::string& r = t[p + 3].raw;
        if (!r.empty() && (r[0] == '+' || r[0] == '-'))
            if (std::optional<__int128> c = whole(t[p + 3], true)) added = *c, out.last = p + 3;
    }
    for (size_t k = p; k <= out.last; ++k) {
        if (k > p && t[k].space_before) out.written += ' ';
        out.written += t[k].text;
    }
    if (more_follows(t, out.last + 1)) return out;  // not read whole: no value
    constexpr __int128 kLimit = static_cast<__int128>(std::numeric_limits<int64_t>::max());
    __int128 v = 1;
    for (__int128 e = 0; e < *exponent; ++e) {
        // Bases 0 and 1 would never reach the limit, so a huge exponent would keep the loop going;
        // from 2 up it ends within 63 steps. An exponent of 0 skips the loop and leaves 1, for
        // base 0 too.
        if (*base <= 1) {
            v = *base == 0 ? 0 : 1;
            break;
        }
        v *= *base;
        // Checked at each step, so the next product still fits in 128 bits. The power must fit
        // before anything is subtracted: "2^63 - 1" gets no value.
        if (v > kLimit) return out;
    }
    if (added) v += *added;
    if (v > kLimit || v < -kLimit) return out;
    out.value = digits_of(v);
    return out;
}

// Gives nothing when no power is written and also when one of them has no value, so a caller never
// gets a list with only some powers worked out.
std::optional<QuestionTokens> ask_with_written_powers(TokenSpan tokens) {
    if (!ask_writes_power(tokens)) return std::nullopt;
    const QuestionTokens t(tokens.begin(), tokens.end());
    QuestionTokens out;
    for (size_t p = 0; p < t.size(); ++p) {
        std::optional<WrittenPower> power = ask_written_power(t, p);
        if (!power) {
            out.push_back(t[p]);
            continue;
        }
        if (!power->value) return std::nullopt;
        // Copied from the base, so the new token keeps its other fields. For "3^4 + 5", `raw`
        // becomes "86" while `text` keeps the sum as written.
        QuestionToken n = t[p];
        n.raw = *power->value;
        n.text = power->written;
        // The limit above keeps stoll in range. A double may round a large value; `raw` holds the
        // exact digits.
        n.value = static_cast<double>(std::stoll(*power->value));
        out.push_back(std::move(n));
        p = power->last;
    }
    return out;
}

// Looks only at the kinds of token, so "2.5^3" passes here although ask_written_power refuses it.
bool ask_writes_power(TokenSpan t) {
    for (size_t p = 0; p + 2 < t.size(); ++p)
        if (t[p].kind == TokenKind::NumberToken && t[p + 1].kind == TokenKind::PunctToken && t[p + 1].raw == "^" &&
            t[p + 2].kind == TokenKind::NumberToken)
            return true;
    return false;
}

}  // namespace wy
