// Breadth-first and depth-first orders from a source, and their checks.
#include <gtest/gtest.h>

#include "graph_fixture.hpp"
#include "procedures/graph_theory/graph_theory.hpp"

namespace wy::dm::testing {
namespace {

// The expected texts are complete printed results, so key order, label kind and counts are
// compared along with the visiting order.
struct OrderCase {
    const char* edges;
    const char* source;
    bool directed;
    const char* bfs;
    const char* dfs;
};

// In the first graph the two searches part after B: breadth-first takes C, the other neighbour of
// A, while depth-first goes on to D and from there reaches C before E. In the directed graph
// vertex 1 is absent from the result because no edge leads back to it from 2. The third row lists
// the neighbours as 10, 9, 2 to show that visiting follows numeric order and not the order of the
// edges.
const OrderCase kOrders[] = {
    {"A-B, A-C, B-D, C-D, D-E", "A", false,
     "{'order': ['A', 'B', 'C', 'D', 'E'], 'reached': 5, 'distances': {'A': 0, 'B': 1, 'C': 1, 'D': 2, 'E': 3}}",
     "{'order': ['A', 'B', 'D', 'C', 'E'], 'reached': 5}"},
    {"1->2, 2->3, 1->3", "2", true, "{'order': ['2', '3'], 'reached': 2, 'distances': {'2': 0, '3': 1}}",
     "{'order': ['2', '3'], 'reached': 2}"},
    {"1-10, 1-9, 1-2", "1", false,
     "{'order': ['1', '2', '9', '10'], 'reached': 4, 'distances': {'1': 0, '2': 1, '9': 1, '10': 1}}",
     "{'order': ['1', '2', '9', '10'], 'reached': 4}"},
    {"v-10, v-b, v-2, v-A", " v ", false,  // numbers first, then text by code point; the source is trimmed
     "{'order': ['v', '2', '10', 'A', 'b'], 'reached': 5, 'distances': {'v': 0, '2': 1, '10': 1, 'A': 1, 'b': 1}}",
     "{'order': ['v', '2', '10', 'A', 'b'], 'reached': 5}"},
    // Labels of equal value: ordered by their text in both searches.
    {"A-7, A-007, 7-B", "A", false,
     "{'order': ['A', '007', '7', 'B'], 'reached': 4, 'distances': {'A': 0, '007': 1, '7': 1, 'B': 2}}",
     "{'order': ['A', '007', '7', 'B'], 'reached': 4}"},
};

TEST(TraversalOrders, VisitNeighboursInVertexOrder) {
    for (const OrderCase& c : kOrders) {
        SCOPED_TRACE(c.edges);
        PyValue source(std::string_view(c.source)), directed(c.directed);
        PyValueResult bfs = row_body("bfs_order", {edges(c.edges), source, directed});
        PyValueResult dfs = row_body("dfs_order", {edges(c.edges), source, directed});
        EXPECT_EQ(show(bfs), c.bfs);
        EXPECT_EQ(show(dfs), c.dfs);
        // Hands the check the same graph as the user's text, so the body's answer has to agree
        // with a separate reading of the edges, including the untrimmed source.
        InputMap in = edge_inputs(c.edges, {{"source", text_value(c.source)}, {"directed", bool_value(c.directed)}});
        EXPECT_EQ(residual_of("bfs_order", in, bfs.value()), 0.0);
        EXPECT_EQ(residual_of("dfs_order", in, dfs.value()), 0.0);
    }
}

TEST(TraversalOrders, RefuseAMissingSourceAfterTheGraph) {
    PyValue no(false);
    EXPECT_EQ(refusal_of(row_body("bfs_order", {edges("A-B, B-C"), PyValue("Z"), no})), "Z is not a vertex of the graph");
    EXPECT_EQ(refusal_of(row_body("dfs_order", {edges("A-B, B-C"), PyValue("Z"), no})), "Z is not a vertex of the graph");
    // Both problems are present, the self-loop and the missing Z, and the graph's own refusal is
    // the one reported.
    EXPECT_EQ(refusal_of(row_body("bfs_order", {edges("A-B, B-B"), PyValue("Z"), no})), "self-loop at B: simple graphs only");
    // Without `directed` the checks read the graph as undirected, like the bodies.
    InputMap in = edge_inputs("B-A", {{"source", text_value("A")}});
    // The edge is written B-A on purpose: read as directed, it would leave A with no way to B, and
    // the body's order A, B would be rejected.
    EXPECT_EQ(residual_of("dfs_order", in, row_body("dfs_order", {edges("B-A"), PyValue("A"), no}).value()), 0.0);
}

TEST(TraversalOrders, ChecksRejectOtherOrders) {
    InputMap in = edge_inputs("A-B, A-C, B-D", {{"source", text_value("A")}});
    // This is a legitimate breadth-first order with correct distances, but it takes C before B.
    // The check accepts only the order that follows the vertices.
    EXPECT_EQ(residual_of("bfs_order", in, D({{"order", labels({"A", "C", "B", "D"})}, {"reached", PyValue(int64_t{4})},
                                             {"distances", D({{"A", PyValue(int64_t{0})}, {"C", PyValue(int64_t{1})},
                                                              {"B", PyValue(int64_t{1})}, {"D", PyValue(int64_t{2})}})}})),
              1.0);
    // A, B, C, D is the breadth-first order of this graph; depth-first must finish D below B
    // before it turns to C.
    EXPECT_EQ(residual_of("dfs_order", in, D({{"order", labels({"A", "B", "C", "D"})}, {"reached", PyValue(int64_t{4})}})), 1.0);
    EXPECT_EQ(residual_of("dfs_order", in, D({{"order", labels({"A", "B", "D", "C"})}, {"reached", PyValue(4.0)}})), 1.0);
    // The right answer for the same inputs is accepted, which shows that the order and the float
    // count caused the two rejections above.
    EXPECT_EQ(residual_of("dfs_order", in, D({{"order", labels({"A", "B", "D", "C"})}, {"reached", PyValue(int64_t{4})}})), 0.0);
}

}  // namespace
}  // namespace wy::dm::testing
