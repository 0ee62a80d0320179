// A part read again only for its answer: its reading makes no page it would
// drop, yet tells an answer from a reply that asks exactly as a whole reading
// does, on every path a reply is made by (documented forms, the word path's
// choice, a page opened on what the question names, stories set aside, labels,
// retyped values), and readings nested in it stay whole. The walk takes every
// documented question, as written and after a sentence of the asker's.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <iterator>
#include <string>
#include <vector>

#include "ask/account.hpp"
#include "ask/ask.hpp"
#include "ask/ask_index.hpp"
#include "ask/question_memo.hpp"
#include "ask/answer_of_use.hpp"
#include "ask/reply/needs_message.hpp"
#include "ask/reply/retyped_reply.hpp"
#include "ask/reply_outcome.hpp"
#include "ask/step_budget.hpp"
#include "ask/tokens.hpp"
#include "json/json.hpp"
#include "model/dm_model.hpp"

namespace wy::dm {
namespace {

// The reply to the question's tokens, its account and message written out while the question is read.
Replied reply_to(const std::string& question, bool only_an_answer) {
    const ModelPack& pack = dm_model();
    const std::shared_ptr<const AskIndex> index = ask_index(pack);
    const AskQuestionScope scope;
    const AskStepBudget steps;
    const AskAnswerOfUse of_use(only_an_answer);
    Replied replied = ask_reply_to_tokens(pack, index, ask_tokenize(question));
    if (std::optional<JsonValue> account = ask_reply_account(replied.reply)) replied.reply.set("account", std::move(*account));
    replied.reply.set("message", JsonValue::string(ask_reply_message(replied.reply)));
    return replied;
}

TEST(AskAnswerOfUse, AReadingForItsAnswerTellsAnswersAsAWholeReadingDoes) {
    const char* const questions[] = {
        // Answered: by a documented form, by the word path, with values in words or a prefix.
        "What is gcd(12, 18)?",
        "How many ways can I choose 3 books from 10?",
        "What is seven choose three?",
        "Is 0x61 prime?",
        "HOW MANY WAYS TO CHOOSE 3 FROM 10?",
        "Totient: phi(36)",
        "Is K_4 bipartite?",
        "How many edges does the complete graph on 22 vertices have?",
        // Shapes read again in a plainer wording, with a compound apart, with the corrected value,
        // with a power as the number it writes, or without the asker's sentence.
        "phi(48) = ?",
        "How many 5-card hands can be dealt from a 52-card deck?",
        "Is 51 prime? Oops, I meant 53.",
        "What is 3^100 mod 7?",
        "How many primes below 2^7 - 1?",
        "I love the number 7. What is phi(36)?",
        "The graph with edges [[1, 2], [2, 3], [4, 5]]. Is it connected?",
        // Asking: no value, a value left unread, a page opened on what the question names, a run of
        // edges not whole, a story around the question, a doubt that stands.
        "How many ways?",
        "Is C(10, 3) bigger than 100?",
        "What is the average degree of 1-3, 1-5?",
        "Is the graph 1-2, 2-3, 3-4, 4 - 5 bipartite?",
        "What is x mod 7 where x = 100?",
        "My friends and I play a game in a circle. The chat graph has edges Lia-Max, Max-Noa, Noa-Lia and Pam-Quin. "
        "How many groups are there?",
        "Dear tutor, I am a returning student after twenty years away. Determine the greatest common divisor of 3918848 "
        "and 1653264 using the Euclidean algorithm.",
        "I hate repeats. How many 3-letter strings can be made from 26 letters?",
        "How many integers from 1 to 1000 are divisible by 3, 5 and 7?",
        "People are indistinguishable. In how many ways can 5 people be arranged in a row?",
    };
    std::vector<std::string> walk(std::begin(questions), std::end(questions));
    // Every documented question, answered or not, as written and after a sentence of the asker's.
    for (const JsonValue& form : dm_model().forms) {
        const JsonValue* q = form.find("q");
        if (!q || !q->is_string()) continue;
        walk.push_back(q->as_string());
        walk.push_back("My teacher gave us this one in class today. " + q->as_string());
    }
    for (const std::string& question : walk) {
        SCOPED_TRACE(question);
        const Replied whole = reply_to(question, false);
        const Replied outline = reply_to(question, true);
        const std::string outcome = ask_reply_text(whole.reply, "outcome");
        EXPECT_EQ(ask_reply_text(outline.reply, "outcome"), outcome);
        EXPECT_EQ(ask_reply_text(outline.reply, "capability"), ask_reply_text(whole.reply, "capability"));
        if (outcome != SOLVED) continue;
        EXPECT_EQ(json_write(outline.reply), json_write(whole.reply));
        EXPECT_EQ(outline.left_aside.texts, whole.left_aside.texts);
        EXPECT_EQ(outline.left_aside.spans, whole.left_aside.spans);
    }
}

// Only the reading the scope's stage starts is made as an outline: one nested in
// it, one after the scope, and one under a scope that takes the reply whole are not.
TEST(AskAnswerOfUse, OnlyTheReadingTheStageStartsIsAnOutline) {
    EXPECT_FALSE(ask_only_answer_of_use());
    {
        const AskWordPathReading outer;  // a reading under way before the stage holds its scope
        const AskAnswerOfUse of_use;
        EXPECT_FALSE(ask_only_answer_of_use());
        {
            const AskWordPathReading started;
            EXPECT_TRUE(ask_only_answer_of_use());
            {
                const AskWordPathReading nested;
                EXPECT_FALSE(ask_only_answer_of_use());
            }
            EXPECT_TRUE(ask_only_answer_of_use());
            {
                const AskAnswerOfUse whole(false);
                const AskWordPathReading retried;
                EXPECT_FALSE(ask_only_answer_of_use());
            }
            EXPECT_TRUE(ask_only_answer_of_use());
        }
        {
            const AskWordPathReading again;
            EXPECT_TRUE(ask_only_answer_of_use());
        }
    }
    const AskWordPathReading after;
    EXPECT_FALSE(ask_only_answer_of_use());
}

}  // namespace
}  // namespace wy::dm
