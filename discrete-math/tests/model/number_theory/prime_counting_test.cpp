// prime_counting and nth_prime through the engine's JSON entry with the real
// model: worked examples, both ends of each input's range, refusals, and the
// two capabilities checked against each other and against a sieve.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "answer.hpp"

namespace wy::dm::testing {
namespace {

TEST(PrimeCountingAnswers, Table) {
    struct Case {
        const char* key;
        const char* inputs;
        const char* output;
        const char* value;
    };
    const Case cases[] = {
        {"prime_counting", R"({"x": 100})", "count", "25"},  // the worked example
        {"prime_counting", R"({"x": 0})", "count", "0"},  // lowest accepted x
        {"prime_counting", R"({"x": 1})", "count", "0"},
        {"prime_counting", R"({"x": 2})", "count", "1"},
        {"prime_counting", R"({"x": 10})", "count", "4"},
        {"prime_counting", R"({"x": 1000000})", "count", "78498"},
        {"prime_counting", R"({"x": 5000000})", "count", "348513"},  // highest accepted x
        {"nth_prime", R"({"n": 100})", "prime", "541"},  // the worked example
        {"nth_prime", R"({"n": 1})", "prime", "2"},  // lowest accepted n
        {"nth_prime", R"({"n": 5})", "prime", "11"},  // last index of the fixed small sieve
        {"nth_prime", R"({"n": 6})", "prime", "13"},  // first index of Rosser's bound
        {"nth_prime", R"({"n": 7})", "prime", "17"},
        {"nth_prime", R"({"n": 1000})", "prime", "7919"},
        {"nth_prime", R"({"n": 10001})", "prime", "104743"},
        {"nth_prime", R"({"n": 300000})", "prime", "4256233"},  // highest accepted n
    };
    for (const Case& c : cases) {
        Answer a = answer(c.key, c.inputs);
        ASSERT_EQ(a.outcome, "SOLVED") << c.key << " " << c.inputs << ": " << a.message;
        EXPECT_EQ(a.value(c.output), c.value) << c.key << " " << c.inputs;
    }
}

TEST(PrimeCountingAnswers, Refusals) {
    struct Case {
        const char* key;
        const char* inputs;
        const char* message;
    };
    const Case cases[] = {
        {"prime_counting", R"({"x": -1})", "x: must be at least 0, got -1."},
        {"prime_counting", R"({"x": 5000001})", "x: must be at most 5000000, got 5000001."},
        {"prime_counting", R"({"x": 2.5})", "x: expected a whole number written exactly, got 2.5."},
        {"nth_prime", R"({"n": 0})", "n: must be at least 1, got 0."},
        {"nth_prime", R"({"n": 300001})", "n: must be at most 300000, got 300001."},
        {"nth_prime", R"({"n": 400000})", "n: must be at most 300000, got 400000."},
    };
    for (const Case& c : cases) {
        Answer a = answer(c.key, c.inputs);
        EXPECT_EQ(a.outcome, "INVALID_INPUT") << c.key << " " << c.inputs;
        EXPECT_EQ(a.message, c.message) << c.key << " " << c.inputs;
    }
}

// π(p_n) = n and π(p_n - 1) = n - 1 tie the two capabilities together; a
// plain sieve pins both down.
TEST(PrimeCountingAnswers, AgreeWithEachOtherAndASieve) {
    const int64_t limit = 3000;
    std::vector<bool> prime(limit + 1, true);
    prime[0] = prime[1] = false;
    for (int64_t p = 2; p * p <= limit; ++p)
        if (prime[p])
            for (int64_t m = p * p; m <= limit; m += p) prime[m] = false;
    int64_t count = 0;
    for (int64_t x = 0; x <= limit; ++x) {
        if (prime[x]) {
            ++count;
            std::string p = answer("nth_prime", R"({"n": )" + std::to_string(count) + "}").value("prime");
            EXPECT_EQ(p, std::to_string(x)) << count;
        }
        EXPECT_EQ(answer("prime_counting", R"({"x": )" + std::to_string(x) + "}").value("count"),
                  std::to_string(count))
            << x;
    }
    for (int64_t n : {20000, 123456, 299999}) {
        int64_t p = std::stoll(answer("nth_prime", R"({"n": )" + std::to_string(n) + "}").value("prime"));
        EXPECT_EQ(answer("prime_counting", R"({"x": )" + std::to_string(p) + "}").value("count"), std::to_string(n));
        EXPECT_EQ(answer("prime_counting", R"({"x": )" + std::to_string(p - 1) + "}").value("count"),
                  std::to_string(n - 1));
    }
}

}  // namespace
}  // namespace wy::dm::testing
