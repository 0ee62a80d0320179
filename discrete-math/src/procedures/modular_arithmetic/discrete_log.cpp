// The smallest x >= 0 with base^x ≡ target (mod m), by baby-step giant-step:
// x = i·s + j with s = isqrt(m) + 1. The baby-step table keeps the smallest j
// for each residue and the giant steps run in increasing i, so the first match
// is the smallest exponent. The table is hashed: a table searched entry by
// entry would cost about s² ≈ 10^12 comparisons at the largest moduli.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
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
        while (TRY(order % q) == 0 && TRY(pow_mod(g, floordiv(order, q), m)) == 1)
            order = TRY(floordiv(order, q));
    }
    return x < order;
}

}  // namespace

namespace {

// Products modulo an odd m in Montgomery form (x stands for x·2^64 mod m): a
// product and one reduction, without the 128-bit division that costs most of
// a plain modular product. Residues are compared and hashed in this form,
// which is one-to-one.
class Montgomery {
public:
    explicit Montgomery(uint64_t m) : m_(m) {
        uint64_t inv = m;  // m·m ≡ 1 (mod 8) for odd m; each step doubles the good bits
        for (int i = 0; i < 5; ++i) inv *= 2 - m * inv;
        neg_inv_ = 0 - inv;
        const uint64_t r = (0 - m) % m;  // 2^64 mod m
        r2_ = static_cast<uint64_t>(static_cast<unsigned __int128>(r) * r % m);
    }
    uint64_t to(uint64_t x) const { return mul(x % m_, r2_); }
    uint64_t mul(uint64_t a, uint64_t b) const { return reduce(static_cast<unsigned __int128>(a) * b); }

private:
    // t·2^-64 mod m for t < m·2^64; m < 2^40 keeps every sum inside 128 bits.
    uint64_t reduce(unsigned __int128 t) const {
        const uint64_t q = static_cast<uint64_t>(t) * neg_inv_;
        const uint64_t r = static_cast<uint64_t>((t + static_cast<unsigned __int128>(q) * m_) >> 64);
        return r >= m_ ? r - m_ : r;
    }
    uint64_t m_, neg_inv_, r2_;
};

// Plain products modulo any m, for the even moduli; its form is the residue.
class PlainModulo {
public:
    explicit PlainModulo(uint64_t m) : m_(m) {}
    uint64_t to(uint64_t x) const { return x % m_; }
    uint64_t mul(uint64_t a, uint64_t b) const {
        return static_cast<uint64_t>(static_cast<unsigned __int128>(a) * b % m_);
    }

private:
    uint64_t m_;
};

// g^e in the arithmetic's form, from g in that form and one in it.
template <class Arith>
uint64_t pow_form(const Arith& mod, uint64_t g, uint64_t one, uint64_t e) {
    uint64_t r = one;
    for (; e != 0; e >>= 1, g = mod.mul(g, g))
        if (e & 1) r = mod.mul(r, g);
    return r;
}

// The baby-step table in 32-bit slots: an exponent j below s <= 10^6 + 1 < 2^20
// (stored as j + 1, so the word 0 marks a free slot) beside 12 bits of its
// residue's hash. A slot whose bits match is confirmed by recomputing g^j, which
// a lookup needs about once; half the memory of whole residues matters because
// first touching the table's pages is most of the search's time. Open
// addressing with linear probing. The caller stores each residue once (the
// exponents below the order of g), so a store never meets its own residue.
// Residues are in the form of the search's arithmetic.
template <class Arith>
class BabySteps {
public:
    BabySteps(uint64_t entries, const Arith& mod, uint64_t g, uint64_t one) : mod_(mod), g_(g), one_(one) {
        while (bits_ < 40 && (uint64_t{1} << bits_) < 2 * entries) ++bits_;
        // calloc hands out fresh zero pages rather than clearing them.
        slots_.reset(static_cast<uint32_t*>(std::calloc(uint64_t{1} << bits_, sizeof(uint32_t))));
    }
    bool ok() const { return slots_ != nullptr; }
    // Brings a residue's first slot towards the cache ahead of its store or lookup.
    void prefetch(uint64_t residue) const { __builtin_prefetch(&slots_[hash(residue) >> (64 - bits_)]); }
    void store(uint64_t residue, uint64_t j) {
        const uint64_t h = hash(residue);
        uint64_t k = h >> (64 - bits_);
        while (slots_[k] != 0) k = (k + 1) & mask();
        slots_[k] = static_cast<uint32_t>(tag(h) << kExponentBits | (j + 1));
    }
    std::optional<uint64_t> find(uint64_t residue) const {
        const uint64_t h = hash(residue);
        for (uint64_t k = h >> (64 - bits_); slots_[k] != 0; k = (k + 1) & mask()) {
            if (slots_[k] >> kExponentBits != tag(h)) continue;
            const uint64_t j = (slots_[k] & ((uint32_t{1} << kExponentBits) - 1)) - 1;
            if (pow_form(mod_, g_, one_, j) == residue) return j;
        }
        return std::nullopt;
    }

private:
    static constexpr int kExponentBits = 20;
    struct Free {
        void operator()(uint32_t* p) const { std::free(p); }
    };
    static uint64_t hash(uint64_t residue) { return residue * 0x9E3779B97F4A7C15ULL; }
    uint64_t tag(uint64_t h) const { return (h >> (52 - bits_)) & 0xFFF; }
    uint64_t mask() const { return (uint64_t{1} << bits_) - 1; }
    const Arith& mod_;
    uint64_t g_, one_;
    int bits_ = 1;
    std::unique_ptr<uint32_t[], Free> slots_;
};

// Steps are taken in batches: the residues of a batch are computed and their
// slots fetched first, then stored or looked up in order, so the table's cache
// misses overlap instead of following one another.
constexpr int64_t kBatch = 16;

// The search on machine words. Every runtime product it stands in for is one
// work step, added when its count is known: the s baby products, then one
// giant product per giant step without a match. The giant-step factor and the
// exponent of a match are still runtime arithmetic, in the same order.
template <class Arith>
PyResult<std::optional<PyValue>> search_words(const Arith& mod, const PyValue& g, const PyValue& h, const PyValue& m,
                                              const PyValue& s, int64_t steps) {
    const uint64_t mw = static_cast<uint64_t>(TRY(py_to_i64(m)));
    const uint64_t one = mod.to(1 % mw);
    const uint64_t gw = mod.to(static_cast<uint64_t>(TRY(py_to_i64(g))));
    BabySteps<Arith> baby(static_cast<uint64_t>(steps), mod, gw, one);
    if (!baby.ok()) return internal_defect("no memory for the baby-step table");
    uint64_t batch[kBatch];
    // g^j for j below the order of g are distinct; once the powers return to 1
    // every later one repeats a residue already stored, which the table would
    // keep with its smaller exponent anyway.
    uint64_t cur = one;
    bool cycled = false;
    for (int64_t j0 = 0; j0 < steps && !cycled; j0 += kBatch) {
        int64_t n = 0;
        for (; n < std::min(kBatch, steps - j0); ++n) {
            if (j0 + n > 0 && cur == one) {
                cycled = true;
                break;
            }
            batch[n] = cur;
            baby.prefetch(cur);
            cur = mod.mul(cur, gw);
        }
        for (int64_t k = 0; k < n; ++k) baby.store(batch[k], static_cast<uint64_t>(j0 + k));
    }
    TRY(work_steps_add(static_cast<uint64_t>(steps)));
    PyValue factor = TRY(pow_mod(inverse_mod(g, m), s, m));
    const uint64_t fw = mod.to(static_cast<uint64_t>(TRY(py_to_i64(factor))));
    uint64_t gamma = mod.to(static_cast<uint64_t>(TRY(py_to_i64(h))));
    for (int64_t i0 = 0; i0 <= steps; i0 += kBatch) {
        const int64_t n = std::min(kBatch, steps + 1 - i0);
        for (int64_t k = 0; k < n; ++k) {
            batch[k] = gamma;
            baby.prefetch(gamma);
            gamma = mod.mul(gamma, fw);
        }
        for (int64_t k = 0; k < n; ++k) {
            if (std::optional<uint64_t> j = baby.find(batch[k])) {
                const int64_t i = i0 + k;
                TRY(work_steps_add(static_cast<uint64_t>(i)));
                PyValue x = TRY(PyValue(i) * s + static_cast<int64_t>(*j));
                return std::optional<PyValue>(x);
            }
        }
    }
    TRY(work_steps_add(static_cast<uint64_t>(steps) + 1));
    return std::optional<PyValue>();
}

PyResult<std::optional<PyValue>> search_native(const PyValue& g, const PyValue& h, const PyValue& m, const PyValue& s,
                                               int64_t steps) {
    const uint64_t mw = static_cast<uint64_t>(TRY(py_to_i64(m)));
    if (mw % 2 == 1) return search_words(Montgomery(mw), g, h, m, s, steps);
    return search_words(PlainModulo(mw), g, h, m, s, steps);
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
