// "+", "-", "+=" and unary minus over the numeric tower and the sequences.
//
// Inside each operator the first matching rule wins, in this order: the work
// step, the hooks, two 64-bit integers, a bigint with an integer, complex,
// Fraction, Fraction with float (the float operator again), any two reals as
// doubles, then the sequence forms. The order is the semantics: True + 0.5 is
// a double sum, Fraction(1, 2) + 0.5 counts two steps.

#include "py/arith_support.hpp"
#include "py/containers.hpp"
#include "py/ops.hpp"
#include "py/work_limit.hpp"

namespace wy {

namespace {

using arith::is_bigint_pair;
using arith::is_real;
using arith::MpzView;

PyValue add_wide(int64_t a, int64_t b) {
    int64_t r;
    if (!__builtin_add_overflow(a, b, &r)) return PyValue(r);
    return py_int_from_bigint(mpz_class(static_cast<long>(a)) + static_cast<long>(b));
}

PyValue join_seq(Kind k, const std::vector<PyValue>& x, const std::vector<PyValue>& y) {
    std::vector<PyValue> items;
    items.reserve(x.size() + y.size());
    py_extend_clones(items, x);
    py_extend_clones(items, y);
    return k == Kind::List ? py_list_from_vec(std::move(items)) : py_tuple_from_vec(std::move(items));
}

// The numeric rules shared by "+" and "-" after two 64-bit integers (which
// the operators take first themselves); `sign` is +1 or -1. None when no
// numeric rule matches.
std::optional<PyValueResult> add_numbers(const PyValue& a, const PyValue& b, int sign) {
    if (is_bigint_pair(a, b)) {
        MpzView x(a), y(b);
        mpz_class r;
        if (sign > 0)
            mpz_add(r.get_mpz_t(), x.get(), y.get());
        else
            mpz_sub(r.get_mpz_t(), x.get(), y.get());
        return PyValueResult(py_int_from_bigint(std::move(r)));
    }
    if (auto c = py_complex_pair(a, b)) {
        auto [x, y] = *c;
        return PyValueResult(sign > 0 ? PyValue::make_complex(x.first + y.first, x.second + y.second)
                                      : PyValue::make_complex(x.first - y.first, x.second - y.second));
    }
    if (auto q = py_ratio_pair(a, b)) {
        mpq_class r = sign > 0 ? mpq_class(q->first + q->second) : mpq_class(q->first - q->second);
        return PyValueResult(py_fraction_from_ratio(std::move(r)));
    }
    if (auto f = py_fraction_float_pair(a, b)) return sign > 0 ? py_add(f->first, f->second) : py_sub(f->first, f->second);
    if (is_real(a) && is_real(b)) {
        auto x = py_to_f64(a);
        if (!x.ok()) return PyValueResult(std::move(x).error());
        auto y = py_to_f64(b);
        if (!y.ok()) return PyValueResult(std::move(y).error());
        return PyValueResult(sign > 0 ? x.value() + y.value() : x.value() - y.value());
    }
    return std::nullopt;
}

}  // namespace

PyValueResult py_add(const PyValue& a, const PyValue& b) {
    TRY(work_step());
    if (auto h = arith::offer_hooks(a, b, "+")) return std::move(*h);
    if (a.is_small_integer() && b.is_small_integer()) return add_wide(a.small_int(), b.small_int());
    if (auto r = add_numbers(a, b, +1)) return std::move(*r);
    if (a.kind() == b.kind()) {
        switch (a.kind()) {
            case Kind::Str:
                // Each sum at most doubles a text, but sums of sums grow without bound.
                if (a.text().size() + b.text().size() > PY_MAX_STR_BYTES) return overflow_error();
                return make_str(a.text() + b.text());
            case Kind::List: return join_seq(Kind::List, a.list_items(), b.list_items());
            case Kind::Tuple: return join_seq(Kind::Tuple, a.tuple_items(), b.tuple_items());
            default: break;
        }
    }
    return unsupported_operand("+");
}

PyValueResult py_sub(const PyValue& a, const PyValue& b) {
    TRY(work_step());
    if (auto h = arith::offer_hooks(a, b, "-")) return std::move(*h);
    if (arith::is_set_operand(a) || arith::is_set_operand(b))
        if (auto s = py_set_binop(a, b, "-")) return std::move(*s);
    if (a.is_small_integer() && b.is_small_integer()) return py_int_sub_wide(a.small_int(), b.small_int());
    if (auto r = add_numbers(a, b, -1)) return std::move(*r);
    return unsupported_operand("-");
}

PyValueResult py_iadd(const PyValue& a, const PyValue& b) {
    if (a.is(Kind::List) && (b.is(Kind::List) || b.is(Kind::Tuple))) {
        // Collected before appending, so x += x doubles x instead of chasing its own end.
        std::vector<PyValue> extra = py_clone_values(b.seq_items());
        std::vector<PyValue>& items = a.list_items();
        items.insert(items.end(), std::make_move_iterator(extra.begin()), std::make_move_iterator(extra.end()));
        return a;
    }
    return py_add(a, b);
}

PyValueResult py_neg(const PyValue& a) {
    switch (a.kind()) {
        case Kind::Bool: return PyValue(a.bool_value() ? int64_t{-1} : int64_t{0});
        case Kind::Int: return py_int_sub_wide(0, a.int_value());  // -(-2**63) widens
        case Kind::BigInt: return py_int_from_bigint(-a.bigint());
        case Kind::Float: return -a.float_value();  // flips the sign bit: -0.0, NaN stays NaN
        case Kind::Complex: return PyValue::make_complex(-a.real(), -a.imag());
        case Kind::Fraction: return py_fraction_from_ratio(-a.fraction());
        case Kind::Expr:
        case Kind::Poly:
        case Kind::Mpf: {
            const PyKindSlots& s = py_kind_slots(a.kind());
            if (!s.negative) return unsupported_operand("unary -");
            return s.negative(a);
        }
        default: return unsupported_operand("unary -");
    }
}

}  // namespace wy
