// The gcd of integer polynomials from images modulo primes: primes that give
// an image of too high a degree or lose a leading coefficient, coefficients
// longer than one prime, and random polynomials with common factors against
// Euclid's algorithm over the rationals; the square-free part within a budget.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "expr_builder.hpp"
#include "sym/integer_poly_gcd.hpp"
#include "sym/poly.hpp"

namespace wy::test {
namespace {

// The first prime the images are taken modulo.
mpz_class first_prime() {
    mpz_class p = mpz_class(1) << 62;
    mpz_nextprime(p.get_mpz_t(), p.get_mpz_t());
    return p;
}

IntCoeffs Z(std::vector<mpz_class> c) { return c; }

// (x - r) over the roots, in integers.
IntCoeffs with_roots(const std::vector<mpz_class>& roots) {
    IntCoeffs p{1};
    for (const mpz_class& r : roots) {
        IntCoeffs next(p.size() + 1);
        for (size_t i = 0; i < p.size(); ++i) {
            next[i + 1] += p[i];
            next[i] -= r * p[i];
        }
        p = std::move(next);
    }
    return p;
}

std::string show(const IntCoeffs& c) {
    std::string out;
    for (const mpz_class& k : c) out += (out.empty() ? "" : " ") + k.get_str();
    return out;
}

TEST(IntegerPolyGcd, ImagesThatMisleadAndLongCoefficients) {
    const mpz_class p = first_prime(), big = mpz_class(1) << 200;
    const struct Case {
        IntCoeffs a, b;
        std::string gcd;
        const char* why;
    } cases[] = {
        {with_roots({1, -1}), with_roots({1, 1}), "-1 1", "(x - 1)(x + 1) and (x - 1)**2"},
        {with_roots({0}), with_roots({-p}), "1", "x and x + p: coprime, but x modulo p divides both"},
        {with_roots({0, 1}), with_roots({1, -p}), "-1 1", "the image of degree 2 modulo p is set aside"},
        {Z({1, p}), Z({1, p + 1, p}), "1 " + p.get_str(), "px + 1 and (px + 1)(x + 1): p, which both leading coefficients hold, is skipped"},
        {with_roots({big, 3}), with_roots({big, -5}), "-" + big.get_str() + " 1",
         "a coefficient of 200 bits, joined from four primes"},
        {Z({6, 4}), Z({-9, 0, 4}), "3 2", "4x + 6 = 2(2x + 3): the content is dropped"},
        {with_roots({2, 3, 5}), with_roots({5}), "-5 1", "one divides the other"},
    };
    for (const Case& c : cases) {
        std::optional<IntPolyGcd> g = sym_int_poly_gcd(c.a, c.b, nullptr);
        ASSERT_TRUE(g) << c.why;
        EXPECT_EQ(show(g->gcd), c.gcd) << c.why;
    }
}

// Euclid's algorithm on exact rational remainders, made monic.
Poly euclid(Poly a, Poly b) {
    while (!b.coeffs.empty()) {
        Poly r = sym_poly_divmod(a, b.coeffs).second;
        a = std::move(b);
        b = std::move(r);
    }
    return sym_poly_monic(a);
}

TEST(IntegerPolyGcd, AgreesWithEuclidOverTheRationals) {
    std::mt19937 draw(42);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(draw); };
    auto random_poly = [&](int degree) {
        Coeffs c;
        for (int i = 0; i < degree; ++i) c.emplace_back(pick(-40, 40), pick(1, 6));
        c.emplace_back(pick(1, 9), pick(1, 4));
        for (mpq_class& q : c) q.canonicalize();
        return sym_poly_from_coeffs("x", std::move(c));
    };
    for (int round = 0; round < 200; ++round) {
        Poly common = random_poly(pick(0, 4));
        Poly a = sym_poly_mul(random_poly(pick(1, 8)), common.coeffs);
        Poly b = sym_poly_mul(random_poly(pick(1, 8)), common.coeffs);
        if (round % 4 == 0) b = sym_poly_mul(b, sym_poly_pow(common, 2).coeffs);  // a repeated factor
        EXPECT_EQ(sym_poly_gcd(a, b).coeffs, euclid(a, b).coeffs) << "round " << round;
        EXPECT_EQ(sym_poly_sqf_part(a).coeffs, sym_poly_monic(sym_poly_divmod(a, euclid(a, sym_poly_derivative(a)).coeffs).first).coeffs)
            << "round " << round;
    }
}

// (x + 1)**100 (x - 2)**100: its gcd with its derivative has degree 198.
TEST(IntegerPolyGcd, SquareFreePartWithinABudget) {
    Poly p = sym_poly_mul(sym_poly_pow(sym_poly_from_coeffs("x", {1, 1}), 100),
                          sym_poly_pow(sym_poly_from_coeffs("x", {-2, 1}), 100).coeffs);
    size_t small = 10'000;
    EXPECT_FALSE(sym_poly_sqf_part_within(p, small));
    EXPECT_EQ(small, 0u);
    size_t enough = 100'000'000;
    std::optional<Poly> s = sym_poly_sqf_part_within(p, enough);
    ASSERT_TRUE(s);
    EXPECT_EQ(text(sym_poly_as_expr(*s)), "x**2 - x - 2");
}

}  // namespace
}  // namespace wy::test
