// A figure marks and labels only what the answer says: a number written by a
// node is the answer's value for that node, a filled node is one the answer
// names as a vertex (never a size or a count that equals a node's name), the
// labels under bars name what the bars are, and bars stand only for
// quantities in an order of their own (never for indices, names or a sorted
// list, whose places would read as something they are not). Checked over
// every worked example and over requests where an output of another meaning
// matches the picture's shape (as many numbers as nodes, numbers equal to
// node names, as many texts as bars), with what each of those figures must show.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "answer.hpp"
#include "figure_documents.hpp"

namespace wy::dm {
namespace {

using figure_documents::Figure;
using figure_documents::figures_of;
using figure_documents::unescaped;
using figure_documents::worked_examples;

// One element of a figure's body: its tag, its attributes and, for a text, its content unescaped.
struct MeaningElement {
    std::string tag;
    std::map<std::string, std::string> attributes;
    std::string content;

    std::string at(const std::string& name) const {
        const auto it = attributes.find(name);
        return it == attributes.end() ? std::string() : it->second;
    }
};

// The elements in document order (the figures write attributes in double quotes).
std::vector<MeaningElement> meaning_elements(const std::string& svg) {
    std::vector<MeaningElement> out;
    for (size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
        if (at + 1 >= svg.size() || svg[at + 1] == '/' || svg[at + 1] == '!' || svg[at + 1] == '?') continue;
        const size_t end = svg.find('>', at);
        MeaningElement e;
        size_t a = at + 1;
        while (a < end && svg[a] != ' ' && svg[a] != '/') e.tag += svg[a++];
        while (a < end) {
            const size_t eq = svg.find("=\"", a);
            if (eq == std::string::npos || eq > end) break;
            const size_t close = svg.find('"', eq + 2);
            const size_t name = svg.find_first_not_of(' ', a);
            e.attributes[svg.substr(name, eq - name)] = svg.substr(eq + 2, close - eq - 2);
            a = close + 1;
        }
        if (e.tag == "text") {
            std::string content = svg.substr(end + 1, svg.find("</text>", end) - end - 1);
            for (size_t open; (open = content.find('<')) != std::string::npos;) content.erase(open, content.find('>', open) - open + 1);
            e.content = unescaped(content);
        }
        out.push_back(std::move(e));
        at = end;
    }
    return out;
}

// One node of a graph figure: its name as drawn, whether it is filled or
// ringed, and the number written by it.
struct Node {
    std::string name;
    bool filled = false, ringed = false;
    std::optional<std::string> value;
};

// The nodes in drawing order: the circle of a node's fill (radius 13 or 9),
// its name right after it, then its number when it has one.
std::vector<Node> nodes_of(const std::string& svg) {
    const std::vector<MeaningElement> all = meaning_elements(svg);
    std::vector<Node> out;
    for (size_t i = 0; i + 1 < all.size(); ++i) {
        const MeaningElement& e = all[i];
        const std::string css = e.at("class");
        if (e.tag != "circle" || (css != "wyp-d" && css != "wyp-d4") || (e.at("r") != "13" && e.at("r") != "9") ||
            all[i + 1].tag != "text")
            continue;
        const bool ringed = i > 0 && all[i - 1].tag == "circle" && all[i - 1].at("class") == "wyp-k";
        Node node{all[i + 1].content, css == "wyp-d", ringed, std::nullopt};
        if (i + 2 < all.size() && all[i + 2].tag == "text") node.value = all[i + 2].content;
        out.push_back(std::move(node));
    }
    return out;
}

// The category labels under a bar chart's frame.
std::vector<std::string> bar_labels(const std::string& svg) {
    std::vector<std::string> out;
    // A bar's class is wyp-b with its series number; wyp-bg is a label's ground.
    static const std::regex bar(R"re(<rect class="wyp-b[0-9]*")re");
    if (!std::regex_search(svg, bar)) return out;
    for (const MeaningElement& e : meaning_elements(svg))
        if (e.tag == "text" && e.at("class") == "wyp-t" && e.at("y") == "298") out.push_back(e.content);
    return out;
}

// "A=2 B* (C)": each node's name, "*" when filled, in brackets when ringed, "=" and its number when it has one.
std::string shown(const std::vector<Node>& nodes) {
    std::string s;
    for (const Node& n : nodes)
        s += (s.empty() ? "" : " ") + (n.ringed ? "(" + n.name + ")" : n.name) + (n.filled ? "*" : "") +
             (n.value ? "=" + *n.value : "");
    return s;
}

std::string meaning_joined(const std::vector<std::string>& items) {
    std::string s;
    for (const std::string& i : items) s += (s.empty() ? "" : " ") + i;
    return s;
}

bool names_text(const JsonValue& value, const std::string& name) {
    if (value.is_string()) return value.as_string() == name;
    if (!value.is_array()) return false;
    for (const JsonValue& item : value.items())
        if (item.is_string() && item.as_string() == name) return true;
    return false;
}

// What every figure of the answer must hold, whatever the request.
void expect_marks_from_the_answer(const std::string& request, const std::vector<JsonValue>& names,
                                  const std::vector<JsonValue>& values, const std::vector<Figure>& figures) {
    const Procedure* procedure = pack_find_procedure(dm_model().procedures, json_parse(request).value->find("key")->as_string());
    ASSERT_TRUE(procedure);
    for (const Figure& f : figures) {
        SCOPED_TRACE(f.slug + ": " + f.caption);
        const std::vector<Node> nodes = nodes_of(f.svg);
        for (size_t i = 0; i < nodes.size(); ++i) {
            const Node& node = nodes[i];
            for (size_t j = 0; j < i; ++j) EXPECT_NE(node.name, nodes[j].name) << "two nodes read alike";
            if (node.ringed) {
                // Ringed: named, as a word, by a text input (a vertex's name is a text; a count is not).
                bool named = false;
                const JsonParseResult parsed = json_parse(request);
                for (const auto& [input, value] : parsed.value->find("inputs")->members()) {
                    const auto decl = std::find_if(procedure->inputs.begin(), procedure->inputs.end(),
                                                   [&symbol = input](const InputDecl& d) { return d.symbol == symbol; });
                    if (decl == procedure->inputs.end() || decl->type != "text" || !value.is_string()) continue;
                    std::istringstream words(std::regex_replace(value.as_string(), std::regex("[,;]"), " "));
                    for (std::string w; words >> w;) named = named || w == node.name;
                }
                EXPECT_TRUE(named) << node.name << " is ringed, but no text input names it";
            }
            if (node.filled) {
                bool named = false;
                for (const JsonValue& v : values) named = named || names_text(v, node.name);
                EXPECT_TRUE(named) << node.name << " is filled, but no output names it as a vertex";
            }
            if (node.value) {
                // Written by the node: the value the caption's output gives this very node.
                const size_t at = f.caption.find(": its ", f.caption.find(" each "));
                ASSERT_NE(at, std::string::npos);
                const std::string output = f.caption.substr(at + 6, f.caption.find('.', at) - at - 6);
                const JsonValue* table = nullptr;
                for (size_t k = 0; k < names.size(); ++k)
                    if (names[k].as_string() == output) table = &values[k];
                ASSERT_TRUE(table && table->is_object()) << output;
                const JsonValue* entry = table->find(node.name);
                ASSERT_TRUE(entry) << output << " has no entry for " << node.name;
                EXPECT_EQ(*node.value, json_write(*entry)) << node.name;
            }
        }
        // A bar is named by an output, a key of an object output, its entry number, a choice, or
        // (a letter's shift) a letter of the inputs and the one the answer wrote for it.
        for (const std::string& label : bar_labels(f.svg)) {
            bool names_the_bar = label.find_first_not_of("0123456789") == std::string::npos && std::stoul(label) >= 1;
            for (size_t k = 0; k < names.size(); ++k)
                names_the_bar = names_the_bar || names[k].as_string() == label ||
                                (values[k].is_object() && values[k].find(label) != nullptr);
            for (const InputDecl& in : procedure->inputs)
                names_the_bar = names_the_bar || std::find(in.choices.begin(), in.choices.end(), label) != in.choices.end();
            if (!names_the_bar && label.size() == 2 && f.slug.find("live") != std::string::npos) {
                const std::string letters = request;
                std::string written;
                for (const JsonValue& v : values)
                    if (v.is_string()) written += v.as_string();
                names_the_bar = letters.find(label[0]) != std::string::npos && written.find(label[1]) != std::string::npos &&
                                f.caption.find("letter") != std::string::npos;
            }
            EXPECT_TRUE(names_the_bar) << "the bar label " << label << " names nothing the bars show";
        }
        // A sweep of a whole-number input runs over whole numbers.
        static const std::regex range(R"re( runs from (-?[0-9 ]+)(\.[0-9]+)? to (-?[0-9 ]+)(\.[0-9]+)?)re");
        std::smatch m;
        if (std::regex_search(f.caption, m, range)) {
            EXPECT_FALSE(m[2].matched || m[4].matched) << m[0];
        }
    }
}

TEST(FigureMeaning, FiguresMarkAndLabelOnlyWhatTheAnswerSays) {
    struct Case {
        const char* request;
        const char* nodes;  // shown(): the graph figure's nodes, "" for no graph figure
        const char* bars;   // the bar labels of the figure of the answer's lists or entries, "" for none
        bool no_answer_said = false;  // some sweep says some inputs admit no answer
    };
    const Case cases[] = {
        // The numbers by the nodes are the degrees of those nodes; the degrees
        // largest first are no bars over places 1 to 4, which read as vertices.
        {R"({"key":"graph_degrees","inputs":{"edges":"A-B, A-C, B-C, C-D"},"target":null})", "A=2 B=2 C=3 D=1", ""},
        {R"({"key":"graph_degrees","inputs":{"edges":"1-2, 1-3, 2-3, 3-4"},"target":null})", "1=2 2=2 3=3 4=1", ""},
        // Sizes [2, 1, 1] equal the names of nodes 1 and 2, and fill neither.
        {R"({"key":"strongly_connected","inputs":{"edges":"3 4, 4 3, 4 1, 1 2"},"target":null})", "3 4 1 2", ""},
        {R"({"key":"connected_components","inputs":{"edges":"1-2, 2-3, 4-5"},"target":null})", "1 2 3 4 5", ""},
        // The minterms are indices of rows: listed, not drawn as heights (row 0 would have no bar).
        {R"({"key":"truth_table","inputs":{"formula":"p & q & r | ~p & ~q & ~r | p & ~q & r"},"target":null})", "", ""},
        {R"({"key":"truth_table","inputs":{"formula":"p <-> ~q"},"target":null})", "", ""},
        {R"({"key":"divisor_functions","inputs":{"n":"360"},"target":null})", "", ""},
        // The partial quotients in their own order are quantities, entry by entry.
        {R"({"key":"cf_rational","inputs":{"numerator":"415","denominator":"93"},"target":null})", "", "1 2 3 4"},
        // Every size from 0 to 9 has an answer.
        {R"({"key":"multinomial","inputs":{"counts":"2, 3, 5"},"target":null})", "", ""},
        // Names that share letters, and names wider than a node, are drawn whole.
        {R"({"key":"topological_sort","inputs":{"edges":"shirt->tie, tie->jacket, shirt->belt, belt->jacket, )"
         R"(trousers->belt, trousers->shoes, undershorts->trousers, undershorts->shoes, socks->shoes"},"target":null})",
         "shirt tie jacket belt trousers shoes undershorts socks", ""},
        // Vertex names the answer writes fill their nodes; a walk's length 3 rings no node 3.
        {R"({"key":"independence_number","inputs":{"edges":"1-2, 2-3, 3-4, 4-5, 5-1"},"target":null})", "1* 2 3* 4 5", ""},
        {R"({"key":"articulation_points","inputs":{"edges":"1-2, 2-3, 3-1, 3-4, 4-5"},"target":null})", "1 2 3* 4* 5", ""},
        {R"({"key":"walks_count","inputs":{"edges":"1-2, 2-3, 3-1","source":"1","target":"2","length":"3"},"target":null})",
         "(1) (2) 3", ""},
        // Distances by the nodes they reach, and a colouring by every node.
        {R"({"key":"bfs_order","inputs":{"edges":"1-2, 2-3, 4-5","source":"2"},"target":null})", "1*=1 (2)*=0 3*=1 4 5", ""},
        // The colours are names: written by the nodes, never drawn as heights.
        {R"({"key":"chromatic_number","inputs":{"edges":"1-2, 2-3, 3-1, 3-4"},"target":null})", "1=1 2=2 3=3 4=1", ""},
        {R"({"key":"chromatic_number","inputs":{"edges":"A-B, B-C, C-A, C-D"},"target":null})", "A=1 B=2 C=3 D=1", ""},
        // The Prüfer sequence's numbers are vertex names (no vertex the answer
        // wrote, so no node is filled), never heights.
        {R"({"key":"prufer_encode","inputs":{"edges":"1-4, 2-4, 3-4, 4-5, 5-6"},"target":null})", "1 4 2 3 5 6", ""},
    };

    std::vector<std::pair<std::string, const Case*>> requests;
    for (const Case& c : cases) requests.push_back({c.request, &c});
    const std::vector<std::string> examples = worked_examples();
    ASSERT_GT(examples.size(), 90u) << "the shipped descriptor is not in " DM_DOCUMENTS_DIR;
    for (const std::string& request : examples) requests.push_back({request, nullptr});

    for (const auto& [request, c] : requests) {
        SCOPED_TRACE(request);
        const testing::Answer a = testing::answer_request(request);
        ASSERT_EQ(a.outcome, "SOLVED");
        std::vector<JsonValue> names, values;
        const JsonParseResult rows = json_parse(a.values_json);
        for (const JsonValue& row : rows.value->items()) {
            names.push_back(row.items()[0]);
            values.push_back(row.items()[1]);
        }
        const std::vector<Figure> figures = figures_of(request);
        expect_marks_from_the_answer(request, names, values, figures);
        if (!c) continue;
        std::string graph, bars;
        bool no_answer_said = false;
        for (const Figure& f : figures) {
            if (graph.empty()) graph = shown(nodes_of(f.svg));
            // The figure of a list's entries, or of an object's ("Distances for your inputs: A 0, B 1.").
            const bool entries = f.caption.rfind("Every entry of ", 0) == 0 ||
                                 (f.caption.find(" for your inputs: ") != std::string::npos &&
                                  f.caption.rfind("Every answer", 0) != 0 && f.caption.rfind("The answer", 0) != 0);
            if (bars.empty() && entries) bars = meaning_joined(bar_labels(f.svg));
            no_answer_said = no_answer_said || f.caption.find("admit no answer") != std::string::npos;
        }
        EXPECT_EQ(graph, c->nodes);
        EXPECT_EQ(bars, c->bars);
        EXPECT_EQ(no_answer_said, c->no_answer_said);
    }
}

