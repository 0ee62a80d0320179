// Logic questions in a user's own words on the real pack, each read as its
// capability; those stating numbers and lists are read with them and answered.
#include <gtest/gtest.h>

#include <string>

#include "ask/ask.hpp"
#include "model/dm_model.hpp"
#include "answer.hpp"

namespace wy::dm {
namespace {

using testing::text_at;

struct Worded {
    const char* question;
    const char* capability;
    const char* inputs;      // the reply's "inputs" as compact JSON
    const char* expression;  // the answer's first value
};

const Worded kWorded[] = {
    {"minimal sum of products of minterms 1, 3, 5, 7 with 3 variables", "minimal_sop_minterms",
     R"({"minterms":[1.0,3.0,5.0,7.0],"variables":3})", R"("C")"},
    {"minimal sum of products for minterms [0, 2, 8, 10] with 4 variables", "minimal_sop_minterms",
     R"({"minterms":[0,2,8,10],"variables":4})", R"("~B & ~D")"},
    {"minimal sum of products with minterms 3, 5, 6, 7, variables = 3", "minimal_sop_minterms",
     R"({"minterms":[3.0,5.0,6.0,7.0],"variables":3.0})", R"("A & B | A & C | B & C")"},
    {"minimal sum of products of minterms 0, 1, 2, 5, 6, 7 with 3 variables", "minimal_sop_minterms",
     R"({"minterms":[0.0,1.0,2.0,5.0,6.0,7.0],"variables":3})", R"("A & C | ~A & ~B | B & ~C")"},
    {"minimal sum of products for minterms [1, 2] with 2 variables", "minimal_sop_minterms",
     R"({"minterms":[1,2],"variables":2})", R"("A & ~B | ~A & B")"},
};

TEST(LogicWording, ReadsCapabilityAndInputs) {
    for (const Worded& w : kWorded) {
        SCOPED_TRACE(w.question);
        JsonValue r = ask_question(dm_model(), w.question);
        EXPECT_EQ(text_at(r, "capability"), w.capability);
        EXPECT_EQ(text_at(r, "inputs"), w.inputs);
        ASSERT_EQ(text_at(r, "outcome"), "SOLVED") << text_at(r, "message");
        const JsonValue* answer = r.find("answer");
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(json_write(answer->find("values")->items()[0].items()[1]), w.expression);
    }
}

// A question reads values from its numbers and lists only, so a formula typed in
// a question is never read as an input: such a question must still open the
// right capability, which then asks for its formula.
struct FormulaWorded {
    const char* question;
    const char* capability;
};

const FormulaWorded kFormulaWorded[] = {
    {"evaluate the formula p -> q for p = true, q = false", "logic_evaluate"},
    {"truth value of p | q with p false and q false", "logic_evaluate"},
    {"what does p xor q evaluate to for p = 1, q = 1", "logic_evaluate"},
    {"evaluate p & q for p = true and q = false", "logic_evaluate"},
    {"evaluate the formula (p | q) & r with p = 1, q = 0, r = 1", "logic_evaluate"},
    {"truth table for p -> q", "truth_table"},
    {"make a truth table of (p & q) | r", "truth_table"},
    {"show the truth table of p xor q", "truth_table"},
    {"what are the minterms of A | B", "truth_table"},
    {"list the minterms of p -> q", "truth_table"},
    {"is (p | q) & ~p satisfiable", "logic_satisfiable"},
    {"can p & q & ~r be satisfied, is it satisfiable", "logic_satisfiable"},
    {"check satisfiability of (a | b) & ~a", "logic_satisfiable"},
    {"is the formula p & ~p satisfiable", "logic_satisfiable"},
    {"is (a -> b) & a & ~b satisfiable or not", "logic_satisfiable"},
    {"satisfiability of p & q", "logic_satisfiable"},
    {"is p | ~p a tautology", "logic_tautology"},
    {"check whether (p & q) -> p is a tautology", "logic_tautology"},
    {"is p -> (q -> p) always true, a tautology", "logic_tautology"},
    {"tautology test for (p -> q) | (q -> p)", "logic_tautology"},
    {"is (p -> q) -> (~q -> ~p) a tautology", "logic_tautology"},
    {"prove that p | ~p is a tautology", "logic_tautology"},
    {"is p & ~p always false, a contradiction", "logic_contradiction"},
    {"check if (p -> q) & p & ~q is a contradiction", "logic_contradiction"},
    {"contradiction test for a & ~a", "logic_contradiction"},
    {"is the formula (p | q) & ~p & ~q a contradiction", "logic_contradiction"},
    {"is (p & q) & ~p a contradiction", "logic_contradiction"},
    {"show that p & ~p is a contradiction", "logic_contradiction"},
    {"are p -> q and ~p | q equivalent", "logic_equivalence"},
    {"is ~(p | q) logically equivalent to ~p & ~q", "logic_equivalence"},
    {"check if p & q is equivalent to q & p", "logic_equivalence"},
    {"logical equivalence of p -> q and q -> p", "logic_equivalence"},
    {"are ~(p & q) and ~p | ~q logically equivalent", "logic_equivalence"},
    {"is p -> q equivalent to ~q -> ~p", "logic_equivalence"},
    {"minimal DNF of (p & q) | (p & ~q)", "minimal_dnf"},
    {"what is the minimal DNF of p xor q", "minimal_dnf"},
    {"give a minimal DNF for ~(p & q)", "minimal_dnf"},
    {"minimal DNF for A & B & C | A & B & ~C", "minimal_dnf"},
    {"simplify to minimal DNF: p & q | p & ~q", "minimal_dnf"},
    {"compute the minimal DNF of (p -> q) & p", "minimal_dnf"},
    {"minimal cnf of (p | q) & (p | ~q)", "minimal_cnf"},
    {"find the minimal conjunctive normal form of p & q | r", "minimal_cnf"},
    {"what is the minimal CNF of p xor q", "minimal_cnf"},
    {"give the minimal CNF of ~(p | q)", "minimal_cnf"},
    {"minimal CNF for (A | B) & (A | ~B)", "minimal_cnf"},
};

TEST(LogicWording, FormulaQuestionsReadAsTheirCapabilityAndAskForTheFormula) {
    for (const FormulaWorded& w : kFormulaWorded) {
        SCOPED_TRACE(w.question);
        JsonValue r = ask_question(dm_model(), w.question);
        EXPECT_EQ(text_at(r, "capability"), w.capability);
        EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
    }
}

}  // namespace
}  // namespace wy::dm
