#pragma once
// Where a graph figure puts its nodes and writes their names and numbers.
// Nodes stand on an ellipse (the first at the top, the others clockwise) or at
// coordinates a matrix input gives. A name is written inside its node when
// every name fits there; otherwise every name is written beside its node,
// outward (away from the ellipse's middle, where the edges run), and the
// ellipse narrows and moves so the names fit the figure whole; a name is cut
// only when even the narrowest ellipse leaves too little room, and then the
// cut names stay distinct. A text no free place keeps clear of the lines is
// set on a background.
//
//   nodes A, B, C              -> "A", "B", "C" inside the nodes
//   nodes shirt, tie, socks    -> "shirt", "tie", "socks" beside the nodes
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "input/records.hpp"

namespace wy {

using GraphPoint = std::pair<double, double>;

// A text placed on the figure: its baseline point and anchor.
struct GraphText {
    std::string text;
    double x = 0, y = 0;
    std::string_view anchor = "middle";  // "start", "end" or "middle"
    bool halo = false;                   // no free place: set on a background
    bool in_node = false;                // written on the node's fill
};

struct GraphLayout {
    double r = 13;                  // node radius: 13 for up to 16 nodes, else 9
    std::vector<GraphPoint> at;     // node centres, in node order
    bool names_inside = true;       // the names stand inside the nodes, else beside them
    std::vector<GraphText> names;   // one per node
};

// The layout of the nodes (distinct names, in drawing order) joined by the
// edges; `given` holds a point per node when a matrix input places them.
// `ringed` marks the nodes drawn with a ring (radius r + 5). The headline (at
// the top left) is kept clear.
GraphLayout fig_graph_layout(const std::vector<std::string>& nodes, const std::vector<Edge>& edges,
                             const std::optional<std::vector<GraphPoint>>& given, const std::vector<bool>& ringed,
                             std::string_view headline);

// Where each node's number is written (none for a node without one): in the
// node when the names stand beside the nodes and every number fits in its
// node; else under the node unless a line, a name, a node or another number
// is there, else above it, beside it or diagonally off it, the first place
// that is free (under it, on a background, when none is).
std::vector<std::optional<GraphText>> fig_graph_value_places(const GraphLayout& layout, const std::vector<std::string>& nodes,
                                                             const std::vector<Edge>& edges,
                                                             const std::vector<std::optional<std::string>>& values,
                                                             const std::vector<bool>& ringed, std::string_view headline);

}  // namespace wy
