// Digits of a base above ten typed as one run, read as one number token.
#include "ask/values/digit_runs.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace wy {

namespace {

bool digit_run_piece(const QuestionToken& t) {
    if (t.raw.empty() || (t.kind != TokenKind::NumberToken && t.kind != TokenKind::WordToken)) return false;
    for (char c : t.raw)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

bool digit_run_is_digits(const std::string& run) {
    bool digit = false, letter = false, capitals_hex = run.size() >= 2;
    for (char c : run) {
        digit = digit || (c >= '0' && c <= '9');
        letter = letter || !(c >= '0' && c <= '9');
        capitals_hex = capitals_hex && c >= 'A' && c <= 'F';
    }
    return (digit && letter) || capitals_hex;
}

// Letters of base 16 in lower case ("ff", "ab") are words as often as digits
// ("be", "add"): they are digits only where base 16 is named right beside
// them ("ff hex", "ab from base 16", "hex ff"; a prefix "0xff" is written so).
bool digit_run_lower_hex(const std::string& run) {
    return run.size() >= 2 && std::all_of(run.begin(), run.end(), [](char c) { return c >= 'a' && c <= 'f'; });
}

bool digit_run_word_is(const QuestionTokens& t, size_t k, std::string_view w) {
    return k < t.size() && t[k].kind == TokenKind::WordToken && t[k].text == w;
}

bool digit_run_hex_word(const QuestionTokens& t, size_t k) {
    return digit_run_word_is(t, k, "hex") || digit_run_word_is(t, k, "hexadecimal");
}

// "hex", "base 16", "from hex", "in base 16" at k.
bool digit_run_hex_after(const QuestionTokens& t, size_t k) {
    if (digit_run_word_is(t, k, "from") || digit_run_word_is(t, k, "in")) ++k;
    return digit_run_hex_word(t, k) ||
           (digit_run_word_is(t, k, "base") && k + 1 < t.size() && t[k + 1].kind == TokenKind::NumberToken && t[k + 1].value == 16);
}

// Base 16 named after the run, or before it ("hex ff", "the hex number ff").
bool digit_run_named_hex(const QuestionTokens& t, size_t begin, size_t end) {
    const size_t before = begin > 0 && digit_run_word_is(t, begin - 1, "number") ? begin - 1 : begin;
    return digit_run_hex_after(t, end) || (before > 0 && digit_run_hex_word(t, before - 1));
}

}  // namespace

std::optional<QuestionTokens> ask_with_digit_runs(const QuestionTokens& t) {
    QuestionTokens out;
    bool any = false;
    for (size_t i = 0; i < t.size();) {
        size_t end = i;
        std::string run;
        while (end < t.size() && digit_run_piece(t[end]) && (end == i || !t[end].space_before)) run += t[end++].raw;
        // A word in capitals beside the run ("THE FF") may be one of its digits or not: where the
        // digits end is not known.
        const auto capitals_beside = [&](size_t k) {
            return k < t.size() && t[k].kind == TokenKind::WordToken &&
                   std::none_of(t[k].raw.begin(), t[k].raw.end(), [](char c) { return c >= 'a' && c <= 'z'; });
        };
        // A number alone is no run, unless it holds a letter: "1e3", read as 1000, is digits too.
        const bool number_alone = end == i + 1 && t[i].kind == TokenKind::NumberToken &&
                                  std::none_of(t[i].raw.begin(), t[i].raw.end(), [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; });
        const bool is_digits = digit_run_is_digits(run) || (digit_run_lower_hex(run) && digit_run_named_hex(t, i, end));
        if (end == i || !is_digits || number_alone ||
            (i > 0 && capitals_beside(i - 1)) || capitals_beside(end)) {
            out.push_back(t[i]);
            ++i;
            continue;
        }
        QuestionToken digits = t[i];
        digits.kind = TokenKind::NumberToken;
        digits.raw = run;
        digits.text.clear();
        for (char c : run) digits.text += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        digits.value = std::numeric_limits<double>::quiet_NaN();
        digits.end = t[end - 1].end;
        out.push_back(std::move(digits));
        any = true;
        i = end;
    }
    if (!any) return std::nullopt;
    for (size_t k = 0; k < out.size(); ++k) out[k].at = static_cast<uint16_t>(k);
    return out;
}

}  // namespace wy
