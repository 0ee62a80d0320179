// The Combinatorics capabilities through the JSON compute entry with the real
// model: every worked example, as the desktop sends it (value texts), and every
// input at the top of its range, where the big-integer work is heaviest (the
// table recounts of the stars-and-bars and partition checks among them).
#include <benchmark/benchmark.h>

#include <string>

#include "model/dm_model.hpp"
#include "solve/compute.hpp"

namespace {

using namespace wy;

// Solves the request once outside the timed loop, so one-time costs of the first call stay out of
// the figures and an unsolved request is reported, not timed. SkipWithError does not return from
// here; it makes the loop below run zero iterations.
void compute(benchmark::State& state, const std::string& request) {
    const ModelPack& pack = dm::dm_model();
    // This matches the reply's exact text, so a space written after the colon would make every
    // benchmark here skip.
    if (engine_compute_json(pack, request).find(R"("outcome":"SOLVED")") == std::string::npos)
        state.SkipWithError("the request was not solved");
    for (auto _ : state) benchmark::DoNotOptimize(engine_compute_json(pack, request));
}

// The name serves as both benchmark label and capability key. Adjacent literals join at compile
// time, so inputs must be a string literal: permutations gives
// {"key":"permutations","inputs":{"n":"10","k":"3"}}.
#define EXAMPLE(name, inputs) BENCHMARK_CAPTURE(compute, name, R"({"key":")" #name R"(","inputs":)" inputs "}")

// The worked examples.
EXAMPLE(permutations, R"({"n":"10","k":"3"})");
EXAMPLE(combinations, R"({"n":"10","k":"3"})");
EXAMPLE(sequences_with_repetition, R"({"n":"10","k":"4"})");
EXAMPLE(multisets, R"({"n":"5","k":"3"})");
EXAMPLE(word_arrangements, R"({"word":"MISSISSIPPI"})");
EXAMPLE(multinomial, R"({"counts":"2, 3, 5"})");
EXAMPLE(lattice_paths, R"({"right":"5","up":"3"})");
EXAMPLE(binomial_term, R"({"a":"2","b":"3","n":"5","k":"3"})");
EXAMPLE(stars_and_bars, R"({"total":"10","variables":"3","lower":"0"})");
EXAMPLE(derangements, R"({"n":"5"})");
EXAMPLE(inclusion_exclusion, R"({"n":"1000","divisors":"3, 5, 7"})");
EXAMPLE(stirling2, R"({"n":"7","k":"3"})");
EXAMPLE(bell, R"({"n":"5"})");
EXAMPLE(stirling1, R"({"n":"5","k":"2"})");
EXAMPLE(integer_partitions, R"({"n":"10"})");
EXAMPLE(partitions_k, R"({"n":"10","k":"3"})");
EXAMPLE(partitions_distinct, R"({"n":"10"})");
EXAMPLE(fibonacci, R"({"n":"30"})");
EXAMPLE(lucas, R"({"n":"10"})");
EXAMPLE(catalan, R"({"n":"10"})");
EXAMPLE(bernoulli, R"({"n":"10"})");
EXAMPLE(necklaces, R"({"beads":"6","colours":"2"})");
EXAMPLE(bracelets, R"({"beads":"6","colours":"2"})");
EXAMPLE(pigeonhole_needed, R"({"boxes":"4","at_least":"3"})");
EXAMPLE(pigeonhole_max, R"({"items":"25","boxes":"7"})");

// The label is separate from the key so that one capability can be timed at several inputs. Whole
// numbers go in as bare JSON numbers here, not as texts; lists and words stay strings.
#define BOUND(label, key, inputs) \
    BENCHMARK_CAPTURE(compute, label, R"({"key":")" #key R"(","inputs":)" inputs "}")->Unit(benchmark::kMillisecond)

// Each input at the top of its range.
BOUND(permutations_170_170, permutations, R"({"n":170,"k":170})");
// The middle of row 1000 is its largest binomial coefficient; the 500 by 500 lattice paths count
// the same number.
BOUND(combinations_1000_500, combinations, R"({"n":1000,"k":500})");
BOUND(sequences_10_300, sequences_with_repetition, R"({"n":10,"k":300})");
// Equals 10^300 like the case above, but reached with 50 large factors instead of 300 small ones.
BOUND(sequences_1000000_50, sequences_with_repetition, R"({"n":1000000,"k":50})");
BOUND(multisets_1000_294, multisets, R"({"n":1000,"k":294})");
BOUND(word_arrangements_170, word_arrangements,
      R"({"word":"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMN"})");
BOUND(multinomial_30_counts_170, multinomial, R"({"counts":"5,6,5,6,5,6,5,6,5,6,5,6,5,6,5,6,5,6,5,6,5,6,5,6,5,6,5,6,5,6"})");
BOUND(lattice_paths_500_500, lattice_paths, R"({"right":500,"up":500})");
BOUND(binomial_term_1000, binomial_term, R"({"a":1,"b":1,"n":1000,"k":500})");
BOUND(stars_and_bars_2000_50, stars_and_bars, R"({"total":2000,"variables":50})");
BOUND(stars_and_bars_2000_50_upper, stars_and_bars, R"({"total":2000,"variables":50,"upper":60})");
BOUND(derangements_170, derangements, R"({"n":170})");
BOUND(inclusion_exclusion_300000, inclusion_exclusion, R"({"n":300000,"divisors":"2,3,5,7,11,13,17,19,23,29,31,37"})");
// The product of all twelve primes is about 7.4 * 10^12, so at 10^15 every subset of divisors
// still has common multiples to count. At 300000 any seven of them already exceed n.
BOUND(inclusion_exclusion_10e15, inclusion_exclusion,
      R"({"n":1000000000000000,"divisors":"2,3,5,7,11,13,17,19,23,29,31,37"})");
BOUND(stirling2_100_33, stirling2, R"({"n":100,"k":33})");
BOUND(bell_200, bell, R"({"n":200})");
BOUND(stirling1_100_50, stirling1, R"({"n":100,"k":50})");
BOUND(integer_partitions_2000, integer_partitions, R"({"n":2000})");
BOUND(partitions_k_300_300, partitions_k, R"({"n":300,"k":300})");
// With k = n the only partition is all ones; k = 150 leaves another 150 to distribute, a far
// larger count.
BOUND(partitions_k_300_150, partitions_k, R"({"n":300,"k":150})");
BOUND(partitions_distinct_1000, partitions_distinct, R"({"n":1000})");
BOUND(fibonacci_1000, fibonacci, R"({"n":1000})");
BOUND(lucas_1000, lucas, R"({"n":1000})");
BOUND(catalan_500, catalan, R"({"n":500})");
// The index must be even to be heavy: odd Bernoulli numbers past the first are zero.
BOUND(bernoulli_200, bernoulli, R"({"n":200})");
BOUND(necklaces_60_60, necklaces, R"({"beads":60,"colours":60})");
BOUND(bracelets_60_60, bracelets, R"({"beads":60,"colours":60})");
// The answer, boxes * (at_least - 1) + 1, is near 10^30 and outgrows 64 bits; the worked example
// gives 4 * 2 + 1 = 9.
BOUND(pigeonhole_needed_top, pigeonhole_needed, R"({"boxes":1000000000000000,"at_least":1000000000000000})");
BOUND(pigeonhole_max_top, pigeonhole_max, R"({"items":1000000000000000,"boxes":1})");

}  // namespace

BENCHMARK_MAIN();
