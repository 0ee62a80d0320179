// linear_congruence and crt through the engine's JSON entry with the real model.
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

// Checks linear congruences and systems of congruences in two ways: against fixed tables of cases,
// and against brute force on small drawn inputs. The helpers congruence and crt build the JSON
// request and reduce the reply to one line, which holds either the named values or the outcome
// with its message. Successes and refusals can therefore share a table and be compared as plain
// strings. The brute-force functions must produce exactly the same line format, so a change to a
// value's name or order has to be made there too.
std::string congruence(int64_t a, int64_t b, int64_t m) {
    return answer("linear_congruence", "{\"a\": " + std::to_string(a) + ", \"b\": " + std::to_string(b) +
                                           ", \"m\": " + std::to_string(m) + "}")
        .named_line();
}

// A solution exists only when g = gcd(a, m) divides b; there are then g of them below m, spaced m
// / g apart. For 6x = 4 mod 10, g is 2, which divides 4, and the reduced 3x = 2 mod 5 gives x = 4.
// The solutions are 4 and 9, hence count 2 and step 5.
TEST(LinearCongruence, SolutionsCountAndSpacing) {
    struct Case {
        int64_t a, b, m;
        const char* expected;
    };
    // This is the expected line when gcd(a, m) does not divide b, as in 4x = 3 mod 6, where 4x - 3
    // is odd and cannot be a multiple of 6.
    const char* none = "smallest=null count=0 step=null";  // no solution is an answer
    // Beyond the ordinary cases, the rows cover negative operands, modulus 1, where every integer
    // is a solution and 0 is the smallest, and a = 0, where either all residues solve it or none
    // do. The rows near 10^15 involve products near 10^30, too large for 64 bits. In the first of
    // them a is -1 modulo m, so x must be -1 as well, which is 999999999999999.
    for (const Case& c : {
             Case{3, 4, 7, "smallest=6 count=1 step=7"},  // the worked example
             Case{6, 4, 10, "smallest=4 count=2 step=5"}, Case{12, 18, 30, "smallest=4 count=6 step=5"},
             Case{4, 4, 6, "smallest=1 count=2 step=3"}, Case{4, 3, 6, none}, Case{6, 5, 10, none},
             Case{-3, 4, 7, "smallest=1 count=1 step=7"}, Case{-4, -6, 10, "smallest=4 count=2 step=5"},
             Case{5, 9, 1, "smallest=0 count=1 step=1"}, Case{0, 0, 5, "smallest=0 count=5 step=1"},
             Case{10, 20, 5, "smallest=0 count=5 step=1"}, Case{0, 3, 5, none},
             Case{999999999999999, 1, 1000000000000000,
                  "smallest=999999999999999 count=1 step=1000000000000000"},
             Case{1000000000000000, -1000000000000000, 3, "smallest=2 count=1 step=3"},
             Case{-1000000000000000, 1000000000000000, 7, "smallest=6 count=1 step=7"},
         })
        EXPECT_EQ(congruence(c.a, c.b, c.m), c.expected) << c.a << "x = " << c.b << " mod " << c.m;
    EXPECT_EQ(congruence(3, 4, 0), "INVALID_INPUT: m: must be at least 1, got 0.");
    // The bound is inclusive: the table above solves a = 1000000000000000, and one more is
    // refused.
    EXPECT_EQ(congruence(1000000000000001, 4, 7), "INVALID_INPUT: a: must be at most 1000000000000000, got 1000000000000001.");
}

// The ranges are small enough to try every x, and they include zero and negative values for a and
// b. The modulus starts at 1, so no draw is refused and each expected line is either a solution or
// the no-solution answer.
TEST(LinearCongruence, AgreesWithTryingEveryResidue) {
    testing::check_against(
        "every residue tried", 19, 300,
        [](testing::Draws& d) {
            return std::array<int64_t, 3>{d.integer(-60, 60), d.integer(-60, 60), d.integer(1, 60)};
        },
        [](std::array<int64_t, 3> in) { return congruence(in[0], in[1], in[2]); },
        [](std::array<int64_t, 3> in) {
            // Here -1 means that nothing has been found yet. It cannot be mistaken for a solution
            // because x starts at 0.
            int64_t m = in[2], count = 0, smallest = -1;
            // Whether x is a solution depends only on x modulo m, so 0 to m - 1 covers every case,
            // and going upwards makes the first hit the smallest.
            for (int64_t x = 0; x < m; ++x)
                if (((in[0] * x - in[1]) % m + m) % m == 0) count++, smallest = smallest < 0 ? x : smallest;
            // Must come before the step is worked out, which divides by count.
            if (count == 0) return std::string("smallest=null count=0 step=null");
            // The division is exact, because a solvable congruence has gcd(a, m) solutions below m
            // and that number divides m.
            return "smallest=" + std::to_string(smallest) + " count=" + std::to_string(count) +
                   " step=" + std::to_string(m / count);
        });
}

// The lists are pasted into the request as they are, so a caller can pass a JSON array or a quoted
// string such as "2, 3, 2" and test both forms of input.
std::string crt(const char* residues, const char* moduli) {
    return answer("crt", std::string("{\"residues\": ") + residues + ", \"moduli\": " + moduli + "}").named_line();
}

