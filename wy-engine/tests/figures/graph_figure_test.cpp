// The node-and-edge figure: where its graph comes from, its limits, its
// layout, and which nodes it fills, rings and labels.
#include <gtest/gtest.h>

#include <regex>

#include "figure_fixture.hpp"
#include "figures/drawers.hpp"
#include "figures/text_width.hpp"

namespace wy {
namespace {

using figure_fixture::numbers;
using figure_fixture::plan_of;

using figure_fixture::count;

JsonValue s(const char* text) { return JsonValue::string(text); }
JsonValue strings(std::vector<const char*> texts) {
    std::vector<JsonValue> items;
    for (const char* t : texts) items.push_back(s(t));
    return JsonValue::array(items);
}

// The graph figure of a "reach" answer with these outputs for these edges and source.
std::optional<DrawnFigure> reach(const std::string& edges, std::vector<AnswerValue> outputs = {},
                                 const char* source = "") {
    outputs.insert(outputs.begin(), {"reached", figure_fixture::number(1), ""});
    return fig_draw_graph(plan_of(outputs, {{"edges", InputValue::text(edges)}, {"source", InputValue::text(source)}}, "reach"));
}

std::string chain(size_t nodes, bool weighted = false) {
    std::string text;
    for (size_t i = 1; i < nodes; ++i)
        text += (i > 1 ? ", " : "") + std::to_string(i) + "-" + std::to_string(i + 1) + (weighted ? " 2.5" : "");
    return text;
}

TEST(GraphFigure, NodesOnTheEllipseFromTheTop) {
    const std::optional<DrawnFigure> f = reach("A-B, B-C, C-A");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "The network of edges (3 nodes, 3 edges)");
    EXPECT_EQ(f->caption, "The 3 edges as given, drawn with the nodes on a circle.");
    EXPECT_NE(f->body.find("cx=\"300.0\" cy=\"56.0\" r=\"13\"/><text class=\"wyp-nt\" x=\"300.0\" y=\"60.5\" text-anchor=\"middle\">A</text>"),
              std::string::npos);
    EXPECT_NE(f->body.find("cx=\"418.0\" cy=\"219.5\" r=\"13\"/><text class=\"wyp-nt\" x=\"418.0\" y=\"224.0\" text-anchor=\"middle\">B</text>"),
              std::string::npos) << f->body;  // clockwise on the screen
    EXPECT_NE(f->body.find("cx=\"182.0\" cy=\"219.5\""), std::string::npos);
}

TEST(GraphFigure, LimitsOfNodesEdgesAndWeights) {
    EXPECT_EQ(count(reach(chain(17))->body, "r=\"9\""), 17u);
    EXPECT_FALSE(reach(chain(33)));  // 33 nodes
    std::string many = "A-B";
    for (int i = 1; i <= 60; ++i) many += ", A-B";  // 61 edges between two nodes
    EXPECT_FALSE(reach(many));

    std::optional<DrawnFigure> f = reach(chain(31, true));  // 30 weighted edges
    ASSERT_TRUE(f);
    EXPECT_EQ(count(f->body, "<text class=\"wyp-vt"), 30u);
    EXPECT_EQ(f->caption, "The 30 edges as given (weights written on them), drawn with the nodes on a circle.");
    f = reach(chain(32, true));
    ASSERT_TRUE(f);
    EXPECT_EQ(count(f->body, "<text class=\"wyp-vt"), 0u);
    EXPECT_EQ(f->caption, "The 31 edges as given, drawn with the nodes on a circle.");
}

// The texts of one class in a body, each with its box (13 units high, from the
// anchor and the width of the bold face the names are set in).
struct Placed {
    std::string text;
    double left, top, right, bottom;
};
std::vector<Placed> texts_of(const std::string& body, const std::string& css) {
    std::vector<Placed> out;
    const std::regex text("<text class=\"" + css + "( wyp-halo)?\" x=\"([-0-9.]+)\" y=\"([-0-9.]+)\" text-anchor=\"(\\w+)\">([^<]*)</text>");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), text); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        const double x = std::stod(m[2]), y = std::stod(m[3]), w = fig_text_width(m[5].str(), FigFace::Bold, 13);
        const double left = m[4] == "start" ? x : m[4] == "end" ? x - w : x - w / 2;
        out.push_back({m[5], left, y - 10, left + w, y + 3});
    }
    return out;
}

