#pragma once
// The Graph theory topic: each capability's body (named by its key, taking its
// inputs in declaration order) and its check (named check_<key>; its return
// type says how it gives its verdict, see frame/check.hpp). Every body reads
// its graph with parse_graph (graph_input.hpp) and reports vertices, edges and
// components in the vertex order of vertex_order.hpp; every check re-reads the
// raw `edges` input itself and never calls the body or the body's searches.
// The finishing protocol is the common one (frame/finish.hpp): a Value error is
// the user's, any other failure a defect, a dict the outputs plus the check's
// residual. The table of the topic's procedures is in table.cpp.
#include <span>

#include "procedures/frame/check.hpp"
#include "procedures/procedure_row.hpp"
#include "py/value.hpp"

namespace wy::dm {

std::span<const ProcedureRow> graph_theory_procedures();

// Basic structure
PyValueResult graph_degrees(const PyValue& edges);
PyResult<NumberResidual> check_graph_degrees(const PyValue& inputs, const PyValue& outputs);

}  // namespace wy::dm