// The result is the smallest non-negative x together with the lcm of the moduli. For moduli 4 and
// 6 with residues 1 and 3, x = 9 leaves 1 and 3, and the modulus is 12, not 24.
TEST(Crt, MergesCongruences) {
    struct Case {
        const char* residues;
        const char* moduli;
        const char* expected;
    };
    // Two congruences conflict when their residues differ modulo the gcd of their moduli. Residues
    // 1 and 2 with moduli 4 and 6 ask for an odd and an even x at once. Unlike an unsolvable
    // linear congruence, this is reported as INVALID_INPUT.
    const char* inconsistent = "INVALID_INPUT: Chinese remainder theorem: the congruences are inconsistent: no "
                               "integer satisfies all of them.";
    // A repeated congruence is merged (2 mod 5 given twice stays x = 2, modulus 5), and modulus 1
    // restricts nothing. The last rows pin a separate message for each kind of bad list: unequal
    // lengths, a fraction, a modulus below 1, and fewer than 2 or more than 12 entries.
    for (const Case& c : {
             Case{"[2, 3, 2]", "[3, 5, 7]", "x=23 modulus=105"},  // the worked example
             Case{"\"2, 3, 2\"", "\"3, 5, 7\"", "x=23 modulus=105"},  // typed as text
             Case{"[1, 2]", "[4, 9]", "x=29 modulus=36"}, Case{"[2, 3, 2]", "[3, 5, 8]", "x=98 modulus=120"},
             Case{"[1, 3]", "[4, 6]", "x=9 modulus=12"},  // moduli need not be coprime
             Case{"[-1, 0]", "[3, 5]", "x=5 modulus=15"}, Case{"[2, 2]", "[5, 5]", "x=2 modulus=5"},
             Case{"[5, 0]", "[1, 3]", "x=0 modulus=3"}, Case{"[0, 0]", "[1, 1]", "x=0 modulus=1"},
             Case{"[1, 2]", "[4, 6]", inconsistent}, Case{"[2, 3, 2]", "[3, 6, 7]", inconsistent},
             Case{"[2, 3]", "[5, 5]", inconsistent},
             Case{"[1, 2, 3]", "[4, 9]",
                  "INVALID_INPUT: Chinese remainder theorem: give one residue for each modulus."},
             Case{"[2.5, 1]", "[3, 5]", "INVALID_INPUT: Chinese remainder theorem: residues must be a whole number."},
             Case{"[2, 1]", "[0, 5]", "INVALID_INPUT: Chinese remainder theorem: moduli must be at least 1."},
             Case{"[1]", "[3]", "INVALID_INPUT: residues: needs at least 2 entries, got 1."},
             Case{"[1,1,1,1,1,1,1,1,1,1,1,1,1]", "[2,3,5,7,11,13,17,19,23,29,31,37,41]",
                  "INVALID_INPUT: residues: allows at most 12 entries, got 13."},
         })
        EXPECT_EQ(crt(c.residues, c.moduli), c.expected) << c.residues << " " << c.moduli;
}

// Twelve primes near 10^15: the lcm has 180 digits, computed and checked exactly.
TEST(Crt, TwelveLargeModuliGiveAnExactModulus) {
    testing::Answer a = answer("crt", R"({"residues": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12],
        "moduli": [999999999999989, 999999999999947, 999999999999883, 999999999999877, 999999999999827,
                   999999999999809, 999999999999659, 999999999999643, 999999999999577, 999999999999571,
                   999999999999521, 999999999999491]})");
    // Stops here if there is no solution, so that the digit counts below are read from a real
    // answer and a failure shows the engine's message.
    ASSERT_EQ(a.outcome, "SOLVED") << a.message;
    // Each modulus is less than 10^15 by at most 509, so the product of the twelve stays just
    // under 10^180 and has 180 digits.
    EXPECT_EQ(a.value("modulus").size(), 180u);
    EXPECT_EQ(a.value("x").size(), 179u);
}

// Moduli are drawn independently, so repeated, non-coprime and conflicting ones occur along with
// coprime ones, and both solvable and inconsistent systems can be compared.
TEST(Crt, AgreesWithTheFirstCommonSolution) {
    testing::check_against(
        "the first x satisfying every congruence", 23, 200,
        [](testing::Draws& d) {
            // Three entries with moduli from 1 to 12 respect the limits on list length and
            // modulus, which leaves inconsistency as the reason for a refusal.
            return std::array<int64_t, 6>{d.integer(-30, 30), d.integer(-30, 30), d.integer(-30, 30),
                                          d.integer(1, 12),   d.integer(1, 12),   d.integer(1, 12)};
        },
        [](std::array<int64_t, 6> in) {
            std::string r = "[" + std::to_string(in[0]) + ", " + std::to_string(in[1]) + ", " + std::to_string(in[2]) + "]";
            std::string m = "[" + std::to_string(in[3]) + ", " + std::to_string(in[4]) + ", " + std::to_string(in[5]) + "]";
            std::string line = crt(r.c_str(), m.c_str());
            // A refusal is folded into "none", the word the brute force uses when it finds no x.
            // The full message is pinned in MergesCongruences. Searching backwards from position 0
            // makes rfind a prefix test.
            return line.rfind("INVALID_INPUT", 0) == 0 ? std::string("none") : line;
        },
        [](std::array<int64_t, 6> in) {
            // Solutions repeat with the lcm, so a search below it finds the smallest one or proves
            // there is none. With moduli up to 12 it stays under 12^3 = 1728, which keeps the loop
            // short.
            int64_t l = std::lcm(std::lcm(in[3], in[4]), in[5]);
            for (int64_t x = 0; x < l; ++x) {
                bool all = true;
                // Adding the modulus before the second % brings a negative remainder into range,
                // since % in C++ takes the sign of the left operand: for x = 0, residue 2 and
                // modulus 3, -2 becomes 1.
                for (int i = 0; i < 3; ++i) all = all && ((x - in[i]) % in[i + 3] + in[i + 3]) % in[i + 3] == 0;
                if (all) return "x=" + std::to_string(x) + " modulus=" + std::to_string(l);
            }
            return std::string("none");
        });
}

}  // namespace
}  // namespace wy::dm
