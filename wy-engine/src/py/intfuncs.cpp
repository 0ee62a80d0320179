// gcd, lcm, isqrt and pow with a modulus. Each has a 64-bit path that never
// touches arbitrary-size numbers and gives way to GMP only when an argument
// is a bigint (or, for gcd of -2**63, when the answer is 2**63).
#include "py/intfuncs.hpp"

#include <cmath>
#include <numeric>
#include <string>

#include "py/ops.hpp"

namespace wy {

namespace {

uint64_t magnitude(int64_t x) { return x < 0 ? 0 - static_cast<uint64_t>(x) : static_cast<uint64_t>(x); }

PyError not_integer() { return type_error("an integer is required"); }
PyError intfuncs_too_big() { return unsupported("an integer beyond 64 bits"); }
PyError not_invertible() { return value_error("base is not invertible for the given modulus"); }

// ---- pow(b, e, m) ----

// The inverse of x modulo m (0 <= x < m), or none when gcd(x, m) != 1.
std::optional<uint64_t> inverse_mod(uint64_t x, uint64_t m) {
    __int128 r0 = m, r1 = x, t0 = 0, t1 = 1;
    while (r1 != 0) {
        __int128 q = r0 / r1;
        __int128 r2 = r0 - q * r1, t2 = t0 - q * t1;
        r0 = r1, r1 = r2, t0 = t1, t1 = t2;
    }
    if (r0 != 1) return std::nullopt;
    __int128 t = t0 % static_cast<__int128>(m);
    if (t < 0) t += m;
    return static_cast<uint64_t>(t);
}

// Python places a non-zero result on the modulus's side: (m, 0] for m < 0.
PyValue signed_residue(uint64_t r, uint64_t m, bool negative_modulus) {
    if (negative_modulus && r != 0) return PyValue(static_cast<int64_t>(static_cast<__int128>(r) - m));
    return PyValue(r);
}

PyValueResult pow_mod_small(int64_t b, int64_t e, int64_t md) {
    if (md == 0) return value_error("pow() 3rd argument cannot be 0");
    uint64_t m = magnitude(md);
    uint64_t x = b >= 0 ? static_cast<uint64_t>(b) % m : (m - magnitude(b) % m) % m;
    if (e < 0) {
        auto inv = inverse_mod(x, m);
        if (!inv) return not_invertible();
        x = *inv;
    }
    uint64_t k = magnitude(e);
    unsigned __int128 r = 1 % m, sq = x;
    while (k != 0) {
        if (k & 1) r = r * sq % m;
        sq = sq * sq % m;
        k >>= 1;
    }
    return signed_residue(static_cast<uint64_t>(r), m, md < 0);
}

PyValueResult pow_mod_big(const PyValue& base, const PyValue& exponent, const PyValue& modulus) {
    auto b = py_to_bigint(base), e = py_to_bigint(exponent), md = py_to_bigint(modulus);
    if (!b || !e || !md) return type_error("pow() 3rd argument not allowed unless all arguments are integers");
    if (*md == 0) return value_error("pow() 3rd argument cannot be 0");
    mpz_class m = abs(*md);
    mpz_class x = py_bigint_mod(*b, m);
    if (*e < 0) {
        if (m == 1) return PyValue(0);  // everything is invertible modulo 1; the result is 0
        if (mpz_invert(x.get_mpz_t(), x.get_mpz_t(), m.get_mpz_t()) == 0) return not_invertible();
    }
    mpz_class k = abs(*e);
    // Square-and-multiply costs about bits(k) products of bits(m)-sized numbers.
    unsigned __int128 mb = py_bit_length(m);
    if (static_cast<unsigned __int128>(py_bit_length(k)) * mb * mb > (static_cast<unsigned __int128>(1) << 40))
        return intfuncs_too_big();
    mpz_class r;
    mpz_powm(r.get_mpz_t(), x.get_mpz_t(), k.get_mpz_t(), m.get_mpz_t());
    if (*md < 0 && r != 0) r -= m;
    return py_int_from_bigint(std::move(r));
}

// ---- isqrt ----

uint64_t isqrt_u64(uint64_t n) {
    auto r = static_cast<uint64_t>(std::sqrt(static_cast<double>(n)));  // within one or two of the answer
    auto sq = [](uint64_t v) { return static_cast<unsigned __int128>(v) * v; };
    while (r > 0 && sq(r) > n) --r;
    while (sq(r + 1) <= n) ++r;
    return r;
}

}  // namespace

PyValueResult py_gcd2(const PyValue& a, const PyValue& b) {
    if (a.is_small_integer() && b.is_small_integer())
        return PyValue(std::gcd(magnitude(a.small_int()), magnitude(b.small_int())));
    auto x = py_to_bigint(a), y = py_to_bigint(b);
    if (!x || !y) return not_integer();
    return py_int_from_bigint(gcd(*x, *y));
}

PyValueResult py_gcd_lcm(std::string_view name, std::span<const PyValue> args) {
    bool is_gcd = name.substr(0, 3) == "gcd";
    mpz_class r = is_gcd ? 0 : 1;
    for (const PyValue& v : args) {
        auto x = py_to_bigint(v);
        if (!x) return type_error("'" + std::string(py_type_name(v.kind())) + "' object cannot be interpreted as an integer");
        if (is_gcd) {
            r = gcd(r, *x);
        } else if (r == 0 || *x == 0) {
            r = 0;
        } else {
            mpz_class q = abs(r) / gcd(r, *x);
            // q·|x| has at least bits(q) + bits(x) - 1 bits: refuse before multiplying.
            if (py_bit_length(q) + py_bit_length(*x) - 1 > MAX_INT_BITS) return intfuncs_too_big();
            r = q * abs(*x);
        }
        if (py_bit_length(r) > MAX_INT_BITS) return intfuncs_too_big();
    }
    return py_int_from_bigint(std::move(r));
}

PyValueResult py_pow_mod(const PyValue& base, const PyValue& exponent, const PyValue& modulus) {
    if (base.is(Kind::BigInt) || exponent.is(Kind::BigInt) || modulus.is(Kind::BigInt))
        return pow_mod_big(base, exponent, modulus);
    if (!base.is_small_integer() || !exponent.is_small_integer() || !modulus.is_small_integer()) return not_integer();
    return pow_mod_small(base.small_int(), exponent.small_int(), modulus.small_int());
}

PyValueResult py_isqrt(const PyValue& n) {
    if (n.is_small_integer()) {
        if (n.small_int() < 0) return value_error("isqrt() argument must be nonnegative");
        return PyValue(static_cast<int64_t>(isqrt_u64(static_cast<uint64_t>(n.small_int()))));
    }
    if (!n.is(Kind::BigInt)) return not_integer();
    if (n.bigint() < 0) return value_error("isqrt() argument must be nonnegative");
    mpz_class r;
    mpz_sqrt(r.get_mpz_t(), n.bigint().get_mpz_t());
    return py_int_from_bigint(std::move(r));
}

}  // namespace wy
