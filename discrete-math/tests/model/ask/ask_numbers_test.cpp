// Numbers in questions on the real pack are never rounded or clamped into an
// input: a whole number beyond 64 bits stays unread with a doubt saying why,
// and one within 64 bits that a double cannot hold keeps all its digits,
// whichever path reads it (a documented question's slot, a written
// assignment, the words next to it, a list).
#include <gtest/gtest.h>

#include <string>

#include "ask/ask.hpp"
#include "model/dm_model.hpp"
#include "answer.hpp"

namespace wy::dm {
namespace {

using testing::text_at;

bool mentions(const JsonValue& reply, std::string_view part) {
    return text_at(reply, "message").find(part) != std::string::npos;
}

TEST(AskNumbers, BeyondSixtyFourBitsStaysUnreadWithItsReason) {
    struct Case {
        const char* question;
        const char* capability;
        const char* input;
        const char* number;
    };
    const Case cases[] = {
        {"Test whether the whole number 12345678901234567890 is prime.", "is_prime", "n", "12345678901234567890"},
        {"Test whether the whole number -12345678901234567890 is prime.", "is_prime", "n", "-12345678901234567890"},
        {"Test whether the whole number 1e19 is prime.", "is_prime", "n", "1e19"},  // whole, but 10**19 > 2**63 - 1
        {"Solve Pell's equation for d = 12345678901234567890.", "pell_equation", "d", "12345678901234567890"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "capability"), c.capability);
        EXPECT_EQ(text_at(r, "inputs"), "{}");
        EXPECT_EQ(text_at(r, "needs"), std::string("[\"") + c.input + "\"]");
        EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
        EXPECT_TRUE(mentions(r, std::string("the number '") + c.number + "' is not a whole number within 64 bits"))
            << text_at(r, "message");
    }
}

TEST(AskNumbers, BareLargeNumberMatchesNoFormAndIsNotPlaced) {
    // "Is 97 prime?" has an integer slot, which takes only numbers a double
    // holds exactly (up to 9e15); past it the word path finds no word that
    // places the number, whatever its size, so n stays unread.
    for (const char* q : {"Is 12345678901234567890 prime?", "Is 9007199254740993 prime?"}) {
        SCOPED_TRACE(q);
        JsonValue r = ask_question(dm_model(), q);
        EXPECT_EQ(text_at(r, "reading"), "reader");
        EXPECT_EQ(text_at(r, "inputs"), "{}");
        EXPECT_EQ(text_at(r, "needs"), R"(["n"])");
        EXPECT_TRUE(mentions(r, "has no place here")) << text_at(r, "message");
    }
    // Just inside the slot's range the form reads every digit, and the engine
    // refuses the value itself.
    JsonValue r = ask_question(dm_model(), "Is 8999999999999999 prime?");
    EXPECT_EQ(text_at(r, "reading"), "form");
    EXPECT_EQ(text_at(r, "inputs"), R"({"n":8999999999999999})");
    EXPECT_EQ(text_at(r, "outcome"), "INVALID_INPUT");
}

TEST(AskNumbers, DigitsADoubleWouldRoundAreKept) {
    struct Case {
        const char* question;
        const char* reading;
        const char* inputs;
    };
    // 2**53 + 1: a double reads it as 9007199254740992.
    const Case cases[] = {
        {"Test whether the whole number 9007199254740993 is prime.", "reader", R"({"n":9007199254740993})"},
        {"Solve Pell's equation for d = 9007199254740993.", "reader", R"({"d":9007199254740993})"},
        {"Find the gcd and lcm of (9007199254740993, 18).", "form", R"({"numbers":[9007199254740993,18]})"},
        // Not JSON (a trailing comma): the lenient list reader keeps the digits too.
        {"What is the gcd of [9007199254740993, 18, 24,]?", "form", R"({"numbers":[9007199254740993,18.0,24.0]})"},
        {"What is the gcd of [12345678901234567890, 18, 24]?", "form", R"({"numbers":[12345678901234567890,18,24]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "reading"), c.reading);
        EXPECT_EQ(text_at(r, "inputs"), c.inputs);
    }
    // The list reaches the engine whole, which refuses it by its bound.
    JsonValue r = ask_question(dm_model(), "What is the gcd of [12345678901234567890, 18, 24]?");
    EXPECT_EQ(text_at(r, "outcome"), "INVALID_INPUT");
    EXPECT_EQ(text_at(r, "message"),
              "Greatest common divisor and least common multiple: numbers must be at most 1000000000000000 in size.");
}

}  // namespace
}  // namespace wy::dm
