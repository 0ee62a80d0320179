// Real-root isolation by bisection on the root count of each interval, then
// narrowing of each isolating interval until a rational root with a small
// enough denominator would be recognised (sym/root_narrowing.hpp).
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

#include "sym/convergents.hpp"
#include "sym/poly_sign.hpp"
#include "sym/real_roots.hpp"
#include "sym/root_isolation.hpp"
#include "sym/root_narrowing.hpp"
#include "sym/work_budget.hpp"

namespace wy {

namespace {

// The roots of s, each compared with a rational exactly: an isolating
// interval is narrowed in place at the point it is compared with. Every
// sign is paid from the budget; none once it runs out.
class RootRanks {
public:
    RootRanks(const SignPoly& s, std::vector<IsolatedRoot> roots, size_t& budget)
        : s_(s), roots_(std::move(roots)), budget_(budget) {
        low_signs_.assign(roots_.size(), 0);
    }

    // How many roots lie at or below x.
    std::optional<int> rank(const mpq_class& x) {
        size_t lo = 0, hi = roots_.size();
        while (lo < hi) {
            size_t mid = (lo + hi) / 2;
            std::optional<int> c = compare(mid, x);
            if (!c) return std::nullopt;
            if (*c <= 0)
                lo = mid + 1;
            else
                hi = mid;
        }
        return static_cast<int>(lo);
    }

private:
    // -1, 0 or +1 as root i lies below, at or above x.
    std::optional<int> compare(size_t i, const mpq_class& x) {
        IsolatedRoot& r = roots_[i];
        if (r.exact) {
            int c = cmp(r.lo, x);
            return (c > 0) - (c < 0);
        }
        if (x <= r.lo) return 1;
        if (x >= r.hi) return -1;
        std::optional<int> at_x = sym_sign_within(s_, x, budget_);
        if (!at_x) return std::nullopt;
        if (*at_x == 0) {
            r = {x, x, true};
            return 0;
        }
        std::optional<int> below = low_sign(i);
        if (!below) return std::nullopt;
        if (*at_x == *below) {  // s keeps its sign from lo to x: the root is above x
            r.lo = x;
            return 1;
        }
        r.hi = x;
        return -1;
    }

    // The sign of s just above the interval's lower end, which may be a root
    // of s itself (simple, since s is square-free): then that of s'.
    std::optional<int> low_sign(size_t i) {
        if (low_signs_[i] != 0) return low_signs_[i];
        std::optional<int> at_lo = sym_sign_within(s_, roots_[i].lo, budget_);
        if (!at_lo) return std::nullopt;
        if (*at_lo == 0) {
            if (derivative_.c.empty()) derivative_ = sym_sign_poly_derivative(s_);
            at_lo = sym_sign_within(derivative_, roots_[i].lo, budget_);
            if (!at_lo) return std::nullopt;
        }
        return low_signs_[i] = *at_lo;
    }

