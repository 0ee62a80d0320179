// The Legendre symbol (a/p) for an odd prime p and the Jacobi symbol (a/n) for
// an odd n >= 1, both by quadratic reciprocity without factoring. The Legendre
// check goes the other way, by Euler's criterion; the Jacobi check asks GMP.
#include <gmpxx.h>

#include <optional>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/number_theory/number_theory.hpp"
#include "procedures/shared/primality.hpp"
#include "procedures/shared/quadratic_residues.hpp"

namespace wy::dm {

namespace {

// a^((q-1)/2) mod q: 0, 1 or q - 1 for a prime q.
PyValueResult euler_power(const PyValue& a, const PyValue& q) { return pow_mod(a % q, floordiv(q - 1, 2), q); }

// p is odd and prime.
PyResult<bool> odd_prime(const PyValue& p) {
    if (TRY(p % 2) == 0) return false;
    return primality_test(p);
}

// {0: 0, 1: 1, q - 1: -1}: Euler's criterion read as a symbol. Built entry by
// entry as the literal is, so q = 2 (q - 1 == 1) keeps one key 1 with -1.
PyValueResult symbol_of_power(const PyValue& q) {
    PyValue d = py_dict_from_vec({});
    TRY(py_setitem(d, 0, 0));
    TRY(py_setitem(d, 1, 1));
    PyValue q1 = TRY(q - 1);
    TRY(py_setitem(d, q1, -1));
    return d;
}

}  // namespace

PyValueResult legendre_symbol(const PyValue& a_in, const PyValue& p_in) {
    PyValue a = TRY(require_int(a_in, "a", None(), INPUT_LIMIT()));
    PyValue p = TRY(require_int(p_in, "p", 3, INPUT_LIMIT()));
    if (!TRY(odd_prime(p))) return value_error("p must be an odd prime");
    PyValue symbol = TRY(jacobi_by_reciprocity(a, p));
    return make_dict({{"symbol", symbol}});
}

PyValueResult check_legendre_symbol(const PyValue& inputs, const PyValue& outputs) {
    auto [a, p] = TRY(int_items(inputs, "a", "p"));
    PyValue power = TRY(euler_power(a, p));
    PyValue symbol = TRY(item(outputs, "symbol"));
    if (!is_int_value(symbol)) return false;
    // A power that is none of 0, 1, p - 1 means p was no prime: 99 matches no symbol.
    PyValue symbols = TRY(symbol_of_power(p));
    return symbol == TRY(method(symbols, "get", {power, 99}));
}

PyValueResult jacobi_symbol(const PyValue& a_in, const PyValue& n_in) {
    PyValue a = TRY(require_int(a_in, "a", None(), INPUT_LIMIT()));
    PyValue n = TRY(require_int(n_in, "n", 1, INPUT_LIMIT()));
    // No primality test and no factoring: n may be 1 or any odd composite.
    if (TRY(n % 2) == 0) return value_error("n must be odd");
    PyValue symbol = TRY(jacobi_by_reciprocity(a, n));
    return make_dict({{"symbol", symbol}});
}

// GMP's Jacobi symbol, a binary algorithm written apart from the body's
// reciprocity on runtime values. Factoring n and multiplying Legendre symbols
// would confirm it too, but costs a factorisation of every n up to 10**15.
PyValueResult check_jacobi_symbol(const PyValue& inputs, const PyValue& outputs) {
    auto [a, n] = TRY(int_items(inputs, "a", "n"));
    PyValue symbol = TRY(item(outputs, "symbol"));
    if (!is_int_value(symbol)) return false;
    std::optional<mpz_class> za = py_to_bigint(a), zn = py_to_bigint(n);
    if (!za || !zn || *zn < 1 || mpz_even_p(zn->get_mpz_t())) return false;
    return symbol == PyValue(int64_t{mpz_jacobi(za->get_mpz_t(), zn->get_mpz_t())});
}

}  // namespace wy::dm
