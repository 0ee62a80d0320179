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
