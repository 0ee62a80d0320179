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

}  // namespace wy::dm
