#include "procedures/graph_theory/graph_procedure.hpp"

namespace wy::dm::graph_detail {

// An optional input that was not given is absent from the inputs dict: false.
PyResult<bool> directed_input(const PyValue& inputs) {
    PyValue directed = TRY(method(inputs, "get", {PyValue("directed")}));
    return py_truthy(directed);
}

}  // namespace wy::dm::graph_detail
