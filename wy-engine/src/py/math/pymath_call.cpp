// The runtime's math module by name. Exact kinds go first (floor and trunc of
// a Fraction or big integer, the log10 of an integer beyond the double range);
// everything else becomes one double and goes through the table of names.
#include <cmath>
#include <string>

#include "py/math/gamma.hpp"
#include "py/math/pymath.hpp"

namespace wy {
namespace {

constexpr double kLog10Of2 = 0.3010299956639812;

PyError call_domain_error() { return value_error("math domain error"); }

// floor or trunc of a double as an int or bigint.
PyValueResult integral_part(double x, bool toward_minus_infinity) {
    if (std::isnan(x)) return value_error("cannot convert float NaN to integer");
    if (std::isinf(x)) return overflow_error();
    return py_int_from_float(toward_minus_infinity ? std::floor(x) : std::trunc(x));
}

PyValueResult as_float(PyResult<double> r) {
    if (!r.ok()) return std::move(r).error();
    return PyValue(r.value());
}

// The math functions of one double; `x` is also given as the value it came
// from, for floor and trunc, which return an int unchanged.
using MathFn = PyValueResult (*)(double d, const PyValue& x);

struct MathEntry {
    std::string_view name;
    MathFn fn;
};

constexpr MathEntry kMathFunctions[] = {
    {"floor",
     [](double d, const PyValue& x) -> PyValueResult { return x.is(Kind::Int) ? x : integral_part(d, true); }},
    {"trunc",
     [](double d, const PyValue& x) -> PyValueResult { return x.is(Kind::Int) ? x : integral_part(d, false); }},
    {"log10",
     [](double d, const PyValue&) -> PyValueResult {
         if (d <= 0) return call_domain_error();  // NaN passes
         return PyValue(soft_log10(d));
     }},
    {"log1p",
     [](double d, const PyValue&) -> PyValueResult {
         if (d <= -1) return call_domain_error();
         return PyValue(soft_log1p(d));
     }},
    {"expm1",
     [](double d, const PyValue&) -> PyValueResult {
         double r = soft_expm1(d);
         if (std::isinf(r) && std::isfinite(d)) return overflow_error();
         return PyValue(r);
     }},
    {"asinh", [](double d, const PyValue&) -> PyValueResult { return PyValue(std::asinh(d)); }},
    {"acosh",
     [](double d, const PyValue&) -> PyValueResult {
         if (d < 1) return call_domain_error();
         return PyValue(std::acosh(d));
     }},
    {"atanh",
     [](double d, const PyValue&) -> PyValueResult {
         if (std::fabs(d) >= 1) return call_domain_error();
         return PyValue(std::atanh(d));
     }},
    {"isnan", [](double d, const PyValue&) -> PyValueResult { return PyValue(std::isnan(d)); }},
    {"isinf", [](double d, const PyValue&) -> PyValueResult { return PyValue(std::isinf(d)); }},
    {"isfinite", [](double d, const PyValue&) -> PyValueResult { return PyValue(std::isfinite(d)); }},
    {"gamma", [](double d, const PyValue&) -> PyValueResult { return as_float(pymath_gamma(d)); }},
    {"lgamma", [](double d, const PyValue&) -> PyValueResult { return as_float(pymath_lgamma(d)); }},
    {"radians", [](double d, const PyValue&) -> PyValueResult { return PyValue(d * 0.017453292519943295); }},
    {"degrees", [](double d, const PyValue&) -> PyValueResult { return PyValue(d * 57.29577951308232); }},
};

// An integer whose nearest double would be infinite.
bool beyond_double_range(const mpz_class& z) {
    return py_bit_length(z) > 1024 || std::isinf(py_bigint_to_f64_nearest(z));
}

// log10 of a positive integer z beyond the double range: z = m·2^k with m in
// [0.5, 1) rounded to a double, log10 z = k·log10(2) + log10(m).
double huge_log10(const mpz_class& z) {
    int64_t k = static_cast<int64_t>(py_bit_length(z));
    // The top 60 bits with a sticky bit for the rest round exactly as z does.
    constexpr int kKept = 60;
    mpz_class top = z >> static_cast<mp_bitcnt_t>(k - kKept);
    if (mpz_scan1(z.get_mpz_t(), 0) < static_cast<mp_bitcnt_t>(k - kKept)) top |= 1;
    double m = py_ratio_to_f64(top, mpz_class(1) << kKept);
    if (m == 1.0) {
        m = 0.5;
        ++k;
    }
    return static_cast<double>(k) * kLog10Of2 + soft_log10(m);
}

}  // namespace

PyValueResult pymath_call(std::string_view name, const PyValue& x) {
    bool floor_or_trunc = name == "floor" || name == "trunc";
    if (x.is(Kind::Fraction) && floor_or_trunc) {
        const mpq_class& q = x.fraction();
        mpz_class r;
        if (name == "floor")
            mpz_fdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
        else
            mpz_tdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
        return py_int_from_bigint(std::move(r));
    }
    if (x.is(Kind::BigInt)) {
        if (floor_or_trunc) return x;
        if (name == "log10" && beyond_double_range(x.bigint())) {
            if (x.bigint() < 0) return call_domain_error();
            return PyValue(huge_log10(x.bigint()));
        }
    }
    double d = TRY(py_to_f64(x));
    for (const MathEntry& e : kMathFunctions)
        if (e.name == name) return e.fn(d, x);
    return unsupported("math." + std::string(name));
}

}  // namespace wy
