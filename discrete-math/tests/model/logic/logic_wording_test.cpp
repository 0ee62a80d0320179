// Logic questions in a user's own words, none of them a documented question,
// on the real pack. Each reads as its capability. A question about a formula
// opens its capability with nothing filled, and the formula is typed on the
// page (NEEDS_INPUT): the reader takes numbers and lists from a question, never
// a formula. A minimisation from minterms that states the minterms and the
// number of variables in figures, and names the result it asks for, is
// answered with them; one that leaves the number of variables unsaid, or says
// it in words, asks for it. In sigma notation the function's letters state the
// number of variables.
#include <gtest/gtest.h>

#include "worded.hpp"

namespace wy::dm {
namespace {

using testing::Worded;

// Pairs user wordings with the reading expected of each: a capability key, the inputs as JSON and,
// for some minterm rows, one named result with its value. Both tests below run over this one
// table, so a new row is held to both. Formula rows carry empty inputs and two null pointers,
// since nothing is filled in and there is no result to compare. In minterm rows A is the highest
// bit of the minterm number: 0, 2, 8 and 10 over four variables are 0000, 0010, 1000 and 1010,
// where B and D stay 0, which gives ~B & ~D.
const Worded kWorded[] = {
    // logic_evaluate
    {"evaluate the formula p -> q for p = true, q = false", "logic_evaluate", R"({})", nullptr, nullptr},
    {"truth value of p | q with p false and q false", "logic_evaluate", R"({})", nullptr, nullptr},
    {"what does p xor q evaluate to for p = 1, q = 1", "logic_evaluate", R"({})", nullptr, nullptr},
    {"evaluate p & q for p = true and q = false", "logic_evaluate", R"({})", nullptr, nullptr},
    {"evaluate the formula (p | q) & r with p = 1, q = 0, r = 1", "logic_evaluate", R"({})", nullptr, nullptr},
    {"what is p and q when p is true and q is false", "logic_evaluate", R"({})", nullptr, nullptr},
    {"If p is true and q is false, is p -> q true?", "logic_evaluate", R"({})", nullptr, nullptr},
    {"compute the value of p xor q given p = true, q = true", "logic_evaluate", R"({})", nullptr, nullptr},
    {"evaluate the boolean expression x & ~y at x = 1, y = 0", "logic_evaluate", R"({})", nullptr, nullptr},
    {"evaluate a | b & c where a = false, b = true, c = true", "logic_evaluate", R"({})", nullptr, nullptr},
    {"what does p -> q give for p false and q true", "logic_evaluate", R"({})", nullptr, nullptr},
    // truth_table
    {"truth table for p -> q", "truth_table", R"({})", nullptr, nullptr},
    {"make a truth table of (p & q) | r", "truth_table", R"({})", nullptr, nullptr},
    {"show the truth table of p xor q", "truth_table", R"({})", nullptr, nullptr},
    {"what are the minterms of A | B", "truth_table", R"({})", nullptr, nullptr},
    {"list the minterms of p -> q", "truth_table", R"({})", nullptr, nullptr},
    {"truth table of p and q", "truth_table", R"({})", nullptr, nullptr},
    {"write out the truth table for p or not q", "truth_table", R"({})", nullptr, nullptr},
    {"build the truth table for a -> b", "truth_table", R"({})", nullptr, nullptr},
    {"construct a truth table for (p | q) & ~r", "truth_table", R"({})", nullptr, nullptr},
    {"complete truth table of x xor y", "truth_table", R"({})", nullptr, nullptr},
    {"truth table for p iff q, please", "truth_table", R"({})", nullptr, nullptr},
    {"which rows make p -> q true? give the minterms", "truth_table", R"({})", nullptr, nullptr},
    {"list every row of the truth table of ~(a & b)", "truth_table", R"({})", nullptr, nullptr},
    {"how many rows of the truth table of p | q are true", "truth_table", R"({})", nullptr, nullptr},
    {"minterms of the formula (a & b) | c", "truth_table", R"({})", nullptr, nullptr},
    // logic_satisfiable
    {"is (p | q) & ~p satisfiable", "logic_satisfiable", R"({})", nullptr, nullptr},
    {"can p & q & ~r be satisfied, is it satisfiable", "logic_satisfiable", R"({})", nullptr, nullptr},
    {"check satisfiability of (a | b) & ~a", "logic_satisfiable", R"({})", nullptr, nullptr},
    {"is the formula p & ~p satisfiable", "logic_satisfiable", R"({})", nullptr, nullptr},
    {"is (a -> b) & a & ~b satisfiable or not", "logic_satisfiable", R"({})", nullptr, nullptr},
    {"satisfiability of p & q", "logic_satisfiable", R"({})", nullptr, nullptr},
    {"is there an assignment that makes p and not p true", "logic_satisfiable", R"({})", nullptr, nullptr},
    {"can p & ~q ever be true?", "logic_satisfiable", R"({})", nullptr, nullptr},
    {"find values of p and q that satisfy p xor q", "logic_satisfiable", R"({})", nullptr, nullptr},
    {"SAT check: (a | b) & (~a | ~b)", "logic_satisfiable", R"({})", nullptr, nullptr},
    {"is the formula a & (a -> b) & ~b satisfiable", "logic_satisfiable", R"({})", nullptr, nullptr},
    {"does (x | y) & ~x have a satisfying assignment", "logic_satisfiable", R"({})", nullptr, nullptr},
    {"how many satisfying assignments does p | q have", "logic_satisfiable", R"({})", nullptr, nullptr},
    {"find a model of (p -> q) & p", "logic_satisfiable", R"({})", nullptr, nullptr},
    {"count the models of a xor b xor c", "logic_satisfiable", R"({})", nullptr, nullptr},
    // logic_tautology
    {"is p | ~p a tautology", "logic_tautology", R"({})", nullptr, nullptr},
    {"check whether (p & q) -> p is a tautology", "logic_tautology", R"({})", nullptr, nullptr},
    {"is p -> (q -> p) always true, a tautology", "logic_tautology", R"({})", nullptr, nullptr},
    {"tautology test for (p -> q) | (q -> p)", "logic_tautology", R"({})", nullptr, nullptr},
    {"is (p -> q) -> (~q -> ~p) a tautology", "logic_tautology", R"({})", nullptr, nullptr},
    {"prove that p | ~p is a tautology", "logic_tautology", R"({})", nullptr, nullptr},
    {"is p or not p always true", "logic_tautology", R"({})", nullptr, nullptr},
    {"is (p & q) -> p valid", "logic_tautology", R"({})", nullptr, nullptr},
    {"is p -> p a tautology?", "logic_tautology", R"({})", nullptr, nullptr},
    {"check whether the formula (a -> b) | (b -> a) is valid", "logic_tautology", R"({})", nullptr, nullptr},
    {"is ~(p & ~p) true for every assignment", "logic_tautology", R"({})", nullptr, nullptr},
    {"tautology? p | q | ~q", "logic_tautology", R"({})", nullptr, nullptr},
    {"is the statement p -> (p | q) always true", "logic_tautology", R"({})", nullptr, nullptr},
    {"find a falsifying assignment of (p -> q) -> (q -> p)", "logic_tautology", R"({})", nullptr, nullptr},
    {"is p implies p or q a tautology", "logic_tautology", R"({})", nullptr, nullptr},
    // logic_contradiction
    {"is p & ~p always false, a contradiction", "logic_contradiction", R"({})", nullptr, nullptr},
    {"check if (p -> q) & p & ~q is a contradiction", "logic_contradiction", R"({})", nullptr, nullptr},
    {"contradiction test for a & ~a", "logic_contradiction", R"({})", nullptr, nullptr},
    {"is the formula (p | q) & ~p & ~q a contradiction", "logic_contradiction", R"({})", nullptr, nullptr},
    {"is (p & q) & ~p a contradiction", "logic_contradiction", R"({})", nullptr, nullptr},
    {"show that p & ~p is a contradiction", "logic_contradiction", R"({})", nullptr, nullptr},
    {"is p and not p a contradiction", "logic_contradiction", R"({})", nullptr, nullptr},
    {"is a & ~a always false", "logic_contradiction", R"({})", nullptr, nullptr},
    {"is (p | q) & ~p & ~q unsatisfiable", "logic_contradiction", R"({})", nullptr, nullptr},
    {"is the formula p <-> ~p a contradiction", "logic_contradiction", R"({})", nullptr, nullptr},
    {"check if x & ~x is a contradiction", "logic_contradiction", R"({})", nullptr, nullptr},
    {"is p xor p false for every assignment", "logic_contradiction", R"({})", nullptr, nullptr},
    {"contradiction or not: (a -> b) & a & ~b", "logic_contradiction", R"({})", nullptr, nullptr},
    {"show that (p & q) & ~q is always false", "logic_contradiction", R"({})", nullptr, nullptr},
    {"is p & ~p false under every assignment", "logic_contradiction", R"({})", nullptr, nullptr},
    // logic_equivalence
    {"are p -> q and ~p | q equivalent", "logic_equivalence", R"({})", nullptr, nullptr},
    {"is ~(p | q) logically equivalent to ~p & ~q", "logic_equivalence", R"({})", nullptr, nullptr},
    {"check if p & q is equivalent to q & p", "logic_equivalence", R"({})", nullptr, nullptr},
    {"logical equivalence of p -> q and q -> p", "logic_equivalence", R"({})", nullptr, nullptr},
    {"are ~(p & q) and ~p | ~q logically equivalent", "logic_equivalence", R"({})", nullptr, nullptr},
    {"is p -> q equivalent to ~q -> ~p", "logic_equivalence", R"({})", nullptr, nullptr},
    {"are p -> q and ~q -> ~p equivalent", "logic_equivalence", R"({})", nullptr, nullptr},
    {"is p & (q | r) equivalent to (p & q) | (p & r)", "logic_equivalence", R"({})", nullptr, nullptr},
    {"do ~(p | q) and ~p & ~q have the same truth table", "logic_equivalence", R"({})", nullptr, nullptr},
    {"check equivalence of a xor b and (a | b) & ~(a & b)", "logic_equivalence", R"({})", nullptr, nullptr},
    {"De Morgan: is ~(a & b) equivalent to ~a | ~b", "logic_equivalence", R"({})", nullptr, nullptr},
    {"are the formulas p -> q and q -> p logically equivalent", "logic_equivalence", R"({})", nullptr, nullptr},
    {"is p <-> q the same as (p -> q) & (q -> p)", "logic_equivalence", R"({})", nullptr, nullptr},
    {"show that p | (p & q) is logically equivalent to p", "logic_equivalence", R"({})", nullptr, nullptr},
    {"where do p -> q and q -> p differ", "logic_equivalence", R"({})", nullptr, nullptr},
    // minimal_dnf
    {"minimal DNF of (p & q) | (p & ~q)", "minimal_dnf", R"({})", nullptr, nullptr},
    {"what is the minimal DNF of p xor q", "minimal_dnf", R"({})", nullptr, nullptr},
    {"give a minimal DNF for ~(p & q)", "minimal_dnf", R"({})", nullptr, nullptr},
    {"minimal DNF for A & B & C | A & B & ~C", "minimal_dnf", R"({})", nullptr, nullptr},
    {"simplify to minimal DNF: p & q | p & ~q", "minimal_dnf", R"({})", nullptr, nullptr},
    {"compute the minimal DNF of (p -> q) & p", "minimal_dnf", R"({})", nullptr, nullptr},
    {"simplify p and not p", "minimal_dnf", R"({})", nullptr, nullptr},
    {"minimize p & q | p & ~q | ~p & q", "minimal_dnf", R"({})", nullptr, nullptr},
    {"reduce (a | b) & (a | c) to minimal DNF", "minimal_dnf", R"({})", nullptr, nullptr},
    {"minimal disjunctive normal form of p <-> q", "minimal_dnf", R"({})", nullptr, nullptr},
    {"shortest sum of products for x & y | x & ~y & z", "minimal_dnf", R"({})", nullptr, nullptr},
    {"simplify the formula (p & q) | (p & ~q) to a minimal sum of products", "minimal_dnf", R"({})", nullptr, nullptr},
    {"what is the simplest DNF of a xor b xor c", "minimal_dnf", R"({})", nullptr, nullptr},
    {"boolean simplification of ~(~a | ~b)", "minimal_dnf", R"({})", nullptr, nullptr},
    {"simplify a or a and b", "minimal_dnf", R"({})", nullptr, nullptr},
    // minimal_cnf
    {"minimal cnf of (p | q) & (p | ~q)", "minimal_cnf", R"({})", nullptr, nullptr},
    {"find the minimal conjunctive normal form of p & q | r", "minimal_cnf", R"({})", nullptr, nullptr},
    {"what is the minimal CNF of p xor q", "minimal_cnf", R"({})", nullptr, nullptr},
    {"give the minimal CNF of ~(p | q)", "minimal_cnf", R"({})", nullptr, nullptr},
    {"minimal CNF for (A | B) & (A | ~B)", "minimal_cnf", R"({})", nullptr, nullptr},
    {"minimal conjunctive normal form for (a & b) | c", "minimal_cnf", R"({})", nullptr, nullptr},
    {"minimal CNF: a xor b", "minimal_cnf", R"({})", nullptr, nullptr},
    {"write p <-> q as a minimal product of sums", "minimal_cnf", R"({})", nullptr, nullptr},
    {"fewest clauses CNF for (p | q) & (p | ~q) & (~p | q)", "minimal_cnf", R"({})", nullptr, nullptr},
    {"convert ~(a & b) | c to minimal CNF", "minimal_cnf", R"({})", nullptr, nullptr},
    {"minimum product-of-sums form of x & y | ~x & ~y", "minimal_cnf", R"({})", nullptr, nullptr},
    {"minimize (a | b) & (a | ~b) as a CNF", "minimal_cnf", R"({})", nullptr, nullptr},
    {"how many clauses does the minimal CNF of p xor q xor r have", "minimal_cnf", R"({})", nullptr, nullptr},
    // minimal_sop_minterms
    {"minimal sum of products of minterms 1, 3, 5, 7 with 3 variables", "minimal_sop_minterms",
     R"({"minterms":[1.0,3.0,5.0,7.0],"variables":3})", "expression", R"("C")"},
    {"minimal sum of products for minterms [0, 2, 8, 10] with 4 variables", "minimal_sop_minterms",
     R"({"minterms":[0,2,8,10],"variables":4})", "expression", R"("~B & ~D")"},
    {"minimal sum of products with minterms 3, 5, 6, 7, variables = 3", "minimal_sop_minterms",
     R"({"minterms":[3.0,5.0,6.0,7.0],"variables":3.0})", "expression", R"("A & B | A & C | B & C")"},
    {"minimal sum of products of minterms 0, 1, 2, 5, 6, 7 with 3 variables", "minimal_sop_minterms",
     R"({"minterms":[0.0,1.0,2.0,5.0,6.0,7.0],"variables":3})", "expression", R"("A & C | ~A & ~B | B & ~C")"},
    {"minimal sum of products for minterms [1, 2] with 2 variables", "minimal_sop_minterms",
     R"({"minterms":[1,2],"variables":2})", "expression", R"("A & ~B | ~A & B")"},
    {"minimise the function with minterms 0, 1, 2, 5 over 3 variables", "minimal_sop_minterms",
     R"({"minterms":[0,1,2,5],"variables":3})", "terms", R"(2)"},
    {"K-map with 4 variables and minterms 0, 2, 5, 7, 8, 10, 13, 15", "minimal_sop_minterms",
     R"({"minterms":[0,2,5,7,8,10,13,15],"variables":4})", "expression", R"("B & D | ~B & ~D")"},
    // Names no result of the capability: its values are read, the user confirms.
    {"Karnaugh map simplification: 3 variables, minterms 0, 1, 2, 3", "minimal_sop_minterms",
     R"({"minterms":[0,1,2,3],"variables":3})", nullptr, nullptr},
    // Names no result of the capability: its values are read, the user confirms.
    {"simplify minterms 1, 3, 7, 11, 15 with don't cares 0, 2, 5 over 4 variables", "minimal_sop_minterms",
     R"({"minterms":[1,3,7,11,15],"variables":4,"dont_cares":[0,2,5]})", nullptr, nullptr},
    {"minimal SOP for 4 variables, minterms 4, 5, 6, 7, 12, 13, 14, 15", "minimal_sop_minterms",
     R"({"minterms":[4,5,6,7,12,13,14,15],"variables":4})", "expression", R"("B")"},
    // Names no result of the capability: its values are read, the user confirms.
    {"sum of minterms 1, 2, 4, 7 with 3 variables: simplest expression", "minimal_sop_minterms",
     R"({"minterms":[1,2,4,7],"variables":3})", nullptr, nullptr},
    {"Quine-McCluskey on minterms 0, 1, 2, 8, 10 with 4 variables", "minimal_sop_minterms",
     R"({"minterms":[0,1,2,8,10],"variables":4})", "terms", R"(2)"},
    {"minterms [1, 2], 2 variables: minimal sum of products", "minimal_sop_minterms",
     R"({"minterms":[1,2],"variables":2})", "terms", R"(2)"},
    // Names no result of the capability: its values are read, the user confirms.
    {"F = Σm(0, 2, 4, 6) in 3 variables, minimize", "minimal_sop_minterms",
     R"({"minterms":[0,2,4,6],"variables":3})", nullptr, nullptr},
    {"minimize with minterms 0, 1, 4, 5 and don't cares 2, 6, 7 for 3 variables", "minimal_sop_minterms",
     R"({"minterms":[0,1,4,5],"variables":3,"dont_cares":[2,6,7]})", "expression", R"("~B")"},
    {"how many terms in the minimal SOP of minterms 0, 3, 5, 6 with 3 variables", "minimal_sop_minterms",
     R"({"minterms":[0,3,5,6],"variables":3})", "terms", R"(4)"},
    {"minimal sum of products: variables = 4, minterms = [0, 5, 10, 15]", "minimal_sop_minterms",
     R"({"minterms":[0,5,10,15],"variables":4})", "terms", R"(4)"},
    {"Find the minimal sum of products for F(A, B, C) = Σm(0, 2, 4).", "minimal_sop_minterms",
     R"({"minterms":[0,2,4],"variables":3})", "terms", R"(2)"},
    {"simplify F(A,B,C) = sum m(3, 5, 6, 7)", "minimal_sop_minterms",
     R"({"minterms":[3,5,6,7],"variables":3})", "terms", R"(3)"},
    {"minimal SOP of minterms 1, 3, 5, 7 in three variables", "minimal_sop_minterms",
     R"({"minterms":[1,3,5,7]})", nullptr, nullptr},
};

// The last two fields of a row are set together or null together. The value is JSON text, so an
// expression keeps its inner quotes while a term count is a bare number. A count suits a question
// whose size is the point: minterms 0, 3, 5, 6 over three variables are 000, 011, 101 and 110, no
// two of which differ in a single bit, so nothing merges and 4 terms remain. F(A, B, C) = Σm(0, 2,
// 4) expects variables 3 from its three letters, whereas "in three variables" expects the minterms
// alone and no result.
TEST(LogicWording, ReadsCapabilityAndInputsAndAnswers) { testing::expect_read(kWorded); }

// Keeps the table a check of unfamiliar wording: a row that was also a documented question would
// no longer show that the reader copes with phrasing it was not given. When a question from this
// table is added to the documented ones, its row here needs a different wording.
TEST(LogicWording, NoneIsADocumentedQuestion) { testing::expect_none_documented(kWorded); }

}  // namespace
}  // namespace wy::dm
