// Questions whose words all belong to a capability but whose grammar asks
// something else than the reading would answer: a count of another thing, an
// object where the result says whether one exists, "is a" where the result
// says "has a", a number stated as the result's value, a qualifier in another
// role, two words that contradict each other. Each is answered with the
// result it asks for, or asks for input naming the cause, on the capability
// it opens.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "answer.hpp"
#include "ask/ask.hpp"
#include "model/dm_model.hpp"
#include "worded.hpp"

namespace wy::dm {
namespace {

using testing::text_at;

using Asked = testing::AskedOrRefused;

// "How many X" is a number that counts X; "find / list / which X" the things
// themselves; where the capability has the result asked, the reading takes it.
TEST(AskRoles, CountsAndObjects) {
    const Asked table[] = {
        {"How many Hamiltonian cycles does [[1, 2], [2, 3], [3, 4], [4, 1], [1, 3], [2, 4]] have?", "hamiltonian_cycle",
         nullptr, nullptr, "how many Hamiltonian cycles"},
        {"How many maximum cliques does [[1, 2], [2, 3], [3, 4], [4, 1]] have?", "clique_number", nullptr, nullptr,
         "how many maximum cliques"},
        {"How many Euler circuits does [[1, 2], [2, 3], [3, 1]] have?", "eulerian", nullptr, nullptr, "how many Euler circuits"},
        {"How many cycles does the graph [[1, 2], [2, 3], [3, 1]] have?", nullptr, nullptr, nullptr, "how many cycles"},
        {"Tell me how many edges the graph [[1, 2], [2, 3], [3, 4], [4, 1]] has.", "graph_degrees", "edges", "4"},
        {"How many bridges does the graph [[1, 2], [2, 3], [3, 1], [3, 4], [4, 5]] have?", "bridges", "count", "2"},
        {"How many divisors does 30 have?", "divisor_functions", "count", "8"},
        // Two counts of the noun, neither said: distinct or with multiplicity.
        {"How many prime factors does 720 have?", "prime_factorization", nullptr, nullptr, "how many prime factors"},
        {"How many distinct prime factors does 720 have?", "prime_factorization", "distinct_primes", "3"},
        {"How many prime factors counted with multiplicity does 720 have?", "prime_factorization",
         "prime_factors_with_multiplicity", "7"},
        {"How many committees of 3 can be formed from 10 people?", "combinations", "combinations", "120"},
        {"Find an Euler circuit in [[1, 2], [2, 3], [3, 1]].", "eulerian", nullptr, nullptr, "asks for an Euler circuit"},
        {"Find a spanning tree of [[1, 2], [2, 3], [3, 1]].", "spanning_tree_count", nullptr, nullptr, "asks for a spanning tree"},
        {"List the derangements of 3 objects.", "derangements", nullptr, nullptr, "asks for the derangements"},
        {"Which edges of [[1, 2], [2, 3], [3, 1], [3, 4], [4, 5]] are bridges?", "bridges", "bridges",
         R"([["3","4"],["4","5"]])"},
        {"Which vertices are cut vertices of [[1, 2], [2, 3], [3, 4]]?", "articulation_points", "points", R"(["2","3"])"},
        {"List all the divisors of 30.", "divisor_functions", "divisors", "[1,2,3,5,6,10,15,30]"},
        // "a list of X" asks for the things as "list X" does, whatever verb or none stands before it.
        {"Give a list of the partitions of 5.", "integer_partitions", nullptr, nullptr, "asks for the partitions"},
        {"Make a list of primes below 30", nullptr, nullptr, nullptr, "asks for the primes"},
        {"a list of primes below 30", nullptr, nullptr, nullptr, "asks for the primes"},
        {"Give me a list of the divisors of 30.", "divisor_functions", "divisors", "[1,2,3,5,6,10,15,30]"},
        {"What is the sum of the proper divisors of 220?", "divisor_functions", "proper_sum", "284"},
        {"What is the continued fraction expansion of 157/68?", "cf_rational", "terms", "[2,3,4,5]"},
        {"convert 693 to base 2", "base_convert", "result", R"("1010110101")"},
        // The capability's own name asks for what shows it; a noun phrase alone asks as "find" does.
        {"Give the truth table of (p -> q) & (q <-> r)", "truth_table", "values", R"("10010001")"},
        {"Continued fraction of 1,000/7.", "cf_rational", "terms", "[142,1,6]"},
        {"Sum of two squares representations of 65.", "two_squares", "representations", "[[1,8],[4,7]]"},
        {"All cut vertices of the graph [[1, 2], [2, 3], [3, 1], [3, 4]].", "articulation_points", "points", R"(["3"])"},
        // Every one asked, and one value given: the smallest of them, whether one exists.
        {"List all solutions of 8x ≡ 12 (mod 20)", "linear_congruence", nullptr, nullptr, "asks for the solutions"},
        {"Find all integers x, y with 12x + 18y = 30.", "linear_diophantine", nullptr, nullptr, "asks for the integers"},
        {"Which graph has the degree sequence 3, 3, 2, 2, 2?", "graphical_sequence", nullptr, nullptr, "asks for the graph"},
        // Negated: the count of those divisible by none.
        {"How many integers from 1 to 250 are divisible by neither 4 nor 6?", "inclusion_exclusion", "divisible_by_none",
         "167"},
        {"how many integers from 1 to 600 are divisible by none of 3, 5, 7", "inclusion_exclusion", "divisible_by_none",
         "275"},
        {"How many integers from 1 to 600 are divisible by 3 or 5?", "inclusion_exclusion", "divisible_by_any", "280"},
        // The size of the things is how many they hold; "the sizes" of a result that lists them are that list.
        {"What is the size of the largest clique in [[1, 2], [1, 4], [2, 3], [2, 4]]?", "clique_number", "clique_number",
         "3"},
        {"the sizes of the components of [[1,2],[3,4],[4,5]]", "connected_components", "sizes", "[3,2]"},
    };
    testing::expect_asked_or_refused(table);
}

// A verb that hands its object over ("give", "find", "show", "write down") asks for the things a
// plural names, as "list" does: where the result only counts them, the reply asks; where a result
// lists them, that list answers; a count asked as a count stays a number.
TEST(AskRoles, HandedThingsAreTheThings) {
    const Asked table[] = {
        {"Give the partitions of 5", "integer_partitions", nullptr, nullptr, "asks for the partitions"},
        {"Find the partitions of 5.", "integer_partitions", nullptr, nullptr, "asks for the partitions"},
        {"find the derangements of 4 objects", "derangements", nullptr, nullptr, "asks for the derangements"},
        {"Write down the partitions of 7 into distinct parts", "partitions_distinct", nullptr, nullptr,
         "asks for the partitions"},
        {"Show me the integer partitions of 6?", "integer_partitions", nullptr, nullptr, "asks for the integer partitions"},
        {"Give me the divisors of 30.", "divisor_functions", "divisors", "[1,2,3,5,6,10,15,30]"},
        {"Find the divisors of 12.", "divisor_functions", "divisors", "[1,2,3,4,6,12]"},
        {"Find the triangles of the graph with edges 1-2, 2-3, 3-1, 3-4.", "graph_triangles", nullptr, nullptr,
         "asks for the triangles"},
        // One thing named in the singular is listed whole: the sum, not the divisors nor how many they are.
        {"List the sum of the divisors of 100.", "divisor_functions", "sum", "217"},
        {"List the truth table of p & q.", "truth_table", "values", R"("0001")"},
        {"Find the number of derangements of 4.", "derangements", "derangements", "9"},
        {"Give the number of partitions of 5.", "integer_partitions", "partitions", "7"},
        {"How many derangements of 4 objects are there?", "derangements", "derangements", "9"},
    };
    testing::expect_asked_or_refused(table);
}

// A verb asking for a thing made or shown ("make", "show", "write out") that opens the clause that
// asks only asks for it, as "give" does; the same verb anywhere else says something the reading
// does not read.
TEST(AskRoles, MakingVerbsOpeningTheAsk) {
    const Asked table[] = {
        {"Make a truth table for p xor q", "truth_table", "values", R"("0110")"},
        {"Please make the truth table for p -> q.", "truth_table", "values", R"("1101")"},
        {"Print the truth table of p | q", "truth_table", "values", R"("0111")"},
        // Drawing asks of a figure: a graph drawn without lifting the pen asks of its paths.
        {"Can you draw the graph with edges 1-2, 2-3, 3-1 without lifting the pen?", "eulerian", nullptr, nullptr, "'draw'"},
        {"Write out the truth table of p & q", "truth_table", "values", R"("0001")"},
        {"Show me a truth table of p -> q.", "truth_table", "values", R"("1101")"},
        {"What truth table does p xor q make?", "truth_table", nullptr, nullptr, "'make'"},
        {"Give the truth table of p -> q, then make it a circuit.", "truth_table", nullptr, nullptr, "make it a circuit"},
        {"Give the truth table of p -> q and draw it", "truth_table", nullptr, nullptr, "'draw'"},
    };
    testing::expect_asked_or_refused(table);
}

// "Is G a X" is a yes-or-no that G is one, not that it contains one; a
// yes-or-no is answered by the result that says it.
TEST(AskRoles, BeingAndHaving) {
    const Asked table[] = {
        {"Is the graph [[1, 2], [2, 3], [3, 1], [3, 4]] a cycle?", nullptr, nullptr, nullptr, "whether it is a cycle"},
        {"Is the graph [[1, 2], [2, 3], [3, 1]] a Hamiltonian cycle?", "hamiltonian_cycle", nullptr, nullptr,
         "whether it is a Hamiltonian cycle"},
        {"Does the graph [[1, 2], [2, 3], [3, 1]] have a cycle?", "cycle_rank", "has_cycle", "true"},
        {"Is the graph [[1, 2], [2, 3], [4, 5]] connected?", "connected_components", "is_connected", "false"},
        {"Is the graph [[1, 2], [2, 3], [3, 4]] a tree?", "is_tree", "is_tree", "true"},
        {"Is 21 a sum of two squares?", "two_squares", "count", "0"},  // told by its representations
        // "acyclic" and "a forest" are the opposite of "has a cycle", not the same yes-or-no.
        {"Is the graph [[1, 2], [3, 4], [4, 5]] a forest?", "cycle_rank", nullptr, nullptr, "whether it is a forest"},
        {"Is the graph [[1, 2], [2, 3], [3, 4]] Eulerian?", "eulerian", "has_circuit", "false"},
    };
    testing::expect_asked_or_refused(table);
}

// A number stated as the value of the result is not its input: the reply
// asks, and does not offer the number as the input; one written in a base it
// names is no such value.
TEST(AskRoles, InverseQuestions) {
    const Asked table[] = {
        {"Which Fibonacci number is 233?", "fibonacci", nullptr, nullptr, "which Fibonacci number is 233"},
        {"What Catalan number is 132?", "catalan", nullptr, nullptr, "which Catalan number is 132"},
        {"Which Bell number is 52?", "bell", nullptr, nullptr, "which Bell number is 52"},
        {"What is the index of 89 in the Fibonacci sequence?", "fibonacci", nullptr, nullptr, "which index is 89"},
        {"Is 35 a Catalan number?", "catalan", nullptr, nullptr, "whether 35 is a Catalan number"},
        {"For which n is the n-th prime 97?", "nth_prime", nullptr, nullptr, "asks for the n"},
        // A number with the base it is written in after it is a value given in that base, asked written anew.
        {"What decimal number is 12506 octal?", "base_convert", "decimal", "5446"},
        {"Which decimal number is 1101 binary?", "base_convert", "decimal", "13"},
        {"What decimal number is FF hex?", "base_convert", "decimal", "255"},
    };
    testing::expect_asked_or_refused(table);
    for (const char* q : {"Which Fibonacci number is 233?", "Is 35 a Catalan number?", "Find n such that the n-th Fibonacci number is 144."}) {
        SCOPED_TRACE(q);
        EXPECT_EQ(text_at(ask_question(dm_model(), q), "inputs"), "{}");
    }
}

// A word right before the asked noun qualifies it only where the capability
// writes it so; a qualifier that names another result asks for that one.
TEST(AskRoles, Qualifiers) {
    const Asked table[] = {
        {"What is the smallest clique in [[1, 2], [2, 3], [3, 1], [3, 4]]?", "clique_number", nullptr, nullptr,
         "smallest clique"},
        {"What is the edge chromatic number of [[1, 2], [1, 3], [1, 4]]?", "chromatic_number", nullptr, nullptr,
         "edge chromatic number"},
        {"What is the weighted diameter of [[1, 2], [2, 3]]?", "graph_diameter", nullptr, nullptr, "weighted diameter"},
        {"Find the smallest Hamiltonian cycle of [[1, 2], [2, 3], [3, 4], [4, 1]].", "hamiltonian_cycle", nullptr, nullptr,
         "smallest Hamiltonian cycle"},
        {"What is the largest clique in [[1, 2], [2, 3], [3, 1], [3, 4]]?", "clique_number", "clique", R"(["1","2","3"])"},
        // The size of a thing qualified is held to the capability as the thing itself is.
        {"Size of the smallest clique of [[1, 2], [2, 3], [3, 1], [3, 4]].", "clique_number", nullptr, nullptr, "smallest clique"},
        {"What is the size of the smallest independent set of [[1, 2], [2, 3], [3, 1], [3, 4]]?", "independence_number", nullptr,
         nullptr, "smallest independent set"},
        {"Size of the largest clique of [[1, 2], [2, 3], [3, 1], [3, 4]].", "clique_number", "clique_number", "3"},
        {"What is the signed Stirling number of the first kind s(6, 3)?", "stirling1", "signed", "-225"},
        {"What is the minimum degree of [[1, 2], [2, 3], [3, 1], [3, 4]]?", "graph_degrees", "min_degree", "1"},
        // A result's name before the noun its meaning opens with names that result; another word between
        // them, or a noun its meaning does not open with, still asks.
        {"What is the smallest solution of 3x \u2261 1 (mod 7)?", "linear_congruence", "smallest", "5"},
        {"What is the smallest solution of 5x \u2261 3 (mod 11)?", "linear_congruence", "smallest", "5"},
        {"What is the smallest positive solution of 3x \u2261 1 (mod 7)?", "linear_congruence", nullptr, nullptr, "'positive'"},
        {"What is the smallest step of 3x \u2261 1 (mod 7)?", "linear_congruence", nullptr, nullptr, "smallest step"},
        {"Find the smallest edge tree whose Pr\u00FCfer code is 3, 3, 3.", "prufer_decode", nullptr, nullptr, "smallest edge tree"},
        // Superlatives in other words than the result's own.
        {"What's the highest vertex degree of [[1, 2], [2, 3], [3, 1], [3, 4]]?", "graph_degrees", "max_degree", "3"},
        {"Lowest degree of the graph [[1, 2], [2, 3], [3, 1], [3, 4]].", "graph_degrees", "min_degree", "1"},
        {"Biggest prime factor of 360.", "prime_factorization", "largest_prime_factor", "5"},
        {"What is the largest degree of [[1, 2], [2, 3]] and the smallest?", "graph_degrees", nullptr, nullptr,
         "both 'largest' and 'smallest'"},
    };
    testing::expect_asked_or_refused(table);
}

// Two words that cannot both hold of one thing.
TEST(AskRoles, Contradictions) {
    const Asked table[] = {
        {"Is 97 a prime number and composite?", "is_prime", nullptr, nullptr, "both 'prime' and 'composite'"},
        {"Convert decimal 255 (base 16) to base 7.", "base_convert", nullptr, nullptr, "'decimal' and 'base 16'"},
        {"Convert hex FF (base 8) to decimal.", "base_convert", nullptr, nullptr, "'hex' and 'base 8'"},
        {"What is the smallest largest prime factor of 360?", "prime_factorization", nullptr, nullptr,
         "both 'smallest' and 'largest'"},
        {"Is 97 prime or composite?", "is_prime", "is_prime", "true"},  // alternatives, not a contradiction
        {"Convert 255 from decimal to hex.", "base_convert", "result", R"("FF")"},
        // The given's base and the result's: no contradiction, and the documented "decimal" is no value of it.
        {"Convert the binary number 101101 to base 8.", "base_convert", "result", R"("55")"},
    };
    testing::expect_asked_or_refused(table);
    const JsonValue binary = ask_question(dm_model(), "Convert the binary number 101101 to base 8.");
    EXPECT_EQ(text_at(binary, "inputs"), R"({"digits":"101101","from_base":2,"to_base":8})");
}

// A base written around a number: by a prefix on it, or by a word beside a
// documented conversion whose own base may be either number's.
TEST(AskRoles, BasesAroundANumber) {
    const Asked table[] = {
        {"Convert 0x1F to binary.", "base_convert", "result", R"("11111")"},
        {"What is 0b1011 in hexadecimal?", "base_convert", "result", R"("B")"},
        // Read as typed in the base the prefix names, where the number's decimal digits read nothing.
        {"Convert 0b1011 to decimal.", "base_convert", "result", R"("11")"},
        {"Convert 0o17 to decimal.", "base_convert", "result", R"("15")"},
        {"Encrypt HELLO with a Caesar shift of 0x3.", "caesar_cipher", "result", R"("KHOOR")"},
        // The prefix already writes the base: a second one for the same number is not read as decimal digits.
        {"Convert 0xFF from hex to decimal.", "base_convert", nullptr, nullptr, "'0xFF'"},
        {"Convert 0b1010 in binary to decimal.", "base_convert", nullptr, nullptr, "'0b1010'"},
        {"Convert 0x1F in base 16 to base 2.", "base_convert", nullptr, nullptr, "'0x1F'"},
        {"Count anagrams of the word 'LEVEL'.", "word_arrangements", "arrangements", "30"},
        {"How many arrangements of the letters of 'BOOK'?", "word_arrangements", "arrangements", "12"},
    };
    testing::expect_asked_or_refused(table);
    // "in base 2" is the given number's here, and decimal the base it is written in.
    const JsonValue written = ask_question(dm_model(), "What is 1011 in base 2 written in decimal?");
    EXPECT_EQ(text_at(written, "outcome"), "SOLVED");
    EXPECT_EQ(text_at(written, "inputs"), R"({"digits":"1011","from_base":2,"to_base":10})");
    // A value in a part left aside may be the one meant: the refusal does not say none is given.
    const JsonValue aside = ask_question(dm_model(), "In my chemistry lab the instrument prints 0x1F. Is that prime?");
    EXPECT_EQ(text_at(aside, "outcome"), "NEEDS_INPUT");
    EXPECT_EQ(text_at(aside, "message").find("does not give"), std::string::npos) << text_at(aside, "message");
    EXPECT_NE(text_at(aside, "message").find("n is not read"), std::string::npos) << text_at(aside, "message");
}

}  // namespace
}  // namespace wy::dm
