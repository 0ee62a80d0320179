// Real-root isolation by bisection on the root count of each interval, then
// narrowing of each isolating interval until a rational root with a small
// enough denominator would be recognised.
//
// The bisection decides every interval by the count of roots in the half-open
// (a, b]: none, one, or more. That count is what a Sturm sequence gives as
// V(a) - V(b); it is read instead from the roots themselves, isolated first by
// Descartes' rule of signs (sym/root_isolation.hpp) and compared with a and b
// exactly, which is the same count at a small part of the cost. The bisection
// keeps every interval's lower end off the roots, which makes that count the
// count of roots in the open interval plus one when its upper end is a root.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "sym/poly_sign.hpp"
#include "sym/real_roots.hpp"
#include "sym/root_descent.hpp"
#include "sym/root_isolation.hpp"

namespace wy {

namespace {

// Bisections allowed per root while narrowing an isolating interval.
constexpr unsigned long kMaxNarrowingSteps = 4000;

// The roots of s, each compared with a rational exactly: an isolating
// interval is narrowed in place at the point it is compared with.
class RootRanks {
public:
    RootRanks(const SignPoly& s, std::vector<IsolatedRoot> roots) : s_(s), roots_(std::move(roots)) {
        low_signs_.assign(roots_.size(), 0);
    }

    // How many roots lie at or below x.
    int rank(const mpq_class& x) {
        size_t lo = 0, hi = roots_.size();
        while (lo < hi) {
            size_t mid = (lo + hi) / 2;
            if (compare(mid, x) <= 0)
                lo = mid + 1;
            else
                hi = mid;
        }
        return static_cast<int>(lo);
    }

private:
    // -1, 0 or +1 as root i lies below, at or above x.
    int compare(size_t i, const mpq_class& x) {
        IsolatedRoot& r = roots_[i];
        if (r.exact) {
            int c = cmp(r.lo, x);
            return (c > 0) - (c < 0);
        }
        if (x <= r.lo) return 1;
        if (x >= r.hi) return -1;
        int at_x = sym_sign_at(s_, x);
        if (at_x == 0) {
            r = {x, x, true};
            return 0;
        }
        if (at_x == low_sign(i)) {  // s keeps its sign from lo to x: the root is above x
            r.lo = x;
            return 1;
        }
        r.hi = x;
        return -1;
    }

    // The sign of s just above the interval's lower end, which may be a root
    // of s itself (simple, since s is square-free): then that of s'.
    int low_sign(size_t i) {
        if (low_signs_[i] != 0) return low_signs_[i];
        int at_lo = sym_sign_at(s_, roots_[i].lo);
        if (at_lo == 0) {
            if (derivative_.c.empty()) derivative_ = sym_sign_poly_derivative(s_);
            at_lo = sym_sign_at(derivative_, roots_[i].lo);
        }
        return low_signs_[i] = at_lo;
    }

