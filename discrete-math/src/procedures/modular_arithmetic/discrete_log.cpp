// The smallest x >= 0 with base^x ≡ target (mod m), by baby-step giant-step:
// x = i·s + j with s = isqrt(m) + 1. The baby-step table keeps the smallest j
// for each residue and the giant steps run in increasing i, so the first match
// is the smallest exponent. The table is hashed: a table searched entry by
// entry would cost about s² ≈ 10^12 comparisons at the largest moduli.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/modular_arithmetic/modular_arithmetic.hpp"
#include "procedures/shared/euclid.hpp"
#include "procedures/shared/factorize.hpp"
#include "py/work_limit.hpp"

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

namespace {

// The baby-step table in machine words: a residue below m <= 10^12 < 2^40 and
// its exponent below s <= 10^6 + 1 < 2^20 share one word. Every baby step is
// a unit modulo m >= 2, so no stored residue is 0 and the word 0 marks a free
// slot. Open addressing with linear probing; the first store for a residue stays.
class BabySteps {
public:
    explicit BabySteps(uint64_t entries) {
        while (bits_ < 63 && (uint64_t{1} << bits_) < 2 * entries) ++bits_;
        slots_.assign(uint64_t{1} << bits_, 0);
    }
    void store_first(uint64_t residue, uint64_t j) {
        for (uint64_t k = slot_of(residue);; k = (k + 1) & mask()) {
            if (slots_[k] == 0) {
                slots_[k] = residue << kExponentBits | j;
                return;
            }
            if (slots_[k] >> kExponentBits == residue) return;
        }
    }
    std::optional<uint64_t> find(uint64_t residue) const {
        for (uint64_t k = slot_of(residue); slots_[k] != 0; k = (k + 1) & mask())
            if (slots_[k] >> kExponentBits == residue) return slots_[k] & ((uint64_t{1} << kExponentBits) - 1);
        return std::nullopt;
    }

private:
    static constexpr int kExponentBits = 20;
    uint64_t mask() const { return (uint64_t{1} << bits_) - 1; }
    uint64_t slot_of(uint64_t residue) const { return (residue * 0x9E3779B97F4A7C15ULL) >> (64 - bits_); }
    int bits_ = 1;
    std::vector<uint64_t> slots_;
};

uint64_t mul_mod(uint64_t a, uint64_t b, uint64_t m) {
    return static_cast<uint64_t>(static_cast<unsigned __int128>(a) * b % m);
}

// The search on machine words. Every runtime product it stands in for is one
// work step, added when its count is known: the s baby products, then one
// giant product per giant step without a match. The giant-step factor and the
// exponent of a match are still runtime arithmetic, in the same order.
PyResult<std::optional<PyValue>> search_native(const PyValue& g, const PyValue& h, const PyValue& m, const PyValue& s,
                                               int64_t steps) {
    const uint64_t gw = static_cast<uint64_t>(TRY(py_to_i64(g)));
    const uint64_t mw = static_cast<uint64_t>(TRY(py_to_i64(m)));
    BabySteps baby(static_cast<uint64_t>(steps));
    uint64_t cur = 1 % mw;
    for (int64_t j = 0; j < steps; ++j) {
        baby.store_first(cur, static_cast<uint64_t>(j));
        cur = mul_mod(cur, gw, mw);
    }
    TRY(work_steps_add(static_cast<uint64_t>(steps)));
    PyValue factor = TRY(pow_mod(inverse_mod(g, m), s, m));
    const uint64_t fw = static_cast<uint64_t>(TRY(py_to_i64(factor)));
    uint64_t gamma = static_cast<uint64_t>(TRY(py_to_i64(h)));
    for (int64_t i = 0; i <= steps; ++i) {
        if (std::optional<uint64_t> j = baby.find(gamma)) {
            TRY(work_steps_add(static_cast<uint64_t>(i)));
            PyValue x = TRY(PyValue(i) * s + static_cast<int64_t>(*j));
            return std::optional<PyValue>(x);
        }
        gamma = mul_mod(gamma, fw, mw);
    }
    TRY(work_steps_add(static_cast<uint64_t>(steps) + 1));
    return std::optional<PyValue>();
}

// The same search on runtime values: the reference the native one must match
// in answers and in counted steps.
PyResult<std::optional<PyValue>> search_stepwise(const PyValue& g, const PyValue& h, const PyValue& m,
                                                 const PyValue& s, int64_t steps) {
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
            return std::optional<PyValue>(x);
        }
        gamma = TRY(gamma * factor % m);
    }
    return std::optional<PyValue>();
}

PyValueResult discrete_log_by(const PyValue& base, const PyValue& target, const PyValue& modulus, bool native) {
    PyValue g = TRY(require_int(base, "base", None(), INPUT_LIMIT()));
    PyValue h = TRY(require_int(target, "target", None(), INPUT_LIMIT()));
    PyValue limit = TRY(py_pow(10, 12));
    PyValue m = TRY(require_int(modulus, "modulus", 2, limit));
    if (TRY(py_gcd2(g, m)) != 1) return value_error("base and modulus must be coprime");
    g = TRY(g % m);
    h = TRY(h % m);
    PyValue s = TRY(py_isqrt(m) + 1);
    const int64_t steps = TRY(py_to_i64(s));
    // The bounds keep m below 2^40, so the native search always applies.
    std::optional<PyValue> x = native ? TRY(search_native(g, h, m, s, steps)) : TRY(search_stepwise(g, h, m, s, steps));
    if (x) return make_dict({{"x", *x}});
    return value_error("no exponent x satisfies " + py_str(base) + "^x ≡ " + py_str(target) + " (mod " +
                       py_str(modulus) + ")");
}

}  // namespace

PyValueResult discrete_log(const PyValue& base, const PyValue& target, const PyValue& modulus) {
    return discrete_log_by(base, target, modulus, true);
}

PyValueResult discrete_log_stepwise(const PyValue& base, const PyValue& target, const PyValue& modulus) {
    return discrete_log_by(base, target, modulus, false);
}

double check_discrete_log(const PyValue& inputs, const PyValue& outputs) {
    return float_residual(discrete_log_holds(inputs, outputs));
}

}  // namespace wy::dm
