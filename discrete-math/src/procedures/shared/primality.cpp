/*
 * Tests primality by trial division followed by strong probable-prime rounds, in two separately
 * written versions, so that one can confirm the other's answer. require_prime turns the first
 * version's verdict into an error for callers that need a prime.
 */
#include "procedures/shared/primality.hpp"

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"

namespace wy::dm {

PyResult<bool> primality_test(const PyValue& n) {
    if (TRY(n < 2)) return false;
    // A small prime that divides n settles the matter: n is prime only if it is that prime.
    for (const PyValue& p : SMALL_PRIMES().tuple_items())
        if (TRY(n % p) == 0) return n == p;
    PyValue n1 = TRY(n - 1);
    PyValue d = n1;
    int64_t s = 0;
    // Writes n - 1 as d·2^s with d odd: 53 gives 52 = 13·2², so d = 13 and s = 2.
    while (TRY(d % 2) == 0) {
        d = TRY(floordiv(d, 2));
        ++s;
    }
    for (const PyValue& b : MR_BASES().tuple_items()) {
        PyValue a = TRY(b % n);
        if (a == 0) continue;  // a base that is a multiple of n says nothing
        PyValue x = TRY(py_pow_mod(a, d, n));
        if (x == 1 || x == n1) continue;
        bool passed = false;
        // At most s - 1 squarings look for n - 1; with s = 1 there are none, and the test above
        // has decided.
        for (int64_t i = 0; i < s - 1; ++i) {
            x = TRY(x * x % n);
            if (x == n1) {
                passed = true;
                break;
            }
        }
        if (!passed) return false;
    }
    return true;
}

PyResult<bool> verify_prime(const PyValue& n) {
    if (TRY(n < 2)) return false;
    for (int64_t p : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47})
        if (TRY(n % p) == 0) return n == p;
    PyValue n1 = TRY(n - 1);
    PyValue d = n1;
    int64_t s = 0;
    while (TRY(d & 1) == 0) {
        d = TRY(d >> 1);
        ++s;
    }
    for (const PyValue& a : SMALL_PRIMES().tuple_items()) {
        PyValue x = TRY(py_pow_mod(a, d, n));
        if (x == 1 || x == n1) continue;
        bool passed = false;
        for (int64_t i = 0; i < s - 1; ++i) {
            x = TRY(py_pow_mod(x, 2, n));
            if (x == n1) {
                passed = true;
                break;
            }
        }
        // One failing base proves n composite.
        if (!passed) return false;
    }
    return true;
}

// Success carries an empty value; only the error matters.
PyValueResult require_prime(const PyValue& n, std::string_view name) {
    if (!TRY(primality_test(n))) return value_error(std::string(name) + " must be prime");
    return PyValue();
}

}  // namespace wy::dm
