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
        if (end == i || !digit_run_is_digits(run) || number_alone ||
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
