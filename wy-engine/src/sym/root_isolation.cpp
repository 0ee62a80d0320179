#include "sym/root_isolation.hpp"

#include <algorithm>

#include "sym/work_budget.hpp"

namespace wy {

namespace {

using ZPoly = std::vector<mpz_class>;  // ascending

size_t most_limbs(const ZPoly& t) {
    size_t most = 0;
    for (const mpz_class& c : t) most = std::max(most, mpz_size(c.get_mpz_t()));
    return most;
}

// Every coefficient divided by the largest power of two they share.
void strip_twos(ZPoly& t) {
    mp_bitcnt_t shift = ~mp_bitcnt_t{0};
    for (const mpz_class& c : t)
        if (c != 0) shift = std::min(shift, mpz_scan1(c.get_mpz_t(), 0));
    if (shift == 0 || shift == ~mp_bitcnt_t{0}) return;
    for (mpz_class& c : t) mpz_tdiv_q_2exp(c.get_mpz_t(), c.get_mpz_t(), shift);
}

// The largest |root| of t is below 2**k (Fujiwara's bound, read off the
// coefficients' bit lengths).
unsigned long root_bound_exponent(const ZPoly& t) {
    const size_t n = t.size() - 1;
    const long lead = static_cast<long>(mpz_sizeinbase(t[n].get_mpz_t(), 2));
    long most = 0;
    for (size_t i = 0; i < n; ++i) {
        if (t[i] == 0) continue;
        long excess = static_cast<long>(mpz_sizeinbase(t[i].get_mpz_t(), 2)) - lead + 1;  // |t_i / t_n| < 2**excess
        if (excess <= 0) continue;
        long d = static_cast<long>(n - i);
        most = std::max(most, (excess + d - 1) / d);
    }
    return static_cast<unsigned long>(most + 1);
}

class Isolator {
public:
    explicit Isolator(size_t& budget) : budget_(budget) {}

    // The roots of t in (0, infinity), ascending, each as a positive number
    // (`negate` turns them into the roots of t(-x) below 0). t(0) != 0.
    bool positive_roots(ZPoly t, bool negate, std::vector<IsolatedRoot>& out) {
        const unsigned long k = root_bound_exponent(t);
        for (size_t i = 1; i < t.size(); ++i) mpz_mul_2exp(t[i].get_mpz_t(), t[i].get_mpz_t(), k * i);  // t(2**k x)
        strip_twos(t);
        struct Node {
            ZPoly t;
            mpz_class a;  // the node is (a, a + 1) / 2**j of (0, 1)
            unsigned long j;
        };
        std::vector<Node> todo;
        todo.push_back({std::move(t), 0, 0});
        while (!todo.empty()) {
            Node node = std::move(todo.back());
            todo.pop_back();
            if (node.t[0] == 0) {  // a root at the node's left end, the midpoint of its parent
                out.push_back(exact(at(node.a, node.j, k), negate));
                node.t.erase(node.t.begin());
            }
            if (node.t.size() < 2) continue;
            std::optional<int> v = variations(node.t);
            if (!v) return false;
            if (*v == 0) continue;
            if (*v == 1) {
                out.push_back(interval(at(node.a, node.j, k), at(node.a + 1, node.j, k), negate));
                continue;
            }
            ZPoly left = halved(node.t);
            ZPoly right = left;
            if (!shift(right)) return false;
            todo.push_back({std::move(right), 2 * node.a + 1, node.j + 1});
            todo.push_back({std::move(left), 2 * node.a, node.j + 1});  // the lower half first
        }
        return true;
    }

private:
    bool charge(size_t n) { return charge_work(&budget_, n); }

    static mpq_class at(const mpz_class& a, unsigned long j, unsigned long k) {
        mpq_class x(a);
        if (k >= j)
            mpq_mul_2exp(x.get_mpq_t(), x.get_mpq_t(), k - j);
        else
            mpq_div_2exp(x.get_mpq_t(), x.get_mpq_t(), j - k);
        return x;
    }

    static IsolatedRoot exact(mpq_class r, bool negate) {
        if (negate) r = -r;
        return {r, r, true};
    }

    static IsolatedRoot interval(mpq_class lo, mpq_class hi, bool negate) {
        if (negate) return {-hi, -lo, false};
        return {std::move(lo), std::move(hi), false};
    }

    // t(x + 1), by the classic triangle of additions.
    bool shift(ZPoly& a) {
        const size_t n = a.size() - 1;
        if (!charge(n * n / 2 * (most_limbs(a) + n / 64 + 1))) return false;
        for (size_t i = 0; i < n; ++i)
            for (size_t j = n - 1;; --j) {
                a[j] += a[j + 1];
                if (j == i) break;
            }
        return true;
    }

    // The sign variations of (x + 1)**n t(1/(x + 1)): 0, 1, or 2 for two or
    // more. The shift fixes one coefficient after the other from the lowest,
    // so it stops as soon as the variations fixed so far reach two.
    std::optional<int> variations(const ZPoly& t) {
        ZPoly a(t.rbegin(), t.rend());
        const size_t n = a.size() - 1;
        if (!charge(n * n / 2 * (most_limbs(a) + n / 64 + 1))) return std::nullopt;
        int count = 0, last = 0;
        auto note = [&](const mpz_class& c) {
            int s = sgn(c);
            if (s == 0) return;
            if (last != 0 && s != last) ++count;
            last = s;
        };
        for (size_t i = 0; i < n; ++i) {
            for (size_t j = n - 1;; --j) {
                a[j] += a[j + 1];
                if (j == i) break;
            }
            note(a[i]);
            if (count >= 2) return 2;
        }
        note(a[n]);
        return std::min(count, 2);
    }

    // 2**n t(x/2): the node's lower half mapped to (0, 1).
    static ZPoly halved(const ZPoly& t) {
        const size_t n = t.size() - 1;
        ZPoly h(t.size());
        for (size_t i = 0; i <= n; ++i) mpz_mul_2exp(h[i].get_mpz_t(), t[i].get_mpz_t(), n - i);
        strip_twos(h);
        return h;
    }

    size_t& budget_;
};

bool before(const IsolatedRoot& x, const IsolatedRoot& y) {
    if (x.lo != y.lo) return x.lo < y.lo;
    return x.exact && !y.exact;  // an exact root at an interval's (open) lower end lies below it
}

}  // namespace

std::optional<std::vector<IsolatedRoot>> sym_isolate_real_roots(const SignPoly& s, size_t& budget) {
    ZPoly t = s.c;
    std::vector<IsolatedRoot> roots;
    if (t[0] == 0) {  // square-free: 0 is a simple root at most
        roots.push_back({0, 0, true});
        t.erase(t.begin());
    }
    if (t.size() >= 2) {
        Isolator isolator(budget);
        if (!isolator.positive_roots(t, false, roots)) return std::nullopt;
        for (size_t i = 1; i < t.size(); i += 2) t[i] = -t[i];  // t(-x)
        if (!isolator.positive_roots(std::move(t), true, roots)) return std::nullopt;
    }
    std::sort(roots.begin(), roots.end(), before);
    return roots;
}

}  // namespace wy
