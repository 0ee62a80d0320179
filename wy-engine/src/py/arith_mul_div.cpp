// "*" (with str and list repetition) and "/".
//
// Both count a work step and offer their operands to the hooks first. Integer
// products widen to bigint and are refused past MAX_INT_BITS before the
// multiplication runs; "/" of two 64-bit ints divides their doubles, so
// (2**53 + 1) / 1 is 2.0**53, while a bigint operand divides exactly first.
#include <algorithm>
#include <cmath>

#include "py/arith_support.hpp"
#include "py/ops.hpp"
#include "py/work_limit.hpp"

namespace wy {

namespace {

using arith::is_bigint_pair;
using arith::is_real;
using arith::MpzView;

// Largest list a repetition may build, in bytes of item slots; a text's limit
// is the runtime's PY_MAX_STR_BYTES. Beyond either the result is refused as
// Python refuses an unrepresentable size (Overflow), before anything is
// allocated.
constexpr uint64_t kMaxRepeatListBytes = uint64_t{1} << 30;

PyResult<uint64_t> repeat_size(uint64_t unit, int64_t count, uint64_t limit) {
    if (count <= 0 || unit == 0) return uint64_t{0};
    uint64_t n = static_cast<uint64_t>(count);
    if (n > limit / unit) return overflow_error();
    return unit * n;
}

PyValueResult repeat_str(const std::string& s, int64_t count) {
    uint64_t size = TRY(repeat_size(s.size(), count, PY_MAX_STR_BYTES));
    if (size == 0) return make_str(std::string());
    std::string out;
    out.reserve(size);  // so the appends below never move the text they copy from
    out += s;
    // Doubling what is built already: a short text repeated millions of times
    // is a few dozen copies, not millions of appends.
    while (out.size() < size) out.append(out, 0, std::min<uint64_t>(out.size(), size - out.size()));
    return make_str(std::move(out));
}

PyValueResult repeat_list(const std::vector<PyValue>& items, int64_t count) {
    uint64_t size = TRY(repeat_size(items.size() * sizeof(PyValue), count, kMaxRepeatListBytes));
    std::vector<PyValue> out;
    out.reserve(size / sizeof(PyValue));
    for (int64_t i = 0; i < count && !items.empty(); ++i) py_extend_clones(out, items);
    return py_list_from_vec(std::move(out));
}

// str * int, int * str, list * int, int * list; the count must be an int
// proper (a bool count is refused like any other operand).
std::optional<PyValueResult> repetition(const PyValue& a, const PyValue& b) {
    const PyValue* seq = &a;
    const PyValue* count = &b;
    if (a.is(Kind::Int)) std::swap(seq, count);
    if (!count->is(Kind::Int)) return std::nullopt;
    if (seq->is(Kind::Str)) return repeat_str(seq->text(), count->int_value());
    if (seq->is(Kind::List)) return repeat_list(seq->list_items(), count->int_value());
    return std::nullopt;
}

PyValueResult mul_bigints(const mpz_class& x, const mpz_class& y) {
    if (x == 0 || y == 0) return PyValue(0);
    // A product of bit lengths p and q has p + q - 1 or p + q bits: refuse
    // before multiplying when even the shorter form is too long.
    if (py_bit_length(x) + py_bit_length(y) - 1 > MAX_INT_BITS) return unsupported("an integer beyond 64 bits");
    return py_int_from_bigint_capped(x * y);
}

// Smith's complex division: scales by the larger divisor part so that
// c*c + d*d is never formed.
PyValueResult complex_div(double a, double b, double c, double d) {
    if (std::fabs(c) >= std::fabs(d)) {
        if (c == 0.0) return zero_division();
        double r = d / c, den = c + d * r;
        return PyValue::make_complex((a + b * r) / den, (b - a * r) / den);
    }
    if (std::fabs(d) >= std::fabs(c)) {
        double r = c / d, den = c * r + d;
        return PyValue::make_complex((a * r + b) / den, (b * r - a) / den);
    }
    return PyValue::make_complex(NAN, NAN);  // a NaN part in the divisor
}

}  // namespace

PyValueResult py_mul(const PyValue& a, const PyValue& b) {
    TRY(work_step());
    if (auto h = arith::offer_hooks(a, b, "*")) return std::move(*h);
    if (a.is_small_integer() && b.is_small_integer()) return arith::mul_wide(a.small_int(), b.small_int());
    if (is_bigint_pair(a, b)) return mul_bigints(*MpzView(a), *MpzView(b));
    if (auto c = py_complex_pair(a, b)) {
        auto [x, y] = *c;
        return PyValue::make_complex(x.first * y.first - x.second * y.second, x.first * y.second + x.second * y.first);
    }
    if (auto q = py_ratio_pair(a, b)) return py_fraction_from_ratio(q->first * q->second);
    if (auto f = py_fraction_float_pair(a, b)) return py_mul(f->first, f->second);
    if (auto r = repetition(a, b)) return std::move(*r);
    if (is_real(a) && is_real(b)) {
        double x = TRY(py_to_f64(a));
        double y = TRY(py_to_f64(b));
        return x * y;
    }
    return unsupported_operand("*");
}

PyValueResult py_truediv(const PyValue& a, const PyValue& b) {
    TRY(work_step());
    if (auto h = arith::offer_hooks(a, b, "/")) return std::move(*h);
    if (auto c = py_complex_pair(a, b)) return complex_div(c->first.first, c->first.second, c->second.first, c->second.second);
    if (auto q = py_ratio_pair(a, b)) {
        if (q->second == 0) return zero_division();
        return py_fraction_from_ratio(q->first / q->second);
    }
    if (auto f = py_fraction_float_pair(a, b)) return py_truediv(f->first, f->second);
    if (is_bigint_pair(a, b)) {
        mpz_class n = *MpzView(a), d = *MpzView(b);
        if (d == 0) return zero_division();
        if (d < 0) {
            n = -n;
            d = -d;
        }
        double x = py_ratio_to_f64(n, d);  // one rounding of the exact quotient
        if (std::isinf(x)) return overflow_error();
        return x;
    }
    if (is_real(a) && is_real(b)) {
        // The divisor first: 2**2000 / 0.0 is ZeroDivision, not the dividend's Overflow.
        double y = TRY(py_to_f64(b));
        if (y == 0.0) return zero_division();
        double x = TRY(py_to_f64(a));
        return x / y;
    }
    return unsupported_operand("/");
}

}  // namespace wy
