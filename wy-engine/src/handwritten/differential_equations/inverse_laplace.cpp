// f(t) = Σ over the poles r (multiplicity m) of e^{rt} Σ_k A_k t^{m−1−k}/(m−1−k)!,
// A_k the coefficient of (s − r)^{k−m} in F about r, in complex mpf arithmetic
// at 136 bits. The exact part (reading, reduction, the checks) comes first and
// does not depend on the working precision.
#include <algorithm>
#include <bit>
#include <cmath>

#include "handwritten/differential_equations/inverse_laplace.hpp"
#include "py/math/pymath.hpp"
#include "py/ops.hpp"
#include "pympf/mpf_value.hpp"
#include "pympf/precision.hpp"
#include "sym/eval.hpp"
#include "sym/poly.hpp"

namespace wy {

namespace {

constexpr int WORK_DIGITS = 40;
constexpr size_t MAX_DENOMINATOR_COEFFS = 11;  // degree 10

// F = N/D in lowest terms, checked to be non-zero and strictly proper.
PyResult<RationalParts> reduced_parts(const ExprRef& F) {
    bool nonrational = false;
    RationalParts p = TRY(ode_rational_parts(F, nonrational, 0));
    if (nonrational) return value_error("F(s) needs rational coefficients");
    const Poly g = sym_poly_gcd(p.N, p.D);
    if (!g.coeffs.empty()) {
        p.N = sym_poly_divmod(p.N, g.coeffs).first;
        p.D = sym_poly_divmod(p.D, g.coeffs).first;
    }
    if (p.N.coeffs.empty()) return value_error("F(s) is zero");
    if (p.N.coeffs.size() >= p.D.coeffs.size())
        return value_error("F(s) must be strictly proper (degree of numerator < degree of denominator)");
    if (p.D.coeffs.size() > MAX_DENOMINATOR_COEFFS) return value_error("denominators up to degree 10 are supported");
    return p;
}

// The coefficients as complex pairs, highest degree first.
PyResult<std::vector<ComplexPair>> complex_coeffs(const Poly& p) {
    std::vector<ComplexPair> out;
    for (auto it = p.coeffs.rbegin(); it != p.coeffs.rend(); ++it)
        out.push_back(TRY(ode_complex_from_real(TRY(ode_mpf_from_rational(*it)))));
    return out;
}

PyResult<ComplexPair> divide_exactly(const std::optional<ComplexPair>& q) {
    if (!q) return zero_division();
    return *q;
}

// The contribution of one pole r of multiplicity m to f(t).
PyResult<ComplexPair> pole_contribution(const std::vector<ComplexPair>& nc, const std::vector<ComplexPair>& dc,
                                        const Pole& pole, const ComplexPair& T) {
    const ComplexPair& r = pole.root;
    const size_t m = pole.multiplicity;
    // Q = D / (s − r)^m by synthetic division, remainders dropped.
    std::vector<ComplexPair> Q = dc;
    for (size_t i = 0; i < m; ++i) {
        std::vector<ComplexPair> next;
        ComplexPair acc = TRY(ode_complex_zero());
        for (const ComplexPair& a : Q) {
            acc = TRY(ode_cadd(TRY(ode_cmul(acc, r)), a));
            next.push_back(acc);
        }
        next.pop_back();
        Q = std::move(next);
    }
    const std::vector<ComplexPair> nt = TRY(ode_taylor_at(nc, r, m));
    const std::vector<ComplexPair> qt = TRY(ode_taylor_at(Q, r, m));
    // N = Q · Σ A_k (s − r)^k about r: solved term by term for the A_k.
    std::vector<ComplexPair> A;
    for (size_t k = 0; k < m; ++k) {
        ComplexPair acc = TRY(ode_complex_zero());
        for (size_t i = 1; i <= k; ++i) acc = TRY(ode_cadd(acc, TRY(ode_cmul(qt[i], A[k - i]))));
        A.push_back(TRY(divide_exactly(TRY(ode_cdiv(TRY(ode_csub(nt[k], acc)), qt[0])))));
    }
    ComplexPair S = TRY(ode_complex_zero());
    for (size_t k = 0; k < m; ++k) {
        const size_t p = m - 1 - k;
        double fact = 1;
        for (size_t j = 2; j <= p; ++j) fact *= static_cast<double>(j);
        ComplexPair pw = TRY(ode_complex_from_real(TRY(mpf_new(PyValue(1)))));
        for (size_t j = 0; j < p; ++j) pw = TRY(ode_cmul(pw, T));
        const ComplexPair f = TRY(ode_complex_from_real(TRY(mpf_new(PyValue(fact)))));
        const ComplexPair term = TRY(divide_exactly(TRY(ode_cdiv(TRY(ode_cmul(A[k], pw)), f))));
        S = TRY(ode_cadd(S, term));
    }
    return ode_cmul(TRY(ode_cexp(TRY(ode_cmul(r, T)))), S);
}

// x written with 9 digits after the point and read back: the real part by which
// complex poles are ordered, so that parts equal to 9 decimals count as equal.
double round9(double x) {
    if (!std::isfinite(x)) return x;
    mpq_class scaled(x);
    scaled *= 1000000000;
    mpz_class q, r;
    mpz_fdiv_qr(q.get_mpz_t(), r.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    const int c = cmp(mpz_class(2 * r), scaled.get_den());  // half ties go to even
    if (c > 0 || (c == 0 && mpz_odd_p(q.get_mpz_t()))) ++q;
    return py_ratio_to_f64(q, mpz_class(1000000000));
}

// IEEE total order (−0.0 before +0.0, NaN by sign at the ends).
bool total_less(double a, double b) {
    auto key = [](double x) {
        const int64_t bits = std::bit_cast<int64_t>(x);
        return bits < 0 ? bits ^ INT64_MAX : bits;
    };
    return key(a) < key(b);
}

// The distinct poles as runtime numbers: real ones ascending as floats, then the
// complex ones by real part (to 9 decimals), the upper of a conjugate pair first.
PyValueResult pole_values(const std::vector<Pole>& poles) {
    std::vector<double> reals;
    std::vector<std::pair<double, double>> complexes;
    for (const Pole& p : poles) {
        const double re = TRY(py_to_f64(p.root.re));
        double im = TRY(py_to_f64(p.root.im));
        // fmax also reads a NaN modulus as 1
        if (std::fabs(im) <= 1e-25 * std::fmax(py_complex_abs(re, im), 1.0)) im = 0.0;
        if (im == 0)
            reals.push_back(re);
        else
            complexes.emplace_back(re, im);
    }
    std::stable_sort(reals.begin(), reals.end(), total_less);
    // Insertion keeps NaN parts in place; a NaN makes the order not strict-weak.
    auto before = [](const std::pair<double, double>& a, const std::pair<double, double>& b) {
        const double ra = round9(a.first), rb = round9(b.first);
        return ra < rb || (ra == rb && a.second > b.second);
    };
    for (size_t i = 1; i < complexes.size(); ++i)
        for (size_t j = i; j > 0 && before(complexes[j], complexes[j - 1]); --j) std::swap(complexes[j], complexes[j - 1]);
    std::vector<PyValue> out;
    for (double re : reals) out.push_back(PyValue(TRY(ode_clean_f64(re))));
    for (const auto& [re, im] : complexes) {
        const double cre = TRY(ode_clean_f64(re));
        out.push_back(PyValue::make_complex(cre, TRY(ode_clean_f64(im))));
    }
    return py_list_from_vec(std::move(out));
}

}  // namespace

PyValueResult ode_inverse_laplace(const ExprRef& F, double t) {
    const RationalParts p = TRY(reduced_parts(F));
    WorkingPrecisionScope scope;
    TRY(mpf_set_precision_by_keyword("workdps", PyValue(WORK_DIGITS)));
    const std::vector<ComplexPair> nc = TRY(complex_coeffs(p.N));
    const std::vector<ComplexPair> dc = TRY(complex_coeffs(p.D));
    const ComplexPair T = TRY(ode_complex_from_real(TRY(mpf_new(PyValue(t)))));
    ComplexPair total = TRY(ode_complex_zero());
    double mag = 0;
    const std::vector<Pole> poles = TRY(ode_poles(p.D));
    for (const Pole& pole : poles) {
        const ComplexPair c = TRY(pole_contribution(nc, dc, pole, T));
        mag += TRY(ode_cabs(c));
        total = TRY(ode_cadd(total, c));
    }
    // The poles come in conjugate pairs, so the imaginary parts cancel up to
    // rounding; more than that is a fault of this computation.
    const double y = TRY(py_to_f64(total.im));
    if (std::fabs(y) > 1e-25 * std::fmax(mag, 1.0))  // a NaN y passes; fmax reads a NaN mag as 1
        return value_error("internal: the inverse is not real");
    const double x = TRY(py_to_f64(total.re));
    if (mag > 1e20 * std::fmax(std::fabs(x), 1e-300))
        return value_error("the result is lost to cancellation");
    PyValue pole_list = TRY(pole_values(poles));
    const double f = TRY(ode_clean_f64(x));
    return py_dict_from_vec({{PyValue("f"), PyValue(f)}, {PyValue("poles"), std::move(pole_list)}});
}

}  // namespace wy
