/*
 * Looks for the word "prime" in an input's wording and tests single samples for primality, two
 * independent checks that keep no state. The test divides by twelve small primes first, then runs
 * Miller-Rabin rounds on what is left, taking products in 128 bits so that none overflows.
 */
#include "figures/prime_inputs.hpp"

#include <cmath>
#include <cstdint>
#include <string>

namespace wy {

namespace {

// The hyphen counts as a letter, so "non-prime" and "prime-power" do not match.
bool prime_word_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-'; }

uint64_t prime_mul_mod(uint64_t a, uint64_t b, uint64_t m) {
    return static_cast<uint64_t>(static_cast<unsigned __int128>(a) * b % m);
}

uint64_t prime_pow_mod(uint64_t b, uint64_t e, uint64_t m) {
    uint64_t r = 1;
    for (b %= m; e > 0; e >>= 1, b = prime_mul_mod(b, b, m))
        if (e & 1) r = prime_mul_mod(r, b, m);
    return r;
}

}  // namespace

bool fig_names_a_prime(std::string_view typed) {
    std::string meaning(typed);
    for (char& c : meaning)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (size_t at = meaning.find("prime"); at != std::string::npos; at = meaning.find("prime", at + 1)) {
        size_t end = at + 5;
        if (end < meaning.size() && meaning[end] == 's') ++end;
        const bool starts = at == 0 || !prime_word_letter(meaning[at - 1]);
        const bool ends = end == meaning.size() || !prime_word_letter(meaning[end]);
        if (starts && ends) return true;
    }
    return false;
}

bool fig_sample_is_prime(double x) {
    // Written as !(x >= 2) so that NaN is refused too; the upper bound keeps the cast in range.
    if (!(x >= 2) || x != std::trunc(x) || x >= 9.2e18) return false;
    const auto n = static_cast<uint64_t>(x);
    // This also leaves n odd and above 37, so no base used below is 0 modulo n.
    for (uint64_t p : {2u, 3u, 5u, 7u, 11u, 13u, 17u, 19u, 23u, 29u, 31u, 37u}) {
        if (n == p) return true;
        if (n % p == 0) return false;
    }
    uint64_t d = n - 1;
    int s = 0;
    for (; d % 2 == 0; d /= 2) ++s;
    // The first twelve primes as bases decide every n below 3.1 * 10^23, so every 64-bit n.
    for (uint64_t a : {2u, 3u, 5u, 7u, 11u, 13u, 17u, 19u, 23u, 29u, 31u, 37u}) {
        uint64_t x_a = prime_pow_mod(a, d, n);
        if (x_a == 1 || x_a == n - 1) continue;
        bool composite = true;
        // For n = 41, d is 5 and s is 3: base 2 gives 32, whose square is 40 modulo 41, so the
        // base passes.
        for (int r = 1; r < s && composite; ++r) {
            x_a = prime_mul_mod(x_a, x_a, n);
            composite = x_a != n - 1;
        }
        if (composite) return false;
    }
    return true;
}

}  // namespace wy
