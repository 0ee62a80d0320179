// mobius through the engine's JSON entry with the real model.
#include <gtest/gtest.h>

#include "answer.hpp"

namespace wy::dm::testing {
namespace {

// Builds a full request around n and checks the reply's outcome, message and values separately.
// The argument is raw JSON, so the caller picks the type: 12 is sent as a number, \"12\" with its
// quotes as text, and true as a boolean.
std::string request(const std::string& n_json) {
    return R"({"key":"mobius","inputs":{"n":)" + n_json + R"(},"target":null})";
}

TEST(MobiusCompute, Answers) {
    // mu is 0 when the square of a prime divides n, as in 12 = 2²·3, and squarefree is then false.
    // Otherwise the count of primes sets the sign: 30 = 2·3·5 has three, giving -1.
    const struct {
        const char *n, *mu, *squarefree;
    } cases[] = {
        {"\"12\"", "0", "false"},  // a number given as text
        {"12", "0", "false"},
        {"1", "1", "true"},
        {"30", "-1", "true"},
        {"2", "-1", "true"},
        {"999999999999989", "-1", "true"},  // prime
        {"1000000000000000", "0", "false"},  // 2**15 · 5**15
        {"\"1,000,000,000,000,000\"", "0", "false"},
        {"304250263527210", "-1", "true"},  // the 13 primes up to 41
        {"999985999949", "1", "true"},      // 999983 · 1000003: split by rho
    };
    for (const auto& c : cases) {
        Answer r = answer_request(request(c.n));
        // The message is printed on failure, so an unexpected refusal explains itself.
        EXPECT_EQ(r.outcome, "SOLVED") << c.n << " " << r.message;
        EXPECT_EQ(r.values_json, two_values("mu", c.mu, "squarefree", c.squarefree)) << c.n;
    }
}

TEST(MobiusCompute, Refusals) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "n: must be at least 1, got 0."},
        {"-3", "n: must be at least 1, got -3."},
        {"1000000000000001", "n: must be at most 1000000000000000, got 1000000000000001."},
        {"2.5", "n: expected a whole number written exactly, got 2.5."},
        {"\"abc\"", "n: 'abc' is not a number."},
        {"true", "n: expected a whole number, got True."},
    };
    for (const auto& [n, message] : cases) {
        Answer r = answer_request(request(n));
        EXPECT_EQ(r.outcome, "INVALID_INPUT") << n;
        EXPECT_EQ(r.message, message) << n;
    }
    // Leaving n out is a different outcome from giving a bad n: the engine asks for it instead of
    // refusing.
    EXPECT_EQ(answer_request(R"({"key":"mobius","inputs":{}})").outcome, "NEEDS_INPUT");
}

}  // namespace
}  // namespace wy::dm::testing
