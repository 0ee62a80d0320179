// Walks of a given length, counted forward in the body and backward in the check.
#include <gtest/gtest.h>

#include "graph_fixture.hpp"
#include "procedures/graph_theory/graph_theory.hpp"

namespace wy::dm::testing {
namespace {

// Checks the walks_count procedure from two sides. Each table row goes to the procedure body as
// positional arguments, and the count it returns is compared as text. The same row, now as named
// inputs, goes with the body's own result to the residual check, where 0.0 means agreement. A
// second test feeds bad inputs to pin which refusal comes first, then hands the check wrong
// answers that must score 1.0.
struct WalkCase {
    const char* edges;
    const char* source;
    const char* target;
    int64_t length;
    // When true, 1-2 is an arc from 1 to 2 only, so 2 to 3 in two steps counts 0: nothing leaves
    // 3.
    bool directed;
    // Held as text because the count at length 200 has 60 digits.
    const char* walks;  // or the refusal
};

const WalkCase kWalks[] = {
    {"A-B, B-C, C-A", "A", "B", 3, false, "3"},
    {"A-B, B-C, C-A", "A", "B", 4, false, "5"},
    {"A-B, B-C, C-A", "A", "A", 0, false, "1"},
    {"A-B, B-C, C-A", "A", "B", 0, false, "0"},
    {"A-B", "A", "A", 2, false, "1"},
    {"A-B", "A", "A", 3, false, "0"},
    {"1-2, 2-3, 1-3", "1", "3", 2, true, "1"},
    {"1-2, 2-3, 1-3", "1", "3", 3, true, "0"},
    {"1-2, 2-3, 1-3", "2", "3", 2, true, "0"},
    {"1-2, 2-3, 1-3", "1", "3", 2, false, "1"},
    {"1-2, 2-3, 1-3", " 1 ", "3", 1, true, "1"},
    // Closed walks on a triangle: (2^k + 2(-1)^k) / 3, far beyond 64 bits at k = 200.
    {"A-B, B-C, C-A", "A", "A", 200, false, "535646014752996758513987364113720867507400997927597611767126"},
};

TEST(WalksCount, CountsExactly) {
    for (const WalkCase& c : kWalks) {
        SCOPED_TRACE(std::string(c.edges) + " " + c.source + "->" + c.target);
        PyValueResult r = row_body("walks_count", {edges(c.edges), PyValue(std::string_view(c.source)), PyValue(std::string_view(c.target)),
                                      PyValue(c.length), PyValue(c.directed)});
        EXPECT_EQ(show(item(r.value(), "walks")), c.walks);
        InputMap in = edge_inputs(c.edges, {{"source", text_value(c.source)}, {"target", text_value(c.target)},
                                            {"length", int_value(c.length)}, {"directed", bool_value(c.directed)}});
        EXPECT_EQ(residual_of("walks_count", in, r.value()), 0.0);
    }
}

TEST(WalksCount, RefusesInTheirOrder) {
    auto refusal = [](const char* e, const char* s, const char* t, int64_t k) {
        return refusal_of(row_body("walks_count", {edges(e), PyValue(std::string_view(s)), PyValue(std::string_view(t)), PyValue(k), PyValue(false)}));
    };
    EXPECT_EQ(refusal("1-2, 2-3", "1", "4", 2), "4 is not a vertex of the graph");
    EXPECT_EQ(refusal("1-2, 2-3", "5", "4", 2), "5 is not a vertex of the graph");
    // Both vertices are unknown here too, so this pins the length limit as tested before the
    // vertices.
    EXPECT_EQ(refusal("1-2, 2-3", "5", "4", 201), "length must be at most 200 in size");
    EXPECT_EQ(refusal("1-2, 2-3", "1", "2", -1), "length must be at least 0");
    // Loop, length and vertices are all bad; the loop must be reported first.
    EXPECT_EQ(refusal("1-1", "5", "4", 201), "self-loop at 1: simple graphs only");
    InputMap in = edge_inputs("A-B, B-C, C-A", {{"source", text_value("A")}, {"target", text_value("B")}, {"length", int_value(3)}});
    // The true count is 3, so 3.0 is rejected for being a float; the next line has the right type
    // but the wrong value.
    EXPECT_EQ(residual_of("walks_count", in, D({{"walks", PyValue(3.0)}})), 1.0);
    EXPECT_EQ(residual_of("walks_count", in, D({{"walks", PyValue(int64_t{4})}})), 1.0);
}

}  // namespace
}  // namespace wy::dm::testing
