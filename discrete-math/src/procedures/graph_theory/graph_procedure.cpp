#include "procedures/graph_theory/graph_procedure.hpp"

#include "py/exchange.hpp"

namespace wy::dm::graph_detail {

// An optional input that was not given is absent from the inputs dict: false.
PyResult<bool> directed_input(const PyValue& inputs) {
    PyValue directed = TRY(method(inputs, "get", {PyValue("directed")}));
    return py_truthy(directed);
}

PyResult<Graph> read_input_graph(const CoercedInput& edges, bool directed) {
    if (const auto* list = std::get_if<CoercedInput::Edges>(&edges.v)) return read_graph(list->edges, directed);
    return read_graph(py_from_input(edges), directed);
}

}  // namespace wy::dm::graph_detail
