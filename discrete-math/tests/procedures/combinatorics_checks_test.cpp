// The Combinatorics checks handed answers no body would give: a right value of
// the wrong kind, a value off by one, a wrong companion output. Each row's
// first outputs are the right answer (residual 0), the others must be refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "procedure_fixture.hpp"
#include "procedures/combinatorics/combinatorics.hpp"

namespace wy::dm::testing {
namespace {

using I = int64_t;

// One check's test data. The answers are whole output dicts rather than single values, so a row
// can spoil one output while its companions stay correct, such as length 5 beside the right 60
// arrangements.
struct Row {
    const char* key;
    InputMap inputs;
    PyValue right;
    std::vector<PyValue> wrong;
};

// The list travels as doubles even though the answer is an integer: {2, 3, 5} must still lead to
// 10!/(2! 3! 5!) = 2520 as an int64, and 2520.0 is refused.
InputMap with_counts(std::vector<double> counts) {
    InputMap m;
    m["counts"] = CoercedInput{CoercedInput::Vector{std::move(counts)}};
    return m;
}

// The word goes in lower case, while the expected letter_counts are keyed by capitals: "banana"
// gives A 3, B 1, N 2 and 6!/(3! 1! 2!) = 60 arrangements.
InputMap with_word(const char* word) {
    InputMap m;
    m["word"] = CoercedInput{CoercedInput::Text{word}};
    return m;
}

// Mixes two kinds of input: n stays an integer through int_inputs, and the divisors are added to
// the same map as a vector of doubles.
InputMap with_divisors(int64_t n, std::vector<double> divisors) {
    InputMap m = int_inputs({{"n", n}});
    m["divisors"] = CoercedInput{CoercedInput::Vector{std::move(divisors)}};
    return m;
}

// The wrong answers are near misses, so a check that compares loosely fails here. 720.0 equals 720
// by value but has the wrong kind, and 0.3666 is less than 0.0001 from the derangement probability
// 44/120 = 11/30.
TEST(CombinatoricsChecks, RefuseWrongAnswers) {
    // Several wrong values are what a skipped step would give. With total 12, four variables and
    // upper 5, the uncapped count is C(15,3) = 455; removing 4 * 84 and adding back 6 leaves 125.
    // For 1000000 and {4, 6}, 250000 + 166666 = 416666 counts the multiples of 12 twice; taking
    // off 83333 gives 333333. For partitions_k, 14 counts 10 in at most 3 parts, while exactly 3
    // parts gives 8. In binomial_term k is the power of a: C(5,3) * 2^3 * 3^2 = 720.
    const Row rows[] = {
        {"permutations", int_inputs({{"n", 10}, {"k", 3}}), D({{"permutations", I{720}}}),
         {D({{"permutations", 720.0}}), D({{"permutations", I{721}}}), D({{"permutations", true}})}},
        {"combinations", int_inputs({{"n", 10}, {"k", 3}}), D({{"combinations", I{120}}}),
         {D({{"combinations", 120.0}}), D({{"combinations", I{119}}})}},
        {"sequences_with_repetition", int_inputs({{"n", 10}, {"k", 4}}), D({{"sequences", I{10000}}}),
         {D({{"sequences", I{1000}}})}},
        {"multisets", int_inputs({{"n", 5}, {"k", 3}}), D({{"multisets", I{35}}}), {D({{"multisets", I{10}}})}},
        {"lattice_paths", int_inputs({{"right", 5}, {"up", 3}}), D({{"paths", I{56}}}), {D({{"paths", I{55}}})}},
        {"word_arrangements", with_word("banana"),
         D({{"arrangements", I{60}}, {"length", I{6}}, {"letter_counts", py_dict_from_vec({{"A", I{3}}, {"B", I{1}}, {"N", I{2}}})}}),
         {D({{"arrangements", I{60}}, {"length", I{6}}, {"letter_counts", py_dict_from_vec({{"A", I{3}}, {"N", I{2}}})}}),
          D({{"arrangements", I{60}}, {"length", I{5}}, {"letter_counts", py_dict_from_vec({{"A", I{3}}, {"B", I{1}}, {"N", I{2}}})}}),
          D({{"arrangements", I{120}}, {"length", I{6}}, {"letter_counts", py_dict_from_vec({{"A", I{3}}, {"B", I{1}}, {"N", I{2}}})}})}},
        {"multinomial", with_counts({2, 3, 5}), D({{"coefficient", I{2520}}, {"total", I{10}}}),
         {D({{"coefficient", I{2519}}, {"total", I{10}}}), D({{"coefficient", 2520.0}, {"total", I{10}}})}},
        {"binomial_term", int_inputs({{"a", 2}, {"b", 3}, {"n", 5}, {"k", 3}}), D({{"coefficient", I{720}}}),
         {D({{"coefficient", I{-720}}}), D({{"coefficient", 720.0}})}},
        {"binomial_term", int_inputs({{"a", 2}, {"b", 3}, {"n", 3}, {"k", 5}}), D({{"coefficient", I{0}}}),
         {D({{"coefficient", I{1}}})}},
        {"stars_and_bars", int_inputs({{"total", 12}, {"variables", 4}, {"upper", 5}}), D({{"solutions", I{125}}}),
         {D({{"solutions", I{455}}}), D({{"solutions", 125.0}}), D({{"solutions", true}})}},
        {"stars_and_bars", int_inputs({{"total", 10}, {"variables", 4}, {"lower", 1}}), D({{"solutions", I{84}}}),
         {D({{"solutions", I{286}}})}},
        {"derangements", int_inputs({{"n", 5}}), D({{"derangements", I{44}}, {"probability", 11.0 / 30}}),
         {D({{"derangements", I{44}}, {"probability", 0.3666}}), D({{"derangements", I{45}}, {"probability", 11.0 / 30}})}},
        {"inclusion_exclusion", with_divisors(1000, {3, 5, 7}), D({{"divisible_by_any", I{543}}, {"divisible_by_none", I{457}}}),
         {D({{"divisible_by_any", I{543}}, {"divisible_by_none", I{456}}}),
          D({{"divisible_by_any", I{542}}, {"divisible_by_none", I{458}}})}},
        // Above 300,000 the check sums over every subset instead of counting.
        {"inclusion_exclusion", with_divisors(1000000, {4, 6}),
         D({{"divisible_by_any", I{333333}}, {"divisible_by_none", I{666667}}}),
         {D({{"divisible_by_any", I{416666}}, {"divisible_by_none", I{583334}}})}},
        {"stirling2", int_inputs({{"n", 7}, {"k", 3}}), D({{"stirling2", I{301}}, {"surjections", I{1806}}}),
         {D({{"stirling2", I{301}}, {"surjections", I{1805}}}), D({{"stirling2", 301.0}, {"surjections", I{1806}}})}},
        {"stirling1", int_inputs({{"n", 5}, {"k", 2}}), D({{"stirling1", I{50}}, {"signed", I{-50}}}),
         {D({{"stirling1", I{50}}, {"signed", I{50}}}), D({{"stirling1", 50.0}, {"signed", I{-50}}})}},
        {"stirling1", int_inputs({{"n", 4}, {"k", 6}}), D({{"stirling1", I{0}}, {"signed", I{0}}}),
         {D({{"stirling1", I{1}}, {"signed", I{0}}})}},
        {"bell", int_inputs({{"n", 5}}), D({{"bell", I{52}}}), {D({{"bell", I{51}}}), D({{"bell", 52.0}})}},
        {"integer_partitions", int_inputs({{"n", 10}}), D({{"partitions", I{42}}}), {D({{"partitions", I{41}}})}},
        {"partitions_k", int_inputs({{"n", 10}, {"k", 3}}), D({{"partitions", I{8}}}), {D({{"partitions", I{14}}})}},
        {"partitions_k", int_inputs({{"n", 0}, {"k", 0}}), D({{"partitions", I{1}}}), {D({{"partitions", I{0}}})}},
        {"partitions_distinct", int_inputs({{"n", 10}}), D({{"partitions", I{10}}}), {D({{"partitions", I{42}}})}},
        {"fibonacci", int_inputs({{"n", 10}}), D({{"fibonacci", I{55}}}), {D({{"fibonacci", 55.0}}), D({{"fibonacci", I{89}}})}},
        {"lucas", int_inputs({{"n", 0}}), D({{"lucas", I{2}}}), {D({{"lucas", I{0}}})}},
        {"catalan", int_inputs({{"n", 10}}), D({{"catalan", I{16796}}}), {D({{"catalan", I{16797}}})}},
        {"bernoulli", int_inputs({{"n", 1}}), D({{"numerator", I{-1}}, {"denominator", I{2}}, {"value", -0.5}}),
         {D({{"numerator", I{1}}, {"denominator", I{2}}, {"value", 0.5}}),
          D({{"numerator", I{1}}, {"denominator", I{-2}}, {"value", -0.5}}),  // the same fraction, a negative denominator
          D({{"numerator", I{-1}}, {"denominator", I{2}}, {"value", -0.49}}),
          D({{"numerator", I{-1}}, {"denominator", I{0}}, {"value", -0.5}})}},
        {"necklaces", int_inputs({{"beads", 6}, {"colours", 2}}), D({{"necklaces", I{14}}, {"bracelets", I{13}}}),
         {D({{"necklaces", I{14}}, {"bracelets", I{14}}}), D({{"necklaces", I{13}}, {"bracelets", I{13}}}),
          D({{"necklaces", true}, {"bracelets", I{13}}})}},
        {"bracelets", int_inputs({{"beads", 6}, {"colours", 2}}), D({{"bracelets", I{13}}, {"necklaces", I{14}}}),
         {D({{"bracelets", I{12}}, {"necklaces", I{14}}})}},
        {"pigeonhole_needed", int_inputs({{"boxes", 4}, {"at_least", 3}}), D({{"needed", I{9}}}),
         {D({{"needed", I{8}}}), D({{"needed", I{10}}})}},
        {"pigeonhole_max", int_inputs({{"items", 25}, {"boxes", 7}}), D({{"guaranteed", I{4}}}),
         {D({{"guaranteed", I{3}}}), D({{"guaranteed", I{5}}})}},
    };
    for (const Row& row : rows) {
        // The key recurs for some checks, so a failure is told apart by the printed answer as well
        // as by this trace.
        SCOPED_TRACE(row.key);
        // Accepting the right answer has to be tested too, since a check that refused everything
        // would pass the loop below.
        EXPECT_EQ(residual_of(row.key, row.inputs, row.right), 0.0) << show(row.right);
        // The residual must be exactly 1. A NaN, which would mean undecided, compares unequal and
        // fails the test, so a check cannot pass by giving up.
        for (const PyValue& w : row.wrong) EXPECT_EQ(residual_of(row.key, row.inputs, w), 1.0) << show(w);
    }
}

// The bodies called directly refuse out of range before anything else, the
// first input first (the engine refuses these values before a body sees them).
TEST(CombinatoricsBodies, ValidateInDeclarationOrder) {
    // Two bad values in one call are what show the order: the message must name n although k is -1
    // as well. The necklaces and pigeonhole_needed calls work the same way, while bracelets has
    // valid beads so that the second input is reached.
    EXPECT_EQ(refusal_of(permutations(I{171}, I{-1})), "n must be at most 170 in size");
    EXPECT_EQ(refusal_of(derangements(I{171})), "n must be at most 170 in size");
    EXPECT_EQ(refusal_of(necklaces(I{0}, I{61})), "beads must be at least 1");
    EXPECT_EQ(refusal_of(bracelets(I{6}, I{61})), "colours must be at most 60 in size");
    EXPECT_EQ(refusal_of(stars_and_bars(I{10}, I{51}, I{0}, None())), "variables must be at most 50 in size");
    // The limit applies to the magnitude, so a negative value is refused by the same "at most ...
    // in size" message as a large positive one.
    EXPECT_EQ(refusal_of(binomial_term(I{-1000001}, I{0}, I{1}, I{1})), "a must be at most 1000000 in size");
    EXPECT_EQ(refusal_of(pigeonhole_needed(I{0}, I{0})), "boxes must be at least 1");
}

// The pair is F(n) and F(n+1), so n = 10 gives 55 and 89. The last case goes past machine words:
// F(93) is above the signed 64-bit maximum but fits unsigned, and F(94) exceeds the unsigned
// maximum 18446744073709551615 too, so a 64-bit result would wrap.
TEST(FibonacciPair, FastDoubling) {
    EXPECT_EQ(show(fibonacci_pair(I{0})), "(0, 1)");
    EXPECT_EQ(show(fibonacci_pair(I{1})), "(1, 1)");
    EXPECT_EQ(show(fibonacci_pair(I{10})), "(55, 89)");
    EXPECT_EQ(show(fibonacci_pair(I{93})), "(12200160415121876738, 19740274219868223167)");
}

// The difference between neighbouring entries counts the partitions whose largest part is exactly
// j: 14 - 6 = 8 for j = 3, the same 8 that partitions_k gives for 10 in 3 parts. At j = 0 no part
// is available, so 10 has no partition, and a cap above n adds nothing, so 42 repeats.
TEST(PartitionsAtMost, CountsByLargestPart) {
    // n = 10 with parts of size at most j, j = 0..11
    const char* expected[] = {"0", "1", "6", "14", "23", "30", "35", "38", "40", "41", "42", "42"};
    // j doubles as the index into expected, so the bound and the table's twelve entries must
    // change together.
    for (int64_t j = 0; j <= 11; ++j) EXPECT_EQ(show(partitions_at_most(I{10}, I{j})), expected[j]) << j;
    // Zero has one partition, the empty one, whatever the cap.
    EXPECT_EQ(show(partitions_at_most(I{0}, I{5})), "1");
}

}  // namespace
}  // namespace wy::dm::testing
