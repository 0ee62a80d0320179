// Euler tours, bipartiteness and graphical degree sequences, with their checks.
#include <gtest/gtest.h>

#include "graph_fixture.hpp"
#include "procedures/graph_theory/graph_theory.hpp"

namespace wy::dm::testing {
namespace {

// Runs the Eulerian, bipartite and degree-sequence procedures on small hand-made inputs and passes
// each answer to the matching check, where residual 0.0 means accepted and 1.0 rejected. Wrong or
// wrongly typed answers are also fed to the checks, so a check that accepted everything would fail
// here. Graph cases start as edge text, which is parsed once for the body and once for the check.
// Degree sequences go to their procedure as float lists, and the last test enumerates short ones
// exhaustively.
TEST(Eulerian, DegreesAndConnectivity) {
    struct Case {
        const char* edges;
        const char* result;
    };
    // Degrees alone do not decide: two separate triangles have 0 odd vertices but no circuit,
    // because they are not connected. In the star, C has degree 4 and each leaf degree 1, so 4
    // vertices are odd and even a path is ruled out.
    const Case cases[] = {
        {"A-B, B-C, C-A, C-D, D-E, E-C", "{'odd_vertices': 0, 'connected': True, 'has_circuit': True, 'has_path': True}"},
        {"1-2, 2-3, 3-4", "{'odd_vertices': 2, 'connected': True, 'has_circuit': False, 'has_path': True}"},
        {"C-1, C-2, C-3, C-4", "{'odd_vertices': 4, 'connected': True, 'has_circuit': False, 'has_path': False}"},
        {"1-2, 3-4", "{'odd_vertices': 4, 'connected': False, 'has_circuit': False, 'has_path': False}"},
        {"A-B, B-C, C-A, D-E, E-F, F-D", "{'odd_vertices': 0, 'connected': False, 'has_circuit': False, 'has_path': False}"},
    };
    for (const Case& c : cases) {
        PyValueResult r = row_body("eulerian", {edges(c.edges)});
        EXPECT_EQ(show(r), c.result) << c.edges;
        EXPECT_EQ(residual_of("eulerian", edge_inputs(c.edges), r.value()), 0.0) << c.edges;
    }
    InputMap in = edge_inputs("1-2, 2-3, 3-4");
    EXPECT_EQ(residual_of("eulerian", in, D({{"odd_vertices", PyValue(int64_t{2})}, {"connected", PyValue(true)},
                                            {"has_circuit", PyValue(true)}, {"has_path", PyValue(true)}})),
              1.0);
    // Every value here is right for the path 1-2-3-4; only the float 2.0 in place of the int 2
    // earns the rejection.
    EXPECT_EQ(residual_of("eulerian", in, D({{"odd_vertices", PyValue(2.0)}, {"connected", PyValue(true)},
                                            {"has_circuit", PyValue(false)}, {"has_path", PyValue(true)}})),
              1.0);
}

TEST(Bipartite, OddCyclesDecide) {
    struct Case {
        const char* edges;
        bool bipartite;
    };
    // In the last case the triangle 3-4-5 lies apart from the edge 1-2, so a colouring that stayed
    // in the first component would miss it.
    const Case cases[] = {
        {"A-B, B-C, C-D, D-A", true}, {"1-2, 2-3, 3-4, 4-5, 5-1", false}, {"A-B, B-C, C-A", false},
        {"A-B, B-C, C-D, D-A, A-C", false}, {"1-2, 1-3, 3-4", true}, {"P-Q", true}, {"1-2, 3-4, 4-5, 5-3", false},
    };
    for (const Case& c : cases) {
        PyValueResult r = row_body("bipartite", {edges(c.edges)});
        EXPECT_EQ(show(r), c.bipartite ? "{'is_bipartite': True}" : "{'is_bipartite': False}") << c.edges;
        EXPECT_EQ(residual_of("bipartite", edge_inputs(c.edges), r.value()), 0.0) << c.edges;
    }
    EXPECT_EQ(residual_of("bipartite", edge_inputs("A-B, B-C, C-A"), D({{"is_bipartite", PyValue(true)}})), 1.0);
    // P-Q is bipartite, so the int 1 is refused for its type: the check wants a real bool.
    EXPECT_EQ(residual_of("bipartite", edge_inputs("P-Q"), D({{"is_bipartite", PyValue(int64_t{1})}})), 1.0);
}

InputMap degree_inputs(std::vector<double> d) {
    InputMap m;
    m["degrees"] = CoercedInput{CoercedInput::Vector{std::move(d)}};
    return m;
}

TEST(GraphicalSequence, HavelHakimiAgainstErdosGallai) {
    struct Case {
        std::vector<double> degrees;
        bool graphical;
    };
    // An even sum is not enough: 4, 4, 1, 1 adds up to 10, but a vertex of degree 4 needs four
    // neighbours and only three exist.
    const Case cases[] = {
        {{3, 3, 2, 2, 2}, true}, {{4, 4, 1, 1}, false}, {{1}, false}, {{1, 1}, true}, {{2, 2}, false},
        {{0}, true}, {{0, 0, 0}, true}, {{2, 2, 3, 3, 2}, true}, {{3, 3, 3, 1}, false},
    };
    for (const Case& c : cases) {
        PyValue in = py_list_from_floats(c.degrees);
        PyValueResult r = graphical_sequence(in);
        EXPECT_EQ(show(r), c.graphical ? "{'is_graphical': True}" : "{'is_graphical': False}");
        EXPECT_EQ(residual_of("graphical_sequence", degree_inputs(c.degrees), r.value()), 0.0);
        // The negated answer must be rejected, which ties the check to the sequence itself.
        EXPECT_EQ(residual_of("graphical_sequence", degree_inputs(c.degrees), D({{"is_graphical", PyValue(!c.graphical)}})), 1.0);
    }
    EXPECT_EQ(refusal_of(graphical_sequence(py_list_from_floats(std::vector<double>{2.5}))), "degrees must be a whole number");
    EXPECT_EQ(refusal_of(graphical_sequence(py_list_from_floats(std::vector<double>{-1}))), "degrees must be at least 0");
    EXPECT_EQ(refusal_of(graphical_sequence(py_list_from_floats(std::vector<double>{10001}))),
              "degrees must be at most 10000 in size");
    EXPECT_EQ(refusal_of(graphical_sequence(py_list_from_floats(std::vector<double>(2001, 1.0)))),
              "degrees allows at most 2000 entries");
    // Exactly 2000 entries is still allowed; all ones pair up into 1000 separate edges.
    EXPECT_EQ(show(graphical_sequence(py_list_from_floats(std::vector<double>(2000, 1.0)))), "{'is_graphical': True}");
}

// Havel-Hakimi and Erdős-Gallai agree on every sequence of up to six degrees below 6.
TEST(GraphicalSequence, AgreesWithItsCheckOnEverySmallSequence) {
    std::vector<double> d;
    // Depth-first over one shared d, with each push undone by a pop. A std::function lets the
    // lambda call itself by name.
    std::function<void(size_t)> all = [&](size_t n) {
        if (!d.empty()) {
            PyValueResult r = graphical_sequence(py_list_from_floats(d));
            // A failed ASSERT returns only from this call of the lambda, so longer sequences with
            // this prefix are skipped while the callers still pop and go on.
            ASSERT_EQ(residual_of("graphical_sequence", degree_inputs(d), r.value()), 0.0) << show(py_list_from_floats(d));
        }
        if (n == 0) return;
        for (int x = 0; x < 6; ++x) {
            d.push_back(x);
            all(n - 1);
            d.pop_back();
        }
    };
    // Covers lengths 1 to 5 over degrees 0 to 5: 6 + 36 + 216 + 1296 + 7776 = 9330 sequences.
    all(5);
}

}  // namespace
}  // namespace wy::dm::testing
