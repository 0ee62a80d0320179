// The Graph theory topic's procedures, in the catalog's order.
#include "procedures/graph_theory/graph_theory.hpp"

namespace wy::dm {

namespace {

const ProcedureRow kProcedures[] = {
    {"graph_degrees", {"edges"}, body<graph_degrees>, check_graph_degrees},
    {"graph_triangles", {"edges"}, body<graph_triangles>, check_graph_triangles},
    {"is_tree", {"edges"}, body<is_tree>, check_is_tree},
    {"graph_diameter", {"edges"}, body<graph_diameter>, check_graph_diameter},
    {"girth", {"edges"}, body<girth>, check_girth},
    {"spanning_tree_count", {"edges"}, body<spanning_tree_count>, check_spanning_tree_count},
    {"prufer_encode", {"edges"}, body<prufer_encode>, check_prufer_encode},
    {"prufer_decode", {"sequence"}, body<prufer_decode>, check_prufer_decode},
    {"clique_number", {"edges"}, body<clique_number>, check_clique_number},
    {"independence_number", {"edges"}, body<independence_number>, check_independence_number},
    {"chromatic_number", {"edges"}, body<chromatic_number>, check_chromatic_number},
    {"hamiltonian_cycle", {"edges"}, body<hamiltonian_cycle>, check_hamiltonian_cycle},
};

}  // namespace

std::span<const ProcedureRow> graph_theory_procedures() { return kProcedures; }

}  // namespace wy::dm
