#include "py/callable.hpp"

namespace wy {

PyValueResult py_call(const PyValue& callee, std::span<const PyValue> args) {
    if (!callee.is(Kind::Function)) return type_error("object is not callable");
    PyValue keep = callee;  // the callee stays alive for the whole call
    return keep.callable().call(args);
}

}  // namespace wy
