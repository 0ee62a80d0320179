// e^{At} by scaling and squaring: A·t is scaled by 2^−s until its row-sum norm
// is at most 1/2, the Taylor series of the exponential is summed at 133 bits
// until a term drops below 2^−137, and the sum is squared s times.
#include <cmath>

#include "handwritten/differential_equations/linear_system.hpp"
#include "handwritten/differential_equations/numerics.hpp"
#include "py/ops.hpp"
#include "pympf/precision.hpp"

namespace wy {

namespace {

constexpr int WORK_BITS = 133;
constexpr int MAX_SERIES_TERMS = 400;
// A component smaller than this share of the terms that make it up has lost
// its digits to cancellation.
constexpr double CANCELLATION_SHARE = 1e-6;

// The largest row sum of |A·t| in doubles; a NaN row never becomes it.
PyResult<double> row_sum_norm(const OdeMatrix& rows, double t) {
    double norm = 0;
    for (const auto& row : rows) {
        double r = 0;
        for (const PyValue& a : row) r += std::fabs(TRY(py_to_f64(a)) * t);
        if (r > norm) norm = r;
    }
    if (!std::isfinite(norm)) return value_error("the result is not finite (it overflows)");
    return norm;
}

// The least s with norm·2^−s <= 1/2, that is ceil(log2(2·norm)), read from the
// binary exponent so that no rounding of a logarithm can miss a power of two.
int scaling_steps(double norm) {
    if (!(norm > 0.5)) return 0;
    int e = 0;
    const double m = std::frexp(norm, &e);  // norm = m·2^e, 1/2 <= m < 1
    return m == 0.5 ? e : e + 1;
}

// Σ_k M^k/k! from k = 0 until a term's largest entry is below tol.
PyResult<OdeMatrix> taylor_exp(const OdeMatrix& M, const PyValue& zero, const PyValue& one) {
    const size_t n = M.size();
    OdeMatrix E(n, std::vector<PyValue>(n, zero));
    for (size_t i = 0; i < n; ++i) E[i][i] = one;
    OdeMatrix term = E;
    const double tol = std::ldexp(1.0, -static_cast<int>(working_precision() + 4));
    for (int k = 1; k < MAX_SERIES_TERMS; ++k) {
        term = TRY(ode_mat_mul(zero, n, term, M));
        const PyValue K = TRY(ode_mpf_from_value(PyValue(k)));
        double biggest = 0;
        for (auto& row : term)
            for (PyValue& x : row) {
                x = TRY(x / K);
                const double v = std::fabs(TRY(py_to_f64(x)));
                if (v > biggest) biggest = v;
            }
        for (size_t i = 0; i < n; ++i)
            for (size_t j = 0; j < n; ++j) E[i][j] = TRY(E[i][j] + term[i][j]);
        if (tol >= biggest) break;
    }
    return E;
}

}  // namespace

PyResult<OdeMatrix> ode_mat_mul(const PyValue& zero, size_t n, const OdeMatrix& P, const OdeMatrix& Q) {
    OdeMatrix C(n, std::vector<PyValue>(n));
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j) {
            PyValue acc = zero;
            for (size_t k = 0; k < n; ++k) acc = TRY(acc + TRY(P[i][k] * Q[k][j]));
            C[i][j] = std::move(acc);
        }
    return C;
}

PyValueResult ode_linear_system(const OdeMatrix& rows, const std::vector<PyValue>& x0, double t) {
    WorkingPrecisionScope scope;
    TRY(mpf_set_precision_by_keyword("workprec", PyValue(WORK_BITS)));
    const PyValue zero = TRY(ode_mpf_from_value(PyValue(0)));
    const PyValue one = TRY(ode_mpf_from_value(PyValue(1)));
    const PyValue T = TRY(ode_mpf_from_value(PyValue(t)));
    const size_t n = rows.size();

    const int s = scaling_steps(TRY(row_sum_norm(rows, t)));
    const PyValue scale = TRY(ode_mpf_from_value(PyValue(std::ldexp(1.0, -s))));
    OdeMatrix M(n, std::vector<PyValue>(n));
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j) M[i][j] = TRY(TRY(TRY(ode_mpf_from_value(rows[i][j])) * T) * scale);
    OdeMatrix E = TRY(taylor_exp(M, zero, one));
    for (int k = 0; k < s; ++k) E = TRY(ode_mat_mul(zero, n, E, E));

    // x = E·x0, each component with the sum of the magnitudes of its terms.
    // A component is judged against its own terms only: an exact zero made of
    // zero terms (the identity with x0 = [1, 0]) or a small component made of
    // small terms (cos t at t = π/2) is a correct result, while a component far
    // below the terms it came from has lost its digits.
    std::vector<double> x, rowabs;
    for (size_t i = 0; i < n; ++i) {
        PyValue acc = PyValue(0);
        double magnitude = 0;
        for (size_t j = 0; j < n; ++j) {
            const PyValue term = TRY(E[i][j] * TRY(ode_mpf_from_value(x0[j])));
            const double v = TRY(py_to_f64(term));
            acc = TRY(acc + term);
            magnitude += std::fabs(v);
        }
        x.push_back(TRY(py_to_f64(acc)));
        rowabs.push_back(magnitude);
    }
    for (size_t i = 0; i < n; ++i)
        if (CANCELLATION_SHARE * rowabs[i] > std::fabs(x[i]))
            return value_error("a component is lost to cancellation (it is near zero)");
    std::vector<PyValue> cleaned;
    for (double xi : x) cleaned.push_back(PyValue(TRY(ode_clean_f64(xi))));
    PyValue first = cleaned[0];
    return py_dict_from_vec({{PyValue("x"), py_list_from_vec(std::move(cleaned))}, {PyValue("x1"), std::move(first)}});
}

}  // namespace wy
