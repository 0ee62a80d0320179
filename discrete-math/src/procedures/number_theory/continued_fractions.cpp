// Simple continued fractions in exact integers: the finite expansion of p/q by
// Euclid's quotients, and the periodic expansion of √d by the recurrence
// m = den·a - m, den = (d - m²)/den, a = (a0 + m)//den, whose period closes at
// the first term equal to 2·a0 (in machine integers, with the work steps the
// runtime's operators would count).
//
// Near d = 10**12 a period has millions of terms, so the expansion walks only
// to the middle of the period and reads the rest off its symmetry. With m_k,
// den_k, a_k the values after k rounds (m_0 = 0, den_0 = 1, a_0 = a0) and L the
// period's length, a_k = a_(L-k), den_k = den_(L-k) and m_k = m_(L+1-k); the
// first round k whose den_(k+1) equals den_k gives L = 2k + 1, the first whose
// m_(k+1) equals m_k (k >= 1) gives L = 2k. So the period is a_1 .. a_h, then
// the same terms back to a_1 without a_h when L is even, then 2·a0.
//   d = 23: a = 4 | 1 3 1 8, den = 1 7 2 7 1: m_2 = m_3 = 3 at k = 2, L = 4
//   d = 13: a = 3 | 1 1 1 1 6, den = 1 4 3 3 4 1: den_2 = den_3 at k = 2, L = 5
#include <algorithm>
#include <cstdint>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/number_theory/convergent.hpp"
#include "procedures/number_theory/number_theory.hpp"
#include "procedures/number_theory/sqrt_period.hpp"
#include "memory/large_buffer.hpp"
#include "py/work_limit.hpp"

