// gcd_lcm and extended_gcd through the engine with the real model.
#include <gtest/gtest.h>

#include <gmpxx.h>

#include "answer.hpp"

namespace wy::dm::testing {
namespace {

const std::string kGcdLcm = "Greatest common divisor and least common multiple: ";

TEST(GcdLcm, Answers) {
    const AnswerCase cases[] = {
        {R"({"numbers": "84, 36"})", "12 252"},  // the worked example, as the desktop sends it
        {R"({"numbers": [4, 6, 10]})", "2 60"},
        {R"({"numbers": [252, 105]})", "21 1260"},
        {R"({"numbers": [85, 36]})", "1 3060"},
        {R"({"numbers": [5, 6, 10]})", "1 30"},
        {R"({"numbers": [12, 18, 24]})", "6 72"},
        {R"({"numbers": [7, 7]})", "7 7"},
        {R"({"numbers": [1, 1]})", "1 1"},  // lowest entries
        // highest entries: the lcm leaves 64 bits and stays exact
        {R"({"numbers": [1000000000000000, 999999999999999]})", "1 999999999999999000000000000000"},
        {R"({"numbers": [1000000000000000, 1000000000000000, 1000000000000000, 1000000000000000,
                         1000000000000000, 1000000000000000, 1000000000000000, 1000000000000000,
                         1000000000000000, 1000000000000000, 1000000000000000, 1000000000000000,
                         1000000000000000, 1000000000000000, 1000000000000000, 1000000000000000,
                         1000000000000000, 1000000000000000, 1000000000000000, 1000000000000000]})",
         "1000000000000000 1000000000000000"},  // 20 entries, the most allowed
        {R"({"numbers": [0, 12]})", "INVALID_INPUT: " + kGcdLcm + "numbers must be at least 1."},
        {R"({"numbers": [2.5, 12]})", "INVALID_INPUT: " + kGcdLcm + "numbers must be a whole number."},
        {R"({"numbers": [1000000000000001, 12]})",
         "INVALID_INPUT: " + kGcdLcm + "numbers must be at most 1000000000000000 in size."},
    };
    for (const AnswerCase& c : cases) EXPECT_EQ(answer("gcd_lcm", c.inputs).line(), c.expected) << c.inputs;
}

// Twenty coprime entries near 10**15: an lcm of about 300 digits, exactly.
TEST(GcdLcm, LcmOfTwentyCoprimeEntries) {
    std::string list;
    mpz_class lcm = 1;
    for (int i = 0; i < 20; ++i) {
        mpz_class p;
        mpz_class start = mpz_class(1000000000000000 - 1000 * (i + 1));
        mpz_nextprime(p.get_mpz_t(), start.get_mpz_t());
        lcm *= p;
        list += (i ? ", " : "") + p.get_str();
    }
    EXPECT_EQ(answer("gcd_lcm", R"({"numbers": [)" + list + "]}").line(), "1 " + lcm.get_str());
}

// The engine holds the declared entry counts before the body runs (the body's
// own count messages are tested with the body).
TEST(GcdLcm, EntryCountRefusals) {
    std::string twenty_one = "[0";
    for (int i = 1; i < 21; ++i) twenty_one += ", 2";
    EXPECT_EQ(answer("gcd_lcm", R"({"numbers": [12]})").line(), "INVALID_INPUT: numbers: needs at least 2 entries, got 1.");
    EXPECT_EQ(answer("gcd_lcm", R"({"numbers": )" + twenty_one + "]}").line(),
              "INVALID_INPUT: numbers: allows at most 20 entries, got 21.");
}

TEST(ExtendedGcd, Answers) {
    const AnswerCase cases[] = {
        {R"({"a": "240", "b": "46"})", "2 -9 47 14 -73"},  // the worked example
        {R"({"a": 241, "b": 46})", "1 21 -110 21 -110"},
        {R"({"a": 3, "b": 7})", "1 -2 1 5 -2"},
        {R"({"a": 4, "b": 7})", "1 2 -1 2 -1"},
        {R"({"a": 46, "b": 240})", "2 47 -9 47 -9"},
        {R"({"a": 12, "b": 18})", "6 -1 1 2 -1"},
        // b divides a: b/g = 1, so x_min is 0
        {R"({"a": 6, "b": 3})", "3 0 1 0 1"},
        {R"({"a": 5, "b": 5})", "5 0 1 0 1"},
        {R"({"a": 1000000000000000, "b": 1000000000000000})", "1000000000000000 0 1 0 1"},
        {R"({"a": 1, "b": 1000000000000000})", "1 1 0 1 0"},
        {R"({"a": 1000000000000000, "b": 999999999999999})", "1 1 -1 1 -1"},
        {R"({"a": 1000000000000000, "b": 999999999999989})",
         "1 90909090909090 -90909090909091 90909090909090 -90909090909091"},
    };
    for (const AnswerCase& c : cases) EXPECT_EQ(answer("extended_gcd", c.inputs).line(), c.expected) << c.inputs;
}

TEST(ExtendedGcd, BoundsRefused) {
    // Refused by the declared bounds before the body runs; the texts are the engine's.
    const AnswerCase cases[] = {
        {R"({"a": 0, "b": 5})", "INVALID_INPUT: a: must be at least 1, got 0."},
        {R"({"a": 5, "b": 0})", "INVALID_INPUT: b: must be at least 1, got 0."},
        {R"({"a": -3, "b": 5})", "INVALID_INPUT: a: must be at least 1, got -3."},
        {R"({"a": 1000000000000001, "b": 5})", "INVALID_INPUT: a: must be at most 1000000000000000, got 1000000000000001."},
        {R"({"a": 5, "b": 1000000000000001})", "INVALID_INPUT: b: must be at most 1000000000000000, got 1000000000000001."},
        {R"({"a": 2.5, "b": 5})", "INVALID_INPUT: a: expected a whole number written exactly, got 2.5."},
    };
    for (const AnswerCase& c : cases) EXPECT_EQ(answer("extended_gcd", c.inputs).line(), c.expected) << c.inputs;
}

}  // namespace
}  // namespace wy::dm::testing
