// The traversal and connectivity capabilities of the Graph theory topic through
// the engine with the real model: each worked example as the desktop sends it
// (edges as text), the graph input's refusals with the capability's name, and
// the largest graphs the topic accepts.
#include <gtest/gtest.h>

#include "answer.hpp"

namespace wy::dm::testing {
namespace {

// Calls the traversal and connectivity capabilities directly by key with JSON inputs and compares
// the complete reply line. The tables cover solved examples, refusals, vertex names written as
// numbers, and long names that a refusal shortens. In the tests for long names and for size the
// request is put together from pieces, and path_edges supplies a path graph just at or just above
// the accepted number of vertices.
struct KeyedCase {
    const char* key;
    // Usually a complete JSON object. The test for long names stores only its beginning, up to an
    // opened quote, and adds the rest in the loop.
    const char* inputs;
    // For a solved case this is the output values separated by spaces, without their names. For a
    // refusal it is the outcome, a colon and the message.
    std::string expected;
};

TEST(GraphTraversalAnswers, WorkedExamples) {
    // In the triangle A, B, C the walks of length 3 from A to B are A-B-A-B, A-B-C-B and A-C-A-B,
    // hence 3. The directed search from 2 reaches only 3, so its count is 2 although the graph has
    // 3 vertices. The two topological rows differ only in how an edge is written, "A C" or "A->C",
    // and must agree.
    const KeyedCase cases[] = {
        {"bfs_order", R"({"edges": "A-B, A-C, B-D, C-D, D-E", "source": "A"})",
         R"(["A","B","C","D","E"] 5 {"A":0,"B":1,"C":1,"D":2,"E":3})"},
        {"dfs_order", R"({"edges": "A-B, A-C, B-D, C-D, D-E", "source": "A"})", R"(["A","B","D","C","E"] 5)"},
        {"dfs_order", R"({"edges": "1->2, 2->3, 1->3", "source": "2", "directed": true})", R"(["2","3"] 2)"},
        {"connected_components", R"({"edges": "A-B, C-D, D-E"})", R"(2 [3,2] false [["A","B"],["C","D","E"]])"},
        {"cycle_rank", R"({"edges": "A-B, B-C, C-A, D-E"})", "1 true"},
        {"bridges", R"({"edges": "A-B, B-C, C-A, C-D, D-E"})", R"(2 [["C","D"],["D","E"]])"},
        {"articulation_points", R"({"edges": "A-B, B-C, C-A, C-D, D-E"})", R"(2 ["C","D"])"},
        {"walks_count", R"({"edges": "A-B, B-C, C-A", "source": "A", "target": "B", "length": 3})", "3"},
        {"walks_count", R"({"edges": "1->2, 2->3, 1->3", "source": "1", "target": "3", "length": 2, "directed": true})", "1"},
        {"topological_sort", R"({"edges": "A C, B C, C D, B D"})", R"(["A","B","C","D"] 4)"},
        {"topological_sort", R"({"edges": "A->C, B->C, C->D, B->D"})", R"(["A","B","C","D"] 4)"},
        {"directed_cycle", R"({"edges": "A B, B C, C A"})", "true false"},
        {"strongly_connected", R"({"edges": "A B, B C, C A, C D"})", R"(2 [3,1] [["A","B","C"],["D"]])"},
        {"eulerian", R"({"edges": "A-B, B-C, C-A, C-D, D-E, E-C"})", "0 true true true"},
        {"bipartite", R"({"edges": "A-B, B-C, C-D, D-A"})", "true"},
        {"graphical_sequence", R"({"degrees": "3, 3, 2, 2, 2"})", "true"},
        {"graphical_sequence", R"({"degrees": [4, 4, 1, 1]})", "false"},
    };
    // The key and inputs are printed on failure, since the line number is the same for all rows.
    for (const KeyedCase& c : cases) EXPECT_EQ(answer(c.key, c.inputs).line(), c.expected) << c.key << " " << c.inputs;
}

TEST(GraphTraversalAnswers, RefusalsNameTheCapability) {
    // The messages begin with the capability's title and not its key. A repeated edge is quoted
    // with a dash even when it was written with an arrow, and A-B followed by B-A counts as a
    // repeat in an undirected graph.
    const KeyedCase cases[] = {
        {"bfs_order", R"({"edges": "A-B, B-C", "source": "Z"})",
         "INVALID_INPUT: Breadth-first search order: Z is not a vertex of the graph."},
        {"walks_count", R"({"edges": "1-2, 2-3", "source": "1", "target": "4", "length": 2})",
         "INVALID_INPUT: Number of walks of a given length: 4 is not a vertex of the graph."},
        {"topological_sort", R"({"edges": "1->2, 2->3, 3->1"})",
         "INVALID_INPUT: Topological sort: the graph has a directed cycle, so no topological order exists."},
        {"connected_components", R"({"edges": "A-B, B-A"})", "INVALID_INPUT: Connected components: the edge B-A is given twice."},
        {"strongly_connected", R"({"edges": "A->B, A->B"})",
         "INVALID_INPUT: Strongly connected components: the edge A-B is given twice."},
        {"bipartite", R"({"edges": "A-A"})", "INVALID_INPUT: Bipartiteness test: self-loop at A: simple graphs only."},
        {"eulerian", R"({"edges": "A-B 2"})",
         "INVALID_INPUT: Eulerian circuits and paths: this capability takes an unweighted graph: give edges without weights."},
        {"dfs_order", R"({"edges": "A-x², A-B", "source": "A"})",
         "INVALID_INPUT: Depth-first search order: the vertex name x² uses a digit other than 0-9: write vertex names with "
         "the digits 0-9 and letters."},
    };
    for (const KeyedCase& c : cases) EXPECT_EQ(answer(c.key, c.inputs).line(), c.expected) << c.key << " " << c.inputs;
}

// Vertex names given as JSON numbers are the numbers' texts as written: two
// numbers that round to the same double stay two vertices, and a number past
// double range is a name like any other.
TEST(GraphTraversalAnswers, NumericNamesAreTheirText) {
    // If the names went through a double, the two 24-digit numbers would become one vertex: the
    // first case would then have one component instead of two, and the edge of the second would be
    // a self-loop. 2.50 must also keep its last zero, and the source given as text "1e400" must
    // match the number in the edge list.
    const KeyedCase cases[] = {
        {"connected_components", R"({"edges": [[100000000000000000000001, 1], [100000000000000000000002, 2]]})",
         R"(2 [2,2] false [["1","100000000000000000000001"],["2","100000000000000000000002"]])"},
        {"connected_components", R"({"edges": [[100000000000000000000001, 100000000000000000000002]]})",
         R"(1 [2] true [["100000000000000000000001","100000000000000000000002"]])"},
        {"bfs_order", R"({"edges": [[1e400, 2.50], [2.50, 7]], "source": "1e400"})",
         R"(["1e400","2.50","7"] 3 {"1e400":0,"2.50":1,"7":2})"},
    };
    for (const KeyedCase& c : cases) EXPECT_EQ(answer(c.key, c.inputs).line(), c.expected) << c.key << " " << c.inputs;
}

// A vertex the user named that is no vertex is quoted as every echoed value
// is: a name of 100 characters, the longest the inputs take, shows its first 60.
TEST(GraphTraversalAnswers, LongVertexNamesAreCutShortInRefusals) {
    const std::string name(100, 'Z');
    // The cut comes after 60 characters, and the ellipsis is added to them, not counted among
    // them.
    const std::string shown = std::string(60, 'Z') + "\u2026";
    const std::string bfs = "INVALID_INPUT: Breadth-first search order: ", dfs = "INVALID_INPUT: Depth-first search order: ",
                      walks = "INVALID_INPUT: Number of walks of a given length: ", tail = " is not a vertex of the graph.";
    // The field with the unknown vertex is written last and left open, so that the name can be
    // appended. The two walks rows put it once in the source and once in the target, with the
    // other end valid.
    const KeyedCase cases[] = {
        {"bfs_order", R"({"edges": "A-B", "source": ")", bfs},
        {"dfs_order", R"({"edges": "A-B", "source": ")", dfs},
        {"walks_count", R"({"edges": "A-B", "target": "A", "length": 1, "source": ")", walks},
        {"walks_count", R"({"edges": "A-B", "source": "A", "length": 1, "target": ")", walks},
    };
    // Appends the name, the closing quote and the brace to complete the JSON, and builds the
    // expected message from title, shortened name and common ending.
    for (const KeyedCase& c : cases)
        EXPECT_EQ(answer(c.key, c.inputs + name + "\"}").line(), c.expected + shown + tail) << c.key << " " << c.inputs;
}

// Gives the path 1-2, 2-3 and so on up to vertex n, with n - 1 edges: n = 4 gives "1-2, 2-3, 3-4".
// For n below 2 the text is empty.
std::string path_edges(int n) {
    std::string s;
    for (int i = 1; i < n; ++i) s += (i > 1 ? ", " : "") + std::to_string(i) + "-" + std::to_string(i + 1);
    return s;
}

// On a path of 400 vertices all 399 edges are bridges, and all vertices but the two ends are
// articulation points, 400 - 2 = 398.
TEST(GraphTraversalAnswers, FourHundredVerticesAndNoMore) {
    const std::string path = R"({"edges": ")" + path_edges(400) + "\"}";
    EXPECT_EQ(answer("bridges", path).value("count"), "399");
    EXPECT_EQ(answer("articulation_points", path).value("count"), "398");
    EXPECT_EQ(answer("connected_components", path).value("count"), "1");
    // One vertex more must be refused, which fixes the limit from both sides.
    EXPECT_EQ(answer("bridges", R"({"edges": ")" + path_edges(401) + "\"}").line(),
              "INVALID_INPUT: Bridges (cut edges): at most 400 vertices.");
}

}  // namespace
}  // namespace wy::dm::testing
