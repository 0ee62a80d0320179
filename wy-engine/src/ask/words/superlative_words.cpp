// The two extremes and the words that name them.
#include <array>
#include <string_view>

#include "ask/words/superlative_words.hpp"

namespace wy {

namespace {

constexpr std::array<std::string_view, 7> kMaximum = {
    "maximum", "max", "maximal", "highest", "largest", "biggest", "greatest",
};
// Not "least" nor "most": "at least" and "at most" are bounds.
constexpr std::array<std::string_view, 7> kMinimum = {
    "minimum", "min", "minimal", "lowest", "smallest", "fewest", "tiniest",
};

// By byte: whether an extreme's word opens with it; most words open otherwise and are none.
constexpr std::array<bool, 256> kOpening = [] {
    std::array<bool, 256> out{};
    for (std::string_view w : kMaximum) out[static_cast<unsigned char>(w[0])] = true;
    for (std::string_view w : kMinimum) out[static_cast<unsigned char>(w[0])] = true;
    return out;
}();

template <size_t N>
bool superlative_among(const std::array<std::string_view, N>& words, std::string_view w) {
    if (w.empty() || !kOpening[static_cast<unsigned char>(w[0])]) return false;
    for (std::string_view x : words)
        if (x == w) return true;
    return false;
}

}  // namespace

std::string_view ask_superlative_class(std::string_view word) {
    if (superlative_among(kMaximum, word)) return "maximum";
    if (superlative_among(kMinimum, word)) return "minimum";
    return {};
}

std::span<const std::string_view> ask_same_extreme(std::string_view word) {
    if (superlative_among(kMaximum, word)) return kMaximum;
    if (superlative_among(kMinimum, word)) return kMinimum;
    return {};
}

void ask_add_extremes(WordSet& words) {
    bool maximum = false, minimum = false;
    for (const std::string& w : words) {
        const std::string_view e = ask_superlative_class(w);
        maximum = maximum || e == "maximum";
        minimum = minimum || e == "minimum";
    }
    if (maximum) words.insert("maximum");
    if (minimum) words.insert("minimum");
}

}  // namespace wy
