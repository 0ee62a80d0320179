// The Legendre symbol (a/p) for an odd prime p and the Jacobi symbol (a/n) for
// an odd n >= 1, both by quadratic reciprocity without factoring. Their checks
// go the other way: Euler's criterion, prime by prime of a factorisation.
#include "procedures/frame/constants.hpp"
#include "procedures/frame/finish.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/procedures.hpp"
#include "procedures/shared/factorize.hpp"
#include "procedures/shared/primality.hpp"
#include "procedures/shared/quadratic_residues.hpp"

namespace wy::dm {

namespace {

// a^((q-1)/2) mod q: 0, 1 or q - 1 for a prime q.
PyValueResult euler_power(const PyValue& a, const PyValue& q) {
    return py_pow_mod(TRY(a % q), TRY(floordiv(TRY(q - 1), 2)), q);
}

// {0: 0, 1: 1, q - 1: -1}: Euler's criterion read as a symbol. Built entry by
// entry as the literal is, so q = 2 (q - 1 == 1) keeps one key 1 with -1.
PyValueResult symbol_of_power(const PyValue& q) {
    PyValue d = py_dict_from_vec({});
    TRY(py_setitem(d, 0, 0));
    TRY(py_setitem(d, 1, 1));
    TRY(py_setitem(d, TRY(q - 1), -1));
    return d;
}

PyValueResult check_legendre_symbol(const PyValue& inputs, const PyValue& outputs) {
    PyValue a = TRY(py_int(TRY(item(inputs, "a"))));
    PyValue p = TRY(py_int(TRY(item(inputs, "p"))));
    PyValue e = TRY(euler_power(a, p));
    PyValue s = TRY(item(outputs, "symbol"));
    if (!is_int_value(s)) return false;
    // A power that is none of 0, 1, p - 1 means p was no prime: 99 matches no symbol.
    return s == TRY(method(TRY(symbol_of_power(p)), "get", {e, 99}));
}

// The product of the Legendre symbols over the prime factors of n.
PyValueResult check_jacobi_symbol(const PyValue& inputs, const PyValue& outputs) {
    PyValue a = TRY(py_int(TRY(item(inputs, "a"))));
    PyValue n = TRY(py_int(TRY(item(inputs, "n"))));
    PyValue expected = 1;
    PyValue factors = TRY(factorize(n));
    for (const auto& [q, k] : factors.dict_items()) {
        PyValue l = TRY(py_getitem(TRY(symbol_of_power(q)), TRY(euler_power(a, q))));
        expected = TRY(expected * TRY(pow(l, k)));
    }
    PyValue s = TRY(item(outputs, "symbol"));
    if (!is_int_value(s)) return false;
    return s == expected;
}

}  // namespace

PyValueResult legendre_symbol(const PyValue& a_in, const PyValue& p_in) {
    PyValue a = TRY(require_int(a_in, "a", PyValue(), INPUT_LIMIT()));
    PyValue p = TRY(require_int(p_in, "p", 3, INPUT_LIMIT()));
    if (TRY(p % 2) == 0 || !TRY(primality_test(p))) return value_error("p must be an odd prime");
    return make_dict({{"symbol", TRY(jacobi_by_reciprocity(a, p))}});
}

void finish_legendre_symbol(RunOutcome& out, PyValueResult result, const InputMap& inputs) {
    finish_with_value_check(out, std::move(result), inputs, check_legendre_symbol);
}

PyValueResult jacobi_symbol(const PyValue& a_in, const PyValue& n_in) {
    PyValue a = TRY(require_int(a_in, "a", PyValue(), INPUT_LIMIT()));
    PyValue n = TRY(require_int(n_in, "n", 1, INPUT_LIMIT()));
    // No primality test and no factoring: n may be 1 or any odd composite.
    if (TRY(n % 2) == 0) return value_error("n must be odd");
    return make_dict({{"symbol", TRY(jacobi_by_reciprocity(a, n))}});
}

void finish_jacobi_symbol(RunOutcome& out, PyValueResult result, const InputMap& inputs) {
    finish_with_value_check(out, std::move(result), inputs, check_jacobi_symbol);
}

}  // namespace wy::dm
