// Connected components and the cycle rank, and their union-find checks.
#include <gtest/gtest.h>

#include "graph_fixture.hpp"
#include "procedures/graph_theory/graph_theory.hpp"

namespace wy::dm::testing {
namespace {

// The body's own result is handed to the check, so a row passes when the printed answer is as
// written and the check's separate computation agrees with it.
TEST(ConnectedComponents, MembersInVertexOrderComponentsByFirstMember) {
    struct Case {
        const char* edges;
        const char* result;
    };
    // The sizes run largest first while the components follow their first members, so the two
    // lists do not line up by index: the first row has sizes [3, 2] but lists the pair A, B before
    // the triple. Numeric labels sort by value, 9 before 10, and come before letters.
    const Case cases[] = {
        {"A-B, C-D, D-E", "{'count': 2, 'sizes': [3, 2], 'is_connected': False, 'components': [['A', 'B'], ['C', 'D', 'E']]}"},
        {"Q-P", "{'count': 1, 'sizes': [2], 'is_connected': True, 'components': [['P', 'Q']]}"},
        {"10-9, 2-1", "{'count': 2, 'sizes': [2, 2], 'is_connected': False, 'components': [['1', '2'], ['9', '10']]}"},
        {"b-a, 3-x", "{'count': 2, 'sizes': [2, 2], 'is_connected': False, 'components': [['3', 'x'], ['a', 'b']]}"},
        {"A-B, C-D, E-F, F-G",
         "{'count': 3, 'sizes': [3, 2, 2], 'is_connected': False, 'components': [['A', 'B'], ['C', 'D'], ['E', 'F', 'G']]}"},
        // Labels of equal value: the body's search and the check's union-find agree.
        {"0-5, 1-5, 0-01", "{'count': 1, 'sizes': [4], 'is_connected': True, 'components': [['0', '01', '1', '5']]}"},
    };
    for (const Case& c : cases) {
        PyValueResult r = row_body("connected_components", {edges(c.edges)});
        EXPECT_EQ(show(r), c.result) << c.edges;
        EXPECT_EQ(residual_of("connected_components", edge_inputs(c.edges), r.value()), 0.0) << c.edges;
    }
}

TEST(ConnectedComponents, CheckRejectsRightValuesOfTheWrongKindOrOrder) {
    InputMap in = edge_inputs("A-B, C-D, D-E");
    // Sizes stay fixed and correct, so a refusal below comes from the one argument that differs
    // from the accepted call.
    auto answer = [](PyValue count, PyValue connected, PyValue comps) {
        return D({{"count", count}, {"sizes", ints({3, 2})}, {"is_connected", connected}, {"components", comps}});
    };
    PyValue comps = L({labels({"A", "B"}), labels({"C", "D", "E"})});
    EXPECT_EQ(residual_of("connected_components", in, answer(PyValue(int64_t{2}), PyValue(false), comps)), 0.0);
    // 2.0 and, on the next line, 0 for False equal the right values as numbers, so these two fail
    // on kind alone.
    EXPECT_EQ(residual_of("connected_components", in, answer(PyValue(2.0), PyValue(false), comps)), 1.0);
    EXPECT_EQ(residual_of("connected_components", in, answer(PyValue(int64_t{2}), PyValue(int64_t{0}), comps)), 1.0);
    // The same two components with the same members; the order of the outer list is the sole
    // difference.
    PyValue swapped = L({labels({"C", "D", "E"}), labels({"A", "B"})});
    EXPECT_EQ(residual_of("connected_components", in, answer(PyValue(int64_t{2}), PyValue(false), swapped)), 1.0);
}

// The rank is edges - vertices + components. The first row gives 4 - 5 + 2 = 1, the two separate
// edges 2 - 4 + 2 = 0, and the complete graph on four vertices 6 - 4 + 1 = 3.
TEST(CycleRank, EdgesMinusVerticesPlusComponents) {
    struct Case {
        const char* edges;
        const char* result;
    };
    const Case cases[] = {
        {"A-B, B-C, C-A, D-E", "{'cyclomatic_number': 1, 'has_cycle': True}"},
        {"1-2, 2-3, 3-4", "{'cyclomatic_number': 0, 'has_cycle': False}"},
        {"A-B, C-D", "{'cyclomatic_number': 0, 'has_cycle': False}"},
        {"1-2, 1-3, 1-4, 2-3, 2-4, 3-4", "{'cyclomatic_number': 3, 'has_cycle': True}"},
    };
    for (const Case& c : cases) {
        PyValueResult r = row_body("cycle_rank", {edges(c.edges)});
        EXPECT_EQ(show(r), c.result) << c.edges;
        EXPECT_EQ(residual_of("cycle_rank", edge_inputs(c.edges), r.value()), 0.0) << c.edges;
    }
    // A triangle has rank 3 - 3 + 1 = 1. The first answer has that rank but gives has_cycle as the
    // integer 1 instead of a bool; the second has a proper bool and a rank one too high.
    InputMap in = edge_inputs("A-B, B-C, C-A");
    EXPECT_EQ(residual_of("cycle_rank", in, D({{"cyclomatic_number", PyValue(int64_t{1})}, {"has_cycle", PyValue(int64_t{1})}})), 1.0);
    EXPECT_EQ(residual_of("cycle_rank", in, D({{"cyclomatic_number", PyValue(int64_t{2})}, {"has_cycle", PyValue(true)}})), 1.0);
}

}  // namespace
}  // namespace wy::dm::testing
