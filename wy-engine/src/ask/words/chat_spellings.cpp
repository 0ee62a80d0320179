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
    const auto at = std::lower_bound(kChatSpellings.begin(), kChatSpellings.end(), word,
                                     [](const auto& entry, std::string_view w) { return entry.first < w; });
    return at != kChatSpellings.end() && at->first == word ? at->second : std::string_view();
}

}  // namespace wy