// A plotted figure draws every point it shows inside its frame, on an axis
// that holds them all (no curve leaves the frame while the caption counts its
// points), and joins each point to the one before it by one rule: a curve
// breaks only where the caption says values are left out. Its bars and bands
// stay inside the frame too. Over every worked example and the hard requests.
TEST(FigureMeaning, EveryPlottedPointIsInsideTheFrameAndJoinedToTheNext) {
    using figure_documents::curve_runs;
    using figure_documents::hard_requests;
    std::vector<std::string> requests = worked_examples();
    const std::vector<std::string> hard = hard_requests();
    requests.insert(requests.end(), hard.begin(), hard.end());
    size_t plots = 0;
    for (const std::string& request : requests)
        for (const Figure& f : figures_of(request)) {
            if (f.svg.find(R"(<rect class="wyp-f" x="96" y="44" width="408" height="234"/>)") == std::string::npos) continue;
            ++plots;
            SCOPED_TRACE(f.slug + ": " + f.caption);
            const auto inside = [](double x, double y) { return x >= 95.95 && x <= 504.05 && y >= 43.95 && y <= 278.05; };
            std::map<std::string, size_t> vertices;  // of each curve class
            for (const MeaningElement& e : meaning_elements(f.svg)) {
                const std::string css = e.at("class");
                if (e.tag == "path" && css.rfind("wyp-c", 0) == 0) {
                    std::istringstream d(e.at("d"));
                    size_t moves = 0;
                    for (std::string c; d >> c; ++vertices[css.substr(5)]) {
                        moves += c[0] == 'M';
                        const double x = std::stod(c.substr(1)), y = std::stod(c.substr(c.find(',') + 1));
                        EXPECT_TRUE(inside(x, y)) << css << " passes " << x << "," << y;
                    }
                    if (f.caption.find(" left out.") == std::string::npos) {
                        EXPECT_EQ(moves, 1u) << css << " breaks";
                    }
                } else if (e.tag == "circle" && (css.rfind("wyp-d", 0) == 0 || css == "wyp-m" || css == "wyp-k")) {
                    EXPECT_TRUE(inside(std::stod(e.at("cx")), std::stod(e.at("cy")))) << css << " at " << e.at("cx") << "," << e.at("cy");
                    if (css.rfind("wyp-d", 0) == 0) --vertices[css.substr(5)];
                } else if (e.tag == "rect" && (css.rfind("wyp-b", 0) == 0 || css.rfind("wyp-s", 0) == 0) && css != "wyp-bg" &&
                           e.at("y") != "28" && e.at("x") != "104") {  // not a legend's swatch
                    const double x = std::stod(e.at("x")), y = std::stod(e.at("y"));
                    EXPECT_TRUE(inside(x, y) && inside(x + std::stod(e.at("width")), y + std::stod(e.at("height"))))
                        << css << " at " << x << "," << y;
                }
            }
            // Where a curve's points are dotted, each dot is a point of the curve
            // (dots without a curve, a list's pairs as points, stand alone).
            for (const auto& [series, left] : vertices)
                if (left != 0 && f.svg.find("class=\"wyp-d" + series + "\"") != std::string::npos &&
                    f.svg.find("<path class=\"wyp-c" + series + "\"") != std::string::npos)
                    EXPECT_EQ(left, 0u) << "the dots of wyp-c" << series << " are not its points";
        }
    EXPECT_GT(plots, 150u);
}

