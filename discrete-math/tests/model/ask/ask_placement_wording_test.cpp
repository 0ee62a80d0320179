// Where the reader places a stated number when it cannot answer: the page opens
// with these values filled, so a number must never sit on an input whose words
// say otherwise. An input the words do not settle stays empty ("{}" or a
// missing key below), which the user fills; a wrong value they might compute with.
#include <gtest/gtest.h>

#include "worded.hpp"

namespace wy::dm {
namespace {

using testing::Worded;

const Worded kPlaced[] = {
    // "3 from 10" states the part and the whole, whatever words follow; "4 from a
    // deck" the part alone.
    {"how many ways to choose 3 from 10 if order matters", "combinations", R"({"n":10,"k":3})", nullptr, nullptr},
    {"how many ways to pick 2 from 6 if order matters", "combinations", R"({"n":6,"k":2})", nullptr, nullptr},
    {"arrange 3 from 7", "permutations", R"({"n":7,"k":3})", nullptr, nullptr},
    {"how many ways to choose 4 from a deck", "combinations", R"({"k":4})", nullptr, nullptr},
    {"arrange 3 from the 7 books", "permutations", R"({"k":3})", nullptr, nullptr},
    {"how many ways to choose 5 from 52", "combinations", R"({"n":52,"k":5})", "combinations", "2598960"},
    // "square root of 10", "(2/n)": the words around the number describe the
    // result, or name the other input; "3 modulo a prime": the words after "mod"
    // describe the modulus. The number fills no input.
    {"square root of 10 modulo a prime", "sqrt_mod", "{}", nullptr, nullptr},
    {"Jacobi symbol (2/n)", "jacobi_symbol", "{}", nullptr, nullptr},
    {"legendre symbol (3/p)", "legendre_symbol", "{}", nullptr, nullptr},
    {"order of 3 modulo a prime", "primitive_root", "{}", nullptr, nullptr},
    {"17 (mod m)", "linear_congruence", "{}", nullptr, nullptr},
    {"square root of 10 modulo 13", "sqrt_mod", R"({"a":10,"p":13})", "roots", "[6,7]"},
    {"derangement count of 7 things please", "derangements", R"({"n":7})", nullptr, nullptr},  // its only input
    // "base 3" names the 3, not the 13 before it.
    {"discrete log of 13 base 3", "discrete_log", R"({"base":3})", nullptr, nullptr},
    {"logarithm of 13 base 3 modulo 17", "discrete_log", R"({"base":3})", nullptr, nullptr},
    {"log base 3 of 13 mod 17", "discrete_log", R"({"base":3,"target":13,"modulus":17})", "x", "4"},
    // A power whose exponent no input takes is one value, not its base.
    {"prime factors of 2^16 + 1", "prime_factorization", R"({"n":65537})", "factorization", "[[65537,1]]"},
    {"euler phi of 2^10", "euler_phi", R"({"n":1024})", "phi", "512"},
    {"3^100 mod 7", "mod_pow", R"({"base":3,"exponent":100,"modulus":7})", "result", "4"},
    {"solve 2^x = 5 mod 11", "discrete_log", R"({"base":2,"target":5,"modulus":11})", "x", "4"},
    // "and 4 variables": the number after "and" states the variables, not a minterm.
    {"minterms 1, 5, 9, 13 and 4 variables", "minimal_sop_minterms", R"({"minterms":[1,5,9,13],"variables":4})",
     "expression", R"("~C & D")"},
    {"minterms 0, 2, 8 and 10 with 4 variables", "minimal_sop_minterms", R"({"minterms":[0,2,8,10],"variables":4})",
     "expression", R"("~B & ~D")"},
};

TEST(AskPlacementWording, NumbersStayOffInputsTheirWordsContradict) {
    testing::expect_none_documented(kPlaced);
    testing::expect_read(kPlaced);
}

}  // namespace
}  // namespace wy::dm
