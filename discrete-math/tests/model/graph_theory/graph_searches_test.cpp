// The exhaustive searches (clique number, independence number, chromatic
// number, Hamiltonian cycle) through the engine with the real model: their
// tie rules, their size limits, and a brute force over every vertex subset or
// ordering on small random graphs.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "answer.hpp"
#include "property.hpp"

namespace wy::dm::testing {
namespace {

// json_quote turns the edge list into one JSON string, so these tests send edges as text and not
// as an array of pairs.
std::string searches_edges_request(const std::string& edges) { return R"({"edges": )" + json_quote(edges) + "}"; }

// One row of the table: the capability to ask, the edge text to send and the whole named line
// expected back. Comparing the whole line checks the names of the outputs and their order along
// with their values.
struct SearchCase {
    const char* key;
    const char* edges;
    std::string expected;  // the named line, or "{outcome}: {message}"
};

TEST(GraphSearches, Answers) {
    // Several rows have more than one largest set or fewest-colour colouring, so they pin down
    // which one is given. Names that are integers compare as numbers: for "9-10, 10-11, 11-9" the
    // clique reads 9, 10, 11, where text order would put 10 first.
    const SearchCase cases[] = {
        {"clique_number", "A-B, B-C, C-A, C-D, B-D, A-D, D-E", R"(clique_number=4 clique=["A","B","C","D"])"},
        {"clique_number", "1-2, 2-3, 3-1, 3-4", R"(clique_number=3 clique=["1","2","3"])"},
        {"clique_number", "1-2, 2-3", R"(clique_number=2 clique=["1","2"])"},  // of two edges, the smaller
        {"clique_number", "5-2, 3-4", R"(clique_number=2 clique=["2","5"])"},  // 2 < 3 decides
        {"clique_number", "9-10, 10-11, 11-9", R"(clique_number=3 clique=["9","10","11"])"},
        {"clique_number", "A-B, 5-A, 5-C", R"(clique_number=2 clique=["5","A"])"},  // integers first
        {"independence_number", "1-2, 2-3, 3-4, 4-5, 5-1", R"(independence_number=2 independent_set=["1","3"])"},
        {"independence_number", "A-B, A-C, A-D", R"(independence_number=3 independent_set=["B","C","D"])"},
        {"independence_number", "1-2, 1-3, 1-4, 2-3, 2-4, 3-4", R"(independence_number=1 independent_set=["1"])"},
        {"independence_number", "1-2, 2-3, 3-4", R"(independence_number=2 independent_set=["1","3"])"},
        {"chromatic_number", "A-B, B-C, C-A, C-D", R"(chromatic_number=3 colouring={"A":1,"B":2,"C":3,"D":1})"},
        {"chromatic_number", "1-2, 2-3, 3-4, 4-5, 5-1", R"(chromatic_number=3 colouring={"1":1,"2":2,"3":1,"4":2,"5":3})"},
        {"chromatic_number", "1-2, 2-3, 3-4, 4-5, 5-6, 6-1", R"(chromatic_number=2 colouring={"1":1,"2":2,"3":1,"4":2,"5":1,"6":2})"},
        {"chromatic_number", "9-10, 10-2, 2-9", R"(chromatic_number=3 colouring={"2":1,"9":2,"10":3})"},
        {"chromatic_number", "1-2", R"(chromatic_number=2 colouring={"1":1,"2":2})"},
        {"hamiltonian_cycle", "A-B, B-C, C-D, D-A, A-C", R"(exists=true cycle=["A","B","C","D","A"])"},
        {"hamiltonian_cycle", "1-2, 2-3, 3-1, 3-4", "exists=false cycle=null"},
        {"hamiltonian_cycle", "1-2", "exists=false cycle=null"},
        {"hamiltonian_cycle", "9-10, 10-2, 2-9", R"(exists=true cycle=["2","9","10","2"])"},
        {"hamiltonian_cycle", "1-2, 2-3, 3-4, 4-1, 1-3, 2-4", R"(exists=true cycle=["1","2","3","4","1"])"},
    };
    for (const SearchCase& c : cases)
        EXPECT_EQ(answer(c.key, searches_edges_request(c.edges)).named_line(), c.expected) << c.key << " " << c.edges;
}

// The edges of one cycle through 1..n. The remainder closes it: for n = 4 the text is "1-2, 2-3,
// 3-4, 4-1". It needs n of at least 3, since n = 2 would give the same edge twice and n = 1 a
// self-loop.
std::string cycle_graph(int n) {
    std::string out;
    for (int i = 1; i <= n; ++i) out += (i > 1 ? ", " : "") + std::to_string(i) + "-" + std::to_string(i % n + 1);
    return out;
}

// Every pair once, smaller number first, so n = 3 gives "1-2, 1-3, 2-3". Starting j at i + 1 keeps
// out self-loops and repeated edges. For n = 1 the text is empty, as a vertex exists only by being
// named in an edge.
std::string searches_complete_graph(int n) {
    std::string out;
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) out += (out.empty() ? "" : ", ") + std::to_string(i) + "-" + std::to_string(j);
    return out;
}

// The limits are inclusive, and the first graph beyond them gets its own message.
TEST(GraphSearches, SizeLimits) {
    // Each answer is known without a search: an even cycle of 60 has every other vertex as a
    // largest independent set, so 30, and in a complete graph every vertex is in the clique and
    // needs its own colour.
    EXPECT_EQ(answer("independence_number", searches_edges_request(cycle_graph(60))).value("independence_number"), "30");
    EXPECT_EQ(answer("clique_number", searches_edges_request(searches_complete_graph(60))).value("clique_number"), "60");
    EXPECT_EQ(answer("chromatic_number", searches_edges_request(searches_complete_graph(12))).value("chromatic_number"), "12");
    EXPECT_EQ(answer("hamiltonian_cycle", searches_edges_request(searches_complete_graph(12))).value("exists"), "true");
    struct Beyond {
        const char* key;
        int vertices;
        std::string expected;
    };
    // Each count is one more than the largest graph accepted in the checks above, so a limit that
    // moves by one in either direction fails here or there.
    const Beyond beyond[] = {
        {"clique_number", 61, "INVALID_INPUT: Clique number: at most 60 vertices."},
        {"independence_number", 61, "INVALID_INPUT: Independence number: at most 60 vertices."},
        {"chromatic_number", 13,
         "INVALID_INPUT: Chromatic number of a small graph: at most 12 vertices (exact colouring is exponential)."},
        {"hamiltonian_cycle", 13,
         "INVALID_INPUT: Hamiltonian cycle of a small graph: at most 12 vertices (the search is exponential)."},
    };
    // A cycle names exactly the number of vertices asked for with as many edges, which keeps the
    // request short while still passing the limit.
    for (const Beyond& c : beyond)
        EXPECT_EQ(answer(c.key, searches_edges_request(cycle_graph(c.vertices))).line(), c.expected) << c.key;
}

// Graphs with exponentially many largest sets, at the 60-vertex limit: 20
// disjoint triangles have 3^20 largest independent sets, their complement (the
// complete 20-partite graph with parts of 3) as many largest cliques, and
// twelve disjoint 5-cycles 5^12 largest independent sets, whose colourings
// overestimate every branch. Each answers with the set of smallest vertices.
TEST(GraphSearches, ExponentiallyManyLargestSets) {
    std::string triangles, parts, pentagons, first_of_each;
    for (int t = 0; t < 20; ++t) {
        // The smallest vertex of triangle t: 1 for t = 0 and 58 for t = 19, whose triangle is 58,
        // 59, 60. These vertices together form the expected set in both triangle checks.
        const int a = 3 * t + 1;
        triangles += (t ? ", " : "") + std::to_string(a) + "-" + std::to_string(a + 1) + ", " + std::to_string(a + 1) + "-" +
                     std::to_string(a + 2) + ", " + std::to_string(a + 2) + "-" + std::to_string(a);
        first_of_each += std::string(t ? "," : "") + "\"" + std::to_string(a) + "\"";
        // Joins each vertex of part t to every vertex of the later parts and to none of its own.
        // Part 0 is 1 to 3, so v starts at 4; for the last part v would start at 61 and nothing is
        // added.
        for (int u = 3 * t + 1; u <= 3 * t + 3; ++u)
            for (int v = 3 * t + 4; v <= 60; ++v) parts += (parts.empty() ? "" : ", ") + std::to_string(u) + "-" + std::to_string(v);
    }
    std::string pentagon_set;
    for (int c = 0; c < 12; ++c)
        for (int j = 0; j < 5; ++j) {
            // The remainder stays inside one pentagon: for c = 1 and j = 4 the edge is 10-6, which
            // closes the cycle 6 to 10.
            pentagons += (pentagons.empty() ? "" : ", ") + std::to_string(5 * c + j + 1) + "-" + std::to_string(5 * c + (j + 1) % 5 + 1);
            // A 5-cycle has at most two vertices with no edge between them, and the smallest such
            // pair is its first and third: 1 and 3, then 6 and 8. Twelve pentagons give the 24
            // expected below.
            if (j == 0 || j == 2) pentagon_set += (pentagon_set.empty() ? "" : ",") + ("\"" + std::to_string(5 * c + j + 1) + "\"");
        }
    EXPECT_EQ(answer("independence_number", searches_edges_request(triangles)).named_line(),
              "independence_number=20 independent_set=[" + first_of_each + "]");
    EXPECT_EQ(answer("clique_number", searches_edges_request(parts)).named_line(), "clique_number=20 clique=[" + first_of_each + "]");
    EXPECT_EQ(answer("independence_number", searches_edges_request(pentagons)).named_line(),
              "independence_number=24 independent_set=[" + pentagon_set + "]");
}

// A random graph on the vertices 1..n, each named in some edge.
struct SmallGraph {
    int n = 0;
    std::vector<std::pair<int, int>> edges;
    // Relies on each stored pair having its smaller vertex first, which draw_graph ensures; the
    // arguments may come in either order.
    bool adjacent(int a, int b) const {
        return std::find(edges.begin(), edges.end(), std::pair{std::min(a, b), std::max(a, b)}) != edges.end();
    }
    std::string text() const {
        std::string out;
        for (auto [a, b] : edges) out += (out.empty() ? "" : ", ") + std::to_string(a) + "-" + std::to_string(b);
        return out;
    }
};

// GoogleTest finds this overload through the argument's namespace, so a printed graph reads as an
// edge list that can be pasted into a case.
void PrintTo(const SmallGraph& g, std::ostream* os) { *os << g.text(); }

// Draws between 3 and `most` vertices, then keeps each possible edge with one chance shared by the
// whole graph, so both sparse and dense graphs turn up.
SmallGraph draw_graph(Draws& d, int most) {
    SmallGraph g;
    g.n = static_cast<int>(d.integer(3, most));
    const int64_t percent = d.integer(20, 80);
    for (int a = 1; a <= g.n; ++a)
        for (int b = a + 1; b <= g.n; ++b)
            if (d.integer(1, 100) <= percent) g.edges.emplace_back(a, b);
    for (int v = 1; v <= g.n; ++v) {  // a vertex that no edge names is no vertex
        bool named = false;
        for (auto [a, b] : g.edges) named = named || a == v || b == v;
        // Joins a lone vertex to 1, or vertex 1 itself to 2. With vertex 3 unnamed this adds (3,
        // 1), which the swap below turns into (1, 3). Without it the engine would see fewer
        // vertices than the n the brute force counts.
        if (!named) g.edges.emplace_back(v, v == 1 ? 2 : 1);
    }
    for (auto& [a, b] : g.edges)
        if (a > b) std::swap(a, b);
    // unique removes only equal neighbours, so the sort has to come first.
    std::sort(g.edges.begin(), g.edges.end());
    g.edges.erase(std::unique(g.edges.begin(), g.edges.end()), g.edges.end());
    return g;
}

// The set of the given kind with the most vertices and, among those, the
// smallest ascending vertex sequence, written as the answer writes it.
std::string best_set(const SmallGraph& g, bool pairwise_adjacent) {
    unsigned best = 0;
    // Visits all 2^n subsets, 1024 for ten vertices. The empty set is the starting best, and any
    // single vertex passes, having no pair to test.
    for (unsigned s = 0; s < 1u << g.n; ++s) {  // bit v - 1 for vertex v
        bool ok = true;
        for (int a = 1; a <= g.n && ok; ++a)
            for (int b = a + 1; b <= g.n && ok; ++b)
                if ((s >> (a - 1) & 1) && (s >> (b - 1) & 1)) ok = g.adjacent(a, b) == pairwise_adjacent;
        if (!ok) continue;
        // At equal size the set holding the smallest vertex that the two do not share wins, and
        // diff & -diff isolates that vertex's bit. With best = {2,3} (binary 0110) and s = {1,4}
        // (1001), the lowest differing bit is vertex 1, which s holds, so s replaces it.
        const unsigned diff = s ^ best;
        if (std::popcount(s) > std::popcount(best) ||
            (std::popcount(s) == std::popcount(best) && diff && (s & diff & -diff)))
            best = s;
    }
    std::string out;
    for (int v = 1; v <= g.n; ++v)
        if (best >> (v - 1) & 1) out += (out.empty() ? "" : ",") + ("\"" + std::to_string(v) + "\"");
    return std::to_string(std::popcount(best)) + " [" + out + "]";
}

TEST(GraphSearches, CliquesAndIndependentSetsAgainstEverySubset) {
    // Writes the size and the set in the same form as best_set. A refusal comes back as its own
    // line instead, so a mismatch shows the message.
    auto got = [](const char* key, const char* set, const SmallGraph& g) {
        Answer a = answer(key, searches_edges_request(g.text()));
        return a.outcome == "SOLVED" ? a.value(key) + " " + a.value(set) : a.line();
    };
    check_against(
        "the clique is the largest, with the smallest vertices", 31, 40, [](Draws& d) { return draw_graph(d, 10); },
        [&](const SmallGraph& g) { return got("clique_number", "clique", g); },
        [](const SmallGraph& g) { return best_set(g, true); });
    check_against(
        "the independent set is the largest, with the smallest vertices", 37, 40,
        [](Draws& d) { return draw_graph(d, 10); },
        [&](const SmallGraph& g) { return got("independence_number", "independent_set", g); },
        [](const SmallGraph& g) { return best_set(g, false); });
}

// The fewest colours, by trying every assignment of k colours for k = 1, 2, ...
int chromatic_by_brute_force(const SmallGraph& g) {
    // The loop ends by k = n at the latest, since giving every vertex its own colour is proper
    // when there are no self-loops.
    for (int k = 1;; ++k) {
        std::vector<int> colour(static_cast<size_t>(g.n), 0);
        for (;;) {
            bool proper = true;
            for (auto [a, b] : g.edges) proper = proper && colour[static_cast<size_t>(a - 1)] != colour[static_cast<size_t>(b - 1)];
            if (proper) return k;
            // Counts through the assignments like an odometer in base k: a digit that reaches k
            // returns to 0 and carries to the next. For k = 2 and three vertices the order is 000,
            // 100, 010, 110 and so on. A carry past the last digit means every assignment was
            // tried, so k grows.
            size_t i = 0;
            while (i < colour.size() && ++colour[i] == k) colour[i++] = 0;
            if (i == colour.size()) break;
        }
    }
}

// Whether some ordering of the vertices closes into a cycle.
bool hamiltonian_by_brute_force(const SmallGraph& g) {
    // Vertex 1 stays in front because a cycle can be read from any of its vertices, which leaves
    // 7! = 5040 orderings for eight vertices. The rest must start ascending, or next_permutation
    // would skip the earlier ones.
    std::vector<int> order(static_cast<size_t>(g.n));
    std::iota(order.begin(), order.end(), 1);
    do {
        bool closes = true;
        // The remainder pairs the last vertex with the first. With only two vertices a single edge
        // would be counted both ways as a cycle; draw_graph never draws fewer than three.
        for (size_t i = 0; i < order.size(); ++i) closes = closes && g.adjacent(order[i], order[(i + 1) % order.size()]);
        if (closes) return true;
    } while (std::next_permutation(order.begin() + 1, order.end()));
    return false;
}

// Only the number of colours and the existence of a cycle are compared here, as the brute force
// does not return a colouring or a cycle. The smaller vertex limits keep k^n assignments and (n -
// 1)! orderings quick to try.
TEST(GraphSearches, ColouringAndHamiltonianCyclesAgainstBruteForce) {
    check_against(
        "the chromatic number is the fewest colours", 41, 40, [](Draws& d) { return draw_graph(d, 7); },
        [](const SmallGraph& g) { return answer("chromatic_number", searches_edges_request(g.text())).value("chromatic_number"); },
        [](const SmallGraph& g) { return std::to_string(chromatic_by_brute_force(g)); });
    check_against(
        "a Hamiltonian cycle is found exactly when one exists", 43, 60, [](Draws& d) { return draw_graph(d, 8); },
        [](const SmallGraph& g) { return answer("hamiltonian_cycle", searches_edges_request(g.text())).value("exists"); },
        [](const SmallGraph& g) { return std::string(hamiltonian_by_brute_force(g) ? "true" : "false"); });
}

}  // namespace
}  // namespace wy::dm::testing