// The y axis of a sweep fits what it plots: on a logarithmic axis no power of
// ten below the values' own (the least prime factors near 2³¹ - 1 are at
// least 2: no 0.01 for the legend's room, nor 10⁰) and the level of the least
// of them labelled; and values that differ stand apart (D(0) = 1 and D(1) = 0
// among derangements up to 10³²).
TEST(FigureMeaning, TheYAxisFitsItsValuesAndKeepsDifferentValuesApart) {
    const std::vector<Figure> primes =
        figures_of(R"({"key":"is_prime","inputs":{"n":"2147483647"},"target":null})");
    ASSERT_FALSE(primes.empty());
    // The tick labels as written, lowest first; a power of ten's exponent is raised ("10<tspan ...>2</tspan>").
    std::vector<std::string> ticks;
    const std::regex tick(R"re(<text class="wyp-t" x="90" y="[^"]*" text-anchor="end">(.*?)</text>)re");
    for (std::sregex_iterator it(primes[0].svg.begin(), primes[0].svg.end(), tick), end; it != end; ++it)
        ticks.push_back((*it)[1]);
    ASSERT_FALSE(ticks.empty()) << primes[0].slug;
    EXPECT_EQ(ticks.front(), "2");
    for (const std::string& t : ticks) EXPECT_EQ(t.find(">-"), std::string::npos) << t;

    const std::vector<Figure> derangements =
        figures_of(R"({"key":"derangements","inputs":{"n":"10"},"target":null})");
    ASSERT_FALSE(derangements.empty());
    std::vector<double> heights;  // of the dots, from n = 0 on
    for (const MeaningElement& e : meaning_elements(derangements[0].svg))
        if (e.tag == "circle" && e.at("class") == "wyp-d") heights.push_back(std::stod(e.at("cy")));
    ASSERT_GE(heights.size(), 3u) << derangements[0].slug;
    EXPECT_GE(std::fabs(heights[0] - heights[1]), 4.0) << "D(0) = 1 and D(1) = 0";
}

// How far each letter moved is drawn for a text turned letter by letter (a
// cipher), not for a formula whose minimal form holds as many letters.
TEST(FigureMeaning, ALetterShiftIsDrawnOnlyForATextTurnedLetterByLetter) {
    const std::pair<const char*, bool> cases[] = {
        {R"({"key":"caesar_cipher","inputs":{"message":"HELLO WORLD","shift":"3","mode":"encrypt"},"target":null})", true},
        {R"({"key":"affine_cipher","inputs":{"message":"hello world","a":"5","b":"8","mode":"encrypt"},"target":null})", true},
        {R"({"key":"minimal_dnf","inputs":{"formula":"a & b | c & d | e"},"target":null})", false},
        {R"x({"key":"minimal_cnf","inputs":{"formula":"(a | b) & (c | d)"},"target":null})x", false},
    };
    for (const auto& [request, drawn] : cases) {
        ASSERT_EQ(testing::answer_request(request).outcome, "SOLVED") << request;
        bool shift = false;
        for (const Figure& f : figures_of(request)) shift = shift || f.caption.rfind("For each letter of ", 0) == 0;
        EXPECT_EQ(shift, drawn) << request;
    }
}

// The digits that end a name ("x2") are part of the name: a sweep of them would
// rename a variable ("x2" as "x1" merges two of them), not vary a number.
TEST(FigureMeaning, NoFigureSweepsTheDigitsOfAName) {
    const std::string request =
        R"({"key":"truth_table","inputs":{"formula":"x1 & x2 | x3 & x4 | x5 & x6 | x7"},"target":null})";
    ASSERT_EQ(testing::answer_request(request).outcome, "SOLVED");
    const std::vector<Figure> figures = figures_of(request);
    ASSERT_FALSE(figures.empty());
    for (const Figure& f : figures) EXPECT_EQ(f.caption.find("the number in formula"), std::string::npos) << f.caption;
}

}  // namespace
}  // namespace wy::dm
