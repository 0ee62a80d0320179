// The bitwise operators "|", "&", "~", "<<" and ">>". Integers act as infinite
// two's-complement bit strings, as Python's int does; "|" and "&" on lists,
// sets and dicts are the set operations. A left shift is refused before it
// allocates when its result would pass MAX_INT_BITS:
//
//   1 << 4194303   -> 2**4194303 (4194304 bits)
//   1 << 4194304   -> Unsupported "an integer beyond 64 bits"
//   5 >> 2**70     -> 0 (a count past the bit length needs no arithmetic)
#include "py/arith_support.hpp"
#include "py/containers.hpp"
#include "py/ops.hpp"

namespace wy {

namespace {

enum class BitOp { Or, And };

PyValueResult or_and(const PyValue& a, const PyValue& b, BitOp op) {
    std::string_view text = op == BitOp::Or ? "|" : "&";
    if (arith::is_set_operand(a) || arith::is_set_operand(b))
        if (auto s = py_set_binop(a, b, text)) return std::move(*s);
    if (a.is(Kind::Bool) && b.is(Kind::Bool))
        return PyValue(op == BitOp::Or ? (a.bool_value() || b.bool_value()) : (a.bool_value() && b.bool_value()));
    if (arith::is_bigint_pair(a, b)) {
        arith::MpzView x(a), y(b);
        mpz_class r;
        if (op == BitOp::Or)
            mpz_ior(r.get_mpz_t(), x.get(), y.get());
        else
            mpz_and(r.get_mpz_t(), x.get(), y.get());
        return py_int_from_bigint(std::move(r));
    }
    if (a.is_small_integer() && b.is_small_integer())
        return PyValue(op == BitOp::Or ? (a.small_int() | b.small_int()) : (a.small_int() & b.small_int()));
    return unsupported_operand(text);
}

// A shift count: bool 0 or 1, a non-negative int, or a non-negative bigint
// read as the largest 64-bit count (every shift that long is decided by size).
PyResult<uint64_t> shift_count(const PyValue& b, std::string_view op) {
    switch (b.kind()) {
        case Kind::Bool: return uint64_t{b.bool_value() ? 1u : 0u};
        case Kind::Int:
            if (b.int_value() < 0) return value_error("negative shift count");
            return static_cast<uint64_t>(b.int_value());
        case Kind::BigInt:
            if (b.bigint() < 0) return value_error("negative shift count");
            return static_cast<uint64_t>(INT64_MAX);
        default: return unsupported_operand(op);
    }
}

uint64_t small_bit_length(int64_t a) {
    uint64_t m = a < 0 ? 0 - static_cast<uint64_t>(a) : static_cast<uint64_t>(a);
    return m == 0 ? 0 : 64 - static_cast<uint64_t>(__builtin_clzll(m));
}

}  // namespace

PyValueResult py_or(const PyValue& a, const PyValue& b) { return or_and(a, b, BitOp::Or); }

PyValueResult py_and(const PyValue& a, const PyValue& b) { return or_and(a, b, BitOp::And); }

PyValueResult py_invert(const PyValue& a) {
    if (!a.is_integer()) return unsupported_operand("unary ~");
    PyValue negated = TRY(py_neg(a));
    return py_sub(negated, PyValue(1));  // -x - 1, counting the step of "-"
}

PyValueResult py_lshift(const PyValue& a, const PyValue& b) {
    if (!a.is_integer()) return unsupported_operand("<<");
    uint64_t count = TRY(shift_count(b, "<<"));
    if (a.is_small_integer()) {
        int64_t x = a.small_int();
        if (x == 0) return PyValue(0);
        if (count < 63) {
            int64_t r;
            if (!__builtin_mul_overflow(x, int64_t{1} << count, &r)) return PyValue(r);
        }
    }
    arith::MpzView x(a);
    if (*x == 0) return PyValue(0);
    uint64_t bits = py_bit_length(*x);
    uint64_t total = count > UINT64_MAX - bits ? UINT64_MAX : bits + count;
    if (total > MAX_INT_BITS) return unsupported("an integer beyond 64 bits");
    mpz_class r;
    mpz_mul_2exp(r.get_mpz_t(), x.get(), count);
    return py_int_from_bigint(std::move(r));
}

PyValueResult py_rshift(const PyValue& a, const PyValue& b) {
    if (!a.is_integer()) return unsupported_operand(">>");
    uint64_t count = TRY(shift_count(b, ">>"));
    if (a.is_small_integer()) {
        int64_t x = a.small_int();
        if (count >= small_bit_length(x)) return PyValue(x < 0 ? -1 : 0);
        return PyValue(x >> count);  // arithmetic shift: the floor of x / 2**count
    }
    const mpz_class& x = a.bigint();
    if (count >= py_bit_length(x)) return PyValue(x < 0 ? -1 : 0);
    mpz_class r;
    mpz_fdiv_q_2exp(r.get_mpz_t(), x.get_mpz_t(), count);
    return py_int_from_bigint(std::move(r));
}

}  // namespace wy
