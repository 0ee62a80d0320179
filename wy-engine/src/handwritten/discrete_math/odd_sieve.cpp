#include "handwritten/discrete_math/odd_sieve.hpp"

#include <algorithm>
#include <array>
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

// The odd primes below 64, in groups whose products stay small. A prime p
// strikes the bits of the indices (p - 1) / 2 + k * p, and as 64 and p share
// no factor its strikes repeat every p words: a group's repeat every product
// words, kept as that many masks, one per word. A segment's word then takes
// a mask of each group instead of a strike of each prime.
constexpr std::array<std::array<uint64_t, 4>, 7> kSmallGroups{{
    {3, 5, 7, 11}, {13, 17, 19}, {23, 29}, {31, 37}, {41, 43}, {47, 53}, {59, 61},  // 0: no prime
}};

struct SmallMasks {
    std::array<std::vector<uint64_t>, kSmallGroups.size()> of;  // by group: a mask per word of its period
};

const SmallMasks& small_masks() {
    static const SmallMasks made = [] {
        SmallMasks m;
        for (size_t g = 0; g < kSmallGroups.size(); ++g) {
            std::vector<uint64_t> primes;
            for (uint64_t p : kSmallGroups[g])
                if (p) primes.push_back(p);
            uint64_t period = 1;
            for (uint64_t p : primes) period *= p;
            std::vector<uint64_t>& masks = m.of[g];
            masks.assign(period, ~uint64_t{0});
            for (uint64_t p : primes) {
                uint64_t comb = 0;
                for (uint64_t b = 0; b < 64; b += p) comb |= uint64_t{1} << b;
                for (uint64_t t = 0; t < period; ++t) {
                    // The first bit of word t in p's class: index 64t + o = (p - 1) / 2 (mod p).
                    uint64_t o = ((p - 1) / 2 + p - (64 * t) % p) % p;
                    masks[t] &= ~(comb << o);
                }
            }
        }
        return m;
    }();
    return made;
}

// out[k] &= in[k]: the arrays never overlap, so the loop goes several words a step.
void and_into(uint64_t* __restrict out, const uint64_t* __restrict in, size_t n) {
    for (size_t k = 0; k < n; ++k) out[k] &= in[k];
}

// The bits set in a word, in a few shifts and adds (the library's count is a
// call per word where the build targets no popcount instruction).
int64_t ones(uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555;
    x = (x & 0x3333333333333333) + ((x >> 2) & 0x3333333333333333);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return static_cast<int64_t>((x * 0x0101010101010101) >> 56);
}

// The segment's words from word `first` of the whole (a multiple of 64 bits
// each) with the odd multiples of the primes below 64 struck.
void strike_small(std::vector<uint64_t>& words, size_t used, uint64_t first) {
    const SmallMasks& m = small_masks();
    // A group at a time, in runs up to the end of its period: each run is a
    // plain AND of two arrays.
    for (size_t g = 0; g < kSmallGroups.size(); ++g) {
        const std::vector<uint64_t>& masks = m.of[g];
        size_t at = static_cast<size_t>(first % masks.size());
        for (size_t w = 0; w < used;) {
            const size_t run = std::min(used - w, masks.size() - at);
            uint64_t* out = words.data() + w;
            const uint64_t* in = masks.data() + at;
            if (g == 0)
                std::copy(in, in + run, out);
            else
                and_into(out, in, run);
            w += run;
            at = 0;
        }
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
        strike_small(words, used, lo / 64);
        if (lo == 0) {
            words[0] &= ~uint64_t{1};  // 1 is not prime
            // The masks struck the small primes themselves (bit (p - 1) / 2 < 32);
            // a bit beyond n is cleared below.
            for (const auto& group : kSmallGroups)
                for (uint64_t p : group)
                    if (p) words[0] |= uint64_t{1} << ((p - 1) / 2);
        }
        // Four strikes a round, as they do not wait on each other (each prime
        // here is over 64, so no two of a round share a word).
        const uint64_t span = hi - lo;
        for (size_t k = small; k < primes.size(); ++k) {
            uint64_t j = next[k] - lo, p = primes[k];
            auto strike = [&](uint64_t b) { words[b / 64] &= ~(uint64_t{1} << (b % 64)); };
            for (; j + 3 * p < span; j += 4 * p) {
                strike(j);
                strike(j + p);
                strike(j + 2 * p);
                strike(j + 3 * p);
            }
            for (; j < span; j += p) strike(j);
            next[k] = lo + j;
        }
        if ((hi - lo) % 64) words[used - 1] &= (uint64_t{1} << ((hi - lo) % 64)) - 1;
        for (size_t w = 0; w < used; ++w) total += ones(words[w]);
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
