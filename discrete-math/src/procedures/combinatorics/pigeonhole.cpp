// The two directions of the pigeonhole principle: how many objects force r of
// one category among k, and what load n objects force on one of k boxes.
#include "procedures/combinatorics/combinatorics.hpp"
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"

namespace wy::dm {

namespace {

// ⌈a / b⌉ for b >= 1, as -((-a) // b).
PyValueResult ceiling_of(const PyValueResult& a, const PyValue& b) { return -floordiv(-a, b); }

}  // namespace

PyValueResult pigeonhole_needed(const PyValue& boxes_in, const PyValue& at_least_in) {
    PyValue boxes = TRY(require_int(boxes_in, "boxes", 1, INPUT_LIMIT()));
    PyValue at_least = TRY(require_int(at_least_in, "at_least", 1, INPUT_LIMIT()));
    // k (r - 1) objects can sit r - 1 in every category; one more cannot.
    return make_dict({{"needed", TRY(boxes * (at_least - 1) + 1)}});
}

// needed objects force at_least in some category, and one fewer do not.
PyValueResult check_pigeonhole_needed(const PyValue& inputs, const PyValue& outputs) {
    PyValue needed = TRY(item(outputs, "needed"));
    if (!is_int_value(needed)) return false;
    auto [boxes, at_least] = TRY(int_items(inputs, "boxes", "at_least"));
    if (!TRY(at_least <= ceiling_of(needed, boxes))) return false;
    return TRY(ceiling_of(needed - 1, boxes) < at_least);
}

PyValueResult pigeonhole_max(const PyValue& items_in, const PyValue& boxes_in) {
    PyValue items = TRY(require_int(items_in, "items", 1, INPUT_LIMIT()));
    PyValue boxes = TRY(require_int(boxes_in, "boxes", 1, INPUT_LIMIT()));
    return make_dict({{"guaranteed", TRY(ceiling_of(items, boxes))}});
}

// guaranteed is the least load L with L · boxes >= items.
PyValueResult check_pigeonhole_max(const PyValue& inputs, const PyValue& outputs) {
    PyValue guaranteed = TRY(item(outputs, "guaranteed"));
    if (!is_int_value(guaranteed)) return false;
    auto [boxes, items] = TRY(int_items(inputs, "boxes", "items"));
    if (!TRY((guaranteed - 1) * boxes < items)) return false;
    return TRY(items <= guaranteed * boxes);
}

}  // namespace wy::dm
