#pragma once
// Edges read one at a time into a Graph, by the rules and with the messages of
// read_graph (graph.hpp): each reader of the edges input (the runtime list a
// body is given, the engine's edge list) feeds its edges here in order.
//
// The vertex limit is judged only after the last edge, since a self-loop or a
// repeated edge anywhere in the list is the answer instead; but once a 401st
// vertex appears, nothing more is kept of the graph than what tells a repeated
// edge, so a list of a million edges is read in the memory its pairs take.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "procedures/graph_theory/graph.hpp"

namespace wy::dm {

inline constexpr const char* kWeightRefusal = "this capability takes an unweighted graph: give edges without weights";

// The refusals of an edge, each label shown as a message shows a value the
// user gave (a long one cut short):
//   "self-loop at {u}: simple graphs only"
//   "the edge {u}-{v} is given twice"
std::string self_loop_refusal(std::string_view u);
std::string repeated_edge_refusal(std::string_view u, std::string_view v);

class GraphBuilder {
public:
    explicit GraphBuilder(bool directed);

    // The next edge, its labels trimmed: a self-loop, a label with a digit
    // outside 0-9 met for the first time, or an edge given before is refused.
    PyStatus add(std::string_view u, std::string_view v);
    // The same for labels the caller has numbered already, in the order of their
    // first appearance (as the engine's edge list numbers its names).
    PyStatus add_numbered(uint32_t a, uint32_t b, std::string_view u, std::string_view v);
    // The graph, or the refusal of an empty edge list or of more than 400 vertices.
    PyResult<Graph> finish();

private:
    PyResult<uint32_t> enter(uint32_t k, std::string_view label);
    PyStatus join(uint32_t a, uint32_t b, std::string_view u, std::string_view v);
    bool seen(uint32_t a, uint32_t b) const;
    void mark(uint32_t a, uint32_t b);

    bool directed_;
    uint32_t vertices_ = 0;
    std::unordered_map<std::string, uint32_t> number_;  // the labels add() has numbered
    std::vector<std::string> labels_;                   // in order of first appearance, while at most 400
    std::vector<std::pair<uint32_t, uint32_t>> edges_;  // in input order, while at most 400 vertices
    // The edges given so far: a bit per ordered pair of the first 400 labels,
    // and, as a set of pair numbers, the edges that involve a later label.
    std::vector<uint64_t> near_;
    std::vector<uint64_t> far_;  // open addressing: the pair number + 1, 0 when free
    size_t far_count_ = 0;
};

}  // namespace wy::dm
