// The reply's account of a question: each span as typed, in the role the step
// that read it gives it. An answer stands only where the account is whole;
// a mark no step reads makes the reply ask, quoting it as typed, and a value
// carrying such a mark is not left in the form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "answer.hpp"
#include "ask/ask.hpp"
#include "model/dm_model.hpp"
#include "worded.hpp"

namespace wy::dm {
namespace {

using testing::output_value;
using testing::text_at;

// "text|role" for every span, or "text|value:input".
std::vector<std::string> spans_of(const JsonValue& r) {
    std::vector<std::string> out;
    const JsonValue* account = r.find("account");
    if (!account || !account->is_array()) return out;
    for (const JsonValue& s : account->items()) {
        std::string role = text_at(s, "role");
        if (role == "value") role += ":" + text_at(s, "input");
        out.push_back(text_at(s, "text") + "|" + role);
    }
    return out;
}

struct Accounted {
    const char* q;
    std::vector<std::string> spans;
};

TEST(AskAccount, EachSpanAsTypedInItsRole) {
    const Accounted cases[] = {
        {"Question 7 (5 points): **What is $\\varphi(36)$?** Thanks, Sam",
         {"Question 7 (5 points): **|typography", "What is|asking", "$\\varphi|result", "(|asking", "36|value:n", ")|asking",
          "$|typography", "?|end", "**|typography", "Thanks, Sam|aside"}},
        {"Diffie-Hellman with p = 23, g = 5, a = 6\u00B2 and b = 15: find the shared secret.",
         {"Diffie-Hellman with p =|asking", "23|value:p", ",|typography", "g =|asking",
          "5|value:g", ",|typography", "a =|asking", "6\u00B2|value:a", "and b =|asking", "15|value:b", ":|typography",
          "find the|asking", "shared secret|result", ".|end"}},
        // A text with its marks is its input's, the input's name before it no result's.
        {"Is the formula p | ~p a tautology?",
         {"Is the formula|asking", "p | ~p|value:formula", "a|asking", "tautology|result", "?|end"}},
        {"What is $\\gcd(12, 18)^2$?",
         {"What is|asking", "$\\|typography", "gcd|result", "(12, 18)|value:numbers", "^2|unclaimed", "$|typography",
          "?|end"}},
    };
    for (const Accounted& c : cases) {
        SCOPED_TRACE(c.q);
        EXPECT_EQ(spans_of(ask_question(dm_model(), c.q)), c.spans);
    }
}

struct Marked {
    const char* q;
    const char* quoted;     // the refusal quotes it as typed
    const char* kept;       // an input the form keeps, or nullptr
    const char* taken_off;  // an input not left in the form, or nullptr
};

// A mark on a value or a call that no step reads: the reply asks.
TEST(AskAccount, AMarkNoStepReadsMakesTheReplyAsk) {
    const Marked cases[] = {
        {"What is gcd(12, 18)^2?", "'gcd(12, 18)^2'", "numbers", nullptr},
        {"gcd(12, 18)\u00B2", "'gcd(12, 18)\u00B2'", "numbers", nullptr},
        {"F(7)!", "'F(7)!'", "n", nullptr},
        {"How many primes below 100!", "'100!'", nullptr, "x"},
    };
    for (const Marked& c : cases) {
        SCOPED_TRACE(c.q);
        const JsonValue r = ask_question(dm_model(), c.q);
        EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
        EXPECT_NE(text_at(r, "message").find(c.quoted), std::string::npos) << text_at(r, "message");
        const JsonValue* inputs = r.find("inputs");
        ASSERT_NE(inputs, nullptr);
        if (c.kept) EXPECT_NE(inputs->find(c.kept), nullptr);
        if (c.taken_off) EXPECT_EQ(inputs->find(c.taken_off), nullptr);
        // A value it writes is never said to be missing.
        EXPECT_EQ(text_at(r, "message").find("does not give"), std::string::npos) << text_at(r, "message");
    }
    // Three marks or more only exclaim.
    const JsonValue r = ask_question(dm_model(), "14 choose 5!!!");
    EXPECT_EQ(text_at(r, "outcome"), "SOLVED");
    EXPECT_EQ(output_value(r, "combinations"), "2002");
}

}  // namespace
}  // namespace wy::dm
