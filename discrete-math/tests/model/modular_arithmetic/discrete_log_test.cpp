// discrete_log through the engine's JSON entry with the real model.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <numeric>
#include <string>

#include "answer.hpp"
#include "property.hpp"

namespace wy::dm {
namespace {

using testing::answer;

// Checks the answers discrete_log gives for the smallest x with base^x ≡ target (mod modulus). The
// helper builds the JSON request from three integers and returns one line of text, either the
// exponent or the refusal, so both tests compare plain strings. One test holds fixed cases with
// their exact messages; the other draws small inputs and compares the engine with a plain walk
// through the powers.
std::string dlog(int64_t base, int64_t target, int64_t modulus) {
    return answer("discrete_log", "{\"base\": " + std::to_string(base) + ", \"target\": " + std::to_string(target) +
                                      ", \"modulus\": " + std::to_string(modulus) + "}")
        .line();
}

TEST(DiscreteLog, SmallestExponent) {
    struct Case {
        int64_t base, target, modulus;
        const char* expected;
    };
    const std::string name = "INVALID_INPUT: Discrete logarithm: ";
    // The table below keeps c_str() pointers into these strings, so they must be named objects
    // that outlive the loop. A temporary in their place would leave expected dangling.
    const std::string not_coprime = name + "base and modulus must be coprime.";
    const std::string none_2_3_7 = name + "no exponent x satisfies 2^x ≡ 3 (mod 7).";
    const std::string none_1_5_7 = name + "no exponent x satisfies 1^x ≡ 5 (mod 7).";
    const std::string none_2_0_5 = name + "no exponent x satisfies 2^x ≡ 0 (mod 5).";
    const std::string none_2_m4_7 = name + "no exponent x satisfies 2^x ≡ -4 (mod 7).";  // as given, not reduced
    const std::string none_ends = name + "no exponent x satisfies -1000000000000000^x ≡ 1000000000000000 (mod 7).";
    // The coprimality refusal wins even where an exponent exists: 4^0 = 1 fits modulus 2, but
    // gcd(4, 2) = 2. The answer near 10^12 follows from 2 · 499999999995 = 999999999990 ≡ 1, so
    // the target is the inverse of 2, one step before the powers of 2 return to 1 at 999999999988.
    for (const Case& c : {
             Case{3, 13, 17, "4"},  // the worked example
             Case{4, 13, 17, "3"}, Case{3, 14, 17, "9"}, Case{2, 3, 101, "69"}, Case{2, 99, 101, "51"},
             Case{2, 4, 7, "2"},  // also 5, 8, ...: the smallest is answered
             Case{4, 2, 7, "2"},
             Case{3, 1, 17, "0"}, Case{2, 1, 9, "0"}, Case{1, 1, 7, "0"}, Case{5, 1, 2, "0"},
             Case{-3, 4, 7, "1"}, Case{3, -4, 17, "4"}, Case{10, 5, 7, "5"},
             // near the largest modulus: a million baby steps, and an answer near 10^12
             Case{2, 499999999995, 999999999989, "999999999987"},
             Case{2, 3, 1000000000000, not_coprime.c_str()},  // the largest modulus is accepted
             Case{3, 1, 1000000000000, "0"},
             Case{2, 3, 7, none_2_3_7.c_str()}, Case{1, 5, 7, none_1_5_7.c_str()}, Case{2, 0, 5, none_2_0_5.c_str()},
             Case{2, -4, 7, none_2_m4_7.c_str()},
             Case{-1000000000000000, 1000000000000000, 7, none_ends.c_str()},  // base ≡ 1, target ≡ 6
             Case{3, 5, 18, not_coprime.c_str()}, Case{6, 4, 9, not_coprime.c_str()}, Case{4, 1, 2, not_coprime.c_str()},
             Case{3, 1, 1, "INVALID_INPUT: modulus: must be at least 2, got 1."},
             Case{3, 1, 1000000000001, "INVALID_INPUT: modulus: must be at most 1000000000000, got 1000000000001."},
             Case{1000000000000001, 1, 7, "INVALID_INPUT: base: must be at most 1000000000000000, got 1000000000000001."},
             Case{3, -1000000000000001, 7, "INVALID_INPUT: target: must be at least -1000000000000000, got -1000000000000001."},
         })
        EXPECT_EQ(dlog(c.base, c.target, c.modulus), c.expected) << c.base << "^x = " << c.target << " mod " << c.modulus;
}

TEST(DiscreteLog, AgreesWithTheFirstPowerThatHits) {
    testing::check_against(
        "the first x with g^x = h", 31, 300,
        [](testing::Draws& d) {
            // The base is redrawn until it is coprime to m, because a shared factor would bring a
            // different refusal. A base of 0 is redrawn too, since gcd(0, m) = m is at least 2.
            int64_t m = d.integer(2, 400), g = d.integer(-400, 400);
            while (std::gcd(g, m) != 1) g = d.integer(-400, 400);
            return std::array<int64_t, 3>{g, d.integer(-400, 400), m};
        },
        [](std::array<int64_t, 3> in) {
            std::string line = dlog(in[0], in[1], in[2]);
            // With a coprime base inside the bounds, the refusal expected here is the one for a
            // target that no power reaches, so a refusal becomes "none" to match the reference.
            return line.rfind("INVALID_INPUT", 0) == 0 ? std::string("none") : line;
        },
        [](std::array<int64_t, 3> in) {
            // C++ % keeps the sign of the dividend, so m is added before the second %: -4 % 7 is
            // -4, then 3.
            int64_t m = in[2], g = (in[0] % m + m) % m, h = (in[1] % m + m) % m, x = 1 % m;
            // The powers of g repeat within m steps, so reaching k = m without a hit proves there
            // is none. Counting up from 0 makes the first hit the smallest exponent.
            for (int64_t k = 0; k <= m; ++k, x = x * g % m)
                if (x == h) return std::to_string(k);
            return std::string("none");
        });
}

}  // namespace
}  // namespace wy::dm
