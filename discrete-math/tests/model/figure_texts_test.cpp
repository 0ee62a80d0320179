// The figures of the model's answers show what was computed: a whole number by
// its own digits, a directed graph's edges as arrows, every table header whole
// and distinct, and a label on the data either clear of the curves or on a
// background. Checked over every worked example (sent as the desktop sends it)
// and over requests that bring out each fault.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "answer.hpp"
#include "figures/figures.hpp"
#include "figures/plots.hpp"
#include "figures/text_width.hpp"

namespace wy::dm {
namespace {

// One figure as its document reads.
struct Figure {
    std::string slug, svg, caption;
};

// The figures drawn right after the computation, as the desktop asks for them.
std::vector<Figure> figures_of(const std::string& request) {
    EXPECT_EQ(testing::answer_request(request).outcome, "SOLVED") << request;
    std::vector<Figure> out;
    JsonParseResult parsed = json_parse(fig_figures_for_request(dm_model(), request));
    if (!parsed.ok()) return out;
    for (const JsonValue& f : parsed.value->items())
        out.push_back({f.find("slug")->as_string(), f.find("svg")->as_string(), f.find("caption")->as_string()});
    return out;
}

// Every worked example of the descriptor as a request: each value as its text, its unit after it.
std::vector<std::string> worked_examples() {
    std::ifstream file(DM_DOCUMENTS_DIR "/descriptor.json");
    std::stringstream text;
    text << file.rdbuf();
    JsonParseResult parsed = json_parse(text.str());
    std::vector<std::string> out;
    const JsonValue* caps = parsed.ok() ? parsed.value->find("caps") : nullptr;
    if (!caps) return out;
    for (const auto& [key, cap] : caps->members()) {
        JsonValue inputs = JsonValue::object();
        for (const auto& [symbol, value_unit] : cap.find("example")->members()) {
            std::string value = value_unit.items()[0].as_string();
            if (!value_unit.items()[1].as_string().empty()) value += " " + value_unit.items()[1].as_string();
            inputs.set(symbol, JsonValue::string(value));
        }
        out.push_back(R"({"key": )" + json_quote(key) + R"(, "inputs": )" + json_write(inputs) + R"(, "target": null})");
    }
    return out;
}

// One element of a figure's body: its attributes and, for a text, its content unescaped.
struct Element {
    std::map<std::string, std::string> attributes;
    std::string content;

    std::string at(const std::string& name) const {
        const auto it = attributes.find(name);
        return it == attributes.end() ? std::string() : it->second;
    }
    double number(const std::string& name) const { return std::stod(at(name)); }
};

std::string unescaped(std::string s) {
    for (const auto& [entity, c] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}})
        for (size_t at; (at = s.find(entity)) != std::string::npos;) s.replace(at, std::string(entity).size(), c);
    return s;
}

// The elements of one tag name in document order (the figures write attributes in double quotes).
std::vector<Element> elements(const std::string& svg, const std::string& tag) {
    std::vector<Element> out;
    for (size_t at = 0; (at = svg.find("<" + tag + " ", at)) != std::string::npos;) {
        const size_t end = svg.find('>', at);
        Element e;
        for (size_t a = at + tag.size() + 2; a < end;) {
            const size_t eq = svg.find("=\"", a);
            if (eq == std::string::npos || eq > end) break;
            const size_t close = svg.find('"', eq + 2);
            e.attributes[svg.substr(a, eq - a)] = svg.substr(eq + 2, close - eq - 2);
            a = close + 2;
        }
        if (tag == "text") e.content = unescaped(svg.substr(end + 1, svg.find("</text>", end) - end - 1));
        out.push_back(std::move(e));
        at = end;
    }
    return out;
}

bool has_class(const Element& e, std::string_view css) {
    std::istringstream classes(e.at("class"));
    for (std::string c; classes >> c;)
        if (c == css) return true;
    return false;
}

// A number in a float's exponent form ("1e+06", "2.5e-3").
bool float_form(std::string_view text) {
    for (size_t i = 1; i + 1 < text.size(); ++i)
        if ((text[i] == 'e' || text[i] == 'E') && text[i - 1] >= '0' && text[i - 1] <= '9' &&
            ((text[i + 1] >= '0' && text[i + 1] <= '9') || text[i + 1] == '+' || text[i + 1] == '-'))
            return true;
    return false;
}

