#pragma once
// A graph record (or the same shape with a list of neighbour labels per
// vertex) seen as plain C++: vertex i is the record's i-th key, its neighbours
// are positions in stored order, and each vertex knows its place in the vertex
// order. Searches whose inner steps nobody reads run on it instead of on
// runtime dicts; what they report is turned back into labels.
//
//   {"B": {"A": 1.0}, "A": {"B": 1.0}}  -> labels [B, A], next [[1], [0]], rank [1, 0]
#include <vector>

#include "py/value.hpp"

namespace wy::dm {

struct GraphView {
    std::vector<PyValue> labels;        // in the record's vertex order
    std::vector<std::vector<int>> next; // neighbours (successors) in stored order
    std::vector<int> rank;              // place of each vertex in vertex order
    std::vector<int> by_rank;           // the vertices in vertex order

    int size() const { return static_cast<int>(labels.size()); }
    // The neighbours of v in vertex order.
    std::vector<int> sorted_next(int v) const;
    // The vertices as a runtime list of labels, in the order given.
    PyValue label_list(const std::vector<int>& vertices) const;
};

// A neighbour that is no vertex of the record is the Key error of its lookup;
// a label int() refuses in the vertex order passes that error on.
PyResult<GraphView> graph_view(const PyValue& adj);

// The position of a label in the view, or -1.
int vertex_index(const PyValue& adj, const PyValue& label);

}  // namespace wy::dm