// A name wider than its node stands beside it, whole, on the card's text
// colour; no two names read alike, none leaves the figure or covers a node.
TEST(GraphFigure, NamesTooWideForTheirNodesStandBesideThemWhole) {
    auto names = [](const std::string& edges) {
        const std::optional<DrawnFigure> f = reach(edges);
        EXPECT_EQ(count(f->body, "wyp-nt"), 0u) << edges;
        std::vector<Placed> placed = texts_of(f->body, "wyp-bt");
        const std::regex circle("<circle class=\"wyp-d4\" cx=\"([-0-9.]+)\" cy=\"([-0-9.]+)\" r=\"([0-9]+)\"/>");
        for (auto it = std::sregex_iterator(f->body.begin(), f->body.end(), circle); it != std::sregex_iterator(); ++it) {
            const double x = std::stod((*it)[1]), y = std::stod((*it)[2]), r = std::stod((*it)[3]);
            for (const Placed& p : placed)
                EXPECT_FALSE(p.left < x + r && x - r < p.right && p.top < y + r && y - r < p.bottom) << p.text << " covers a node";
        }
        std::vector<std::string> out;
        for (size_t i = 0; i < placed.size(); ++i) {
            const Placed& p = placed[i];
            EXPECT_TRUE(p.left >= 0 && p.right <= 520 && p.top >= 0 && p.bottom <= 340) << p.text;
            for (size_t j = 0; j < i; ++j) {
                EXPECT_NE(p.text, placed[j].text);
                EXPECT_FALSE(p.left < placed[j].right && placed[j].left < p.right && p.top < placed[j].bottom &&
                             placed[j].top < p.bottom) << p.text << " runs into " << placed[j].text;
            }
            out.push_back(p.text);
        }
        return out;
    };
    using N = std::vector<std::string>;
    EXPECT_EQ(names("Delta-Bob"), (N{"Delta", "Bob"}));
    EXPECT_EQ(names("Delta-Dennis"), (N{"Delta", "Dennis"}));
    EXPECT_EQ(names("shirt-tie, tie-jacket, shirt-belt, belt-jacket, trousers-belt, trousers-shoes, undershorts-trousers, "
                    "undershorts-shoes, socks-shoes"),
              (N{"shirt", "tie", "jacket", "belt", "trousers", "shoes", "undershorts", "socks"}));
    // Twelve long names that begin alike are cut, each keeping its own end.
    std::string long_names;
    for (int i = 1; i <= 12; ++i)
        long_names += (i > 1 ? ", " : "") + std::string("the_vertex_named_number_") + std::to_string(i) + "-hub";
    const N cut = names(long_names);
    ASSERT_EQ(cut.size(), 13u);
    EXPECT_EQ(cut[1], "hub");
    for (size_t i : {0, 2, 12}) {
        EXPECT_NE(cut[i].find(".."), std::string::npos) << cut[i];
        EXPECT_TRUE(cut[i].ends_with("_" + std::to_string(i == 0 ? 1 : i))) << cut[i];
    }
    // Names that fit stay inside their nodes: "A", "10".
    EXPECT_EQ(count(reach("A-10")->body, "<text class=\"wyp-nt\""), 2u);
}

// A weight stands over every line; one a line runs through is on a background.
// A weight is written 4 right of and 4 above its line's middle: on the
// triangle C-A leans into its weight, A-B leans away and B-C lies under its own.
TEST(GraphFigure, AWeightALineCrossesGetsABackground) {
    const std::optional<DrawnFigure> f = reach("A-B 2, B-C 3, C-A 4");
    ASSERT_TRUE(f);
    EXPECT_EQ(count(f->body, "<text class=\"wyp-vt wyp-halo\""), 1u) << f->body;
    EXPECT_NE(f->body.find("<text class=\"wyp-vt wyp-halo\" x=\"245.0\" y=\"133.8\" text-anchor=\"middle\">4</text>"),
              std::string::npos);
    EXPECT_NE(f->body.find("<text class=\"wyp-vt\" x=\"304.0\" y=\"215.5\" text-anchor=\"middle\">3</text>"), std::string::npos);
    EXPECT_GT(f->body.find("<text class=\"wyp-vt"), f->body.rfind("<line class=\"wyp-k\""));  // over every line
}

