#pragma once
// Inputs that hold a prime: an input whose meaning names it one ("first
// prime", "the prime modulus", "an odd prime") is swept over the primes, as
// every other whole number is refused there and plotting them says nothing.
//
//   fig_names_a_prime("the prime modulus") -> true;  fig_names_a_prime("multiplier (coprime to 26)") -> false
//   fig_sample_is_prime(91) -> false;  fig_sample_is_prime(1000000007) -> true
#include <string_view>

namespace wy {

// Whether the meaning holds the word "prime" (or "primes") on its own.
bool fig_names_a_prime(std::string_view meaning);
// Whether a whole-number sample below 2^63 is prime (deterministic Miller-Rabin).
bool fig_sample_is_prime(double x);

}  // namespace wy
