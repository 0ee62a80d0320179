// Questions about the graph structure and search capabilities in a user's own
// words: each reads as its capability with the edges (or the code) it writes,
// and is answered. Edge lists are written as lists of pairs, the form in which
// the question reader takes a graph from free text; several wordings are read
// by the word path, the others through a documented form with other values.
#include <gtest/gtest.h>

#include <string>

#include "ask/ask.hpp"
#include "model/dm_model.hpp"
#include "answer.hpp"

namespace wy::dm {
namespace {

using testing::text_at;

// Asks the real model free-text questions about graphs and compares the whole path, from reading
// to answer, with a table of expectations. One test sends each row's question through
// ask_question, checks the capability and inputs that were read, requires the outcome SOLVED, and
// uses answer_value to pick one output out of the reply. The other test compares the same
// questions with the model's documented forms and their checks, so that the first cannot pass
// merely because a wording is already documented. Both tests walk the same constant table, so a
// new row is covered by both at once.
struct Worded {
    // Serves three purposes: the text that is asked, the label of a failing row, and the text that
    // must differ from the documented questions.
    const char* question;
    const char* capability;
    // Compared as text, so spacing and number form count. The question may write [[1, 2], [2, 3]]
    // with spaces, but the expected text has none, while edges and their ends stay in the order in
    // which the question gives them. A bracketed [2,2,2] is expected back as integers, whereas the
    // bare list 1, 1, 1 is expected as [1.0,1.0,1.0].
    const char* inputs;  // the reply's "inputs" as compact JSON
    // Must equal the name in the first cell of a row of the answer's values. A misspelt name shows
    // up as <absent> in the failure, not as a wrong number.
    const char* output;  // an output of the answer
    // Text values keep their JSON quotes, so vertex labels read ["2","3"] while counts read 4. The
    // word null stands for a JSON null, as for the girth of a graph without a cycle.
    const char* value;   // its value as compact JSON
};

// Several rows have more than one correct answer in mathematics, and the table fixes the one
// expected. On the path 1-2-3-4 the sets {1,3}, {1,4} and {2,4} are all largest independent sets,
// and the row wants {1,3}. Decoding [5,5,1,1] gives 4 + 2 = 6 vertices: the smallest leaf is
// joined to each entry in turn, giving 2-5, 3-5, 4-1 and 5-1, and the last two vertices give 1-6.
// The row lists these edges sorted, with the smaller end first.
const Worded kWorded[] = {
    {"How many triangles are in the graph [[1,2],[2,3],[3,1],[3,4]]?", "graph_triangles", R"({"edges":[[1,2],[2,3],[3,1],[3,4]]})", "triangles", "1"},
    {"count the triangles of [[1,2],[2,3],[3,1]]", "graph_triangles", R"({"edges":[[1,2],[2,3],[3,1]]})", "triangles", "1"},
    {"number of triangles in the graph with edge list [[1,2],[1,3],[2,3],[3,4],[2,4]]", "graph_triangles", R"({"edges":[[1,2],[1,3],[2,3],[3,4],[2,4]]})", "triangles", "2"},
    {"How many triangles does [[1,2],[2,3],[3,1],[1,4],[4,2]] have?", "graph_triangles", R"({"edges":[[1,2],[2,3],[3,1],[1,4],[4,2]]})", "triangles", "2"},
    {"Triangle count of [[1, 2], [1, 3], [1, 4], [2, 3], [2, 4], [3, 4]].", "graph_triangles", R"({"edges":[[1,2],[1,3],[1,4],[2,3],[2,4],[3,4]]})", "triangles", "4"},
    {"Is [[1,2],[1,3],[1,4]] a tree?", "is_tree", R"({"edges":[[1,2],[1,3],[1,4]]})", "is_tree", "true"},
    {"Is the graph [[1,2],[2,3],[4,5]] a tree?", "is_tree", R"({"edges":[[1,2],[2,3],[4,5]]})", "is_tree", "false"},
    {"tree test on [[1,2],[3,4]]", "is_tree", R"({"edges":[[1,2],[3,4]]})", "is_tree", "false"},
    {"Check whether [[1, 2], [2, 3], [3, 1]] is a tree.", "is_tree", R"({"edges":[[1,2],[2,3],[3,1]]})", "is_tree", "false"},
    {"Test whether [[1, 2], [2, 3], [3, 4], [3, 5]] is a tree.", "is_tree", R"({"edges":[[1,2],[2,3],[3,4],[3,5]]})", "is_tree", "true"},
    {"What is the diameter of [[1,2],[2,3],[3,4],[4,5]]?", "graph_diameter", R"({"edges":[[1,2],[2,3],[3,4],[4,5]]})", "diameter", "4"},
    {"What is the radius of [[1, 2], [2, 3], [3, 4]]?", "graph_diameter", R"({"edges":[[1,2],[2,3],[3,4]]})", "radius", "2"},
    {"find the center of the graph [[1,2],[2,3],[3,4],[2,5]]", "graph_diameter", R"({"edges":[[1,2],[2,3],[3,4],[2,5]]})", "center", R"(["2","3"])"},
    {"Find the center of the graph [[1, 2], [2, 3], [3, 4], [4, 5], [5, 6]].", "graph_diameter", R"({"edges":[[1,2],[2,3],[3,4],[4,5],[5,6]]})", "center", R"(["3","4"])"},
    {"Find the periphery of [[1, 2], [2, 3], [2, 4]].", "graph_diameter", R"({"edges":[[1,2],[2,3],[2,4]]})", "periphery", R"(["1","3","4"])"},
    {"girth of [[1,2],[2,3],[3,4],[4,1]]", "girth", R"({"edges":[[1,2],[2,3],[3,4],[4,1]]})", "girth", "4"},
    {"shortest cycle length in [[1,2],[2,3],[3,1],[3,4]]", "girth", R"({"edges":[[1,2],[2,3],[3,1],[3,4]]})", "girth", "3"},
    {"what is the girth of the graph [[1,2],[2,3],[3,4],[4,5],[5,1]]", "girth", R"({"edges":[[1,2],[2,3],[3,4],[4,5],[5,1]]})", "girth", "5"},
    {"length of the smallest cycle of [[1,2],[2,3],[3,4],[4,1],[1,3]]", "girth", R"({"edges":[[1,2],[2,3],[3,4],[4,1],[1,3]]})", "girth", "3"},
    {"find the girth for edges [[1,2],[2,3],[3,4]]", "girth", R"({"edges":[[1,2],[2,3],[3,4]]})", "girth", "null"},
    {"how many spanning trees does [[1,2],[2,3],[3,1]] have", "spanning_tree_count", R"({"edges":[[1,2],[2,3],[3,1]]})", "spanning_trees", "3"},
    {"number of spanning trees of the graph [[1,2],[2,3],[3,4],[4,1]]", "spanning_tree_count", R"({"edges":[[1,2],[2,3],[3,4],[4,1]]})", "spanning_trees", "4"},
    {"Count the spanning trees of [[1, 2], [1, 3], [1, 4], [2, 3], [2, 4], [3, 4]].", "spanning_tree_count", R"({"edges":[[1,2],[1,3],[1,4],[2,3],[2,4],[3,4]]})", "spanning_trees", "16"},
    {"How many spanning trees does the graph [[1,2],[2,3],[3,4],[4,1],[1,3]] have?", "spanning_tree_count", R"({"edges":[[1,2],[2,3],[3,4],[4,1],[1,3]]})", "spanning_trees", "8"},
    {"number of spanning trees of [[1,2],[3,4]]", "spanning_tree_count", R"({"edges":[[1,2],[3,4]]})", "spanning_trees", "0"},
    {"Find the Prüfer code of the tree [[1, 2], [2, 3], [2, 4]].", "prufer_encode", R"({"edges":[[1,2],[2,3],[2,4]]})", "sequence", R"([2,2])"},
    {"Prufer sequence of the tree [[1, 4], [2, 4], [3, 4], [4, 5]]", "prufer_encode", R"({"edges":[[1,4],[2,4],[3,4],[4,5]]})", "sequence", R"([4,4,4])"},
    {"Encode the tree [[1, 2], [1, 3], [1, 4]] as a Prüfer sequence.", "prufer_encode", R"({"edges":[[1,2],[1,3],[1,4]]})", "sequence", R"([1,1])"},
    {"Find the Prüfer code of the tree [[0, 1], [1, 2]].", "prufer_encode", R"({"edges":[[0,1],[1,2]]})", "sequence", R"([1])"},
    {"Prufer sequence of the tree [[2, 3], [1, 2], [1, 4]]", "prufer_encode", R"({"edges":[[2,3],[1,2],[1,4]]})", "sequence", R"([2,1])"},
    {"which tree has Prüfer code [2, 2, 2]?", "prufer_decode", R"({"sequence":[2,2,2]})", "edges", R"([[1,2],[2,3],[2,4],[2,5]])"},
    {"tree with Prufer sequence 1, 1, 1", "prufer_decode", R"({"sequence":[1.0,1.0,1.0]})", "edges", R"([[1,2],[1,3],[1,4],[1,5]])"},
    {"Decode the Prüfer sequence [2, 1].", "prufer_decode", R"({"sequence":[2,1]})", "edges", R"([[1,2],[1,4],[2,3]])"},
    {"Decode the Prüfer sequence [1].", "prufer_decode", R"({"sequence":[1]})", "edges", R"([[1,2],[1,3]])"},
    {"which tree has Prüfer code [5, 5, 1, 1]?", "prufer_decode", R"({"sequence":[5,5,1,1]})", "edges", R"([[1,4],[1,5],[1,6],[2,5],[3,5]])"},
    {"maximum clique in the graph [[1,2],[2,3],[3,1],[1,4],[4,2],[4,3]]", "clique_number", R"({"edges":[[1,2],[2,3],[3,1],[1,4],[4,2],[4,3]]})", "clique", R"(["1","2","3","4"])"},
    {"maximum clique of the graph [[1,2],[1,3],[2,3],[3,4],[2,4],[1,4]]", "clique_number", R"({"edges":[[1,2],[1,3],[2,3],[3,4],[2,4],[1,4]]})", "clique", R"(["1","2","3","4"])"},
    {"What is the clique number of [[1, 2], [2, 3]]?", "clique_number", R"({"edges":[[1,2],[2,3]]})", "clique", R"(["1","2"])"},
    {"What is the largest clique in [[1, 2], [2, 3], [3, 1], [3, 4], [4, 1]]?", "clique_number", R"({"edges":[[1,2],[2,3],[3,1],[3,4],[4,1]]})", "clique", R"(["1","2","3"])"},
    {"Clique number of [[5, 2], [3, 4]]", "clique_number", R"({"edges":[[5,2],[3,4]]})", "clique", R"(["2","5"])"},
    {"independence number of [[1,2],[2,3],[3,4]]", "independence_number", R"({"edges":[[1,2],[2,3],[3,4]]})", "independent_set", R"(["1","3"])"},
    {"What is the independence number of [[1, 2], [2, 3], [3, 4], [4, 5], [5, 1]]?", "independence_number", R"({"edges":[[1,2],[2,3],[3,4],[4,5],[5,1]]})", "independent_set", R"(["1","3"])"},
    {"Find a maximum independent set of [[1, 2], [1, 3], [1, 4]].", "independence_number", R"({"edges":[[1,2],[1,3],[1,4]]})", "independent_set", R"(["2","3","4"])"},
    {"Largest independent set in [[1, 2], [2, 3], [3, 4], [4, 5]]", "independence_number", R"({"edges":[[1,2],[2,3],[3,4],[4,5]]})", "independent_set", R"(["1","3","5"])"},
    {"independence number of [[1,2],[1,3],[1,4],[2,3],[2,4],[3,4]]", "independence_number", R"({"edges":[[1,2],[1,3],[1,4],[2,3],[2,4],[3,4]]})", "independent_set", R"(["1"])"},
    {"chromatic number of [[1,2],[2,3],[3,1]]", "chromatic_number", R"({"edges":[[1,2],[2,3],[3,1]]})", "colouring", R"({"1":1,"2":2,"3":3})"},
    {"What is the chromatic number of [[1, 2], [2, 3], [3, 4], [4, 5], [5, 1]]?", "chromatic_number", R"({"edges":[[1,2],[2,3],[3,4],[4,5],[5,1]]})", "colouring", R"({"1":1,"2":2,"3":1,"4":2,"5":3})"},
    {"How many colours does [[1, 2], [2, 3], [3, 4], [4, 5], [5, 6], [6, 1]] need?", "chromatic_number", R"({"edges":[[1,2],[2,3],[3,4],[4,5],[5,6],[6,1]]})", "colouring", R"({"1":1,"2":2,"3":1,"4":2,"5":1,"6":2})"},
    {"Minimum number of colours for [[1, 2], [1, 3], [1, 4], [2, 3], [2, 4], [3, 4]]", "chromatic_number", R"({"edges":[[1,2],[1,3],[1,4],[2,3],[2,4],[3,4]]})", "colouring", R"({"1":1,"2":2,"3":3,"4":4})"},
    {"chromatic number of [[1,2]]", "chromatic_number", R"({"edges":[[1,2]]})", "colouring", R"({"1":1,"2":2})"},
    {"find a Hamiltonian cycle in [[1,2],[2,3],[3,1]]", "hamiltonian_cycle", R"({"edges":[[1,2],[2,3],[3,1]]})", "cycle", R"(["1","2","3","1"])"},
    {"Does [[1, 3], [3, 2], [2, 4], [4, 1]] have a Hamiltonian cycle?", "hamiltonian_cycle", R"({"edges":[[1,3],[3,2],[2,4],[4,1]]})", "cycle", R"(["1","3","2","4","1"])"},
    {"Is the graph [[1, 2], [2, 3], [3, 1], [1, 4]] Hamiltonian?", "hamiltonian_cycle", R"({"edges":[[1,2],[2,3],[3,1],[1,4]]})", "cycle", "null"},
    {"Hamiltonian circuit of the graph [[1, 2], [2, 3], [3, 4], [4, 1], [1, 3]]", "hamiltonian_cycle", R"({"edges":[[1,2],[2,3],[3,4],[4,1],[1,3]]})", "cycle", R"(["1","2","3","4","1"])"},
    {"find a Hamiltonian cycle in [[1,2],[2,3],[3,4],[4,5],[5,1],[1,3]]", "hamiltonian_cycle", R"({"edges":[[1,2],[2,3],[3,4],[4,5],[5,1],[1,3]]})", "cycle", R"(["1","2","3","4","5","1"])"},
};

// The named output's value in the reply's answer, as compact JSON.
std::string answer_value(const JsonValue& reply, std::string_view output) {
    // Each lookup gives a pointer that may be null, so a reply without an answer, such as a
    // refusal, ends in a readable marker and not in a null dereference.
    const JsonValue* answer = reply.find("answer");
    const JsonValue* values = answer ? answer->find("values") : nullptr;
    // The markers in angle brackets are not valid JSON, so they cannot equal an expected value.
    // They also tell two failures apart: no values at all here, and values without the wanted
    // output at the end.
    if (!values) return "<no values>";
    // A row is a list with the output's name first and its value second. The size is tested before
    // the cells are indexed, and the type before the name is read as text, so the order of the
    // conditions matters. The first row with a matching name wins.
    for (const JsonValue& row : values->items())
        if (row.items().size() >= 2 && row.items()[0].is_string() && row.items()[0].as_string() == output)
            return json_write(row.items()[1]);
    // Reached when the answer has values but none carries the wanted name, which points to a wrong
    // output name in the table or a renamed output in the model.
    return "<absent>";
}

// The checks follow the order of the work: capability, inputs, outcome, value. The first one that
// fails therefore usually shows the cause, and the later ones its effects.
TEST(GraphTheoryIIWording, ReadsCapabilityAndInputsAndAnswers) {
    for (const Worded& w : kWorded) {
        // The checks below do not stop the loop when they fail, so one run can report several
        // rows. The trace adds the question to each failure, without which the row could not be
        // told from the line number.
        SCOPED_TRACE(w.question);
        // The reply is kept for the whole iteration, since the four checks and answer_value all
        // read from this one object. The question is asked once per row.
        JsonValue r = ask_question(dm_model(), w.question);
        EXPECT_EQ(text_at(r, "capability"), w.capability);
        // This catches a reading that finds the right capability but drops or reorders an edge,
        // even where the final value would happen to agree. Losing the edge 3-4 from
        // [[1,2],[2,3],[3,1],[3,4]] would still leave one triangle.
        EXPECT_EQ(text_at(r, "inputs"), w.inputs);
        // The reply's message is added to the failure text, so a refusal explains itself in the
        // test log.
        EXPECT_EQ(text_at(r, "outcome"), "SOLVED") << text_at(r, "message");
        // Runs even when the outcome was not SOLVED. In that case answer_value gives its marker or
        // whatever value is present, and the row fails without ending the test.
        EXPECT_EQ(answer_value(r, w.output), w.value);
    }
}

// None of them is a documented question or one of its checks: each is read
// beyond the documented wording.
TEST(GraphTheoryIIWording, NoneIsADocumentedQuestion) {
    // Pairs each question with each documented form. The test needs no answers from the engine,
    // only the texts in the model.
    for (const Worded& w : kWorded)
        for (const JsonValue& f : dm_model().forms) {
            // The comparison is exact. A wording that differs from a documented one only in case,
            // spacing or punctuation still counts as different.
            EXPECT_NE(text_at(f, "q"), w.question);
            // A form need not have checks, hence the test for null. Where they exist, each check
            // carries its own question under the same key "q", and it must differ from the wording
            // too.
            if (const JsonValue* checks = f.find("checks"))
                for (const JsonValue& c : checks->items()) EXPECT_NE(text_at(c, "q"), w.question);
        }
}

}  // namespace
}  // namespace wy::dm
