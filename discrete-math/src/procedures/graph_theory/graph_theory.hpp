#pragma once
// The Graph theory topic: each capability's body (named by its key, taking its
// inputs in declaration order) and its check (named check_<key>; its return
// type says how it gives its verdict, see frame/check.hpp). The table of the
// topic's procedures is in table.cpp. Every body reads its graph with
// parse_graph as an undirected, unweighted simple graph, and every check reads
// the raw edges again.
#include <span>

#include "procedures/frame/check.hpp"
#include "procedures/procedure_row.hpp"
#include "py/value.hpp"

namespace wy::dm {

std::span<const ProcedureRow> graph_theory_procedures();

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
