// The series methods: the term's value at an index, the alternating-series
// acceleration, the Euler-Maclaurin tail, and the check that an alternating
// series' terms vanish before it is accelerated.
#include <cmath>

#include "pycalc/arguments.hpp"
#include "pylimit/series.hpp"
#include "pymp/quadrature.hpp"
#include "pysum/summation.hpp"
#include "pysym/lambdify.hpp"
#include "sym/eval.hpp"

namespace wy {

namespace {

// CVZ_D is computed for exactly this number of terms, so the two must change together.
constexpr int CVZ_TERMS = 30;
// ((3 + sqrt 8)**30 + (3 + sqrt 8)**-30) / 2
constexpr double CVZ_D = 4.629255216278139e22;
// Starting the tail this far out makes the derivative corrections small for terms that flatten as
// n grows.
constexpr int EM_DIRECT_TERMS = 30;
// How far beyond the accelerated terms the vanishing check looks.
constexpr double FAR_OUT = 10000;

// |z| from its leading 64 bits, infinite beyond 1024 bits.
double leading_bits_to_f64(const mpz_class& z) {
    const size_t bits = mpz_sizeinbase(z.get_mpz_t(), 2);
    if (bits > 1024) return INFINITY;
    mpz_class magnitude = abs(z);
    if (bits <= 64) return static_cast<double>(static_cast<uint64_t>(magnitude.get_ui()));
    // Keeps the top 64 bits and lets ldexp restore the scale: 2**100 has 101 bits, is shifted down
    // by 37 to 2**63, then scaled back by 2**37.
    magnitude >>= bits - 64;
    return std::ldexp(static_cast<double>(static_cast<uint64_t>(magnitude.get_ui())), static_cast<int>(bits - 64));
}

// B_2j/(2j)! for j = 1 .. 6, the Bernoulli numbers from their recurrence.
std::vector<double> euler_maclaurin_coefficients() {
    // The sum of C(m + 1, i)·B_i over i = 0 .. m is 0, which gives B_m from the earlier ones: B_1
    // = -1/2, then B_2 = -(1 - 3/2)/3 = 1/6.
    std::vector<mpq_class> b{mpq_class(1)};
    for (unsigned long m = 1; m <= 12; ++m) {
        mpq_class sum = 0;
        mpz_class binomial = 1;  // C(m + 1, i)
        for (unsigned long i = 0; i < m; ++i) {
            sum += binomial * b[i];
            // Multiplying before dividing keeps the integer division exact.
            binomial = binomial * (m + 1 - i) / (i + 1);
        }
        b.push_back(-sum / (m + 1));
    }
    std::vector<double> out;
    mpz_class factorial = 1;
    for (unsigned long k = 1; k <= 12; ++k) {
        factorial *= k;
        // Odd k is skipped: B_1 is covered by the half term in the tail sum, and the later odd
        // Bernoulli numbers are 0. The first entry is (1/6)/2 = 1/12.
        if (k % 2 == 0) out.push_back(sum_rational_to_f64(b[k] / factorial));
    }
    return out;
}

}  // namespace

void CompensatedSum::add(double t) {
    const double u = s + t;
    // Recovers what rounding dropped from s + t, subtracting from the larger operand first.
    // Reordering this arithmetic, as fast-math options allow, would cancel the correction to zero.
    c += std::fabs(s) >= std::fabs(t) ? (s - u) + t : (t - u) + s;
    s = u;
}

PyResult<double> sum_eval_term(const ExprNode& term, double x) {
    SymF64<EvalFailure> v = sym_eval_f64_values(term, calc_lookup_index_n(x), false);
    if (!v.ok()) return calc_not_defined_plain_error();
    if (!std::isfinite(v.value)) return value_error("not finite");
    return v.value;
}

double sum_rational_to_f64(const mpq_class& q) {
    const double magnitude = leading_bits_to_f64(q.get_num()) / leading_bits_to_f64(q.get_den());
    return q < 0 ? -magnitude : magnitude;
}

// The alternating signs come from c, so the terms must arrive without their (-1)**j. With
// `magnitudes` the term's own sign is stripped here, and the caller puts back the sign of the
// first term.
PyResult<double> sum_cvz_alternating(const ExprNode& e, double n, bool magnitudes) {
    double b = -1, c = -CVZ_D, s = 0;
    for (int j = 0; j < CVZ_TERMS; ++j) {
        const double a = TRY(sum_eval_term(e, n + j));
        // c / CVZ_D is the weight of term j: about 1 at first, with alternating sign, shrinking as
        // b builds up. The first two values of c are CVZ_D - 1 and 1801 - CVZ_D.
        c = b - c;
        s = s + c * (magnitudes ? std::fabs(a) : a);
        b = static_cast<double>((j - CVZ_TERMS) * (j + CVZ_TERMS)) * b / ((j + 1) * (j + 0.5));
    }
    return s / CVZ_D;
}

PyResult<double> sum_euler_maclaurin_tail(const ExprRef& term, double n) {
    CompensatedSum direct;
    for (int i = 0; i < EM_DIRECT_TERMS; ++i) direct.add(TRY(sum_eval_term(*term, n + i)));
    const double m = n + EM_DIRECT_TERMS;
    const PyValue g = TRY(sym_lambdify(term, {"n"}, LambdifyMode::Double));
    const QuadResult tail = TRY(quad_integrate(g, m, INFINITY));
    // The allowed error is relative to the tail but never below 1e-15, so a tail close to zero can
    // still pass.
    if (tail.im != 0 || !std::isfinite(tail.re) || tail.error > std::fmax(std::fabs(tail.re), 0.001) * 1e-12)
        return value_error("the tail integral did not converge");
    static const std::vector<double> coefficients = euler_maclaurin_coefficients();
    // The direct terms stop at m - 1; the integral from m on counts only half of the term at m,
    // and this adds the other half.
    double corrections = TRY(sum_eval_term(*term, m)) * 0.5;
    for (size_t j = 1; j <= 5 && j <= coefficients.size(); ++j) {
        // Odd derivatives 1, 3, 5, 7 and 9 at m; the first correction is -f'(m)/12.
        EvalResult<double> derivative = calc_nth_derivative(*term, "n", 2 * j - 1, m);
        if (!derivative.ok()) return calc_not_defined_plain_error();
        corrections = corrections - coefficients[j - 1] * derivative.value();
    }
    return direct.value() + tail.re + corrections;
}

PyStatus sum_check_terms_vanish(const ExprRef& magnitude, double n) {
    const PyError diverges = value_error("the series diverges");
    Modelled<LimitAtInfinity> limit = series_limit_at_infinity(magnitude, "n");
    if (limit.ok()) {
        const LimitAtInfinity& l = limit.value();
        if (l.kind == LimitKind::Unbounded) return diverges;
        if (l.kind == LimitKind::Value) {
            // A limit that cannot be evaluated to a number decides nothing, and the sampling below
            // takes over.
            SymF64<EvalFailure> v = sym_const_f64(*l.value, sym_no_symbols);
            if (v.ok() && v.value != 0) return diverges;
            if (v.ok()) return {};
        }
    }
    // No limit found: a term far out that is no smaller than the last one
    // accelerated means the terms do not die away.
    const double last = n + (CVZ_TERMS - 1);
    SymF64<EvalFailure> near = sym_eval_f64_values(*magnitude, calc_lookup_index_n(last), false);
    const double far_index = last + FAR_OUT;
    SymF64<EvalFailure> far = sym_eval_f64_values(*magnitude, calc_lookup_index_n(far_index), false);
    // Overflow far out means growth. Other evaluation failures prove nothing, so the series is let
    // through.
    if (!far.ok()) return *far.failure == EvalFailure::Overflow ? diverges : PyStatus{};
    if (!std::isfinite(far.value)) return diverges;
    // Equality counts as divergence, since magnitudes that stay constant do not die away. From n =
    // 1 the indices compared are 30 and 10030.
    if (near.ok() && std::isfinite(near.value) && std::fabs(far.value) >= std::fabs(near.value)) return diverges;
    return {};
}

}  // namespace wy
