// A letter a question binds to a whole number and then uses stands for that
// number when the reader chooses the capability meant: the binding and the
// word bringing it in are taken out, every use written as the number.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ask/tokens.hpp"
#include "ask/values/written_power.hpp"

namespace wy {
namespace {

// The tokens' raw texts joined by blanks; "-" where no letter is bound and used.
std::string bound_as_values(std::string_view typed) {
    const QuestionTokens t = ask_tokenize(typed);
    const std::optional<QuestionTokens> out = ask_with_bound_letters_as_values(t);
    if (!out) return "-";
    std::string text;
    for (const QuestionToken& k : *out) text += (text.empty() ? "" : " ") + k.raw;
    return text;
}

TEST(BoundLetters, UsesBecomeTheNumber) {
    const struct {
        const char* typed;
        const char* read;
    } cases[] = {
        {"What is x mod 7 where x = 100?", "What is 100 mod 7 ?"},
        {"Let n = 100. What is n mod 7?", "What is 100 mod 7 ?"},
        {"Let a = 3, m = 11. Find the inverse of a mod m.", "Find the inverse of 3 mod 11 ."},
        // The number keeps its place in the text typed: what the account quotes is the letter.
        {"Is x prime when x = 97?", "Is 97 prime ?"},
        // A binding no use reads, or none at all, changes nothing.
        {"What is gcd(a, b) for a = 1.5?", "-"},  // no whole number
        {"Let n = 100.", "-"},
        {"What is 100 mod 7?", "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(bound_as_values(c.typed), c.read);
    }
}

TEST(BoundLetters, ASubstitutedNumberSpansTheLetterAsTyped) {
    const std::string typed = "What is x mod 7 where x = 100?";
    const QuestionTokens t = ask_tokenize(typed);
    const std::optional<QuestionTokens> out = ask_with_bound_letters_as_values(t);
    ASSERT_TRUE(out);
    ASSERT_GE(out->size(), 3u);
    const QuestionToken& value = (*out)[2];
    EXPECT_EQ(value.kind, TokenKind::NumberToken);
    EXPECT_EQ(value.value, 100.0);
    EXPECT_EQ(typed.substr(value.begin, value.end - value.begin), "x");
}

}  // namespace
}  // namespace wy
