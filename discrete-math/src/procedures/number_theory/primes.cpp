// Single primes: whether n is prime (with its least prime factor), and the
// nearest primes above and below n. The checks re-decide primality with the
// check-side test, never the bodies' own.
#include "procedures/frame/constants.hpp"
#include "procedures/frame/finish.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/procedures.hpp"
#include "procedures/shared/factorize.hpp"
#include "procedures/shared/primality.hpp"

namespace wy::dm {

namespace {

// Whether some m with lo <= m < hi is prime. Every m is tested before the
// answer is read, so an error anywhere in the range is the result.
PyResult<bool> any_prime_in(const PyValue& lo, const PyValue& hi) {
    std::vector<bool> prime;
    for (int64_t m = TRY(py_to_i64(lo)), end = TRY(py_to_i64(hi)); m < end; ++m)
        prime.push_back(TRY(verify_prime(PyValue(m))));
    for (bool b : prime)
        if (b) return true;
    return false;
}

PyValueResult check_is_prime(const PyValue& inputs, const PyValue& outputs) {
    PyValue n = TRY(py_int(TRY(item(inputs, "n"))));
    PyValue ip = TRY(item(outputs, "is_prime"));
    if (!ip.is(Kind::Bool) || ip.bool_value() != TRY(verify_prime(n))) return false;
    PyValue f = TRY(item(outputs, "smallest_prime_factor"));
    if (TRY(n < 2)) return f.is_none();
    if (!is_int_value(f)) return false;
    if (!(TRY(n % f) == 0)) return false;
    if (!TRY(verify_prime(f))) return false;
    return (f == n) == ip.bool_value();  // the factor is n itself exactly when n is prime
}

// p is the least prime above n: prime, and nothing prime in between.
PyValueResult check_next_prime(const PyValue& inputs, const PyValue& outputs) {
    PyValue n = TRY(py_int(TRY(item(inputs, "n"))));
    PyValue p = TRY(item(outputs, "prime"));
    if (!is_int_value(p)) return false;
    if (!TRY(n < p)) return false;
    if (!TRY(verify_prime(p))) return false;
    return !TRY(any_prime_in(TRY(n + 1), p));
}

// p is the greatest prime below n: prime, and nothing prime in between.
PyValueResult check_previous_prime(const PyValue& inputs, const PyValue& outputs) {
    PyValue n = TRY(py_int(TRY(item(inputs, "n"))));
    PyValue p = TRY(item(outputs, "prime"));
    if (!is_int_value(p)) return false;
    if (!TRY(p < n)) return false;
    if (!TRY(verify_prime(p))) return false;
    return !TRY(any_prime_in(TRY(p + 1), n));
}

}  // namespace

PyValueResult is_prime(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", int64_t{0}, INPUT_LIMIT()));
    bool prime = TRY(primality_test(n));
    PyValue smallest;  // None below 2: 0 and 1 have no prime factor
    if (!TRY(n < 2)) {
        if (prime) {
            smallest = n;
        } else {
            PyValue factors = TRY(factorize(n));
            smallest = TRY(py_min_max(&factors, 1, false));  // over the keys: the least prime
        }
    }
    return make_dict({{"is_prime", prime}, {"smallest_prime_factor", smallest}});
}

// The walks need no step limit of their own: below 10**15 prime gaps are short
// (from 10**15 the next prime is 37 up, the previous 11 down).
PyValueResult next_prime(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", int64_t{0}, INPUT_LIMIT()));
    PyValue p = TRY(n + 1);
    while (!TRY(primality_test(p))) p = TRY(p + 1);
    return make_dict({{"prime", p}});
}

PyValueResult previous_prime(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", int64_t{3}, INPUT_LIMIT()));
    PyValue p = TRY(n - 1);
    while (!TRY(primality_test(p))) p = TRY(p - 1);  // ends at 2 at the latest, as n >= 3
    return make_dict({{"prime", p}});
}

void finish_is_prime(RunOutcome& out, PyValueResult result, const InputMap& inputs) {
    finish_with_value_check(out, std::move(result), inputs, check_is_prime);
}

void finish_next_prime(RunOutcome& out, PyValueResult result, const InputMap& inputs) {
    finish_with_value_check(out, std::move(result), inputs, check_next_prime);
}

void finish_previous_prime(RunOutcome& out, PyValueResult result, const InputMap& inputs) {
    finish_with_value_check(out, std::move(result), inputs, check_previous_prime);
}

}  // namespace wy::dm
