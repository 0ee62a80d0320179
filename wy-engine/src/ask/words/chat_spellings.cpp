#include "ask/words/chat_spellings.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace wy {

std::string_view ask_chat_spelling_of(std::string_view word) {
    // Sorted by the shortening.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kChatSpellings = {{
        {"calc", "calculate"},
        {"coeff", "coefficient"},
        {"coeffs", "coefficients"},
        {"eqn", "equation"},
        {"eqns", "equations"},
        {"inv", "inverse"},
        {"max", "maximum"},
        {"u", "you"},
    }};
    // Every word of a question is looked up: most are told apart by their length and first letter,
    // none of the shortenings', before the table is searched.
    static constexpr size_t kLongest = [] {
        size_t n = 0;
        for (const auto& entry : kChatSpellings) n = std::max(n, entry.first.size());
        return n;
    }();
    static constexpr std::array<bool, 256> kFirstLetters = [] {
        std::array<bool, 256> first{};
        for (const auto& entry : kChatSpellings) first[static_cast<unsigned char>(entry.first[0])] = true;
        return first;
    }();
    if (word.empty() || word.size() > kLongest || !kFirstLetters[static_cast<unsigned char>(word[0])]) return {};
    const auto at = std::lower_bound(kChatSpellings.begin(), kChatSpellings.end(), word,
                                     [](const auto& entry, std::string_view w) { return entry.first < w; });
    return at != kChatSpellings.end() && at->first == word ? at->second : std::string_view();
}

}  // namespace wy
