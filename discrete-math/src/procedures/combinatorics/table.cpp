// The Combinatorics topic's procedures, in the catalog's order.
#include "procedures/combinatorics/combinatorics.hpp"

namespace wy::dm {

namespace {

// Each row ties a procedure's name and input names to the function that computes it and the
// function that checks its outputs. The input names stand in the order of the function's
// parameters, as in pigeonhole_max(items, boxes), and the checkers look inputs up by these same
// strings, so a renamed input must change in both places. Where stars_and_bars gets None for upper
// it counts without an upper bound, and its checker reads lower and upper through get, so it
// accepts inputs that lack them. The necklaces and bracelets rows share one checker.
const ProcedureRow kProcedures[] = {
    {"permutations", {"n", "k"}, body<permutations>, check_permutations},
    {"combinations", {"n", "k"}, body<combinations>, check_combinations},
    {"sequences_with_repetition", {"n", "k"}, body<sequences_with_repetition>, check_sequences_with_repetition},
    {"multisets", {"n", "k"}, body<multisets>, check_multisets},
    {"word_arrangements", {"word"}, body<word_arrangements>, check_word_arrangements},
    {"multinomial", {"counts", {"total", Fallback::None}}, body<multinomial>, check_multinomial},
    {"lattice_paths", {"right", "up"}, body<lattice_paths>, check_lattice_paths},
    {"binomial_term", {"a", "b", "n", "k"}, body<binomial_term>, check_binomial_term},
    {"stars_and_bars", {"total", "variables", {"lower", Fallback::Zero}, {"upper", Fallback::None}},
     body<stars_and_bars>, check_stars_and_bars},
    {"derangements", {"n"}, body<derangements>, check_derangements},
    {"inclusion_exclusion", {"n", "divisors"}, body<inclusion_exclusion>, check_inclusion_exclusion},
    {"stirling2", {"n", "k"}, body<stirling2>, check_stirling2},
    {"bell", {"n"}, body<bell>, check_bell},
    {"stirling1", {"n", "k"}, body<stirling1>, check_stirling1},
    {"integer_partitions", {"n"}, body<integer_partitions>, check_integer_partitions},
    {"partitions_k", {"n", "k"}, body<partitions_k>, check_partitions_k},
    {"partitions_distinct", {"n"}, body<partitions_distinct>, check_partitions_distinct},
    {"fibonacci", {"n"}, body<fibonacci>, check_fibonacci},
    {"lucas", {"n"}, body<lucas>, check_lucas},
    {"catalan", {"n"}, body<catalan>, check_catalan},
    {"bernoulli", {"n"}, body<bernoulli>, check_bernoulli},
    {"necklaces", {"beads", "colours"}, body<necklaces>, check_necklaces},
    {"bracelets", {"beads", "colours"}, body<bracelets>, check_necklaces},
    {"pigeonhole_needed", {"boxes", "at_least"}, body<pigeonhole_needed>, check_pigeonhole_needed},
    {"pigeonhole_max", {"items", "boxes"}, body<pigeonhole_max>, check_pigeonhole_max},
};

}  // namespace

// The span views an array with static storage, so it stays valid after the return, and it takes
// its length from the array, so a new row needs no count changed.
std::span<const ProcedureRow> combinatorics_procedures() { return kProcedures; }

}  // namespace wy::dm
