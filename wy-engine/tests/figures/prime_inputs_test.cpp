// Which inputs are swept over the primes, and the primality of a sample.
#include <gtest/gtest.h>

#include "figures/prime_inputs.hpp"

namespace wy {
namespace {

TEST(PrimeInputs, AMeaningNamesAPrimeOnlyByTheWordItself) {
    const struct {
        const char* meaning;
        bool prime;
    } rows[] = {
        {"first prime", true},       {"the prime modulus", true}, {"an odd prime", true},
        {"Prime p", true},           {"two primes", true},        {"multiplier (coprime to 26)", false},
        {"the integer a (coprime to n)", false}, {"primes-free count", false}, {"primality", false},
        {"the modulus", false},
    };
    for (const auto& r : rows) EXPECT_EQ(fig_names_a_prime(r.meaning), r.prime) << r.meaning;
}

TEST(PrimeInputs, SamplesArePrimeExactlyWhenTheyAre) {
    const struct {
        double x;
        bool prime;
    } rows[] = {
        {-7, false}, {0, false}, {1, false}, {2, true}, {3, true}, {4, false}, {37, true}, {41, true},
        {561, false},                 // a Carmichael number fools a single Fermat test
        {3215031751.0, false},        // a strong pseudoprime to the bases 2, 3, 5 and 7
        {1000000007.0, true},         {999999999999989.0, true},   // the largest prime below 10^15
        {999999999999999.0, false},   {13.5, false},
    };
    for (const auto& r : rows) EXPECT_EQ(fig_sample_is_prime(r.x), r.prime) << r.x;
}

}  // namespace
}  // namespace wy