    const SignPoly& s_;
    SignPoly derivative_;
    std::vector<IsolatedRoot> roots_;
    std::vector<int> low_signs_;  // 0 until known
    size_t& budget_;
};

// Every real root lies strictly inside (-B, B).
mpq_class root_bound(const Coeffs& s) {
    mpq_class lead = abs(s.back()), bound = 1;
    for (size_t i = 0; i + 1 < s.size(); ++i) bound += abs(s[i]) / lead;
    return bound;
}

// The isolating intervals and the roots that bisection midpoints hit, in the
// order they are found; none once the budget runs out. V stands for a Sturm
// sequence's sign variations: only differences of it are used, and
// V(a) - V(b) = rank(b) - rank(a).
std::optional<std::vector<RealRoot>> isolate(const Coeffs& coeffs, const SignPoly& s, RootRanks& ranks,
                                             size_t& budget) {
    auto V = [&](const mpq_class& x) -> std::optional<int> {
        std::optional<int> r = ranks.rank(x);
        if (!r) return std::nullopt;
        return -*r;
    };
    mpq_class bound = root_bound(coeffs);
    std::vector<std::pair<mpq_class, mpq_class>> work{{-bound, bound}};
    std::vector<RealRoot> found;
    while (!work.empty()) {
        auto [lo, hi] = std::move(work.back());
        work.pop_back();
        std::optional<int> a = V(lo);
        if (!a) return std::nullopt;
        std::optional<int> b = V(hi);
        if (!b) return std::nullopt;
        if (*a == *b) continue;
        if (*a - *b == 1) {
            found.push_back({lo, hi});
            continue;
        }
        mpq_class mid = (lo + hi) / 2;
        std::optional<int> at_mid = sym_sign_within(s, mid, budget);
        if (!at_mid) return std::nullopt;
        if (*at_mid != 0) {
            work.emplace_back(mid, hi);
            work.emplace_back(std::move(lo), std::move(mid));  // the lower half next
            continue;
        }
        found.push_back(RealRoot::exactly(mid));
        // The gaps left beside the root must hold no other root, or it would be
        // lost: for x**2 - x/1000 the first gap around 0 is wider than 1/1000.
        mpq_class eps = (hi - lo) / 1024;
        std::optional<int> at = V(mid);
        if (!at) return std::nullopt;
        for (;; eps /= 2) {
            std::optional<int> below = V(mid - eps);
            if (!below) return std::nullopt;
            if (*below - *at != 1) continue;
            std::optional<int> above = V(mid + eps);
            if (!above) return std::nullopt;
            if (*at - *above == 0) break;
        }
        work.emplace_back(mid + eps, std::move(hi));
        work.emplace_back(std::move(lo), mid - eps);
    }
    return found;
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

std::optional<RealRoots> sym_real_roots_within(const Poly& p, size_t& budget) {
    std::optional<Poly> square_free = sym_poly_sqf_part_within(p, budget);
    if (!square_free) return std::nullopt;
    RealRoots out{std::move(square_free->coeffs), {}};
    if (p.coeffs.size() < 2) return out;
    const Coeffs& s = out.square_free;
    SignPoly sign_form = sym_sign_poly(s);
    std::optional<std::vector<IsolatedRoot>> isolated = sym_isolate_real_roots(sign_form, budget);
    if (!isolated) return std::nullopt;
    RootRanks ranks(sign_form, std::move(*isolated), budget);
    std::optional<std::vector<RealRoot>> roots = isolate(s, sign_form, ranks, budget);
    if (!roots) return std::nullopt;
    const mpz_class d = sym_root_denominator_bound(s);
    for (RealRoot& r : *roots) {
        std::optional<RealRoot> narrowed = sym_narrow_root(sign_form, d, std::move(r), budget);
        if (!narrowed) return std::nullopt;
        r = std::move(*narrowed);
    }
    // The doubles are found by at most 200 halvings of each interval, walked
    // straight to where they stop: little beside the narrowing, and unpaid.
    std::vector<std::pair<int64_t, RealRoot>> keyed;
    keyed.reserve(roots->size());
    for (RealRoot& r : *roots) keyed.emplace_back(total_order_key(sym_root_to_f64(r, s)), std::move(r));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    out.roots.reserve(keyed.size());
    for (auto& [key, r] : keyed) out.roots.push_back(std::move(r));
    return out;
}

PyError sym_real_roots_too_costly() { return unsupported("a polynomial too large to find its real roots"); }

std::vector<RealRoot> sym_real_roots(const Poly& p) {
    size_t unbounded = std::numeric_limits<size_t>::max();
    return std::move(sym_real_roots_within(p, unbounded)->roots);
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

PyResult<mpq_class> sym_limit_denominator(const mpq_class& x, const mpz_class& max_denominator, size_t* budget) {
    if (max_denominator < 1) return value_error("max_denominator should be at least 1");
    const mpz_class& v = x.get_den();
    if (v <= max_denominator) return x;
    Convergents w(x.get_num(), v);
    // A step divides n by d and multiplies the quotient into three numbers no
    // longer than x's parts.
    const size_t step_work = 4 * product_work(std::max<size_t>(1, mpz_size(x.get_num_mpz_t())) + mpz_size(v.get_mpz_t()), 1);
    for (;;) {
        if (!charge_work(budget, step_work)) return unsupported("work limit");
        const mpz_class a = w.quotient();
        mpz_class q2 = w.q0 + a * w.q1;
        if (q2 > max_denominator) break;
        mpz_class p2 = w.p0 + a * w.p1;
        w.advance(a, std::move(p2), std::move(q2));
    }
    const mpz_class &p0 = w.p0, &q0 = w.q0, &p1 = w.p1, &q1 = w.q1, &d = w.d;
    mpz_class k;
    mpz_class room = max_denominator - q0;
    mpz_fdiv_q(k.get_mpz_t(), room.get_mpz_t(), q1.get_mpz_t());
    mpq_class r = 2 * d * (q0 + k * q1) <= v ? mpq_class(p1, q1) : mpq_class(p0 + k * p1, q0 + k * q1);
    r.canonicalize();
    return r;
}

}  // namespace wy
