#pragma once
// Exact polynomials in one generator (the Poly record of sym/kinds.hpp):
// their algebra, and the reading of an expression as a polynomial.
//
// Every coefficient is an exact rational and every result exact; nothing here
// fails or rounds, except the double value of a real root (an approximation).
// A coefficient list runs in ascending degree without trailing zeros, so the
// zero polynomial has none:
//   x**2 - 1   -> coeffs [-1, 0, 1]
//   [-1, 0, 1, 0] -> never stored: built lists are stripped
// Operations taking a second operand as a bare list combine it in the first
// operand's generator; results carry no symbolic coefficients.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sym/kinds.hpp"

namespace wy {

using Coeffs = std::vector<mpq_class>;

Poly sym_poly_constant(std::string gen, const mpq_class& c);  // no coefficient when c is 0
Poly sym_poly_from_coeffs(std::string gen, Coeffs coeffs);     // trailing zeros removed

Poly sym_poly_add(const Poly& p, const Coeffs& q);
Poly sym_poly_neg(const Poly& p);
Poly sym_poly_mul(const Poly& p, const Coeffs& q);
Poly sym_poly_pow(const Poly& p, uint32_t n);  // p**0 is 1, also for the zero polynomial
// Quotient and remainder; d must not be the zero polynomial. A divisor longer
// than p gives quotient 0 and remainder p (its symbolic coefficients kept).
std::pair<Poly, Poly> sym_poly_divmod(const Poly& p, const Coeffs& d);
Poly sym_poly_gcd(const Poly& p, const Poly& q);  // monic; gcd(0, 0) is 0
Poly sym_poly_monic(const Poly& p);               // the zero polynomial unchanged
Poly sym_poly_derivative(const Poly& p);
Poly sym_poly_integrate(const Poly& p);  // constant term 0

// Yun's square-free decomposition: p = lc * product of factor**multiplicity,
// factors monic, square-free, pairwise coprime, in increasing multiplicity.
struct SqfDecomposition {
    mpq_class leading;
    std::vector<std::pair<Poly, uint32_t>> factors;
};
SqfDecomposition sym_poly_sqf_list(const Poly& p);
Poly sym_poly_sqf_part(const Poly& p);  // monic
// The same, its work taken from `budget` (sym/work_budget.hpp); none, and the
// budget spent, once it would run out.
std::optional<Poly> sym_poly_sqf_part_within(const Poly& p, size_t& budget);

// p(x) by Horner's rule; an empty list gives 0.
mpq_class poly_eval_rational(const Coeffs& p, const mpq_class& x);

// A real root found by root isolation (sym/real_roots.hpp): exact when
// lo == hi, else an open interval lo < hi holding exactly one root of the
// square-free part, hi itself no root.
struct RealRoot {
    mpq_class lo;
    mpq_class hi;
    static RealRoot exactly(const mpq_class& r) { return {r, r}; }
    bool exact() const { return lo == hi; }
};
// The root's double: an exact root converted, an interval bisected exactly (at
// most 200 rounds) while its ends stay apart in doubles.
double sym_root_to_f64(const RealRoot& root, const Coeffs& p);

// The sum of c*g**i over the coefficients: the rational ones, or the symbolic
// ones of a polynomial with irrational coefficients.
ExprRef sym_poly_as_expr(const Poly& p);
// The coefficients as numbers from the highest degree down; none gives [0].
std::vector<ExprRef> sym_poly_coeff_exprs(const Coeffs& p);

// ---- expressions read as polynomials (the structure is read, not expanded) ----

// Coefficients in ascending degree, each free of `var`, trailing zeros possible;
// none when e is no polynomial in var with exponents of at most 512.
std::optional<std::vector<ExprRef>> sym_poly_coeffs_expr(const ExprRef& e, std::string_view var);
std::vector<ExprRef> sym_coeff_list_mul(const std::vector<ExprRef>& a, const std::vector<ExprRef>& b);
// The rational polynomial of e in gen, or none with the reason: not a polynomial
// in gen at all, or one with a coefficient that is not a number.
struct PolyReading {
    std::optional<Poly> poly;
    bool not_polynomial = false;
};
PolyReading sym_poly_coeffs_rational(const ExprRef& e, const std::string& gen);

}  // namespace wy
