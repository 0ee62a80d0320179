// The Graph theory topic's procedures, in the catalog's order.
#include "procedures/graph_theory/graph_procedure.hpp"
#include "procedures/graph_theory/graph_theory.hpp"

namespace wy::dm {

namespace {

// Each row gives a procedure's name, its inputs, the body that computes the answer and the check
// that tests it. Graph rows wrap the two functions in templates and add a run entry built from the
// same pair. The Reading is repeated in all three entries of a row and has to agree, or body and
// check would work on different readings of the same edges. Directed serves topological_sort,
// directed_cycle and strongly_connected; AsInput serves the three rows with a `directed` input,
// whose fallback is False. graphical_sequence and prufer_decode take no edges, so they use plain
// body and check functions and give no run entry.
const ProcedureRow kProcedures[] = {
    {"graph_degrees", {"edges"}, graph_body<graph_degrees, Reading::Undirected>,
     graph_check<check_graph_degrees, Reading::Undirected>, graph_run<graph_degrees, check_graph_degrees, Reading::Undirected>},
    {"bfs_order", {"edges", "source", {"directed", Fallback::False}}, graph_body<bfs_order, Reading::AsInput>,
     graph_check<check_bfs_order, Reading::AsInput>, graph_run<bfs_order, check_bfs_order, Reading::AsInput>},
    {"dfs_order", {"edges", "source", {"directed", Fallback::False}}, graph_body<dfs_order, Reading::AsInput>,
     graph_check<check_dfs_order, Reading::AsInput>, graph_run<dfs_order, check_dfs_order, Reading::AsInput>},
    {"connected_components", {"edges"}, graph_body<connected_components, Reading::Undirected>,
     graph_check<check_connected_components, Reading::Undirected>, graph_run<connected_components, check_connected_components, Reading::Undirected>},
    {"cycle_rank", {"edges"}, graph_body<cycle_rank, Reading::Undirected>,
     graph_check<check_cycle_rank, Reading::Undirected>, graph_run<cycle_rank, check_cycle_rank, Reading::Undirected>},
    {"bridges", {"edges"}, graph_body<bridges, Reading::Undirected>,
     graph_check<check_bridges, Reading::Undirected>, graph_run<bridges, check_bridges, Reading::Undirected>},
    {"articulation_points", {"edges"}, graph_body<articulation_points, Reading::Undirected>,
     graph_check<check_articulation_points, Reading::Undirected>, graph_run<articulation_points, check_articulation_points, Reading::Undirected>},
    {"walks_count", {"edges", "source", "target", "length", {"directed", Fallback::False}}, graph_body<walks_count, Reading::AsInput>,
     graph_check<check_walks_count, Reading::AsInput>, graph_run<walks_count, check_walks_count, Reading::AsInput>},
    {"topological_sort", {"edges"}, graph_body<topological_sort, Reading::Directed>,
     graph_check<check_topological_sort, Reading::Directed>, graph_run<topological_sort, check_topological_sort, Reading::Directed>},
    {"directed_cycle", {"edges"}, graph_body<directed_cycle, Reading::Directed>,
     graph_check<check_directed_cycle, Reading::Directed>, graph_run<directed_cycle, check_directed_cycle, Reading::Directed>},
    {"strongly_connected", {"edges"}, graph_body<strongly_connected, Reading::Directed>,
     graph_check<check_strongly_connected, Reading::Directed>, graph_run<strongly_connected, check_strongly_connected, Reading::Directed>},
    {"eulerian", {"edges"}, graph_body<eulerian, Reading::Undirected>,
     graph_check<check_eulerian, Reading::Undirected>, graph_run<eulerian, check_eulerian, Reading::Undirected>},
    {"bipartite", {"edges"}, graph_body<bipartite, Reading::Undirected>,
     graph_check<check_bipartite, Reading::Undirected>, graph_run<bipartite, check_bipartite, Reading::Undirected>},
    {"graphical_sequence", {"degrees"}, body<graphical_sequence>, check_graphical_sequence},
    {"graph_triangles", {"edges"}, graph_body<graph_triangles, Reading::Undirected>,
     graph_check<check_graph_triangles, Reading::Undirected>, graph_run<graph_triangles, check_graph_triangles, Reading::Undirected>},
    {"is_tree", {"edges"}, graph_body<is_tree, Reading::Undirected>,
     graph_check<check_is_tree, Reading::Undirected>, graph_run<is_tree, check_is_tree, Reading::Undirected>},
    {"graph_diameter", {"edges"}, graph_body<graph_diameter, Reading::Undirected>,
     graph_check<check_graph_diameter, Reading::Undirected>, graph_run<graph_diameter, check_graph_diameter, Reading::Undirected>},
    {"girth", {"edges"}, graph_body<girth, Reading::Undirected>,
     graph_check<check_girth, Reading::Undirected>, graph_run<girth, check_girth, Reading::Undirected>},
    {"spanning_tree_count", {"edges"}, graph_body<spanning_tree_count, Reading::Undirected>,
     graph_check<check_spanning_tree_count, Reading::Undirected>, graph_run<spanning_tree_count, check_spanning_tree_count, Reading::Undirected>},
    {"prufer_encode", {"edges"}, graph_body<prufer_encode, Reading::Undirected>,
     graph_check<check_prufer_encode, Reading::Undirected>, graph_run<prufer_encode, check_prufer_encode, Reading::Undirected>},
    {"prufer_decode", {"sequence"}, body<prufer_decode>, check_prufer_decode},
    {"clique_number", {"edges"}, graph_body<clique_number, Reading::Undirected>,
     graph_check<check_clique_number, Reading::Undirected>, graph_run<clique_number, check_clique_number, Reading::Undirected>},
    {"independence_number", {"edges"}, graph_body<independence_number, Reading::Undirected>,
     graph_check<check_independence_number, Reading::Undirected>, graph_run<independence_number, check_independence_number, Reading::Undirected>},
    {"chromatic_number", {"edges"}, graph_body<chromatic_number, Reading::Undirected>,
     graph_check<check_chromatic_number, Reading::Undirected>, graph_run<chromatic_number, check_chromatic_number, Reading::Undirected>},
    {"hamiltonian_cycle", {"edges"}, graph_body<hamiltonian_cycle, Reading::Undirected>,
     graph_check<check_hamiltonian_cycle, Reading::Undirected>, graph_run<hamiltonian_cycle, check_hamiltonian_cycle, Reading::Undirected>},
};

}  // namespace

// The span refers to the static array above, so no row is copied and the view stays valid for as
// long as the program runs. Its length comes from the array's type, so a new row needs no count
// changed. Callers see the rows in the order written, so a new row belongs at its place in the
// catalog rather than simply at the end.
std::span<const ProcedureRow> graph_theory_procedures() { return kProcedures; }

}  // namespace wy::dm
