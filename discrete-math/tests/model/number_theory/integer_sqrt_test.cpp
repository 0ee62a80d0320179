// integer_sqrt through the engine's JSON entry with the real model.
#include <gtest/gtest.h>

#include <string>

#include "answer.hpp"

namespace wy::dm {
namespace {

using testing::answer;

// Each n is pasted unquoted into the inputs object, so it travels as a JSON number, and the reply
// is compared as one line of named results. A refusal comes back through the same line, so both
// tests share one case type and one comparison.
std::string ask(const std::string& n) { return answer("integer_sqrt", R"({"n":)" + n + "}").named_line(); }

// n is text so that values past either bound can be written as they are sent; expected holds
// either the three results or the whole refusal.
struct Case {
    const char* n;
    const char* expected;
};

TEST(IntegerSqrt, Roots) {
    // Solved rows satisfy isqrt² + remainder = n with 0 <= remainder <= 2·isqrt: 1000 = 31² + 39.
    // is_square is true just when the remainder is 0.
    const Case cases[] = {
        {"1000", "isqrt=31 remainder=39 is_square=false"},  // the worked example
        {"0", "isqrt=0 remainder=0 is_square=true"},
        {"1", "isqrt=1 remainder=0 is_square=true"},
        {"2", "isqrt=1 remainder=1 is_square=false"},
        {"3", "isqrt=1 remainder=2 is_square=false"},
        {"4", "isqrt=2 remainder=0 is_square=true"},
        {"1001", "isqrt=31 remainder=40 is_square=false"},
        {"144", "isqrt=12 remainder=0 is_square=true"},
        {"145", "isqrt=12 remainder=1 is_square=false"},
        {"146", "isqrt=12 remainder=2 is_square=false"},
        // 31622776**2, the largest square within the bound, and one less (remainder 2r, its largest)
        {"999999961946176", "isqrt=31622776 remainder=0 is_square=true"},
        {"999999961946175", "isqrt=31622775 remainder=63245550 is_square=false"},
    };
    for (const Case& c : cases) EXPECT_EQ(ask(c.n), c.expected) << "n=" << c.n;
}

TEST(IntegerSqrt, Bounds) {
    // 31622776² is 999999961946176, which leaves 38053824 at the upper bound.
    const Case cases[] = {
        {"1000000000000000", "isqrt=31622776 remainder=38053824 is_square=false"},
        {"999999999999999", "isqrt=31622776 remainder=38053823 is_square=false"},
        {"1000000000000001", "INVALID_INPUT: n: must be at most 1000000000000000, got 1000000000000001."},
        {"-1", "INVALID_INPUT: n: must be at least 0, got -1."},
        {"-4", "INVALID_INPUT: n: must be at least 0, got -4."},
    };
    for (const Case& c : cases) EXPECT_EQ(ask(c.n), c.expected) << "n=" << c.n;
}

}  // namespace
}  // namespace wy::dm
