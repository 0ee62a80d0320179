// The last convergent of a finite continued fraction.
//
// Taken one term at a time, the recurrence costs the square of the number of
// terms: every step rewrites numbers whose length grows with the terms already
// read. The period of sqrt(d) near d = 10**12 has over a million terms and a
// convergent of more than half a million digits, which the stepwise walk takes
// minutes to reach. The convergent is also the product of the 2x2 matrices
// [[a, 1], [1, 0]], which a balanced product tree reaches in near-linear time
// with the same exact integers as the result.
#include <cstdint>
#include <vector>

#include "procedures/number_theory/convergent.hpp"

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "py/work_limit.hpp"

namespace wy::dm {

namespace {

// [[p, p_prev], [q, q_prev]]: the product of the term matrices of a run of terms.
struct TermProduct {
    mpz_class p = 1, p_prev = 0, q = 0, q_prev = 1;
};

TermProduct times(const TermProduct& l, const TermProduct& r) {
    return {l.p * r.p + l.p_prev * r.q, l.p * r.p_prev + l.p_prev * r.q_prev, l.q * r.p + l.q_prev * r.q,
            l.q * r.p_prev + l.q_prev * r.q_prev};
}

// Short runs step through the recurrence; their numbers stay small.
TermProduct product(const std::vector<mpz_class>& terms, size_t lo, size_t hi) {
    if (hi - lo <= 16) {
        TermProduct m;
        for (size_t i = lo; i < hi; ++i) {
            mpz_class p = terms[i] * m.p + m.p_prev, q = terms[i] * m.q + m.q_prev;
            m = {std::move(p), std::move(m.p), std::move(q), std::move(m.q)};
        }
        return m;
    }
    size_t mid = lo + (hi - lo) / 2;
    return times(product(terms, lo, mid), product(terms, mid, hi));
}

// A simple continued fraction of a non-negative number: whole-number terms, a0 >= 0
// and every later term >= 1. Its numerators and denominators never decrease, so
// no step of the recurrence is longer than the final p and q; the runtime's size
// limit on each product is then decided by them alone.
bool is_simple_nonnegative(const std::vector<PyValue>& items, std::vector<mpz_class>& terms) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (!is_int_value(items[i])) return false;
        mpz_class t = *py_to_bigint(items[i]);
        if (t < (i == 0 ? 0 : 1)) return false;
        terms.push_back(std::move(t));
    }
    return true;
}

}  // namespace

PyResult<Convergent> cf_convergent_stepwise(const PyValue& terms) {
    PyValue a0 = TRY(py_getitem(terms, 0));
    PyValue rest = TRY(py_slice(terms, 1, {}, {}));
    PyValue p_prev = 1, p = a0, q_prev = 0, q = 1;
    for (const PyValue& a : TRY(py_iter_items(rest))) {
        p_prev = std::exchange(p, TRY(a * p + p_prev));
        q_prev = std::exchange(q, TRY(a * q + q_prev));
    }
    return Convergent{p, q};
}

PyResult<Convergent> cf_convergent(const PyValue& terms) {
    if (!terms.is(Kind::List) && !terms.is(Kind::Tuple)) return cf_convergent_stepwise(terms);
    const std::vector<PyValue>& items = terms.seq_items();
    std::vector<mpz_class> whole;
    if (items.empty() || !is_simple_nonnegative(items, whole)) return cf_convergent_stepwise(terms);
    // The work the stepwise walk would count: two products and two sums a term.
    TRY(work_steps_add(4 * (items.size() - 1)));
    TermProduct m = product(whole, 0, whole.size());
    PyValue p = TRY(py_int_from_bigint_capped(std::move(m.p)));
    return Convergent{p, TRY(py_int_from_bigint_capped(std::move(m.q)))};
}

}  // namespace wy::dm
