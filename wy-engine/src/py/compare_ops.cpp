// The ordering operators "<" and "<=" (">" and ">=" are these with the
// operands swapped). On two sets they are the proper-subset and subset tests.
// Mixed numbers meet in fixed ways: a float against a 64-bit int compares
// doubles, a bigint or Fraction compares exactly through py_compare, and an
// mpf is compared exactly by "<" but through doubles by "<=":
//
//   True < 1.5           -> True (doubles)
//   2**63 < 1e30         -> decided exactly by py_compare
//   1 < float('nan')     -> False;  'a' < 1 -> py_compare's Type error
#include <cmath>

#include "py/arith_support.hpp"
#include "py/containers.hpp"
#include "py/equality.hpp"
#include "py/kind_slots.hpp"
#include "py/ops.hpp"
#include "py/work_limit.hpp"

namespace wy {

namespace {

bool is_int_or_float(const PyValue& v) { return v.is_small_integer() || v.is(Kind::Float); }

PyValue truth(bool b) { return PyValue(b); }

}  // namespace

PyValueResult py_lt(const PyValue& a, const PyValue& b) {
    TRY(work_step());
    if (a.is_small_integer() && b.is_small_integer()) return truth(a.small_int() < b.small_int());
    if (a.is(Kind::Set)) {
        if (!b.is(Kind::Set)) return unsupported_operand("<");
        return truth(py_set_subset(a, b) && !py_set_subset(b, a));
    }
    if (b.is(Kind::Set)) return unsupported_operand("<");
    // An mpf orders exactly; no ordering (a NaN, a value that is not a number)
    // is false here, not an error.
    if (a.is(Kind::Mpf) || b.is(Kind::Mpf)) {
        if (const auto order = py_kind_slots(Kind::Mpf).order) {
            PyResult<Ordering> o = order(a, b);
            return truth(o.ok() && o.value() == Ordering::Less);
        }
    }
    if (is_int_or_float(a) && is_int_or_float(b)) {
        double x = TRY(py_to_f64(a));
        double y = TRY(py_to_f64(b));
        return truth(x < y);  // false with a NaN
    }
    Ordering o = TRY(py_compare(a, b));
    return truth(o == Ordering::Less);
}

PyValueResult py_le(const PyValue& a, const PyValue& b) {
    TRY(work_step());
    if (a.is_small_integer() && b.is_small_integer()) return truth(a.small_int() <= b.small_int());
    if (a.is(Kind::Set)) {
        if (!b.is(Kind::Set)) return unsupported_operand("<=");
        return truth(py_set_subset(a, b));
    }
    if (b.is(Kind::Set)) return unsupported_operand("<=");
    bool exact = a.is(Kind::BigInt) || b.is(Kind::BigInt);
    if (!exact && arith::is_real(a) && arith::is_real(b)) {
        double x = TRY(py_to_f64(a));
        double y = TRY(py_to_f64(b));
        return truth(x <= y);  // false with a NaN
    }
    Ordering o = TRY(py_compare(a, b));
    return truth(o != Ordering::Greater);
}

}  // namespace wy
