// What a stage keeps for the question being read (ask/question_memo.hpp): the
// same tokens find what was worked out from them, tokens that differ in
// anything a stage may read are other tokens, and nothing is kept outside a
// question or from one question to the next.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "ask/question_memo.hpp"
#include "ask/tokens.hpp"

namespace wy {
namespace {

// Counts the results worked out, each the number of its working.
struct CountingMemo {
    AskTokensMemo<int> memo;
    int made = 0;
    int get(const QuestionTokens& tokens) {
        return memo.get(tokens, [&] { return ++made; });
    }
};

TEST(AskQuestionMemo, KeepsOnlyWithinTheQuestionBeingRead) {
    const QuestionTokens tokens = ask_tokenize("Is 97 prime?");
    CountingMemo m;
    EXPECT_EQ(m.get(tokens), 1);
    EXPECT_EQ(m.get(tokens), 2) << "outside a question nothing is kept";
    {
        const AskQuestionScope question;
        EXPECT_EQ(m.get(tokens), 3);
        EXPECT_EQ(m.get(ask_tokenize("Is 97 prime?")), 3) << "the same tokens, made again, find it";
        {
            const AskQuestionScope inner;  // a reading within the question is the question's
            EXPECT_EQ(m.get(tokens), 3);
        }
        EXPECT_EQ(m.get(tokens), 3);
    }
    const AskQuestionScope next;
    EXPECT_EQ(m.get(tokens), 4) << "the next question keeps nothing of the last";
}

TEST(AskQuestionMemo, TokensThatDifferInAnyFieldAreOtherTokens) {
    const QuestionTokens tokens = ask_tokenize("Is 97 prime?");
    ASSERT_GE(tokens.size(), 3u);
    const struct {
        const char* change;
        std::function<void(QuestionTokens&)> apply;
    } cases[] = {
        {"text", [](QuestionTokens& t) { t[2].text = "odd"; }},
        {"raw", [](QuestionTokens& t) { t[2].raw = "Prime"; }},
        {"value", [](QuestionTokens& t) { t[1].value = 98; }},
        {"no value", [](QuestionTokens& t) { t[1].value = std::nan(""); }},
        {"blank before", [](QuestionTokens& t) { t[2].space_before = !t[2].space_before; }},
        {"kind", [](QuestionTokens& t) { t[1].kind = TokenKind::WordToken; }},
        {"place", [](QuestionTokens& t) { t[2].at = 7; }},
        {"span", [](QuestionTokens& t) { t[2].end += 1; }},
        {"one more", [](QuestionTokens& t) { t.push_back(t.back()); }},
    };
    for (const auto& c : cases) {
        QuestionTokens changed = tokens;
        c.apply(changed);
        EXPECT_FALSE(ask_same_tokens(tokens, changed)) << c.change;
        const AskQuestionScope question;
        CountingMemo m;
        EXPECT_EQ(m.get(tokens), 1);
        EXPECT_EQ(m.get(changed), 2) << c.change;
        EXPECT_EQ(m.get(tokens), 1) << c.change;
    }
    // A token without a value is the same as another without one.
    EXPECT_TRUE(ask_same_tokens(tokens, QuestionTokens(tokens)));
}

}  // namespace
}  // namespace wy
