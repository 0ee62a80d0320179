#pragma once
// Edges read one at a time into a Graph, by the rules and with the messages of
// read_graph (graph.hpp): each reader of the edges input (the runtime list a
// body is given, the engine's coerced records) feeds its edges here in order.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "procedures/graph_theory/graph.hpp"

namespace wy::dm {

inline constexpr const char* kWeightRefusal = "this capability takes an unweighted graph: give edges without weights";

class GraphBuilder {
public:
    explicit GraphBuilder(bool directed);

    // The next edge, its labels trimmed: a self-loop, a label with a digit
    // outside 0-9 met for the first time, or an edge given before is refused.
    PyStatus add(std::string_view u, std::string_view v);
    // The graph, or the refusal of an empty edge list or of more than 400 vertices.
    PyResult<Graph> finish();

private:
    // The number of a label in order of first appearance, entering a new one.
    PyResult<uint32_t> enter(std::string_view label);
    bool seen(uint32_t a, uint32_t b) const;
    void mark(uint32_t a, uint32_t b);

    bool directed_;
    std::unordered_map<std::string, uint32_t> number_;
    std::vector<std::string> labels_;                  // in order of first appearance
    std::vector<std::pair<uint32_t, uint32_t>> edges_;  // in input order
    // The edges given so far: a bit per ordered pair of the first 400 labels,
    // and the pairs beyond those, which only a graph about to be refused has.
    std::vector<uint64_t> near_;
    std::unordered_set<uint64_t> far_;
};

}  // namespace wy::dm
