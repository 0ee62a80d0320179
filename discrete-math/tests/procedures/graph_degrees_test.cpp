// The degree census and its recount from the raw edges.
#include <gtest/gtest.h>

#include "graph_fixture.hpp"
#include "procedures/graph_theory/graph_theory.hpp"

namespace wy::dm::testing {
namespace {

// Runs the graph_degrees body on edge text and compares its whole printed dict, then hands the
// matching check one right answer and altered copies of it. The check answers with a residual: 0
// for the true census, 1 for a wrong one. The shared fixture turns the same text into the runtime
// list the body takes and into the input map the check reads.
TEST(GraphDegrees, CountsEachVertexInVertexOrder) {
    struct Case {
        const char* edges;
        const char* result;
    };
    const Case cases[] = {
        {"A-B, A-C, B-C, C-D",
         "{'vertices': 4, 'edges': 4, 'degrees': {'A': 2, 'B': 2, 'C': 3, 'D': 1}, 'degree_sequence': [3, 2, 2, 1], "
         "'max_degree': 3, 'min_degree': 1}"},
        {"10-2, 2-9",
         "{'vertices': 3, 'edges': 2, 'degrees': {'2': 2, '9': 1, '10': 1}, 'degree_sequence': [2, 1, 1], "
         "'max_degree': 2, 'min_degree': 1}"},
        {"P-Q", "{'vertices': 2, 'edges': 1, 'degrees': {'P': 1, 'Q': 1}, 'degree_sequence': [1, 1], 'max_degree': 1, "
                "'min_degree': 1}"},
    };
    // The comparison is on printed text, so key order counts: 10-2, 2-9 must list '2', '9', '10'
    // by value, where plain text order would put '10' first.
    for (const Case& c : cases) EXPECT_EQ(show(row_body("graph_degrees", {edges(c.edges)})), c.result) << c.edges;
    EXPECT_EQ(refusal_of(row_body("graph_degrees", {edges("A-B, B-A")})), "the edge B-A is given twice");
}

TEST(GraphDegrees, CheckRecountsFromTheEdges) {
    InputMap in = edge_inputs("A-B, A-C, B-C, C-D");
    PyValue right = row_body("graph_degrees", {edges("A-B, A-C, B-C, C-D")}).value();
    EXPECT_EQ(residual_of("graph_degrees", in, right), 0.0);
    // Copies the right answer with one value replaced, keeping the key order. A key that is not in
    // the dict changes nothing, so a misspelt one would yield the right answer again.
    auto with = [&](std::string_view key, PyValue v) {
        std::vector<std::pair<PyValue, PyValue>> pairs;
        for (const auto& [k, x] : right.dict_items()) pairs.emplace_back(k, k == PyValue(key) ? v : x);
        return py_dict_from_vec(std::move(pairs));
    };
    EXPECT_EQ(residual_of("graph_degrees", in, with("max_degree", PyValue(3.0))), 1.0);  // a float is no count
    EXPECT_EQ(residual_of("graph_degrees", in, with("edges", PyValue(int64_t{5}))), 1.0);
    EXPECT_EQ(residual_of("graph_degrees", in, with("min_degree", PyValue(int64_t{2}))), 1.0);
    // The right numbers in ascending order: the sequence must run from the highest degree down,
    // [3, 2, 2, 1].
    EXPECT_EQ(residual_of("graph_degrees", in, with("degree_sequence", ints({1, 2, 2, 3}))), 1.0);
    EXPECT_EQ(residual_of("graph_degrees", in, D({{"vertices", PyValue(int64_t{4})}})), 1.0);  // outputs missing
}

}  // namespace
}  // namespace wy::dm::testing
