// A question said twice: a part after it that asks the same in other words is
// the same question, answered once, and its joining words are claimed as a
// restatement; parts that differ in a value or in the result asked make the
// reply ask which, quoting both parts as typed and keeping in the form only
// the values both give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/ask.hpp"
#include "model/dm_model.hpp"
#include "worded.hpp"

namespace wy::dm {
namespace {

using testing::output_value;
using testing::text_at;

struct SaidTwice {
    const char* q;
    const char* output;
    const char* value;
    const char* joining;  // the words claimed as a restatement, or nullptr where a bare sentence follows
};

// Each span's text, in the question's order, and no span read by no step.
void expect_whole_account(const JsonValue& r, const std::string& typed, const char* joining) {
    const JsonValue* account = r.find("account");
    ASSERT_NE(account, nullptr);
    size_t from = 0;
    bool restated = false;
    for (const JsonValue& s : account->items()) {
        const std::string text = text_at(s, "text");
        const size_t at = typed.find(text, from);
        ASSERT_NE(at, std::string::npos) << text;
        from = at + text.size();
        EXPECT_NE(text_at(s, "role"), "unclaimed") << text;
        if (text_at(s, "role") == "restatement") {
            ASSERT_NE(joining, nullptr) << text;
            EXPECT_EQ(text, joining);
            restated = true;
        }
    }
    EXPECT_EQ(restated, joining != nullptr);
}

TEST(AskRestated, AQuestionSaidTwiceIsAnsweredOnce) {
    const SaidTwice cases[] = {
        {"Is 221 a prime? I mean, is 221 prime or is it composite?", "is_prime", "false", "I mean,"},
        {"Find the GCD of 48 and 180. (In other words, the GCD of 48 and 180 is what?)", "gcd", "12", "(In other words,"},
        {"What is 2^100 mod 13? I mean the remainder of 2 to the 100 divided by 13.", "result", "3", "I mean"},
        {"what is phi(100), i.e. the totient of 100", "phi", "40", ", i.e."},
        {"Find gcd(20, 28) or in other words the gcd of 20 and 28.", "gcd", "4", "or in other words"},
        {"Is 1009 prime? That is, is 1009 a prime number?", "is_prime", "true", "That is,"},
        // Words beside the question after the part said again stay beside it.
        {"Is 97 prime? I mean, is 97 prime? Thanks!", "is_prime", "true", "I mean,"},
        // A bare second sentence that asks the same of the same values.
        {"How many primes are there below 100? Count the primes under 100.", "count", "25", nullptr},
        {"How many derangements of 7 items? Permutations of 7 with no fixed point?", "derangements", "1854", nullptr},
        // Only the second names the result; the answer is the same.
        {"What is 10 choose 3? In other words, C(10, 3).", "combinations", "120", "In other words,"},
        // A second part that gives no value of its own asks again of the first's.
        {"How many triangles does graph 1-2, 2-3, 1-3, 3-4 have? Count triangles in it.", "triangles", "1", nullptr},
    };
    for (const SaidTwice& c : cases) {
        SCOPED_TRACE(c.q);
        const JsonValue r = ask_question(dm_model(), c.q);
        ASSERT_EQ(text_at(r, "outcome"), "SOLVED") << text_at(r, "message");
        EXPECT_EQ(output_value(r, c.output), c.value);
        expect_whole_account(r, c.q, c.joining);
    }
}

struct SaidDifferently {
    const char* q;
    const char* first;     // both parts quoted whole as typed
    const char* second;
    const char* differ;    // "of different values" or "for different results"
    const char* kept;      // an input both parts give alike, or nullptr
    const char* taken_off; // an input they give differently, or nullptr
};

TEST(AskRestated, PartsThatDifferAskWhich) {
    const SaidDifferently cases[] = {
        // ("I mean" before another value takes the first back: a correction, read in its place.)
        {"Is 221 prime? That is, is 223 prime?", "'Is 221 prime?'", "'is 223 prime?'", "of different values", nullptr, "n"},
        {"What is 10 choose 3? In other words, 10 choose 4.", "'What is 10 choose 3?'", "'10 choose 4.'",
         "of different values", "n", "k"},
        {"What is phi(36)? That is, phi(37).", "'What is phi(36)?'", "'phi(37).'", "of different values", nullptr, "n"},
        {"How many primes below 100? I mean, how many primes up to 100?", "'How many primes below 100?'",
         "'how many primes up to 100?'", "of different values", nullptr, "x"},
        {"What is the gcd of 12 and 18? I mean, the lcm of 12 and 18?", "'What is the gcd of 12 and 18?'",
         "'the lcm of 12 and 18?'", "for different results", "numbers", nullptr},
        // A value the parts take by convention, none writes, is not kept ("from_base" of decimal).
        {"Convert 255 to binary, I mean, convert 255 to hex.", "'Convert 255 to binary'", "'convert 255 to hex.'",
         "of different values", "digits", "from_base"},
    };
    for (const SaidDifferently& c : cases) {
        SCOPED_TRACE(c.q);
        const JsonValue r = ask_question(dm_model(), c.q);
        EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
        const std::string message = text_at(r, "message");
        EXPECT_NE(message.find(std::string(c.first) + " and " + c.second + " ask it " + c.differ), std::string::npos)
            << message;
        const JsonValue* inputs = r.find("inputs");
        ASSERT_NE(inputs, nullptr);
        if (c.kept) {
            EXPECT_NE(inputs->find(c.kept), nullptr);
        }
        if (c.taken_off) {
            EXPECT_EQ(inputs->find(c.taken_off), nullptr);
        }
        // The account claims as an input's value only what the form holds.
        if (const JsonValue* account = r.find("account"))
            for (const JsonValue& span : account->items())
                if (text_at(span, "role") == "value") EXPECT_NE(inputs->find(text_at(span, "input")), nullptr) << text_at(span, "text");
    }
}

// A second part that asks more, or another thing, is no restatement: the reply asks.
TEST(AskRestated, APartThatAsksMoreIsNoRestatement) {
    const char* const cases[] = {
        "Is 97 prime? I mean, is 97 twin prime?",
        "What is phi(36)? That is, phi(36) squared.",
        "What is 7 choose 3? I mean 7 choose 3 with repetition.",
        "Find the GCD of 48 and 180. In other words, the GCD of 48 and 180 plus one.",
        "How many primes below 100? Not the primes below 100, the composites.",
        "Is 97 prime? What is phi(97)?",
        "What is gcd(12, 18)? Compute the lcm.",
        "How many triangles does graph 1-2, 2-3, 1-3 have? Count edges in it.",
        // A second part without values that names another value ("octal") than the first.
        "Convert 255 to binary. Write it in octal.",
        // A yes or no asked again by a word no step reads as that result may ask its opposite.
        "Is 97 prime? In other words, is 97 composite?",
        "Is 91 composite? That is, is 91 prime?",
        "IS 97 PRIME? IS 97 COMPOSITE?",
    };
    for (const char* q : cases) {
        SCOPED_TRACE(q);
        const JsonValue r = ask_question(dm_model(), q);
        EXPECT_NE(text_at(r, "outcome"), "SOLVED") << text_at(r, "capability");
    }
}

// A value written again in the same sentence, beside words of the same input ("phi(36), the totient
// of 36"), is that input's value said twice: both writings are claimed as it. A label's number before
// a colon or a number joined to another by a sign is no value said again.
TEST(AskRestated, AValueSaidAgainInOneSentenceIsOneValue) {
    struct Again {
        const char* q;
        const char* output;  // nullptr where the question must not be answered
        const char* value;
        const char* written;  // the value's text, claimed for `input` at each writing
        const char* input;
    };
    const Again cases[] = {
        {"Find phi(36), the totient of 36.", "phi", "12", "36", "n"},
        {"What is mu(30), the Mobius function of 30?", "mu", "-1", "30", "n"},
        // The capability's own notation called with the value names it as its name would.
        {"p(30), the number of partitions of 30", "partitions", "5604", "30", "n"},
        {"Find p(12), the number of partitions of 12.", "partitions", "77", "12", "n"},
        {"What is the 30th Fibonacci number, F(30)?", "fibonacci", "832040", "30", "n"},
        {"p(12), the number of partitions of 13", nullptr, nullptr, "12", "n"},
        {"Question 3 (length = 4): how many walks of length 3 from A to B are there in the graph A-B, B-C, C-A?", nullptr,
         nullptr, "3", "length"},
        {"What is p(12 - 12)?", nullptr, nullptr, "12", "n"},
    };
    for (const Again& c : cases) {
        SCOPED_TRACE(c.q);
        const JsonValue r = ask_question(dm_model(), c.q);
        const JsonValue* account = r.find("account");
        ASSERT_NE(account, nullptr);
        size_t claimed = 0, written = 0;
        for (const JsonValue& s : account->items()) {
            if (text_at(s, "text") != c.written) continue;
            ++written;
            if (text_at(s, "role") == "value" && text_at(s, "input") == c.input) ++claimed;
        }
        if (c.output) {
            ASSERT_EQ(text_at(r, "outcome"), "SOLVED") << text_at(r, "message");
            EXPECT_EQ(output_value(r, c.output), c.value);
            EXPECT_EQ(claimed, written);
        } else {
            EXPECT_NE(text_at(r, "outcome"), "SOLVED");
            EXPECT_EQ(claimed, 0u);
        }
    }
}

}  // namespace
}  // namespace wy::dm
