// The values a word of exception takes out of what is asked, and the values it leaves.
#include <gtest/gtest.h>

#include <string>

#include "ask/tokens.hpp"
#include "ask/words/excepting_words.hpp"

namespace wy {
namespace {

TEST(ExceptingWords, TakesOutOnlyTheValuesItsWordsName) {
    const struct {
        const char* question;
        const char* number;  // the number token looked at
        bool excepted;
    } cases[] = {
        {"Find the prime factorization of 360, excluding the factor 2.", "2", true},
        {"Find the prime factorization of 360, excluding the factor 2.", "360", false},
        {"What is the next prime after 100 other than 101?", "101", true},
        {"What is the next prime after 100 other than 101?", "100", false},
        {"What is phi(36), apart from the value 5?", "5", true},
        {"How many integers up to 50 except 3, 5 and 7?", "7", true},
        // The reach ends with the clause, and after a few words.
        {"Excluding 1, what is the sum of the divisors of 28?", "28", false},
        {"Besides that, is 97 prime?", "97", false},
        {"Without any help from the book or from a friend of mine, is 97 prime?", "97", false},
        {"Is 97 prime?", "97", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.question) + " / " + c.number);
        const QuestionTokens t = ask_tokenize(c.question);
        bool found = false;
        for (size_t p = 0; p < t.size(); ++p) {
            if (t[p].kind != TokenKind::NumberToken || t[p].raw != c.number) continue;
            found = true;
            EXPECT_EQ(ask_excepted_value(t, p), c.excepted);
        }
        EXPECT_TRUE(found);
    }
}

}  // namespace
}  // namespace wy
