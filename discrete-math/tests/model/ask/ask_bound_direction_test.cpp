// A bound is read on the side it is written: a value written against the side
// its input bounds is not left in the form for the user to compute, and a
// bound negated a few words before it ("no kid gets more than 4") is read on
// its other side.
#include <gtest/gtest.h>

#include <string>

#include "ask/ask.hpp"
#include "model/dm_model.hpp"
#include "answer.hpp"

namespace wy::dm {
namespace {

using testing::text_at;

TEST(AskBoundDirection, ReadOnTheSideItIsWritten) {
    const struct {
        const char* question;
        const char* capability;
        const char* outcome;
        const char* inputs;
        const char* cause;  // a part of the message, when not answered
    } cases[] = {
        // The negation turns "more than 4" into an upper bound: the upper input, not a lower one of 5.
        {"How many ways can 10 identical candies go to 3 kids if no kid gets more than 4?", "stars_and_bars",
         "NEEDS_INPUT", R"({"upper":4})", ""},
        {"Distribute 10 identical candies among 3 kids so that no kid gets more than 4.", "stars_and_bars",
         "NEEDS_INPUT", R"({"upper":4})", ""},
        // Inclusive and strict, as the input takes them.
        {"How many primes are not more than 100?", "prime_counting", "SOLVED", R"({"x":100})", ""},
        {"primes no greater than 50", "prime_counting", "SOLVED", R"({"x":50})", ""},
        {"the largest prime that is not more than 100", "previous_prime", "SOLVED", R"({"n":101})", ""},
        // "or equal to" after a comparison is the bound's, no value the asked prime is said to be.
        {"Which prime comes greater than or equal to 101?", "next_prime", "SOLVED", R"({"n":100})", ""},
        {"How many ways can 10 identical candies go to 3 kids if no kid gets fewer than 2?", "stars_and_bars",
         "NEEDS_INPUT", R"({"lower":2})", ""},
        // Against the side the input bounds: asked for, not prefilled (a lower bound of 3 would be
        // another question, which the user would compute).
        {"How many socks must be drawn from 5 colours to be sure of at most 3 of one colour?", "pigeonhole_needed",
         "NEEDS_INPUT", "{}", "the bound 'at most 3' is on the other side of what at_least bounds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "capability"), c.capability);
        EXPECT_EQ(text_at(r, "outcome"), c.outcome) << text_at(r, "message");
        EXPECT_EQ(text_at(r, "inputs"), c.inputs);
        EXPECT_NE(text_at(r, "message").find(c.cause), std::string::npos) << text_at(r, "message");
    }
}

// A value said only roughly ("about 360") or bounded ("6 or fewer") is not the number written, even
// where a documented wording's words stand around it; a bound the capability's own wording writes
// ("numbers below 36 coprime to 36") and a joint it writes between two values stay read.
TEST(AskBoundDirection, RoughOrBoundedValueIsNoPlainValue) {
    const struct {
        const char* question;
        const char* outcome;
        const char* inputs;
        const char* cause;  // a part of the message, when not answered
    } cases[] = {
        {"What is 6 or fewer^83 mod 29?", "NEEDS_INPUT", R"({"exponent":83,"modulus":29})", "the bound '6 or fewer' is not read"},
        {"255 or less to hex", "NEEDS_INPUT", R"({"from_base":10,"to_base":16})", "the bound '255 or less' is not read"},
        {"Factor about 360 into prime factors.", "NEEDS_INPUT", "{}", "'about'"},
        {"What is phi(about 36)?", "NEEDS_INPUT", "{}", "'about'"},
        {"How many prime numbers are there between 1 and approximately 1000?", "NEEDS_INPUT", "{}", "'approximately'"},
        {"coefficient of x y in (x + y)^about 2", "NEEDS_INPUT", "{}", "'about'"},
        {"necklaces of length over 7 using 4 colours", "NEEDS_INPUT", R"({"colours":4})", "'over'"},
        {"number of ways to choose just over 3 objects from 11 objects", "NEEDS_INPUT", R"({"n":11})", "'over'"},
        {"in how many ways can you choose 8 (at least) donuts from 11 flavors with repetition allowed", "NEEDS_INPUT",
         R"({"n":11})", "'(at least)'"},
        {"necklaces of length 7 over 4 colours", "SOLVED", R"({"beads":7,"colours":4})", ""},
        {"How many numbers below 36 are coprime to 36?", "SOLVED", R"({"n":36})", ""},
        {"Factor 360 into prime factors.", "SOLVED", R"({"n":360})", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "outcome"), c.outcome) << text_at(r, "message");
        EXPECT_EQ(text_at(r, "inputs"), c.inputs);
        EXPECT_NE(text_at(r, "message").find(c.cause), std::string::npos) << text_at(r, "message");
    }
}

// A bound written on the letter a value is given to bounds that value; a range that starts where the
// input's range does not, or a bound value taken out again, leaves the input to be typed.
TEST(AskBoundDirection, ReadOnTheValueItBounds) {
    const struct {
        const char* question;
        const char* outcome;
        const char* inputs;
        const char* cause;
    } cases[] = {
        {"Let x = 53. How many primes are less than x?", "SOLVED", R"({"x":52})", ""},
        {"Let x = 50. How many primes are below x?", "SOLVED", R"({"x":49})", ""},
        {"With n = 90, how many integers below n are divisible by 2 or 3?", "NEEDS_INPUT", R"({"n":89})", ""},
        // The input counts from 1: a range from 0 counts 0 as well.
        {"How many integers from 0 to 90 are divisible by 2 or 3?", "NEEDS_INPUT", "{}", "'from 0 to 90' starts at 0"},
        {"How many integers from 1 to 90 are divisible by 2 or 3?", "SOLVED", R"({"n":90,"divisors":[2,3]})", ""},
        {"How many primes are there up to 97 (97 excluded)?", "NEEDS_INPUT", "{}", "'excluded'"},
        {"How many integers from 1 to 100 are divisible by 2 or 3, excluding 100?", "NEEDS_INPUT", "{}", "'excluding'"},
        {"How many primes are there up to x = 50, not counting x?", "NEEDS_INPUT", "{}", "'not'"},
        // Another value taken out leaves the bound as written.
        {"Count primes up to 100 excluding 2.", "NEEDS_INPUT", R"({"x":100})", "'excluding'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "outcome"), c.outcome) << text_at(r, "message");
        EXPECT_EQ(text_at(r, "inputs"), c.inputs);
        EXPECT_NE(text_at(r, "message").find(c.cause), std::string::npos) << text_at(r, "message");
    }
}

}  // namespace
}  // namespace wy::dm
