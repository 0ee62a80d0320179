// The "**" operator over the numeric tower. Unlike the other arithmetic
// operators it counts no work step: its cost is bounded by the size refusals
// below, which are all decided before anything large is allocated.
#include "py/power.hpp"

#include <cmath>
#include <optional>

#include "py/kind_slots.hpp"
#include "py/math/pymath.hpp"
#include "py/ops.hpp"

namespace wy {
namespace {

constexpr std::string_view kOp = "**";
// Largest estimated size, in bits, of an exact integer power.
constexpr int64_t kMaxPowerBits = int64_t{1} << 22;
constexpr int64_t kMaxExactFractionExponent = 100000;

PyError integer_too_big() { return unsupported("an integer beyond 64 bits"); }

PyComplexPair complex_mul(PyComplexPair x, PyComplexPair y) {
    return {x.first * y.first - x.second * y.second, x.first * y.second + x.second * y.first};
}

// 1 / z by Smith's method (no overflow of |z|^2); nullopt for z = 0.
std::optional<PyComplexPair> complex_reciprocal(PyComplexPair z) {
    double re = z.first, im = z.second;
    if (std::fabs(re) >= std::fabs(im)) {
        if (re == 0.0) return std::nullopt;
        double ratio = im / re;
        double denom = re + im * ratio;
        return PyComplexPair{(1.0 + 0.0 * ratio) / denom, (0.0 - 1.0 * ratio) / denom};
    }
    if (std::fabs(im) >= std::fabs(re)) {
        double ratio = re / im;
        double denom = re * ratio + im;
        return PyComplexPair{(1.0 * ratio + 0.0) / denom, (0.0 * ratio - 1.0) / denom};
    }
    return PyComplexPair{NAN, NAN};  // a NaN part
}

// Integer power of two 64-bit integers, e >= 0.
PyValueResult small_int_pow(int64_t base, int64_t e) {
    if (base == -1) return PyValue(e % 2 == 0 ? 1 : -1);
    if (base == 0) return PyValue(e == 0 ? 1 : 0);
    if (base == 1) return PyValue(1);
    if (e >= (int64_t{1} << 32)) return integer_too_big();
    int64_t result = 1, square = base;
    for (int64_t rest = e; rest > 0; rest >>= 1) {
        bool overflow = (rest & 1) && __builtin_mul_overflow(result, square, &result);
        if (!overflow && rest > 1) overflow = __builtin_mul_overflow(square, square, &square);
        if (overflow) return py_bigint_pow(mpz_class(static_cast<long>(base)), static_cast<uint32_t>(e));
    }
    return PyValue(result);
}

// Integer power where a bigint takes part; both are integers.
PyValueResult bigint_pow(const PyValue& a, const PyValue& b, const mpz_class& base, const mpz_class& e) {
    if (e < 0) return py_pow_float(TRY(py_to_f64(a)), TRY(py_to_f64(b)));
    if (base == 0) return PyValue(0);
    if (base == 1) return PyValue(1);
    if (base == -1) return PyValue(mpz_even_p(e.get_mpz_t()) ? 1 : -1);
    if (!mpz_fits_ulong_p(e.get_mpz_t()) || e.get_ui() > UINT32_MAX) return integer_too_big();
    return py_bigint_pow(base, static_cast<uint32_t>(e.get_ui()));
}

// An integer base to a non-negative integer exponent.
PyValueResult integer_pow(const PyValue& a, const PyValue& b) {
    if (auto p = py_int_pair(a, b)) {
        auto [base, e] = *p;
        if (e >= 0) return small_int_pow(base, e);
        if (base == 0) return zero_division();
        return py_pow_float(static_cast<double>(base), static_cast<double>(e));
    }
    return bigint_pow(a, b, *py_to_bigint(a), *py_to_bigint(b));
}

// The exponent of a power with a Fraction operand, when it is integral: a bool,
// an int, or a Fraction with denominator 1 (whose numerator must fit 64 bits).
PyResult<std::optional<int64_t>> integral_exponent(const PyValue& b) {
    if (b.is_small_integer()) return std::optional<int64_t>{b.small_int()};
    if (b.is(Kind::Fraction) && b.fraction().get_den() == 1) {
        const mpz_class& n = b.fraction().get_num();
        if (!mpz_fits_slong_p(n.get_mpz_t())) return integer_too_big();
        return std::optional<int64_t>{static_cast<int64_t>(n.get_si())};
    }
    return std::optional<int64_t>{};
}

bool is_real_number(const PyValue& v) {
    switch (v.kind()) {
        case Kind::Bool:
        case Kind::Int:
        case Kind::BigInt:
        case Kind::Float:
        case Kind::Fraction:
        case Kind::Mpf: return true;
        default: return false;
    }
}

PyValueResult float_rule_of(const PyValue& a, const PyValue& b) {
    return py_pow_float(TRY(py_to_f64(a)), TRY(py_to_f64(b)));
}

// "**" where one operand is a Fraction.
PyValueResult fraction_pow(const PyValue& a, const PyValue& b) {
    std::optional<int64_t> e = TRY(integral_exponent(b));
    if (!e) {
        if (is_real_number(a)) return float_rule_of(a, b);
        return unsupported_operand(kOp);
    }
    switch (a.kind()) {
        case Kind::Bool:
        case Kind::Int:
        case Kind::BigInt:
            if (*e >= 0) return integer_pow(a, PyValue(*e));
            return py_fraction_pow(*py_to_ratio(a), *e);
        case Kind::Fraction: return py_fraction_pow(a.fraction(), *e);
        case Kind::Float:
        case Kind::Mpf: return float_rule_of(a, b);
        default: return unsupported_operand(kOp);
    }
}

}  // namespace

PyValueResult py_pow_float(double x, double y) {
    if (y == 0) return PyValue(1.0);
    if (std::isnan(x)) return PyValue(x);
    if (std::isnan(y)) return PyValue(x == 1 ? 1.0 : y);
    if (std::isfinite(y)) {
        if (x == 0 && y < 0) return zero_division();
        if (x < 0 && std::trunc(y) != y) {
            PyComplexPair r = TRY(py_complex_pow({x, 0.0}, {y, 0.0}));
            return PyValue::make_complex(r.first, r.second);
        }
    }
    double r = soft_pow(x, y);
    if (std::isfinite(x) && std::isfinite(y) && std::isinf(r)) return overflow_error();
    return PyValue(r);
}

PyResult<PyComplexPair> py_complex_pow(PyComplexPair z, PyComplexPair w) {
    auto [a, b] = z;
    auto [c, d] = w;
    PyComplexPair r;
    if (d == 0 && c == std::floor(c) && std::fabs(c) <= 100) {
        auto n = static_cast<int64_t>(c);
        r = {1.0, 0.0};
        PyComplexPair square = z;
        for (int64_t rest = n < 0 ? -n : n; rest > 0; rest >>= 1) {
            if (rest & 1) r = complex_mul(r, square);
            square = complex_mul(square, square);
        }
        if (n < 0) {
            auto inverse = complex_reciprocal(r);
            if (!inverse) return zero_division();
            r = *inverse;
        }
    } else if (c == 0 && d == 0) {
        r = {1.0, 0.0};
    } else if (a == 0 && b == 0) {
        if (c < 0 || d != 0) return zero_division();
        r = {0.0, 0.0};
    } else {
        double vabs = std::hypot(a, b);
        double len = soft_pow(vabs, c);
        double at = std::atan2(b, a);
        double phase = at * c;
        if (d != 0) {
            len /= soft_exp(at * d);
            phase += soft_log(vabs) * d;
        }
        r = {len * std::cos(phase), len * std::sin(phase)};
    }
    bool operands_finite = std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
    if (operands_finite && !(std::isfinite(r.first) && std::isfinite(r.second))) return overflow_error();
    return r;
}

PyValueResult py_bigint_pow(const mpz_class& base, uint32_t e) {
    // Estimated before any multiplication: the result has fewer than
    // bit_length·e bits, and (bit_length - 1)·e is what the limit admits.
    auto bits = static_cast<int64_t>(py_bit_length(base));
    if ((bits - 1) * static_cast<int64_t>(e) > kMaxPowerBits) return integer_too_big();
    mpz_class r;
    mpz_pow_ui(r.get_mpz_t(), base.get_mpz_t(), e);
    return py_int_from_bigint(std::move(r));
}

PyValueResult py_fraction_pow(const mpq_class& q, int64_t e) {
    if (e > kMaxExactFractionExponent || e < -kMaxExactFractionExponent)
        return unsupported("an exact power beyond 100000");
    if (e < 0 && q == 0) return zero_division();
    auto n = static_cast<unsigned long>(e < 0 ? -e : e);
    mpz_class num = q.get_num(), den = q.get_den();
    if (e < 0) {
        std::swap(num, den);
        if (den < 0) {
            num = -num;
            den = -den;
        }
    }
    // The same size refusal as for integers, so a large Fraction cannot ask
    // for an absurd allocation within the exponent limit.
    for (const mpz_class* part : {&num, &den})
        if ((static_cast<int64_t>(py_bit_length(*part)) - 1) * static_cast<int64_t>(n) > kMaxPowerBits)
            return integer_too_big();
    mpq_class r;
    mpz_pow_ui(r.get_num_mpz_t(), num.get_mpz_t(), n);
    mpz_pow_ui(r.get_den_mpz_t(), den.get_mpz_t(), n);  // still in lowest terms
    return py_fraction_from_ratio(std::move(r));
}

PyValueResult py_pow(const PyValue& a, const PyValue& b) {
    if (PyHookResult r = py_offer_optional_kinds(a, b, kOp)) return std::move(*r);
    if (auto pair = py_complex_pair(a, b)) {
        PyComplexPair r = TRY(py_complex_pow(pair->first, pair->second));
        return PyValue::make_complex(r.first, r.second);
    }
    if (a.is(Kind::Fraction) || b.is(Kind::Fraction)) return fraction_pow(a, b);
    if (a.is_integer() && b.is_integer()) return integer_pow(a, b);
    if (is_real_number(a) && is_real_number(b)) return float_rule_of(a, b);
    return unsupported_operand(kOp);
}

}  // namespace wy
