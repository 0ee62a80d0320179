// The smallest x >= 0 with base^x ≡ target (mod m), by baby-step giant-step:
// x = i·s + j with s = isqrt(m) + 1. The baby-step table keeps the smallest j
// for each residue and the giant steps run in increasing i, so the first match
// is the smallest exponent. The table is hashed: a table searched entry by
// entry would cost about s² ≈ 10^12 comparisons at the largest moduli.
#include <cstdint>
#include <unordered_map>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/modular_arithmetic/modular_arithmetic.hpp"
#include "procedures/shared/euclid.hpp"
#include "procedures/shared/factorize.hpp"

namespace wy::dm {

namespace {

// φ(m) from m's prime powers, by plain trial division.
PyValueResult totient_by_trial(const PyValue& m) {
    PyValue phi = 1;
    PyValue f = TRY(factorize_trial(m));
    for (const auto& [p, e] : f.dict_items()) {
        PyValue p1 = TRY(p - 1);
        phi = TRY(phi * pow(p, e - 1) * p1);
    }
    return phi;
}

// x solves g^x ≡ h and lies below the order of g, which divides φ(m): every
// smaller solution would be congruent to x modulo that order. So minimality is
// proved without walking x steps, and without the body's table.
PyResult<bool> discrete_log_holds(const PyValue& inputs, const PyValue& outputs) {
    PyValue m = TRY(int_item(inputs, "modulus"));
    PyValue g = TRY(int_item(inputs, "base") % m);
    PyValue h = TRY(int_item(inputs, "target") % m);
    PyValue x = TRY(item(outputs, "x"));
    if (!is_int_value(x) || !TRY(0 <= x)) return false;
    if (TRY(pow_mod(g, x, m)) != h) return false;
    if (TRY(py_gcd2(g, m)) != 1) return false;
    PyValue order = TRY(totient_by_trial(m));
    PyValue primes = TRY(factorize_trial(order));
    for (const auto& [q, e] : primes.dict_items()) {
        (void)e;
        while (TRY(order % q) == 0 && TRY(pow_mod(g, floordiv(order, q), m)) == 1) order = TRY(floordiv(order, q));
    }
    return x < order;
}

}  // namespace

PyValueResult discrete_log(const PyValue& base, const PyValue& target, const PyValue& modulus) {
    PyValue g = TRY(require_int(base, "base", None(), INPUT_LIMIT()));
    PyValue h = TRY(require_int(target, "target", None(), INPUT_LIMIT()));
    PyValue limit = TRY(py_pow(10, 12));
    PyValue m = TRY(require_int(modulus, "modulus", 2, limit));
    if (TRY(py_gcd2(g, m)) != 1) return value_error("base and modulus must be coprime");
    g = TRY(g % m);
    h = TRY(h % m);
    PyValue s = TRY(py_isqrt(m) + 1);
    const int64_t steps = TRY(py_to_i64(s));

    // Residues lie below m <= 10^12, so they are keys of 64 bits.
    std::unordered_map<int64_t, int64_t> baby;
    baby.reserve(static_cast<size_t>(steps));
    PyValue cur = 1;
    for (int64_t j = 0; j < steps; ++j) {
        baby.emplace(TRY(py_to_i64(cur)), j);  // an earlier (smaller) j stays
        cur = TRY(cur * g % m);
    }
    PyValue factor = TRY(pow_mod(inverse_mod(g, m), s, m));
    PyValue gamma = h;
    for (int64_t i = 0; i <= steps; ++i) {
        auto hit = baby.find(TRY(py_to_i64(gamma)));
        if (hit != baby.end()) {
            PyValue x = TRY(PyValue(i) * s + hit->second);
            return make_dict({{"x", x}});
        }
        gamma = TRY(gamma * factor % m);
    }
    return value_error("no exponent x satisfies " + py_str(base) + "^x ≡ " + py_str(target) + " (mod " +
                       py_str(modulus) + ")");
}

double check_discrete_log(const PyValue& inputs, const PyValue& outputs) {
    return float_residual(discrete_log_holds(inputs, outputs));
}

}  // namespace wy::dm
