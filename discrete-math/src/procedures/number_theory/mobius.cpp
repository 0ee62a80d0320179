// The Möbius function: mu(n) = (-1)^k for a product of k distinct primes, 0 when
// a square divides n.
#include <algorithm>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/number_theory/number_theory.hpp"
#include "procedures/shared/factorize.hpp"

namespace wy::dm {

namespace {

bool squarefree(const PyValue& factors) {
    const auto& pe = factors.dict_items();
    return std::all_of(pe.begin(), pe.end(), [](const auto& p_e) { return p_e.second == 1; });
}

// mu of a squarefree number from its factorisation: (-1)^k for k primes.
PyValueResult signed_count(const PyValue& factors) { return pow(PyValue(-1), factors.dict_items().size()); }

}  // namespace

PyValueResult mobius(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", 1, INPUT_LIMIT()));
    PyValue f = TRY(factorize(n));
    PyValue mu = squarefree(f) ? TRY(signed_count(f)) : PyValue(0);
    return make_dict({{"mu", mu}, {"squarefree", squarefree(f)}});
}

// Factorises again, by plain trial division below 10**10.
PyValueResult check_mobius(const PyValue& inputs, const PyValue& outputs) {
    PyValue m = TRY(int_item(inputs, "n"));
    bool small = TRY(m < int64_t{10000000000});
    PyValue f = TRY(small ? factorize_trial(m) : factorize(m));
    auto [mu, given_squarefree] = TRY(items(outputs, "mu", "squarefree"));
    if (!is_int_value(mu)) return false;
    if (!given_squarefree.is(Kind::Bool) || given_squarefree.bool_value() != squarefree(f)) return false;
    return mu == (squarefree(f) ? TRY(signed_count(f)) : PyValue(0));
}

}  // namespace wy::dm
