// Carmichael's function lambda(n): the exponent of the group of units modulo n,
// the lcm of lambda over the prime powers of n.
#include "procedures/number_theory/carmichael_lambda.hpp"

#include "procedures/frame/constants.hpp"
#include "procedures/frame/finish.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/procedures.hpp"
#include "procedures/shared/factorize.hpp"

namespace wy::dm {

namespace {

// lambda(p^e): 2^(e-2) for powers of 2 from 8 on (their unit group is not
// cyclic), p^(e-1)(p-1) otherwise.
PyValueResult lambda_of_prime_power(const PyValue& p, const PyValue& e) {
    if (p == 2) {
        if (TRY(PyValue(3) <= e)) return pow(PyValue(2), TRY(e - 2));
        return PyValue(e == 1 ? 1 : 2);
    }
    return TRY(pow(p, TRY(e - 1))) * TRY(p - 1);
}

// Recomputes lambda with phi(p^e) halved for 2^e, e >= 3, and the runtime's
// lcm, then tries the defining property on the small bases.
PyValueResult carmichael_verdict(const PyValue& inputs, const PyValue& outputs) {
    PyValue n = TRY(py_int(TRY(item(inputs, "n"))));
    PyValue lam = TRY(item(outputs, "lambda"));
    if (!is_int_value(lam) || TRY(lam < 1)) return false;
    PyValue f = TRY(n < int64_t{10000000000}) ? TRY(factorize_trial(n)) : TRY(factorize(n));
    PyValue expected = 1;
    for (const auto& [p, e] : f.dict_items()) {
        PyValue t = TRY(TRY(pow(p, TRY(e - 1))) * TRY(p - 1));
        if (p == 2 && TRY(PyValue(3) <= e)) t = TRY(floordiv(t, 2));
        PyValue pair[] = {expected, t};
        expected = TRY(py_gcd_lcm("lcm", pair));
    }
    if (!(lam == expected)) return false;
    PyValue one = TRY(PyValue(1) % n);  // 0 when n = 1
    for (int64_t a = 2; a < 30; ++a) {
        if (!(TRY(py_gcd2(a, n)) == 1)) continue;
        if (!(TRY(py_pow_mod(a, lam, n)) == one)) return false;
    }
    return true;
}

}  // namespace

PyValueResult carmichael_lambda_from_factorization(const PyValue& factors) {
    PyValue lam = 1;
    for (const PyValue& pair : TRY(py_iter_items(TRY(method(factors, "items"))))) {
        std::vector<PyValue> pe = TRY(py_iter_items(pair));
        if (pe.size() != 2) return value_error("unpack");
        PyValue t = TRY(lambda_of_prime_power(pe[0], pe[1]));
        lam = TRY(floordiv(TRY(lam * t), TRY(py_gcd2(lam, t))));  // lcm, product first
    }
    return lam;
}

double check_carmichael_lambda(const PyValue& inputs, const PyValue& outputs) {
    return value_check_residual(carmichael_verdict(inputs, outputs));
}

PyValueResult carmichael_lambda(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", int64_t{1}, INPUT_LIMIT()));
    PyValue lam = 1;  // n = 1 is not factorised
    if (TRY(PyValue(1) < n)) lam = TRY(carmichael_lambda_from_factorization(TRY(factorize(n))));
    return make_dict({{"lambda", lam}});
}

void finish_carmichael_lambda(RunOutcome& out, PyValueResult result, const InputMap& inputs) {
    finish_with_float_check(out, std::move(result), inputs, check_carmichael_lambda);
}

}  // namespace wy::dm
