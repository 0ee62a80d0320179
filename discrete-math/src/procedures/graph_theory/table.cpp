// The Graph theory topic's procedures, in the catalog's order.
#include "procedures/graph_theory/graph_theory.hpp"

namespace wy::dm {

namespace {

const ProcedureRow kProcedures[] = {
    {"graph_degrees", {"edges"}, body<graph_degrees>, check_graph_degrees},
    {"bfs_order", {"edges", "source", {"directed", Fallback::False}}, body<bfs_order>, check_bfs_order},
    {"dfs_order", {"edges", "source", {"directed", Fallback::False}}, body<dfs_order>, check_dfs_order},
    {"connected_components", {"edges"}, body<connected_components>, check_connected_components},
    {"cycle_rank", {"edges"}, body<cycle_rank>, check_cycle_rank},
    {"bridges", {"edges"}, body<bridges>, check_bridges},
    {"articulation_points", {"edges"}, body<articulation_points>, check_articulation_points},
    {"walks_count", {"edges", "source", "target", "length", {"directed", Fallback::False}}, body<walks_count>,
     check_walks_count},
    {"topological_sort", {"edges"}, body<topological_sort>, check_topological_sort},
    {"directed_cycle", {"edges"}, body<directed_cycle>, check_directed_cycle},
    {"strongly_connected", {"edges"}, body<strongly_connected>, check_strongly_connected},
    {"eulerian", {"edges"}, body<eulerian>, check_eulerian},
    {"bipartite", {"edges"}, body<bipartite>, check_bipartite},
    {"graphical_sequence", {"degrees"}, body<graphical_sequence>, check_graphical_sequence},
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
