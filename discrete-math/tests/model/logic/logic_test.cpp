// The Logic capabilities through the engine with the real model: answers,
// refusals with the user's message, and the explanation each answer shows.
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <string>

#include "answer.hpp"
#include "ask/ask.hpp"
#include "py/work_limit.hpp"

namespace wy::dm::testing {
namespace {

// One row of a table: a capability, its JSON inputs and the text it should answer.
struct LogicCase {
    // The key and inputs are borrowed pointers. Literals are fine, but a request built at run time
    // must stay in a named string until the cases have run.
    const char* key;
    const char* inputs;
    // Owned, unlike the two pointers, so that a case can join a shared refusal prefix to its own
    // ending.
    std::string expected;  // named line, or "INVALID_INPUT: ..."
};

// Runs each case through the engine and compares the whole line, so a change in a field's name,
// order or format fails as surely as a wrong value.
void expect_logic_answers(const std::vector<LogicCase>& cases) {
    for (const LogicCase& c : cases) {
        // Names the case in a failure report, since the expectation below is one line shared by
        // all the tables.
        SCOPED_TRACE(std::string(c.key) + " " + c.inputs);
        Answer a = answer(c.key, c.inputs);
        // Solved answers are compared with their field names; anything else falls back to line(),
        // whose text starts with the outcome, as in "INVALID_INPUT: ...".
        EXPECT_EQ(a.outcome == "SOLVED" ? a.named_line() : a.line(), c.expected);
    }
}

// The conjunction is true in just one of its 2^12 = 4096 rows, the last, which makes the widest
// accepted table easy to check.
std::string twelve_variables() { return "a & b & c & d & e & f & g & h & i & j & k & l"; }

// Rows are numbered with the first variable as the highest bit. For p -> q the rows 00, 01, 10, 11
// give 1, 1, 0, 1, hence values "1101" and minterms 0, 1 and 3. Variables are sorted with capitals
// before small letters, so "b & A & a" has the columns A, a, b.
TEST(LogicTruthTables, Answers) {
    // A model, counterexample or witness is the lowest row that qualifies: (p -> q) -> p is false
    // in rows 0 and 1, and row 0 is shown. A formula without variables still has one row, so its
    // assignment is {} where one exists and null where none does.
    expect_logic_answers({
        {"truth_table", R"j({"formula": "p -> q"})j", R"j(variables=["p","q"] values="1101" true_rows=3 minterms=[0,1,3])j"},
        {"truth_table", R"j({"formula": "(p -> q) & (q -> r)"})j",
         R"j(variables=["p","q","r"] values="11010001" true_rows=4 minterms=[0,1,3,7])j"},
        {"truth_table", R"j({"formula": "A & ~B | C"})j",
         R"j(variables=["A","B","C"] values="01011101" true_rows=5 minterms=[1,3,4,5,7])j"},
        {"truth_table", R"j({"formula": "b & A & a"})j",
         R"j(variables=["A","a","b"] values="00000001" true_rows=1 minterms=[7])j"},
        {"truth_table", R"j({"formula": "p & ~p"})j", R"j(variables=["p"] values="00" true_rows=0 minterms=[])j"},
        {"truth_table", R"j({"formula": "1"})j", R"j(variables=[] values="1" true_rows=1 minterms=[0])j"},
        {"truth_table", R"j({"formula": "p & & q"})j",
         "INVALID_INPUT: Truth table and minterms: the formula is incomplete or malformed."},
        {"logic_satisfiable", R"j({"formula": "(p | q) & ~p & ~q"})j", "satisfiable=false models=0 first_model=null"},
        {"logic_satisfiable", R"j({"formula": "(A | B) & (~A | C) & ~C"})j",
         R"j(satisfiable=true models=1 first_model={"A":false,"B":true,"C":false})j"},
        {"logic_satisfiable", R"j({"formula": "~p"})j", R"j(satisfiable=true models=1 first_model={"p":false})j"},
        {"logic_satisfiable", R"j({"formula": "1"})j", "satisfiable=true models=1 first_model={}"},
        {"logic_tautology", R"j({"formula": "(p -> q) | (q -> p)"})j", "tautology=true false_rows=0 counterexample=null"},
        {"logic_tautology", R"j({"formula": "(p -> q) -> p"})j",
         R"j(tautology=false false_rows=2 counterexample={"p":false,"q":false})j"},
        {"logic_tautology", R"j({"formula": "0"})j", "tautology=false false_rows=1 counterexample={}"},
        {"logic_contradiction", R"j({"formula": "(p -> q) & p & ~q"})j", "contradiction=true true_rows=0 witness=null"},
        {"logic_contradiction", R"j({"formula": "p | q"})j",
         R"j(contradiction=false true_rows=3 witness={"p":false,"q":true})j"},
        {"logic_contradiction", R"j({"formula": "p <= q"})j",
         "INVALID_INPUT: Contradiction test: cannot read the formula at '<= q'."},
    });
    // Twelve variables are still accepted; the last check of this test adds m as a thirteenth and
    // must be refused.
    Answer wide = answer("truth_table", R"j({"formula": ")j" + twelve_variables() + R"j("})j");
    EXPECT_EQ(wide.value("true_rows"), "1");
    // One character for each of the 4096 rows, plus the two quotes around the JSON text.
    EXPECT_EQ(wide.value("values").size(), 4096u + 2);  // quoted
    EXPECT_EQ(answer("logic_tautology", R"j({"formula": ")j" + twelve_variables() + R"j( & m"})j").line(),
              "INVALID_INPUT: Tautology test: at most 12 variables.");
}

// Covers how the assignment text is read, which spellings of truth values pass, and which
// complaint is given when more than one could apply.
TEST(LogicEvaluation, AnswersAndRefusals) {
    // Pastes both texts into the JSON without escaping, so neither may contain a quote or a
    // backslash.
    auto evaluate = [](const char* formula, const char* assignment) {
        return std::string(R"j({"formula": ")j") + formula + R"j(", "assignment": ")j" + assignment + R"j("})j";
    };
    // These requests are named variables because LogicCase keeps only their c_str() pointers; a
    // temporary string would be gone before the cases run. Here p -> q fails with p true and q
    // false, so the conjunction is false.
    const std::string e1 = evaluate("(p -> q) & ~r", "p = true, q = false, r = false");
    const std::string e2 = evaluate("p | q -> r", "p = 1, q = 0, r = 1");
    // This request and the next vary the punctuation: a semicolon without spaces, then colons with
    // T and F.
    const std::string e3 = evaluate("p & q", "p=1;q=0");
    const std::string e4 = evaluate("p & q", "p: T, q: F");
    const std::string e5 = evaluate("p & q", "p is TRUE and q is true");
    // Only truth values are accepted, so 2 is refused instead of being taken as true for being
    // non-zero.
    const std::string e6 = evaluate("p | q -> r", "p = 2, q = 0, r = 0");
    // A capital AND does not separate assignments, although the small "and" of the request with
    // "is" does.
    const std::string e7 = evaluate("p & q", "p = 1 AND q = 0");
    const std::string e8 = evaluate("p & q", "p = true");
    // Names are case-sensitive: P does not supply p. The missing p is reported rather than the
    // unused P.
    const std::string e9 = evaluate("p", "P = True");
    const std::string e10 = evaluate("p", "p = 1, p = 0");
    // Both p and q are given, so the complaint is about the extra names, and it lists them
    // together.
    const std::string e11 = evaluate("p & q", "q = 0, p = 1, r = 1, s = 0");
    // Separators alone count as no values at all, which has its own message instead of the one for
    // a missing variable.
    const std::string e12 = evaluate("p", ", ;");
    // The conflict over p comes first in the text, but the unreadable x decides the message: the
    // text has to be readable throughout before its values are compared.
    const std::string e13 = evaluate("p", "p = 1, p = 0, x");
    // Repeating a variable is allowed when the values agree, here 1 and true; only a contradiction
    // is refused.
    const std::string e14 = evaluate("p", "p = 1, p = true");
    const std::string refused = "INVALID_INPUT: Evaluate a propositional formula: ";
    expect_logic_answers({
        {"logic_evaluate", e1.c_str(), "value=false"},
        {"logic_evaluate", e2.c_str(), "value=true"},
        {"logic_evaluate", e3.c_str(), "value=false"},
        {"logic_evaluate", e4.c_str(), "value=false"},
        {"logic_evaluate", e5.c_str(), "value=true"},
        {"logic_evaluate", e14.c_str(), "value=true"},
        {"logic_evaluate", e6.c_str(), refused + "write the truth values as 'p = true, q = 0, ...'."},
        {"logic_evaluate", e7.c_str(), refused + "write the truth values as 'p = true, q = 0, ...'."},
        {"logic_evaluate", e8.c_str(), refused + "no truth value given for q."},
        {"logic_evaluate", e9.c_str(), refused + "no truth value given for p."},
        {"logic_evaluate", e10.c_str(), refused + "p is given two values."},
        {"logic_evaluate", e11.c_str(), refused + "r, s does not occur in the formula."},
        {"logic_evaluate", e12.c_str(), refused + "no truth values given."},
        {"logic_evaluate", e13.c_str(), refused + "write the truth values as 'p = true, q = 0, ...'."},
    });
}

// Both formulas are compared over the union of their variables, in sorted order. For p -> q and q
// -> p the columns are 1101 and 1011, which differ in rows 1 and 2, so the counterexample is row
// 1: p false, q true. The limit also applies to the union: two sets of seven sharing g make 13.
// When neither formula can be read, the first one's error is reported.
TEST(LogicEquivalence, AnswersAndRefusals) {
    expect_logic_answers({
        {"logic_equivalence", R"j({"formula1": "(p -> q)", "formula2": "(~p | q)"})j",
         "equivalent=true differing_rows=0 counterexample=null"},
        {"logic_equivalence", R"j({"formula1": "~(p & q)", "formula2": "~p | ~q"})j",
         "equivalent=true differing_rows=0 counterexample=null"},
        {"logic_equivalence", R"j({"formula1": "p -> q", "formula2": "q -> p"})j",
         R"j(equivalent=false differing_rows=2 counterexample={"p":false,"q":true})j"},
        {"logic_equivalence", R"j({"formula1": "p", "formula2": "1"})j",
         R"j(equivalent=false differing_rows=1 counterexample={"p":false})j"},
        {"logic_equivalence", R"j({"formula1": "1", "formula2": "0"})j", "equivalent=false differing_rows=1 counterexample={}"},
        {"logic_equivalence", R"j({"formula1": "b", "formula2": "a"})j",
         R"j(equivalent=false differing_rows=2 counterexample={"a":false,"b":true})j"},
        {"logic_equivalence", R"j({"formula1": "a & b & c & d & e & f & g", "formula2": "g | h | i | j | k | l | m"})j",
         "INVALID_INPUT: Logical equivalence of two formulas: at most 12 variables in total."},
        {"logic_equivalence", R"j({"formula1": "(p", "formula2": "q q"})j",
         "INVALID_INPUT: Logical equivalence of two formulas: unbalanced parentheses in the formula."},
    });
}

// Minterms use A as the highest bit, so 1, 3, 5 and 7 of three variables are the odd rows, which
// is just C. Input order and repeats make no difference. With don't-cares 5 and 7, B & D can cover
// 5, 7, 13 and 15, while ~B & ~D covers 0, 2, 8 and 10; two terms of two literals suffice.
TEST(LogicMinimization, Answers) {
    // Minterms 0, 1, 2, 5, 6, 7 have two least covers of three terms, and the expected text fixes
    // which one is given. The six-variable parity formula has 32 true rows, no two differing in a
    // single variable, so nothing merges: 32 terms of 6 literals, 192 in all. Constants have their
    // own counts: a sum "0" has no terms, a sum "1" has one term without literals, and a product
    // "0" has one clause without literals.
    expect_logic_answers({
        {"minimal_sop_minterms", R"j({"minterms": [1, 3, 5, 7], "variables": 3})j", R"j(expression="C" terms=1 literals=1)j"},
        {"minimal_sop_minterms", R"j({"minterms": "1, 3, 5, 7", "variables": 3})j", R"j(expression="C" terms=1 literals=1)j"},
        {"minimal_sop_minterms", R"j({"minterms": [7, 1, 5, 3, 1], "variables": 3})j", R"j(expression="C" terms=1 literals=1)j"},
        {"minimal_sop_minterms", R"j({"minterms": [0, 1, 2, 5, 6, 7], "variables": 3})j",
         R"j(expression="A & C | ~A & ~B | B & ~C" terms=3 literals=6)j"},
        {"minimal_sop_minterms", R"j({"minterms": [0, 2, 8, 10, 13, 15], "dont_cares": [5, 7], "variables": 4})j",
         R"j(expression="B & D | ~B & ~D" terms=2 literals=4)j"},
        {"minimal_sop_minterms", R"j({"minterms": [], "dont_cares": [1], "variables": 2})j",
         R"j(expression="0" terms=0 literals=0)j"},
        {"minimal_sop_minterms", R"j({"minterms": [1], "variables": 1})j", R"j(expression="A" terms=1 literals=1)j"},
        {"minimal_sop_minterms", R"j({"minterms": [0], "variables": 1})j", R"j(expression="~A" terms=1 literals=1)j"},
        {"minimal_sop_minterms", R"j({"minterms": [0, 21, 42, 63], "dont_cares": [], "variables": 6})j",
         R"j(expression="A & B & C & D & E & F | A & ~B & C & ~D & E & ~F | ~A & B & ~C & D & ~E & F | ~A & ~B & ~C & ~D & ~E & ~F" terms=4 literals=24)j"},
        {"minimal_sop_minterms", R"j({"minterms": [8], "variables": 3})j",
         "INVALID_INPUT: Minimal sum of products from minterms (with don't-cares): minterms must be at most 7 in size."},
        {"minimal_sop_minterms", R"j({"minterms": [1], "dont_cares": [8], "variables": 3})j",
         "INVALID_INPUT: Minimal sum of products from minterms (with don't-cares): dont_cares must be at most 7 in size."},
        {"minimal_sop_minterms", R"j({"minterms": [5], "dont_cares": [5], "variables": 3})j",
         "INVALID_INPUT: Minimal sum of products from minterms (with don't-cares): a row cannot be both a minterm and a "
         "don't-care."},
        {"minimal_dnf", R"j({"formula": "(A & B) | (A & ~B & C)"})j", R"j(expression="A & B | A & C" terms=2 literals=4)j"},
        {"minimal_dnf", R"j({"formula": "(p & q) | (~p & q) | (p & ~q)"})j", R"j(expression="p | q" terms=2 literals=2)j"},
        {"minimal_dnf", R"j({"formula": "p | ~p"})j", R"j(expression="1" terms=1 literals=0)j"},
        {"minimal_dnf", R"j({"formula": "(a <-> b) ^ (c <-> d) ^ (e <-> f)"})j",
         R"j(expression="a & b & c & d & e & f | a & b & c & d & ~e & ~f | a & b & c & ~d & e & ~f | a & b & c & ~d & ~e & f | a & b & ~c & d & e & ~f | a & b & ~c & d & ~e & f | a & b & ~c & ~d & e & f | a & b & ~c & ~d & ~e & ~f | a & ~b & c & d & e & ~f | a & ~b & c & d & ~e & f | a & ~b & c & ~d & e & f | a & ~b & c & ~d & ~e & ~f | a & ~b & ~c & d & e & f | a & ~b & ~c & d & ~e & ~f | a & ~b & ~c & ~d & e & ~f | a & ~b & ~c & ~d & ~e & f | ~a & b & c & d & e & ~f | ~a & b & c & d & ~e & f | ~a & b & c & ~d & e & f | ~a & b & c & ~d & ~e & ~f | ~a & b & ~c & d & e & f | ~a & b & ~c & d & ~e & ~f | ~a & b & ~c & ~d & e & ~f | ~a & b & ~c & ~d & ~e & f | ~a & ~b & c & d & e & f | ~a & ~b & c & d & ~e & ~f | ~a & ~b & c & ~d & e & ~f | ~a & ~b & c & ~d & ~e & f | ~a & ~b & ~c & d & e & ~f | ~a & ~b & ~c & d & ~e & f | ~a & ~b & ~c & ~d & e & f | ~a & ~b & ~c & ~d & ~e & ~f" terms=32 literals=192)j"},
        {"minimal_dnf", R"j({"formula": "a & b & c & d & e & f & g"})j",
         "INVALID_INPUT: Minimal sum of products (DNF): at most 6 variables for minimization."},
        {"minimal_cnf", R"j({"formula": "(A | B) & (A | ~B | C)"})j", R"j(expression="(A | B) & (A | C)" clauses=2 literals=4)j"},
        {"minimal_cnf", R"j({"formula": "p ^ q"})j", R"j(expression="(p | q) & (~p | ~q)" clauses=2 literals=4)j"},
        {"minimal_cnf", R"j({"formula": "(A & ~B) | C"})j", R"j(expression="(A | C) & (~B | C)" clauses=2 literals=4)j"},
        {"minimal_cnf", R"j({"formula": "p & ~p"})j", R"j(expression="0" clauses=1 literals=0)j"},
        {"minimal_cnf", R"j({"formula": "a | b | c | d | e | f | g"})j",
         "INVALID_INPUT: Minimal product of sums (CNF): at most 6 variables for minimization."},
    });
}

// The function true where 2, 3 or 4 of six variables are true has a cyclic
// cover so large that a plain cover search runs for hours; every way of asking
// for it answers within a bounded number of work steps (the benchmark gives
// the time). Its least sum of products is 15 terms of 4 literals; its least
// product of sums, that of the function true where 0, 1, 5 or 6 are, 12
// clauses of 5.
TEST(LogicMinimization, SymmetricSixVariableFunctionOnEveryPath) {
    // At most one of a, b, c (or of d, e, f) true is ~(a & b | a & c | b & c).
    const std::string two_to_four =
        "~((~(a | b | c) & ~(d & e | d & f | e & f)) | (~(d | e | f) & ~(a & b | a & c | b & c)) | "
        "(a & b & c & (d & e | d & f | e & f)) | (d & e & f & (a & b | a & c | b & c)))";
    // Lists the same function by rows: 15 + 20 + 15 = 50 of the 64 row numbers have 2, 3 or 4 bits
    // set. Only the number of set bits matters, so the order of the variables does not.
    std::string minterms;
    for (unsigned r = 0; r < 64; ++r)
        if (std::popcount(r) >= 2 && std::popcount(r) <= 4) minterms += (minterms.empty() ? "" : ", ") + std::to_string(r);
    // Gives each path its own allowance and fails if the limit was reached.
    auto within_budget = [](const std::function<void()>& run) {
        // The step counter keeps running from one request to the next, so the limit is set
        // relative to its present value; a bare 200000 would also charge for earlier work.
        work_set_budget(work_steps() + 200000);
        run();
        // The budget is lifted before the check, so that it does not carry over into whatever runs
        // next.
        work_reset_budget();
        EXPECT_FALSE(work_take_limit_hit());
    };
    // Fifteen is the least possible. A term inside this function needs at least two plain and two
    // negated literals, so it covers at most one of the 15 rows with exactly two variables true,
    // and each of those needs its own term. 15 terms of 4 literals make 60.
    within_budget([&] {
        Answer dnf = answer("minimal_dnf", R"j({"formula": ")j" + two_to_four + R"j("})j");
        EXPECT_EQ(dnf.value("terms") + " " + dnf.value("literals"), "15 60") << dnf.line();
    });
    // The product must exclude the 14 rows with 0, 1, 5 or 6 true. A clause of 5 literals excludes
    // two neighbouring rows: six clauses pair the all-false row with each single-true row, six
    // more do the same at the all-true end, and 12 * 5 is 60.
    within_budget([&] {
        Answer cnf = answer("minimal_cnf", R"j({"formula": ")j" + two_to_four + R"j("})j");
        EXPECT_EQ(cnf.value("clauses") + " " + cnf.value("literals"), "12 60") << cnf.line();
    });
    // Starts from the row list, so no formula is parsed, and must reach the same counts as the
    // formula path.
    within_budget([&] {
        Answer sop = answer("minimal_sop_minterms", R"j({"minterms": [)j" + minterms + R"j(], "variables": 6})j");
        EXPECT_EQ(sop.value("terms") + " " + sop.value("literals"), "15 60") << sop.line();
        // Many covers have these counts, so the beginning of the expression is fixed too. The 30
        // characters include the opening quote of the JSON text.
        EXPECT_EQ(sop.value("expression").substr(0, 30), R"("A & B & ~C & ~E | A & ~B & C )");
    });
    // The same function asked as a sentence: reading the question and solving it have to fit in
    // one allowance together.
    within_budget([&] {
        JsonValue r = ask_question(dm_model(), "minimal sum of products of minterms " + minterms + " with 6 variables");
        EXPECT_EQ(text_at(r, "outcome"), "SOLVED") << text_at(r, "message");
        // The counts are looked for inside the answer's text, as entries of name, value and a
        // third, empty item.
        EXPECT_NE(text_at(r, "answer").find(R"(["terms",15,""],["literals",60,""])"), std::string::npos);
    });
}

// The bracketed part is true in 64 - 27 = 37 rows; where a, c and e are all true, the exclusive or
// turns its 7 true rows into 1, leaving 31.
TEST(LogicMinimization, DenseSixVariableFunctionAnswers) {
    // A dense six-variable function with many overlapping primes.
    Answer a = answer("minimal_dnf", R"j({"formula": "(a & ~b | c & ~d | e & ~f) ^ (a & c & e)"})j");
    // Only the outcome is checked, so the test holds for whichever cover is found.
    EXPECT_EQ(a.outcome, "SOLVED") << a.message;
}

}  // namespace
}  // namespace wy::dm::testing
