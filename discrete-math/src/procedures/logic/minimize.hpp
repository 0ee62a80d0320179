#pragma once
// Exact two-level minimisation of a Boolean function of at most 6 variables.
//
// A term (bits, dash) fixes the variables outside `dash` to the values in
// `bits` and leaves out those in `dash`; it covers row r when
// (r & ~dash) == bits. Over A, B, C the product A & ~C is (0b100, 0b010), and
// the term (0, 0b111) fixes nothing: the constant 1. Row r gives the first
// variable bit n - 1 of r.
//
// Every tie is broken by a total order (cost = (terms, literals), fixed sort
// keys), so the answer does not depend on the order of the given rows.
#include <compare>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "py/value.hpp"

namespace wy::dm {

struct Term {
    uint64_t bits = 0, dash = 0;
    auto operator<=>(const Term&) const = default;
};

// A function given by its rows: n variables (0 to 6), the rows where it is 1,
// the rows whose value does not matter (disjoint from the minterms), and the
// variable names, most significant first.
struct BooleanFunction {
    int n = 0;
    std::vector<int64_t> minterms, dont_cares;
    std::vector<std::string> names;
};

bool logic_term_covers(Term term, int64_t row);
// n minus the number of eliminated variables.
int logic_term_literal_count(Term term, int n);

// Every prime implicant of the function that is 1 exactly on `rows`
// (Quine-McCluskey, merging terms with the same dash that differ in one bit).
PyResult<std::vector<Term>> logic_prime_implicants(int n, std::span<const int64_t> rows);

// A least-cost cover of `rows` by `primes` (fewest terms, then fewest literals),
// in output order: variable by variable, the plain literal first, then the
// negated one, then the variable left out. Of several least covers it is the
// one a plain depth-first search meets first (minimum_cover.cpp tells which).
// Every row must be covered by some prime. Each set of rows the search
// examines, and each candidate it weighs, counts one work step.
PyResult<std::vector<Term>> logic_minimum_cover(int n, std::span<const int64_t> rows, std::span<const Term> primes);

// The literal texts of a term over the names: "A" or "~A"; `complement` gives
// the literals of the clause that is false exactly on the term's rows.
std::vector<std::string> logic_term_literals(Term term, const std::vector<std::string>& names, bool complement);

// The function a formula of at most 6 variables stands for, with no don't-care:
// the reader's and the truth table's refusals, then "at most 6 variables for minimization".
PyResult<BooleanFunction> logic_minimization_input(const PyValue& formula);

// {"expression", "terms", "literals"}: products joined by " | ", literals by " & ".
PyValueResult logic_minimal_sop(const BooleanFunction& f);
// {"expression", "clauses", "literals"}: clauses joined by " & ", a clause of
// two or more literals in parentheses with its literals joined by " | ".
PyValueResult logic_minimal_pos(const BooleanFunction& f);

}  // namespace wy::dm
