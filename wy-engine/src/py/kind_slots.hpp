#pragma once
// The runtime's optional kinds: Expr and Poly (symbolic expressions and
// polynomials) and mpf (multi-precision floats). The runtime knows them only by
// their tags; what a value of such a kind does comes from a table of
// operations, its slots, that the layer owning the kind installs before it
// makes the first value of the kind (the way an interpreter gives each object
// kind a slot table). The runtime calls through the table and answers as for a
// kind it does not know where a slot is empty or no table is installed:
//
//   -Expr, with the symbolic layer's slots      -> the layer's negation
//   Expr + 1 where Expr has no binary_op slot    -> Type "unsupported operand type(s) for +"
//
// A layer installs its table once; tables are read, never changed, afterwards,
// so every thread may read them.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <gmpxx.h>

#include "py/equality.hpp"
#include "py/value.hpp"

namespace wy {

struct PyKindSlots {
    // "+", "-", "*", "/" or "**" where an operand is of this kind; NOT_HANDLED
    // leaves the pair to the runtime's own rules.
    PyHookResult (*binary_op)(const PyValue& a, const PyValue& b, std::string_view op) = nullptr;
    // Unary minus; empty: unsupported.
    PyValueResult (*negative)(const PyValue& v) = nullptr;
    // abs(); empty: unsupported.
    PyValueResult (*absolute)(const PyValue& v) = nullptr;
    // a == b where a or b is of this kind; empty: never equal.
    bool (*equal)(const PyValue& a, const PyValue& b) = nullptr;
    // The order of a and b where a or b is of this kind, or why there is none;
    // empty: the runtime's own rules (which order no value of this kind).
    PyResult<Ordering> (*order)(const PyValue& a, const PyValue& b) = nullptr;
    // repr() and str(); never fails.
    std::string (*repr)(const PyValue& v) = nullptr;
    // hash(); empty or none: the value has no hash and dicts find it by a scan.
    std::optional<uint64_t> (*hash)(const PyValue& v) = nullptr;
    // True when no value with a hash equals a value of this kind.
    bool equals_no_hashable = false;
    // bool(); empty: true.
    bool (*truth)(const PyValue& v) = nullptr;
    // float(); empty: Type "a number is required".
    PyResult<double> (*to_f64)(const PyValue& v) = nullptr;
    // The exact rational the value is, when it is one (int() truncates it
    // instead of going through float()); empty or none: through float().
    std::optional<mpq_class> (*exact_rational)(const PyValue& v) = nullptr;
    // The float or str a JSON answer writes in the value's place; empty: null.
    PyValue (*json_stand_in)(const PyValue& v) = nullptr;
    // The method `name` of the value; empty: no methods.
    PyValueResult (*call_method)(const PyValue& receiver, std::string_view name,
                                 std::span<const PyValue> args) = nullptr;
};

// Installs the slots of `kind` (Expr, Poly or Mpf); `slots` must outlive the
// process. Installing the same table again changes nothing; any other kind is
// ignored.
void py_install_kind_slots(Kind kind, const PyKindSlots& slots);

// The installed slots of `kind`, or an empty table for a kind without them.
const PyKindSlots& py_kind_slots(Kind kind);

// True for the kinds whose operations come from installed slots.
inline bool py_is_optional_kind(Kind k) { return k >= Kind::Expr; }

// Where both operands of a binary operation may bring slots, the kinds are
// asked in the order mpf, Poly, Expr: so an mpf meets an Expr by the mpf's
// rules, and a Poly meets an Expr by the Poly's.

// Offers an arithmetic operator to the binary_op slots of the operands'
// optional kinds in that order; the first answer that is not NOT_HANDLED is the
// result. Two operands of the runtime's own kinds are NOT_HANDLED at once.
PyHookResult py_offer_optional_kinds(const PyValue& a, const PyValue& b, std::string_view op);

// The slots of the first optional kind among the operands, in that order,
// whose slot `member` is filled; null when there is none.
template <class Slot>
const PyKindSlots* py_deciding_slots(const PyValue& a, const PyValue& b, Slot PyKindSlots::*member) {
    for (Kind k : {Kind::Mpf, Kind::Poly, Kind::Expr}) {
        if (!a.is(k) && !b.is(k)) continue;
        const PyKindSlots& s = py_kind_slots(k);
        if (s.*member) return &s;
    }
    return nullptr;
}

}  // namespace wy
