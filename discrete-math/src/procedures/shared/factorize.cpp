#include "procedures/shared/factorize.hpp"

#include <gmpxx.h>

#include <cstdint>
#include <vector>

#include "procedures/frame/prelude.hpp"
#include "procedures/shared/primality.hpp"
#include "procedures/shared/rho_in_words.hpp"
#include "py/work_limit.hpp"

namespace wy::dm {

namespace {

// factors[p] = factors.get(p, 0) + 1
PyStatus count_factor(const PyValue& factors, const PyValue& p) {
    PyValue e = TRY(method(factors, "get", {p, 0}));
    return py_setitem(factors, p, TRY(e + 1));
}

// True for an integer the search below would never leave: 1 or -1 (d stays 1)
// or a prime (no proper factor: every c ends with d = n). Decided with GMP
// directly rather than the runtime's operations, so the guard adds no work
// steps to the search's own; Baillie-PSW is exact below 2**64.
bool search_never_ends(const PyValue& n) {
    mpz_class z;
    if (n.is(Kind::Bool))
        z = n.bool_value() ? 1 : 0;
    else if (n.is(Kind::Int))
        z = static_cast<long>(n.int_value());
    else if (n.is(Kind::BigInt))
        z = n.bigint();
    else
        return false;  // not an integer: the operators' own errors follow
    z = abs(z);
    return z <= 1 || mpz_probab_prime_p(z.get_mpz_t(), 25) > 0;
}

}  // namespace

PyValueResult pollard_rho(const PyValue& n) {
    if (TRY(n % 2) == 0) return PyValue(2);
    if (search_never_ends(n)) return value_error("pollard_rho needs a composite number, got " + py_str(n));
    // Below 2**62 the walk runs in machine words; it counts the work steps the
    // walk below would, and finds the same divisor.
    if (n.is(Kind::Int) && n.int_value() > 0 && n.int_value() < (int64_t{1} << 62)) {
        RhoSplit split = rho_in_words(static_cast<uint64_t>(n.int_value()));
        TRY(work_steps_add(split.work_steps));
        return PyValue(static_cast<int64_t>(split.divisor));
    }
    // x runs one step of x -> x² + c at a time, y two; a common factor shows
    // as soon as they meet modulo it. Meeting modulo n itself asks for another c.
    for (PyValue c = 1;; c = TRY(c + 1)) {
        PyValue x = 2, y = 2, d = 1;
        while (d == 1) {
            x = TRY((x * x + c) % n);
            y = TRY((y * y + c) % n);
            y = TRY((y * y + c) % n);
            d = TRY(gcd_of(abs_of(x - y), n));
        }
        if (d != n) return d;
    }
}

PyValueResult factorize(const PyValue& n_in) {
    // 0 would be divided by 2 for ever (a negative n ends like a positive one).
    // No caller passes it; the test is an equality, so it spends no work step.
    if (n_in == 0) return value_error("factorize needs a positive number, got 0");
    PyValue factors = py_dict_from_vec({});
    PyValue n = n_in;
    for (int64_t p : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47}) {
        while (TRY(n % p) == 0) {
            TRY(count_factor(factors, p));
            n = TRY(floordiv(n, p));
        }
    }
    // The cofactor left is split on a stack into primes: a perfect square into
    // its two roots, anything else composite by Pollard's rho.
    std::vector<PyValue> stack;
    if (TRY(1 < n)) stack.push_back(n);
    while (!stack.empty()) {
        PyValue m = std::move(stack.back());
        stack.pop_back();
        if (m == 1) continue;
        if (TRY(primality_test(m))) {
            TRY(count_factor(factors, m));
            continue;
        }
        PyValue r = TRY(py_isqrt(m));
        if (TRY(r * r) == m) {
            stack.push_back(r);
            stack.push_back(r);
            continue;
        }
        PyValue d = TRY(pollard_rho(m));
        stack.push_back(d);
        stack.push_back(TRY(floordiv(m, d)));  // resolved first
    }
    PyValue items = TRY(method(factors, "items"));
    PyValue sorted = TRY(py_sorted(items, false));
    return py_dict_from(&sorted, {});
}

namespace {

// factorize_trial on a machine word, with the steps its runtime loop counts:
// two for each test of d * d <= n (the product and the comparison), one for each
// advance of d and one for the closing 1 < n, added at once; count_factor
// counts its own as before.
PyValueResult factorize_trial_word(uint64_t n) {
    std::vector<uint64_t> primes;  // with multiplicity, ascending
    uint64_t tests = 1;
    for (uint64_t d = 2; d * d <= n; d += d == 2 ? 1 : 2, ++tests) {
        while (n % d == 0) {
            primes.push_back(d);
            n /= d;
        }
    }
    TRY(work_steps_add(2 * tests + (tests - 1) + 1));
    PyValue factors = py_dict_from_vec({});
    for (uint64_t p : primes) TRY(count_factor(factors, static_cast<int64_t>(p)));
    if (1 < n) TRY(count_factor(factors, static_cast<int64_t>(n)));
    return factors;
}

}  // namespace

PyValueResult factorize_trial(const PyValue& n_in) {
    // Below 2^63 every d tried has d * d below 2^64.
    if (n_in.is(Kind::Int) && n_in.int_value() >= 1) return factorize_trial_word(static_cast<uint64_t>(n_in.int_value()));
    return factorize_trial_stepwise(n_in);
}

PyValueResult factorize_trial_stepwise(const PyValue& n_in) {
    PyValue factors = py_dict_from_vec({});
    PyValue n = n_in;
    PyValue d = 2;
    while (TRY(d * d <= n)) {
        while (TRY(n % d) == 0) {
            TRY(count_factor(factors, d));
            n = TRY(floordiv(n, d));
        }
        d = TRY(d + (d == 2 ? 1 : 2));
    }
    if (TRY(1 < n))
        TRY(count_factor(factors, n));
    return factors;
}

}  // namespace wy::dm
