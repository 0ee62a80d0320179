#pragma once
// The property runner the procedure and model tests share: a computation is
// compared, on seeded inputs, with an independent one (a brute force on small
// inputs, or a closed form). A failure names the property, the seed, the round
// and the input, so it can be replayed; after a few failures the run stops.
//
//   check_against("phi counts the units", 7, 200,
//                 [](Draws& d) { return d.spread(1, 3000); },                      // the input
//                 [](int64_t n) { return answer("euler_phi", ...).value("phi"); },  // the model
//                 [](int64_t n) { return std::to_string(phi_by_counting(n)); });    // the reference
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

namespace wy::dm::testing {

// Seeded draws of the shapes procedure inputs take.
class Draws {
public:
    explicit Draws(uint64_t seed) : rng_(seed) {}

    // Uniform in lo..hi.
    int64_t integer(int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(rng_); }
    // In lo..hi with a magnitude spread evenly over the digit lengths, so small
    // and large values turn up alike (a uniform draw up to 10**15 is almost
    // always 15 digits long).
    int64_t spread(int64_t lo, int64_t hi) {
        int64_t reach = std::max(hi - lo, int64_t{1});
        int digits = static_cast<int>(integer(0, static_cast<int64_t>(std::to_string(reach).size()) - 1));
        int64_t top = 1;
        for (int i = 0; i < digits; ++i) top *= 10;
        return lo + integer(0, std::min(reach, top * 10 - 1));
    }
    // n draws of integer(lo, hi).
    std::vector<int64_t> integers(size_t n, int64_t lo, int64_t hi) {
        std::vector<int64_t> out(n);
        for (int64_t& x : out) x = integer(lo, hi);
        return out;
    }
    std::mt19937_64& engine() { return rng_; }

private:
    std::mt19937_64 rng_;
};

// For `rounds` inputs drawn by draw(Draws&): got(input) must equal expected(input).
template <class Draw, class Got, class Expected>
void check_against(std::string_view property, uint64_t seed, int rounds, Draw draw, Got got, Expected expected) {
    Draws draws(seed);
    int failures = 0;
    for (int round = 0; round < rounds && failures < 5; ++round) {
        auto input = draw(draws);
        auto actual = got(input);
        auto wanted = expected(input);
        if (actual == wanted) continue;
        ++failures;
        ADD_FAILURE() << property << " (seed " << seed << ", round " << round
                      << ") input " << ::testing::PrintToString(input) << ": got " << ::testing::PrintToString(actual)
                      << ", expected " << ::testing::PrintToString(wanted);
    }
}

}  // namespace wy::dm::testing
