// Graph theory questions in a user's own words on the real pack. The question
// reader takes an edge list written as a list of number pairs ([[1,2],[2,3]]);
// each wording reads as its capability with exactly that edge list and is
// answered, with the value of the result it asks for. None is a documented
// question.
#include <gtest/gtest.h>

#include <string>

#include "ask/ask.hpp"
#include "model/dm_model.hpp"
#include "answer.hpp"

namespace wy::dm {
namespace {

using testing::text_at;

// Sends free-text graph questions to the real model and checks how they are read and what is
// answered. Each row of the table goes through ask_question once, and the reply must come from the
// reader with the stated capability, inputs and outcome. For solved rows asked_value then takes
// the output that the reply itself names as its target and joins name and value into one text. The
// comparison thus covers the choice of the result as well as the result. Rows that lack a vertex
// expect a request for input and carry no value.
struct Worded {
    // Also serves as the label of the row in a failure. The wording decides more than the
    // capability: "number of", "sizes of" and a plain "connected components" over the same edges
    // ask for three different outputs.
    const char* question;
    // The same output name can belong to two capabilities. has_cycle is expected from cycle_rank
    // when the question says undirected graph and from directed_cycle when it says directed graph,
    // so this column and the asked one are both needed.
    const char* capability;
    // Compared as text, so the order of the keys and the spacing count. For a row that needs more
    // input it holds just what was read: the walks question keeps "edges" and "length":3 and
    // leaves out the two vertices.
    const char* inputs;    // the reply's "inputs" as compact JSON
    // Either SOLVED or NEEDS_INPUT in this table. A row with NEEDS_INPUT must leave the asked
    // column null, because there is no answer to compare.
    const char* outcome;
    // The name before the equals sign is the output that the reader must pick by itself, and the
    // text after it is the value as compact JSON. A null pointer, not an empty text, switches this
    // check off.
    const char* asked;     // "output=value" of the result the question asks for, when SOLVED
};

// Some expected values worked out: for [[1,2],[2,3],[3,1],[4,5]] the cyclomatic number is edges
// minus vertices plus components, 4 - 5 + 2 = 1. In the star [[1,2],[1,3],[1,4]] the centre has
// degree 3 and the leaves degree 1, so all 4 vertices are odd. The degrees [4,4,1,1] are not
// graphical, since a simple graph on 4 vertices has no degree above 3. Sizes are listed largest
// first, so the components {1,2} and {3,4,5} give [3,2] although the smaller one is listed first.
const Worded kWorded[] = {
    {"degree sequence of the graph [[1,2],[2,3],[3,1],[3,4]]", "graph_degrees", R"({"edges":[[1,2],[2,3],[3,1],[3,4]]})", "SOLVED", R"(degree_sequence=[3,2,2,1])"},
    {"What is the maximum degree in the graph with edges [[1,2],[1,3],[1,4]]?", "graph_degrees", R"({"edges":[[1,2],[1,3],[1,4]]})", "SOLVED", R"(max_degree=3)"},
    {"minimum degree of the graph [[1,2],[2,3],[3,4]]", "graph_degrees", R"({"edges":[[1,2],[2,3],[3,4]]})", "SOLVED", R"(min_degree=1)"},
    {"the maximum degree of [[1,2],[1,3],[2,3],[3,4]]", "graph_degrees", R"({"edges":[[1,2],[1,3],[2,3],[3,4]]})", "SOLVED", R"(max_degree=3)"},
    {"degree sequence of [[5,6],[6,7],[7,5]]", "graph_degrees", R"({"edges":[[5,6],[6,7],[7,5]]})", "SOLVED", R"(degree_sequence=[2,2,2])"},
    {"how many connected components in the graph [[1,2],[3,4],[4,5]]", "connected_components", R"({"edges":[[1,2],[3,4],[4,5]]})", "SOLVED", R"(components=[["1","2"],["3","4","5"]])"},
    {"number of connected components of the graph [[1,2],[3,4],[4,5]]", "connected_components", R"({"edges":[[1,2],[3,4],[4,5]]})", "SOLVED", R"(count=2)"},
    {"the component sizes of the graph [[1,2],[3,4],[4,5]]", "connected_components", R"({"edges":[[1,2],[3,4],[4,5]]})", "SOLVED", R"(sizes=[3,2])"},
    {"connected components of the graph [[1,2],[3,4]]", "connected_components", R"({"edges":[[1,2],[3,4]]})", "SOLVED", R"(components=[["1","2"],["3","4"]])"},
    {"the sizes of the components of [[1,2],[3,4],[4,5]]", "connected_components", R"({"edges":[[1,2],[3,4],[4,5]]})", "SOLVED", R"(sizes=[3,2])"},
    {"cyclomatic number for [[1,2],[2,3],[3,1]]", "cycle_rank", R"({"edges":[[1,2],[2,3],[3,1]]})", "SOLVED", R"(cyclomatic_number=1)"},
    {"the cyclomatic number of [[1,2],[2,3],[3,1],[4,5]]", "cycle_rank", R"({"edges":[[1,2],[2,3],[3,1],[4,5]]})", "SOLVED", R"(cyclomatic_number=1)"},
    {"compute the cyclomatic number of [[1,2],[1,3],[1,4],[2,3]]", "cycle_rank", R"({"edges":[[1,2],[1,3],[1,4],[2,3]]})", "SOLVED", R"(cyclomatic_number=1)"},
    {"what is the cyclomatic number of [[1,2],[2,3],[3,1],[1,4]]", "cycle_rank", R"({"edges":[[1,2],[2,3],[3,1],[1,4]]})", "SOLVED", R"(cyclomatic_number=1)"},
    {"has_cycle for the undirected graph [[1,2],[2,3],[3,4]]", "cycle_rank", R"({"edges":[[1,2],[2,3],[3,4]]})", "SOLVED", R"(has_cycle=false)"},
    {"find the bridges in the graph [[1,2],[2,3],[3,1],[3,4]]", "bridges", R"({"edges":[[1,2],[2,3],[3,1],[3,4]]})", "SOLVED", R"(bridges=[["3","4"]])"},
    {"bridges of the graph [[1,2],[2,3],[3,4]]", "bridges", R"({"edges":[[1,2],[2,3],[3,4]]})", "SOLVED", R"(bridges=[["1","2"],["2","3"],["3","4"]])"},
    {"the bridges of the graph [[1,2],[2,3],[3,1]]", "bridges", R"({"edges":[[1,2],[2,3],[3,1]]})", "SOLVED", R"(bridges=[])"},
    {"the bridge list of [[1,2],[2,3],[3,1],[3,4]]", "bridges", R"({"edges":[[1,2],[2,3],[3,1],[3,4]]})", "SOLVED", R"(bridges=[["3","4"]])"},
    {"the bridges in [[1,2],[2,3],[3,4],[4,1],[4,5]]", "bridges", R"({"edges":[[1,2],[2,3],[3,4],[4,1],[4,5]]})", "SOLVED", R"(bridges=[["4","5"]])"},
    {"articulation point count of [[1,2],[2,3],[3,4]]", "articulation_points", R"({"edges":[[1,2],[2,3],[3,4]]})", "SOLVED", R"(count=2)"},
    {"the articulation points count for [[1,2],[2,3],[3,1],[3,4]]", "articulation_points", R"({"edges":[[1,2],[2,3],[3,1],[3,4]]})", "SOLVED", R"(count=1)"},
    {"what is the articulation point count of [[1,2],[1,3],[1,4]]", "articulation_points", R"({"edges":[[1,2],[1,3],[1,4]]})", "SOLVED", R"(count=1)"},
    {"the count of articulation points in [[1,2],[2,3]]", "articulation_points", R"({"edges":[[1,2],[2,3]]})", "SOLVED", R"(count=1)"},
    {"ascending articulation points of [[1,2],[2,3],[3,4],[4,5]]", "articulation_points", R"({"edges":[[1,2],[2,3],[3,4],[4,5]]})", "SOLVED", R"(points=["2","3","4"])"},
    {"topological sort for the DAG [[4,1],[4,2],[1,3]]", "topological_sort", R"({"edges":[[4,1],[4,2],[1,3]]})", "SOLVED", R"(vertices=4)"},
    {"the vertices of a topological sort of [[1,2],[3,2]]", "topological_sort", R"({"edges":[[1,2],[3,2]]})", "SOLVED", R"(vertices=3)"},
    {"compute a topological sort of the DAG [[2,1],[3,1],[1,4]]", "topological_sort", R"({"edges":[[2,1],[3,1],[1,4]]})", "SOLVED", R"(vertices=4)"},
    {"lexicographically smallest topological order of [[3,1],[2,1]]", "topological_sort", R"({"edges":[[3,1],[2,1]]})", "SOLVED", R"(order=["2","3","1"])"},
    {"the lexicographically smallest topological order of the directed graph [[1,2],[1,3],[3,4],[2,4]]", "topological_sort", R"({"edges":[[1,2],[1,3],[3,4],[2,4]]})", "SOLVED", R"(order=["1","2","3","4"])"},
    {"cycle detection in the directed graph [[1,2],[2,3],[3,1]]", "directed_cycle", R"({"edges":[[1,2],[2,3],[3,1]]})", "SOLVED", R"(has_cycle=true)"},
    {"cycle detection for the DAG [[1,2],[2,3]]", "directed_cycle", R"({"edges":[[1,2],[2,3]]})", "SOLVED", R"(has_cycle=false)"},
    {"has_cycle for the directed graph [[1,2],[2,1]]", "directed_cycle", R"({"edges":[[1,2],[2,1]]})", "SOLVED", R"(has_cycle=true)"},
    {"is_dag for the directed graph [[1,2],[2,3]]", "directed_cycle", R"({"edges":[[1,2],[2,3]]})", "SOLVED", R"(is_dag=true)"},
    {"cycle detection for the directed graph [[1,3],[3,2],[2,1]]", "directed_cycle", R"({"edges":[[1,3],[3,2],[2,1]]})", "SOLVED", R"(has_cycle=true)"},
    {"the strongly connected components of [[1,2],[2,1],[3,1]]", "strongly_connected", R"({"edges":[[1,2],[2,1],[3,1]]})", "SOLVED", R"(components=[["1","2"],["3"]])"},
    {"find the strongly connected components of [[1,2],[2,3],[3,2]]", "strongly_connected", R"({"edges":[[1,2],[2,3],[3,2]]})", "SOLVED", R"(components=[["1"],["2","3"]])"},
    {"number of strongly connected components of [[1,2],[2,3],[3,1],[4,1]]", "strongly_connected", R"({"edges":[[1,2],[2,3],[3,1],[4,1]]})", "SOLVED", R"(count=2)"},
    {"the number of strongly connected components of the directed graph [[1,2],[2,1],[2,3]]", "strongly_connected", R"({"edges":[[1,2],[2,1],[2,3]]})", "SOLVED", R"(count=2)"},
    {"the sizes of the strongly connected components of [[1,2],[2,1],[2,3]]", "strongly_connected", R"({"edges":[[1,2],[2,1],[2,3]]})", "SOLVED", R"(sizes=[2,1])"},
    {"Euler circuit of the graph [[1,2],[2,3],[3,1]]", "eulerian", R"({"edges":[[1,2],[2,3],[3,1]]})", "SOLVED", R"(has_circuit=true)"},
    {"the Euler path of the graph [[1,2],[1,3]]", "eulerian", R"({"edges":[[1,2],[1,3]]})", "SOLVED", R"(has_path=true)"},
    {"Euler circuit for the graph [[1,2],[2,3],[3,4],[4,1]]", "eulerian", R"({"edges":[[1,2],[2,3],[3,4],[4,1]]})", "SOLVED", R"(has_circuit=true)"},
    {"Euler path of the graph [[1,2],[2,3],[3,4]]", "eulerian", R"({"edges":[[1,2],[2,3],[3,4]]})", "SOLVED", R"(has_path=true)"},
    {"odd vertices of [[1,2],[1,3],[1,4]] for an Euler path", "eulerian", R"({"edges":[[1,2],[1,3],[1,4]]})", "SOLVED", R"(odd_vertices=4)"},
    {"bipartiteness test for the graph [[1,2],[2,3]]", "bipartite", R"({"edges":[[1,2],[2,3]]})", "SOLVED", R"(is_bipartite=true)"},
    {"the bipartiteness test of [[1,2],[2,3],[3,1]]", "bipartite", R"({"edges":[[1,2],[2,3],[3,1]]})", "SOLVED", R"(is_bipartite=false)"},
    {"bipartiteness test of [[1,2],[3,4],[4,5],[5,3]]", "bipartite", R"({"edges":[[1,2],[3,4],[4,5],[5,3]]})", "SOLVED", R"(is_bipartite=false)"},
    {"bipartiteness test for the graph [[1,2],[2,3],[3,4],[4,1]]", "bipartite", R"({"edges":[[1,2],[2,3],[3,4],[4,1]]})", "SOLVED", R"(is_bipartite=true)"},
    {"the bipartiteness test of [[1,2],[2,3],[3,4],[4,5]]", "bipartite", R"({"edges":[[1,2],[2,3],[3,4],[4,5]]})", "SOLVED", R"(is_bipartite=true)"},
    {"is_graphical for the degree sequence [2,2,2,2]", "graphical_sequence", R"({"degrees":[2,2,2,2]})", "SOLVED", R"(is_graphical=true)"},
    {"is_graphical of the degrees [2,2]", "graphical_sequence", R"({"degrees":[2,2]})", "SOLVED", R"(is_graphical=false)"},
    {"is_graphical for the proposed degrees [4,4,1,1]", "graphical_sequence", R"({"degrees":[4,4,1,1]})", "SOLVED", R"(is_graphical=false)"},
    {"is_graphical for the sequence [3,3,2,2,2]", "graphical_sequence", R"({"degrees":[3,3,2,2,2]})", "SOLVED", R"(is_graphical=true)"},
    {"is_graphical for degrees [3,1,1,1]", "graphical_sequence", R"({"degrees":[3,1,1,1]})", "SOLVED", R"(is_graphical=true)"},
    // A start or end vertex is a text input, and the reader places no number
    // word in a text input: these read as their capability with the edge list
    // and ask for the vertices.
    {"breadth-first search order of the graph [[1,2],[1,3],[2,4]] from 1", "bfs_order", R"({"edges":[[1,2],[1,3],[2,4]]})", "NEEDS_INPUT", nullptr},
    {"BFS of [[1,2],[2,3]] starting at vertex 1", "bfs_order", R"({"edges":[[1,2],[2,3]]})", "NEEDS_INPUT", nullptr},
    {"depth-first search order of [[1,2],[2,3],[3,4]] from 2", "dfs_order", R"({"edges":[[1,2],[2,3],[3,4]]})", "NEEDS_INPUT", nullptr},
    {"DFS of [[1,2],[1,3]] from vertex 1", "dfs_order", R"({"edges":[[1,2],[1,3]]})", "NEEDS_INPUT", nullptr},
    {"number of walks of length 3 from 1 to 2 in the graph [[1,2],[2,3],[3,1]]", "walks_count", R"({"edges":[[1,2],[2,3],[3,1]],"length":3})", "NEEDS_INPUT", nullptr},
    {"walks of length 2 between 1 and 3 in [[1,2],[2,3]]", "walks_count", R"({"edges":[[1,2],[2,3]],"length":2})", "NEEDS_INPUT", nullptr},
};

// The asked output's value in the answer, as "output=value".
std::string asked_value(const JsonValue& reply) {
    // The lookup gives a null pointer when the reply has no answer, which is tested before
    // anything is read from it.
    const JsonValue* answer = reply.find("answer");
    // The marker has no equals sign, so it cannot match an entry of the asked column. A failure
    // then shows at once that the answer was missing and not merely different.
    if (!answer) return "<no answer>";
    // The output's name comes from the reply and not from the table. If the reader chose count
    // where the question asked for sizes, the result would be count=2 against sizes=[3,2], and the
    // row would fail although both numbers are right for the graph.
    std::string target = text_at(reply, "target");
    // An answer may come without values, so this pointer is tested as well before the loop. Both
    // that case and a target without a row end at the last return.
    const JsonValue* values = answer->find("values");
    // Each row holds an output's name and then its value. The search stops at the first row whose
    // name equals the target, and the size is tested before either cell is used.
    if (values)
        for (const JsonValue& row : values->items())
            if (row.items().size() >= 2 && row.items()[0].as_string() == target)
                return target + "=" + json_write(row.items()[1]);
    // Names the target that was not found, so the failure shows what the reader chose even though
    // there is no value for it.
    return "<no " + target + ">";
}

// Covers both solved questions and those that stop for a missing vertex. The reading, capability,
// inputs and outcome are checked in both cases, and the value only where the row has one.
TEST(GraphTheoryWording, ReadsCapabilityAndEdgesAndAnswers) {
    for (const Worded& w : kWorded) {
        // A failed check does not end the loop, and the trace puts the question into each failure
        // so that several bad rows in one run stay distinguishable.
        SCOPED_TRACE(w.question);
        // One reply per question supplies all the checks below, so they describe the same reading.
        JsonValue r = ask_question(dm_model(), w.question);
        // Requires that the reader produced the interpretation. A question that reached the right
        // capability in another way would fail here even with a correct answer.
        EXPECT_EQ(text_at(r, "reading"), "reader");
        EXPECT_EQ(text_at(r, "capability"), w.capability);
        // Holds for unfinished questions too: the edges must have been read in full although the
        // start vertex is still wanted.
        EXPECT_EQ(text_at(r, "inputs"), w.inputs);
        // The expected outcome comes from the row because the table mixes two kinds. The message
        // is printed on failure and tells why a question was refused or what it still needs.
        EXPECT_EQ(text_at(r, "outcome"), w.outcome) << text_at(r, "message");
        // The guard is necessary, since the rows with NEEDS_INPUT hold a null pointer here and
        // comparing a string with a null character pointer is undefined. The six rows about search
        // orders and walks skip this check.
        if (w.asked) EXPECT_EQ(asked_value(r), w.asked);
    }
}

}  // namespace
}  // namespace wy::dm
