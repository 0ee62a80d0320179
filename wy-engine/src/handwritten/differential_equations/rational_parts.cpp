// F(s) read as N(s)/D(s) with exact rational coefficients, without expanding
// the expression first: sums are put over a common denominator and products
// multiplied as they are met, so the degree bound is enforced while reading,
// before any large polynomial is built.
#include <limits>

#include "handwritten/differential_equations/inverse_laplace.hpp"
#include "sym/expr.hpp"
#include "sym/poly.hpp"

namespace wy {

namespace {

constexpr unsigned MAX_NESTING = 64;
// The largest degree a numerator or denominator may reach while it is read.
constexpr uint64_t MAX_READ_DEGREE = 40;
const char* const S = "s";

PyError degree_failure() { return value_error("denominators up to degree 10 are supported"); }
PyError form_failure() { return value_error("F(s) must be a rational function of s"); }

uint64_t degree(const Poly& p) { return p.coeffs.empty() ? 0 : p.coeffs.size() - 1; }

Poly constant(const mpq_class& c) { return sym_poly_constant(S, c); }

PyResult<RationalParts> sum_parts(const ExprNode& e, bool& nonrational, unsigned depth) {
    RationalParts out{constant(0), constant(1)};
    for (const ExprRef& term : e.args) {
        RationalParts t = TRY(ode_rational_parts(term, nonrational, depth + 1));
        if (degree(out.D) + degree(t.D) > MAX_READ_DEGREE || degree(out.N) + degree(t.D) > MAX_READ_DEGREE ||
            degree(t.N) + degree(out.D) > MAX_READ_DEGREE)
            return degree_failure();
        Poly n = sym_poly_add(sym_poly_mul(out.N, t.D.coeffs), sym_poly_mul(t.N, out.D.coeffs).coeffs);
        out.D = sym_poly_mul(out.D, t.D.coeffs);
        out.N = std::move(n);
    }
    return out;
}

PyResult<RationalParts> product_parts(const ExprNode& e, bool& nonrational, unsigned depth) {
    RationalParts out{constant(1), constant(1)};
    for (const ExprRef& factor : e.args) {
        RationalParts f = TRY(ode_rational_parts(factor, nonrational, depth + 1));
        if (degree(out.N) + degree(f.N) > MAX_READ_DEGREE || degree(out.D) + degree(f.D) > MAX_READ_DEGREE)
            return degree_failure();
        out.N = sym_poly_mul(out.N, f.N.coeffs);
        out.D = sym_poly_mul(out.D, f.D.coeffs);
    }
    return out;
}

// An integer power of an expression that holds a symbol; any other power is
// not this rule's (none).
std::optional<PyResult<RationalParts>> power_parts(const ExprNode& e, bool& nonrational, unsigned depth) {
    const ExprNode& base = *e.args[0];
    const ExprNode& exponent = *e.args[1];
    if (exponent.form != ExprForm::Number || exponent.number.get_den() != 1 || sym_free_symbols(base).empty())
        return std::nullopt;
    const mpz_class& k = exponent.number.get_num();
    if (!k.fits_slong_p() || abs(k) > MAX_READ_DEGREE) return PyResult<RationalParts>(degree_failure());
    const uint64_t m = mpz_class(abs(k)).get_ui();
    PyResult<RationalParts> b = ode_rational_parts(e.args[0], nonrational, depth + 1);
    if (!b.ok()) return b;
    if (degree(b.value().N) * m > MAX_READ_DEGREE || degree(b.value().D) * m > MAX_READ_DEGREE)
        return PyResult<RationalParts>(degree_failure());
    Poly n = sym_poly_pow(b.value().N, static_cast<uint32_t>(m));
    Poly d = sym_poly_pow(b.value().D, static_cast<uint32_t>(m));
    if (k < 0) std::swap(n, d);
    return PyResult<RationalParts>(RationalParts{std::move(n), std::move(d)});
}

}  // namespace

PyResult<RationalParts> ode_rational_parts(const ExprRef& e, bool& nonrational, unsigned depth) {
    if (depth > MAX_NESTING) return degree_failure();
    switch (e->form) {
        case ExprForm::Number: return RationalParts{constant(e->number), constant(1)};
        case ExprForm::Symbol:
            if (e->name == S) return RationalParts{sym_poly_from_coeffs(S, {0, 1}), constant(1)};
            break;
        case ExprForm::Add: return sum_parts(*e, nonrational, depth);
        case ExprForm::Mul: return product_parts(*e, nonrational, depth);
        case ExprForm::Pow:
            if (auto p = power_parts(*e, nonrational, depth)) return std::move(*p);
            break;
        default: break;
    }
    // Not a rational form: fine as long as it is a constant, which then only
    // marks F as having a coefficient that is not rational.
    if (!sym_free_symbols(*e).empty()) return form_failure();
    nonrational = true;
    return RationalParts{constant(1), constant(1)};
}

}  // namespace wy
