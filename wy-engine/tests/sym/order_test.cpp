// The canonical order and the shared queries: coefficient split and rebuild,
// free symbols, and the sign extraction of odd and even functions.
#include <gtest/gtest.h>

#include "expr_builder.hpp"

namespace wy::test {
namespace {

// Checks the order in which expressions are ranked and the queries that rely on how terms are
// stored. Comparison results are reduced to -1, 0 or 1 so that tables can state them as plain
// integers. Sums are built with the operators and then examined through their stored arguments or
// through the splitting, sign and symbol queries.
int sign(std::strong_ordering o) { return o < 0 ? -1 : o > 0 ? 1 : 0; }

// The kind of node decides first, so 100 comes before pi despite its value. Sums compare term by
// term: x + z against x + y + z is settled by z after y, before length matters.
TEST(ExprOrder, ComparesByVariantThenByContent) {
    Ex x = sym("x"), y = sym("y"), z = sym("z");
    struct Case {
        const char* why;
        Ex a, b;
        int expected;
    } cases[] = {
        {"numbers by value", q(1, 2), q(1, 3), 1},
        {"a number before pi", 100, pi(), -1},
        {"pi before E", pi(), E(), -1},
        {"E before every symbol", E(), sym("A"), -1},
        {"NaN equals NaN", nan(), nan(), 0},
        {"a name before its extension", x, sym("x1"), -1},
        {"bytes: X before x", sym("X"), x, -1},
        {"a prefix list first", x + y, x + y + z, -1},
        {"the second term decides", x + z, x + y + z, 1},
        {"a product before a power", 2 * x, power(x, 2), -1},
        {"powers by base, then exponent", power(x, 3), power(x, 2), 1},
        {"functions by kind, then argument", fn(FuncKind::Cos, x), fn(FuncKind::Sin, y), 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sign(sym_expr_cmp(*c.a, *c.b)), c.expected) << c.why;
        // Swapping the operands must flip the sign, which sorting relies on.
        EXPECT_EQ(sign(sym_expr_cmp(*c.b, *c.a)), -c.expected) << c.why << " (swapped)";
    }
}

TEST(ExprOrder, SumTermsStandInCanonicalOrder) {
    Ex x = sym("x"), y = sym("y");
    // Added in nearly the reverse of the canonical order, so the constructor has to sort.
    Ex sum = fn(FuncKind::Sin, x) + power(x, 2) + 2 * y + x + 3;  // 3 + x + 2*y + x**2 + sin(x)
    ASSERT_EQ(sum.e->form, ExprForm::Add);
    std::vector<std::string> terms;
    // Reads the stored terms one by one, because the printed sum may order them differently.
    for (const ExprRef& t : sum.e->args) terms.push_back(sym_expr_to_text(*t));
    EXPECT_EQ(terms, (std::vector<std::string>{"3", "x", "2*y", "x**2", "sin(x)"}));
}

TEST(ExprOrder, SplitsAndRebuildsCoefficients) {
    Ex x = sym("x"), y = sym("y");
    auto [c1, r1] = sym_split_coefficient((-3 * x * y).e);
    EXPECT_EQ(c1, -3);
    EXPECT_EQ(text(r1), "x*y");
    auto [c2, r2] = sym_split_coefficient((x * y).e);
    EXPECT_EQ(c2, 1);
    EXPECT_EQ(text(r2), "x*y");
    // A plain number is all coefficient and leaves 1, so coefficient times rest still gives the
    // number back.
    auto [c3, r3] = sym_split_coefficient(Ex(5).e);
    EXPECT_EQ(c3, 5);
    EXPECT_EQ(text(r3), "1");

    EXPECT_EQ(text(sym_coeff_mul(2, (x + 1).e)), "2*x + 2");
    EXPECT_EQ(text(sym_coeff_mul(1, x.e)), "x");
    EXPECT_EQ(text(sym_coeff_mul(0, x.e)), "0");
}

// The first term that is not a number decides: x - y starts with x, so nothing is extracted, while
// -x - y becomes x + y.
TEST(ExprOrder, ExtractsALeadingMinus) {
    Ex x = sym("x"), y = sym("y");
    auto extracted = [](Ex e) -> std::string {
        auto v = sym_extract_minus(e.e);
        return v ? text(*v) : "nothing";
    };
    EXPECT_EQ(extracted(-x), "x");
    EXPECT_EQ(extracted(x - y), "nothing");
    EXPECT_EQ(extracted(-x - y), "x + y");
    EXPECT_EQ(extracted(-2), "2");
    EXPECT_TRUE(sym_reads_negative((3 - x).e));  // the number is skipped
    // Stored as -3 + x; with the -3 skipped, x decides.
    EXPECT_FALSE(sym_reads_negative((x - 3).e));
}

TEST(ExprOrder, FreeSymbolsInOrderOfFirstAppearance) {
    Ex x = sym("x"), y = sym("y");
    // x occurs in both terms but is listed once.
    EXPECT_EQ(sym_free_symbols(*(power(x, y) + fn(FuncKind::Sin, x))), (std::vector<std::string>{"x", "y"}));
    EXPECT_TRUE(sym_is_constant(*(pi() + root(2))));
    EXPECT_TRUE(sym_contains_symbol(*(x + y), "x"));
    EXPECT_FALSE(sym_contains_symbol(*(x + y), "X"));
}

}  // namespace
}  // namespace wy::test
