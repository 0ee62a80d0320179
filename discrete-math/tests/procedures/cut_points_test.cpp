// Bridges and articulation points from the lowlink search, and their checks
// by removing an edge or a vertex and counting components.
#include <gtest/gtest.h>

#include "graph_fixture.hpp"
#include "procedures/graph_theory/graph_theory.hpp"
#include "procedures/graph_theory/lowlink.hpp"

namespace wy::dm::testing {
namespace {

// Runs both bodies on the same edge list, because the two answers do not follow from each other:
// an end of a bridge is a cut point only if it has another neighbour. In the first case D-E is a
// bridge, yet removing E separates nothing.
TEST(CutPoints, BridgesAndPointsTogether) {
    struct Case {
        const char* edges;
        const char* bridges;
        const char* points;
    };
    // Numeric labels sort by value, so ['2', '9'] comes before ['2', '10'], and the smaller end
    // stands first in each pair. 7 and 007 are distinct vertices, ordered by their text. Two
    // triangles sharing C have a cut point but no bridge.
    const Case cases[] = {
        {"A-B, B-C, C-A, C-D, D-E", "[['C', 'D'], ['D', 'E']]", "['C', 'D']"},
        {"A-B, B-C, C-A", "[]", "[]"},
        {"1-2, 2-3, 3-4", "[['1', '2'], ['2', '3'], ['3', '4']]", "['2', '3']"},
        {"1-2, 1-3", "[['1', '2'], ['1', '3']]", "['1']"},  // a search root with two children
        {"1-2, 2-3", "[['1', '2'], ['2', '3']]", "['2']"},
        {"10-2, 2-9", "[['2', '9'], ['2', '10']]", "['2']"},
        {"D-C", "[['C', 'D']]", "[]"},
        {"A-B, B-C, C-A, C-D, D-E, E-C", "[]", "['C']"},
        {"1-2, 3-4, 4-5", "[['1', '2'], ['3', '4'], ['4', '5']]", "['4']"},
        {"7-x, 007-x", "[['007', 'x'], ['7', 'x']]", "['x']"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edges);
        PyValueResult b = row_body("bridges", {edges(c.edges)});
        PyValueResult p = row_body("articulation_points", {edges(c.edges)});
        EXPECT_EQ(show(item(b.value(), "bridges")), c.bridges);
        EXPECT_EQ(show(item(p.value(), "points")), c.points);
        // The check gets the edges as input text and the body's whole answer, so count is judged
        // here along with the list.
        EXPECT_EQ(residual_of("bridges", edge_inputs(c.edges), b.value()), 0.0);
        EXPECT_EQ(residual_of("articulation_points", edge_inputs(c.edges), p.value()), 0.0);
    }
}

// In a path every edge is a bridge, 399 of them, and every vertex but the two ends is a cut point,
// 398.
TEST(CutPoints, APathOfFourHundredVertices) {
    PyValue path = edges(path_text(400));
    PyValueResult b = row_body("bridges", {path}), p = row_body("articulation_points", {path});
    EXPECT_EQ(show(item(b.value(), "count")), "399");
    EXPECT_EQ(show(item(p.value(), "count")), "398");
    InputMap in = edge_inputs(path_text(400));
    EXPECT_EQ(residual_of("bridges", in, b.value()), 0.0);
    EXPECT_EQ(residual_of("articulation_points", in, p.value()), 0.0);
}

TEST(CutPoints, ChecksRejectWrongAnswers) {
    InputMap in = edge_inputs("A-B, B-C, C-A, C-D, D-E");
    // Takes count apart from the list, so a case can spoil one and keep the other right.
    auto bridge_answer = [](PyValue count, PyValue list) { return D({{"count", count}, {"bridges", list}}); };
    PyValue right = L({labels({"C", "D"}), labels({"D", "E"})});
    EXPECT_EQ(residual_of("bridges", in, bridge_answer(PyValue(int64_t{2}), right)), 0.0);
    // 2.0 equals the right count in value; the check wants an integer.
    EXPECT_EQ(residual_of("bridges", in, bridge_answer(PyValue(2.0), right)), 1.0);
    EXPECT_EQ(residual_of("bridges", in, bridge_answer(PyValue(true), right)), 1.0);
    // The right bridges in the wrong order, then with one pair turned round: both the order of the
    // list and the order inside a pair are part of the answer.
    EXPECT_EQ(residual_of("bridges", in, bridge_answer(PyValue(int64_t{2}), L({labels({"D", "E"}), labels({"C", "D"})}))), 1.0);
    EXPECT_EQ(residual_of("bridges", in, bridge_answer(PyValue(int64_t{2}), L({labels({"D", "C"}), labels({"D", "E"})}))), 1.0);
    // A missing count is a wrong answer with residual 1.0, not an error.
    EXPECT_EQ(residual_of("bridges", in, D({{"bridges", right}})), 1.0);
    // Count and list agree with each other, but D is left out, and removing D cuts off E.
    EXPECT_EQ(residual_of("articulation_points", in, D({{"count", PyValue(int64_t{1})}, {"points", labels({"C"})}})), 1.0);
}

TEST(CutPoints, ComponentsWithoutAVertexOrAnEdge) {
    Graph g = graph("1-2, 2-3");  // positions 0, 1, 2
    // The removed vertex is not counted as a component: without the middle one, 1 and 3 are left
    // alone.
    EXPECT_EQ(components_without(g, 1, std::nullopt), 2u);
    // Removing an edge keeps both ends, leaving {1} and {2, 3}. The next line names the same edge
    // from its other end and must give the same count.
    EXPECT_EQ(components_without(g, std::nullopt, std::pair<size_t, size_t>{0, 1}), 2u);
    EXPECT_EQ(components_without(g, std::nullopt, std::pair<size_t, size_t>{1, 0}), 2u);
    EXPECT_EQ(components_without(g, std::nullopt, std::nullopt), 1u);
    // An edge is a bridge when its ends cannot reach each other without it. The path offers no way
    // round; the triangle below does, through the third vertex.
    EXPECT_FALSE(reachable_without_edge(g, 0, 1));
    EXPECT_TRUE(reachable_without_edge(graph("1-2, 2-3, 3-1"), 0, 1));
}

}  // namespace
}  // namespace wy::dm::testing
