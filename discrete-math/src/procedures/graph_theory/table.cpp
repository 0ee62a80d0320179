// The Graph theory topic's procedures, in the catalog's order.
#include "procedures/graph_theory/graph_theory.hpp"

namespace wy::dm {

namespace {

const ProcedureRow kProcedures[] = {
    {"graph_degrees", {"edges"}, body<graph_degrees>, check_graph_degrees},
};

}  // namespace

std::span<const ProcedureRow> graph_theory_procedures() { return kProcedures; }

}  // namespace wy::dm
