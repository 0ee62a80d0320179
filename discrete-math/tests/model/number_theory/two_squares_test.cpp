// two_squares through the engine's JSON entry with the real model.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "answer.hpp"

namespace wy::dm {
namespace {

using testing::answer;

// Asks for all ways to write n as a sum of two squares and compares the complete reply line. The
// line lists the pairs with the smaller number first, then their count, then r2, which counts
// ordered and signed solutions separately. Fixed tables cover chosen n and the input limits, and a
// search over every n up to 400 rebuilds the same line independently.
std::string ask(const std::string& n) { return answer("two_squares", R"({"n":)" + n + "}").named_line(); }

struct TwoSquaresCase {
    const char* n;
    const char* expected;
};

// A pair with 0 < x < y stands for 8 signed ordered solutions, one with x = 0 or x = y for 4, and
// [0,0] for 1. So 25 has 4 + 8 = 12 from [0,5] and [3,4].
TEST(TwoSquares, Representations) {
    const TwoSquaresCase cases[] = {
        {"325", "representations=[[1,18],[6,17],[10,15]] count=3 r2=24"},  // the worked example
        {"0", "representations=[[0,0]] count=1 r2=1"},
        {"1", "representations=[[0,1]] count=1 r2=4"},
        {"2", "representations=[[1,1]] count=1 r2=4"},
        {"4", "representations=[[0,2]] count=1 r2=4"},  // the prime 2 adds no divisor to count
        {"8", "representations=[[2,2]] count=1 r2=4"},
        {"5", "representations=[[1,2]] count=1 r2=8"},
        {"25", "representations=[[0,5],[3,4]] count=2 r2=12"},
        {"26", "representations=[[1,5]] count=1 r2=8"},
        {"50", "representations=[[1,7],[5,5]] count=2 r2=12"},
        {"65", "representations=[[1,8],[4,7]] count=2 r2=16"},
        {"1105", "representations=[[4,33],[9,32],[12,31],[23,24]] count=4 r2=32"},
        {"3", "representations=[] count=0 r2=0"},
        {"21", "representations=[] count=0 r2=0"},
        {"326", "representations=[] count=0 r2=0"},
        {"9", "representations=[[0,3]] count=1 r2=4"},  // 3 squared: d1 = 2 (1, 9), d3 = 1 (3)
    };
    for (const TwoSquaresCase& c : cases) EXPECT_EQ(ask(c.n), c.expected) << "n=" << c.n;
}

// At the upper limit six pairs count 8 and [0,1000000] counts 4, which makes 52.
TEST(TwoSquares, Bounds) {
    const TwoSquaresCase cases[] = {
        {"1000000000000",
         "representations=[[0,1000000],[75840,997120],[280000,960000],[352000,936000],[537600,843200],"
         "[600000,800000],[658944,752192]] count=7 r2=52"},
        {"999999999999", "representations=[] count=0 r2=0"},  // ≡ 3 (mod 4)
        {"1000000000001", "INVALID_INPUT: n: must be at most 1000000000000, got 1000000000001."},
        {"-1", "INVALID_INPUT: n: must be at least 0, got -1."},
    };
    for (const TwoSquaresCase& c : cases) EXPECT_EQ(ask(c.n), c.expected) << "n=" << c.n;
}

// Every n up to 400 against a search over all x <= y and a count of all signed (u, v).
TEST(TwoSquares, AgreesWithBruteForce) {
    for (int64_t n = 0; n <= 400; ++n) {
        std::string pairs;
        int64_t count = 0, r2 = 0;
        // Starting y at x finds each unordered pair once, in order of rising x, as the reply lists
        // them.
        for (int64_t x = 0; x * x <= n; ++x)
            for (int64_t y = x; x * x + y * y <= n; ++y)
                if (x * x + y * y == n) {
                    pairs += std::string(pairs.empty() ? "" : ",") + "[" + std::to_string(x) + "," + std::to_string(y) + "]";
                    ++count;
                }
        // The span of 20 either way is just enough because 20 * 20 = 400; a higher limit on n
        // needs a wider one. Each match adds 1, so n = 5 reaches 8.
        for (int64_t u = -20; u <= 20; ++u)
            for (int64_t v = -20; v <= 20; ++v) r2 += u * u + v * v == n;
        std::string expected = "representations=[" + pairs + "] count=" + std::to_string(count) + " r2=" + std::to_string(r2);
        EXPECT_EQ(ask(std::to_string(n)), expected) << "n=" << n;
    }
}

}  // namespace
}  // namespace wy::dm
