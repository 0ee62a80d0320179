// A closing clause of values given to the question's symbols, read first.
#include "ask/roles/condition_first.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace wy {

namespace {

bool condition_punct(const QuestionToken& t, std::string_view raw) { return t.kind == TokenKind::PunctToken && t.raw == raw; }

// A symbol: one letter ("n", "k").
bool condition_symbol(const QuestionToken& t) { return t.kind == TokenKind::WordToken && t.raw.size() == 1; }

}  // namespace

std::optional<QuestionTokens> ask_with_condition_first(const QuestionTokens& tokens) {
    static constexpr std::array<std::string_view, 4> kOpeners = {"for", "when", "where", "if"};
    size_t end = tokens.size();
    while (end > 0 && (condition_punct(tokens[end - 1], "?") || condition_punct(tokens[end - 1], "."))) --end;
    // Read back from the end: pairs "symbol = number", parted by "," or "and", then the opener.
    size_t k = end;
    std::vector<std::string_view> symbols;
    while (k >= 3 && tokens[k - 1].kind == TokenKind::NumberToken && condition_punct(tokens[k - 2], "=") &&
           condition_symbol(tokens[k - 3])) {
        symbols.push_back(tokens[k - 3].text);
        k -= 3;
        if (k > 0 && (condition_punct(tokens[k - 1], ",") ||
                      (tokens[k - 1].kind == TokenKind::WordToken && tokens[k - 1].text == "and")))
            --k;
        else break;
    }
    if (symbols.empty() || k == 0 || k >= end) return std::nullopt;
    const size_t opener = k - 1;
    if (tokens[opener].kind != TokenKind::WordToken ||
        std::find(kOpeners.begin(), kOpeners.end(), tokens[opener].text) == kOpeners.end() || opener == 0)
        return std::nullopt;
    // Each symbol given a value is one the question writes before the clause.
    for (std::string_view s : symbols)
        if (std::none_of(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(opener),
                         [&](const QuestionToken& t) { return t.kind == TokenKind::WordToken && t.text == s; }))
            return std::nullopt;
    QuestionTokens out(tokens.begin() + static_cast<std::ptrdiff_t>(opener), tokens.begin() + static_cast<std::ptrdiff_t>(end));
    QuestionToken comma;
    comma.kind = TokenKind::PunctToken;
    comma.raw = comma.text = ",";
    comma.value = tokens[opener].value;  // NaN, as every token but a number's
    comma.at = tokens[end - 1].at;
    comma.begin = comma.end = tokens[end - 1].end;
    out.push_back(std::move(comma));
    const size_t opening = out.size();
    out.insert(out.end(), tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(opener));
    // The capital that opened the question opens it no more ("Is" of "Is n prime").
    std::string& word = out[opening].raw;
    if (out[opening].kind == TokenKind::WordToken && word.size() > 1 && word[0] >= 'A' && word[0] <= 'Z' &&
        std::all_of(word.begin() + 1, word.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        word[0] = static_cast<char>(word[0] - 'A' + 'a');
    out.insert(out.end(), tokens.begin() + static_cast<std::ptrdiff_t>(end), tokens.end());
    out.front().space_before = false;
    out[out.size() - (tokens.size() - end) - opener].space_before = true;
    return out;
}

}  // namespace wy
