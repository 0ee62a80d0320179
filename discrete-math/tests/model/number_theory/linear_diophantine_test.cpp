// linear_diophantine through the engine with the real model. Answers read
// solvable, x0, y0, x_step, y_step.
#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <random>

#include "answer.hpp"

namespace wy::dm::testing {
namespace {

// Checks the whole solution family of ax + by = c: with g = gcd(a, b), each k gives a solution (x0
// + k·x_step, y0 + k·y_step), where x_step is b/g and y_step is -a/g. A fixed table covers signs,
// unsolvable equations, the largest inputs and refusals. A second test draws small equations and
// rebuilds the expected line by brute force, so it does not rest on hand-written answers.
const std::string kNonZero = "INVALID_INPUT: Linear Diophantine equation ax + by = c: a and b must both be non-zero.";

// Writes the three values as bare JSON numbers; the random test uses it, while the table spells
// out its own JSON to mix text and number inputs.
std::string inputs(long long a, long long b, long long c) {
    return R"({"a": )" + std::to_string(a) + R"(, "b": )" + std::to_string(b) + R"(, "c": )" + std::to_string(c) + "}";
}

TEST(LinearDiophantine, Answers) {
    // For 12x + 18y = 30, g = 6 gives the steps 18/6 = 3 and -(12/6) = -2, and x = 1 leaves 18y =
    // 18, so y = 1.
    const AnswerCase cases[] = {
        {R"({"a": "12", "b": "18", "c": "30"})", "true 1 1 3 -2"},  // the worked example
        {R"({"a": 13, "b": 18, "c": 30})", "true 12 -7 18 -13"},
        {R"({"a": 12, "b": 19, "c": 30})", "true 12 -6 19 -12"},
        // negative b: x_step keeps b's sign, x0 is still the smallest non-negative x
        {R"({"a": 3, "b": -5, "c": 7})", "true 4 1 -5 -3"},
        {R"({"a": 4, "b": -5, "c": 7})", "true 3 1 -5 -4"},
        {R"({"a": 3, "b": -6, "c": 7})", "false null null -2 -1"},
        // unsolvable: the steps are still given
        {R"({"a": 6, "b": 9, "c": 4})", "false null null 3 -2"},
        {R"({"a": 7, "b": 9, "c": 4})", "true 7 -5 9 -7"},
        {R"({"a": 6, "b": 10, "c": 4})", "true 4 -2 5 -3"},
        {R"({"a": 6, "b": 9, "c": 5})", "false null null 3 -2"},
        // negative a
        {R"({"a": -12, "b": 18, "c": 30})", "true 2 3 3 2"},
        {R"({"a": -12, "b": -18, "c": 30})", "true 2 -3 -3 2"},
        {R"({"a": 12, "b": -18, "c": -30})", "true 2 3 -3 -2"},
        {R"({"a": -3, "b": 5, "c": 7})", "true 1 2 5 3"},
        {R"({"a": -3, "b": -5, "c": 7})", "true 1 -2 -5 3"},
        {R"({"a": 5, "b": 3, "c": 0})", "true 0 0 3 -5"},
        {R"({"a": 2, "b": 4, "c": -6})", "true 1 -2 2 -1"},
        {R"({"a": 2, "b": 4, "c": 3})", "false null null 2 -1"},
        // |b|/g = 1: x0 is 0
        {R"({"a": 1, "b": 1, "c": 1000000000000000})", "true 0 1000000000000000 1 -1"},
        {R"({"a": -1, "b": -1, "c": 1000000000000000})", "true 0 -1000000000000000 -1 1"},
        // the largest inputs: intermediate products near 10**30, outputs within 10**15
        {R"({"a": 1000000000000000, "b": 999999999999999, "c": 1000000000000000})",
         "true 1 0 999999999999999 -1000000000000000"},
        {R"({"a": 1000000000000000, "b": 999999999999999, "c": -1000000000000000})",
         "true 999999999999998 -1000000000000000 999999999999999 -1000000000000000"},
        {R"({"a": -1000000000000000, "b": -1000000000000000, "c": -1000000000000000})", "true 0 1 -1 1"},
        {R"({"a": 0, "b": 5, "c": 1})", kNonZero},
        {R"({"a": 5, "b": 0, "c": 1})", kNonZero},
        {R"({"a": 0, "b": 0, "c": 0})", kNonZero},
        // beyond the declared bounds: the engine's texts
        {R"({"a": 1000000000000001, "b": 9, "c": 4})", "INVALID_INPUT: a: must be at most 1000000000000000, got 1000000000000001."},
        {R"({"a": 5, "b": -1000000000000001, "c": 4})",
         "INVALID_INPUT: b: must be at least -1000000000000000, got -1000000000000001."},
        {R"({"a": 5, "b": 9, "c": -1000000000000001})",
         "INVALID_INPUT: c: must be at least -1000000000000000, got -1000000000000001."},
        {R"({"a": 5, "b": 9, "c": 1.5})", "INVALID_INPUT: c: expected a whole number written exactly, got 1.5."},
    };
    for (const AnswerCase& c : cases) EXPECT_EQ(answer("linear_diophantine", c.inputs).line(), c.expected) << c.inputs;
}

// Small equations against a search: the least x >= 0 of any solution, found by
// trying x = 0, 1, ... up to |b|.
TEST(LinearDiophantine, AgreesWithSearchOnSmallEquations) {
    // The fixed seed makes a failing equation come back on the next run with the same standard
    // library.
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> coef(-30, 30), rhs(-200, 200);
    for (int round = 0; round < 300; ++round) {
        int a = coef(rng), b = coef(rng), c = rhs(rng);
        // A zero coefficient is refused by the capability, and b is a divisor below, so these
        // draws are skipped and fewer than 300 equations may be compared.
        if (a == 0 || b == 0) continue;
        // std::gcd is never negative, so b/g and a/g are exact and keep their signs: a = 3, b = -6
        // gives steps -2 and -1.
        int g = std::gcd(a, b);
        // Stands as the unsolvable answer unless the search replaces it.
        std::string expected = "false null null " + std::to_string(b / g) + " " + std::to_string(-(a / g));
        // Solutions in x repeat every |b|/g, which is at most |b|, so finding none in this range
        // proves there are none.
        for (int x = 0; x <= std::abs(b); ++x) {
            // The remainder may be negative, but only zero matters: 3x - 5y = 7 leaves 2, 4, 1, -2
            // and then 0 at x = 4.
            if ((c - a * x) % b != 0) continue;
            expected = "true " + std::to_string(x) + " " + std::to_string((c - a * x) / b) + " " + std::to_string(b / g) +
                       " " + std::to_string(-(a / g));
            // Stopping at the first hit keeps the least x; a later one would overwrite it.
            break;
        }
        EXPECT_EQ(answer("linear_diophantine", inputs(a, b, c)).line(), expected) << a << " " << b << " " << c;
    }
}

}  // namespace
}  // namespace wy::dm::testing
