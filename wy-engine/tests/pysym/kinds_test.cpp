// The runtime meeting Expr and Poly values through the kinds' slots: equality
// (also against mpf values, whose rules come first), order, truth, int(),
// texts, JSON and dict lookups.
#include <gtest/gtest.h>

#include <limits>

#include "json/json.hpp"
#include "py/builtins_numeric.hpp"
#include "py/equality.hpp"
#include "py/exchange.hpp"
#include "py/fraction.hpp"
#include "py/hash.hpp"
#include "pympf/convert.hpp"
#include "pympf/kind.hpp"
#include "values.hpp"

namespace wy::test {
namespace {

// Puts Expr, Poly and mpf values through the runtime's generic operations and pins whose rules
// apply when two kinds meet. The builders make the operands, and shown() turns a value or an error
// into one text, so a table can hold both outcomes. Equality never fails and is tested in both
// orders; ordering can fail, and the error text tells which rule answered. number_expr reduces its
// ratio first, because mpq_class(n, d) leaves it as given.
PyValue number_expr(long n, long d) {
    mpq_class q(n, d);
    q.canonicalize();
    return sym_expr_to_value(make_number_expr(q));
}
// Does not reduce the ratio as number_expr does, so pass lowest terms.
PyValue frac(long n, long d) { return py_fraction_from_ratio(mpq_class(n, d)); }
// 64 bits hold any double exactly, so the mpf has the same value as x.
PyValue mpf_of(double x) {
    MpNumber n(64);
    mpfr_set_d(n.get(), x, MPFR_RNDN);
    return make_mpf(n.get());
}

TEST(SymbolicKinds, Equality) {
    struct Case {
        const char* what;
        PyValue a, b;
        bool equal;
    };
    // Numbers are compared by exact value. The double 0.5 is exactly 1/2, but the double 0.1 is
    // slightly more than 1/10, so only the first pair is equal.
    const Case kCases[] = {
        {"Expr(1/2) == Fraction(1, 2)", number_expr(1, 2), frac(1, 2), true},
        {"Expr(1/2) == 0.5 (exact binary value)", number_expr(1, 2), PyValue(0.5), true},
        {"Expr(1/10) == 0.1 (0.1 is not 1/10)", number_expr(1, 10), PyValue(0.1), false},
        {"Expr(1) == 'x'", number_expr(1, 1), PyValue("x"), false},
        {"x + 1 == 1 + x (one canonical tree)", S("x + 1"), S("1 + x"), true},
        {"Poly == the same Poly", poly("x**2 + 1"), poly("1 + x**2"), true},
        {"Poly in x == Poly in y", poly("y**2 + 1", "y"), poly("x**2 + 1"), false},
        {"Poly == its expression (a Poly equals only a Poly)", poly("x + 1"), S("x + 1"), false},
        {"Poly(2) == 2", poly("2"), PyValue(2), false},
        {"mpf(0.5) == Expr(1/2) (mpf rules: an Expr is no mpf number)", mpf_of(0.5), number_expr(1, 2), false},
        {"mpf(2) == Poly(2)", mpf_of(2), poly("2"), false},
    };
    // The swapped check matters most for the mixed kinds: an mpf and an Expr are unequal even with
    // the Expr on the left, where its own rule would find 1/2 equal to 0.5.
    for (const auto& c : kCases) {
        EXPECT_EQ(py_eq(c.a, c.b), c.equal) << c.what;
        EXPECT_EQ(py_eq(c.b, c.a), c.equal) << c.what << " (swapped)";
    }
}

TEST(SymbolicKinds, OrderThroughFloats) {
    PyResult<Ordering> pi_vs_3 = py_compare(S("pi"), PyValue(3));
    ASSERT_TRUE(pi_vs_3.ok());
    EXPECT_EQ(pi_vs_3.value(), Ordering::Greater);
    struct Case {
        const char* what;
        PyValue a, b;
        const char* error;
    };
    // These pairs run only in the order written. In the Expr and Poly row the message comes from
    // converting the Poly to a float, the same error that py_to_f64 gives for a Poly further down.
    const Case kFailures[] = {
        {"x vs 1", S("x"), PyValue(1), "error Type: Cannot convert expression to float"},
        {"Expr vs nan", S("1"), PyValue(std::numeric_limits<double>::quiet_NaN()), "error Unsupported: nan"},
        {"Expr vs Poly (the Expr's rule: floats)", S("1"), poly("x"), "error Type: a number is required"},
        {"Poly vs Poly (no order)", poly("x"), poly("x + 1"), "error Type: '<' not supported"},
        {"mpf vs Expr (the mpf's rule)", mpf_of(1), S("1"), "error Unsupported: nan or not a number"},
    };
    for (const auto& c : kFailures) {
        PyResult<Ordering> r = py_compare(c.a, c.b);
        ASSERT_FALSE(r.ok()) << c.what;
        // shown() is given a PyValueResult, so the error of the ordering is wrapped in one first.
        EXPECT_EQ(shown(PyValueResult(r.error())), c.error) << c.what;
    }
}

TEST(SymbolicKinds, TruthIntTextsAndJson) {
    EXPECT_FALSE(py_truthy(S("0")));
    EXPECT_TRUE(py_truthy(S("x - x + 1")));
    EXPECT_FALSE(py_truthy(poly("0")));
    EXPECT_TRUE(py_truthy(poly("x")));

    struct Case {
        const char* what;
        PyValueResult result;
        const char* shown;
    };
    // -7/2 is -3.5 and truncates toward zero to -3, where rounding down would give -4. An
    // expression with a free symbol has no float, so int() passes that conversion error on.
    const Case kCases[] = {
        {"int(-7/2) truncates the exact number", py_int(number_expr(-7, 2)), "int -3"},
        {"int(pi) goes through float", py_int(S("pi")), "int 3"},
        {"int(x)", py_int(S("x")), "error Type: Cannot convert expression to float"},
        {"int(Poly)", py_int(poly("x")), "error Type: unsupported operand for int"},
        {"abs(Expr)", py_abs(S("x")), "error Type: unsupported operand for abs"},
    };
    for (const auto& c : kCases) EXPECT_EQ(shown(c.result), c.shown) << c.what;
    EXPECT_EQ(py_to_f64(poly("x")).error(), type_error("a number is required"));

    EXPECT_EQ(py_str(poly("x**2 + 1")), "Poly(x**2 + 1, x, domain='QQ')");
    // A constant expression becomes a JSON number, one with a symbol becomes its text in quotes. A
    // Poly is written as its bare expression, without the generator and domain that str() shows.
    EXPECT_EQ(json_write(py_to_json(S("pi/2"))), "1.5707963267948966");
    EXPECT_EQ(json_write(py_to_json(S("x + 1"))), "\"x + 1\"");
    EXPECT_EQ(json_write(py_to_json(poly("x**2 + 1"))), "\"x**2 + 1\"");
}

// Neither kind has a hash; a Poly also equals nothing that has one, so a
// lookup of a key with a hash may pass it by.
TEST(SymbolicKinds, NoHash) {
    EXPECT_FALSE(py_hash(poly("x")).has_value());
    EXPECT_FALSE(py_hash(S("x")).has_value());
    EXPECT_TRUE(py_equals_no_hashable(poly("x")));
    // An Expr can equal a plain number, as Expr(1/2) == 0.5 does above, so a lookup may not skip
    // it.
    EXPECT_FALSE(py_equals_no_hashable(S("x")));
}

}  // namespace
}  // namespace wy::test
