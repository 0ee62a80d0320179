// Carmichael's function λ(n): the exponent of the group of units modulo n, the
// lcm of λ over the prime powers of n.
#include "procedures/number_theory/carmichael_lambda.hpp"

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/number_theory/number_theory.hpp"
#include "procedures/shared/factorize.hpp"

namespace wy::dm {

namespace {

// λ(p^e): 2^(e-2) for the powers of 2 from 8 on (their unit group is not
// cyclic), p^(e-1)·(p - 1) otherwise.
PyValueResult lambda_of_prime_power(const PyValue& p, const PyValue& e) {
    if (p != 2) {
        PyValue p1 = TRY(p - 1);
        return pow(p, e - 1) * p1;
    }
    if (TRY(3 <= e)) return pow(2, e - 2);
    return PyValue(e == 1 ? 1 : 2);
}

// Recomputes λ from φ(p^e), halved for 2^e with e >= 3, and the runtime's lcm,
// then tries the defining property a^λ ≡ 1 (mod n) on the bases 2..29 coprime to n.
PyResult<bool> carmichael_lambda_holds(const PyValue& inputs, const PyValue& outputs) {
    PyValue n = TRY(int_item(inputs, "n"));
    PyValue lambda = TRY(item(outputs, "lambda"));
    if (!is_int_value(lambda) || TRY(lambda < 1)) return false;
    bool small = TRY(n < int64_t{10000000000});
    PyValue f = TRY(small ? factorize_trial(n) : factorize(n));
    PyValue expected = 1;
    for (const auto& [p, e] : f.dict_items()) {
        PyValue p1 = TRY(p - 1);
        PyValue t = TRY(pow(p, e - 1) * p1);
        if (p == 2 && TRY(3 <= e))
            t = TRY(floordiv(t, 2));
        expected = TRY(py_gcd_lcm("lcm", std::vector{expected, t}));
    }
    if (lambda != expected) return false;
    PyValue one = TRY(1 % n);  // 0 when n = 1
    for (int64_t a = 2; a < 30; ++a) {
        if (TRY(py_gcd2(a, n)) != 1) continue;
        if (TRY(pow_mod(a, lambda, n)) != one) return false;
    }
    return true;
}

}  // namespace

PyValueResult carmichael_lambda_from_factorization(const PyValue& factors) {
    PyValue lambda = 1;
    PyValue prime_powers = TRY(method(factors, "items"));
    for (const PyValue& pair : TRY(py_iter_items(prime_powers))) {
        auto [p, e] = TRY(unpack_pair(pair));
        PyValue t = TRY(lambda_of_prime_power(p, e));
        lambda = TRY(floordiv(lambda * t, py_gcd2(lambda, t)));  // the lcm, product first
    }
    return lambda;
}

PyValueResult carmichael_lambda(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", 1, INPUT_LIMIT()));
    PyValue lambda = 1;  // n = 1 is not factorised
    if (TRY(1 < n)) {
        PyValue f = TRY(factorize(n));
        lambda = TRY(carmichael_lambda_from_factorization(f));
    }
    return make_dict({{"lambda", lambda}});
}

double check_carmichael_lambda(const PyValue& inputs, const PyValue& outputs) {
    return float_residual(carmichael_lambda_holds(inputs, outputs));
}

}  // namespace wy::dm
