// The Möbius function: mu(n) = (-1)^k for a product of k distinct primes, 0 when
// a square divides n.
#include "procedures/frame/constants.hpp"
#include "procedures/frame/finish.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/procedures.hpp"
#include "procedures/shared/factorize.hpp"

namespace wy::dm {

namespace {

PyResult<bool> all_exponents_one(const PyValue& factors) {
    for (const auto& kv : factors.dict_items())
        if (!(kv.second == 1)) return false;
    return true;
}

PyValueResult signed_count(const PyValue& factors) {
    return py_pow(PyValue(-1), PyValue(static_cast<int64_t>(factors.dict_items().size())));
}

// Factorises again, by plain trial division below 10**10.
PyValueResult check_mobius(const PyValue& inputs, const PyValue& outputs) {
    PyValue m = TRY(py_int(TRY(item(inputs, "n"))));
    PyValue f = TRY(m < int64_t{10000000000}) ? TRY(factorize_trial(m)) : TRY(factorize(m));
    bool sq = TRY(all_exponents_one(f));
    PyValue mu = TRY(item(outputs, "mu"));
    if (!is_int_value(mu)) return false;
    PyValue squarefree = TRY(item(outputs, "squarefree"));
    if (!(squarefree.is(Kind::Bool) && squarefree.bool_value() == sq)) return false;
    PyValue expected = sq ? TRY(signed_count(f)) : PyValue(0);
    return mu == expected;
}

}  // namespace

PyValueResult mobius(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", 1, INPUT_LIMIT()));
    PyValue f = TRY(factorize(n));
    bool squarefree = TRY(all_exponents_one(f));
    PyValue mu = squarefree ? TRY(signed_count(f)) : PyValue(0);
    return make_dict({{"mu", mu}, {"squarefree", squarefree}});
}

void finish_mobius(RunOutcome& out, PyValueResult result, const InputMap& inputs) {
    finish_with_value_check(out, std::move(result), inputs, check_mobius);
}

}  // namespace wy::dm
