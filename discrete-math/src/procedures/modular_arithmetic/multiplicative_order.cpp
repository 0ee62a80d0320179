// The order of a modulo n: the least k >= 1 with a^k ≡ 1 (mod n). Every order
// divides Carmichael's λ(n), so the search starts there and divides out each
// prime factor while the power stays 1.
#include <vector>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/modular_arithmetic/modular_arithmetic.hpp"
#include "procedures/number_theory/carmichael_lambda.hpp"
#include "procedures/shared/factorize.hpp"

namespace wy::dm {

namespace {

// a already reduced modulo n >= 2. The primes of λ are taken once, from the
// first k; the order does not depend on the sequence in which they are divided out.
PyValueResult multiplicative_order_from_lambda(const PyValue& a, const PyValue& n) {
    PyValue k = 1;
    if (TRY(1 < n)) {
        PyValue f = TRY(factorize(n));
        k = TRY(carmichael_lambda_from_factorization(f));
    }
    PyValue primes = TRY(factorize(k));
    for (const auto& [q, e] : primes.dict_items()) {
        (void)e;
        while (TRY(k % q) == 0 && TRY(pow_mod(a, floordiv(k, q), n)) == 1)
            k = TRY(floordiv(k, q));
    }
    return k;
}

}  // namespace

PyValueResult multiplicative_order(const PyValue& a_in, const PyValue& n_in) {
    PyValue a = TRY(require_int(a_in, "a", None(), INPUT_LIMIT()));
    PyValue n = TRY(require_int(n_in, "n", 2, INPUT_LIMIT()));
    if (TRY(py_gcd2(a, n)) != 1) return value_error("a and n must be coprime");
    PyValue reduced = TRY(a % n);
    PyValue order = TRY(multiplicative_order_from_lambda(reduced, n));
    return make_dict({{"order", order}});
}

// k is a period of a (a^k ≡ 1) and no k/q is, for any prime q of k (factored
// by plain trial division): together that makes k the least period. λ is not used.
PyValueResult check_multiplicative_order(const PyValue& inputs, const PyValue& outputs) {
    PyValue a = TRY(int_item(inputs, "a") % int_item(inputs, "n"));
    PyValue n = TRY(int_item(inputs, "n"));
    PyValue k = TRY(item(outputs, "order"));
    if (!is_int_value(k) || !TRY(1 <= k)) return false;
    if (TRY(pow_mod(a, k, n)) != 1) return false;
    PyValue primes = TRY(factorize_trial(k));
    std::vector<bool> not_periods;  // all tests first, then the verdict, as all() over a built list
    for (const auto& [q, e] : primes.dict_items()) {
        (void)e;
        not_periods.push_back(TRY(pow_mod(a, floordiv(k, q), n)) != 1);
    }
    for (bool b : not_periods)
        if (!b) return false;
    return true;
}

}  // namespace wy::dm
