// Where the reader places a stated number when it cannot answer: the page opens
// with these values filled, so a number must never sit on an input whose words
// say otherwise. An input the words do not settle stays empty ("{}" or a
// missing key below), which the user fills; a wrong value they might compute with.
#include <gtest/gtest.h>

#include <regex>

#include "documented_answers.hpp"
#include "worded.hpp"

namespace wy::dm {
namespace {

using testing::Worded;

const Worded kPlaced[] = {
    // "3 from 10" states the part and the whole, whatever words follow (where
    // they name another capability, its page holds them); "4 from a deck" the
    // part alone.
    {"how many ways to choose 3 from 10 if order matters", "permutations", R"({"n":10,"k":3})", "permutations", "720"},
    {"how many ways to pick 2 from 6 if order matters", "permutations", R"({"n":6,"k":2})", nullptr, nullptr},
    {"arrange 3 from 7", "permutations", R"({"n":7,"k":3})", nullptr, nullptr},
    {"how many ways to choose 4 from a deck", "combinations", R"({"k":4})", nullptr, nullptr},
    {"arrange 3 from the 7 books", "permutations", R"({"n":7,"k":3})", nullptr, nullptr},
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

// Things taken from a pool: "from 15", "out of a group of 10", "among 20" write
// the pool, "choose 5", "of size 4", "a committee of 4" of committees counted
// the part, wherever each stands; of two numbers, the one besides the pool is
// the part. A capability's own name chooses it over one whose name it holds.
const Worded kPooled[] = {
    {"A committee of 4 is chosen from 15 teachers. How many committees are possible?", "combinations",
     R"({"n":15,"k":4})", nullptr, nullptr},
    {"From 15 teachers, a committee of 4 is chosen. How many committees are possible?", "combinations",
     R"({"n":15,"k":4})", nullptr, nullptr},
    {"In how many ways can a committee of 6 be chosen from 10 men?", "combinations", R"({"n":10,"k":6})", "combinations",
     "210"},
    {"How many 4-person committees can be chosen from 15 teachers?", "combinations", R"({"n":15,"k":4})", nullptr,
     nullptr},
    {"A committee of size 4 is chosen from 15 teachers. How many committees?", "combinations", R"({"n":15,"k":4})",
     nullptr, nullptr},
    // A club of 20 is written as no pool: only the committee's size is placed.
    {"A club of 20 members picks a committee of 3. How many committees are possible?", "combinations", R"({"k":3})",
     nullptr, nullptr},
    {"How many ways to choose 3 from a group of 8?", "combinations", R"({"n":8,"k":3})", "combinations", "56"},
    // The permutations counted are of their pool: "of 11 objects" is n.
    {"permutations of 11 objects taken 5 at a time", "permutations", R"({"n":11,"k":5})", "permutations", "55440"},
    {"combinations with repetition: choose 5 from 7", "multisets", R"({"n":7,"k":5})", "multisets", "462"},
    {"combinations with repetition: choose k from 7", "multisets", R"({"n":7})", nullptr, nullptr},
    {"combinations with repetition: choose 5 from 7 in a row", "multisets", R"({"n":7,"k":5})", nullptr, nullptr},
    // What is taken "at a time" is the part: the number before it, whose word "items" the part's meaning
    // also writes, is never put on the part.
    {"combinations with repetition: 11 items taken 4 at a time please", "multisets", R"({"k":4})", nullptr, nullptr},
    {"permutations of 11 items taken 4 at a time without repetition", "permutations", R"({"n":11,"k":4})", "permutations",
     "7920"},
    // A value right before "of", read or not, is the part: the number after "of" is the whole, never the part.
    {"how many ways can 4% of 13 people be chosen", "combinations", R"({"n":13})", nullptr, nullptr},
    {"how many ways can x of 13 people be chosen", "combinations", R"({"n":13})", nullptr, nullptr},
    {"combinations of 11 items taken 4\xcc\xb6 at a time with repetition", "multisets", "{}", nullptr, nullptr},
};

TEST(AskPlacementWording, APoolAndThePartTakenFromIt) {
    testing::expect_none_documented(kPooled);
    testing::expect_read(kPooled);
}

// Every documented question that takes a part from a pool written as a number
// ("choose 3 from 11", "3 people out of 11") keeps its slots with the pool
// written first, as a collection ("From a group of 11, how many ways can I
// choose 3?"): the same answer, or a question whose prefilled values stand
// where the documented ones do, never the pool as the part.
TEST(AskPlacementWording, APoolWrittenFirstKeepsItsSlots) {
    const std::regex pool(R"( (from|out of|among) (\d+)\b)");
    size_t walked = 0;
    for (const testing::DocumentedAnswer& d : testing::documented_answers()) {
        const std::string key = testing::text_at(d.reply, "capability");
        if (key != "combinations" && key != "permutations" && key != "multisets") continue;
        std::smatch m;
        const JsonValue* documented = d.reply.find("inputs");
        if (!std::regex_search(d.question, m, pool) || m[2].str() != testing::text_at(*documented, "n")) continue;
        std::string rest = m.prefix().str() + m.suffix().str();
        rest[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(rest[0])));
        const std::string fronted = "From a group of " + m[2].str() + ", " + rest;
        SCOPED_TRACE(fronted);
        ++walked;
        const JsonValue r = ask_question(dm_model(), fronted);
        if (testing::text_at(r, "capability") != key) continue;  // another reading asks of its own inputs
        for (const auto& [name, value] : r.find("inputs")->members())
            if (const JsonValue* was = documented->find(name))
                EXPECT_TRUE(testing::same_values(value, *was)) << name << " = " << json_write(value);
        if (testing::text_at(r, "outcome") == "SOLVED")
            EXPECT_EQ(testing::text_at(*r.find("answer"), "value"), testing::text_at(*d.reply.find("answer"), "value"));
    }
    EXPECT_GT(walked, 20u);
}

TEST(AskPlacementWording, NumbersStayOffInputsTheirWordsContradict) {
    testing::expect_none_documented(kPlaced);
    testing::expect_read(kPlaced);
}

}  // namespace
}  // namespace wy::dm
