#pragma once
// The graph every graph capability reads: its `edges` input (a list of tuples
// (u, v) or (u, v, w) of labels and an optional weight, as the engine coerced
// them) made into the graph record, a dict from each vertex label to a dict
// from neighbour label to the edge's weight (1.0 without one).
//
// Vertices are the labels named in the edges, trimmed, in order of first
// appearance (an edge's first label before its second); neighbours in the
// order their edges were given. An undirected edge is stored under both ends,
// a directed edge u->v under u only (v is still a vertex, maybe with no
// successors). Labels compare as text: "1" and "01" are two vertices.
//
//   [("C","A"), ("B","C")]  -> {"C": {"A": 1.0, "B": 1.0}, "A": {"C": 1.0}, "B": {"C": 1.0}}
//   [("A","B"), ("B","A")]  -> Value "the edge B-A is given twice" (undirected)
#include "py/value.hpp"

namespace wy::dm {

// The largest graph a graph capability accepts.
inline constexpr int64_t kMaxGraphVertices = 400;

// The graph record of `edges`, or a Value error, tested in this order:
//   weighted false and some edge has a weight (the whole list is looked at first):
//       "this capability takes an unweighted graph: give edges without weights"
//   then edge by edge, after trimming both labels:
//       "self-loop at {u}: simple graphs only"
//       "the vertex name {label} uses a digit other than 0-9: ..." (see below)
//       "the edge {u}-{v} is given twice" (undirected: in either direction)
//   then "the graph has no edges" and "at most 400 vertices".
// A label holding a digit outside 0-9 ("x²", "٣") is refused where it first
// appears: such labels have no place in the vertex order (int() refuses them,
// and the depth-first routine's natural key cannot rank them), and one clear
// message in every capability is better than a failure deep inside a search.
PyValueResult parse_graph(const PyValue& edges, bool directed, bool weighted);

// The label a user gave for a vertex (a source, a target), trimmed, when it is a
// vertex of the graph record; else Value "{label} is not a vertex of the graph".
PyValueResult vertex_of(const PyValue& adj, const PyValue& label);

}  // namespace wy::dm
