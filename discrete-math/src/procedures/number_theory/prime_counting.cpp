// The prime-counting function and the n-th prime. Both are computed by the
// engine's hand-written sieve routines, which validate the input themselves;
// both checks recount with the separate odd-only sieve.
#include "handwritten/registry.hpp"
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/number_theory/number_theory.hpp"
#include "procedures/shared/primality.hpp"

namespace wy::dm {

namespace {

PyValueResult sieve_count(const PyValue& v) { return hw_call("discrete_math:_odd_sieve_count", {v}); }

}  // namespace

PyValueResult prime_counting(const PyValue& x) { return hw_call("discrete_math:prime_counting", {x}); }

PyValueResult check_prime_counting(const PyValue& inputs, const PyValue& outputs) {
    PyValue count = TRY(item(outputs, "count"));
    if (!is_int_value(count)) return false;
    PyValue x = TRY(int_item(inputs, "x"));
    return count == TRY(sieve_count(x));
}

PyValueResult nth_prime(const PyValue& n) { return hw_call("discrete_math:nth_prime", {n}); }

// The n-th prime is prime and has exactly n primes up to it.
PyValueResult check_nth_prime(const PyValue& inputs, const PyValue& outputs) {
    PyValue p = TRY(item(outputs, "prime"));
    if (!is_int_value(p) || !TRY(verify_prime(p))) return false;
    PyValue count = TRY(sieve_count(p));
    return count == TRY(int_item(inputs, "n"));
}

}  // namespace wy::dm
