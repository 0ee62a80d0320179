// "//" and "%": floor division and the remainder that goes with it, so that
// a == (a // b) * b + a % b for every pair of numbers and a % b is 0 or has b's
// sign. Neither counts a work step nor offers the hooks: an mpf is read as a
// double, and Expr and Poly operands are refused.
#include <cmath>

#include "py/arith_support.hpp"
#include "py/ops.hpp"

namespace wy {

namespace {

using arith::is_bigint_pair;
using arith::is_real;
using arith::MpzView;

enum class Part { Quotient, Remainder };

PyValue small_floordiv(int64_t a, int64_t b) {
    if (a == INT64_MIN && b == -1) return py_int_from_bigint(-mpz_class(static_cast<long>(a)));  // 2**63
    int64_t q = a / b;
    if (a % b != 0 && ((a % b < 0) != (b < 0))) --q;
    return PyValue(q);
}

PyValue small_mod(int64_t a, int64_t b) {
    if (b == -1) return PyValue(0);  // also keeps INT64_MIN % -1 away from the machine
    int64_t r = a % b;
    if (r != 0 && ((r < 0) != (b < 0))) r += b;
    return PyValue(r);
}

PyValueResult floor_op(const PyValue& a, const PyValue& b, Part part) {
    std::string_view op = part == Part::Quotient ? "//" : "%";
    if (a.is_small_integer() && b.is_small_integer()) {
        if (b.small_int() == 0) return zero_division();
        return part == Part::Quotient ? small_floordiv(a.small_int(), b.small_int())
                                      : small_mod(a.small_int(), b.small_int());
    }
    if (is_bigint_pair(a, b)) {
        MpzView x(a), y(b);
        if (*y == 0) return zero_division();
        if (part == Part::Remainder) return py_int_from_bigint(py_bigint_mod(*x, *y));
        mpz_class q;
        mpz_fdiv_q(q.get_mpz_t(), x.get(), y.get());
        return py_int_from_bigint(std::move(q));
    }
    if (auto q = py_ratio_pair(a, b)) {
        auto& [x, y] = *q;
        if (y == 0) return zero_division();
        mpq_class ratio = x / y;
        mpz_class fl;
        mpz_fdiv_q(fl.get_mpz_t(), ratio.get_num_mpz_t(), ratio.get_den_mpz_t());
        if (part == Part::Quotient) return py_int_from_bigint(std::move(fl));
        return py_fraction_from_ratio(x - y * mpq_class(fl));
    }
    if (auto f = py_fraction_float_pair(a, b)) return floor_op(f->first, f->second, part);
    if (is_real(a) && is_real(b)) {
        double x = TRY(py_to_f64(a));
        double y = TRY(py_to_f64(b));
        auto [q, r] = TRY(py_float_divmod(x, y));
        return part == Part::Quotient ? q : r;
    }
    return unsupported_operand(op);
}

}  // namespace

mpz_class py_bigint_mod(const mpz_class& a, const mpz_class& b) {
    mpz_class r;
    mpz_fdiv_r(r.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());  // floor remainder: b's sign
    return r;
}

PyResult<std::pair<double, double>> py_float_divmod(double a, double b) {
    if (b == 0.0) return zero_division();
    double mod = std::fmod(a, b);  // exact, with a's sign
    double div = (a - mod) / b;
    if (mod == 0.0) {
        mod = std::copysign(0.0, b);
    } else if ((b < 0) != (mod < 0)) {
        mod += b;
        div -= 1.0;
    }
    double q;
    if (div != 0.0) {
        // div is within rounding of a whole number: snap it to the nearest.
        q = std::floor(div);
        if (div - q > 0.5) q += 1.0;
    } else {
        q = std::copysign(0.0, a / b);
    }
    return std::pair{q, mod};
}

PyValueResult py_floordiv(const PyValue& a, const PyValue& b) { return floor_op(a, b, Part::Quotient); }

PyValueResult py_mod(const PyValue& a, const PyValue& b) { return floor_op(a, b, Part::Remainder); }

}  // namespace wy
