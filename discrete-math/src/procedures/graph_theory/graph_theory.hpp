#pragma once
// The Graph theory topic: each capability's body (named by its key, taking its
// inputs in declaration order) and its check (named check_<key>; its return
// type says how it gives its verdict, see frame/check.hpp). Every body reads
// its graph with parse_graph (graph_input.hpp) and reports vertices, edges and
// components in the vertex order of vertex_order.hpp; every check re-reads the
// raw `edges` input itself and never calls the body or the body's searches
// (the exceptions are named where they are: the two Prüfer codes check each
// other, and a colouring's minimality is shown by the same colour search with
// one colour fewer).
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

// Searches from a source (directed: the optional yes/no input)
PyValueResult bfs_order(const PyValue& edges, const PyValue& source, const PyValue& directed);
PyValueResult check_bfs_order(const PyValue& inputs, const PyValue& outputs);
PyValueResult dfs_order(const PyValue& edges, const PyValue& source, const PyValue& directed);
PyValueResult check_dfs_order(const PyValue& inputs, const PyValue& outputs);

// Connectivity and cycles of undirected graphs
PyValueResult connected_components(const PyValue& edges);
PyValueResult check_connected_components(const PyValue& inputs, const PyValue& outputs);
PyValueResult cycle_rank(const PyValue& edges);
PyValueResult check_cycle_rank(const PyValue& inputs, const PyValue& outputs);
PyValueResult bridges(const PyValue& edges);
PyResult<NumberResidual> check_bridges(const PyValue& inputs, const PyValue& outputs);
PyValueResult articulation_points(const PyValue& edges);
PyValueResult check_articulation_points(const PyValue& inputs, const PyValue& outputs);

// Walks
PyValueResult walks_count(const PyValue& edges, const PyValue& source, const PyValue& target, const PyValue& length,
                          const PyValue& directed);
PyResult<NumberResidual> check_walks_count(const PyValue& inputs, const PyValue& outputs);

// Directed graphs
PyValueResult topological_sort(const PyValue& edges);
PyResult<NumberResidual> check_topological_sort(const PyValue& inputs, const PyValue& outputs);
PyValueResult directed_cycle(const PyValue& edges);
PyValueResult check_directed_cycle(const PyValue& inputs, const PyValue& outputs);
PyValueResult strongly_connected(const PyValue& edges);
PyValueResult check_strongly_connected(const PyValue& inputs, const PyValue& outputs);

// Euler tours, two-colouring, degree sequences
PyValueResult eulerian(const PyValue& edges);
PyValueResult check_eulerian(const PyValue& inputs, const PyValue& outputs);
PyValueResult bipartite(const PyValue& edges);
PyValueResult check_bipartite(const PyValue& inputs, const PyValue& outputs);
PyValueResult graphical_sequence(const PyValue& degrees);
PyValueResult check_graphical_sequence(const PyValue& inputs, const PyValue& outputs);

// Structure and distances
PyValueResult graph_triangles(const PyValue& edges);
PyValueResult check_graph_triangles(const PyValue& inputs, const PyValue& outputs);
PyValueResult is_tree(const PyValue& edges);
PyValueResult check_is_tree(const PyValue& inputs, const PyValue& outputs);
PyValueResult graph_diameter(const PyValue& edges);
PyValueResult check_graph_diameter(const PyValue& inputs, const PyValue& outputs);
PyValueResult girth(const PyValue& edges);
PyValueResult check_girth(const PyValue& inputs, const PyValue& outputs);

// Trees
PyValueResult spanning_tree_count(const PyValue& edges);
PyValueResult check_spanning_tree_count(const PyValue& inputs, const PyValue& outputs);
PyValueResult prufer_encode(const PyValue& edges);
PyValueResult check_prufer_encode(const PyValue& inputs, const PyValue& outputs);
PyValueResult prufer_decode(const PyValue& sequence);
PyValueResult check_prufer_decode(const PyValue& inputs, const PyValue& outputs);

// Exhaustive searches
PyValueResult clique_number(const PyValue& edges);
PyValueResult check_clique_number(const PyValue& inputs, const PyValue& outputs);
PyValueResult independence_number(const PyValue& edges);
PyValueResult check_independence_number(const PyValue& inputs, const PyValue& outputs);
PyValueResult chromatic_number(const PyValue& edges);
double check_chromatic_number(const PyValue& inputs, const PyValue& outputs);
PyValueResult hamiltonian_cycle(const PyValue& edges);
PyValueResult check_hamiltonian_cycle(const PyValue& inputs, const PyValue& outputs);

}  // namespace wy::dm
