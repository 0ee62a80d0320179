#include "py/kind_slots.hpp"

#include <atomic>

namespace wy {

namespace {

constexpr size_t kOptionalKinds = 3;  // Expr, Poly, Mpf: the last kinds
static_assert(static_cast<size_t>(Kind::Mpf) + 1 - static_cast<size_t>(Kind::Expr) == kOptionalKinds);

// Zero before any dynamic initialisation, so a table installed while other
// static objects are being made is never lost.
std::atomic<const PyKindSlots*> g_installed[kOptionalKinds];

const PyKindSlots kEmpty{};

size_t index_of(Kind k) { return static_cast<size_t>(k) - static_cast<size_t>(Kind::Expr); }

}  // namespace

void py_install_kind_slots(Kind kind, const PyKindSlots& slots) {
    if (!py_is_optional_kind(kind)) return;
    g_installed[index_of(kind)].store(&slots, std::memory_order_release);
}

const PyKindSlots& py_kind_slots(Kind kind) {
    if (!py_is_optional_kind(kind)) return kEmpty;
    const PyKindSlots* s = g_installed[index_of(kind)].load(std::memory_order_acquire);
    return s ? *s : kEmpty;
}

PyHookResult py_offer_optional_kinds(const PyValue& a, const PyValue& b, std::string_view op) {
    if (!py_is_optional_kind(a.kind()) && !py_is_optional_kind(b.kind())) return NOT_HANDLED;
    for (Kind k : {Kind::Mpf, Kind::Poly, Kind::Expr}) {
        if (!a.is(k) && !b.is(k)) continue;
        const PyKindSlots& s = py_kind_slots(k);
        if (!s.binary_op) continue;
        if (PyHookResult r = s.binary_op(a, b, op)) return r;
    }
    return NOT_HANDLED;
}

}  // namespace wy