    const SignPoly& s_;
    SignPoly derivative_;
    std::vector<IsolatedRoot> roots_;
    std::vector<int> low_signs_;  // 0 until known
};

// Every real root lies strictly inside (-B, B).
mpq_class root_bound(const Coeffs& s) {
    mpq_class lead = abs(s.back()), bound = 1;
    for (size_t i = 0; i + 1 < s.size(); ++i) bound += abs(s[i]) / lead;
    return bound;
}

// The isolating intervals and the roots that bisection midpoints hit, in the
// order they are found. V stands for a Sturm sequence's sign variations: only
// differences of it are used, and V(a) - V(b) = rank(b) - rank(a).
std::vector<RealRoot> isolate(const Coeffs& coeffs, const SignPoly& s, RootRanks& ranks) {
    auto V = [&](const mpq_class& x) { return -ranks.rank(x); };
    mpq_class bound = root_bound(coeffs);
    std::vector<std::pair<mpq_class, mpq_class>> work{{-bound, bound}};
    std::vector<RealRoot> found;
    while (!work.empty()) {
        auto [lo, hi] = std::move(work.back());
        work.pop_back();
        int a = V(lo), b = V(hi);
        if (a == b) continue;
        if (a - b == 1) {
            found.push_back({lo, hi});
            continue;
        }
        mpq_class mid = (lo + hi) / 2;
        if (sym_sign_at(s, mid) != 0) {
            work.emplace_back(mid, hi);
            work.emplace_back(std::move(lo), std::move(mid));  // the lower half next
            continue;
        }
        found.push_back(RealRoot::exactly(mid));
        // The gaps left beside the root must hold no other root, or it would be
        // lost: for x**2 - x/1000 the first gap around 0 is wider than 1/1000.
        mpq_class eps = (hi - lo) / 1024;
        int at_mid = V(mid);
        while (V(mid - eps) - at_mid != 1 || at_mid - V(mid + eps) != 0) eps /= 2;
        work.emplace_back(mid + eps, std::move(hi));
        work.emplace_back(std::move(lo), mid - eps);
    }
    return found;
}

// lcm of the coefficient denominators times the leading coefficient: the
// largest denominator a rational root can have.
mpz_class root_denominator_bound(const Coeffs& s) {
    mpz_class l = 1;
    for (const mpq_class& c : s) mpz_lcm(l.get_mpz_t(), l.get_mpz_t(), c.get_den_mpz_t());
    mpq_class scaled = s.back() * l;
    return abs(scaled.get_num() / scaled.get_den());
}

// An isolating interval narrowed until a rational root in it, if any, is the
// only small-denominator rational near its middle.
RealRoot refine(const Coeffs& coeffs, const SignPoly& s, RealRoot r) {
    if (r.exact()) return r;
    if (sym_sign_at(s, r.hi) == 0) return RealRoot::exactly(r.hi);
    mpz_class d = root_denominator_bound(coeffs);
    mpq_class tol(mpz_class(1), mpz_class(2 * d * d));
    int sigma = sym_sign_at(s, r.lo);
    // The bisection below ends at a depth known in advance; a walk straight to
    // that depth gives the same interval, unless it meets a root on the way.
    unsigned long depth = 0;
    for (mpq_class width = r.hi - r.lo; depth < kMaxNarrowingSteps && width > tol; ++depth)
        mpq_div_2exp(width.get_mpq_t(), width.get_mpq_t(), 1);
    if (depth > 0) {
        if (std::optional<mpz_class> j = sym_root_cell(s, r.lo, r.hi, sigma, depth)) {
            mpq_class lo = sym_cell_low(r.lo, r.hi, *j, depth);
            r.hi = sym_cell_high(r.lo, r.hi, *j, depth);
            r.lo = std::move(lo);
        }
    }
    for (unsigned long step = 0; step < kMaxNarrowingSteps && r.hi - r.lo > tol; ++step) {
        mpq_class mid = (r.lo + r.hi) / 2;
        int at_mid = sym_sign_at(s, mid);
        if (at_mid == 0) return RealRoot::exactly(mid);
        (at_mid == sigma ? r.lo : r.hi) = std::move(mid);
    }
    auto candidate = sym_limit_denominator((r.lo + r.hi) / 2, d);
    if (candidate.ok()) {
        const mpq_class& c = candidate.value();
        if (r.lo < c && c < r.hi && sym_sign_at(s, c) == 0) return RealRoot::exactly(c);
    }
    return r;
}

// IEEE total order of doubles as an integer order: a (positive) NaN sorts
// after +infinity.
int64_t total_order_key(double v) {
    int64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits < 0 ? bits ^ INT64_MAX : bits;
}

}  // namespace

int sym_sturm_sign_changes(const std::vector<Coeffs>& sequence, const mpq_class& x) {
    int changes = 0, last = 0;
    for (const Coeffs& p : sequence) {
        int s = sym_sign_at(sym_sign_poly(p), x);
        if (s == 0) continue;
        if (last != 0 && s != last) ++changes;
        last = s;
    }
    return changes;
}

std::optional<std::vector<RealRoot>> sym_real_roots_within(const Poly& p, size_t& budget) {
    if (p.coeffs.size() < 2) return std::vector<RealRoot>{};
    Poly square_free = sym_poly_sqf_part(p);
    const Coeffs& s = square_free.coeffs;
    SignPoly sign_form = sym_sign_poly(s);
    std::optional<std::vector<IsolatedRoot>> isolated = sym_isolate_real_roots(sign_form, budget);
    if (!isolated) return std::nullopt;
    // The bisection, the narrowing and the doubles below cost about as much as
    // the isolation per root, which the budget has already paid for.
    RootRanks ranks(sign_form, std::move(*isolated));
    std::vector<RealRoot> roots = isolate(s, sign_form, ranks);
    for (RealRoot& r : roots) r = refine(s, sign_form, std::move(r));
    std::vector<std::pair<int64_t, RealRoot>> keyed;
    keyed.reserve(roots.size());
    for (RealRoot& r : roots) keyed.emplace_back(total_order_key(sym_root_to_f64(r, s)), std::move(r));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<RealRoot> out;
    out.reserve(keyed.size());
    for (auto& [key, r] : keyed) out.push_back(std::move(r));
    return out;
}

PyError sym_real_roots_too_costly() { return unsupported("a polynomial too large to find its real roots"); }

std::vector<RealRoot> sym_real_roots(const Poly& p) {
    size_t unbounded = std::numeric_limits<size_t>::max();
    return *sym_real_roots_within(p, unbounded);
}

int sym_root_cmp_rational(RealRoot& root, const Coeffs& coeffs, const mpq_class& x) {
    SignPoly s = sym_sign_poly(coeffs);
    // Split at x itself: the next pass then decides.
    while (!root.exact()) {
        if (x <= root.lo) return 1;
        if (x >= root.hi) return -1;
        int at_x = sym_sign_at(s, x);
        if (at_x == 0) {
            root = RealRoot::exactly(x);
            break;
        }
        (at_x == sym_sign_at(s, root.lo) ? root.lo : root.hi) = x;
    }
    int c = cmp(root.lo, x);
    return (c > 0) - (c < 0);
}

PyResult<mpq_class> sym_limit_denominator(const mpq_class& x, const mpz_class& max_denominator) {
    if (max_denominator < 1) return value_error("max_denominator should be at least 1");
    const mpz_class& v = x.get_den();
    if (v <= max_denominator) return x;
    mpz_class p0 = 0, q0 = 1, p1 = 1, q1 = 0, n = x.get_num(), d = v;
    for (;;) {
        mpz_class a;
        mpz_fdiv_q(a.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
        mpz_class q2 = q0 + a * q1;
        if (q2 > max_denominator) break;
        mpz_class p2 = p0 + a * p1;
        p0 = std::move(p1);
        q0 = std::move(q1);
        p1 = std::move(p2);
        q1 = std::move(q2);
        mpz_class rest = n - a * d;
        n = std::move(d);
        d = std::move(rest);
    }
    mpz_class k;
    mpz_class room = max_denominator - q0;
    mpz_fdiv_q(k.get_mpz_t(), room.get_mpz_t(), q1.get_mpz_t());
    mpq_class r = 2 * d * (q0 + k * q1) <= v ? mpq_class(p1, q1) : mpq_class(p0 + k * p1, q0 + k * q1);
    r.canonicalize();
    return r;
}

}  // namespace wy
