// The smallest primitive root modulo a prime p: g generates the units exactly
// when g^((p-1)/q) ≢ 1 for every prime q dividing p - 1; the candidates
// 2, 3, 4, ... are tried in turn (every prime has one below it).
#include <vector>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/modular_arithmetic/modular_arithmetic.hpp"
#include "procedures/shared/factorize.hpp"
#include "procedures/shared/primality.hpp"

namespace wy::dm {

namespace {

// Every test g^((p-1)/q) == 1 over the primes q, all computed before any is read.
PyResult<std::vector<bool>> unit_powers(const PyValue& g, const std::vector<PyValue>& primes, const PyValue& p) {
    PyValue p1 = TRY(p - 1);
    std::vector<bool> tests;
    for (const PyValue& q : primes) tests.push_back(TRY(pow_mod(g, floordiv(p1, q), p)) == 1);
    return tests;
}

// The distinct primes of a factorisation {prime: exponent}, ascending.
std::vector<PyValue> prime_keys(const PyValue& factors) {
    std::vector<PyValue> keys;
    for (const auto& [q, e] : factors.dict_items()) keys.push_back(q);
    return keys;
}

// Whether x passes the generator test against the check's own prime list.
PyResult<bool> is_primitive(const PyValue& x, const std::vector<PyValue>& primes, const PyValue& p) {
    PyValue p1 = TRY(p - 1);
    std::vector<bool> not_one;
    for (const PyValue& q : primes) not_one.push_back(TRY(pow_mod(x, floordiv(p1, q), p)) != 1);
    for (bool b : not_one)
        if (!b) return false;
    return true;
}

}  // namespace

PyValueResult primitive_root(const PyValue& p_in) {
    PyValue limit = TRY(py_pow(10, 12));
    PyValue p = TRY(require_int(p_in, "p", 2, limit));
    if (!TRY(primality_test(p))) return value_error("p must be prime");
    if (p == 2) return make_dict({{"root", 1}});
    PyValue p1 = TRY(p - 1);
    PyValue factors = TRY(factorize(p1));
    std::vector<PyValue> primes = prime_keys(factors);
    PyValue g = 2;
    while (true) {
        std::vector<bool> tests = TRY(unit_powers(g, primes, p));
        bool any_one = false;
        for (bool t : tests) any_one = any_one || t;
        if (!any_one) return make_dict({{"root", g}});
        g = TRY(py_iadd(g, 1));
    }
}

// g is a primitive root and no candidate 2..g-1 is; p - 1 is factored by plain
// trial division below 10^10 (a different factoriser from the body's).
PyValueResult check_primitive_root(const PyValue& inputs, const PyValue& outputs) {
    PyValue p = TRY(int_item(inputs, "p"));
    PyValue g = TRY(item(outputs, "root"));
    if (!is_int_value(g)) return false;
    if (p == 2) return g == 1;
    PyValue p1 = TRY(p - 1);
    PyValue small = TRY(py_pow(10, 10));
    PyValue factors = TRY(p < small) ? TRY(factorize_trial(p1)) : TRY(factorize(p1));
    std::vector<PyValue> primes = prime_keys(factors);
    if (!TRY(2 <= g) || !TRY(g < p)) return false;
    if (!TRY(is_primitive(g, primes, p))) return false;
    const int64_t last = TRY(py_to_i64(g));
    std::vector<bool> smaller;
    for (int64_t c = 2; c < last; ++c) smaller.push_back(TRY(is_primitive(c, primes, p)));
    for (bool b : smaller)
        if (b) return false;
    return true;
}

}  // namespace wy::dm
