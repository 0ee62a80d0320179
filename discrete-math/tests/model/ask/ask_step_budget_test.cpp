// Questions built to make the reader's searches run long: runs of operation
// and relation words, chains of numbers joined by "plus", "\bmod" runs, in
// the frames of everyday questions. Each is answered within the step budget
// or refused with its own message once the budget is spent, and the work is
// read from the counted steps, never from the clock.
#include <gtest/gtest.h>

#include <string>

#include "answer.hpp"
#include "ask/ask.hpp"
#include "ask/step_budget.hpp"
#include "model/dm_model.hpp"

namespace wy::dm {
namespace {

using testing::text_at;

std::string budget_repeated(const std::string& word, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += " " + word;
    return out;
}

std::string budget_joined(int from, int to, const std::string& by) {
    std::string out = std::to_string(from);
    for (int i = from + 1; i <= to; ++i) out += by + std::to_string(i);
    return out;
}

const std::string kBudgetBirthday = "200 students, ";
const std::string kBudgetBirthdayEnd = " months: at least how many share a birthday month?";

struct HostileShape {
    std::string question;
    bool refused;  // the budget runs out before the question is read
};

struct SpentOnQuestion {
    JsonValue reply;
    uint64_t steps;
};

SpentOnQuestion asked_counting_steps(const std::string& question) {
    (void)ask_index(dm_model());  // built once per process: no question's work
    const AskStepBudget budget;
    JsonValue reply = ask_question(dm_model(), question);
    return {std::move(reply), budget.spent()};
}

TEST(AskStepBudget, HostileShapesAreReadOrRefusedWithinTheBudget) {
    const HostileShape table[] = {
        {kBudgetBirthday + "1" + budget_repeated("mod", 20) + " 2" + kBudgetBirthdayEnd, false},
        {kBudgetBirthday + "1" + budget_repeated("mod", 80) + " 2" + kBudgetBirthdayEnd, false},
        {kBudgetBirthday + "1" + budget_repeated("mod", 200) + " 2" + kBudgetBirthdayEnd, false},
        {kBudgetBirthday + "1" + budget_repeated("\\bmod", 200) + " 2" + kBudgetBirthdayEnd, false},
        {kBudgetBirthday + "1" + budget_repeated("plus minus times", 66) + " 2" + kBudgetBirthdayEnd, false},
        {kBudgetBirthday + budget_joined(1, 60, " plus ") + kBudgetBirthdayEnd, false},
        {kBudgetBirthday + budget_joined(1, 180, " ") + kBudgetBirthdayEnd, false},  // a chain of numbers
        {"I'm revising for my exam with 1" + budget_repeated("mod", 200) + " 2 friends: is 97 prime?", false},
        {"Is 97 prime? (my friend said " + budget_joined(1, 100, " plus ") + " times)", false},
        {"What is the gcd of 12 and 18 — we tried" + budget_repeated("one plus two plus three", 33) + " times already", false},
        // Capital words, each a part of its own and each the start of a run of
        // capitals that may name a place ("the Euler Café").
        {"derangements of 9 letters" + budget_repeated("Ways", 380), false},
        // Each capital opens a sentence the question may have run on into, judged
        // as a part of its own: a part for every word, each as long as the rest.
        {"derangements of 9 letters" + budget_repeated("Plus", 300), true},
        // A "not" then "or" after a claimed number, among the words that may say again on which
        // side of a bound it stands: each is passed once.
        {"number of positive integers at most 600 divisible by 3, 5, 7 not or 11", false},
    };
    for (const HostileShape& h : table) {
        SCOPED_TRACE(h.question.substr(0, 120));
        const SpentOnQuestion s = asked_counting_steps(h.question);
        if (h.refused) {
            EXPECT_EQ(text_at(s.reply, "outcome"), "INVALID_INPUT");
            EXPECT_EQ(text_at(s.reply, "message"), ASK_OUT_OF_STEPS);
            // Past the limit only by the one search that passed it.
            EXPECT_GT(s.steps, ASK_STEP_LIMIT);
            EXPECT_LT(s.steps, ASK_STEP_LIMIT + ASK_STEP_LIMIT / 50);
        } else {
            EXPECT_NE(text_at(s.reply, "message"), ASK_OUT_OF_STEPS);
            EXPECT_LE(s.steps, ASK_STEP_LIMIT);
        }
    }
}

// A run of bearing words has each word bear on the rest of the run: twice the
// run, at most four times the steps (each word judged once per depth), where
// following the run anew from every word took thirty times as many.
TEST(AskStepBudget, ARunOfBearingWordsCostsAtMostItsLengthSquared) {
    for (const std::string word : {"mod", "plus"}) {
        SCOPED_TRACE(word);
        const uint64_t shorter = asked_counting_steps(kBudgetBirthday + "1" + budget_repeated(word, 100) + " 2" + kBudgetBirthdayEnd).steps;
        const uint64_t longer = asked_counting_steps(kBudgetBirthday + "1" + budget_repeated(word, 200) + " 2" + kBudgetBirthdayEnd).steps;
        EXPECT_LE(longer, 4 * shorter + 4 * shorter / 10);
    }
}

// Without a budget held nothing is counted and nothing refused; a budget held
// around a question reads what it spent, and the question's own is the same one.
TEST(AskStepBudget, TheOutermostBudgetCounts) {
    EXPECT_TRUE(ask_spend_steps(ASK_STEP_LIMIT * 2));
    EXPECT_FALSE(ask_out_of_steps());
    {
        const AskStepBudget outer;
        EXPECT_TRUE(ask_spend_steps(ASK_STEP_LIMIT));
        {
            const AskStepBudget inner;
            EXPECT_FALSE(ask_spend_steps(1));
            EXPECT_EQ(inner.spent(), ASK_STEP_LIMIT + 1);
        }
        EXPECT_TRUE(ask_out_of_steps());
        EXPECT_FALSE(ask_spend_steps(1));  // nothing more is done, nor spent
        EXPECT_EQ(outer.spent(), ASK_STEP_LIMIT + 1);
    }
    EXPECT_FALSE(ask_out_of_steps());
    const SpentOnQuestion plain = asked_counting_steps("Is 97 prime?");
    EXPECT_EQ(text_at(plain.reply, "outcome"), "SOLVED");
    EXPECT_GT(plain.steps, 0u);
}

}  // namespace
}  // namespace wy::dm
