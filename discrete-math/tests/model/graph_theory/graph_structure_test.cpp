// Triangles, the tree test, eccentricities and the girth through the engine
// with the real model.
#include <gtest/gtest.h>

#include <string>

#include "answer.hpp"

namespace wy::dm::testing {
namespace {

struct GraphCase {
    const char* key;
    const char* edges;
    std::string expected;  // the named line, or "{outcome}: {message}"
};

std::string edges_request(const std::string& edges) { return R"({"edges": )" + json_quote(edges) + "}"; }

void expect_answers(const GraphCase* begin, const GraphCase* end) {
    for (const GraphCase* c = begin; c != end; ++c)
        EXPECT_EQ(answer(c->key, edges_request(c->edges)).named_line(), c->expected) << c->key << " " << c->edges;
}

TEST(GraphStructure, Answers) {
    const GraphCase cases[] = {
        {"graph_triangles", "A-B, B-C, C-A, C-D, D-A", "triangles=2"},
        {"graph_triangles", "1-2, 1-3, 1-4, 2-3, 2-4, 3-4", "triangles=4"},
        {"graph_triangles", "1-2, 2-3, 2-4", "triangles=0"},
        // 7 and 007 rank equal in vertex order; the triangle is still counted once
        {"graph_triangles", "7-007, 007-8, 8-7", "triangles=1"},
        {"is_tree", "1-2, 1-3, 3-4, 3-5", "is_tree=true vertices=5 edges=4 connected=true"},
        // one edge fewer than vertices, but two pieces
        {"is_tree", "A-B, B-C, C-A, D-E", "is_tree=false vertices=5 edges=4 connected=false"},
        {"is_tree", "A-B, B-C, C-A", "is_tree=false vertices=3 edges=3 connected=true"},
        {"is_tree", "A-B", "is_tree=true vertices=2 edges=1 connected=true"},
        {"graph_diameter", "A-B, B-C, C-D, D-E, B-F", R"(diameter=4 radius=2 center=["C"] periphery=["A","E","F"])"},
        {"graph_diameter", "1-2, 2-3, 3-4", R"(diameter=3 radius=2 center=["2","3"] periphery=["1","4"])"},
        {"graph_diameter", "A-B", R"(diameter=1 radius=1 center=["A","B"] periphery=["A","B"])"},
        // labels in numeric order, integers before texts
        {"graph_diameter", "10-X, X-9, 9-Y", R"(diameter=3 radius=2 center=["9","X"] periphery=["10","Y"])"},
        {"girth", "A-B, B-C, C-D, D-A, A-E, E-F, F-A", "girth=3"},
        {"girth", "1-2, 2-3, 3-4, 4-5, 5-1", "girth=5"},
        {"girth", "1-2, 2-3, 3-4, 4-1", "girth=4"},
        {"girth", "A-B, B-C, B-D", "girth=null"},  // a tree has no cycle
        {"girth", "1-2, 2-3, 3-1, 4-5", "girth=3"},  // the acyclic piece does not matter
        {"girth", "7-07, 07-8, 8-7", "girth=3"},
    };
    expect_answers(std::begin(cases), std::end(cases));
}

TEST(GraphStructure, Refusals) {
    const GraphCase cases[] = {
        {"graph_diameter", "A-B, C-D",
         "INVALID_INPUT: Diameter, radius and center: the graph is not connected (the diameter is infinite)."},
        {"graph_triangles", "A-B, B-A", "INVALID_INPUT: Number of triangles: the edge B-A is given twice."},
        {"is_tree", "1-2, 2-2", "INVALID_INPUT: Tree test: self-loop at 2: simple graphs only."},
        {"girth", "A-B 2, B-C 1",
         "INVALID_INPUT: Girth (shortest cycle length): this capability takes an unweighted graph: give edges without "
         "weights."},
    };
    expect_answers(std::begin(cases), std::end(cases));
}

// The largest graphs the reader takes: the slow sides (every triple, every
// pair of distances) still answer.
TEST(GraphStructure, FourHundredVertices) {
    std::string cycle, band;
    for (int i = 1; i <= 400; ++i) cycle += (i > 1 ? ", " : "") + std::to_string(i) + "-" + std::to_string(i % 400 + 1);
    EXPECT_EQ(answer("girth", edges_request(cycle)).named_line(), "girth=400");
    EXPECT_EQ(answer("graph_diameter", edges_request(cycle)).value("diameter"), "200");
    EXPECT_EQ(answer("is_tree", edges_request(cycle)).value("is_tree"), "false");
    for (int i = 1; i <= 400; ++i)
        for (int j = i + 1; j <= i + 3 && j <= 400; ++j)
            band += (band.empty() ? "" : ", ") + std::to_string(i) + "-" + std::to_string(j);
    // every i joined to i+1, i+2, i+3: a triangle is i < j < k with k - i <= 3,
    // three for each i up to 397 and one more (398, 399, 400)
    EXPECT_EQ(answer("graph_triangles", edges_request(band)).value("triangles"), "1192");
}

}  // namespace
}  // namespace wy::dm::testing