TEST(GraphFigure, FillsTheNodesTheAnswerNames) {
    auto filled = [](std::vector<AnswerValue> outputs, const std::string& edges = "A-B, B-C, C-D") {
        const std::string caption = reach(edges, std::move(outputs))->caption;
        const size_t at = caption.find(" Filled: ");
        return at == std::string::npos ? std::string() : caption.substr(at);
    };
    EXPECT_EQ(filled({{"farthest", s("C"), ""}}), " Filled: nodes named by the answer (C).");
    EXPECT_EQ(filled({{"answer", s("C"), ""}}), "");
    // Nodes filled from several outputs: the caption says which named which.
    EXPECT_EQ(filled({{"farthest", s("C"), ""}, {"best_node", s("C"), ""}}),
              " Filled: nodes named by the answer (farthest: C; best_node: C).");
    // Two lists of nodes filled alike would fill every node here: only the first fills, named.
    EXPECT_EQ(filled({{"center", strings({"B", "C"}), ""}, {"periphery", strings({"A", "D"}), ""}}),
              " Filled: the answer's center (B, C).");
    EXPECT_EQ(filled({{"path", strings({"A", "B"}), ""}}), " Filled: nodes named by the answer (A, B).");
    EXPECT_EQ(filled({{"path", strings({"A", "B"}), ""}}, "A-B"), "");  // every node
    EXPECT_EQ(filled({{"order", strings({"A", "B", "C", "D"}), ""}}), "");
    // A number never names a node: sizes [2, 1, 1] on nodes named 1 to 4 fill nothing.
    std::vector<JsonValue> sizes;
    for (int64_t k : {2, 1, 1}) sizes.push_back(JsonValue::number(k));
    EXPECT_EQ(filled({{"sizes", JsonValue::array(sizes), ""}}, "3-4, 4-3, 4-1, 1-2"), "");
    EXPECT_EQ(filled({{"farthest", JsonValue::number(int64_t{2}), ""}}, "3-4, 4-1, 1-2"), "");
    EXPECT_EQ(filled({{"points", strings({"1", "3"}), ""}}, "3-4, 4-1, 1-2"), " Filled: nodes named by the answer (1, 3).");
}

JsonValue keyed(std::vector<std::pair<const char*, double>> entries) {
    std::vector<JsonValue::Member> members;
    for (const auto& [key, x] : entries) members.push_back({key, figure_fixture::number(x)});
    return JsonValue::object(members);
}