TEST(FigureTexts, WholeNumbersAreWrittenWithTheirOwnDigits) {
    // A figure label of an exact whole number is never a rounded float form;
    // only an axis's ticks (class wyp-t at the frame's edges) keep theirs.
    const std::string G = "\u202f";
    struct Case {
        const char* request;
        std::vector<std::string> shown;  // texts some label or caption must hold
    };
    const Case cases[] = {
        {R"({"key":"cf_sqrt","inputs":{"d":"999999999999"},"target":null})",
         {"a0 = 999" + G + "999", "period = [1, 1" + G + "999" + G + "998]"}},
        {R"({"key":"pell_equation","inputs":{"d":"61"},"target":null})",
         {"x = 1" + G + "766" + G + "319" + G + "049", "y = 226" + G + "153" + G + "980"}},
        {R"({"key":"catalan","inputs":{"n":"10"},"target":null})", {"catalan = 16" + G + "796"}},
        {R"({"key":"fibonacci","inputs":{"n":"30"},"target":null})", {"fibonacci = 832" + G + "040"}},
        {R"({"key":"sequences_with_repetition","inputs":{"n":"10","k":"4"},"target":null})", {"sequences = 10" + G + "000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        std::string all;
        for (const Figure& f : figures_of(c.request)) {
            all += f.caption + "\n";
            for (const Element& t : elements(f.svg, "text")) all += t.content + "\n";
        }
        for (const std::string& s : c.shown) EXPECT_NE(all.find(s), std::string::npos) << s << " in\n" << all;
    }
    std::vector<std::string> requests = worked_examples();
    ASSERT_GT(requests.size(), 90u) << "the shipped descriptor is not in " DM_DOCUMENTS_DIR;
    for (const Case& c : cases) requests.push_back(c.request);
    for (const std::string& request : requests)
        for (const Figure& f : figures_of(request)) {
            SCOPED_TRACE(f.slug);
            EXPECT_FALSE(float_form(f.caption)) << f.caption;
            for (const Element& t : elements(f.svg, "text")) {
                if (!has_class(t, "wyp-t")) { EXPECT_FALSE(float_form(t.content)) << t.content; }
            }
        }
}

TEST(FigureTexts, DirectedGraphsAreDrawnWithArrows) {
    struct Case {
        const char* request;
        size_t arrows;  // one per edge on a directed graph, none on an undirected one
        size_t rings;   // the nodes the other inputs name stay ringed
    };
    const Case cases[] = {
        {R"({"key":"topological_sort","inputs":{"edges":"A C, B C, C D, B D"},"target":null})", 4, 0},
        {R"({"key":"strongly_connected","inputs":{"edges":"A B, B C, C A, C D"},"target":null})", 4, 0},
        {R"({"key":"directed_cycle","inputs":{"edges":"A B, B C, C A"},"target":null})", 3, 0},
        {R"({"key":"walks_count","inputs":{"edges":"A-B, B-C, C-A","source":"A","target":"B","length":"3",)"
         R"("directed":"true"},"target":null})", 3, 2},
        {R"({"key":"bfs_order","inputs":{"edges":"A-B, A-C, B-D, C-D, D-E","source":"A","directed":true},"target":null})", 5, 1},
        {R"({"key":"walks_count","inputs":{"edges":"A-B, B-C, C-A","source":"A","target":"B","length":"3"},"target":null})", 0, 2},
        {R"({"key":"bfs_order","inputs":{"edges":"A-B, A-C, B-D, C-D, D-E","source":"A"},"target":null})", 0, 1},
        {R"({"key":"graph_degrees","inputs":{"edges":"A-B, A-C, B-C, C-D"},"target":null})", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        size_t graphs = 0;
        for (const Figure& f : figures_of(c.request)) {
            if (f.svg.find("<text class=\"wyp-nt\"") == std::string::npos) continue;  // no node labels: no graph
            ++graphs;
            const std::vector<Element> circles = elements(f.svg, "circle");
            const std::vector<Element> paths = elements(f.svg, "path");
            EXPECT_EQ(std::count_if(paths.begin(), paths.end(), [](const Element& e) { return has_class(e, "wyp-ah"); }),
                      static_cast<std::ptrdiff_t>(c.arrows));
            EXPECT_EQ(std::count_if(circles.begin(), circles.end(), [](const Element& e) { return has_class(e, "wyp-k"); }),
                      static_cast<std::ptrdiff_t>(c.rings));
        }
        EXPECT_EQ(graphs, 1u);
    }
}

TEST(FigureTexts, TableHeadersAreWholeAndDistinct) {
    // logic_equivalence's two formulas and its answer, each named in full.
    for (const Figure& f : figures_of(
             R"({"key":"logic_equivalence","inputs":{"formula1":"p -> q","formula2":"~p | q"},"target":null})")) {
        std::vector<std::string> headers;
        for (const Element& t : elements(f.svg, "text"))
            if (has_class(t, "wyp-bt") && headers.size() < 5) headers.push_back(t.content);
        EXPECT_EQ(headers, (std::vector<std::string>{"p", "q", "formula1", "formula2", "equivalent"}));
    }
    // Every worked example's tables: the header row's texts (the first bold
    // texts on one baseline) are distinct and none is cut.
    for (const std::string& request : worked_examples())
        for (const Figure& f : figures_of(request)) {
            if (f.svg.find("<line class=\"wyp-g\"") == std::string::npos || f.svg.find("wyp-b4") == std::string::npos) continue;
            std::vector<std::string> headers;
            std::string baseline;
            for (const Element& t : elements(f.svg, "text")) {
                if (!has_class(t, "wyp-bt") || t.at("font-size").empty()) continue;
                if (baseline.empty()) baseline = t.at("y");
                if (t.at("y") != baseline) break;
                headers.push_back(t.content);
            }
            SCOPED_TRACE(f.slug);
            for (size_t i = 0; i < headers.size(); ++i) {
                EXPECT_EQ(headers[i].find("..."), std::string::npos) << headers[i];
                for (size_t j = 0; j < i; ++j) EXPECT_NE(headers[i], headers[j]);
            }
        }
}

// The document points of the curves' paths ("M1,2 L3,4 M5,6" is two runs).
std::vector<std::vector<std::pair<double, double>>> curve_runs(const std::string& svg) {
    std::vector<std::vector<std::pair<double, double>>> runs;
    for (const Element& p : elements(svg, "path")) {
        if (p.at("class").rfind("wyp-c", 0) != 0) continue;
        std::istringstream d(p.at("d"));
        for (std::string command; d >> command;) {
            const size_t comma = command.find(',');
            if (command[0] == 'M' || runs.empty()) runs.emplace_back();
            runs.back().push_back({std::stod(command.substr(1, comma - 1)), std::stod(command.substr(comma + 1))});
        }
    }
    return runs;
}

TEST(FigureTexts, NoLabelOnTheDataIsStruckThroughByACurve) {
    // The mark's label (the bold green text other than the headline at y 20)
    // and the bands' legend (at x 120): each clear of every curve, or on a background.
    size_t labels = 0, on_background = 0;
    for (const std::string& request : worked_examples())
        for (const Figure& f : figures_of(request)) {
            const auto runs = curve_runs(f.svg);
            if (runs.empty()) continue;
            for (const Element& t : elements(f.svg, "text")) {
                const bool mark = has_class(t, "wyp-mt") && t.at("y") != "20";
                const bool band = has_class(t, "wyp-lt") && t.at("x") == "120";
                if (!mark && !band) continue;
                ++labels;
                if (has_class(t, "wyp-halo")) {
                    ++on_background;
                    continue;
                }
                const double width = mark ? fig_text_width(t.content, FigFace::Mono, 15) : fig_text_width(t.content, FigFace::Sans, 13);
                const std::string anchor = t.at("text-anchor");
                const double x = t.number("x"), y = t.number("y");
                const double left = anchor == "end" ? x - width : anchor == "middle" ? x - width / 2 : x;
                const FigBox box{left, y - (mark ? 11 : 9), left + width, y + 3};
                EXPECT_FALSE(fig_runs_cross_box(runs, box)) << f.slug << ": \"" << t.content << "\" is crossed by a curve";
            }
        }
    EXPECT_GT(labels, 50u);
    EXPECT_GT(on_background, 0u);  // mod_pow's, prime_factorization's and is_prime's among them
}

}  // namespace
}  // namespace wy::dm
