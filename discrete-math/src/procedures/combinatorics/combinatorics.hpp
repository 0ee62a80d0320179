#pragma once
// The Combinatorics topic: each capability's body (named by its key, taking its
// inputs in declaration order) and its check (named check_<key>; its return
// type says how it gives its verdict, see frame/check.hpp). The table of the
// topic's procedures is in table.cpp.
#include <span>

#include "procedures/frame/check.hpp"
#include "procedures/procedure_row.hpp"
#include "py/value.hpp"

namespace wy::dm {

std::span<const ProcedureRow> combinatorics_procedures();

// 170: the largest size the factorial-based capabilities accept (170! is the
// last factorial below the largest float).
PyValue FACTORIAL_LIMIT();

// Selections and arrangements
PyValueResult permutations(const PyValue& n, const PyValue& k);
PyValueResult check_permutations(const PyValue& inputs, const PyValue& outputs);
PyValueResult combinations(const PyValue& n, const PyValue& k);
PyValueResult check_combinations(const PyValue& inputs, const PyValue& outputs);
PyValueResult sequences_with_repetition(const PyValue& n, const PyValue& k);
PyValueResult check_sequences_with_repetition(const PyValue& inputs, const PyValue& outputs);
PyValueResult multisets(const PyValue& n, const PyValue& k);
PyValueResult check_multisets(const PyValue& inputs, const PyValue& outputs);
PyValueResult word_arrangements(const PyValue& word);
PyValueResult check_word_arrangements(const PyValue& inputs, const PyValue& outputs);
PyValueResult multinomial(const PyValue& counts, const PyValue& total);
PyValueResult check_multinomial(const PyValue& inputs, const PyValue& outputs);
PyValueResult lattice_paths(const PyValue& right, const PyValue& up);
PyValueResult check_lattice_paths(const PyValue& inputs, const PyValue& outputs);
PyValueResult binomial_term(const PyValue& a, const PyValue& b, const PyValue& n, const PyValue& k);
PyResult<NumberResidual> check_binomial_term(const PyValue& inputs, const PyValue& outputs);

// Distributions and inclusion-exclusion
PyValueResult stars_and_bars(const PyValue& total, const PyValue& variables, const PyValue& lower, const PyValue& upper);
PyValueResult check_stars_and_bars(const PyValue& inputs, const PyValue& outputs);
PyValueResult derangements(const PyValue& n);
PyValueResult check_derangements(const PyValue& inputs, const PyValue& outputs);
PyValueResult inclusion_exclusion(const PyValue& n, const PyValue& divisors);
PyResult<NumberResidual> check_inclusion_exclusion(const PyValue& inputs, const PyValue& outputs);

// Set partitions, cycles and integer partitions
PyValueResult stirling2(const PyValue& n, const PyValue& k);
PyValueResult check_stirling2(const PyValue& inputs, const PyValue& outputs);
PyValueResult stirling1(const PyValue& n, const PyValue& k);
PyResult<NumberResidual> check_stirling1(const PyValue& inputs, const PyValue& outputs);
PyValueResult bell(const PyValue& n);
PyValueResult check_bell(const PyValue& inputs, const PyValue& outputs);
PyValueResult integer_partitions(const PyValue& n);
PyValueResult check_integer_partitions(const PyValue& inputs, const PyValue& outputs);
PyValueResult partitions_k(const PyValue& n, const PyValue& k);
PyValueResult check_partitions_k(const PyValue& inputs, const PyValue& outputs);
PyValueResult partitions_distinct(const PyValue& n);
PyValueResult check_partitions_distinct(const PyValue& inputs, const PyValue& outputs);
// The check-side count of the partitions of n into parts of size at most j
// (the partitions_k check takes the difference of two of them).
PyValueResult partitions_at_most(const PyValue& n, const PyValue& j);
// The check-side count of the partitions of n into odd parts.
PyValueResult partitions_odd_parts(const PyValue& n);
// The check-side B_n by the binomial recurrence.
PyValueResult bell_by_binomial_sums(const PyValue& n);

// Sequences and special numbers
PyValueResult fibonacci(const PyValue& n);
PyValueResult check_fibonacci(const PyValue& inputs, const PyValue& outputs);
PyValueResult lucas(const PyValue& n);
PyValueResult check_lucas(const PyValue& inputs, const PyValue& outputs);
// (F_n, F_(n+1)) by fast doubling, for n >= 0: the checks' route to Fibonacci numbers.
PyValueResult fibonacci_pair(const PyValue& n);
PyValueResult catalan(const PyValue& n);
PyValueResult check_catalan(const PyValue& inputs, const PyValue& outputs);
PyValueResult bernoulli(const PyValue& n);
PyResult<NumberResidual> check_bernoulli(const PyValue& inputs, const PyValue& outputs);
// The check-side B_n of the Akiyama-Tanigawa transform (B_1 = +1/2), a Fraction.
PyValueResult bernoulli_akiyama_tanigawa(const PyValue& n);

// Counting under symmetry
PyValueResult necklaces(const PyValue& beads, const PyValue& colours);
// The necklace count with its outputs in the order bracelets, necklaces.
PyValueResult bracelets(const PyValue& beads, const PyValue& colours);
// Serves both: the two counts by another sum over the rotations and reflections.
PyValueResult check_necklaces(const PyValue& inputs, const PyValue& outputs);

// Pigeonhole principle
PyValueResult pigeonhole_needed(const PyValue& boxes, const PyValue& at_least);
PyValueResult check_pigeonhole_needed(const PyValue& inputs, const PyValue& outputs);
PyValueResult pigeonhole_max(const PyValue& items, const PyValue& boxes);
PyValueResult check_pigeonhole_max(const PyValue& inputs, const PyValue& outputs);

// The same loops on runtime values, one counted operation at a time: the twins
// the native loops above must match in results, refusals and counted steps.
PyValueResult integer_partitions_stepwise(const PyValue& n);
PyValueResult partitions_at_most_stepwise(const PyValue& n, const PyValue& j);
PyValueResult partitions_distinct_stepwise(const PyValue& n);
PyValueResult partitions_odd_parts_stepwise(const PyValue& n);
PyValueResult bell_stepwise(const PyValue& n);
PyValueResult bell_by_binomial_sums_stepwise(const PyValue& n);
PyValueResult bernoulli_stepwise(const PyValue& n);
PyValueResult bernoulli_akiyama_tanigawa_stepwise(const PyValue& n);

}  // namespace wy::dm
