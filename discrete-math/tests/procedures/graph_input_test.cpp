// The graph input every graph capability reads, the vertex order it reports
// in, and the two shared searches.
#include <gtest/gtest.h>

#include "graph_fixture.hpp"
#include "procedures/graph_theory/graph_input.hpp"
#include "procedures/graph_theory/graph_searches.hpp"
#include "procedures/graph_theory/vertex_order.hpp"

namespace wy::dm::testing {
namespace {

std::string sorted_text(std::initializer_list<const char*> xs) { return show(sorted_vertices(labels(xs))); }

TEST(VertexOrder, WholeNumbersByValueThenTextByCodePoint) {
    struct Case {
        std::initializer_list<const char*> in;
        const char* sorted;
    };
    const Case cases[] = {
        {{"b", "10", "a", "2"}, "['2', '10', 'a', 'b']"},
        {{"10", "9", "-1"}, "['-1', '9', '10']"},
        {{"a", "B", "Z"}, "['B', 'Z', 'a']"},
        {{"ab", "a"}, "['a', 'ab']"},
        {{"+5", "5.0", " 5", "5", "x"}, "['5', ' 5', '+5', '5.0', 'x']"},  // only "-?digits" is a number
        {{"123456789012345678901234567890", "99"}, "['99', '123456789012345678901234567890']"},
        {{"-10", "-9", "0"}, "['-10', '-9', '0']"},
    };
    for (const Case& c : cases) EXPECT_EQ(sorted_text(c.in), c.sorted);
}

// Equal values are ordered by their text whatever order they came in, so a
// body and its check can never list them differently.
TEST(VertexOrder, EqualValuesAreOrderedByTheirText) {
    EXPECT_EQ(sorted_text({"7", "007"}), "['007', '7']");
    EXPECT_EQ(sorted_text({"007", "7"}), "['007', '7']");
    EXPECT_EQ(sorted_text({"0", "-0", "00"}), "['-0', '0', '00']");
    EXPECT_EQ(show(vertex_key(PyValue("007"))), "(0, 7, '007')");
    EXPECT_EQ(show(vertex_key(PyValue("x"))), "(1, 0, 'x')");
}

TEST(VertexOrder, DigitsOutsideZeroToNineAreRefusedByInt) {
    EXPECT_EQ(show(vertex_key(PyValue("\xd9\xa3"))), "Value(\"invalid literal for int() with base 10: '\xd9\xa3'\")");
    EXPECT_EQ(show(vertex_key(PyValue("x\xc2\xb2"))), "(1, 0, 'x\xc2\xb2')");  // x² is no number at all
}

TEST(VertexOrder, EdgesAndComponentsSortByTheirKeys) {
    PyValue edges_list = L({labels({"2", "10"}), labels({"2", "9"}), labels({"10", "x"})});
    EXPECT_EQ(show(sorted_edges(edges_list)), "[['2', '9'], ['2', '10'], ['10', 'x']]");
    EXPECT_EQ(show(py_sorted_key(edges_list, edge_key_closure(), false)), "[['2', '9'], ['2', '10'], ['10', 'x']]");
    PyValue comps = L({labels({"a", "b"}), labels({"3", "x"})});
    EXPECT_EQ(show(sorted_components(comps)), "[['3', 'x'], ['a', 'b']]");
    EXPECT_EQ(show(py_sorted_key(comps, component_key_closure(), false)), "[['3', 'x'], ['a', 'b']]");
}

TEST(ParseGraph, BuildsTheRecordInOrderOfFirstAppearance) {
    EXPECT_EQ(show(parse_graph(edges("C-A, B-C"), false, false)),
              "{'C': {'A': 1.0, 'B': 1.0}, 'A': {'C': 1.0}, 'B': {'C': 1.0}}");
    EXPECT_EQ(show(parse_graph(edges("A->B"), true, false)), "{'A': {'B': 1.0}, 'B': {}}");
    EXPECT_EQ(show(parse_graph(edges("A->B, B->A"), true, false)), "{'A': {'B': 1.0}, 'B': {'A': 1.0}}");
    EXPECT_EQ(show(parse_graph(edges("1-2, 01-2"), false, false)),
              "{'1': {'2': 1.0}, '2': {'1': 1.0, '01': 1.0}, '01': {'2': 1.0}}");
    EXPECT_EQ(show(parse_graph(edges("A-B 2.5"), false, true)), "{'A': {'B': 2.5}, 'B': {'A': 2.5}}");
}

// Each message in its place: the weight test looks at the whole list first,
// the vertex limit is counted only after every edge has been read.
TEST(ParseGraph, RefusesWithItsMessagesInOrder) {
    struct Case {
        const char* edges;
        bool directed;
        const char* message;
    };
    const char* kDigits = " uses a digit other than 0-9: write vertex names with the digits 0-9 and letters";
    const Case cases[] = {
        {"A-A, B-C 2", false, "this capability takes an unweighted graph: give edges without weights"},
        {"A-B, A- A", false, "self-loop at A: simple graphs only"},
        {"A-B, B-A", false, "the edge B-A is given twice"},
        {"A-B, A-B", false, "the edge A-B is given twice"},
        {"A->B, A->B", true, "the edge A-B is given twice"},
        {"", false, "the graph has no edges"},
    };
    for (const Case& c : cases) EXPECT_EQ(refusal_of(parse_graph(edges(c.edges), c.directed, false)), c.message) << c.edges;
    EXPECT_EQ(refusal_of(parse_graph(edges("A-x\xc2\xb2"), false, false)), std::string("the vertex name x\xc2\xb2") + kDigits);
    EXPECT_EQ(refusal_of(parse_graph(edges("\xd9\xa3-1"), false, false)), std::string("the vertex name \xd9\xa3") + kDigits);
}

TEST(ParseGraph, AcceptsFourHundredVerticesAndNoMore) {
    EXPECT_EQ(parse_graph(edges(path_text(400)), false, false).value().dict_items().size(), 400u);
    EXPECT_EQ(refusal_of(parse_graph(edges(path_text(401)), false, false)), "at most 400 vertices");
    // A repeated edge anywhere is reported before the size.
    EXPECT_EQ(refusal_of(parse_graph(edges(path_text(401) + ", 2-1"), false, false)), "the edge 2-1 is given twice");
}

TEST(GraphSearches, ComponentsInVertexOrder) {
    auto components = [](const char* e) { return show(graph_components(parse_graph(edges(e), false, false).value())); };
    EXPECT_EQ(components("3-1, 2-4"), "[['1', '3'], ['2', '4']]");
    EXPECT_EQ(components("b-a, 3-x"), "[['3', 'x'], ['a', 'b']]");
    EXPECT_EQ(components("0-5, 1-5, 0-01"), "[['0', '01', '1', '5']]");
    // The list-valued shape, with a vertex that has no neighbours.
    PyValue reduced = py_dict_from_vec({{PyValue("a"), labels({})}, {PyValue("b"), labels({"c"})}, {PyValue("c"), labels({"b"})}});
    EXPECT_EQ(show(graph_components(reduced)), "[['a'], ['b', 'c']]");
}

TEST(GraphSearches, BreadthFirstOrderAndDistances) {
    PyValue adj = parse_graph(edges("A-C, A-B, B-D"), false, false).value();
    EXPECT_EQ(show(graph_bfs(adj, PyValue("A"), false)), "(['A', 'B', 'C', 'D'], {'A': 0, 'B': 1, 'C': 1, 'D': 2})");
    EXPECT_EQ(show(graph_bfs(adj, PyValue("A"), true)), "(['A', 'C', 'B', 'D'], {'A': 0, 'C': 1, 'B': 1, 'D': 2})");
    EXPECT_EQ(show(graph_bfs(parse_graph(edges("B->A"), true, false).value(), PyValue("A"), false)), "(['A'], {'A': 0})");
    EXPECT_EQ(show(graph_bfs(adj, PyValue("Z"), false)), "Key(\"'Z'\")");
}

}  // namespace
}  // namespace wy::dm::testing
