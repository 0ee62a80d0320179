// Real-root isolation: the exact and interval roots of small polynomials, the
// comparison with rationals, the limit-denominator step, and the roots of
// random integer polynomials against SymPy's stored answers
// (tests/sym/data/real_roots.jsonl, made offline by make_real_roots.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>

#include "json/json.hpp"
#include "sym/eval.hpp"
#include "sym/poly_sign.hpp"
#include "sym/real_roots.hpp"
#include "sym/root_descent.hpp"

namespace wy::test {
namespace {

mpq_class Q(const std::string& text) {
    mpq_class q(text);
    q.canonicalize();
    return q;
}

Poly roots_poly(std::vector<std::string> c) {
    Coeffs q;
    for (const std::string& v : c) q.push_back(Q(v));
    return sym_poly_from_coeffs("x", std::move(q));
}

// "-1 0 1" for exact roots, "(lo, hi)" for intervals.
std::string show(const std::vector<RealRoot>& roots) {
    std::string out;
    for (const RealRoot& r : roots) {
        if (!out.empty()) out += ' ';
        out += r.exact() ? r.lo.get_str() : "(" + r.lo.get_str() + ", " + r.hi.get_str() + ")";
    }
    return out;
}

TEST(RealRoots, SmallPolynomials) {
    struct Case {
        std::vector<std::string> coeffs;  // ascending
        const char* roots;
        const char* why;
    } cases[] = {
        {{}, "", "the zero polynomial"},
        {{"5"}, "", "a constant"},
        {{"0", "1"}, "0", "x: the first narrowing midpoint is the root"},
        {{"0", "-1", "0", "1"}, "-1 0 1", "0 is the first midpoint of (-2, 2)"},
        {{"-1/4", "0", "1"}, "-1/2 1/2", "recognised by the limit-denominator candidate"},
        {{"2", "-3", "0", "1"}, "-2 1", "(x - 1)**2 (x + 2): multiplicities removed"},
        {{"0", "-1/1000", "1"}, "0 1/1000", "a midpoint root with another root inside the first gap beside it"},
        {{"0", "-1/500000", "1501/500000", "-1003/1000", "1"}, "0 1/1000 1/500 1", "two roots in the gap above 0"},
        {{"0", "-3/1000000", "-1/500", "1"}, "-1/1000 0 3/1000", "a root in the gap on each side"},
        {{"1", "0", "1"}, "", "x**2 + 1: no real root"},
        {{"-6", "11", "-6", "1"}, "1 2 3", "(x - 1)(x - 2)(x - 3)"},
    };
    for (const Case& c : cases) EXPECT_EQ(show(sym_real_roots(roots_poly(c.coeffs))), c.roots) << c.why;

    // x**2 - 2: two intervals, each no wider than 1/2 (D = 1), neither end a root.
    Poly x2m2 = roots_poly({"-2", "0", "1"});
    std::vector<RealRoot> r = sym_real_roots(x2m2);
    ASSERT_EQ(r.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(r[i].exact());
        EXPECT_LE(r[i].hi - r[i].lo, Q("1/2"));
        EXPECT_NE(poly_eval_rational(x2m2.coeffs, r[i].lo), 0);
        EXPECT_NE(poly_eval_rational(x2m2.coeffs, r[i].hi), 0);
    }
    EXPECT_EQ(sym_root_to_f64(r[0], x2m2.coeffs), -1.4142135623730951);
    EXPECT_EQ(sym_root_to_f64(r[1], x2m2.coeffs), 1.4142135623730951);
}

TEST(RealRoots, RootsBeyondTheDoubleRangeSortLast) {
    // x - 10**400 and x + 10**400: both keys are NaN, which sorts after every
    // number, in the order the roots were found.
    mpz_class big;
    mpz_ui_pow_ui(big.get_mpz_t(), 10, 400);
    Poly p = sym_poly_from_coeffs("x", {mpq_class(-big * big), mpq_class(0), mpq_class(1)});
    p = sym_poly_mul(p, {mpq_class(0), mpq_class(1)});  // and the root 0
    std::vector<RealRoot> r = sym_real_roots(p);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].lo, 0);
    EXPECT_EQ(r[1].lo, -big);
    EXPECT_EQ(r[2].lo, big);
}

