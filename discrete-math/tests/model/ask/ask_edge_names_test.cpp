// An edge list in a question is read whatever its vertices are named, as the
// form's edge field reads it: numbers, letters or words joined by dashes or
// arrows ("1-2, 2-3", "A-B, B-C", "Ann-Bob, Bob-Cid", "a->b") or set in round
// brackets ("(1,2), (2,3)", "(a,b),(b,c)") or braces ("{1,2}, {2,3}"), glued ("AB, BC") or joined by "to"
// ("A to B, B to C"), set apart by commas or semicolons. A word with a
// dash that names no vertex of the run stays a word ("two-colourable"), and a
// number written in words with its dash stays a number ("forty-eight").
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <span>
#include <string>

#include "answer.hpp"
#include "ask/ask.hpp"
#include "documented_answers.hpp"
#include "model/dm_model.hpp"
#include "worded.hpp"

namespace wy::dm {
namespace {

using testing::Worded;

const Worded kNamed[] = {
    {"How many spanning trees does the graph A-B, B-C, C-A, C-D have?", "spanning_tree_count",
     R"({"edges":[["A","B"],["B","C"],["C","A"],["C","D"]]})", "spanning_trees", "3"},
    {"Is the graph Alice-Bob, Bob-Carol and Carol-Alice a tree?", "is_tree",
     R"({"edges":[["Alice","Bob"],["Bob","Carol"],["Carol","Alice"]]})", "is_tree", "false"},
    {"How many edges does the graph x1-x2, x2-x3, x3-x1 have?", "graph_degrees",
     R"({"edges":[["x1","x2"],["x2","x3"],["x3","x1"]]})", "edges", "3"},
    {"Is the digraph a->b, b->c, c->a a DAG?", "directed_cycle", R"({"edges":[["a","b"],["b","c"],["c","a"]]})",
     "is_dag", "false"},
    {"Is the graph A-B, B-C, C-A two-colourable?", "bipartite", R"({"edges":[["A","B"],["B","C"],["C","A"]]})",
     "is_bipartite", "false"},
    {"How many connected components does the graph P-Q, R-S have?", "connected_components",
     R"({"edges":[["P","Q"],["R","S"]]})", "count", "2"},
    // A pair left apart from the run leaves the edges unsure: none is read.
    {"Is the graph A-B, B-C or C-A a tree?", "is_tree", "{}", nullptr, nullptr},
    // Pairs joined by "to", one after another; "from A to B" beside a run is no edge of it.
    {"Is the graph with edges A to B, B to C, C to A bipartite?", "bipartite", R"({"edges":[["A","B"],["B","C"],["C","A"]]})",
     "is_bipartite", "false"},
    {"How many connected components does the graph with edges 1 to 2, 3 to 4 have?", "connected_components",
     R"({"edges":[[1,2],[3,4]]})", "count", "2"},
    {"count walks of length 3 from A to B in A-B, B-C, C-A", "walks_count",
     R"({"edges":[["A","B"],["B","C"],["C","A"]],"source":"A","target":"B","length":3})", "walks", "3"},
    // Dashed pairs set apart by blanks alone are a run as well; a run is set apart one way.
    {"How many edges in the graph 1-2 2-3 3-1?", "graph_degrees", R"({"edges":[[1,2],[2,3],[3,1]]})", "edges", "3"},
    {"Cut edges of 1-2 2-3 3-1 3-4 4-5?", "bridges", R"({"edges":[[1,2],[2,3],[3,1],[3,4],[4,5]]})", "count", "2"},
    {"biggest clique in a-b b-c c-d d-a ?", "clique_number", R"({"edges":[["a","b"],["b","c"],["c","d"],["d","a"]]})",
     "clique_number", "2"},
    {"Is the graph 1-2 2-3, 3-1 bipartite?", "bipartite", "{}", nullptr, nullptr},
    // A power in a run names no vertex, blank before its sign or not: the number it makes is none typed.
    {"Is the graph with edges 1-2, 2-3^2, 3-1 bipartite?", "bipartite", "{}", nullptr, nullptr},
    {"Is the graph with edges 1-2, 2-3 ^2, 3-1 bipartite?", "bipartite", "{}", nullptr, nullptr},
    // Capitals glued in twos and set apart by blanks alone are a run where three or more are written;
    // two such words may be any two words.
    {"How many triangles are in the graph CE BD BC AB CD AC?", "graph_triangles",
     R"({"edges":[["C","E"],["B","D"],["B","C"],["A","B"],["C","D"],["A","C"]]})", "triangles", "2"},
    {"How many connected components does the graph with edges CD AB EF have?", "connected_components",
     R"({"edges":[["C","D"],["A","B"],["E","F"]]})", "count", "3"},
    {"Is the graph AB BC a tree?", "is_tree", "{}", nullptr, nullptr},
    // Semicolons set pairs apart as commas do, one of them throughout a run.
    {"How many bridges does the graph with edges 0-3; 1-3; 1-4; 3-4 have?", "bridges",
     R"({"edges":[[0,3],[1,3],[1,4],[3,4]]})", "count", "1"},
    {"Is the graph A-B; B-C; and C-A bipartite?", "bipartite", R"({"edges":[["A","B"],["B","C"],["C","A"]]})",
     "is_bipartite", "false"},
    {"is A-B; B-C; C-D; D-A bipartite", "bipartite", R"({"edges":[["A","B"],["B","C"],["C","D"],["D","A"]]})",
     "is_bipartite", "true"},
    {"How many components has the graph 1-2, 2-3; 4-5, 5-6?", "connected_components", "{}", nullptr, nullptr},
    // A dash set apart by blanks joins a pair in a run as a glued one does ("A - B, B - C", "1 - 2; 2 - 3; 3 - 1"),
    // whatever dash follows the run. Two pairs of numbers alone may be two differences: not read.
    {"Is the graph with edges A - B, B - C, C - A bipartite?", "bipartite", R"({"edges":[["A","B"],["B","C"],["C","A"]]})",
     "is_bipartite", "false"},
    {"How many triangles in the graph 1 - 2; 2 - 3; 3 - 1; 3 - 4?", "graph_triangles", R"({"edges":[[1,2],[2,3],[3,1],[3,4]]})",
     "triangles", "1"},
    {"edges A - D; B - C; C - D; A - C; B - D; A - B \u2014 how many articulation points?", "articulation_points",
     R"({"edges":[["A","D"],["B","C"],["C","D"],["A","C"],["B","D"],["A","B"]]})", "count", "0"},
    {"Is the graph 1 - 2, 2 - 3 a tree?", "is_tree", "{}", nullptr, nullptr},
    // So does an arrow set apart by blanks an arc ("C -> A", "C \u2192 A"); two arcs of numbers are
    // no differences. A run joins its pairs one way: dashes and arrows mixed are no run.
    {"Does the directed graph C -> A, C -> D, A -> B, D -> A have a cycle?", "directed_cycle",
     R"({"edges":[["C","A"],["C","D"],["A","B"],["D","A"]]})", "has_cycle", "false"},
    {"Topological sort of the DAG with edges C \u2192 A, C \u2192 D, A \u2192 B, D \u2192 B", "topological_sort",
     R"({"edges":[["C","A"],["C","D"],["A","B"],["D","B"]]})", "order", R"(["C","A","D","B"])"},
    {"Topological sort of the DAG with edges 1 -> 2, 1 -> 3", "topological_sort", R"({"edges":[[1,2],[1,3]]})", "order",
     R"(["1","2","3"])"},
    {"Does the directed graph C -> A, C - D, A -> B have a cycle?", "directed_cycle", "{}", nullptr, nullptr},
    // Pairs in brackets set apart by blanks alone, in a bracketed list, or a run in the braces of a set.
    {"graph edges: (0,1) (1,2) (2,3) (3,0) (0,2). what's the max degree?", "graph_degrees",
     R"({"edges":[[0,1],[1,2],[2,3],[3,0],[0,2]]})", "max_degree", "3"},
    {"How many edges does the graph [(0,2),(0,1),(1,3)] have?", "graph_degrees", R"({"edges":[[0,2],[0,1],[1,3]]})",
     "edges", "3"},
    {"List the degree of each vertex: edges = [(0, 1), (0, 2), (1, 2), (2, 3)]", "graph_degrees",
     R"({"edges":[[0,1],[0,2],[1,2],[2,3]]})", "max_degree", "3"},
    {"List the degree of each vertex: edges = {(0, 1), (0, 2), (1, 2), (2, 3)}", "graph_degrees",
     R"({"edges":[[0,1],[0,2],[1,2],[2,3]]})", "max_degree", "3"},
    {"Degree sequence of the graph {A-B, B-C, C-D, D-E}?", "graph_degrees",
     R"({"edges":[["A","B"],["B","C"],["C","D"],["D","E"]]})", "degree_sequence", "[2,2,2,1,1]"},
    // Each edge written as the set of its two ends, alone or in the set of edges.
    {"Is the graph with edges {{2,6}, {2,4}, {3,5}, {4,6}, {1,4}} a tree?", "is_tree",
     R"({"edges":[[2,6],[2,4],[3,5],[4,6],[1,4]]})", "is_tree", "false"},
    {"Degree sequence of the graph {{B,D}, {D,E}, {A,D}}?", "graph_degrees",
     R"({"edges":[["B","D"],["D","E"],["A","D"]]})", "degree_sequence", "[3,1,1,1]"},
    {"Encode the labelled tree {1,2}, {2,3}, {3,4}, {4,5} as a Pr\u00FCfer sequence.", "prufer_encode",
     R"({"edges":[[1,2],[2,3],[3,4],[4,5]]})", "sequence", "[2,3,4]"},
    // One set of two ends is no edge list, nor are sets of other sizes or of one end twice; two sets
    // alone may be any two sets, outside the braces of a set of edges.
    {"Is the graph with edges {1,2,3}, {2,3,4} a tree?", "is_tree", "{}", nullptr, nullptr},
    {"Is the graph with edges {1,2}, {2,3} a tree?", "is_tree", "{}", nullptr, nullptr},
    {"Is the graph with edges {{1,2}, {2,3}} a tree?", "is_tree", R"({"edges":[[1,2],[2,3]]})", "is_tree", "true"},
    // Named pairs in a list's square brackets, as a program prints them.
    {"Is the graph with edges [(a, b), (b, c), (b, d)] a tree?", "is_tree",
     R"({"edges":[["a","b"],["b","c"],["b","d"]]})", "is_tree", "true"},
    {"Number of connected components: [(F, H), (D, G), (A, H)]", "connected_components",
     R"({"edges":[["F","H"],["D","G"],["A","H"]]})", "count", "2"},
    {"Degree sequence of the graph [A-B, B-C, C-A]?", "graph_degrees",
     R"({"edges":[["A","B"],["B","C"],["C","A"]]})", "degree_sequence", "[2,2,2]"},
    {"What is the lcm of the sets {4, 6}, {8, 10}?", "gcd_lcm", "{}", nullptr, nullptr},
    // A number written in words with its dash is one number, no two vertices: "forty-eight" is no edge.
    {"greatest common factor of forty-eight and thirty-six", "gcd_lcm", R"({"numbers":[48,36]})", "gcd", "12"},
    {"How many triangles are in the graph forty-eight, thirty-six?", "graph_triangles", "{}", nullptr, nullptr},
    {"Is the sequence {3, 3}, {2, 2}, {1, 1} graphical?", "graphical_sequence", "{}", nullptr, nullptr},
};

TEST(AskEdgeNames, ReadWhateverTheVerticesAreNamed) {
    testing::expect_none_documented(kNamed);
    testing::expect_read(kNamed);
}

// A graph named by its shape before the edges that give it ("the star 1-2,
// 1-3, 1-4", "C5: 1-2, ...") is answered from the edges, the name set aside in
// the account; a name the edges do not bear out, or a name with no edges, asks.
const Worded kShapeNamed[] = {
    {"number of triangles in K4 with edges 1-2,1-3,1-4,2-3,2-4,3-4", "graph_triangles",
     R"({"edges":[[1,2],[1,3],[1,4],[2,3],[2,4],[3,4]]})", "triangles", "4"},
    {"chromatic number of C5: 1-2,2-3,3-4,4-5,5-1", "chromatic_number", R"({"edges":[[1,2],[2,3],[3,4],[4,5],[5,1]]})",
     "chromatic_number", "3"},
    {"What is the independence number of the star 1-2, 1-3, 1-4, 1-5?", "independence_number",
     R"({"edges":[[1,2],[1,3],[1,4],[1,5]]})", "independence_number", "4"},
    {"number of walks of length 3 from 1 to 2 in triangle 1-2,2-3,3-1", "walks_count",
     R"({"edges":[[1,2],[2,3],[3,1]],"source":"1","target":"2","length":3})", "walks", "3"},
    {"How many triangles in the wheel 1-2,1-3,1-4,1-5,2-3,3-4,4-5,5-2?", "graph_triangles",
     R"({"edges":[[1,2],[1,3],[1,4],[1,5],[2,3],[3,4],[4,5],[5,2]]})", "triangles", "4"},
    {"chromatic number of the path 1-2, 2-3, 3-4", "chromatic_number", R"({"edges":[[1,2],[2,3],[3,4]]})",
     "chromatic_number", "2"},
};

TEST(AskEdgeNames, AShapeTheEdgesBearOutIsTheGraphsName) {
    testing::expect_read(kShapeNamed);
    const std::map<std::string, std::string> names = {
        {kShapeNamed[0].question, "K4"}, {kShapeNamed[1].question, "C5"}, {kShapeNamed[2].question, "star"},
        {kShapeNamed[3].question, "triangle"}, {kShapeNamed[4].question, "wheel"}, {kShapeNamed[5].question, "path"}};
    for (const auto& [question, name] : names) {
        SCOPED_TRACE(question);
        const JsonValue reply = ask_question(dm_model(), question);
        const JsonValue* account = reply.find("account");
        ASSERT_TRUE(account && account->is_array());
        bool aside = false;
        for (const JsonValue& claim : account->items())
            aside = aside || (testing::text_at(claim, "text") == name && testing::text_at(claim, "role") == "aside");
        EXPECT_TRUE(aside) << json_write(*account);
    }
    // Another shape than the edges have, a name with no edges, a name of no known shape: each asks.
    const char* asking[] = {
        "number of triangles in K4 with edges 1-2,2-3,3-1",
        "chromatic number of C6: 1-2,2-3,3-4,4-5,5-1",
        "How many spanning trees does the star 1-2, 2-3, 3-4 have?",
        "What is the independence number of the path 1-2, 2-3, 3-1?",
        "How many triangles in the wheel 1-2,1-3,1-4,2-3?",
        "Is the Petersen graph 3-colourable?",
        // A shape's name that is also a word of the capability asked ("odd cycle", "Euler path",
        // "shortest cycle") still names the graph the edges must bear out.
        "Is the cycle 1-2, 2-3, 3-4 bipartite?",
        "What is the girth of the cycle 1-2, 2-3, 3-4, 4-5, 5-1, 1-3?",
        "Does the cycle 1-2, 2-3, 3-4 have an Euler circuit?",
        "Is the path 1-2, 2-3, 3-4, 4-1 connected?",
        "Is the cycle graph 1-2, 2-3, 3-4 bipartite?",
        "Is a cycle 1-2, 2-3, 3-4 bipartite?",
        "Is the given cycle on edges 1-2, 2-3, 3-4 bipartite?",
    };
    for (const char* question : asking) {
        SCOPED_TRACE(question);
        EXPECT_NE(testing::text_at(ask_question(dm_model(), question), "outcome"), "SOLVED");
    }
}

// A graph written by its standard name and no edges ("K_4", "K_{3,3}", "the
// 5-cycle", "the cycle on 5 vertices") is the graph the name gives, its
// vertices numbered from 1, the name claimed whole as the edges' value, where
// what is asked does not hang on that numbering. Two graphs named, a name
// beside the edges it must bear out, or a vertex named by number ask; a count
// the documented wording reads from a name ("How many edges does K_10 have?")
// stays that count.
const Worded kGraphsByName[] = {
    {"chromatic number of K4?", "chromatic_number", R"({"edges":[[1,2],[1,3],[1,4],[2,3],[2,4],[3,4]]})",
     "chromatic_number", "4"},
    {"Is K_4 bipartite?", "bipartite", R"({"edges":[[1,2],[1,3],[1,4],[2,3],[2,4],[3,4]]})", "is_bipartite", "false"},
    {"How many spanning trees does K_4 have?", "spanning_tree_count", R"({"edges":[[1,2],[1,3],[1,4],[2,3],[2,4],[3,4]]})",
     "spanning_trees", "16"},
    {"How many triangles are in the complete graph K_5?", "graph_triangles",
     R"({"edges":[[1,2],[1,3],[1,4],[1,5],[2,3],[2,4],[2,5],[3,4],[3,5],[4,5]]})", "triangles", "10"},
    {"Girth of K_{3,3}?", "girth", R"({"edges":[[1,4],[1,5],[1,6],[2,4],[2,5],[2,6],[3,4],[3,5],[3,6]]})", "girth", "4"},
    {"Does K_{2,3} have a Hamiltonian cycle?", "hamiltonian_cycle", R"({"edges":[[1,3],[1,4],[1,5],[2,3],[2,4],[2,5]]})",
     "exists", "false"},
    {"independence number of the 5-cycle", "independence_number", R"({"edges":[[1,2],[2,3],[3,4],[4,5],[5,1]]})",
     "independence_number", "2"},
    {"Is the complete graph on 4 vertices Eulerian?", "eulerian", R"({"edges":[[1,2],[1,3],[1,4],[2,3],[2,4],[3,4]]})",
     "has_circuit", "false"},
    {"Is the cycle on 5 vertices bipartite?", "bipartite", R"({"edges":[[1,2],[2,3],[3,4],[4,5],[5,1]]})", "is_bipartite",
     "false"},
    {"How many spanning trees does the cycle on 5 vertices have?", "spanning_tree_count",
     R"({"edges":[[1,2],[2,3],[3,4],[4,5],[5,1]]})", "spanning_trees", "5"},
    {"What is the degree sequence of K_{2,3}?", "graph_degrees", R"({"edges":[[1,3],[1,4],[1,5],[2,3],[2,4],[2,5]]})",
     "degree_sequence", "[3,3,2,2,2]"},
    {"How many edges does K5 have?", "graph_degrees", R"({"edges":[[1,2],[1,3],[1,4],[1,5],[2,3],[2,4],[2,5],[3,4],[3,5],[4,5]]})",
     "edges", "10"},
    {"How many edges does K_10 have?", "combinations", R"({"n":10,"k":2})", "combinations", "45"},
    // A name in words too large to list is still the graph its symbol names: the count is read from it.
    {"How many edges does the complete graph on 22 vertices have?", "combinations", R"({"n":22,"k":2})", "combinations",
     "231"},
    {"How many edges does the complete graph on 40 nodes have?", "combinations", R"({"n":40,"k":2})", "combinations", "780"},
};

TEST(AskEdgeNames, AGraphWrittenByItsNameIsTheGraphItNames) {
    testing::expect_read(kGraphsByName);
    const JsonValue reply = ask_question(dm_model(), "Girth of K_{3,3}?");
    const JsonValue* account = reply.find("account");
    ASSERT_TRUE(account && account->is_array());
    bool claimed = false;
    for (const JsonValue& claim : account->items())
        claimed = claimed || (testing::text_at(claim, "text") == "K_{3,3}" && testing::text_at(claim, "role") == "value" &&
                              testing::text_at(claim, "input") == "edges");
    EXPECT_TRUE(claimed) << json_write(*account);
    // The name gives no vertex its name: a vertex the question or the result names by number asks.
    for (const char* question : {"Is K_4 or C_5 bipartite?", "Is K_4 bipartite? Its edges are 1-2, 2-3, 3-1.",
                                 "chromatic number of K_40", "chromatic number of the complete graph on 40 vertices",
                                 "Is K_1 bipartite?", "What are the articulation points of K_{1,3}?",
                                 "How many walks of length 2 from 1 to 3 are there in C_4?", "BFS order from 1 in the 5-cycle"}) {
        SCOPED_TRACE(question);
        EXPECT_NE(testing::text_at(ask_question(dm_model(), question), "outcome"), "SOLVED");
    }
}

// Pairs in round brackets with no list around them, or pairs of capital
// letters, are the edge list they write; one pair alone is no list.
const Worded kTuples[] = {
    {"Find the degree sequence of the graph with edges (1,2), (1,3), (2,3), (3,4).", "graph_degrees",
     R"({"edges":[[1,2],[1,3],[2,3],[3,4]]})", "degree_sequence", "[3,2,2,1]"},
    {"What is the radius of the graph with edges (a,b),(b,c),(c,d),(b,e)?", "graph_diameter",
     R"({"edges":[["a","b"],["b","c"],["c","d"],["b","e"]]})", "radius", "2"},
    {"Find the articulation points of the graph with edges (0,1), (1,2), (2,0), (1,3), (3,4), (4,1), (4,5)",
     "articulation_points", R"({"edges":[[0,1],[1,2],[2,0],[1,3],[3,4],[4,1],[4,5]]})", "points", R"(["1","4"])"},
    {"Is the graph with edges (1, 2), (2, 3) and (3, 1) a tree?", "is_tree", R"({"edges":[[1,2],[2,3],[3,1]]})",
     "is_tree", "false"},
    {"Is the graph (1,2) a tree?", "is_tree", "{}", nullptr, nullptr},
    // Two capital letters written as one word name the edge between them, as textbooks write it.
    {"What are the degrees of the vertices in the graph with edges AB, BC, CA, CD?", "graph_degrees",
     R"({"edges":[["A","B"],["B","C"],["C","A"],["C","D"]]})", "degree_sequence", "[3,2,2,1]"},
    {"Is the graph AB, BC, CA a tree?", "is_tree", R"({"edges":[["A","B"],["B","C"],["C","A"]]})", "is_tree", "false"},
    // A list whose first pair is not read (a dash among glued pairs) is read not at all: its later
    // pairs are no edge list of their own. A run the braces of a set close around is read whole, also
    // after a letter that names it ("E = {AB, ...}"), never cut to its inner pairs; one a brace opens
    // and none closes is not.
    {"Is the graph with edge set E = {AB, BC, CA, CD} bipartite?", "bipartite",
     R"({"edges":[["A","B"],["B","C"],["C","A"],["C","D"]]})", nullptr, nullptr},
    {"How many triangles does the graph with edges {A-B, B-C, C-A, C-D} have?", "graph_triangles",
     R"({"edges":[["A","B"],["B","C"],["C","A"],["C","D"]]})", "triangles", "1"},
    {"How many triangles does the graph with edges {A-B, B-C, C-A, C-D have?", "graph_triangles", "{}", nullptr, nullptr},
    {"Is the graph with edges A-B, BC, CA, CD bipartite?", "bipartite", "{}", nullptr, nullptr},
    // Pairs going on after the "and" that joins a list's last one are a second graph: neither is read.
    {"Compare the graphs with edges A-B, B-C, C-A and A-B, B-C, C-D, D-A: which one is bipartite?", "bipartite", "{}",
     nullptr, nullptr},
    {"Is the graph with edges A-B, B-C, C-A and C-D bipartite?", "bipartite",
     R"({"edges":[["A","B"],["B","C"],["C","A"],["C","D"]]})", "is_bipartite", "false"},
    // A colon that ends the clause ends the list with its last pair; a pair whose glued mark
    // is not read leaves the whole list unread, never cut short.
    {"In the graph A-B, B-C, C-D: what is the BFS order from A?", "bfs_order",
     R"({"edges":[["A","B"],["B","C"],["C","D"]],"source":"A"})", "order", R"(["A","B","C","D"])"},
    {"BFS from HOME in the graph HOME-SHOP, HOME-PARK, SHOP-WORK, PARK-WORK: what is the order?", "bfs_order",
     R"({"edges":[["HOME","SHOP"],["HOME","PARK"],["SHOP","WORK"],["PARK","WORK"]],"source":"HOME"})", "order",
     R"(["HOME","PARK","SHOP","WORK"])"},
    {"BFS from A in the graph A-B, B-C, C-D/E: what is the order?", "bfs_order", "{}", nullptr, nullptr},
};

TEST(AskEdgeNames, ReadPairsInBracketsAsEdges) {
    testing::expect_none_documented(kTuples);
    testing::expect_read(kTuples);
}

// A vertex of the graph named where a search or a walk starts or ends is read
// whatever its name; a name no vertex has, or one cued twice, is not. A
// vertex named where no input takes it (the far end "to E" of a search from
// A) is asked about, never dropped while the rest is answered.
const Worded kEnds[] = {
    {"Give the DFS order from A in the graph with edges A-B, A-C, B-D, C-D, D-E.", "dfs_order",
     R"({"edges":[["A","B"],["A","C"],["B","D"],["C","D"],["D","E"]],"source":"A"})", "order",
     R"(["A","B","D","C","E"])"},
    {"count walks of length 3 from A to B in A-B, B-C, C-A", "walks_count",
     R"({"edges":[["A","B"],["B","C"],["C","A"]],"source":"A","target":"B","length":3})", "walks", "3"},
    {"BFS order from Z in the graph with edges A-B, B-C.", "bfs_order", R"({"edges":[["A","B"],["B","C"]]})", nullptr,
     nullptr},
    {"BFS order from A in the graph with edges A-B, A-C, B-D, C-D, D-E. Actually, from B.", "bfs_order",
     R"({"edges":[["A","B"],["A","C"],["B","D"],["C","D"],["D","E"]]})", nullptr, nullptr},
    {"What are the distances from A in the graph with edges A-B, B-C, C-D, D-E, A-C?", "bfs_order",
     R"({"edges":[["A","B"],["B","C"],["C","D"],["D","E"],["A","C"]],"source":"A"})", "distances",
     R"({"A":0,"B":1,"C":1,"D":2,"E":3})"},
    {"What is the distance from A to E in the graph with edges A-B, B-C, C-D, D-E, A-C?", "bfs_order",
     R"({"edges":[["A","B"],["B","C"],["C","D"],["D","E"],["A","C"]],"source":"A"})", nullptr, nullptr},
    {"What is the length of the shortest path from A to E in the graph with edges A-B, B-C, C-D, D-E, A-C?",
     "bfs_order", R"({"edges":[["A","B"],["B","C"],["C","D"],["D","E"],["A","C"]],"source":"A"})", nullptr, nullptr},
    {"What is the degree of vertex A in the graph with edges A-B, A-C, A-D?", "graph_degrees",
     R"({"edges":[["A","B"],["A","C"],["A","D"]]})", nullptr, nullptr},
};

TEST(AskEdgeNames, ReadTheVertexASearchStartsFrom) { testing::expect_read(kEnds); }

// The vertices 1..9 by number and by other names, in the same order ("A" < "B" as 1 < 2).
const std::vector<std::vector<std::string>> kNamings = {
    {"", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
    {"", "A", "B", "C", "D", "E", "F", "G", "H", "I"},
    {"", "Ann", "Bob", "Cid", "Dee", "Eve", "Fay", "Gus", "Hal", "Ida"},
};

// The run "1-2, 2-3" or the list "[[1, 2], [2, 3]]" written as a run with these names.
std::optional<std::string> renamed(const std::string& edges, const std::vector<std::string>& names) {
    static const std::regex pair(R"((\d+)\s*(?:,\s*|-)(\d+))");
    std::string out;
    for (auto it = std::sregex_iterator(edges.begin(), edges.end(), pair); it != std::sregex_iterator(); ++it) {
        const int u = std::stoi((*it)[1].str()), v = std::stoi((*it)[2].str());
        if (u < 1 || u > 9 || v < 1 || v > 9) return std::nullopt;
        out += (out.empty() ? "" : ", ") + names[u] + "-" + names[v];
    }
    return out;
}

// A value with its vertex names written back as the digits they stand for.
std::string named_back(std::string value, const std::vector<std::string>& names) {
    for (size_t k = 1; k < names.size(); ++k) {
        const std::string from = "\"" + names[k] + "\"", to = "\"" + std::to_string(k) + "\"";
        for (size_t at = value.find(from); at != std::string::npos; at = value.find(from, at + to.size()))
            value.replace(at, from.size(), to);
    }
    return value;
}

// Edges written with arrows are arcs: a walk or a search follows each one way only. Read both ways, the
// walks from 3 back to 1 and the search from the sink would reach what no arc leads to. A question that
// calls the graph undirected keeps its doubt and no direction in its form.
const Worded kArcs[] = {
    {"How many walks of length 2 from 3 to 1 in the graph with edges 1\u21922, 2\u21923?", "walks_count",
     R"({"edges":[[1,2],[2,3]],"source":"3","target":"1","length":2,"directed":true})", "walks", "0"},
    {"How many walks of length 3 from a to a in a->b, b->c, c->a?", "walks_count",
     R"({"edges":[["a","b"],["b","c"],["c","a"]],"source":"a","target":"a","length":3,"directed":true})", "walks", "1"},
    {"Run BFS starting at 4 on the graph with edges 1->2, 2->3, 3->4.", "bfs_order",
     R"({"edges":[[1,2],[2,3],[3,4]],"source":"4","directed":true})", "reached", "1"},
    {"Run BFS from 3 on the graph 1->2, 2->3, 3->1, 3->4.", "bfs_order",
     R"({"edges":[[1,2],[2,3],[3,1],[3,4]],"source":"3","directed":true})", "order", R"(["3","1","4","2"])"},
    {"How many walks of length 3 from 1 to 1 in the undirected graph with edges 1->2, 2->3, 3->1?", "walks_count",
     R"({"edges":[[1,2],[2,3],[3,1]],"source":"1","target":"1","length":3})", nullptr, nullptr},
};

TEST(AskEdgeNames, ArrowsWriteArcs) {
    testing::expect_none_documented(kArcs);
    testing::expect_read(kArcs);
}

// A list the question goes on past ("etc.", "and so on", an ellipsis) is not the list it writes: no answer
// on the edges written, and no form holding them as if they were all.
const Worded kGoingOn[] = {
    {"How many triangles does the graph with edges 1-2, 2-3, 3-1, etc. have?", "graph_triangles", "{}", nullptr, nullptr},
    {"How many connected components does the graph with edges 1-2, 2-3, 3-4, etc. have?", "connected_components", "{}",
     nullptr, nullptr},
    {"Is the graph with edges 1-2, 2-3, 3-1, and so on bipartite?", "bipartite", "{}", nullptr, nullptr},
    {"Is the graph with edges 1-2, 2-3, 3-1, ... bipartite?", "bipartite", "{}", nullptr, nullptr},
};

TEST(AskEdgeNames, AListGoingOnIsNotRead) {
    testing::expect_none_documented(kGoingOn);
    testing::expect_read(kGoingOn);
    // The message quotes what says the list goes on, as typed.
    const JsonValue r = ask_question(dm_model(), "Is the graph with edges 1-2, 2-3, 3-1, and so on bipartite?");
    EXPECT_NE(testing::text_at(r, "message").find("'and so on'"), std::string::npos) << testing::text_at(r, "message");
}


// Every documented question that writes a graph of vertices 1..9 and takes no
// vertex of its own, written with its edges as a run of numbered pairs
// ("1-2, 2-3") and answered so, keeps that reading with the vertices named by
// letters or by words: the capability, the asked result and its value.
TEST(AskEdgeNames, RenamedVerticesKeepTheReading) {
    static const std::regex graph(R"(\[\[\d+, ?\d+\](?:, ?\[\d+, ?\d+\])+\]|\b\d+-\d+(?:, \d+-\d+)+\b)");
    size_t walked = 0;
    for (const testing::DocumentedAnswer& d : testing::documented_answers()) {
        const Procedure* p = pack_find_procedure(dm_model().procedures, testing::text_at(d.reply, "capability"));
        if (!p || std::any_of(p->inputs.begin(), p->inputs.end(), [](const InputDecl& in) { return in.type == "text"; }))
            continue;
        std::smatch m;
        if (!std::regex_search(d.question, m, graph)) continue;
        std::optional<JsonValue> numbered;
        std::string target, value;
        for (const std::vector<std::string>& names : kNamings) {
            const std::optional<std::string> edges = renamed(m[0].str(), names);
            if (!edges) break;
            const std::string question = m.prefix().str() + *edges + m.suffix().str();
            SCOPED_TRACE(question);
            const JsonValue r = ask_question(dm_model(), question);
            if (!numbered) {
                if (testing::text_at(r, "outcome") != "SOLVED") break;  // the run of numbers asks: nothing to keep
                numbered = r;
                target = testing::text_at(*r.find("answer"), "target");
                value = testing::output_value(r, target);
                continue;
            }
            ++walked;
            EXPECT_EQ(testing::text_at(r, "capability"), p->key);
            // A capability may take only numbered vertices (a Prüfer code's 1..n): it says so.
            if (testing::text_at(r, "outcome") == "INVALID_INPUT") continue;
            EXPECT_EQ(testing::text_at(r, "outcome"), "SOLVED") << testing::text_at(r, "message");
            if (testing::text_at(r, "outcome") != "SOLVED") continue;
            EXPECT_EQ(testing::text_at(*r.find("answer"), "target"), target);
            EXPECT_EQ(named_back(testing::output_value(r, target), names), value);
        }
    }
    EXPECT_GT(walked, 100u);
}

}  // namespace
}  // namespace wy::dm
