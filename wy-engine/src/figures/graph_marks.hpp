#pragma once
// What a graph figure marks on its nodes, each only from an output or an
// input that names vertices as vertices. The answer writes a vertex's name as
// a text, so a number never names a node here, however well it matches one: a
// list of component sizes [2, 1, 1] on nodes named 1 to 4 fills nothing, and a
// list of degrees as long as the node count is written under no node.
//
//   points ["C", "D"] on the nodes A to E          -> C and D filled
//   degrees {"A": 2, "B": 2, "C": 3, "D": 1}        -> 2 by A, 2 by B, 3 by C, 1 by D
//   sizes [2, 1, 1], degree_sequence [3, 2, 2, 1]   -> nothing
//   a text input "A" on the nodes A, B, C            -> A ringed
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "figures/figure_plan.hpp"

namespace wy {

// One number per node from an output keyed by vertex name.
struct GraphNodeValues {
    std::string output;                             // the output's name
    std::vector<std::optional<std::string>> texts;  // in node order; none for a node the output has no entry for
    bool every_node = false;                        // the output has an entry for every node
};

struct GraphMarks {
    std::vector<std::string> filled;  // named by the answer, in the order found (an output naming one node may repeat it)
    std::vector<std::pair<std::string, std::vector<std::string>>> filled_by;  // each filling output and the names it gave
    bool one_list_of_several = false;  // a later list of nodes was left unfilled: the fill names its output
    std::vector<std::string> ringed;  // named by a text input other than the graph's own, once each
    std::optional<GraphNodeValues> values;
};

// The marks of the nodes (distinct names, in drawing order) of the graph taken
// from `source` (the edges input, or the output that gave the edges).
//  - filled: every name of the first list output whose items are all texts
//    naming nodes, when it names fewer than all of them; and a text output naming a
//    node whose name says it picks one ("best", "most", "node", "nearest",
//    "farthest");
//  - values: the first object output whose keys all name nodes and whose
//    values are all finite numbers, each written as figures write numbers;
//  - ringed: the names in a text input (cut at commas, semicolons and spaces)
//    when all of them name nodes and they are fewer than the nodes.
GraphMarks fig_graph_marks(const FigurePlan& plan, const std::vector<std::string>& nodes, std::string_view source);

}  // namespace wy
