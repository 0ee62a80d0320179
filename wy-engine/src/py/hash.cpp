#include "py/hash.hpp"

#include <cmath>
#include <functional>
#include <string_view>

#include "py/kind_slots.hpp"

namespace wy {

namespace {

// Residues modulo P = 2**61 - 1, where 2**61 == 1: multiplying by 2**k is a
// rotation of the 61 bits, so the exact value of any double has a residue.
constexpr uint64_t P = (uint64_t{1} << 61) - 1;
constexpr uint64_t kTwo53 = uint64_t{1} << 53;

uint64_t reduce(unsigned __int128 x) {
    uint64_t r = static_cast<uint64_t>(x & P) + static_cast<uint64_t>(x >> 61);
    r = (r & P) + (r >> 61);
    return r >= P ? r - P : r;
}

uint64_t mul_mod(uint64_t a, uint64_t b) { return reduce(static_cast<unsigned __int128>(a) * b); }

uint64_t negated(uint64_t r) { return r == 0 ? 0 : P - r; }

uint64_t pow_mod(uint64_t base, uint64_t e) {
    uint64_t r = 1;
    for (; e; e >>= 1, base = mul_mod(base, base))
        if (e & 1) r = mul_mod(r, base);
    return r;
}

// The residue of a finite double's exact value: |x| = m * 2**e with an integer m < 2**53.
uint64_t double_residue(double x) {
    int e = 0;
    double frac = std::frexp(std::fabs(x), &e);
    uint64_t m = static_cast<uint64_t>(std::ldexp(frac, 53));
    int shift = ((e - 53) % 61 + 61) % 61;
    uint64_t r = mul_mod(m, uint64_t{1} << shift);
    return x < 0 ? negated(r) : r;
}

uint64_t mpz_residue(const mpz_class& z) {
    uint64_t r = mpz_tdiv_ui(z.get_mpz_t(), P);  // of the magnitude
    return sgn(z) < 0 ? negated(r) : r;
}

// An int beyond 2**53 meets floats as the double it rounds to; below, the
// double is the int itself and the residue needs no division.
uint64_t int_residue(int64_t i) {
    uint64_t mag = i < 0 ? 0 - static_cast<uint64_t>(i) : static_cast<uint64_t>(i);
    if (mag > kTwo53) return double_residue(static_cast<double>(i));
    return i < 0 ? P - mag : mag;
}

// Residues that no finite value has, for the infinities and for a Fraction
// whose denominator is a multiple of P (it equals only Fractions of its value).
constexpr uint64_t kPlusInf = P + 1, kMinusInf = P + 2, kNoInverse = P + 3;

uint64_t float_residue(double x) {
    if (std::isinf(x)) return x > 0 ? kPlusInf : kMinusInf;
    return double_residue(x);
}

uint64_t fraction_residue(const mpq_class& q) {
    const mpz_class& n = q.get_num();
    const mpz_class& d = q.get_den();
    if (d == 1 && mpz_fits_slong_p(n.get_mpz_t())) return int_residue(mpz_get_si(n.get_mpz_t()));
    uint64_t dr = mpz_residue(d);
    if (dr == 0) return kNoInverse;
    return mul_mod(mpz_residue(n), pow_mod(dr, P - 2));
}

using hash_detail::mix;

uint64_t combine(uint64_t seed, uint64_t h) { return mix(seed * 0x100000001b3ULL ^ h); }

// Distinct seeds keep a text, a tuple and None from colliding with numbers
// more than chance does; numbers of every kind share one seed.
using hash_detail::kNumberSeed;
constexpr uint64_t kTextSeed = 0x74657874, kTupleSeed = 0x7475706c,
                   kNoneSeed = 0x6e6f6e65, kComplexSeed = 0x636f6d70;

// Tuples nest without cycles, but a deep enough nesting is left to the scan
// rather than risk the stack.
constexpr int kMaxTupleDepth = 64;

std::optional<uint64_t> hash_at(const PyValue& v, int depth) {
    switch (v.kind()) {
        case Kind::NoneType: return mix(kNoneSeed);
        case Kind::Bool:
        case Kind::Int: return combine(kNumberSeed, int_residue(v.small_int()));
        case Kind::BigInt: return combine(kNumberSeed, mpz_residue(v.bigint()));
        case Kind::Float:
            if (std::isnan(v.float_value())) return std::nullopt;
            return combine(kNumberSeed, float_residue(v.float_value()));
        case Kind::Fraction: return combine(kNumberSeed, fraction_residue(v.fraction()));
        case Kind::Complex:
            if (v.imag() == 0.0 || std::isnan(v.real()) || std::isnan(v.imag())) return std::nullopt;
            return combine(combine(kComplexSeed, float_residue(v.real())), float_residue(v.imag()));
        case Kind::Str: return combine(kTextSeed, std::hash<std::string_view>{}(v.text()));
        case Kind::Tuple: {
            if (depth >= kMaxTupleDepth) return std::nullopt;
            const auto& items = v.tuple_items();
            uint64_t h = combine(kTupleSeed, items.size());
            for (const PyValue& item : items) {
                auto ih = hash_at(item, depth + 1);
                if (!ih) return std::nullopt;
                h = combine(h, *ih);
            }
            return h;
        }
        case Kind::Expr:
        case Kind::Poly:
        case Kind::Mpf:
            if (const auto hash = py_kind_slots(v.kind()).hash) return hash(v);
            return std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<uint64_t> py_hash_any(const PyValue& v) { return hash_at(v, 0); }

bool py_equals_no_hashable(const PyValue& v) {
    switch (v.kind()) {
        case Kind::List:
        case Kind::Dict:
        case Kind::Set:
        case Kind::Function:
        case Kind::Pattern:
        case Kind::Match: return true;
        case Kind::Expr:
        case Kind::Poly:
        case Kind::Mpf: return py_kind_slots(v.kind()).equals_no_hashable;
        case Kind::Float: return std::isnan(v.float_value());
        case Kind::Complex: return std::isnan(v.real()) || std::isnan(v.imag());
        default: return false;
    }
}

}  // namespace wy
