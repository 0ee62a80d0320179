// Directed graphs: topological order, directed cycles and strongly connected
// components, with their checks.
#include <gtest/gtest.h>

#include "graph_fixture.hpp"
#include "procedures/graph_theory/graph_theory.hpp"

namespace wy::dm::testing {
namespace {

// Pins the one order the body must give: at each step, the smallest vertex with no unplaced
// predecessor. Many graphs have several valid orders, so the expected text depends on this tie
// rule.
TEST(TopologicalSort, SmallestFreeVertexFirst) {
    struct Case {
        const char* edges;
        const char* order;
    };
    // Numbers sort by value and before text, so 9 precedes 10 and 3 precedes x, but an edge
    // outranks both: 1 waits for a and b. In the sixth case B and a are free at first and B is
    // smaller; placing B frees -1, which then goes ahead of a, and 0 comes last because it waits
    // for both.
    const Case cases[] = {
        {"A->C, B->C, C->D, B->D", "['A', 'B', 'C', 'D']"},
        {"10->2, 9->2", "['9', '10', '2']"},
        {"10->9, 9->8", "['10', '9', '8']"},
        {"x->y, 3->y", "['3', 'x', 'y']"},
        {"b->1, a->1", "['a', 'b', '1']"},
        {"-1->0, B->-1, a->0", "['B', '-1', 'a', '0']"},
        {"A->B", "['A', 'B']"},
        // Labels of equal value in either order of appearance: by their text.
        {"7->x, 07->x", "['07', '7', 'x']"},
        {"07->x, 7->x", "['07', '7', 'x']"},
    };
    for (const Case& c : cases) {
        PyValueResult r = row_body("topological_sort", {edges(c.edges)});
        EXPECT_EQ(show(item(r.value(), "order")), c.order) << c.edges;
        EXPECT_EQ(residual_of("topological_sort", edge_inputs(c.edges), r.value()), 0.0) << c.edges;
    }
    // In the last graph A can be placed first, but B and C then wait for each other. The body
    // refuses the whole graph and returns no partial order.
    for (const char* cyclic : {"1->2, 2->3, 3->1", "A->B, B->A", "A->B, B->C, C->B"})
        EXPECT_EQ(refusal_of(row_body("topological_sort", {edges(cyclic)})), "the graph has a directed cycle, so no topological order exists");
}

TEST(TopologicalSort, CheckReplaysTheOrder) {
    InputMap in = edge_inputs("A->C, B->C, C->D, B->D");
    // The vertices field is a count given beside the order, so it can be wrong while the order is
    // right.
    auto answer = [](PyValue order, int64_t n) { return D({{"order", order}, {"vertices", PyValue(n)}}); };
    EXPECT_EQ(residual_of("topological_sort", in, answer(labels({"B", "A", "C", "D"}), 4)), 1.0);  // valid, not the smallest
    // Three ways to fail: a count of 3 for four vertices, C listed twice with D missing, and D
    // placed before C against the edge C->D.
    EXPECT_EQ(residual_of("topological_sort", in, answer(labels({"A", "B", "C", "D"}), 3)), 1.0);
    EXPECT_EQ(residual_of("topological_sort", in, answer(labels({"A", "B", "C", "C"}), 4)), 1.0);
    EXPECT_EQ(residual_of("topological_sort", in, answer(labels({"A", "B", "D", "C"}), 4)), 1.0);
}

TEST(DirectedCycle, FoundExactlyWhenTheGraphIsNoDag) {
    struct Case {
        const char* edges;
        bool cycle;
    };
    // In the second graph 3 is reached by two routes without any cycle, so meeting a vertex again
    // is not proof of one. In the fourth the cycle B, C lies apart from the first edge X->Y and
    // does not pass through A, so a search from the first vertex alone would miss it.
    const Case cases[] = {
        {"A->B, B->C, C->A", true}, {"1->2, 1->3, 2->3", false}, {"A->B, B->A", true},
        {"X->Y, A->B, B->C, C->B", true}, {"1->2, 3->2", false},
    };
    for (const Case& c : cases) {
        PyValueResult r = row_body("directed_cycle", {edges(c.edges)});
        EXPECT_EQ(show(r), c.cycle ? "{'has_cycle': True, 'is_dag': False}" : "{'has_cycle': False, 'is_dag': True}") << c.edges;
        EXPECT_EQ(residual_of("directed_cycle", edge_inputs(c.edges), r.value()), 0.0) << c.edges;
    }
    InputMap in = edge_inputs("A->B, B->C, C->A");
    // 1 equals True in value and is still rejected: has_cycle must be a bool.
    EXPECT_EQ(residual_of("directed_cycle", in, D({{"has_cycle", PyValue(int64_t{1})}, {"is_dag", PyValue(false)}})), 1.0);
    // The two flags agree with each other but not with the graph, so consistency alone does not
    // pass.
    EXPECT_EQ(residual_of("directed_cycle", in, D({{"has_cycle", PyValue(false)}, {"is_dag", PyValue(true)}})), 1.0);
}

TEST(StronglyConnected, ComponentsByMutualReach) {
    struct Case {
        const char* edges;
        const char* result;
    };
    // Two vertices share a component only if each reaches the other: 1->01 gives two components,
    // and adding 01->1 joins them. Labels are sorted inside a component, and sizes runs parallel
    // to components. In these cases the components also follow the order of their first labels, as
    // with 2, 10, a, b.
    const Case cases[] = {
        {"A->B, B->C, C->A, C->D", "{'count': 2, 'sizes': [3, 1], 'components': [['A', 'B', 'C'], ['D']]}"},
        {"1->2, 2->1, 2->3", "{'count': 2, 'sizes': [2, 1], 'components': [['1', '2'], ['3']]}"},
        {"10->2, b->a", "{'count': 4, 'sizes': [1, 1, 1, 1], 'components': [['2'], ['10'], ['a'], ['b']]}"},
        {"P->Q", "{'count': 2, 'sizes': [1, 1], 'components': [['P'], ['Q']]}"},
        {"10->2, 2->x, x->10, b->a", "{'count': 3, 'sizes': [3, 1, 1], 'components': [['2', '10', 'x'], ['a'], ['b']]}"},
        {"1->01", "{'count': 2, 'sizes': [1, 1], 'components': [['01'], ['1']]}"},
        {"1->01, 01->1", "{'count': 1, 'sizes': [2], 'components': [['01', '1']]}"},
    };
    for (const Case& c : cases) {
        PyValueResult r = row_body("strongly_connected", {edges(c.edges)});
        EXPECT_EQ(show(r), c.result) << c.edges;
        EXPECT_EQ(residual_of("strongly_connected", edge_inputs(c.edges), r.value()), 0.0) << c.edges;
    }
    InputMap in = edge_inputs("1->2, 2->1, 2->3");
    // Everything is right except the type of count, a float.
    EXPECT_EQ(residual_of("strongly_connected", in, D({{"count", PyValue(2.0)}, {"sizes", ints({2, 1})},
                                                      {"components", L({labels({"1", "2"}), labels({"3"})})}})),
              1.0);
    // The right components in swapped order no longer line up with the sizes [2, 1], so the answer
    // is rejected.
    EXPECT_EQ(residual_of("strongly_connected", in, D({{"count", PyValue(int64_t{2})}, {"sizes", ints({2, 1})},
                                                      {"components", L({labels({"3"}), labels({"1", "2"})})}})),
              1.0);
}

}  // namespace
}  // namespace wy::dm::testing
