#pragma once
// What the arithmetic operator files share: the hook offer, the kind tests of
// the numeric tower, and the widening of 64-bit results. Internal to the
// operators (arith_*.cpp, compare_ops.cpp, bitwise.cpp); nothing else includes it.
#include <string_view>

#include "py/kind_slots.hpp"
#include "py/value.hpp"

namespace wy::arith {

// Offers the operands to the slots of their optional kinds (mpf, Expr,
// Poly), which are the last three kinds; checking that first keeps the hot
// path of two plain numbers free of a call.
inline PyHookResult offer_hooks(const PyValue& a, const PyValue& b, std::string_view op) {
    if (a.kind() < Kind::Expr && b.kind() < Kind::Expr) return NOT_HANDLED;
    return py_offer_optional_kinds(a, b, op);
}

// bool, int, bigint, float or mpf: the kinds that meet as doubles last.
inline bool is_real(const PyValue& v) {
    switch (v.kind()) {
        case Kind::Bool:
        case Kind::Int:
        case Kind::BigInt:
        case Kind::Float:
        case Kind::Mpf: return true;
        default: return false;
    }
}

// The set operations take lists, sets and dicts; py_set_binop promises
// NOT_HANDLED for everything else, so other operands skip the call.
inline bool is_set_operand(const PyValue& v) {
    return v.is(Kind::List) || v.is(Kind::Set) || v.is(Kind::Dict);
}

// Either operand a bigint, and both exact integers: the arbitrary-size path.
inline bool is_bigint_pair(const PyValue& a, const PyValue& b) {
    return (a.is(Kind::BigInt) || b.is(Kind::BigInt)) && a.is_integer() && b.is_integer();
}

// An exact integer (bool, int or bigint) as an mpz, without copying a
// bigint's payload: operands of a million bits are read where they lie.
class MpzView {
public:
    explicit MpzView(const PyValue& v) {
        if (v.is(Kind::BigInt)) {
            p_ = &v.bigint();
        } else {
            tmp_ = static_cast<long>(v.small_int());
            p_ = &tmp_;
        }
    }
    MpzView(const MpzView&) = delete;
    MpzView& operator=(const MpzView&) = delete;
    const mpz_class& operator*() const { return *p_; }
    const mpz_class* operator->() const { return p_; }
    mpz_srcptr get() const { return p_->get_mpz_t(); }

private:
    mpz_class tmp_;
    const mpz_class* p_;
};

// The exact product of two 64-bit integers as an int or bigint.
inline PyValue mul_wide(int64_t a, int64_t b) {
    int64_t r;
    if (!__builtin_mul_overflow(a, b, &r)) return PyValue(r);
    return py_int_from_bigint(mpz_class(static_cast<long>(a)) * static_cast<long>(b));
}

}  // namespace wy::arith
