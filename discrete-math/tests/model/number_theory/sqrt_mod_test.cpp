// sqrt_mod through the engine's JSON entry with the real model.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "answer.hpp"

namespace wy::dm {
namespace {

using testing::answer;

// Asks the engine for the square roots of a modulo a prime p and compares the whole reply line:
// the root list, its count and the smallest root, or the refusal text. Fixed tables cover ordinary
// cases, moduli that are not prime and the limits of both inputs. The final test builds the same
// line itself by squaring every x below p, so its format has to match the engine's reply character
// for character.
std::string ask(const std::string& a, const std::string& p) {
    return answer("sqrt_mod", R"({"a":)" + a + R"(,"p":)" + p + "}").named_line();
}

struct SqrtModCase {
    const char* a;
    const char* p;
    const char* expected;
};

// Two roots always add up to p, as in 6 + 7 = 13, and the lower one is both listed first and given
// as smallest. There is a single root when a is a multiple of p, and also for p = 2, where 1 and
// -1 are the same residue.
TEST(SqrtMod, Roots) {
    const SqrtModCase cases[] = {
        {"10", "13", "roots=[6,7] count=2 smallest=6"},  // the worked example
        {"2", "7", "roots=[3,4] count=2 smallest=3"},    // p ≡ 3 (mod 4): no Tonelli-Shanks pass
        {"4", "7", "roots=[2,5] count=2 smallest=2"},
        {"1", "3", "roots=[1,2] count=2 smallest=1"},
        {"2", "17", "roots=[6,11] count=2 smallest=6"},
        {"13", "17", "roots=[8,9] count=2 smallest=8"},  // two passes
        {"5", "41", "roots=[13,28] count=2 smallest=13"},
        {"3", "7", "roots=[] count=0 smallest=null"},    // non-residues are answers, not refusals
        {"11", "13", "roots=[] count=0 smallest=null"},
        {"2", "3", "roots=[] count=0 smallest=null"},
        {"0", "13", "roots=[0] count=1 smallest=0"},
        {"26", "13", "roots=[0] count=1 smallest=0"},
        {"0", "2", "roots=[0] count=1 smallest=0"},
        {"1", "2", "roots=[1] count=1 smallest=1"},
        {"5", "2", "roots=[1] count=1 smallest=1"},
        {"-3", "7", "roots=[2,5] count=2 smallest=2"},   // reduced with the divisor's sign
        {"-1", "13", "roots=[5,8] count=2 smallest=5"},
        // 474989023199233 = 27 * 2**44 + 1: Tonelli-Shanks makes 22 passes.
        {"3", "474989023199233", "roots=[14741939237158,460247083962075] count=2 smallest=14741939237158"},
    };
    for (const SqrtModCase& c : cases) EXPECT_EQ(ask(c.a, c.p), c.expected) << "a=" << c.a << " p=" << c.p;
}

// Each a here is a perfect square, so a root does exist (2 * 2 = 4 modulo 15). The refusal
// therefore depends on p alone.
TEST(SqrtMod, Refusals) {
    // Must stay a named variable, because the rows hold pointers into its buffer.
    const std::string not_prime = "INVALID_INPUT: Square roots modulo a prime: p must be prime.";
    const SqrtModCase cases[] = {
        {"4", "15", not_prime.c_str()},  // the documented INVALID_INPUT question
        {"1", "4", not_prime.c_str()},
        {"1", "14", not_prime.c_str()},
        {"1", "1000000000000000", not_prime.c_str()},
    };
    for (const SqrtModCase& c : cases) EXPECT_EQ(ask(c.a, c.p), c.expected) << "a=" << c.a << " p=" << c.p;
}

// A p outside its range gets the range message even when it is not prime either: p = 1 is told it
// must be at least 2.
TEST(SqrtMod, Bounds) {
    const SqrtModCase cases[] = {
        // a: |a| <= 10**15
        {"1000000000000000", "13", "roots=[5,8] count=2 smallest=5"},   // 10**15 ≡ 12
        {"-1000000000000000", "13", "roots=[1,12] count=2 smallest=1"},  // -10**15 ≡ 1
        {"1000000000000001", "13", "INVALID_INPUT: a: must be at most 1000000000000000, got 1000000000000001."},
        {"-1000000000000001", "13", "INVALID_INPUT: a: must be at least -1000000000000000, got -1000000000000001."},
        // p: 2 ..= 10**15; 999999999999989 is the largest prime not above 10**15
        {"3", "2", "roots=[1] count=1 smallest=1"},
        {"1", "1", "INVALID_INPUT: p: must be at least 2, got 1."},
        {"7", "999999999999989", "roots=[118555995090699,881444004909290] count=2 smallest=118555995090699"},
        {"2", "999999999999989", "roots=[] count=0 smallest=null"},
        {"1", "1000000000000001", "INVALID_INPUT: p: must be at most 1000000000000000, got 1000000000000001."},
    };
    for (const SqrtModCase& c : cases) EXPECT_EQ(ask(c.a, c.p), c.expected) << "a=" << c.a << " p=" << c.p;
}

// Every a modulo small primes against the roots found by trying every x.
TEST(SqrtMod, AgreesWithBruteForce) {
    // The list mixes p = 2, primes that are 3 modulo 4 such as 3 and 7, and primes with a high
    // power of two in p - 1, such as 97 = 3 * 32 + 1 and 257 = 256 + 1, on which the length of
    // Tonelli-Shanks depends.
    for (int64_t p : {2, 3, 5, 7, 13, 17, 41, 73, 97, 113, 193, 257}) {
        // Running from -3 to p + 2 covers each residue at least once and adds negative and
        // unreduced values.
        for (int64_t a = -3; a < p + 3; ++a) {
            // Brings a into 0 to p - 1 for the search only; the engine is sent a as it stands. For
            // a = -3, p = 7 this gives 4.
            int64_t r = ((a % p) + p) % p;
            std::vector<int64_t> roots;
            // Starts at 0 so that residue 0 finds its root, and goes upwards so that the roots
            // come out sorted and roots[0] is the smallest.
            for (int64_t x = 0; x < p; ++x)
                if (x * x % p == r) roots.push_back(x);
            std::string list;
            for (int64_t x : roots) list += (list.empty() ? "" : ",") + std::to_string(x);
            // For a = 10, p = 13 this makes "roots=[6,7] count=2 smallest=6"; with no roots it
            // ends in "count=0 smallest=null".
            std::string expected = "roots=[" + list + "] count=" + std::to_string(roots.size()) +
                                   " smallest=" + (roots.empty() ? "null" : std::to_string(roots[0]));
            EXPECT_EQ(ask(std::to_string(a), std::to_string(p)), expected) << "a=" << a << " p=" << p;
        }
    }
}

}  // namespace
}  // namespace wy::dm
