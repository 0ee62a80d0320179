#include "handwritten/discrete_math/odd_sieve.hpp"

#include <algorithm>
#include <bit>
#include <new>
#include <vector>

namespace wy {

namespace {

// Bit i of a segment stands for the odd number 2 * (lo + i) + 1.
constexpr uint64_t kSegmentBits = uint64_t{1} << 18;

uint64_t isqrt(uint64_t n) {
    auto r = static_cast<uint64_t>(__builtin_sqrtl(static_cast<long double>(n)));
    while (static_cast<unsigned __int128>(r) * r > n) --r;
    while (static_cast<unsigned __int128>(r + 1) * (r + 1) <= n) ++r;
    return r;
}

// The odd primes up to r (at most about 2**32), by a plain sieve of odd numbers.
std::vector<uint64_t> odd_primes_upto(uint64_t r) {
    std::vector<uint64_t> primes;
    if (r < 3) return primes;
    uint64_t last = (r - 1) / 2;
    std::vector<unsigned char> composite(last + 1, 0);
    for (uint64_t i = 1; i <= last; ++i) {
        if (composite[i]) continue;
        uint64_t p = 2 * i + 1;
        primes.push_back(p);
        for (uint64_t j = (p * p - 1) / 2; j <= last; j += p) composite[j] = 1;
    }
    return primes;
}

// Primes below 64 strike at least one bit of every word: they go a word at a
// time, each word's mask the prime's comb shifted to its first multiple.
void strike_small(std::vector<uint64_t>& words, size_t used, uint64_t lo, uint64_t p) {
    uint64_t comb = 0;
    for (uint64_t b = 0; b < 64; b += p) comb |= uint64_t{1} << b;
    uint64_t cls = (p - 1) / 2;  // the index class of p's odd multiples (and of p)
    uint64_t o = (cls + p - lo % p) % p;  // the first bit of the word in that class
    uint64_t step = (p - 64 % p) % p;
    for (size_t w = 0; w < used; ++w) {
        words[w] &= ~(comb << o);
        o += step;
        if (o >= p) o -= p;
    }
}

int64_t count(uint64_t n) {
    uint64_t last = (n - 1) / 2;  // the index of the largest odd number <= n
    std::vector<uint64_t> primes = odd_primes_upto(isqrt(n));
    size_t small = 0;
    while (small < primes.size() && primes[small] < 64) ++small;
    // The next index each larger prime strikes: its square first, as every
    // smaller odd multiple has a smaller odd factor.
    std::vector<uint64_t> next(primes.size());
    for (size_t k = small; k < primes.size(); ++k) next[k] = (primes[k] * primes[k] - 1) / 2;
    std::vector<uint64_t> words(kSegmentBits / 64);
    int64_t total = 1;  // the prime 2
    for (uint64_t lo = 0; lo <= last; lo += kSegmentBits) {
        uint64_t hi = std::min(lo + kSegmentBits, last + 1);
        size_t used = (hi - lo + 63) / 64;
        std::fill(words.begin(), words.begin() + static_cast<ptrdiff_t>(used), ~uint64_t{0});
        for (size_t k = 0; k < small; ++k) strike_small(words, used, lo, primes[k]);
        if (lo == 0) {
            words[0] &= ~uint64_t{1};  // 1 is not prime
            // The combs struck the small primes themselves (bit (p - 1) / 2 < 32).
            for (size_t k = 0; k < small; ++k) words[0] |= uint64_t{1} << ((primes[k] - 1) / 2);
        }
        for (size_t k = small; k < primes.size(); ++k) {
            uint64_t j = next[k], p = primes[k];
            for (; j < hi; j += p) words[(j - lo) / 64] &= ~(uint64_t{1} << ((j - lo) % 64));
            next[k] = j;
        }
        if ((hi - lo) % 64) words[used - 1] &= (uint64_t{1} << ((hi - lo) % 64)) - 1;
        for (size_t w = 0; w < used; ++w) total += std::popcount(words[w]);
    }
    return total;
}

}  // namespace

std::optional<int64_t> odd_sieve_count(uint64_t n) {
    if (n < 2) return int64_t{0};
    try {
        return count(n);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace wy
