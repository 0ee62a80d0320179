#include "sym/root_narrowing.hpp"

#include <algorithm>
#include <initializer_list>

#include "sym/convergents.hpp"
#include "sym/real_roots.hpp"
#include "sym/root_descent.hpp"
#include "sym/work_budget.hpp"

namespace wy {

namespace {

// Halvings of an interval, at most this many before the first walk straight
// to their depth and at most this many after it (they are counted afresh
// there, so an interval can end up twice as deep); a second walk takes the
// place of the later ones.
constexpr unsigned long kMaxNarrowingSteps = 4000;

// A root is guessed only where the walk goes at least this deep, and at each
// of these precisions only while the walk takes at least four times as many
// bits: a guess that fails (every irrational root's does) then adds a small
// part to the walk's cost.
constexpr unsigned long kGuessFromDepth = 1024;
constexpr mpfr_prec_t kGuessPrecisions[] = {256, 1024, 4096};

size_t limbs(const mpz_class& z) { return std::max<size_t>(1, mpz_size(z.get_mpz_t())); }
size_t limbs(const mpq_class& q) { return limbs(q.get_num()) + limbs(q.get_den()); }

// Halvings of `width` until it is no wider than tol, at most `most`.
unsigned long halvings(mpq_class width, const mpq_class& tol, unsigned long most) {
    unsigned long n = 0;
    for (; n < most && width > tol; ++n) mpq_div_2exp(width.get_mpq_t(), width.get_mpq_t(), 1);
    return n;
}

// The nearest rational of denominator at most d to the middle of (lo, hi),
// when it lies inside and is a root of s; none otherwise. False once the
// budget runs out.
bool candidate_root(const SignPoly& s, const mpz_class& d, const mpq_class& lo, const mpq_class& hi,
                    std::optional<mpq_class>& root, size_t& budget) {
    PyResult<mpq_class> candidate = sym_limit_denominator((lo + hi) / 2, d, &budget);
    if (!candidate.ok()) return budget != 0;  // else D < 1, which a polynomial never gives
    const mpq_class& c = candidate.value();
    if (!(lo < c && c < hi)) return true;
    std::optional<int> at_c = sym_sign_within(s, c, budget);
    if (!at_c) return false;
    if (*at_c == 0) root = c;
    return true;
}

// The root in (lo, hi) when an estimate at `precision` bits reveals it as a
// rational: a convergent of the estimate whose denominator divides s's
// leading coefficient and whose numerator divides its constant term, as those
// of every rational root of s do, and at which s vanishes. None otherwise,
// and none with the budget spent (0) once it runs out.
std::optional<mpq_class> guessed_root(const SignPoly& s, const mpq_class& lo, const mpq_class& hi, int sigma,
                                      mpfr_prec_t precision, size_t& budget) {
    std::optional<mpq_class> x = sym_root_estimate(s, lo, hi, sigma, precision, budget);
    if (!x) return std::nullopt;
    const mpz_class lead = abs(s.c.back());
    const mpz_class& constant = s.c.front();
    const size_t step_work = 8 * limbs(*x);
    Convergents w(x->get_num(), x->get_den());
    while (!w.ended()) {
        if (!charge_work(&budget, step_work)) return std::nullopt;
        const mpz_class a = w.quotient();
        mpz_class p2 = a * w.p1 + w.p0, q2 = a * w.q1 + w.q0;
        if (q2 > lead) break;
        if (mpz_divisible_p(lead.get_mpz_t(), q2.get_mpz_t()) &&
            (constant == 0 || mpz_divisible_p(constant.get_mpz_t(), p2.get_mpz_t()))) {
            const mpq_class c(p2, q2);  // in lowest terms, as every convergent is
            if (lo < c && c < hi) {
                std::optional<bool> vanishes = sym_vanishes_within(s, c, budget);
                if (!vanishes) return std::nullopt;
                if (*vanishes) return c;
            }
        }
        w.advance(a, std::move(p2), std::move(q2));
    }
    return std::nullopt;
}

// Where halving (lo, hi) `depth` times ends when its root r is known: at r
// itself when r is a midpoint on the way (a binary fraction of the interval
// of at most `depth` digits), else on the cell of depth `depth` that holds
// r, where the nearest rational to the middle is r or the cell stays.
std::optional<RealRoot> narrowed_at_root(const SignPoly& s, const mpz_class& d, const mpq_class& lo,
                                         const mpq_class& hi, const mpq_class& r, unsigned long depth,
                                         size_t& budget) {
    const mpq_class t = (r - lo) / (hi - lo);  // in (0, 1)
    const mpz_class& den = t.get_den();
    const size_t top = mpz_sizeinbase(den.get_mpz_t(), 2) - 1;
    if (mpz_scan1(den.get_mpz_t(), 0) == top && top <= depth) return RealRoot::exactly(r);
    mpz_class j = t.get_num();
    mpz_mul_2exp(j.get_mpz_t(), j.get_mpz_t(), depth);
    mpz_fdiv_q(j.get_mpz_t(), j.get_mpz_t(), den.get_mpz_t());
    RealRoot cell{sym_cell_low(lo, hi, j, depth), sym_cell_high(lo, hi, j, depth)};
    std::optional<mpq_class> root;
    if (!candidate_root(s, d, cell.lo, cell.hi, root, budget)) return std::nullopt;
    if (root) return RealRoot::exactly(*root);
    return cell;
}

}  // namespace

mpz_class sym_root_denominator_bound(const Coeffs& s) {
    mpz_class l = 1;
    for (const mpq_class& c : s) mpz_lcm(l.get_mpz_t(), l.get_mpz_t(), c.get_den_mpz_t());
    mpq_class scaled = s.back() * l;
    return abs(scaled.get_num() / scaled.get_den());
}

std::optional<RealRoot> sym_narrow_root(const SignPoly& s, const mpz_class& d, RealRoot r, size_t& budget) {
    if (r.exact()) return r;
    std::optional<int> at_hi = sym_sign_within(s, r.hi, budget);
    if (!at_hi) return std::nullopt;
    if (*at_hi == 0) return RealRoot::exactly(r.hi);
    const mpq_class tol(mpz_class(1), mpz_class(2 * d * d));
    std::optional<int> at_lo = sym_sign_within(s, r.lo, budget);
    if (!at_lo) return std::nullopt;
    const int sigma = *at_lo;
    // The depth the halvings end at: the first walk's, then as many again at
    // most (below).
    const unsigned long deepest = halvings(r.hi - r.lo, tol, 2 * kMaxNarrowingSteps);
    const unsigned long first = std::min(deepest, kMaxNarrowingSteps);

    if (first >= kGuessFromDepth && sigma != 0) {
        size_t coefficient_bits = 0;
        for (const mpz_class& k : s.c) coefficient_bits = std::max(coefficient_bits, mpz_sizeinbase(k.get_mpz_t(), 2));
        for (mpfr_prec_t p : kGuessPrecisions) {
            if (4 * static_cast<size_t>(p) > first + coefficient_bits) break;
            if (std::optional<mpq_class> root = guessed_root(s, r.lo, r.hi, sigma, p, budget))
                return narrowed_at_root(s, d, r.lo, r.hi, *root, deepest, budget);
            if (budget == 0) return std::nullopt;
        }
    }

    // Walks straight to the depths the halvings reach; a walk declines when a
    // midpoint on its way is the root, and the halvings then go step by step.
    unsigned long steps = 0;  // halvings after the first walk
    bool walked = false;
    for (unsigned long depth : {first, deepest - first}) {
        if (depth == 0 || (depth != first && !walked)) break;
        std::optional<mpz_class> j = sym_root_cell(s, r.lo, r.hi, sigma, depth, &budget);
        if (!j && budget == 0) return std::nullopt;
        if (!j) break;
        mpq_class lo = sym_cell_low(r.lo, r.hi, *j, depth);
        r.hi = sym_cell_high(r.lo, r.hi, *j, depth);
        r.lo = std::move(lo);
        if (walked) steps = depth;
        walked = true;
    }
    for (; steps < kMaxNarrowingSteps && r.hi - r.lo > tol; ++steps) {
        mpq_class mid = (r.lo + r.hi) / 2;
        std::optional<int> at_mid = sym_sign_within(s, mid, budget);
        if (!at_mid) return std::nullopt;
        if (*at_mid == 0) return RealRoot::exactly(mid);
        (*at_mid == sigma ? r.lo : r.hi) = std::move(mid);
    }
    std::optional<mpq_class> root;
    if (!candidate_root(s, d, r.lo, r.hi, root, budget)) return std::nullopt;
    if (root) return RealRoot::exactly(*root);
    return r;
}

}  // namespace wy
