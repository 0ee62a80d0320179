// pell_equation through the engine with the real model. Answers read x, y.
#include <gtest/gtest.h>

#include <cmath>

#include "answer.hpp"

namespace wy::dm::testing {
namespace {

const std::string kPellSquare =
    "INVALID_INPUT: Pell's equation (fundamental solution): d must not be a perfect square (its square root is an "
    "integer).";

TEST(PellEquation, Answers) {
    const AnswerCase cases[] = {
        {R"({"d": "61"})", "1766319049 226153980"},  // the worked example: an odd period, the convergent squared
        {R"({"d": 7})", "8 3"},
        {R"({"d": 62})", "63 8"},
        {R"({"d": 2})", "3 2"},  // the lowest d; the period [2] is odd
        {R"({"d": 5})", "9 4"},
        {R"({"d": 10})", "19 6"},
        {R"({"d": 13})", "649 180"},
        {R"({"d": 3})", "2 1"},
        {R"({"d": 8})", "3 1"},
        {R"({"d": 12})", "7 2"},
        {R"({"d": 661})", "16421658242965910275055840472270471049 638728478116949861246791167518480580"},  // the largest
        {R"({"d": 991})", "379516400906811930638014896080 12055735790331359447442538767"},  // a 60-term period
        {R"({"d": 1000})", "39480499 1248483"},  // the highest d
        {R"({"d": 9})", kPellSquare},
        {R"({"d": 961})", kPellSquare},
        {R"({"d": 1})", "INVALID_INPUT: d: must be at least 2, got 1."},
        {R"({"d": 1001})", "INVALID_INPUT: d: must be at most 1000, got 1001."},
    };
    for (const AnswerCase& c : cases) EXPECT_EQ(answer("pell_equation", c.inputs).line(), c.expected) << c.inputs;
}

// Every d up to 1000: a perfect square is refused, any other d is answered,
// and the answer is the least y >= 1 with 1 + d*y*y a square, where a search
// of y can reach it.
TEST(PellEquation, EveryDAgreesWithSearch) {
    for (long d = 2; d <= 1000; ++d) {
        long r = std::lround(std::sqrt(static_cast<double>(d)));
        std::string line = answer("pell_equation", R"({"d": )" + std::to_string(d) + "}").line();
        if (r * r == d) {
            EXPECT_EQ(line, kPellSquare) << d;
            continue;
        }
        ASSERT_EQ(line.find("INVALID"), std::string::npos) << d << ": " << line;
        for (long y = 1; y <= 20000; ++y) {
            long long n = 1 + static_cast<long long>(d) * y * y;
            long long x = std::llround(std::sqrt(static_cast<double>(n)));
            while (x * x > n) --x;
            while ((x + 1) * (x + 1) <= n) ++x;
            if (x * x != n) continue;
            EXPECT_EQ(line, std::to_string(x) + " " + std::to_string(y)) << d;
            break;
        }
    }
}

}  // namespace
}  // namespace wy::dm::testing
