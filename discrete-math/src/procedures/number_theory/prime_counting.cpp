// The prime-counting function and the n-th prime. Both are computed by the
// engine's hand-written sieve routines, which validate the input themselves;
// both checks recount with the separate odd-only sieve.
#include "handwritten/registry.hpp"
#include "procedures/frame/constants.hpp"
#include "procedures/frame/finish.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/procedures.hpp"
#include "procedures/shared/primality.hpp"

namespace wy::dm {

namespace {

PyValueResult sieve_count(const PyValue& v) { return hw_call("discrete_math:_odd_sieve_count", {v}); }

PyValueResult check_prime_counting(const PyValue& inputs, const PyValue& outputs) {
    if (!is_int_value(TRY(item(outputs, "count")))) return false;
    PyValue x = TRY(py_int(TRY(item(inputs, "x"))));
    return TRY(item(outputs, "count")) == TRY(sieve_count(x));
}

// The n-th prime is prime and has exactly n primes up to it.
PyValueResult check_nth_prime(const PyValue& inputs, const PyValue& outputs) {
    if (!is_int_value(TRY(item(outputs, "prime")))) return false;
    if (!TRY(verify_prime(TRY(item(outputs, "prime"))))) return false;
    PyValue count = TRY(sieve_count(TRY(item(outputs, "prime"))));
    return count == TRY(py_int(TRY(item(inputs, "n"))));
}

}  // namespace

PyValueResult prime_counting(const PyValue& x) { return hw_call("discrete_math:prime_counting", {x}); }

PyValueResult nth_prime(const PyValue& n) { return hw_call("discrete_math:nth_prime", {n}); }

void finish_prime_counting(RunOutcome& out, PyValueResult result, const InputMap& inputs) {
    finish_with_value_check(out, std::move(result), inputs, check_prime_counting);
}

void finish_nth_prime(RunOutcome& out, PyValueResult result, const InputMap& inputs) {
    finish_with_value_check(out, std::move(result), inputs, check_nth_prime);
}

}  // namespace wy::dm
