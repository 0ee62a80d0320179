#include "sym/root_descent.hpp"

#include <algorithm>
#include <limits>
#include <vector>

#include <mpfr.h>

#include "sym/work_budget.hpp"

namespace wy {

namespace {

// Newton steps an estimate may take: from inside the root's basin a few
// suffice, and an estimate that has not settled by then is not worth more.
constexpr unsigned long kEstimateRounds = 64;

// An MPFR number that frees itself.
class Real {
public:
    explicit Real(mpfr_prec_t p) { mpfr_init2(v_, p); }
    ~Real() { mpfr_clear(v_); }
    Real(Real&& other) noexcept {
        mpfr_init2(v_, mpfr_get_prec(other.v_));
        mpfr_swap(v_, other.v_);
    }
    Real(const Real&) = delete;
    Real& operator=(const Real&) = delete;
    mpfr_ptr get() { return v_; }
    mpfr_srcptr get() const { return v_; }

private:
    mpfr_t v_;
};

// The binary exponent of a non-zero rational, roughly (within one).
long exponent_of(const mpq_class& q) {
    if (q == 0) return 0;
    return static_cast<long>(mpz_sizeinbase(q.get_num_mpz_t(), 2)) -
           static_cast<long>(mpz_sizeinbase(q.get_den_mpz_t(), 2));
}

// s(x) and s'(x) by Horner's rule at the precision of the operands.
void value_and_slope(const std::vector<Real>& c, mpfr_srcptr x, mpfr_ptr f, mpfr_ptr df) {
    mpfr_set(f, c.back().get(), MPFR_RNDN);
    mpfr_set_ui(df, 0, MPFR_RNDN);
    for (size_t i = c.size() - 1; i-- > 0;) {
        mpfr_fma(df, df, x, f, MPFR_RNDN);
        mpfr_fma(f, f, x, c[i].get(), MPFR_RNDN);
    }
}

// The root of s in (lo, hi) to within about 2^-(depth + 8) w at precision p:
// Newton's method kept inside a bracket, halving the bracket where a step
// would leave it, for at most `rounds` steps. The bracket follows the signs
// computed in floating point; nothing here is trusted before the caller's
// exact check. False once the budget runs out.
bool approximate_root(const SignPoly& s, const mpq_class& lo, const mpq_class& hi, int sign_at_lo,
                      unsigned long depth, unsigned long rounds, mpfr_prec_t p, mpfr_ptr x, size_t* budget) {
    const size_t l = static_cast<size_t>(p) / 64 + 1;
    // Each round: Horner's rule for the value and the slope, two products
    // and two additions per coefficient, then a division.
    const size_t round_work = s.c.size() * 2 * (product_work(l, l) + l) + product_work(l, l);
    if (!charge_work(budget, s.c.size() * l)) return false;
    std::vector<Real> c;
    c.reserve(s.c.size());
    for (const mpz_class& k : s.c) {
        c.emplace_back(p);
        mpfr_set_z(c.back().get(), k.get_mpz_t(), MPFR_RNDN);
    }
    Real a(p), b(p), f(p), df(p), t(p), step(p), tolerance(p);
    mpfr_set_q(a.get(), lo.get_mpq_t(), MPFR_RNDN);
    mpfr_set_q(b.get(), hi.get_mpq_t(), MPFR_RNDN);
    mpfr_sub(tolerance.get(), b.get(), a.get(), MPFR_RNDN);
    mpfr_div_2ui(tolerance.get(), tolerance.get(), depth + 8, MPFR_RNDN);
    mpfr_add(x, a.get(), b.get(), MPFR_RNDN);
    mpfr_div_2ui(x, x, 1, MPFR_RNDN);
    for (unsigned long round = 0; round < rounds; ++round) {
        if (!charge_work(budget, round_work)) return false;
        value_and_slope(c, x, f.get(), df.get());
        const int sf = mpfr_sgn(f.get());
        if (sf == 0) return true;
        mpfr_set(sf == sign_at_lo ? a.get() : b.get(), x, MPFR_RNDN);
        bool newton = mpfr_sgn(df.get()) != 0;
        if (newton) {
            mpfr_div(step.get(), f.get(), df.get(), MPFR_RNDN);
            mpfr_sub(t.get(), x, step.get(), MPFR_RNDN);
            newton = mpfr_greater_p(t.get(), a.get()) && mpfr_less_p(t.get(), b.get());
        }
        if (!newton) {
            mpfr_add(t.get(), a.get(), b.get(), MPFR_RNDN);
            mpfr_div_2ui(t.get(), t.get(), 1, MPFR_RNDN);
            mpfr_sub(step.get(), x, t.get(), MPFR_RNDN);
        }
        mpfr_swap(x, t.get());
        if (mpfr_cmpabs(step.get(), tolerance.get()) <= 0) return true;
    }
    return true;
}

// The depth-k cell index of x, or none outside (lo, hi).
std::optional<mpz_class> index_of(mpfr_srcptr x, const mpq_class& lo, const mpq_class& w, unsigned long depth,
                                  mpfr_prec_t p) {
    Real t(p);
    mpfr_sub_q(t.get(), x, lo.get_mpq_t(), MPFR_RNDN);
    mpfr_mul_2ui(t.get(), t.get(), depth, MPFR_RNDN);
    mpfr_div_q(t.get(), t.get(), w.get_mpq_t(), MPFR_RNDN);
    if (!mpfr_number_p(t.get())) return std::nullopt;
    mpz_class j;
    mpfr_get_z(j.get_mpz_t(), t.get(), MPFR_RNDD);
    mpz_class cells = 1;
    mpz_mul_2exp(cells.get_mpz_t(), cells.get_mpz_t(), depth);
    if (j < 0 || j >= cells) return std::nullopt;
    return j;
}

}  // namespace

mpq_class sym_cell_low(const mpq_class& lo, const mpq_class& hi, const mpz_class& j, unsigned long depth) {
    mpq_class step = (hi - lo) * j;
    mpq_div_2exp(step.get_mpq_t(), step.get_mpq_t(), depth);
    return lo + step;
}

mpq_class sym_cell_high(const mpq_class& lo, const mpq_class& hi, const mpz_class& j, unsigned long depth) {
    return sym_cell_low(lo, hi, j + 1, depth);
}

std::optional<mpz_class> sym_root_cell(const SignPoly& s, const mpq_class& lo, const mpq_class& hi, int sign_at_lo,
                                       unsigned long depth, size_t* budget) {
    if (s.c.size() < 2 || (sign_at_lo != 1 && sign_at_lo != -1) || !(lo < hi)) return std::nullopt;
    const mpq_class w = hi - lo;
    size_t coefficient_bits = 0;
    for (const mpz_class& k : s.c) coefficient_bits = std::max(coefficient_bits, mpz_sizeinbase(k.get_mpz_t(), 2));
    // Enough bits to tell cells of width 2^-depth w apart at the size of the
    // ends, with the coefficients' bits as a margin for cancellation; once
    // more with twice as many before giving up.
    const long scale = std::max({exponent_of(lo), exponent_of(hi), 0L}) - exponent_of(w);
    const mpfr_prec_t first =
        static_cast<mpfr_prec_t>(depth + 64 + static_cast<unsigned long>(std::max(scale, 0L)) + coefficient_bits);
    for (mpfr_prec_t p : {first, 2 * first}) {
        if (p > MPFR_PREC_MAX / 2) return std::nullopt;
        Real x(p);
        if (!approximate_root(s, lo, hi, sign_at_lo, depth, depth + 200, p, x.get(), budget)) return std::nullopt;
        std::optional<mpz_class> j = index_of(x.get(), lo, w, depth, p + 64);
        if (!j) continue;
        size_t unbounded = std::numeric_limits<size_t>::max();
        size_t& signs = budget ? *budget : unbounded;
        std::optional<int> below = sym_sign_within(s, sym_cell_low(lo, hi, *j, depth), signs);
        if (!below) return std::nullopt;
        if (*below != sign_at_lo) continue;
        std::optional<int> above = sym_sign_within(s, sym_cell_high(lo, hi, *j, depth), signs);
        if (!above) return std::nullopt;
        if (*above == -sign_at_lo) return j;
    }
    return std::nullopt;
}

std::optional<mpq_class> sym_root_estimate(const SignPoly& s, const mpq_class& lo, const mpq_class& hi, int sign_at_lo,
                                           mpfr_prec_t precision, size_t& budget) {
    if (s.c.size() < 2 || (sign_at_lo != 1 && sign_at_lo != -1) || !(lo < hi)) return std::nullopt;
    // The tolerance in units of the width, 2^-(depth + 8): a little above the
    // precision at the size of the ends.
    const long scale = std::max({exponent_of(lo), exponent_of(hi), 0L}) - exponent_of(hi - lo);
    const long depth = std::max(static_cast<long>(precision) - 16 - std::max(scale, 0L), 8L);
    Real x(precision);
    if (!approximate_root(s, lo, hi, sign_at_lo, static_cast<unsigned long>(depth), kEstimateRounds, precision,
                          x.get(), &budget))
        return std::nullopt;
    mpq_class q;
    mpfr_get_q(q.get_mpq_t(), x.get());
    return q;
}

}  // namespace wy