// The numbers written by the nodes come from an output keyed by node name,
// each by the node it names; a list of numbers names no node, however long.
TEST(GraphFigure, WritesTheNumberTheAnswerKeysByEachNode) {
    std::optional<DrawnFigure> f = reach("A-B, B-C, C-D", {{"level", keyed({{"D", 3}, {"A", 0.5}, {"B", 1}, {"C", 2}}), ""}});
    EXPECT_EQ(f->caption, "The 3 edges as given, drawn with the nodes on a circle. Under each node: its level.");
    EXPECT_NE(f->body.find("<text class=\"wyp-vt\" x=\"300.0\" y=\"84.0\" text-anchor=\"middle\">0.5</text>"), std::string::npos);
    EXPECT_NE(f->body.find("<text class=\"wyp-vt\" x=\"163.8\" y=\"193.0\" text-anchor=\"middle\">3</text>"), std::string::npos)
        << f->body;  // D, the last node
    // Nodes the output has no entry for get no number, and the caption says whose they are.
    f = reach("1-2, 2-3, 3-4", {{"distance", keyed({{"1", 0}, {"2", 1}}), ""}});
    EXPECT_EQ(count(f->body, "<text class=\"wyp-vt\""), 2u);
    EXPECT_NE(f->caption.find(" Under each of the 2 nodes in distance: its distance."), std::string::npos) << f->caption;
    // Names beside their nodes leave the nodes for the numbers.
    f = reach("shirt-tie, tie-belt", {{"level", keyed({{"shirt", 1}, {"tie", 2}, {"belt", 10}}), ""}});
    EXPECT_NE(f->caption.find(" In each node: its level."), std::string::npos) << f->caption;
    EXPECT_NE(f->body.find("r=\"13\"/><text class=\"wyp-bt\" x=\"265.0\" y=\"38.0\" text-anchor=\"middle\">shirt</text>"
                           "<text class=\"wyp-nt\" x=\"265.0\" y=\"60.5\" text-anchor=\"middle\">1</text>"),
              std::string::npos) << f->body;
    EXPECT_EQ(count(f->body, "<text class=\"wyp-vt"), 0u);
    // Lists, and tables keyed by anything but nodes, write nothing.
    for (const JsonValue& other : {numbers({2, 1, 3, 2}), numbers({0.5, 1, 2, 3}), keyed({{"1", 0}, {"9", 1}}),
                                   JsonValue::object({{"1", JsonValue::string("x")}})}) {
        f = reach("1-2, 2-3, 3-4", {{"level", other, ""}});
        EXPECT_EQ(count(f->body, "wyp-vt"), 0u) << json_write(other);
        EXPECT_EQ(f->caption.find("Under"), std::string::npos);
    }
    // A number is not written over an edge: with the edge A-C running down from
    // the top node, A's number goes above it; D's stays under D, where no edge runs.
    f = reach("A-B, A-C, B-C, C-D", {{"degree", keyed({{"A", 3}, {"B", 2}, {"C", 2}, {"D", 1}}), ""}});
    EXPECT_NE(f->body.find("<text class=\"wyp-vt\" x=\"300.0\" y=\"37.0\" text-anchor=\"middle\">3</text>"),
              std::string::npos) << f->body;
    EXPECT_NE(f->body.find("<text class=\"wyp-vt\" x=\"163.8\" y=\"193.0\" text-anchor=\"middle\">1</text>"),
              std::string::npos) << f->body;
}

TEST(GraphFigure, RingsTheNodesOtherInputsName) {
    EXPECT_EQ(reach("A-B, B-C, C-A", {}, "A")->caption,
              "The 3 edges as given, drawn with the nodes on a circle. Ringed: nodes named in the inputs (A).");
    EXPECT_EQ(count(reach("A-B, B-C, C-A", {}, "A")->body, "r=\"18.0\""), 1u);
    EXPECT_EQ(reach("A-B, B-C, C-A", {}, "A B, C")->caption.find("Ringed"), std::string::npos);  // every node
    EXPECT_EQ(reach("A-B, B-C, C-A", {}, "Z")->caption.find("Ringed"), std::string::npos);
    // A number input names no node, though its value is a node's name (a walk's length 3 on nodes 3, 4, 5).
    const FigurePlan number = plan_of({{"out", figure_fixture::number(1), ""}},
                                      {{"g", InputValue::text("3-4, 4-5")}, {"k", InputValue::text(" 3 ")}}, "mixed");
    EXPECT_EQ(fig_draw_graph(number)->caption.find("Ringed"), std::string::npos);
    const FigurePlan text = plan_of({{"out", figure_fixture::number(1), ""}},
                                    {{"g", InputValue::text("3-4, 4-5")}, {"words", InputValue::text("3")}}, "mixed");
    EXPECT_NE(fig_draw_graph(text)->caption.find("Ringed: nodes named in the inputs (3)."), std::string::npos);
}

