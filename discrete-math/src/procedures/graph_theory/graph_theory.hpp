#pragma once
// The Graph theory topic: each capability's body (named by its key, taking its
// inputs in declaration order) and its check (named check_<key>; its return
// type says how it gives its verdict, see frame/check.hpp). A capability with
// an `edges` input takes, in its place, the Graph read from it (graph.hpp), in
// body and check alike (graph_procedure.hpp), and reports vertices, edges and
// components in vertex order. A check never calls the body or the body's
// searches (the exceptions are named where they are: the two Prüfer codes check
// each other, and a colouring's minimality is shown by the same colour search
// with one colour fewer).
// The finishing protocol is the common one (frame/finish.hpp): a Value error is
// the user's, any other failure a defect, a dict the outputs plus the check's
// residual. The table of the topic's procedures is in table.cpp.
#include <span>

#include "procedures/frame/check.hpp"
#include "procedures/graph_theory/graph.hpp"
#include "procedures/procedure_row.hpp"
#include "py/value.hpp"

namespace wy::dm {

std::span<const ProcedureRow> graph_theory_procedures();

// Basic structure
PyValueResult graph_degrees(const Graph& g);
PyResult<NumberResidual> check_graph_degrees(const Graph& g, const PyValue& inputs, const PyValue& outputs);

// Searches from a source (directed: the optional yes/no input)
PyValueResult bfs_order(const Graph& g, const PyValue& source);
PyValueResult check_bfs_order(const Graph& g, const PyValue& inputs, const PyValue& outputs);
PyValueResult dfs_order(const Graph& g, const PyValue& source);
PyValueResult check_dfs_order(const Graph& g, const PyValue& inputs, const PyValue& outputs);

// Connectivity and cycles of undirected graphs
PyValueResult connected_components(const Graph& g);
PyValueResult check_connected_components(const Graph& g, const PyValue& inputs, const PyValue& outputs);
PyValueResult cycle_rank(const Graph& g);
PyValueResult check_cycle_rank(const Graph& g, const PyValue& inputs, const PyValue& outputs);
PyValueResult bridges(const Graph& g);
PyResult<NumberResidual> check_bridges(const Graph& g, const PyValue& inputs, const PyValue& outputs);
PyValueResult articulation_points(const Graph& g);
PyValueResult check_articulation_points(const Graph& g, const PyValue& inputs, const PyValue& outputs);

// Walks
PyValueResult walks_count(const Graph& g, const PyValue& source, const PyValue& target, const PyValue& length);
PyResult<NumberResidual> check_walks_count(const Graph& g, const PyValue& inputs, const PyValue& outputs);

// Directed graphs
PyValueResult topological_sort(const Graph& g);
PyResult<NumberResidual> check_topological_sort(const Graph& g, const PyValue& inputs, const PyValue& outputs);
PyValueResult directed_cycle(const Graph& g);
PyValueResult check_directed_cycle(const Graph& g, const PyValue& inputs, const PyValue& outputs);
PyValueResult strongly_connected(const Graph& g);
PyValueResult check_strongly_connected(const Graph& g, const PyValue& inputs, const PyValue& outputs);

// Euler tours, two-colouring, degree sequences
PyValueResult eulerian(const Graph& g);
PyValueResult check_eulerian(const Graph& g, const PyValue& inputs, const PyValue& outputs);
PyValueResult bipartite(const Graph& g);
PyValueResult check_bipartite(const Graph& g, const PyValue& inputs, const PyValue& outputs);
PyValueResult graphical_sequence(const PyValue& degrees);
PyValueResult check_graphical_sequence(const PyValue& inputs, const PyValue& outputs);

// Structure and distances
PyValueResult graph_triangles(const Graph& g);
PyValueResult check_graph_triangles(const Graph& g, const PyValue& inputs, const PyValue& outputs);
PyValueResult is_tree(const Graph& g);
PyValueResult check_is_tree(const Graph& g, const PyValue& inputs, const PyValue& outputs);
PyValueResult graph_diameter(const Graph& g);
PyValueResult check_graph_diameter(const Graph& g, const PyValue& inputs, const PyValue& outputs);
PyValueResult girth(const Graph& g);
PyValueResult check_girth(const Graph& g, const PyValue& inputs, const PyValue& outputs);

// Trees
PyValueResult spanning_tree_count(const Graph& g);
PyValueResult check_spanning_tree_count(const Graph& g, const PyValue& inputs, const PyValue& outputs);
PyValueResult prufer_encode(const Graph& g);
PyValueResult check_prufer_encode(const Graph& g, const PyValue& inputs, const PyValue& outputs);
PyValueResult prufer_decode(const PyValue& sequence);
PyValueResult check_prufer_decode(const PyValue& inputs, const PyValue& outputs);

// Exhaustive searches
PyValueResult clique_number(const Graph& g);
PyValueResult check_clique_number(const Graph& g, const PyValue& inputs, const PyValue& outputs);
PyValueResult independence_number(const Graph& g);
PyValueResult check_independence_number(const Graph& g, const PyValue& inputs, const PyValue& outputs);
PyValueResult chromatic_number(const Graph& g);
double check_chromatic_number(const Graph& g, const PyValue& inputs, const PyValue& outputs);
PyValueResult hamiltonian_cycle(const Graph& g);
PyValueResult check_hamiltonian_cycle(const Graph& g, const PyValue& inputs, const PyValue& outputs);

}  // namespace wy::dm
