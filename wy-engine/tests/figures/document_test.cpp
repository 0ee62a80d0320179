// The figure document: skeleton, numbering, escaping, and the four-figure cap.
#include <gtest/gtest.h>

#include "figures/document.hpp"

namespace wy {
namespace {

TEST(FigureDocument, StyleSheetIsThirtyFourRulesOf1405Bytes) {
    EXPECT_EQ(FIGURE_STYLE_SHEET.size(), 1405u);
    EXPECT_EQ(std::count(FIGURE_STYLE_SHEET.begin(), FIGURE_STYLE_SHEET.end(), '}'), 34);
    EXPECT_EQ(FIGURE_STYLE_SHEET.substr(0, 40), ".wyp-g{stroke:#8a879455;stroke-width:1}.");
}

TEST(FigureDocument, WrapsTheBodyWithIdsTitleAndDescription) {
    std::vector<FigureRecord> figures;
    fig_wrap_document(" Your inputs: a = 1.", "affine-cipher", figures,
                      DrawnFigure{"A <b> & \"c\" 'd'", "<g clip-path=\"url(#CLIPID)\"/>CLIPID", "Shown."});
    ASSERT_EQ(figures.size(), 1u);
    const FigureRecord& f = figures[0];
    EXPECT_EQ(f.slug, "affine-cipher-live-1");
    EXPECT_EQ(f.title, "A <b> & \"c\" 'd'");  // the record keeps the texts unescaped
    EXPECT_EQ(f.caption, "Shown. Your inputs: a = 1.");
    EXPECT_EQ(f.svg,
              "<svg class=\"wyp\" viewBox=\"0 0 520 340\" role=\"img\" aria-labelledby=\"wyr-affine-cipher-1-t\" "
              "aria-describedby=\"wyr-affine-cipher-1-d\" xmlns=\"http://www.w3.org/2000/svg\" "
              "font-family=\"system-ui, sans-serif\" font-size=\"12\" width=\"520\" height=\"340\"><style>" +
                  std::string(FIGURE_STYLE_SHEET) +
                  "</style><title id=\"wyr-affine-cipher-1-t\">A &lt;b&gt; &amp; &quot;c&quot; 'd'</title>"
                  "<desc id=\"wyr-affine-cipher-1-d\">Shown. Your inputs: a = 1.</desc>"
                  "<g clip-path=\"url(#wyr-affine-cipher-1-k)\"/>wyr-affine-cipher-1-k</svg>");
}

// Script characters are drawn raised or lowered at the text's size; a space
// after them stands outside the shifted run, where the renderer keeps it
// ("m hᵏ mod p", not "m hᵏmod p").
TEST(FigureDocument, ScriptsAreShiftedAndTheSpacesAfterThemKept) {
    const std::pair<const char*, const char*> cases[] = {
        {"\u00d7 10\u2078", "\u00d7 10<tspan dy=\"-0.4em\">8</tspan>"},
        {"B\u2099 as a decimal", "B<tspan dy=\"0.25em\">n</tspan> <tspan dy=\"-0.25em\">as a decimal</tspan>"},
        {"m h\u1d4f mod p", "m h<tspan dy=\"-0.4em\">k</tspan> <tspan dy=\"0.4em\">mod p</tspan>"},
        {"a\u1d4f b\u207f\u207b\u1d4f", "a<tspan dy=\"-0.4em\">k</tspan> <tspan dy=\"0.4em\">b</tspan><tspan dy=\"-0.4em\">n-k</tspan>"},
    };
    for (const auto& [text, drawn] : cases) {
        std::vector<FigureRecord> figures;
        fig_wrap_document("", "k", figures, DrawnFigure{"T", std::string("<text x=\"1\">") + text + "</text>", "C"});
        ASSERT_EQ(figures.size(), 1u);
        EXPECT_NE(figures[0].svg.find(std::string("<text x=\"1\">") + drawn + "</text>"), std::string::npos)
            << text << "\n" << figures[0].svg;
    }
}

TEST(FigureDocument, NumbersFiguresAndDropsAFifth) {
    std::vector<FigureRecord> figures;
    fig_wrap_document("", "k", figures, std::nullopt);  // nothing drawn: nothing added
    for (int i = 0; i < 5; ++i) fig_wrap_document("", "k", figures, DrawnFigure{"T" + std::to_string(i), "", "C"});
    ASSERT_EQ(figures.size(), 4u);
    EXPECT_EQ(figures[3].slug, "k-live-4");
    EXPECT_EQ(figures[3].title, "T3");
    EXPECT_EQ(figures[3].caption, "C");  // an empty suffix leaves the caption as drawn
}

TEST(FigureDocument, RecordsAsJsonInKeyOrder) {
    EXPECT_EQ(fig_records_json({}), "[]");
    EXPECT_EQ(fig_records_json({{"s", "t", "<svg/>", "c \"q\""}}),
              R"([{"slug":"s","title":"t","svg":"<svg/>","caption":"c \"q\""}])");
}

TEST(FigureDocument, NumberTexts) {
    const std::pair<double, const char*> coords[] = {
        {300, "300.0"}, {161, "161.0"}, {154.25, "154.2"},  // 154.25 is exact: ties to even
        {0.05, "0.1"},                                      // 0.05 is a little above 0.05
        {-0.04, "-0.0"}, {-12.36, "-12.4"}, {1e6, "1000000.0"}};
    for (auto [x, text] : coords) EXPECT_EQ(fig_coord(x), text) << x;
    EXPECT_EQ(fig_xml_escape("a&b<c>\"d'"), "a&amp;b&lt;c&gt;&quot;d'");
}

}  // namespace
}  // namespace wy
