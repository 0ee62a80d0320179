// The figures of the model's answers show what was computed: a whole number by
// its own digits, a directed graph's edges as arrows, every table header whole
// and distinct. Checked over every worked example (sent as the desktop sends it)
// and over requests that bring out each fault.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figure_documents.hpp"

namespace wy::dm {
namespace {

using namespace figure_documents;

// A number in a float's exponent form ("1e+06", "2.5e-3").
bool float_form(std::string_view text) {
    for (size_t i = 1; i + 1 < text.size(); ++i)
        if ((text[i] == 'e' || text[i] == 'E') && text[i - 1] >= '0' && text[i - 1] <= '9' &&
            ((text[i + 1] >= '0' && text[i + 1] <= '9') || text[i + 1] == '+' || text[i + 1] == '-'))
            return true;
    return false;
}

TEST(FigureTexts, WholeNumbersAreWrittenWithTheirOwnDigits) {
    // A figure text of an exact whole number is never a rounded float form, an
    // axis's ticks included.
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
            for (const Element& t : elements(f.svg, "text")) EXPECT_FALSE(float_form(t.content)) << t.content;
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

}  // namespace
}  // namespace wy::dm
