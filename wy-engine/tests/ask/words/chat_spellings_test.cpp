// The words chat shortens, each read as the one word it stands for.
#include <gtest/gtest.h>

#include <string_view>

#include "ask/words/chat_spellings.hpp"

namespace wy {
namespace {

TEST(ChatSpellings, OnlyAShorteningAsTypedStandsForItsWord) {
    const struct {
        std::string_view typed, meant;  // meant empty where the word is no shortening
    } cases[] = {
        {"calc", "calculate"}, {"coeffs", "coefficients"}, {"eqn", "equation"}, {"max", "maximum"}, {"u", "you"},
        // Case, a longer or shorter word of the same opening, and words of other letters are none.
        {"Calc", ""}, {"U", ""}, {"maxi", ""}, {"ma", ""}, {"coefficient", ""}, {"calculator", ""},
        {"r", ""}, {"prob", ""}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ask_chat_spelling_of(c.typed), c.meant) << c.typed;
}

}  // namespace
}  // namespace wy
