// The checks of the graph structure and search capabilities handed answers no
// body would give: each must refuse them (residual 1) and accept the right one
// (residual 0).
#include <gtest/gtest.h>

#include <string>

#include "graph_fixture.hpp"

namespace wy::dm::testing {
namespace {

// Hands the checks of the graph capabilities hand-written outputs, some right and some wrong in
// one chosen way, and compares the residual that comes back. Each table row carries a capability's
// key, its edge text and the outputs to judge; the loop turns the text into an input map and
// passes all three on. The answers come from the table and not from a body, so a mistake shared by
// body and check cannot hide here. Decoding a Prüfer sequence has its own test, because its input
// is a list of numbers and not edges.
struct CheckCase {
    const char* key;
    const char* edges;
    // The literal's type is part of the case: 2, 2.0 and true become an int, a float and a bool,
    // and the checks must tell them apart.
    PyValue outputs;
    // Compared exactly, so a check has to return precisely 0 or 1.
    double residual;
    // Shown only when the case fails; it tells apart rows that share a key and edges.
    const char* why;
};

TEST(GraphStructureChecks, ResidualsOfRightAndWrongAnswers) {
    // Many wrong rows pass a simpler test, so they pin down the harder half of a check. A-B, B-C,
    // C-A, D-E has 5 vertices and 4 edges, the count of a tree, yet it is a triangle and a loose
    // edge. Colouring A to D with 1, 2, 3, 4 clashes nowhere, but D touches only C and can reuse
    // 1, so 3 colours suffice. {3, 4} is a clique, but 1, 2, 3 form a larger one. In the path
    // 1-2-3-4 the greatest distances are 3, 2, 2, 3, hence diameter 3, radius 2 and centre 2, 3.
    const CheckCase cases[] = {
        {"graph_triangles", "A-B, B-C, C-A, C-D, D-A", D({{"triangles", 2}}), 0, "right"},
        {"graph_triangles", "A-B, B-C, C-A, C-D, D-A", D({{"triangles", 3}}), 1, "one too many"},
        {"graph_triangles", "A-B, B-C, C-A, C-D, D-A", D({{"triangles", 2.0}}), 1, "a float"},
        {"is_tree", "A-B, B-C, C-A, D-E",
         D({{"is_tree", false}, {"vertices", 5}, {"edges", 4}, {"connected", false}}), 0, "right"},
        {"is_tree", "A-B, B-C, C-A, D-E",
         D({{"is_tree", true}, {"vertices", 5}, {"edges", 4}, {"connected", false}}), 1, "a tree in two pieces"},
        {"is_tree", "A-B, B-C, C-A, D-E",
         D({{"is_tree", false}, {"vertices", 5}, {"edges", 4}, {"connected", 0}}), 1, "0 is not False"},
        {"is_tree", "A-B, B-C", D({{"is_tree", true}, {"vertices", 3}, {"edges", 3}, {"connected", true}}), 1,
         "edges miscounted"},
        {"graph_diameter", "1-2, 2-3, 3-4",
         D({{"diameter", 3}, {"radius", 2}, {"center", labels({"2", "3"})}, {"periphery", labels({"1", "4"})}}), 0, "right"},
        {"graph_diameter", "1-2, 2-3, 3-4",
         D({{"diameter", 3}, {"radius", 2}, {"center", labels({"3", "2"})}, {"periphery", labels({"1", "4"})}}), 1,
         "centre out of order"},
        {"graph_diameter", "1-2, 2-3, 3-4",
         D({{"diameter", true}, {"radius", 2}, {"center", labels({"2", "3"})}, {"periphery", labels({"1", "4"})}}), 1,
         "a bool diameter"},
        {"girth", "1-2, 2-3, 3-4, 4-1, 1-5, 5-6, 6-1", D({{"girth", 3}}), 0, "right"},
        {"girth", "1-2, 2-3, 3-4, 4-1, 1-5, 5-6, 6-1", D({{"girth", 4}}), 1, "not the shortest"},
        {"girth", "1-2, 2-3", D({{"girth", None()}}), 0, "a tree: none"},
        {"girth", "1-2, 2-3", D({{"girth", 0}}), 1, "a tree: 0 is not none"},
        {"spanning_tree_count", "1-2, 2-3, 3-1", D({{"spanning_trees", 3}}), 0, "right"},
        {"spanning_tree_count", "1-2, 2-3, 3-1", D({{"spanning_trees", 4}}), 1, "wrong count"},
        {"prufer_encode", "1-4, 2-4, 3-4, 4-5, 5-6", D({{"sequence", ints({4, 4, 4, 5})}, {"vertices", 6}}), 0, "right"},
        {"prufer_encode", "1-4, 2-4, 3-4, 4-5, 5-6", D({{"sequence", ints({4, 4, 5, 4})}, {"vertices", 6}}), 1,
         "another tree's code"},
        {"prufer_encode", "1-4, 2-4, 3-4, 4-5, 5-6", D({{"sequence", ints({4, 4, 4, 9})}, {"vertices", 6}}), 1,
         "an entry beyond n"},
        {"clique_number", "1-2, 2-3, 3-1, 3-4", D({{"clique_number", 3}, {"clique", labels({"1", "2", "3"})}}), 0, "right"},
        {"clique_number", "1-2, 2-3, 3-1, 3-4", D({{"clique_number", 2}, {"clique", labels({"3", "4"})}}), 1,
         "a clique, not the largest"},
        {"clique_number", "1-2, 2-3, 3-1, 3-4", D({{"clique_number", 3}, {"clique", labels({"1", "2", "4"})}}), 1,
         "1 and 4 are not adjacent"},
        {"clique_number", "1-2, 2-3, 3-1, 3-4", D({{"clique_number", 3}, {"clique", labels({"1", "1", "2"})}}), 1,
         "a vertex twice"},
        {"independence_number", "1-2, 1-3, 1-4", D({{"independence_number", 3}, {"independent_set", labels({"2", "3", "4"})}}),
         0, "right"},
        {"independence_number", "1-2, 1-3, 1-4", D({{"independence_number", 2}, {"independent_set", labels({"2", "3"})}}),
         1, "independent, not the largest"},
        {"independence_number", "1-2, 1-3, 1-4", D({{"independence_number", 3}, {"independent_set", labels({"2", "3", "9"})}}),
         1, "9 is no vertex"},
        {"chromatic_number", "A-B, B-C, C-A, C-D",
         D({{"chromatic_number", 3}, {"colouring", D({{"A", 1}, {"B", 2}, {"C", 3}, {"D", 1}})}}), 0, "right"},
        {"chromatic_number", "A-B, B-C, C-A, C-D",
         D({{"chromatic_number", 4}, {"colouring", D({{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}})}}), 1, "not the fewest"},
        {"chromatic_number", "A-B, B-C, C-A, C-D",
         D({{"chromatic_number", 3}, {"colouring", D({{"A", 1}, {"B", 2}, {"C", 3}, {"D", 3}})}}), 1, "C and D alike"},
        {"chromatic_number", "A-B, B-C, C-A, C-D",
         D({{"chromatic_number", 3}, {"colouring", D({{"A", 1}, {"B", 2}, {"C", 3}})}}), 1, "D uncoloured"},
        {"chromatic_number", "A-B, B-C, C-A, C-D",
         D({{"chromatic_number", 3.0}, {"colouring", D({{"A", 1}, {"B", 2}, {"C", 3}, {"D", 1}})}}), 1, "a float count"},
        {"hamiltonian_cycle", "A-B, B-C, C-D, D-A, A-C",
         D({{"exists", true}, {"cycle", labels({"A", "B", "C", "D", "A"})}}), 0, "right"},
        {"hamiltonian_cycle", "A-B, B-C, C-D, D-A, A-C",
         D({{"exists", true}, {"cycle", labels({"A", "C", "B", "D", "A"})}}), 1, "B-D is no edge"},
        {"hamiltonian_cycle", "A-B, B-C, C-D, D-A, A-C", D({{"exists", false}, {"cycle", None()}}), 1,
         "a cycle exists"},
        {"hamiltonian_cycle", "1-2, 2-3, 3-1, 3-4", D({{"exists", false}, {"cycle", None()}}), 0, "none exists"},
        {"hamiltonian_cycle", "1-2, 2-3, 3-1, 3-4", D({{"exists", false}, {"cycle", L({})}}), 1, "[] is not none"},
        {"hamiltonian_cycle", "1-2, 2-3, 3-1, 3-4", D({{"exists", 1}, {"cycle", None()}}), 1, "1 is not True"},
    };
    for (const CheckCase& c : cases)
        EXPECT_EQ(residual_of(c.key, edge_inputs(c.edges), c.outputs), c.residual) << c.key << ": " << c.why;
}

// A sequence of k entries over 1..k+2 stands for exactly one labelled tree, so the four entries
// here fix six vertices and five edges.
TEST(GraphStructureChecks, PruferDecodeResiduals) {
    InputMap code{{"sequence", CoercedInput{CoercedInput::Vector{{4, 4, 4, 5}}}}};
    // Each step joins the smallest remaining leaf to the next entry: 1, 2 and 3 never occur in 4,
    // 4, 4, 5 and go to 4 in turn, then 4 is a leaf and goes to 5, and 5-6 is left over.
    const PyValue right = nested({{1, 4}, {2, 4}, {3, 4}, {4, 5}, {5, 6}});
    EXPECT_EQ(residual_of("prufer_decode", code, D({{"edges", right}, {"vertices", 6}})), 0);
    // Still a tree on six vertices, but moving 3 from 4 to 5 makes its code 4, 4, 5, 5.
    EXPECT_EQ(residual_of("prufer_decode", code, D({{"edges", nested({{1, 4}, {2, 4}, {3, 5}, {4, 5}, {5, 6}})}, {"vertices", 6}})),
              1);  // another tree
    // The right set of edges with the first two swapped: the order of the list is part of the
    // answer.
    EXPECT_EQ(residual_of("prufer_decode", code, D({{"edges", nested({{2, 4}, {1, 4}, {3, 4}, {4, 5}, {5, 6}})}, {"vertices", 6}})),
              1);  // not sorted
    // Five edges as expected, but 4-5 stands twice and 6 is never reached, so a count of edges
    // alone would let it through.
    EXPECT_EQ(residual_of("prufer_decode", code, D({{"edges", nested({{1, 4}, {2, 4}, {3, 4}, {4, 5}, {4, 5}})}, {"vertices", 6}})),
              1);  // no tree at all
    EXPECT_EQ(residual_of("prufer_decode", code, D({{"edges", right}, {"vertices", 7}})), 1);
}

}  // namespace
}  // namespace wy::dm::testing
