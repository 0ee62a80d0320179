// Temporary definition so the collection code links before the comparison
// operators land; deleted at merge.
#include "py/containers.hpp"
#include "py/ops.hpp"
#include "py/work_limit.hpp"

namespace wy {

// pending: owned elsewhere
PyValueResult py_lt(const PyValue& a, const PyValue& b) {
    TRY(work_step());
    if (a.is(Kind::Set) && b.is(Kind::Set))
        return a.set_items().size() < b.set_items().size() && py_set_subset(a, b);
    return TRY(py_compare(a, b)) == Ordering::Less;
}

}  // namespace wy
