// Spanning-tree counts and Prüfer codes through the engine with the real model.
#include <gtest/gtest.h>

#include <gmpxx.h>

#include <string>
#include <vector>

#include "answer.hpp"
#include "property.hpp"

namespace wy::dm::testing {
namespace {

// Builds the inputs object shared by the tree-count and encode tests. json_quote turns the edge
// list into a JSON string, so edges of 1-2 give {"edges": "1-2"}.
std::string trees_edges_request(const std::string& edges) { return R"({"edges": )" + json_quote(edges) + "}"; }

// Writes K_n as an edge list by pairing each i with the larger j only, so no edge appears twice: n
// = 3 gives "1-2, 1-3, 2-3", and n(n-1)/2 edges in general.
std::string trees_complete_graph(int n) {
    std::string out;
    // The separator depends on whether out is still empty, not on i or j, because the first edge
    // is the only one without a comma before it.
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) out += (out.empty() ? "" : ", ") + std::to_string(i) + "-" + std::to_string(j);
    return out;
}

// The expected counts can be checked by hand. The first graph is K4 without the edge B-D: K4 has
// 16 spanning trees of 3 edges each, so each of its 6 edges lies in 16 * 3 / 6 = 8 of them, and
// dropping one edge leaves 8.
TEST(SpanningTrees, Answers) {
    const AnswerCase cases[] = {
        {"A-B, B-C, C-D, D-A, A-C", "8"},
        {"1-2, 1-3, 1-4, 2-3, 2-4, 3-4", "16"},
        {"1-2", "1"},
        {"1-2, 2-3, 3-1", "3"},                 // a cycle of k vertices: k
        {"1-2, 2-3, 2-4, 4-5", "1"},            // a tree
        {"1-2, 3-4", "0"},                      // disconnected
        {"9-10, 10-11, 11-9, 11-12", "3"},      // 9 before 10: its row and column go
        {"A-B, B-C", "1"},
    };
    for (const AnswerCase& c : cases)
        EXPECT_EQ(answer("spanning_tree_count", trees_edges_request(c.inputs)).line(), c.expected) << c.inputs;
}

// Cayley: K_n has n^(n-2) spanning trees; 60 vertices is the limit.
TEST(SpanningTrees, CompleteGraphsUpToTheLimit) {
    // The sizes span 5^3 = 125 up to 60^58, which has over 100 digits. The expected value
    // therefore needs GMP, and the comparison is made on decimal text.
    for (int n : {5, 17, 60}) {
        mpz_class cayley;
        // The exponent is cast to unsigned, so n must be at least 2; the smallest size here is 5.
        mpz_ui_pow_ui(cayley.get_mpz_t(), static_cast<unsigned long>(n), static_cast<unsigned long>(n - 2));
        EXPECT_EQ(answer("spanning_tree_count", trees_edges_request(trees_complete_graph(n))).line(), cayley.get_str()) << n;
    }
    // One vertex past the limit must be refused, not counted; the request itself is well formed,
    // with 61 * 60 / 2 = 1830 edges.
    EXPECT_EQ(answer("spanning_tree_count", trees_edges_request(trees_complete_graph(61))).line(),
              "INVALID_INPUT: Number of spanning trees (Kirchhoff): at most 60 vertices.");
}

// The code comes from removing the smallest leaf and noting its neighbour until two vertices
// remain. In the first case leaves 1, 2 and 3 each note 4, then 4 has become a leaf and notes 5,
// leaving 5-6: [4,4,4,5].
TEST(Prufer, EncodeAnswers) {
    const std::string kEncode = "INVALID_INPUT: Prüfer code of a labelled tree: ";
    const AnswerCase cases[] = {
        {"1-4, 2-4, 3-4, 4-5, 5-6", "sequence=[4,4,4,5] vertices=6"},
        {"1-2", "sequence=[] vertices=2"},
        {"0-1, 1-2", "sequence=[1] vertices=3"},      // numbered from 0: the code keeps those numbers
        {"2-3, 1-2, 1-4", "sequence=[2,1] vertices=4"},  // 2 becomes a leaf and goes before 4
        {"5-4, 4-3, 3-2, 2-1", "sequence=[2,3,4] vertices=5"},
        {"1-2, 2-3, 3-1", kEncode + "the graph is not a tree."},
        {"1-2, 2-3, 1-3, 4-5", kEncode + "the graph is not a tree."},  // n - 1 edges, two pieces
        {"1-2, 2-4", kEncode + "the vertices must be numbered 1..n (or 0..n-1)."},
        {"a-1, 1-2", kEncode + "the vertices must be numbered 1..n (or 0..n-1)."},
        {"+1-2", kEncode + "the vertices must be numbered 1..n (or 0..n-1)."},
        {"01-2, 1-3", kEncode + "the vertices must be numbered 1..n (or 0..n-1)."},  // 01 and 1 are both 1
        // Numbers past any numbering of 400 vertices, up to and beyond 64 bits.
        {"0-1, 1-9223372036854775807", kEncode + "the vertices must be numbered 1..n (or 0..n-1)."},
        {"0-1, 1-9223372036854775808", kEncode + "the vertices must be numbered 1..n (or 0..n-1)."},
        {"1-2, 2-340282366920938463463374607431768211457", kEncode + "the vertices must be numbered 1..n (or 0..n-1)."},
        {"2-4, 2-4", kEncode + "the edge 2-4 is given twice."},
    };
    for (const AnswerCase& c : cases)
        EXPECT_EQ(answer("prufer_encode", trees_edges_request(c.inputs)).named_line(), c.expected) << c.inputs;
}

// A code of k entries describes a tree on k + 2 vertices. For [2,1], n is 4: the smallest label
// not in the code, 3, joins 2, then 2 joins 1, and 1-4 is left. The answer lists the edges in
// sorted order, not in the order they arise.
TEST(Prufer, DecodeAnswers) {
    const std::string kDecode = "INVALID_INPUT: Tree from a Prüfer code: ";
    const AnswerCase cases[] = {
        {R"({"sequence": [4, 4, 4, 5]})", "edges=[[1,4],[2,4],[3,4],[4,5],[5,6]] vertices=6"},
        {R"({"sequence": "3, 3, 3"})", "edges=[[1,3],[2,3],[3,4],[3,5]] vertices=5"},
        {R"({"sequence": [2, 1]})", "edges=[[1,2],[1,4],[2,3]] vertices=4"},
        {R"({"sequence": [1]})", "edges=[[1,2],[1,3]] vertices=3"},
        {R"({"sequence": [9, 1]})", kDecode + "every entry must be between 1 and n = 4."},
        {R"({"sequence": [0, 1]})", kDecode + "sequence must be at least 1."},
        {R"({"sequence": [2.5]})", kDecode + "sequence must be a whole number."},
    };
    for (const AnswerCase& c : cases) EXPECT_EQ(answer("prufer_decode", c.inputs).named_line(), c.expected) << c.inputs;
}

// Trees far beyond the graph reader's 400 vertices decode and pass their check:
// 2000 entries make a tree of 2002 vertices.
TEST(Prufer, LongestSequenceDecodes) {
    std::string sequence;
    // The remainder plus 1 keeps each entry within 1..2002. As 7919 and 2002 share no factor, the
    // 2000 entries are all different, so no vertex has more than two neighbours and the tree is
    // one long path.
    for (int i = 0; i < 2000; ++i) sequence += (i ? ", " : "") + std::to_string(1 + (i * 7919) % 2002);
    Answer a = answer("prufer_decode", R"({"sequence": [)" + sequence + "]}");
    EXPECT_EQ(a.outcome, "SOLVED") << a.message;
    EXPECT_EQ(a.value("vertices"), "2002");
}

// Encoding the decoded tree gives the code back, for random codes.
TEST(Prufer, RoundTrip) {
    check_against(
        "a code's tree encodes to the code", 23, 60,
        [](Draws& d) {
            // A code for n vertices has n - 2 entries from 1..n, so starting n at 3 keeps the code
            // from being empty.
            int64_t n = d.integer(3, 40);
            return d.integers(static_cast<size_t>(n - 2), 1, n);
        },
        [](const std::vector<int64_t>& code) {
            std::string list;
            for (int64_t x : code) list += (list.empty() ? "" : ", ") + std::to_string(x);
            Answer tree = answer("prufer_decode", R"({"sequence": [)" + list + "]}");
            std::string edges;
            // The edges come back as JSON text and must be parsed before they can be rewritten as
            // "u-v" pairs. The loop refers into parsed, which has to live until it ends.
            JsonParseResult parsed = json_parse(tree.value("edges"));
            for (const JsonValue& e : parsed.value->items())
                edges += (edges.empty() ? "" : ", ") + e.items()[0].number_text() + "-" + e.items()[1].number_text();
            return answer("prufer_encode", trees_edges_request(edges)).value("sequence");
        },
        [](const std::vector<int64_t>& code) {
            // The expected text has commas without spaces, because it is compared with the
            // sequence exactly as the answer prints it, such as [4,4,4,5].
            std::string list;
            for (int64_t x : code) list += (list.empty() ? "" : ",") + std::to_string(x);
            return "[" + list + "]";
        });
}

}  // namespace
}  // namespace wy::dm::testing
