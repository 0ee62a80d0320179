#include "sym/poly_sign.hpp"

#include <algorithm>
#include <iterator>
#include <optional>

#include <mpfr.h>

#include "sym/work_budget.hpp"

namespace wy {

namespace {

// Interval evaluations at these precisions come first; a point that even the
// last one cannot place is a root or lies very close to one.
constexpr mpfr_prec_t kPrecisions[] = {128, 512, 1024, 2048, 8192};

}  // namespace

// Each coefficient as an interval [lo, hi] at one precision.
struct SignPoly::Rounded {
    explicit Rounded(const std::vector<mpz_class>& c, mpfr_prec_t p) : precision(p), lo(c.size()), hi(c.size()) {
        for (size_t i = 0; i < c.size(); ++i) {
            mpfr_init2(lo[i].v, p);
            mpfr_init2(hi[i].v, p);
            mpfr_set_z(lo[i].v, c[i].get_mpz_t(), MPFR_RNDD);
            mpfr_set_z(hi[i].v, c[i].get_mpz_t(), MPFR_RNDU);
        }
    }
    ~Rounded() {
        for (size_t i = 0; i < lo.size(); ++i) {
            mpfr_clear(lo[i].v);
            mpfr_clear(hi[i].v);
        }
    }
    Rounded(const Rounded&) = delete;
    Rounded& operator=(const Rounded&) = delete;
    struct Number {
        mpfr_t v;
    };
    mpfr_prec_t precision;
    std::vector<Number> lo, hi;
};

namespace {

// An interval [lo, hi] of MPFR numbers at one precision.
class Interval {
public:
    explicit Interval(mpfr_prec_t p) {
        mpfr_init2(lo_, p);
        mpfr_init2(hi_, p);
        mpfr_init2(t_, p);
    }
    ~Interval() {
        mpfr_clear(lo_);
        mpfr_clear(hi_);
        mpfr_clear(t_);
    }
    Interval(const Interval&) = delete;
    Interval& operator=(const Interval&) = delete;

    void set(mpfr_srcptr lo, mpfr_srcptr hi) {
        mpfr_set(lo_, lo, MPFR_RNDD);
        mpfr_set(hi_, hi, MPFR_RNDU);
    }
    void set(const mpq_class& q) {
        mpfr_set_q(lo_, q.get_mpq_t(), MPFR_RNDD);
        mpfr_set_q(hi_, q.get_mpq_t(), MPFR_RNDU);
    }

    // this = this * x + [c_lo, c_hi], rounded outward; x does not contain 0 inside.
    void multiply_add(const Interval& x, bool x_positive, mpfr_srcptr c_lo, mpfr_srcptr c_hi) {
        const bool nonneg = mpfr_sgn(lo_) >= 0, nonpos = mpfr_sgn(hi_) <= 0;
        mpfr_srcptr lo_by, hi_by;  // the ends of x that the new lower and upper ends take
        mpfr_srcptr lo_of = lo_, hi_of = hi_;
        if (x_positive) {
            if (nonneg) {
                lo_by = x.lo_;
                hi_by = x.hi_;
            } else if (nonpos) {
                lo_by = x.hi_;
                hi_by = x.lo_;
            } else {
                lo_by = x.hi_;
                hi_by = x.hi_;
            }
        } else if (nonneg) {
            lo_of = hi_;
            hi_of = lo_;
            lo_by = x.lo_;
            hi_by = x.hi_;
        } else if (nonpos) {
            lo_of = hi_;
            hi_of = lo_;
            lo_by = x.hi_;
            hi_by = x.lo_;
        } else {
            lo_of = hi_;
            hi_of = lo_;
            lo_by = x.lo_;
            hi_by = x.lo_;
        }
        mpfr_mul(t_, lo_of, lo_by, MPFR_RNDD);
        mpfr_mul(hi_, hi_of, hi_by, MPFR_RNDU);  // reads hi_ or lo_ before lo_ changes
        mpfr_swap(lo_, t_);
        mpfr_add(lo_, lo_, c_lo, MPFR_RNDD);
        mpfr_add(hi_, hi_, c_hi, MPFR_RNDU);
    }

