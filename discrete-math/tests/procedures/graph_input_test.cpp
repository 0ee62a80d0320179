// The graph every graph capability reads, the vertex order it lists vertices
// in, and the two shared searches.
#include <gtest/gtest.h>

#include <algorithm>

#include "graph_fixture.hpp"
#include "procedures/graph_theory/graph_searches.hpp"
#include "procedures/graph_theory/vertex_order.hpp"

namespace wy::dm::testing {
namespace {

std::string sorted_text(std::vector<std::string> labels) {
    std::sort(labels.begin(), labels.end(), [](const std::string& a, const std::string& b) { return vertex_key(a) < vertex_key(b); });
    std::string out;
    for (const std::string& s : labels) out += (out.empty() ? "" : " ") + ("'" + s + "'");
    return out;
}

TEST(VertexOrder, WholeNumbersByValueThenTextByCodePoint) {
    struct Case {
        std::vector<std::string> in;
        const char* sorted;
    };
    const Case cases[] = {
        {{"b", "10", "a", "2"}, "'2' '10' 'a' 'b'"},
        {{"10", "9", "-1"}, "'-1' '9' '10'"},
        {{"a", "B", "Z"}, "'B' 'Z' 'a'"},
        {{"ab", "a"}, "'a' 'ab'"},
        {{"+5", "5.0", " 5", "5", "x"}, "'5' ' 5' '+5' '5.0' 'x'"},  // only "-?digits" is a number
        {{"123456789012345678901234567890", "99"}, "'99' '123456789012345678901234567890'"},
        {{"-10", "-9", "0"}, "'-10' '-9' '0'"},
        {{"\xc3\xa9", "z", "Z"}, "'Z' 'z' '\xc3\xa9'"},  // é after z: code points, not letters
    };
    for (const Case& c : cases) EXPECT_EQ(sorted_text(c.in), c.sorted);
}

// Equal values are ordered by their text whatever order they came in, so a
// body and its check can never list them differently.
TEST(VertexOrder, EqualValuesAreOrderedByTheirText) {
    EXPECT_EQ(sorted_text({"7", "007"}), "'007' '7'");
    EXPECT_EQ(sorted_text({"007", "7"}), "'007' '7'");
    EXPECT_EQ(sorted_text({"0", "-0", "00"}), "'-0' '0' '00'");
}

TEST(VertexOrder, DigitsOutsideZeroToNine) {
    struct Case {
        const char* label;
        bool foreign;
    };
    const Case cases[] = {
        {"\xd9\xa3", true},             // Arabic-Indic three
        {"x\xc2\xb2", true},            // x², a superscript two
        {"\xe2\x85\xab", true},         // Roman numeral twelve, a letter number
        {"\xc2\xbd", true},             // ½
        {"x2", false}, {"-12", false}, {"\xc3\xa9t\xc3\xa9", false}, {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(has_foreign_digit(c.label), c.foreign) << c.label;
}

std::string layout(const Graph& g) {
    std::string out = show(g.label_list(std::vector<size_t>([&] {
        std::vector<size_t> all(g.size());
        for (size_t v = 0; v < g.size(); ++v) all[v] = v;
        return all;
    }())));
    out += " next";
    for (const auto& list : g.next) {
        out += " [";
        for (size_t w : list) out += (out.back() == '[' ? "" : ",") + std::to_string(w);
        out += "]";
    }
    out += " edges";
    for (auto [u, v] : g.edges) out += " " + std::to_string(u) + ">" + std::to_string(v);
    return out;
}

TEST(ReadGraph, VerticesInVertexOrderNeighboursAscendingEdgesAsGiven) {
    struct Case {
        const char* edges;
        bool directed;
        const char* layout;
    };
    const Case cases[] = {
        {"C-A, B-C", false, "['A', 'B', 'C'] next [2] [2] [0,1] edges 2>0 1>2"},
        {"A->B", true, "['A', 'B'] next [1] [] edges 0>1"},
        {"A->B, B->A", true, "['A', 'B'] next [1] [0] edges 0>1 1>0"},
        {"1-2, 01-2", false, "['01', '1', '2'] next [2] [2] [0,1] edges 1>2 0>2"},
        {"10-x, 9-10, b-9", false, "['9', '10', 'b', 'x'] next [1,2] [0,3] [0] [1] edges 1>3 0>1 2>0"},
    };
    for (const Case& c : cases) EXPECT_EQ(layout(graph(c.edges, c.directed)), c.layout) << c.edges;
    Graph g = graph("A-B, B-C");
    EXPECT_TRUE(g.adjacent(0, 1) && g.adjacent(1, 0) && !g.adjacent(0, 2));
    EXPECT_EQ(g.row(1), 0b101u);
    EXPECT_EQ(g.position(PyValue("C")), 2u);
    EXPECT_EQ(g.position(PyValue("D")), std::nullopt);
    EXPECT_EQ(g.position(PyValue(int64_t{1})), std::nullopt);  // only a str names a vertex
}

// Each message in its place: the weight test looks at the whole list first,
// the vertex limit is counted only after every edge has been read.
TEST(ReadGraph, RefusesWithItsMessagesInOrder) {
    struct Case {
        const char* edges;
        bool directed;
        const char* message;
    };
    const char* kDigits = " uses a digit other than 0-9: write vertex names with the digits 0-9 and letters";
    const Case cases[] = {
        {"A-A, B-C 2", false, "this capability takes an unweighted graph: give edges without weights"},
        {"A-B 2.5", false, "this capability takes an unweighted graph: give edges without weights"},
        {"A-B, A- A", false, "self-loop at A: simple graphs only"},
        {"A-B, B-A", false, "the edge B-A is given twice"},
        {"A-B, A-B", false, "the edge A-B is given twice"},
        {"A->B, A->B", true, "the edge A-B is given twice"},
        {"", false, "the graph has no edges"},
    };
    for (const Case& c : cases) EXPECT_EQ(show(read_graph(edges(c.edges), c.directed)), std::string("Value(\"") + c.message + "\")") << c.edges;
    EXPECT_EQ(show(read_graph(edges("A->B, B->A"), true)), "(a graph)");
    EXPECT_EQ(show(read_graph(edges("A-x\xc2\xb2"), false)), std::string("Value(\"the vertex name x\xc2\xb2") + kDigits + "\")");
    EXPECT_EQ(show(read_graph(edges("\xd9\xa3-1"), false)), std::string("Value(\"the vertex name \xd9\xa3") + kDigits + "\")");
}

// The runner reads the engine's edge list, a body handed its edges directly
// reads the runtime list: both give the same graph, or the same refusal.
TEST(ReadGraph, TheEnginesEdgeListReadsAsTheRuntimeList) {
    struct Case {
        std::string edges;
        bool directed;
    };
    const Case cases[] = {
        {"C-A, B-C", false},      {"A->B, B->A", true},     {"A-B, B-A", false},   {"A-B, A- A", false},
        {"1-2, 01-2, 10-x", false}, {"A-x\xc2\xb2", false}, {"A-B 2", false},      {path_text(401), false},
        {path_text(401) + ", 2-1", false}, {path_text(450) + ", 300-300", false}, {path_text(400), true},
        // Past 400 names the first fault in edge order is still the answer.
        {path_text(450) + ", 3-2", false},  {path_text(450) + ", 3->2", true},    {path_text(450) + ", 2->3", true},
        {path_text(450) + ", 5-6, 7-7", false}, {path_text(450) + ", 7-7, 5-6", false},
        {path_text(450) + ", 500-501, 600-601, 601-600, 501-500", false},
        {path_text(450) + ", 1-\xd9\xa3, 1-2", false}, {path_text(450) + ", 1-2, 1-\xd9\xa3", false},
        {"\xd9\xa3-\xd9\xa3, " + path_text(450), false}, {"1-2, 2-1, \xd9\xa3-1, " + path_text(450), false},
    };
    for (const Case& c : cases) {
        const CoercedInput input = edge_input(c.edges);
        PyResult<Graph> from_list = read_graph(std::get<CoercedInput::Edges>(input.v).edges, c.directed);
        PyResult<Graph> from_runtime = read_graph(edges(c.edges), c.directed);
        ASSERT_EQ(show(from_list), show(from_runtime)) << c.edges.substr(0, 40);
        if (from_list.ok()) { EXPECT_EQ(layout(from_list.value()), layout(from_runtime.value())) << c.edges.substr(0, 40); }
    }
    // Names the engine would have trimmed are trimmed here too.
    EdgeList untrimmed{{" A", "B", std::nullopt}, {"A", "B ", std::nullopt}};
    EXPECT_EQ(show(read_graph(untrimmed, false)), "Value(\"the edge A-B is given twice\")");
}

TEST(ReadGraph, AcceptsFourHundredVerticesAndNoMore) {
    EXPECT_EQ(graph(path_text(400)).size(), 400u);
    EXPECT_EQ(show(read_graph(edges(path_text(401)), false)), "Value(\"at most 400 vertices\")");
    // A repeated edge anywhere is reported before the size.
    EXPECT_EQ(show(read_graph(edges(path_text(401) + ", 2-1"), false)), "Value(\"the edge 2-1 is given twice\")");
    EXPECT_EQ(show(read_graph(edges(path_text(450) + ", 420-421"), false)), "Value(\"the edge 420-421 is given twice\")");
    EXPECT_EQ(show(read_graph(edges(path_text(450) + ", 430-430"), false)), "Value(\"self-loop at 430: simple graphs only\")");
}

// A message shows a long label as every echoed value is shown: its first 60
// characters and an ellipsis, however long the label.
TEST(ReadGraph, LongLabelsAreCutShortInMessages) {
    const std::string name(100000, 'x');
    const std::string shown = std::string(60, 'x') + "\xe2\x80\xa6";
    EXPECT_EQ(show(read_graph(edges(name + "-" + name), false)), "Value(\"self-loop at " + shown + ": simple graphs only\")");
    EXPECT_EQ(show(read_graph(edges("A-" + name + ", " + name + "-A"), false)),
              "Value(\"the edge " + shown + "-A is given twice\")");
    EXPECT_EQ(show(vertex_named(graph("A-B"), PyValue(name))), "Value(\"" + shown + " is not a vertex of the graph\")");
    EXPECT_EQ(show(read_graph(edges("A-\xd9\xa3" + name), false)),
              "Value(\"the vertex name \xd9\xa3" + shown.substr(1) +
                  " uses a digit other than 0-9: write vertex names with the digits 0-9 and letters\")");
}

TEST(GraphSearches, ComponentsInVertexOrder) {
    auto components = [](const char* e) {
        Graph g = graph(e);
        std::string out;
        for (const auto& c : graph_components(g)) out += show(g.label_list(c));
        return out;
    };
    EXPECT_EQ(components("3-1, 2-4"), "['1', '3']['2', '4']");
    EXPECT_EQ(components("b-a, 3-x"), "['3', 'x']['a', 'b']");
    EXPECT_EQ(components("0-5, 1-5, 0-01"), "['0', '01', '1', '5']");
}

TEST(GraphSearches, BreadthFirstOrderAndDistances) {
    auto bfs = [](const Graph& g, const char* source) {
        BreadthFirst found = graph_bfs(g, *g.position(PyValue(std::string_view(source))));
        std::string out = show(g.label_list(found.order));
        for (size_t d : found.distance) out += " " + std::to_string(d);
        return out;
    };
    EXPECT_EQ(bfs(graph("A-C, A-B, B-D"), "A"), "['A', 'B', 'C', 'D'] 0 1 1 2");
    EXPECT_EQ(bfs(graph("B->A", true), "A"), "['A'] 0");
    EXPECT_EQ(show(vertex_named(graph("A-B"), PyValue(" B "))), "1");
    EXPECT_EQ(show(vertex_named(graph("A-B"), PyValue("Z"))), "Value(\"Z is not a vertex of the graph\")");
}

}  // namespace
}  // namespace wy::dm::testing