// Degree 100 with every root real: the rational roots 1 .. 100 exactly, and
// ±sqrt(p) for the first 50 primes as intervals whose doubles are the square
// roots. The same search with too small a budget is refused, not cut short.
TEST(RealRoots, HighDegreeWithEveryRootReal) {
    Poly rational = sym_poly_constant("x", 1);
    for (long k = 1; k <= 100; ++k) rational = sym_poly_mul(rational, {mpq_class(-k), mpq_class(1)});
    std::string one_to_hundred;
    for (long k = 1; k <= 100; ++k) one_to_hundred += (k > 1 ? " " : "") + std::to_string(k);
    EXPECT_EQ(show(sym_real_roots(rational)), one_to_hundred);

    Poly squares = sym_poly_constant("x", 1);
    std::vector<double> expected;
    for (long p = 2; expected.size() < 100; ++p) {
        if (mpz_probab_prime_p(mpz_class(p).get_mpz_t(), 30) == 0) continue;
        squares = sym_poly_mul(squares, {mpq_class(-p), mpq_class(0), mpq_class(1)});
        expected.push_back(std::sqrt(static_cast<double>(p)));
        expected.push_back(-std::sqrt(static_cast<double>(p)));
    }
    std::sort(expected.begin(), expected.end());
    std::vector<RealRoot> roots = sym_real_roots(squares);
    ASSERT_EQ(roots.size(), expected.size());
    for (size_t i = 0; i < roots.size(); ++i) {
        EXPECT_FALSE(roots[i].exact());
        EXPECT_DOUBLE_EQ(sym_root_to_f64(roots[i], squares.coeffs), expected[i]) << i;
    }

    for (const Poly* p : {&rational, &squares}) {
        size_t small = 1000;
        EXPECT_FALSE(sym_real_roots_within(*p, small));
        EXPECT_EQ(small, 0u);
        size_t enough = SYM_REAL_ROOTS_WORK;
        EXPECT_TRUE(sym_real_roots_within(*p, enough));
    }
}

// The products of (x - r) that took minutes before their gcd and narrowing
// drew on the budget: 200 integer roots in [-50, 50] with repeats, and 60 or
// 100 roots 10**-12 apart. Each is answered with its roots within the budget
// of one search, and the work it took is counted, not timed: one unit less
// and the same search is refused.
TEST(RealRoots, HeavySearchesAnsweredWithinTheirCountedWork) {
    auto product = [](const std::vector<mpq_class>& roots) {
        Poly p = sym_poly_constant("x", 1);
        for (const mpq_class& r : roots) p = sym_poly_mul(p, {-r, mpq_class(1)});
        return p;
    };
    std::vector<mpq_class> repeated;
    for (uint32_t k = 0, state = 12345; k < 200; ++k) {
        state = (state * 1103515245u + 12345u) & 0x7fffffffu;
        repeated.emplace_back(static_cast<long>((state >> 8) % 101) - 50);
    }
    auto close = [](long n) {
        std::vector<mpq_class> roots;
        for (long k = 1; k <= n; ++k) roots.push_back(mpq_class(k) / mpz_class("1000000000000"));
        return roots;
    };
    for (const std::vector<mpq_class>& roots : {repeated, close(60), close(100)}) {
        std::vector<mpq_class> distinct = roots;
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        std::string expected;
        for (const mpq_class& r : distinct) expected += (expected.empty() ? "" : " ") + r.get_str();
        const Poly p = product(roots);

        size_t budget = SYM_REAL_ROOTS_WORK;
        std::optional<RealRoots> found = sym_real_roots_within(p, budget);
        ASSERT_TRUE(found) << expected.substr(0, 40);
        EXPECT_EQ(show(found->roots), expected);
        const size_t used = SYM_REAL_ROOTS_WORK - budget;
        size_t one_less = used - 1;
        EXPECT_FALSE(sym_real_roots_within(p, one_less)) << expected.substr(0, 40);
        EXPECT_EQ(one_less, 0u);
    }
}

// Halving (lo, hi) `depth` times, keeping the half that holds the root, as the
// narrowing does it; none when a midpoint is the root.
std::optional<std::pair<mpq_class, mpq_class>> bisected(const SignPoly& s, mpq_class lo, mpq_class hi, unsigned long depth) {
    const int below = sym_sign_at(s, lo);
    for (unsigned long k = 0; k < depth; ++k) {
        mpq_class mid = (lo + hi) / 2;
        int at = sym_sign_at(s, mid);
        if (at == 0) return std::nullopt;
        (at == below ? lo : hi) = mid;
    }
    return std::pair{lo, hi};
}

// The walk straight to a depth lands on the cell bisection reaches, or
// declines where bisection meets the root as a midpoint.
TEST(RealRoots, RootCellIsWhereBisectionArrives) {
    struct Case {
        std::vector<std::string> coeffs;
        const char *lo, *hi;
        unsigned long depth;
    } cases[] = {
        {{"-2", "0", "1"}, "1", "2", 3},         // (11/8, 3/2)
        {{"-9/4", "0", "1"}, "1", "2", 3},       // 3/2 is the first midpoint
        {{"-9/4", "0", "1"}, "5/4", "2", 5},     // and here a deeper one
        {{"-2", "0", "1"}, "1", "2", 0},
        {{"-2", "0", "1"}, "1", "2", 300},       // deeper than doubles reach
        {{"-1", "-1", "1"}, "-1", "0", 40},      // the negative root of x**2 - x - 1
        {{"-3", "0", "0", "0", "0", "1"}, "1", "3/2", 100},
        {{"1", "-1000000", "0", "1"}, "0", "1/1000", 120},  // a root near 1e-6, beside two large ones
    };
    for (const Case& c : cases) {
        SignPoly s = sym_sign_poly(roots_poly(c.coeffs).coeffs);
        mpq_class lo = Q(c.lo), hi = Q(c.hi);
        std::optional<mpz_class> j = sym_root_cell(s, lo, hi, sym_sign_at(s, lo), c.depth);
        auto expected = bisected(s, lo, hi, c.depth);
        ASSERT_EQ(j.has_value(), expected.has_value()) << c.lo << " " << c.depth;
        if (!j) continue;
        EXPECT_EQ(sym_cell_low(lo, hi, *j, c.depth), expected->first) << c.lo << " " << c.depth;
        EXPECT_EQ(sym_cell_high(lo, hi, *j, c.depth), expected->second) << c.lo << " " << c.depth;
    }
}