    // The sign every number of the interval has, or none.
    std::optional<int> sign() const {
        if (mpfr_sgn(lo_) > 0) return 1;
        if (mpfr_sgn(hi_) < 0) return -1;
        return std::nullopt;
    }

private:
    mpfr_t lo_, hi_, t_;
};

const SignPoly::Rounded& rounded_at(const SignPoly& p, size_t level) {
    if (p.rounded.size() <= level) p.rounded.resize(level + 1);
    if (!p.rounded[level]) p.rounded[level] = std::make_shared<const SignPoly::Rounded>(p.c, kPrecisions[level]);
    return *p.rounded[level];
}

std::optional<int> sign_in_intervals(const SignPoly& p, const mpq_class& x, size_t level) {
    const SignPoly::Rounded& c = rounded_at(p, level);
    Interval at(c.precision), acc(c.precision);
    at.set(x);
    const bool positive = sgn(x) > 0;
    const size_t n = p.c.size() - 1;
    acc.set(c.lo[n].v, c.hi[n].v);
    for (size_t i = n; i-- > 0;) acc.multiply_add(at, positive, c.lo[i].v, c.hi[i].v);
    return acc.sign();
}

// The sign of p(u/v), v > 0: that of the homogeneous sum of c_i u^i v^(n-i).
int exact_sign(const SignPoly& p, const mpq_class& x) {
    const mpz_class &u = x.get_num(), &v = x.get_den();
    mpz_class acc = p.c.back(), vp = 1;
    for (size_t i = p.c.size() - 1; i-- > 0;) {
        vp *= v;
        acc = acc * u + p.c[i] * vp;
    }
    return sgn(acc);
}

size_t limbs_of_bits(size_t bits) { return bits / 64 + 1; }

size_t coefficient_bits(const SignPoly& p) {
    size_t bits = 0;
    for (const mpz_class& c : p.c) bits = std::max(bits, mpz_sizeinbase(c.get_mpz_t(), 2));
    return bits;
}

// The exact sum's size in bits.
size_t exact_bits(const SignPoly& p, const mpq_class& x) {
    return (p.c.size() - 1) * (mpz_sizeinbase(x.get_num_mpz_t(), 2) + mpz_sizeinbase(x.get_den_mpz_t(), 2)) +
           coefficient_bits(p);
}

// Horner's rule on intervals: a product and an addition of each end per coefficient.
size_t interval_work(const SignPoly& p, mpfr_prec_t precision) {
    const size_t l = limbs_of_bits(static_cast<size_t>(precision));
    return (p.c.size() - 1) * 2 * (product_work(l, l) + l);
}

// The homogeneous sum: per coefficient a product of the partial sum by u, of
// the power of v by v and of a coefficient by that power, each growing by the
// size of u or v at every step.
size_t exact_work(const SignPoly& p, const mpq_class& x) {
    const size_t u_bits = mpz_sizeinbase(x.get_num_mpz_t(), 2), v_bits = mpz_sizeinbase(x.get_den_mpz_t(), 2);
    const size_t u = limbs_of_bits(u_bits), v = limbs_of_bits(v_bits), c = limbs_of_bits(coefficient_bits(p));
    size_t work = 0;
    for (size_t i = 1; i < p.c.size(); ++i) {
        const size_t power = limbs_of_bits(i * v_bits), sum = limbs_of_bits(i * (u_bits + v_bits)) + c;
        work += product_work(sum, u) + product_work(power, v) + product_work(power, c) + sum;
    }
    return work;
}

// The sign, each evaluation paid from the budget first when there is one.
std::optional<int> sign_at(const SignPoly& p, const mpq_class& x, size_t* budget) {
    if (p.c.empty()) return 0;
    if (p.c.size() == 1 || sgn(x) == 0) return sgn(p.c[0]);
    // At a root (where no interval decides) or at a short point, exact
    // integers cost less than a wider interval.
    const size_t bits = exact_bits(p, x);
    for (size_t level = 0; level < std::size(kPrecisions); ++level) {
        if (bits <= 4 * static_cast<size_t>(kPrecisions[level])) break;
        if (budget && !charge_work(budget, interval_work(p, kPrecisions[level]))) return std::nullopt;
        if (std::optional<int> s = sign_in_intervals(p, x, level)) return *s;
    }
    if (budget && !charge_work(budget, exact_work(p, x))) return std::nullopt;
    return exact_sign(p, x);
}

void make_primitive(SignPoly& f) {
    mpz_class g = 0;
    for (const mpz_class& c : f.c) mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), c.get_mpz_t());
    if (g > 1)
        for (mpz_class& c : f.c) mpz_divexact(c.get_mpz_t(), c.get_mpz_t(), g.get_mpz_t());
}

}  // namespace

SignPoly sym_sign_poly(const Coeffs& p) {
    mpz_class l = 1;
    for (const mpq_class& q : p) mpz_lcm(l.get_mpz_t(), l.get_mpz_t(), q.get_den_mpz_t());
    SignPoly f;
    f.c.reserve(p.size());
    for (const mpq_class& q : p) f.c.push_back(q.get_num() * (l / q.get_den()));
    make_primitive(f);
    return f;
}

SignPoly sym_sign_poly_derivative(const SignPoly& p) {
    SignPoly d;
    for (size_t i = 1; i < p.c.size(); ++i) d.c.push_back(p.c[i] * static_cast<unsigned long>(i));
    make_primitive(d);
    return d;
}

int sym_sign_at(const SignPoly& p, const mpq_class& x) { return *sign_at(p, x, nullptr); }

std::optional<int> sym_sign_within(const SignPoly& p, const mpq_class& x, size_t& budget) {
    return sign_at(p, x, &budget);
}

std::optional<bool> sym_vanishes_within(const SignPoly& p, const mpq_class& x, size_t& budget) {
    if (p.c.size() < 2 || sgn(x) == 0) {
        std::optional<int> s = sign_at(p, x, &budget);
        if (!s) return std::nullopt;
        return *s == 0;
    }
    if (!charge_work(&budget, exact_work(p, x))) return std::nullopt;
    return exact_sign(p, x) == 0;
}

}  // namespace wy
