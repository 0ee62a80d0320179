// Whole numbers written with a base prefix, read as the number token they write.
#include "ask/values/prefixed_numbers.hpp"

#include <cstdint>
#include <string>

namespace wy {

namespace {

// The value of the digits after a prefix letter ("x61" -> 97), none where a
// character is no digit of the base or the value is beyond 2^53.
std::optional<uint64_t> prefixed_value(const std::string& word) {
    if (word.size() < 2) return std::nullopt;
    const int base = word[0] == 'x' ? 16 : word[0] == 'b' ? 2 : word[0] == 'o' ? 8 : 0;
    if (!base) return std::nullopt;
    uint64_t v = 0;
    for (size_t i = 1; i < word.size(); ++i) {
        const char c = word[i];
        const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : 99;
        if (d >= base) return std::nullopt;
        v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
        if (v > (uint64_t{1} << 53)) return std::nullopt;
    }
    return v;
}

}  // namespace

std::optional<QuestionTokens> ask_with_prefixed_numbers(const QuestionTokens& t) {
    QuestionTokens out;
    bool any = false;
    for (size_t i = 0; i < t.size(); ++i) {
        const bool prefix = t[i].kind == TokenKind::NumberToken && t[i].raw == "0" && i + 1 < t.size() &&
                            t[i + 1].kind == TokenKind::WordToken && !t[i + 1].space_before &&
                            // "10-0x5": a prefix glued to what stands before it writes no number of its own.
                            (i == 0 || t[i].space_before || t[i - 1].kind == TokenKind::PunctToken);
        const std::optional<uint64_t> v = prefix ? prefixed_value(t[i + 1].text) : std::nullopt;
        // A word glued after the digits ("0x1Fh") makes them no number either.
        if (!v || (i + 2 < t.size() && !t[i + 2].space_before &&
                   (t[i + 2].kind == TokenKind::WordToken || t[i + 2].kind == TokenKind::NumberToken))) {
            out.push_back(t[i]);
            continue;
        }
        QuestionToken n = t[i];
        n.raw = n.text = std::to_string(*v);
        n.value = static_cast<double>(*v);
        n.end = t[i + 1].end;
        out.push_back(std::move(n));
        any = true;
        ++i;
    }
    if (!any) return std::nullopt;
    for (size_t k = 0; k < out.size(); ++k) out[k].at = static_cast<uint16_t>(k);
    return out;
}

}  // namespace wy
