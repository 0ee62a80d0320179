// graph_degrees through the engine with the real model: the edges as the
// desktop sends them (text) and as JSON, and the graph input's refusals.
#include <gtest/gtest.h>

#include "answer.hpp"

namespace wy::dm::testing {
namespace {

const std::string kDegrees = "INVALID_INPUT: Vertex degrees and degree sequence: ";

TEST(GraphDegrees, Answers) {
    const AnswerCase cases[] = {
        {R"({"edges": "A-B, A-C, B-C, C-D"})", R"(4 4 {"A":2,"B":2,"C":3,"D":1} [3,2,2,1] 3 1)"},
        {R"({"edges": [[1, 2], [1, 3], [1, 4], [2, 3]]})", R"(4 4 {"1":3,"2":2,"3":2,"4":1} [3,2,2,1] 3 1)"},
        {R"({"edges": "10-2, 2-9"})", R"(3 2 {"2":2,"9":1,"10":1} [2,1,1] 2 1)"},
        {R"({"edges": "A-B, B-A"})", kDegrees + "the edge B-A is given twice."},
        {R"({"edges": "A-B, 2-2"})", kDegrees + "self-loop at 2: simple graphs only."},
        {R"({"edges": "A-B 1, B-C 2"})", kDegrees + "this capability takes an unweighted graph: give edges without weights."},
        {R"({"edges": "A-x²"})",
         kDegrees + "the vertex name x² uses a digit other than 0-9: write vertex names with the digits 0-9 and letters."},
    };
    for (const AnswerCase& c : cases) EXPECT_EQ(answer("graph_degrees", c.inputs).line(), c.expected) << c.inputs;
}

}  // namespace
}  // namespace wy::dm::testing
