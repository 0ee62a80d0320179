// The formula reader's trees and refusals, and the evaluation of a tree on one
// assignment and on every row of its truth table.
#include <gtest/gtest.h>

#include <string>

#include "procedure_fixture.hpp"
#include "procedures/logic/formula.hpp"

namespace wy::dm::testing {
namespace {

// Reads formula text into nested tuples such as ('AND', left, right) with a list of the variables,
// and compares the printed pair or the refusal message. Later tests evaluate formulas and trees,
// on one assignment or on every row of a truth table. The variable list ties the two halves
// together: it is sorted, not in order of appearance, and its order decides which row belongs to
// which assignment.
struct ReadCase {
    std::string formula;
    const char* expected;  // repr of (tree, variables), or the refusal's message
};

// Gives the printed pair on success and the bare message on refusal, so one expected string serves
// for either outcome.
std::string read(const std::string& formula) {
    PyValueResult r = logic_parse_formula(PyValue(formula));
    return r.ok() ? show(r) : refusal_of(r);
}

TEST(LogicFormulaReader, PrecedenceAndAssociativity) {
    // The nesting shows what binds tighter: in p | q & r the AND sits inside the OR. A chain of ->
    // groups to the right, a chain of & to the left. A word operator must stand alone, so pandq is
    // a single variable.
    const ReadCase cases[] = {
        {"p | q & r", "(('OR', ('VAR', 'p'), ('AND', ('VAR', 'q'), ('VAR', 'r'))), ['p', 'q', 'r'])"},
        {"p ^ q | r", "(('OR', ('XOR', ('VAR', 'p'), ('VAR', 'q')), ('VAR', 'r')), ['p', 'q', 'r'])"},
        {"a <-> b -> c", "(('IFF', ('VAR', 'a'), ('IMP', ('VAR', 'b'), ('VAR', 'c'))), ['a', 'b', 'c'])"},
        {"p -> q -> r", "(('IMP', ('VAR', 'p'), ('IMP', ('VAR', 'q'), ('VAR', 'r'))), ['p', 'q', 'r'])"},
        {"p & q & r", "(('AND', ('AND', ('VAR', 'p'), ('VAR', 'q')), ('VAR', 'r')), ['p', 'q', 'r'])"},
        {"~~p & q", "(('AND', ('NOT', ('NOT', ('VAR', 'p'))), ('VAR', 'q')), ['p', 'q'])"},
        {"TRUE or 0", "(('OR', ('CONST', True), ('CONST', False)), [])"},
        // Upper case sorts before "_", which sorts before lower case; T and F are variables.
        {"b & _x & A", "(('AND', ('AND', ('VAR', 'b'), ('VAR', '_x')), ('VAR', 'A')), ['A', '_x', 'b'])"},
        {"T & F", "(('AND', ('VAR', 'T'), ('VAR', 'F')), ['F', 'T'])"},
        {"pandq", "(('VAR', 'pandq'), ['pandq'])"},
    };
    for (const ReadCase& c : cases) EXPECT_EQ(read(c.formula), c.expected) << c.formula;
}

TEST(LogicFormulaReader, EverySpellingOfTheOperatorsGivesOneTree) {
    const std::string tree = read("p & ~q");
    // Parentheses only group and leave no node of their own, so (p) & (~(q)) gives the same tree
    // as the bare form.
    for (const char* f : {"p AND NOT q", "p and not q", "p ∧ ¬q", "p && !q", "(p) & (~(q))"}) EXPECT_EQ(read(f), tree) << f;
    EXPECT_EQ(read("p <=> q"), read("p ↔ q"));
    EXPECT_EQ(read("p => q"), read("p implies q"));
    EXPECT_EQ(read("p ⊕ q"), read("p xor q"));
}

TEST(LogicFormulaReader, Refusals) {
    const std::string twelve = "a & b & c & d & e & f & g & h & i & j & k & l";
    // Several rows fix which refusal wins. 401 spaces are too long and not empty, so the length is
    // tested first. In 10 and 1p the 1 is read as a constant and the rest is left over, while 2p
    // cannot be read at all. The echoed text stops after nine characters: $abcdefghijkl is shown
    // as $abcdefgh.
    const ReadCase cases[] = {
        {"", "the formula is empty"},
        {"   ", "the formula is empty"},
        {std::string(401, ' '), "the formula is too long (at most 400 characters)"},
        {std::string(399, ' ') + "p", "(no refusal)"},  // exactly 400 characters
        {"p &", "the formula is incomplete or malformed"},
        {"& p", "the formula is incomplete or malformed"},
        {"()", "the formula is incomplete or malformed"},
        {"p & )", "the formula is incomplete or malformed"},
        {"~", "the formula is incomplete or malformed"},
        {"(p", "unbalanced parentheses in the formula"},
        {"((p)", "unbalanced parentheses in the formula"},
        {"(p q)", "unbalanced parentheses in the formula"},
        {"p)", "unexpected symbols at the end of the formula"},
        {"p q", "unexpected symbols at the end of the formula"},
        {"10", "unexpected symbols at the end of the formula"},
        {"1p", "unexpected symbols at the end of the formula"},
        {"p <= q", "cannot read the formula at '<= q'"},
        {"p   #", "cannot read the formula at '#'"},
        {"p & $abcdefghijkl", "cannot read the formula at '$abcdefgh'"},
        {"2p", "cannot read the formula at '2p'"},
        {"é", "cannot read the formula at 'é'"},
        {"p & & q %", "cannot read the formula at '%'"},  // every token is read before parsing
        {twelve, "(no refusal)"},
        {twelve + " & m", "at most 12 variables"},
    };
    for (const ReadCase& c : cases) {
        PyValueResult r = logic_parse_formula(PyValue(c.formula));
        EXPECT_EQ(refusal_of(r), c.expected) << c.formula;
    }
}

TEST(LogicTruthTable, RowsNumberTheFirstVariableMostSignificant) {
    // Without a second argument the variables come from the formula itself.
    auto table = [](const char* f, PyValue vars = PyValue()) { return show(logic_truth_table(PyValue(f), vars)); };
    // The row number written in binary is the assignment, with p as the high bit: row 2 is 10, p
    // true and q false, the one row where p -> q fails.
    EXPECT_EQ(table("p -> q"), "([True, True, False, True], ['p', 'q'])");
    EXPECT_EQ(table("q | p"), "([False, True, True, True], ['p', 'q'])");
    EXPECT_EQ(table("1"), "([True], [])");
    EXPECT_EQ(table("0 & p"), "([False, False], ['p'])");
    EXPECT_EQ(table("p ^ q"), "([False, True, True, False], ['p', 'q'])");
    EXPECT_EQ(table("p <-> q"), "([True, False, False, True], ['p', 'q'])");
    // A given list is used as it is; an empty one counts as none.
    EXPECT_EQ(table("p", L({"p", "q", "r"})), "([False, False, False, False, True, True, True, True], ['p', 'q', 'r'])");
    EXPECT_EQ(table("p", L({})), "([False, True], ['p'])");
    // 5 is 101 in binary: a takes the 4, b the missing 2, c the 1.
    EXPECT_EQ(show(logic_row_assignment(5, L({"a", "b", "c"}))), "{'a': True, 'b': False, 'c': True}");
    // No variables still leave one row, the empty assignment, which is why the table of 1 above
    // has a single entry.
    EXPECT_EQ(show(logic_row_assignment(0, L({}))), "{}");
}

TEST(LogicTruthTable, BothOperandsAreEvaluated) {
    // The right operand is read although the left one already decides.
    PyValue tree = make_tuple({"AND", make_tuple({"CONST", false}), make_tuple({"VAR", "z"})});
    // False AND anything is False, so stopping early would return a value; the missing z must
    // surface as a key error instead.
    EXPECT_EQ(show(logic_eval_tree(tree, D({}))), "Key(\"'z'\")");
    // The given list is not completed from the formula: z stays unassigned, and the error comes
    // through the table as well.
    EXPECT_EQ(show(logic_truth_table(PyValue("p & z"), L({"p"}))), "Key(\"'z'\")");
}

}  // namespace
}  // namespace wy::dm::testing
