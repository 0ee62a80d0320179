// Ordinals in digits read as the words a keyword phrase writes.
#include "ask/values/ordinal_words.hpp"

#include <array>
#include <cmath>
#include <string_view>

#include "ask/values/written_values.hpp"

namespace wy {

namespace {

constexpr std::array<std::string_view, 10> kOrdinalWords = {"first", "second", "third",   "fourth", "fifth",
                                                            "sixth", "seventh", "eighth", "ninth",  "tenth"};

// The word of the ordinal at i ("2" of "2nd kind"), where a keyword phrase of
// the index is that word and the words after the suffix; none elsewhere.
std::optional<std::string_view> ordinal_word_at(const QuestionTokens& t, size_t i, const AskIndex& index) {
    if (i + 2 >= t.size() || t[i].kind != TokenKind::NumberToken || !ask_ordinal_suffix_at(t, i + 1) ||
        t[i + 2].kind != TokenKind::WordToken)
        return std::nullopt;
    const double v = t[i].value;
    if (!(v >= 1 && v <= static_cast<double>(kOrdinalWords.size())) || v != std::floor(v)) return std::nullopt;
    const std::string_view word = kOrdinalWords[static_cast<size_t>(v) - 1];
    const auto found = index.phrases_by_first_word.find(std::string(word));
    if (found == index.phrases_by_first_word.end()) return std::nullopt;
    // The whole phrase is written on ("1st prime" is no "first prime greater").
    const auto written_on = [&](const std::vector<std::string>& words) {
        for (size_t w = 1; w < words.size(); ++w) {
            const size_t k = i + 1 + w;
            if (k >= t.size() || t[k].kind != TokenKind::WordToken || ask_fold_word(t[k].text) != words[w]) return false;
        }
        return words.size() >= 2;
    };
    for (size_t p : found->second)
        if (written_on(index.keyword_phrases[p].words)) return word;
    return std::nullopt;
}

}  // namespace

std::optional<QuestionTokens> ask_with_ordinal_words(const QuestionTokens& t, const AskIndex& index) {
    std::optional<QuestionTokens> out;
    for (size_t i = 0; i < t.size(); ++i) {
        const std::optional<std::string_view> word = ordinal_word_at(t, i, index);
        if (!word && !out) continue;
        if (!out) out = QuestionTokens(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(i));
        if (!word) {
            out->push_back(t[i]);
            continue;
        }
        // One word over the digits and the suffix, so a quote of it is what was typed.
        QuestionToken read = t[i];
        read.kind = TokenKind::WordToken;
        read.text = read.raw = std::string(*word);
        read.value = std::nan("");
        read.end = t[i + 1].end;
        out->push_back(std::move(read));
        ++i;
    }
    return out;
}

}  // namespace wy
