// Single primes: whether n is prime (with its least prime factor), and the
// nearest primes above and below n. The checks decide primality again with
// the check-side test, never the bodies' own.
#include <algorithm>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/number_theory/number_theory.hpp"
#include "procedures/shared/factorize.hpp"
#include "procedures/shared/primality.hpp"

namespace wy::dm {

namespace {

// Whether some prime m has a < m < b. Every m is tested before the answer is
// read, so an error anywhere in the range is the result.
PyResult<bool> prime_between(const PyValue& a, const PyValue& b) {
    PyValue after_a = TRY(a + 1);
    int64_t from = TRY(py_to_i64(after_a));
    int64_t to = TRY(py_to_i64(b));
    std::vector<bool> prime;
    for (int64_t m = from; m < to; ++m) prime.push_back(TRY(verify_prime(m)));
    return std::find(prime.begin(), prime.end(), true) != prime.end();
}

// The least key of n's factorisation.
PyValueResult least_prime_factor(const PyValue& n) {
    PyValue factors = TRY(factorize(n));
    return min_of(factors);
}

}  // namespace

PyValueResult is_prime(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", 0, INPUT_LIMIT()));
    bool prime = TRY(primality_test(n));
    PyValue smallest = None();  // 0 and 1 have no prime factor
    if (!TRY(n < 2))
        smallest = prime ? n : TRY(least_prime_factor(n));
    return make_dict({{"is_prime", prime}, {"smallest_prime_factor", smallest}});
}

PyValueResult check_is_prime(const PyValue& inputs, const PyValue& outputs) {
    PyValue n = TRY(int_item(inputs, "n"));
    PyValue prime = TRY(item(outputs, "is_prime"));
    if (!prime.is(Kind::Bool) || prime.bool_value() != TRY(verify_prime(n))) return false;
    PyValue f = TRY(item(outputs, "smallest_prime_factor"));
    if (TRY(n < 2)) return f.is_none();
    if (!is_int_value(f) || TRY(n % f) != 0) return false;
    if (!TRY(verify_prime(f))) return false;
    return (f == n) == prime.bool_value();  // the factor is n itself exactly when n is prime
}

// The walks need no step limit of their own: below 10**15 prime gaps are short
// (from 10**15 the next prime is 37 up, the previous 11 down).
PyValueResult next_prime(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", 0, INPUT_LIMIT()));
    PyValue p = TRY(n + 1);
    while (!TRY(primality_test(p)))
        p = TRY(p + 1);
    return make_dict({{"prime", p}});
}

// p is the least prime above n: prime, and nothing prime in between.
PyValueResult check_next_prime(const PyValue& inputs, const PyValue& outputs) {
    PyValue n = TRY(int_item(inputs, "n"));
    PyValue p = TRY(item(outputs, "prime"));
    if (!is_int_value(p) || !TRY(n < p)) return false;
    if (!TRY(verify_prime(p))) return false;
    return !TRY(prime_between(n, p));
}

PyValueResult previous_prime(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", 3, INPUT_LIMIT()));
    PyValue p = TRY(n - 1);
    while (!TRY(primality_test(p))) p = TRY(p - 1);  // ends at 2 at the latest, as n >= 3
    return make_dict({{"prime", p}});
}

// p is the greatest prime below n: prime, and nothing prime in between.
PyValueResult check_previous_prime(const PyValue& inputs, const PyValue& outputs) {
    PyValue n = TRY(int_item(inputs, "n"));
    PyValue p = TRY(item(outputs, "prime"));
    if (!is_int_value(p) || !TRY(p < n)) return false;
    if (!TRY(verify_prime(p))) return false;
    return !TRY(prime_between(p, n));
}

}  // namespace wy::dm
