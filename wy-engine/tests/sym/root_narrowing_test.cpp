// The narrowing of an isolating interval ends on the record that halving it
// step by step gives, whichever way it gets there: a guessed rational root,
// walks straight to a depth, or halvings one by one.
#include <gtest/gtest.h>

#include <string>

#include "sym/poly_sign.hpp"
#include "sym/real_roots.hpp"
#include "sym/root_narrowing.hpp"

namespace wy::test {
namespace {

mpq_class Q(const std::string& text) {
    mpq_class q(text);
    q.canonicalize();
    return q;
}

mpz_class power(unsigned long base, unsigned long exponent) {
    mpz_class z;
    mpz_ui_pow_ui(z.get_mpz_t(), base, exponent);
    return z;
}

// The product of (x - r) over the roots, times x**2 - 2 when asked.
Coeffs with_roots(const std::vector<mpq_class>& roots, bool root_two = false) {
    Poly p = sym_poly_constant("x", 1);
    for (const mpq_class& r : roots) p = sym_poly_mul(p, {-r, mpq_class(1)});
    if (root_two) p = sym_poly_mul(p, {mpq_class(-2), mpq_class(0), mpq_class(1)});
    return p.coeffs;
}

// Halving (lo, hi) one step at a time: until it is no wider than 1/(2 D²),
// for at most 4000 halvings and then as many again (where the first walk
// leaves the count), or until a midpoint is the root; then the rational of
// denominator at most D nearest to the middle, when it is the root.
RealRoot halved(const Coeffs& s, RealRoot r) {
    const SignPoly sign = sym_sign_poly(s);
    if (sym_sign_at(sign, r.hi) == 0) return RealRoot::exactly(r.hi);
    const mpz_class d = sym_root_denominator_bound(s);
    const mpq_class tol(mpz_class(1), mpz_class(2 * d * d));
    const int below = sym_sign_at(sign, r.lo);
    for (int step = 0; step < 8000 && r.hi - r.lo > tol; ++step) {
        mpq_class mid = (r.lo + r.hi) / 2;
        int at = sym_sign_at(sign, mid);
        if (at == 0) return RealRoot::exactly(mid);
        (at == below ? r.lo : r.hi) = mid;
    }
    mpq_class c = sym_limit_denominator((r.lo + r.hi) / 2, d).value();
    if (r.lo < c && c < r.hi && sym_sign_at(sign, c) == 0) return RealRoot::exactly(c);
    return r;
}

std::string show(const RealRoot& r) {
    if (r.exact()) return r.lo.get_str();
    return "(" + r.lo.get_str() + ", " + r.hi.get_str() + ")";
}

TEST(RootNarrowing, EndsWhereHalvingStepByStepEnds) {
    const mpz_class ten40 = power(10, 40), two4500 = power(2, 4500);
    std::vector<mpq_class> close;
    for (long k = 1; k <= 10; ++k) close.push_back(mpq_class(k) / ten40);
    const struct Case {
        Coeffs s;
        mpq_class lo, hi;
        const char* why;
    } cases[] = {
        {with_roots({}, true), 1, 2, "x**2 - 2: D = 1, one halving"},
        {with_roots({Q("1/2"), Q("-1/2")}), 0, 1, "the first midpoint is the root"},
        {with_roots({Q("1/1000")}), 0, Q("1/512"), "the nearest rational after 12 halvings"},
        {with_roots({1, 3}), 0, 1, "the upper end is the root"},
        // a root 3/10**300 beside it makes D long: the narrowing goes deep
        {with_roots({Q("5/16"), mpq_class(3) / power(10, 300)}), Q("1/4"), Q("1/2"),
         "guessed, and a midpoint two halvings down"},
        {with_roots({Q("5/17"), mpq_class(3) / power(10, 300)}), Q("1/4"), Q("1/2"),
         "guessed, and off every midpoint: the nearest rational in the deepest cell"},
        {with_roots(close), mpq_class(5) / ten40 - mpq_class(1) / (3 * ten40), mpq_class(5) / ten40 + mpq_class(1) / (7 * ten40),
         "ten roots 10**-40 apart"},
        {with_roots({mpq_class(1) / power(10, 1300)}, true), 1, 2, "sqrt(2) walked to the deepest cell"},
        {with_roots({mpq_class(1) / power(3, 2900)}), 0, Q("1/1000"),
         "a denominator too long to guess: the interval ends deepest, not recognised"},
        {with_roots({1 + mpq_class(1) / two4500, Q("1/3")}), 1, 2,
         "a midpoint 4500 halvings down, past the first walk"},
    };
    for (const Case& c : cases) {
        const RealRoot expected = halved(c.s, {c.lo, c.hi});
        size_t budget = SYM_REAL_ROOTS_WORK;
        std::optional<RealRoot> got =
            sym_narrow_root(sym_sign_poly(c.s), sym_root_denominator_bound(c.s), {c.lo, c.hi}, budget);
        ASSERT_TRUE(got) << c.why;
        EXPECT_EQ(show(*got), show(expected)) << c.why;
    }
}

TEST(RootNarrowing, RefusedOnceItsBudgetIsSpent) {
    const Coeffs s = with_roots({mpq_class(1) / power(10, 1300)}, true);
    size_t budget = 1000;
    EXPECT_FALSE(sym_narrow_root(sym_sign_poly(s), sym_root_denominator_bound(s), {1, 2}, budget));
    EXPECT_EQ(budget, 0u);
}

}  // namespace
}  // namespace wy::test
