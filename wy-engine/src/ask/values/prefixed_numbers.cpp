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

// The value of the prefixed number that starts at token i, where one does.
std::optional<uint64_t> prefixed_at(const QuestionTokens& t, size_t i) {
    const bool prefix = t[i].kind == TokenKind::NumberToken && t[i].raw == "0" && i + 1 < t.size() &&
                        t[i + 1].kind == TokenKind::WordToken && !t[i + 1].space_before &&
                        // "10-0x5": a prefix glued to what stands before it writes no number of its own.
                        (i == 0 || t[i].space_before || t[i - 1].kind == TokenKind::PunctToken);
    const std::optional<uint64_t> v = prefix ? prefixed_value(t[i + 1].text) : std::nullopt;
    // A word glued after the digits ("0x1Fh") makes them no number either.
    if (!v || (i + 2 < t.size() && !t[i + 2].space_before &&
               (t[i + 2].kind == TokenKind::WordToken || t[i + 2].kind == TokenKind::NumberToken)))
        return std::nullopt;
    return v;
}

}  // namespace

std::optional<QuestionTokens> ask_with_prefixed_digits(const QuestionTokens& t) {
    QuestionTokens out;
    bool any = false;
    for (size_t i = 0; i < t.size(); ++i) {
        if (!prefixed_at(t, i)) {
            out.push_back(t[i]);
            continue;
        }
        const QuestionToken& word = t[i + 1];
        const char letter = word.text[0];
        const std::string base = letter == 'x' ? "16" : letter == 'b' ? "2" : "8";
        // The digits as typed, their case kept ("FF"); all decimal digits make a number.
        QuestionToken digits = word;
        digits.raw = word.raw.substr(1);
        digits.text = word.text.substr(1);
        const bool decimal = digits.raw.find_first_not_of("0123456789") == std::string::npos;
        if (decimal) {
            digits.kind = TokenKind::NumberToken;
            digits.value = std::stod(digits.raw);
        }
        digits.space_before = t[i].space_before;
        out.push_back(std::move(digits));
        // The base the prefix "0x" names, written as words spanning the prefix.
        for (const std::string& w : {std::string("from"), std::string("base"), base}) {
            QuestionToken made = t[i];
            made.raw = made.text = w;
            made.kind = w == base ? TokenKind::NumberToken : TokenKind::WordToken;
            made.value = w == base ? std::stod(base) : 0;
            made.space_before = true;
            out.push_back(std::move(made));
        }
        any = true;
        ++i;
    }
    if (!any) return std::nullopt;
    for (size_t k = 0; k < out.size(); ++k) out[k].at = static_cast<uint16_t>(k);
    return out;
}

std::optional<QuestionTokens> ask_with_prefixed_numbers(const QuestionTokens& t) {
    QuestionTokens out;
    bool any = false;
    for (size_t i = 0; i < t.size(); ++i) {
        const std::optional<uint64_t> v = prefixed_at(t, i);
        if (!v) {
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
