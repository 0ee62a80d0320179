// A part's verdict is kept for the question being read and found again when a
// reading of the question judges the same words (its number words read as
// numbers, its asking part alone): kept or judged anew, the verdict is the
// same, also where the words outside the part differ and bear on it ("People
// are indistinguishable." is the question's own where it counts people, the
// asker's aside where it counts chairs).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/parts/context_part.hpp"
#include "ask/question_memo.hpp"
#include "ask/step_budget.hpp"
#include "ask/tokens.hpp"
#include "ask/words/meaning_words.hpp"
#include "model/dm_model.hpp"

namespace wy::dm {
namespace {

struct JudgedPart {
    std::string question;
    size_t first = 0, last = 0;  // the part's tokens
};

bool same_verdict(const PartVerdict& a, const PartVerdict& b) {
    return a.context == b.context && a.known == b.known && a.capitals == b.capitals && a.wordy == b.wordy &&
           a.topic_words == b.topic_words;
}

PartVerdict judge(const JudgedPart& p) {
    const ModelPack& pack = dm_model();
    const QuestionTokens tokens = ask_tokenize(p.question);
    FoldedTokens folded(tokens);
    return ask_judge_context_part(*ask_meaning_words(pack), *ask_index(pack), tokens, p.first, p.last, false, &folded);
}

TEST(AskPartVerdicts, KeptVerdictsAreTheVerdictsJudgedAnew) {
    // Each row: the same part in questions whose other words differ, judged in that order.
    const std::vector<std::vector<JudgedPart>> rows = {
        // the words outside decide: people the question counts make the part about them its own
        {{"People are indistinguishable. In how many ways can 5 chairs be arranged in a row?", 0, 4},
         {"People are indistinguishable. In how many ways can 5 people be arranged in a row?", 0, 4},
         {"People are indistinguishable. In how many ways can 5 chairs be arranged in a row?", 0, 4}},
        {{"Coffee breaks aside, how many ways can 5 people sit in a row?", 0, 4},
         {"Coffee breaks aside, in how many ways can 3 coffee breaks be put in 5 slots?", 0, 4}},
        // the asking part alone, and with its number word as a number
        {{"My cat knocked three of them off the shelf. How many ways can 4 records out of 10 be arranged?", 0, 10},
         {"My cat knocked 3 of them off the shelf. How many ways can 4 records out of 10 be arranged?", 0, 10},
         {"My cat knocked three of them off the shelf.", 0, 10}},
        // a part about the things the question counts stays, whatever else is written
        {{"I hate repeats. How many 3-letter strings can be made from 26 letters?", 0, 4},
         {"I hate repeats. How many 3-letter strings with repeats can be made from 26 letters?", 0, 4}},
    };
    bool outside_bears = false;
    for (const auto& row : rows) {
        std::vector<PartVerdict> anew;
        for (const JudgedPart& p : row) anew.push_back(judge(p));
        for (size_t i = 1; i < anew.size(); ++i) outside_bears = outside_bears || !same_verdict(anew[0], anew[i]);
        const AskQuestionScope question;  // one question read in several readings
        for (size_t i = 0; i < row.size(); ++i)
            EXPECT_TRUE(same_verdict(judge(row[i]), anew[i])) << row[i].question;
        // Judged again within the question, each finds its own verdict.
        for (size_t i = row.size(); i-- > 0;) EXPECT_TRUE(same_verdict(judge(row[i]), anew[i])) << row[i].question;
    }
    EXPECT_TRUE(outside_bears) << "no row has a part whose verdict the words outside change";
}

TEST(AskPartVerdicts, AWordIsWrittenElsewhereOnlyOutsideThePart) {
    // Each row: a part about people, and whether it stays the asker's aside; it is
    // the question's own where the rest of the question counts people or other persons.
    const struct {
        JudgedPart part;
        bool aside;
    } rows[] = {
        {{"People are indistinguishable. In how many ways can 5 chairs be arranged in a row?", 0, 4}, true},
        {{"People are indistinguishable. In how many ways can 5 people be arranged in a row?", 0, 4}, false},
        // persons in general are the persons the question counts, by whatever word it names them
        {{"People are indistinguishable. In how many ways can 3 of 11 guests be seated in a row?", 0, 4}, false},
        {{"Everyone is identical. In how many ways can 3 of 12 runners finish first, second and third?", 0, 4}, false},
        // the part's word written twice inside it is still written nowhere else
        {{"People, people are indistinguishable. In how many ways can 5 chairs be arranged in a row?", 0, 6}, true},
        {{"People, people are indistinguishable. In how many ways can 5 people be arranged in a row?", 0, 6}, false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(judge(row.part).context, row.aside) << row.part.question;
        const AskQuestionScope question;  // judged again, with what the question keeps from part to part
        EXPECT_EQ(judge(row.part).context, row.aside) << row.part.question;
    }
}

// A verdict found again costs what finding it reads, not the judging: a long story's sentence
// judged in every reading of the question is paid for in full once.
TEST(AskPartVerdicts, AKeptVerdictCostsLessThanJudgingThePart) {
    const JudgedPart story = {
        "I have a rather unusual question that I hope you can help me with, because I've asked around at "
        "work and nobody seems to know, and my partner just rolls their eyes when I bring it up at "
        "breakfast. How many ways can 10 records be arranged?",
        0, 43};
    const PartVerdict anew = judge(story);
    const AskQuestionScope question;
    const AskStepBudget budget;
    const PartVerdict judged = judge(story);
    const uint64_t judging = budget.spent();
    const PartVerdict kept = judge(story);
    EXPECT_TRUE(same_verdict(judged, anew));
    EXPECT_TRUE(same_verdict(kept, anew));
    EXPECT_GT(judging, 0u);
    EXPECT_LT(budget.spent() - judging, judging);
}

}  // namespace
}  // namespace wy::dm
