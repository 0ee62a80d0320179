// The real roots of a rational polynomial strictly between two numbers.
#include "pycalc/analysis.hpp"
#include "pycalc/arguments.hpp"
#include "pysym/pysym.hpp"
#include "sym/expr.hpp"
#include "sym/real_roots.hpp"

namespace wy {

PyValueResult calc_real_roots_in(const Poly& p, double a, double b) {
    // Irrational coefficients leave the rational list empty: that is not the zero polynomial.
    if (p.expr_coeffs) return value_error("the polynomial needs rational coefficients");
    if (p.coeffs.empty()) return value_error("the polynomial is identically zero");
    if (p.coeffs.size() == 1) return py_list_from_vec({});
    // The bounds as the decimals a person wrote: 0.1 is exactly 1/10.
    const mpq_class lo = TRY(calc_finite_end(a));
    const mpq_class hi = TRY(calc_finite_end(b));
    size_t budget = SYM_REAL_ROOTS_WORK;
    std::optional<RealRoots> all = sym_real_roots_within(p, budget);
    if (!all) return sym_real_roots_too_costly();
    const Coeffs& s = all->square_free;
    std::vector<PyValue> roots;
    for (RealRoot& r : all->roots) {
        if (sym_root_cmp_rational(r, s, lo) <= 0 || sym_root_cmp_rational(r, s, hi) >= 0) continue;
        roots.push_back(r.exact() ? sym_expr_to_value(sym_number(r.lo)) : PyValue(sym_root_to_f64(r, s)));
    }
    return py_list_from_vec(std::move(roots));
}

}  // namespace wy
