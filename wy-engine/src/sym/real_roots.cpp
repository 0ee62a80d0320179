// Real-root isolation by bisection on a Sturm sequence, then narrowing of each
// isolating interval until a rational root with a small enough denominator
// would be recognised.
//
// V(x), the sign variations of the sequence at x, drops by one exactly at each
// root of the square-free part and is right-continuous, so V(a) - V(b) counts
// the roots in the half-open (a, b]. The bisection keeps every interval's lower
// end off the roots, which makes that count the count of roots in the open
// interval plus one when its upper end is a root.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "sym/real_roots.hpp"

namespace wy {

namespace {

// Bisections allowed per root while narrowing an isolating interval.
constexpr int kMaxNarrowingSteps = 4000;

// A polynomial scaled by a positive factor to coprime integer coefficients:
// its sign anywhere is the original's, and is found without a single gcd.
struct SignForm {
    std::vector<mpz_class> c;  // ascending
};

void make_primitive(SignForm& f) {
    mpz_class g = 0;
    for (const mpz_class& c : f.c) mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), c.get_mpz_t());
    if (g > 1)
        for (mpz_class& c : f.c) mpz_divexact(c.get_mpz_t(), c.get_mpz_t(), g.get_mpz_t());
}

SignForm sign_form(const Coeffs& p) {
    mpz_class l = 1;
    for (const mpq_class& q : p) mpz_lcm(l.get_mpz_t(), l.get_mpz_t(), q.get_den_mpz_t());
    SignForm f;
    f.c.reserve(p.size());
    for (const mpq_class& q : p) f.c.push_back(q.get_num() * (l / q.get_den()));
    make_primitive(f);
    return f;
}

// The sign of p(u/v), v > 0: that of the homogeneous sum of c_i u^i v^(n-i).
int sign_at(const SignForm& p, const mpq_class& x) {
    if (p.c.empty()) return 0;
    const mpz_class &u = x.get_num(), &v = x.get_den();
    mpz_class acc = p.c.back(), vp = 1;
    for (size_t i = p.c.size() - 1; i-- > 0;) {
        vp *= v;
        acc = acc * u + p.c[i] * vp;
    }
    return sgn(acc);
}

int sign_changes(const std::vector<SignForm>& sequence, const mpq_class& x) {
    int changes = 0, last = 0;
    for (const SignForm& p : sequence) {
        int s = sign_at(p, x);
        if (s == 0) continue;
        if (last != 0 && s != last) ++changes;
        last = s;
    }
    return changes;
}

// -rem(a, b) times a positive factor, made primitive: the next member of a
// Sturm sequence in integers. Each step of the pseudo-division multiplies by
// the leading coefficient of b, whose sign is put right at the end.
SignForm negated_remainder(const SignForm& a, const SignForm& b) {
    SignForm r = a;
    const mpz_class& lead = b.c.back();
    size_t steps = 0;
    while (!r.c.empty() && r.c.size() >= b.c.size()) {
        size_t shift = r.c.size() - b.c.size();
        mpz_class top = r.c.back();
        for (mpz_class& c : r.c) c *= lead;
        for (size_t j = 0; j < b.c.size(); ++j) r.c[j + shift] -= top * b.c[j];
        while (!r.c.empty() && r.c.back() == 0) r.c.pop_back();
        ++steps;
    }
    bool flip = !(lead < 0 && steps % 2 == 1);  // negated, unless lead**steps is negative already
    if (flip)
        for (mpz_class& c : r.c) c = -c;
    make_primitive(r);
    return r;
}

std::vector<SignForm> sturm_sequence(const Poly& s) {
    std::vector<SignForm> seq{sign_form(s.coeffs), sign_form(sym_poly_derivative(s).coeffs)};
    for (size_t i = 0; !seq[i + 1].c.empty(); ++i) {
        SignForm n = negated_remainder(seq[i], seq[i + 1]);
        if (n.c.empty()) break;
        seq.push_back(std::move(n));
    }
    return seq;
}

// Every real root lies strictly inside (-B, B).
mpq_class root_bound(const Coeffs& s) {
    mpq_class lead = abs(s.back()), bound = 1;
    for (size_t i = 0; i + 1 < s.size(); ++i) bound += abs(s[i]) / lead;
    return bound;
}

// The isolating intervals and the roots that bisection midpoints hit, in the
// order they are found.
std::vector<RealRoot> isolate(const Coeffs& coeffs, const std::vector<SignForm>& sturm) {
    auto V = [&](const mpq_class& x) { return sign_changes(sturm, x); };
    const SignForm& s = sturm[0];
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
        if (sign_at(s, mid) != 0) {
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
RealRoot refine(const Coeffs& coeffs, const SignForm& s, RealRoot r) {
    if (r.exact()) return r;
    if (sign_at(s, r.hi) == 0) return RealRoot::exactly(r.hi);
    mpz_class d = root_denominator_bound(coeffs);
    mpq_class tol(mpz_class(1), mpz_class(2 * d * d));
    int sigma = sign_at(s, r.lo);
    for (int step = 0; step < kMaxNarrowingSteps && r.hi - r.lo > tol; ++step) {
        mpq_class mid = (r.lo + r.hi) / 2;
        int at_mid = sign_at(s, mid);
        if (at_mid == 0) return RealRoot::exactly(mid);
        (at_mid == sigma ? r.lo : r.hi) = std::move(mid);
    }
    auto candidate = sym_limit_denominator((r.lo + r.hi) / 2, d);
    if (candidate.ok()) {
        const mpq_class& c = candidate.value();
        if (r.lo < c && c < r.hi && sign_at(s, c) == 0) return RealRoot::exactly(c);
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
    std::vector<SignForm> forms;
    forms.reserve(sequence.size());
    for (const Coeffs& p : sequence) forms.push_back(sign_form(p));
    return sign_changes(forms, x);
}

std::vector<RealRoot> sym_real_roots(const Poly& p) {
    if (p.coeffs.size() < 2) return {};
    Poly square_free = sym_poly_sqf_part(p);
    const Coeffs& s = square_free.coeffs;
    std::vector<SignForm> sturm = sturm_sequence(square_free);
    std::vector<RealRoot> roots = isolate(s, sturm);
    for (RealRoot& r : roots) r = refine(s, sturm[0], std::move(r));
    std::vector<std::pair<int64_t, RealRoot>> keyed;
    keyed.reserve(roots.size());
    for (RealRoot& r : roots) keyed.emplace_back(total_order_key(sym_root_to_f64(r, s)), std::move(r));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<RealRoot> out;
    out.reserve(keyed.size());
    for (auto& [key, r] : keyed) out.push_back(std::move(r));
    return out;
}

int sym_root_cmp_rational(RealRoot& root, const Coeffs& coeffs, const mpq_class& x) {
    SignForm s = sign_form(coeffs);
    // Split at x itself: the next pass then decides.
    while (!root.exact()) {
        if (x <= root.lo) return 1;
        if (x >= root.hi) return -1;
        int at_x = sign_at(s, x);
        if (at_x == 0) {
            root = RealRoot::exactly(x);
            break;
        }
        (at_x == sign_at(s, root.lo) ? root.lo : root.hi) = x;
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
