// The roots of a denominator with their multiplicities. Multiplicity comes from
// the exact square-free decomposition, never from the iteration, so the
// Durand–Kerner iteration only ever sees simple roots, where it converges fast.
#include <cfloat>
#include <cmath>

#include "handwritten/differential_equations/inverse_laplace.hpp"
#include "py/ops.hpp"
#include "pympf/mpf_value.hpp"
#include "pympf/precision.hpp"
#include "sym/poly.hpp"

namespace wy {

namespace {

constexpr int MAX_SWEEPS = 500;
// Bits the iteration carries beyond the working precision, so that the roots
// it answers are good to every bit of the working precision.
constexpr uint64_t ITERATION_GUARD_BITS = 300;

// The largest correction; a NaN never becomes it.
double largest(const std::vector<double>& delta) {
    double m = -DBL_MAX;
    for (double x : delta)
        if (x > m) m = x;
    return m;
}

// (0.4 + 0.9i)^k in doubles by binary powering: distinct points off both axes,
// so no start is a conjugate or a real multiple of another.
std::pair<double, double> start_value(uint64_t k) {
    double rr = 1, ri = 0, br = 0.4, bi = 0.9;
    while (k) {
        if (k & 1) {
            const double nr = rr * br - ri * bi;
            const double ni = ri * br + rr * bi;
            rr = nr;
            ri = ni;
        }
        k >>= 1;
        if (!k) break;
        const double nbr = br * br - bi * bi;
        const double nbi = br * bi + br * bi;
        br = nbr;
        bi = nbi;
    }
    return {rr, ri};
}

// One Gauss–Seidel sweep: each root moves by its Weierstrass correction at
// once, so later roots of the sweep already see the moved ones.
PyStatus sweep(const std::vector<ComplexPair>& a, std::vector<ComplexPair>& z, std::vector<double>& delta) {
    const size_t d = z.size();
    for (size_t i = 0; i < d; ++i) {
        const ComplexPair zi = z[i];
        ComplexPair p = a[0];
        for (size_t j = 1; j <= d; ++j) p = TRY(ode_cadd(TRY(ode_cmul(p, zi)), a[j]));
        for (size_t j = 0; j < d; ++j) {
            if (j == i) continue;
            const ComplexPair w = TRY(ode_csub(zi, z[j]));
            if (std::optional<ComplexPair> q = TRY(ode_cdiv(p, w))) p = std::move(*q);
        }
        z[i] = TRY(ode_csub(zi, p));
        delta[i] = TRY(ode_cabs(p));
    }
    return {};
}

// A root within tol of zero becomes exactly zero, else a part within tol of an
// axis becomes an exact zero part, so that real roots read as real.
PyStatus tidy(ComplexPair& z, double tol) {
    if (tol > TRY(ode_cabs(z))) {
        z = TRY(ode_complex_zero());
    } else if (tol > std::fabs(TRY(py_to_f64(z.im)))) {
        z.im = TRY(mpf_new(PyValue(0)));
    } else if (tol > std::fabs(TRY(py_to_f64(z.re)))) {
        z.re = TRY(mpf_new(PyValue(0)));
    }
    return {};
}

bool sorts_before(const ComplexPair& a, const ComplexPair& b) {
    const auto [a0, a1] = pole_sort_key(a);
    const auto [b0, b1] = pole_sort_key(b);
    return a0 < b0 || (a0 == b0 && a1 < b1);
}

// Stable insertion sort: the key order is not strict-weak when a part is NaN,
// and insertion keeps such roots where they are without relying on it.
void sort_roots(std::vector<ComplexPair>& z) {
    for (size_t i = 1; i < z.size(); ++i)
        for (size_t j = i; j > 0 && sorts_before(z[j], z[j - 1]); --j) std::swap(z[j], z[j - 1]);
}

// The roots of a square-free factor of degree d >= 2 with coefficients c
// (highest first), rounded to `prec` bits.
PyResult<std::vector<ComplexPair>> factor_roots(const std::vector<PyValue>& c, uint64_t prec) {
    const size_t d = c.size() - 1;
    const double tol = std::ldexp(1.0, 1 - static_cast<int>(prec));
    std::vector<ComplexPair> z;
    {
        WorkingPrecisionScope raised(prec + ITERATION_GUARD_BITS);
        std::vector<ComplexPair> a;
        for (const PyValue& cj : c) a.push_back(TRY(ode_complex_from_real(TRY(cj / c[0]))));
        for (size_t k = 0; k < d; ++k) {
            const auto [re, im] = start_value(k);
            PyValue zr = TRY(mpf_new(PyValue(re)));
            PyValue zi = TRY(mpf_new(PyValue(im)));
            z.push_back({std::move(zr), std::move(zi)});
        }
        std::vector<double> delta(d, 1.0);
        for (int sweeps = 0; !(tol > largest(delta));) {
            TRY(sweep(a, z, delta));
            if (++sweeps == MAX_SWEEPS) {
                if (largest(delta) < tol) break;
                return other_error("NoConvergence");
            }
        }
        for (ComplexPair& zk : z) TRY(tidy(zk, tol));
        sort_roots(z);
    }
    for (ComplexPair& zk : z) {
        const PyValue zero = TRY(mpf_new(PyValue(0)));
        zk.re = TRY(zk.re + zero);
        zk.im = TRY(zk.im + zero);
    }
    return z;
}

}  // namespace

std::pair<double, double> pole_sort_key(const ComplexPair& z) {
    return {std::fabs(py_to_f64(z.im).value_or(0.0)), py_to_f64(z.re).value_or(0.0)};
}

PyResult<std::vector<Pole>> ode_poles(const Poly& D) {
    const uint64_t prec = working_precision();
    std::vector<Pole> out;
    for (const auto& [factor, multiplicity] : sym_poly_sqf_list(D).factors) {
        std::vector<PyValue> c;
        if (factor.coeffs.empty()) c.push_back(TRY(ode_mpf_from_rational(mpq_class(0))));
        for (auto it = factor.coeffs.rbegin(); it != factor.coeffs.rend(); ++it)
            c.push_back(TRY(ode_mpf_from_rational(*it)));
        if (c.size() == 1) continue;
        if (c.size() == 2) {
            PyValue re = TRY(TRY(py_neg(c[1])) / c[0]);
            out.push_back({TRY(ode_complex_from_real(std::move(re))), multiplicity});
            continue;
        }
        for (ComplexPair& root : TRY(factor_roots(c, prec))) out.push_back({std::move(root), multiplicity});
    }
    return out;
}

}  // namespace wy
