// cf_rational and cf_sqrt through the engine with the real model. Answers read
// terms, length (cf_rational) and a0, period, period_length (cf_sqrt).
#include <gtest/gtest.h>

#include <gmpxx.h>

#include <random>

#include "answer.hpp"

namespace wy::dm::testing {
namespace {

const std::string kSquare =
    "INVALID_INPUT: Continued fraction of a square root: d must not be a perfect square (its square root is an integer).";

TEST(CfRational, Answers) {
    const AnswerCase cases[] = {
        {R"({"numerator": "415", "denominator": "93"})", "[4,2,6,7] 4"},  // the worked example
        {R"({"numerator": 355, "denominator": 113})", "[3,7,16] 3"},
        {R"({"numerator": 416, "denominator": 93})", "[4,2,8,1,4] 5"},
        {R"({"numerator": 355, "denominator": 114})", "[3,8,1,3,3] 5"},
        // a negative numerator floors the first term
        {R"({"numerator": -7, "denominator": 3})", "[-3,1,2] 3"},
        {R"({"numerator": -415, "denominator": 93})", "[-5,1,1,6,7] 5"},
        {R"({"numerator": -1, "denominator": 2})", "[-1,2] 2"},
        {R"({"numerator": 0, "denominator": 5})", "[0] 1"},
        {R"({"numerator": 6, "denominator": 3})", "[2] 1"},
        {R"({"numerator": 1, "denominator": 1})", "[1] 1"},
        {R"({"numerator": 1, "denominator": 2})", "[0,2] 2"},
        // the bounds of both inputs
        {R"({"numerator": -1000000000000000, "denominator": 1})", "[-1000000000000000] 1"},
        {R"({"numerator": 1000000000000000, "denominator": 1})", "[1000000000000000] 1"},
        {R"({"numerator": 1, "denominator": 1000000000000000})", "[0,1000000000000000] 2"},
        {R"({"numerator": 999999999999999, "denominator": 1000000000000000})", "[0,1,999999999999999] 3"},
        // consecutive Fibonacci numbers below 10**15: the longest expansion, 72 terms
        {R"({"numerator": 498454011879264, "denominator": 806515533049393})",
         "[0" + [] {
             std::string ones;
             for (int i = 0; i < 70; ++i) ones += ",1";
             return ones;
         }() + ",2] 72"},
        {R"({"numerator": 5, "denominator": 0})", "INVALID_INPUT: denominator: must be at least 1, got 0."},
        {R"({"numerator": 5, "denominator": 1000000000000001})",
         "INVALID_INPUT: denominator: must be at most 1000000000000000, got 1000000000000001."},
        {R"({"numerator": 1000000000000001, "denominator": 3})",
         "INVALID_INPUT: numerator: must be at most 1000000000000000, got 1000000000000001."},
        {R"({"numerator": -1000000000000001, "denominator": 3})",
         "INVALID_INPUT: numerator: must be at least -1000000000000000, got -1000000000000001."},
    };
    for (const AnswerCase& c : cases) EXPECT_EQ(answer("cf_rational", c.inputs).line(), c.expected) << c.inputs;
}

// Seeded fractions: the terms folded back give the fraction itself.
TEST(CfRational, TermsFoldBackToTheFraction) {
    std::mt19937_64 rng(7);
    std::uniform_int_distribution<long long> num(-1000000000000000, 1000000000000000), den(1, 1000000000000000);
    for (int round = 0; round < 200; ++round) {
        long long p = num(rng), q = den(rng);
        std::string line = answer("cf_rational", R"({"numerator": )" + std::to_string(p) + R"(, "denominator": )" +
                                                           std::to_string(q) + "}").line();
        JsonParseResult terms = json_parse(line.substr(0, line.rfind(' ')));
        ASSERT_TRUE(terms.ok()) << line;
        const auto& t = terms.value->items();
        mpq_class x(mpz_class(t.back().number_text()));
        for (size_t i = t.size() - 1; i-- > 0;) x = mpq_class(mpz_class(t[i].number_text())) + 1 / x;
        mpq_class fraction(mpz_class(std::to_string(p)), mpz_class(std::to_string(q)));
        fraction.canonicalize();
        EXPECT_EQ(x, fraction) << p << "/" << q;
    }
}

TEST(CfSqrt, Answers) {
    const AnswerCase cases[] = {
        {R"({"d": "23"})", "4 [1,3,1,8] 4"},  // the worked example
        {R"({"d": 14})", "3 [1,2,1,6] 4"},
        {R"({"d": 24})", "4 [1,8] 2"},
        {R"({"d": 15})", "3 [1,6] 2"},
        {R"({"d": 2})", "1 [2] 1"},  // the lowest d
        {R"({"d": 3})", "1 [1,2] 2"},
        {R"({"d": 13})", "3 [1,1,1,1,6] 5"},
        {R"({"d": 61})", "7 [1,4,3,1,2,2,1,3,4,1,14] 11"},
        {R"({"d": 999999999999})", "999999 [1,1999998] 2"},  // the highest d that is no square
        {R"({"d": 16})", kSquare},
        {R"({"d": 1000000000000})", kSquare},  // the highest accepted d is a square
        {R"({"d": 1})", "INVALID_INPUT: d: must be at least 2, got 1."},
        {R"({"d": 1000000000001})", "INVALID_INPUT: d: must be at most 1000000000000, got 1000000000001."},
    };
    for (const AnswerCase& c : cases) EXPECT_EQ(answer("cf_sqrt", c.inputs).line(), c.expected) << c.inputs;
}

// Near the top of the range the period has over a million terms and the check
// rebuilds a convergent of 568147 digits; the answer still passes its check.
TEST(CfSqrt, LongestPeriodNearTheTop) {
    std::string line = answer("cf_sqrt", R"({"d": 999999999989})").line();
    ASSERT_EQ(line.substr(0, 8), "999999 [") << line.substr(0, 200);
    EXPECT_EQ(line.substr(line.rfind(' ')), " 1103497");
    EXPECT_EQ(line.substr(line.rfind(']') - 8, 9), ",1999998]");
}

}  // namespace
}  // namespace wy::dm::testing
