// Text in the model's figures is readable and whole: every text inside the
// document and at least the least figure text size, no two tick labels
// running together, the texts standing on a plot off the data on a ground, a
// text cut only where its line is full, and titles and captions never cut.
// Checked over the figures of every worked example, of every capability at
// its largest inputs and of requests whose answers grow by many powers of
// ten, change sign or are lists (hard_requests). The documents are the same in both themes (the
// desktop only recolours them; its tests hold the colours).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "figure_documents.hpp"
#include "figures/document.hpp"
#include "figures/plots.hpp"
#include "figures/text_width.hpp"

namespace wy::dm {
namespace {

using namespace figure_documents;

// The face and size a class draws its text in, read from the style sheet
// (size 0 for a class that leaves the size to the element).
struct Face {
    FigFace face = FigFace::Sans;
    double size = 0;
};

Face class_face(const std::string& css) {
    const std::string sheet(FIGURE_STYLE_SHEET);
    Face f;
    for (size_t at = 0; (at = sheet.find("." + css, at)) != std::string::npos; ++at) {
        const char next = sheet[at + css.size() + 1];
        if (next != '{' && next != ',') continue;
        const size_t open = sheet.find('{', at), close = sheet.find('}', open);
        const std::string rule = sheet.substr(open, close - open);
        if (rule.find("monospace") != std::string::npos) f.face = FigFace::Mono;
        else if (rule.find("font-weight:600") != std::string::npos) f.face = FigFace::Bold;
        if (const size_t size = rule.find("font-size:"); size != std::string::npos) f.size = std::stod(rule.substr(size + 10));
    }
    return f;
}

// A text as drawn: its face and size (a style wins over the class, the class
// over the element's attribute, which wins over the document's 12) and its box.
struct DrawnText {
    Element element;
    Face face;
    double left = 0, top = 0, right = 0, bottom = 0;
    double width() const { return fig_text_width(element.content, face.face, face.size); }
};

DrawnText drawn(const Element& e) {
    DrawnText t{e, {}};
    std::istringstream classes(e.at("class"));
    for (std::string c; classes >> c;)
        if (Face f = class_face(c); f.size > 0 || f.face != FigFace::Sans) {
            t.face.face = f.face;
            if (f.size > 0) t.face.size = f.size;
        }
    if (const size_t style = e.at("style").find("font-size:"); style != std::string::npos)
        t.face.size = std::stod(e.at("style").substr(style + 10));
    if (t.face.size == 0) t.face.size = e.at("font-size").empty() ? 12 : e.number("font-size");
    const double w = t.width(), size = t.face.size;
    const std::string anchor = e.at("text-anchor");
    const double shift = anchor == "end" ? w : anchor == "middle" ? w / 2 : 0;
    if (const std::string transform = e.at("transform"); !transform.empty()) {
        // translate(x,y) rotate(-90): the text runs upwards from y, its glyphs left of x.
        const double x = std::stod(transform.substr(10)), y = std::stod(transform.substr(transform.find(',') + 1));
        t = {e, t.face, x - 0.75 * size, y - w + shift, x + 0.25 * size, y + shift};
    } else {
        const double x = e.number("x"), y = e.number("y");
        // A raised run (an exponent) stands 0.4 of the size above the line.
        t = {e, t.face, x - shift, y - (e.raised ? 1.15 : 0.75) * size, x - shift + w, y + 0.25 * size};
    }
    return t;
}

std::vector<DrawnText> texts_of(const Figure& f) {
    std::vector<DrawnText> out;
    for (const Element& e : elements(f.svg, "text")) out.push_back(drawn(e));
    return out;
}

// The figures of every worked example, of every capability at its largest
// inputs, and of the hard requests.
const std::vector<Figure>& all_figures() {
    static const std::vector<Figure> figures = [] {
        std::vector<Figure> out;
        std::vector<std::string> requests = worked_examples();
        const std::vector<std::string> largest = largest_inputs(), hard = hard_requests();
        requests.insert(requests.end(), largest.begin(), largest.end());
        requests.insert(requests.end(), hard.begin(), hard.end());
        for (const std::string& r : requests)
            for (Figure& f : figures_of(r)) out.push_back(std::move(f));
        return out;
    }();
    return figures;
}

TEST(FigureTextRoom, EveryTextIsInsideTheDocumentAndNoSmallerThanTheLeast) {
    ASSERT_GT(all_figures().size(), 150u) << "the shipped documents are not in " DM_DOCUMENTS_DIR;
    // A superscript character is drawn at about half its text's size, under the
    // least: an exponent is a raised run of plain characters at the text's size.
    const char* const superscripts[] = {"\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074", "\u2075", "\u2076",
                                        "\u2077", "\u2078", "\u2079", "\u207a", "\u207b"};
    size_t raised = 0;
    for (const Figure& f : all_figures())
        for (const DrawnText& t : texts_of(f)) {
            SCOPED_TRACE(f.slug + ": \"" + t.element.written + "\"");
            EXPECT_GE(t.face.size, FIG_LEAST_TEXT_SIZE);
            for (const char* s : superscripts) EXPECT_EQ(t.element.content.find(s), std::string::npos) << s;
            raised += t.element.raised;
            EXPECT_GE(t.left, -0.5);
            EXPECT_LE(t.right, 520.5);
            EXPECT_GE(t.top, -0.5);
            EXPECT_LE(t.bottom, 340.5);
        }
    EXPECT_GT(raised, 0u);
}

TEST(FigureTextRoom, TickLabelsNeverRunTogetherNorIntoTheAxisTitle) {
    size_t axes = 0;
    for (const Figure& f : all_figures()) {
        std::vector<DrawnText> x, y;
        for (const DrawnText& t : texts_of(f)) {
            if (!has_class(t.element, "wyp-t")) continue;
            if (t.element.at("y") == "298") x.push_back(t);
            else if (t.element.at("x") == "90") y.push_back(t);
        }
        axes += !x.empty();
        std::sort(x.begin(), x.end(), [](const DrawnText& a, const DrawnText& b) { return a.left < b.left; });
        std::sort(y.begin(), y.end(), [](const DrawnText& a, const DrawnText& b) { return a.top < b.top; });
        for (size_t i = 1; i < x.size(); ++i)
            EXPECT_GE(x[i].left - x[i - 1].right, 4) << f.slug << ": \"" << x[i - 1].element.content << "\" and \""
                                                     << x[i].element.content << "\"";
        for (size_t i = 1; i < y.size(); ++i)
            EXPECT_GE(y[i].top, y[i - 1].bottom) << f.slug << ": \"" << y[i - 1].element.content << "\" and \""
                                                 << y[i].element.content << "\"";
        // Nor into the y axis's title, which runs upwards about x = 16.
        for (const DrawnText& t : texts_of(f)) {
            if (!has_class(t.element, "wyp-l") || t.element.at("transform").find("translate(16,") != 0) continue;
            for (const DrawnText& label : y) {
                EXPECT_GE(label.left, t.right) << f.slug << ": \"" << label.element.content << "\" and \""
                                               << t.element.content << "\"";
            }
        }
    }
    EXPECT_GT(axes, 100u);
}

// The marked point's label and the bands' legend stand on a ground (which
// hides the grid lines under them) that no curve crosses and no dot lies
// under: the ground hides nothing of the data.
TEST(FigureTextRoom, TextsOnAPlotStandOffTheDataOnAGround) {
    size_t labels = 0;
    for (const Figure& f : all_figures()) {
        const auto runs = curve_runs(f.svg);
        std::vector<FigBox> grounds, dots;
        for (const Element& r : elements(f.svg, "rect"))
            if (has_class(r, "wyp-bg"))
                grounds.push_back({r.number("x"), r.number("y"), r.number("x") + r.number("width"),
                                   r.number("y") + r.number("height")});
        for (const Element& c : elements(f.svg, "circle"))
            if (c.at("class").rfind("wyp-d", 0) == 0 || has_class(c, "wyp-m")) {
                const double r = c.number("r");
                dots.push_back({c.number("cx") - r, c.number("cy") - r, c.number("cx") + r, c.number("cy") + r});
            }
        for (const DrawnText& t : texts_of(f)) {
            const bool mark = has_class(t.element, "wyp-mt") && t.element.at("y") != "20";
            const bool band = has_class(t.element, "wyp-lt") && t.element.at("x") == "120";
            if (!mark && !band) continue;
            ++labels;
            SCOPED_TRACE(f.slug + ": \"" + t.element.content + "\"");
            const auto ground = std::find_if(grounds.begin(), grounds.end(), [&](const FigBox& g) {
                return g.left <= t.left && t.right <= g.right + 0.5 && g.top <= t.top && t.bottom <= g.bottom + 0.5;
            });
            ASSERT_NE(ground, grounds.end()) << "no ground";
            EXPECT_FALSE(fig_runs_cross_box(runs, *ground)) << "a curve crosses it";
            for (const FigBox& d : dots)
                EXPECT_TRUE(d.right <= ground->left || ground->right <= d.left || d.bottom <= ground->top ||
                            ground->bottom <= d.top)
                    << "a dot at " << (d.left + d.right) / 2 << "," << (d.top + d.bottom) / 2 << " lies under it";
        }
    }
    EXPECT_GT(labels, 100u);
}

// A text cut with "..." uses at least half its line (it goes back to a word's
// end no further than that), and a title or a caption, which the window wraps,
// is never cut: a "..." there follows a blank or an opening bracket, as in
// "a1, ..., ak" or "(n1! n2! ...)".
TEST(FigureTextRoom, ATextIsCutOnlyWhereItsLineIsFull) {
    size_t cut = 0;
    const std::regex cut_word(R"([^ (\[]\.\.\.)");
    for (const Figure& f : all_figures()) {
        EXPECT_FALSE(std::regex_search(f.title, cut_word)) << f.slug << ": " << f.title;
        EXPECT_FALSE(std::regex_search(f.caption, cut_word)) << f.slug << ": " << f.caption;
        for (const DrawnText& t : texts_of(f)) {
            const std::string& s = t.element.content;
            if (s.size() < 3 || s.compare(s.size() - 3, 3, "...") != 0) continue;
            const Element& e = t.element;
            double room = 0;  // 0: a text whose line this test does not know
            if (has_class(e, "wyp-l") && e.at("y") == "326") room = 432;
            else if (has_class(e, "wyp-l") && e.at("transform").find("translate(16,161.0)") == 0) room = 314;
            else if (has_class(e, "wyp-mt") && e.at("y") == "20") room = 516 - e.number("x");
            else if (has_class(e, "wyp-mt")) room = FRAME_WIDTH - 7;
            else if (has_class(e, "wyp-lt") && e.at("x") == "120") room = FRAME_WIDTH - 28;
            if (room == 0) continue;
            ++cut;
            EXPECT_GE(t.width(), room / 2) << f.slug << ": \"" << s << "\" is cut in a line of " << room;
        }
    }
    EXPECT_GT(cut, 0u);
}

// The figures the fault reports named, read whole.
TEST(FigureTextRoom, TheReportedFiguresReadWhole) {
    const std::string G = "\u202f";
    struct Case {
        const char* request;
        std::vector<std::string> texts;  // each the whole content of some text, the title or a sentence of the caption
    };
    const Case cases[] = {
        // The label in two lines rather than cut before its value; whole ticks, not "1.00000001e+09".
        {R"({"key":"mod_pow","inputs":{"base":"2","exponent":"1000000","modulus":"1000000007"},"target":null})",
         {"result = 235" + G + "042" + G + "059", "at modulus = 1" + G + "000" + G + "000" + G + "007",
          "1" + G + "000" + G + "000" + G + "000", "\u00d7 10^8"}},
        {R"({"key":"prime_factorization","inputs":{"n":"600851475143"},"target":null})",
         {"distinct_primes = 4", "at n = 600" + G + "851" + G + "475" + G + "143", "600" + G + "851" + G + "475" + G + "140"}},
        {R"({"key":"is_prime","inputs":{"n":"2147483647"},"target":null})",
         {"The least prime dividing n", "2" + G + "147" + G + "483" + G + "640", "10^10"}},
        {R"({"key":"cf_sqrt","inputs":{"d":"999999"},"target":null})", {"999" + G + "980", "1" + G + "000" + G + "000"}},
        // Variables named in full in the title; the map's row variables not cut at the document's edge.
        {R"({"key":"truth_table","inputs":{"formula":"alphabet & bravado | charlie & delta"},"target":null})",
         {"Truth table of formula over alphabet, bravado, charlie, delta"}},
        {R"({"key":"truth_table","inputs":{"formula":"(alpha & beta) | (charlie & delta) | echo"},"target":null})",
         {"alpha beta", "charlie delta echo"}},
        // A count of one in the singular; a boolean's comparison named by the input, not by its true case.
        {R"({"key":"bfs_order","inputs":{"edges":"A-B","source":"B","directed":"true"},"target":null})",
         {"The network of edges (2 nodes, 1 edge)", "The edge as given, drawn with the nodes on a circle",
          "Number of vertices reached with directed true and false"}},
        // Two numbers of a text that read alike are told apart; a number in a text is "your number".
        {R"({"key":"logic_evaluate","inputs":{"formula":"a & b & c & d & e & f & g & h",)"
         R"("assignment":"a=1,b=1,c=1,d=1,e=1,f=1,g=1,h=1"},"target":null})",
         {"The formula's truth value as the first number, 1, in assignment varies",
          "The formula's truth value as the second number, 1, in assignment varies"}},
        {R"({"key":"base_convert","inputs":{"digits":"1","from_base":"2","to_base":"36"},"target":null})",
         {"Marked: your number in digits = 1 gives decimal = 1"}},
        // A headline too long for its line drops its last value rather than end in "smallest_prime_factor =...".
        {R"({"key":"is_prime","inputs":{"n":"999999999999989"},"target":null})", {"is_prime = yes"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        std::vector<std::string> shown;
        for (const Figure& f : figures_of(c.request)) {
            shown.push_back(f.title);
            for (size_t from = 0, to; from < f.caption.size(); from = to + 2) {
                to = std::min(f.caption.find(". ", from), f.caption.size());
                shown.push_back(f.caption.substr(from, to - from));
            }
            for (const Element& t : elements(f.svg, "text")) shown.push_back(t.written);
        }
        ASSERT_FALSE(shown.empty());
        for (const std::string& text : c.texts)
            EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end()) << "\"" << text << "\" is not shown";
    }
}

}  // namespace
}  // namespace wy::dm