// A directed graph's edges end in arrowheads whose tips touch the target's
// outermost circle (its ring when it has one); an undirected graph has none,
// and ringing and filling stay as they are either way.
TEST(GraphFigure, DirectedEdgesEndInArrowheadsAtTheTargetsRim) {
    auto graph = [](std::optional<InputValue> directed) {
        std::vector<NamedInput> given = {{"edges", InputValue::text("A-B, B-C, C-A")}, {"source", InputValue::text("A")}};
        if (directed) given.push_back({"directed", *directed});
        return fig_draw_graph(plan_of({{"reached", figure_fixture::number(3), ""}, {"farthest", s("C"), ""}}, given, "reach"));
    };
    for (const InputValue& yes : {InputValue::json(JsonValue::boolean(true)), InputValue::text("true")}) {
        const std::optional<DrawnFigure> f = graph(yes);
        ASSERT_TRUE(f);
        EXPECT_EQ(count(f->body, "<path class=\"wyp-ah\""), 3u);
        // A at (300, 56) ringed (rim 19), B at (418, 219.5), C at (182, 219.5), each of radius 13:
        // A to B ends 13 short of B's centre, C to A 19 short of A's, and each line at its head's base, 10 before.
        EXPECT_NE(f->body.find("<path class=\"wyp-ah\" d=\"M410.4,209.0 L"), std::string::npos) << f->body;
        EXPECT_NE(f->body.find("<path class=\"wyp-ah\" d=\"M288.9,71.4 L"), std::string::npos) << f->body;
        EXPECT_NE(f->body.find("<line class=\"wyp-k\" x1=\"300.0\" y1=\"56.0\" x2=\"404.5\" y2=\"200.8\"/>"),
                  std::string::npos) << f->body;
        EXPECT_EQ(count(f->body, "r=\"18.0\""), 1u);  // A stays ringed
        EXPECT_NE(f->caption.find("Filled: nodes named by the answer (C). Ringed: nodes named in the inputs (A)."),
                  std::string::npos) << f->caption;
    }
    for (const std::optional<InputValue>& no : {std::optional<InputValue>(), std::optional(InputValue::text("false"))}) {
        const std::optional<DrawnFigure> f = graph(no);
        ASSERT_TRUE(f);
        EXPECT_EQ(count(f->body, "wyp-ah"), 0u);
        EXPECT_NE(f->body.find("<line class=\"wyp-k\" x1=\"300.0\" y1=\"56.0\" x2=\"418.0\" y2=\"219.5\"/>"),
                  std::string::npos);
    }
}

TEST(GraphFigure, EdgesTheAnswerReturns) {
    const JsonValue pairs = JsonValue::array({strings({"1", "2"}), JsonValue::array({s("2"), JsonValue::number(int64_t{3})})});
    const std::optional<DrawnFigure> f = fig_draw_graph(plan_of({{"edges", pairs, ""}}, {}, "mixed"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->title, "The computed edges as a graph");
    EXPECT_EQ(f->caption, "The 2 edges as given, drawn with the nodes on a circle.");
    EXPECT_EQ(count(f->body, "<circle"), 3u);
    const JsonValue single = JsonValue::array({strings({"1", "2"}), strings({"3"})});
    EXPECT_FALSE(fig_draw_graph(plan_of({{"edges", single, ""}}, {}, "mixed")));
    EXPECT_FALSE(fig_draw_graph(plan_of({{"out", figure_fixture::number(1), ""}}, {}, "mixed")));
}

TEST(GraphFigure, NodesAtTheGivenCoordinates) {
    auto graph = [](const char* edges) {
        return fig_draw_graph(plan_of({{"out", figure_fixture::number(1), ""}},
                                      {{"g", InputValue::text(edges)}, {"m", InputValue::text("0 0; 4 0; 0 3")}}, "mixed"));
    };
    const std::optional<DrawnFigure> f = graph("0-1, 1-2, 2-0");
    EXPECT_EQ(f->caption, "The 3 edges as given, drawn at the given coordinates.");
    // One scale both ways: 4 across is 201.8 units, 3 up 151.2.
    EXPECT_NE(f->body.find("<line class=\"wyp-k\" x1=\"199.1\" y1=\"236.6\" x2=\"400.9\" y2=\"236.6\"/>"), std::string::npos)
        << f->body;
    EXPECT_NE(f->body.find("x2=\"199.1\" y2=\"85.4\""), std::string::npos);
    EXPECT_EQ(graph("0-1, 1-A")->caption, "The 2 edges as given, drawn with the nodes on a circle.");
}

}  // namespace
}  // namespace wy