TEST(RealRoots, CompareWithRationals) {
    Coeffs s = roots_poly({"-2", "0", "1"}).coeffs;
    RealRoot root{0, 2};
    EXPECT_EQ(sym_root_cmp_rational(root, s, 1), 1);  // split at 1 itself
    EXPECT_EQ(root.lo, 1);
    EXPECT_EQ(root.hi, 2);
    EXPECT_EQ(sym_root_cmp_rational(root, s, 0), 1);  // at once: 0 <= lo
    EXPECT_EQ(sym_root_cmp_rational(root, s, 2), -1);
    EXPECT_EQ(sym_root_cmp_rational(root, s, Q("3/2")), -1);
    EXPECT_EQ(root.hi, Q("3/2"));

    Coeffs linear = roots_poly({"-1", "1"}).coeffs;  // root 1
    RealRoot hidden{0, 3};
    EXPECT_EQ(sym_root_cmp_rational(hidden, linear, 1), 0);  // equal only as the exact root 1
    EXPECT_TRUE(hidden.exact());
    EXPECT_EQ(hidden.lo, 1);
    EXPECT_EQ(sym_root_cmp_rational(hidden, linear, Q("1/2")), 1);
}

TEST(RealRoots, SturmSignChanges) {
    std::vector<Coeffs> seq = {roots_poly({"-2", "0", "1"}).coeffs, roots_poly({"0", "2"}).coeffs, roots_poly({"2"}).coeffs};
    EXPECT_EQ(sym_sturm_sign_changes(seq, -2), 2);
    EXPECT_EQ(sym_sturm_sign_changes(seq, 0), 1);   // the zero value of 2x is skipped
    EXPECT_EQ(sym_sturm_sign_changes(seq, 2), 0);
    EXPECT_EQ(sym_sturm_sign_changes({{}, {}}, 1), 0);  // every value zero
}

TEST(RealRoots, LimitDenominator) {
    struct Case {
        const char* x;
        long max;
        const char* expected;
    } cases[] = {
        {"-255/512", 4, "-1/2"},
        {"3/7", 7, "3/7"},            // the denominator already fits
        {"31415926/10000000", 100, "311/99"},
        {"1/4", 2, "0"},              // a tie between 0 and 1/2: the convergent 0
        {"3/4", 2, "1"},              // the tie between 1/2 and 1 goes to the convergent 1
        {"5", 1, "5"},
    };
    for (const Case& c : cases) {
        auto r = sym_limit_denominator(Q(c.x), c.max);
        ASSERT_TRUE(r.ok()) << c.x;
        EXPECT_EQ(r.value().get_str(), c.expected) << c.x << " at " << c.max;
    }
    auto refused = sym_limit_denominator(Q("3/7"), 0);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), value_error("max_denominator should be at least 1"));
}

TEST(RealRoots, RandomIntegerPolynomialsAgreeWithSymPy) {
    std::ifstream in(std::filesystem::path(WY_TEST_DATA_DIR).parent_path() / "sym" / "data" / "real_roots.jsonl");
    ASSERT_TRUE(in) << "the oracle data is missing";
    for (std::string line; std::getline(in, line);) {
        JsonValue c = *json_parse(line).value;
        Coeffs coeffs;
        for (const JsonValue& v : c.find("coeffs")->items()) coeffs.push_back(Q(v.number_text()));
        Poly p = sym_poly_from_coeffs("x", coeffs);
        Poly s = sym_poly_sqf_part(p);
        std::vector<RealRoot> roots = sym_real_roots(p);
        const auto& expected = c.find("roots")->items();
        ASSERT_EQ(roots.size(), expected.size()) << line;
        std::vector<std::string> rational;
        for (size_t i = 0; i < roots.size(); ++i) {
            double want = std::stod(expected[i].as_string());
            EXPECT_NEAR(sym_root_to_f64(roots[i], s.coeffs), want, 1e-13 * std::max(1.0, std::fabs(want))) << line;
            if (roots[i].exact()) rational.push_back(roots[i].lo.get_str());
            else EXPECT_NE(poly_eval_rational(s.coeffs, roots[i].hi), 0) << line;
        }
        std::vector<std::string> oracle_rational;
        for (const JsonValue& v : c.find("rational")->items()) oracle_rational.push_back(v.as_string());
        EXPECT_EQ(rational, oracle_rational) << line;  // every rational root is found exactly
    }
}

}  // namespace
}  // namespace wy::test
