// Letter texts, the prefix lengths spread over them, and prefix labels.
#include <gtest/gtest.h>

#include "figure_fixture.hpp"
#include "figures/letter_texts.hpp"

namespace wy {
namespace {

// The case under test goes first and a known good text second, so one call shows whether the first
// was taken.
TEST(LetterTexts, TextsOfLettersAndSpaces) {
    const struct {
        const char* text;
        size_t characters;  // 0: not a letter text
    } kCases[] = {
        {"attack at dawn", 14}, {"abc", 3}, {"caf\u00E9", 4}, {"ab", 0}, {"r2d2", 0}, {"hello, world", 0}, {"a\tbc", 0},
    };
    const FigurePlan plan = figure_fixture::plan_of({}, {}, "vowels");
    for (const auto& c : kCases) {
        // Both inputs are called "first" and the last argument asks for one text. For "r2d2" the
        // digits rule it out and "more" comes back with its 4 characters.
        const std::vector<LetterText> found =
            fig_letter_text_inputs({{"first", InputValue::text(c.text)}, {"first", InputValue::text("more")}}, plan.inputs, 1);
        ASSERT_EQ(found.size(), 1u) << c.text;
        EXPECT_EQ(found[0].characters, c.characters == 0 ? 4u : c.characters) << c.text;  // else the second, "more"
    }
    EXPECT_TRUE(fig_letter_text_inputs({{"x", InputValue::text("abc")}}, plan.inputs, 2).empty());  // not declared
    // A text of 401 letters is left out whole, not shortened.
    EXPECT_EQ(fig_letter_text_inputs({{"first", InputValue::text(std::string(401, 'a'))}}, plan.inputs, 2).size(), 0u);
}

TEST(LetterTexts, SpreadLengthsAndTheirLabels) {
    using V = std::vector<size_t>;
    // Both ends are kept: 10 spread over 4 gives steps of 3.
    EXPECT_EQ(fig_spread_integers(10, 4), (V{1, 4, 7, 10}));
    EXPECT_EQ(fig_spread_integers(10, 40).size(), 10u);
    EXPECT_EQ(fig_spread_integers(7, 1), (V{7}));
    EXPECT_EQ(fig_spread_integers(0, 5), V{});
    EXPECT_EQ(fig_spread_integers(100, 40).size(), 40u);
    EXPECT_EQ(fig_prefix_labels({3, 9}, "attack at dawn"), (std::vector<std::string>{"att", "..k at"}));
    EXPECT_EQ(fig_prefix_labels({5}, "caf\u00E9s"), (std::vector<std::string>{"caf\u00E9s"}));
}

}  // namespace
}  // namespace wy