namespace wy::dm {

namespace {

// The steps the identity took when it was computed in full: the list [a0] joined
// to the terms, x·x, d·y·y and the difference.
constexpr uint64_t kIdentitySteps = 5;

// Walks the expansion of √d to the middle of its period, hands a_1 .. a_h
// (h = floor(L/2); none for L = 1) to `term`, and returns the period's length L.
// In machine words: d <= 10**12 keeps m, den and a below 2·10**6, so a0 + m and
// den fit 32 bits. Each round takes den_(k+1) = den_(k-1) + a_k·(m_k - m_(k+1))
// (from den_(-1) = d), which equals (d - m_(k+1)²)/den_k without a division,
// and a_(k+1) by one 32-bit division.
template <class Term>
size_t sqrt_half_period(int64_t d, int64_t a0, Term&& term) {
    int64_t m = 0, den = 1, den_before = d, a = a0;
    for (size_t k = 0;; ++k) {
        const int64_t next_m = den * a - m;
        const int64_t next_den = den_before + a * (m - next_m);
        if (next_den == den) return 2 * k + 1;
        if (k > 0 && next_m == m) return 2 * k;
        den_before = den, den = next_den, m = next_m;
        a = static_cast<uint32_t>(a0 + m) / static_cast<uint32_t>(den);
        term(a);
    }
}

// The terms have the canonical shape (whole numbers, every term after the first
// at least 1, a last term of at least 2 when there are two or more, a length
// that counts them) and fold back, from the last term outwards, into p/q.
PyResult<bool> cf_rational_holds(const PyValue& inputs, const PyValue& outputs) {
    PyValue terms = TRY(item(outputs, "terms"));
    if (!py_truthy(terms)) return false;
    std::vector<PyValue> a = TRY(py_iter_items(terms));
    if (!std::all_of(a.begin(), a.end(), is_int_value)) return false;
    for (size_t i = 1; i < a.size(); ++i)
        if (TRY(a[i] < 1)) return false;
    if (a.size() > 1 && TRY(a.back() < 2)) return false;
    if (!TRY(item_equals(outputs, "length", py_len(terms)))) return false;
    PyValue x = TRY(py_fraction(std::vector{a.back()}));
    for (size_t i = a.size() - 1; i-- > 0;) x = TRY(a[i] + 1 / x);
    auto [p, q] = TRY(int_items(inputs, "numerator", "denominator"));
    return x == TRY(py_fraction(std::vector{p, q}));
}

// a0 = isqrt(d), a period closed by 2·a0 and palindromic before it, each term
// the floor of its complete quotient (which also makes it the least period),
// and the convergent before the close solving x² - d·y² = (-1)^period_length.
// The convergent near d = 10**12 has over half a million digits and its square
// would pass the runtime's integer size, so the identity is confirmed modulo a
// large prime; the floor conditions, in exact machine integers, are what pin
// every term down.
PyResult<bool> cf_sqrt_holds(const PyValue& inputs, const PyValue& outputs) {
    PyValue d = TRY(int_item(inputs, "d"));
    auto [a0, period] = TRY(items(outputs, "a0", "period"));
    if (!is_int_value(a0)) return false;
    if (TRY(py_isqrt(d)) != a0) return false;
    if (!py_truthy(period)) return false;
    PyValue closing = TRY(2 * a0);
    if (TRY(py_getitem(period, -1)) != closing) return false;
    PyValue length = TRY(py_len(period));
    if (!TRY(item_equals(outputs, "period_length", length))) return false;
    if (!d.is(Kind::Int) || !a0.is(Kind::Int) || !period.is(Kind::List)) return false;
    const std::vector<PyValue>& terms = period.list_items();
    if (!std::all_of(terms.begin(), terms.end(), [](const PyValue& t) { return t.is(Kind::Int); })) return false;
    auto same = [](const PyValue& x, const PyValue& y) { return x.int_value() == y.int_value(); };
    if (!std::equal(terms.begin(), terms.end() - 1, terms.rbegin() + 1, same)) return false;
    // The steps of the convergent's recurrence (two products and two sums a
    // term) and of the identity, which budgets were set by.
    TRY(work_steps_add(4 * (terms.size() - 1) + kIdentitySteps));
    if (!sqrt_period_follows(d.int_value(), a0.int_value(), terms)) return false;
    return convergent_identity_holds_mod_prime(d.int_value(), a0.int_value(), terms);
}

}  // namespace

PyValueResult cf_rational(const PyValue& numerator, const PyValue& denominator) {
    PyValue p = TRY(require_int(numerator, "numerator", None(), INPUT_LIMIT()));
    PyValue q = TRY(require_int(denominator, "denominator", 1, INPUT_LIMIT()));
    std::vector<PyValue> terms;
    // The remainder p - a·q lies in 0 .. q-1, so the loop ends (within the bounds
    // after at most 72 rounds: consecutive Fibonacci numbers are the longest case).
    while (q != 0) {
        PyValue a = TRY(floordiv(p, q));  // floor: a negative p gives a0 = floor(p/q)
        terms.push_back(a);
        p = std::exchange(q, TRY(p - a * q));
    }
    PyValue length(static_cast<int64_t>(terms.size()));
    return make_dict({{"terms", py_list_from_vec(std::move(terms))}, {"length", length}});
}

double check_cf_rational(const PyValue& inputs, const PyValue& outputs) {
    return float_residual(cf_rational_holds(inputs, outputs));
}

PyValueResult cf_sqrt(const PyValue& d_in) {
    PyValue d = TRY(require_int(d_in, "d", 2, int64_t{1000000000000}));
    PyValue a0 = TRY(py_isqrt(d));
    if (TRY(a0 * a0) == d) return value_error("d must not be a perfect square (its square root is an integer)");
    const int64_t dd = d.int_value(), root = a0.int_value();
    const size_t length = sqrt_half_period(dd, root, [](int64_t) {});
    // The steps the definition's loop counts on runtime values: each round
    // compares with 2·a0 and forms den·a - m, d - m·m and a0 + m; the last
    // comparison ends it. Taken before the period is built, so a budget too
    // small refuses without it.
    TRY(work_steps_add(6 * length + 1));
    std::vector<PyValue> period;
    reserve_large(period, length);
    sqrt_half_period(dd, root, [&](int64_t a) { period.emplace_back(a); });
    for (size_t i = (length - 1) / 2; i-- > 0;) period.push_back(period[i]);  // a_h (L odd) or a_(h-1) back to a_1
    period.emplace_back(2 * root);
    return make_dict({{"a0", a0}, {"period", py_list_from_vec(std::move(period))},
                      {"period_length", PyValue(static_cast<int64_t>(length))}});
}

PyValueResult cf_sqrt_stepwise(const PyValue& d_in) {
    PyValue d = TRY(require_int(d_in, "d", 2, int64_t{1000000000000}));
    PyValue a0 = TRY(py_isqrt(d));
    if (TRY(a0 * a0) == d) return value_error("d must not be a perfect square (its square root is an integer)");
    PyValue m = 0, den = 1, a = a0;
    std::vector<PyValue> period;
    // a starts at a0, never 2·a0, so at least one term is made; the term equal to
    // 2·a0 closes the period and is kept.
    while (a != TRY(PyValue(2) * a0)) {
        m = TRY(den * a - m);
        den = TRY(floordiv(d - m * m, den));  // exact
        a = TRY(floordiv(a0 + m, den));
        period.push_back(a);
    }
    PyValue length(static_cast<int64_t>(period.size()));
    return make_dict({{"a0", a0}, {"period", py_list_from_vec(std::move(period))}, {"period_length", length}});
}

PyResult<NumberResidual> check_cf_sqrt(const PyValue& inputs, const PyValue& outputs) {
    return number_residual(cf_sqrt_holds(inputs, outputs));
}

}  // namespace wy::dm
