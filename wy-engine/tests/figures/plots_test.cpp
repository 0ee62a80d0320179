// The plot frame, the line plot and the bar chart.
#include <gtest/gtest.h>

#include <cmath>

#include "figure_fixture.hpp"
#include "figures/plots.hpp"

namespace wy {
namespace {

using figure_fixture::count;

const PlotAxis kX{0, 10, 96, 504, false};
const PlotAxis kY{0, 10, 278, 44, false};

TEST(PlotFrame, Ticks) {
    struct Case {
        PlotAxis axis;
        std::vector<double> ticks;
    };
    const Case cases[] = {
        {{0, 10, 96, 504, false}, {0, 2, 4, 6, 8, 10}},
        {{-1, 1, 96, 504, false}, {-1, -0.5, 0, 0.5, 1}},  // a sum left within 1e-9 step of 0 is 0
        {{0, 1e6, 96, 504, false}, {0, 2e5, 4e5, 6e5, 8e5, 1e6}},
        {{3, 3, 96, 504, false}, {3}},                   // no span: the lower end alone
        {{1, 1000, 278, 44, true}, {1, 10, 100, 1000}},
        {{1, 1e12, 278, 44, true}, {1, 1e3, 1e6, 1e9, 1e12}},
        {{2, 5, 278, 44, true}, {2 * std::sqrt(2.5)}},   // no power of ten inside
    };
    for (const Case& c : cases) {
        std::vector<double> ticks = fig_axis_ticks(c.axis);
        ASSERT_EQ(ticks.size(), c.ticks.size()) << c.axis.lower << " " << c.axis.upper;
        for (size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], c.ticks[i], 1e-12 * (1 + std::fabs(c.ticks[i])));
    }
    std::string body;
    fig_draw_axes(body, PlotAxis{0, 1, 96, 504, false}, std::nullopt, "", "", "");
    for (const char* label : {">0<", ">0.2<", ">0.4<", ">0.6<", ">0.8<", ">1<"}) EXPECT_EQ(count(body, label), 1u) << label;
}

// Axis labels are cut to the room they have in the document (432 units wide
// for the x label, 314 high for the y label, at 15 units bold: 42 "x" and 30
// "y" with the dots), then escaped.
TEST(PlotFrame, AxisLabelsAreCutToTheirRoomAndEscaped) {
    std::string body;
    fig_draw_axes(body, std::nullopt, std::nullopt, std::string(70, 'x'), std::string(39, 'y') + "<", "a & b");
    EXPECT_EQ(body,
              "<rect class=\"wyp-f\" x=\"96\" y=\"44\" width=\"408\" height=\"234\"/>"
              "<text class=\"wyp-l\" x=\"300.0\" y=\"326\" text-anchor=\"middle\">" + std::string(42, 'x') + "...</text>"
              "<text class=\"wyp-l\" transform=\"translate(16,161.0) rotate(-90)\" text-anchor=\"middle\">" +
                  std::string(30, 'y') + "...</text><text class=\"wyp-mt\" x=\"96\" y=\"20\">a &amp; b</text>");
    // Labels that fit are left whole.
    body.clear();
    fig_draw_axes(body, std::nullopt, std::nullopt, "Number of items (0..1000)", "C(n, k) = n! / (k! (n-k)!)", "");
    EXPECT_NE(body.find(">Number of items (0..1000)</text>"), std::string::npos);
    EXPECT_NE(body.find(">C(n, k) = n! / (k! (n-k)!)</text>"), std::string::npos);
}

// A long headline is set smaller to stay inside the document, and cut only past the smallest size.
TEST(PlotFrame, HeadlineStaysInsideTheDocument) {
    struct Case {
        std::string headline, expected;
    };
    const std::string mid = "distinct_primes = 3;  prime_factors_with_multiplicity = 6";  // 57 characters
    const Case cases[] = {
        {"x = 4", "<text class=\"wyp-mt\" x=\"96\" y=\"20\">x = 4</text>"},
        {std::string(46, 'a'), "<text class=\"wyp-mt\" x=\"96\" y=\"20\">" + std::string(46, 'a') + "</text>"},
        {mid, "<text class=\"wyp-mt\" x=\"96\" y=\"20\" style=\"font-size:12.2px\">" + mid + "</text>"},
        {std::string(80, 'b'), "<text class=\"wyp-mt\" x=\"96\" y=\"20\" style=\"font-size:10.5px\">" + std::string(63, 'b') +
                                   "...</text>"},
    };
    for (const Case& c : cases) {
        std::string body;
        fig_draw_headline(body, c.headline);
        EXPECT_EQ(body, c.expected) << c.headline;
    }
}

TEST(PlotFrame, LegendShowsTheLastFourNamedEntriesFromTheRight) {
    std::vector<LegendEntry> entries;
    for (const std::string& name : {std::string("a"), std::string("b"), std::string(), std::string(30, 'n'),
                                     std::string("cc"), std::string("d"), std::string("e")})
        entries.push_back({name, "wyp-b"});
    std::string body;
    fig_draw_legend(body, entries);
    EXPECT_EQ(count(body, "<rect"), 4u);
    EXPECT_EQ(count(body, ">b<"), 0u);
    // e takes 7 + 22 units from 504, d the next 29, cc 36, the cut name 7 × 22 + 22.
    EXPECT_NE(body.find("x=\"475.0\" y=\"28\""), std::string::npos);
    EXPECT_NE(body.find("x=\"234.0\" y=\"28\""), std::string::npos);
    EXPECT_NE(body.find(std::string(19, 'n') + "...<"), std::string::npos);
}

TEST(PlotFrame, PathData) {
    EXPECT_EQ(fig_path_data({{true, 1, 1}, {false, 0, 0}, {true, 2, 2}}, kX, kY), "M136.8,254.6 M177.6,231.2");
    EXPECT_EQ(fig_path_data({{true, 1, 1}, {true, 2, 2}}, kX, kY), "M136.8,254.6 L177.6,231.2");
    const PlotAxis log_y{1, 100, 278, 44, true};
    EXPECT_EQ(count(fig_path_data({{true, 1, 10}, {true, 2, 0}, {true, 3, 10}}, kX, log_y), "M"), 2u);
    // A sign change across more than 140.4 units is a pole; a small one is joined.
    const PlotAxis wide{-1000, 1000, 278, 44, false};
    EXPECT_EQ(count(fig_path_data({{true, 1, 1000}, {true, 2, -1000}}, kX, wide), "M"), 2u);
    EXPECT_EQ(count(fig_path_data({{true, 1, 1}, {true, 2, -1}}, kX, wide), "L"), 1u);
    EXPECT_EQ(fig_path_data({{false, 1, 1}}, kX, kY), "");
}

std::string plot(const std::vector<PlotSeries>& series, const PlotMarker& marker = {}, std::string label = "",
                 double xlo = 0, double xhi = 10, bool whole_x = false) {
    return fig_draw_line_plot(series, {}, "x", xlo, xhi, "y", marker, label, "", whole_x, false);
}

PlotSeries ramp(const std::vector<double>& ys) {
    PlotSeries s{"s", {}};
    for (size_t i = 0; i < ys.size(); ++i) s.points.push_back({true, static_cast<double>(i), ys[i]});
    return s;
}

TEST(LinePlot, Ranges) {
    // No series and no marker: only the frame with its x axis; no clip group.
    const std::string empty = plot({});
    EXPECT_EQ(count(empty, "clipPath"), 0u);
    EXPECT_EQ(count(empty, "text-anchor=\"end\""), 0u);  // no y ticks
    // xlo = xhi: widened by 10 % of |xlo|, then by 6 % of the span: [8.88, 11.12], first tick 9.
    EXPECT_NE(plot({}, {}, "", 10, 10).find("x1=\"117.9\""), std::string::npos);
    // 1, 2 and 5000 span more than 1000 to 1: a logarithmic y axis.
    const std::string log = plot({ramp({1, 2, 5000})});
    EXPECT_EQ(count(log, ">1000</text>"), 1u);
    EXPECT_EQ(count(log, ">5000</text>"), 0u);
    // Ten values between 1 and 2 and one of 1000: the outlier is cut off, unless the marker is there.
    const std::vector<double> outlier = {1, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 1000};
    EXPECT_EQ(count(plot({ramp(outlier)}), ">1000</text>"), 0u);
    EXPECT_EQ(count(plot({ramp(outlier)}, PlotMarker{true, 10, 1000}, "m"), ">1000</text>"), 1u);
}

TEST(LinePlot, BandsDotsLegendAndMarker) {
    const std::vector<ShadePoint> shades = {{0, "yes"}, {1, "yes"}, {2, "no"}, {3, "no"}, {4, std::nullopt}, {5, "yes"}};
    const std::string bands = fig_draw_line_plot({}, shades, "x", 0, 5, "", {}, "", "", true, false);
    EXPECT_EQ(count(bands, "<rect class=\"wyp-s\" x="), 3u);  // the yes band before the gap, after it, and in the legend
    EXPECT_EQ(count(bands, "<rect class=\"wyp-s2\" x="), 2u);
    EXPECT_NE(bands.find(">yes</text>"), std::string::npos);

    std::vector<double> thirteen(13);
    for (size_t i = 0; i < thirteen.size(); ++i) thirteen[i] = static_cast<double>(i * i);
    EXPECT_EQ(count(plot({ramp(thirteen)}), "<circle"), 0u);  // more than 12 points, x not whole
    EXPECT_EQ(count(plot({ramp(thirteen)}, {}, "", 0, 12, true), "<circle"), 13u);
    EXPECT_EQ(count(plot({ramp({1, 2})}), "wyp-lt"), 0u);     // one series: no legend
    EXPECT_EQ(count(plot({ramp({1, 2}), ramp({2, 3})}), "wyp-lt"), 2u);

    // A 40-character label fits on neither side of x 300: centred on the frame,
    // below the point, where the curve does not pass above it.
    const std::string marked = plot({ramp({0, 10})}, PlotMarker{true, 5, 5}, std::string(40, 'm'), 0, 10);
    EXPECT_NE(marked.find("x=\"300.0\" y=\"183.0\" text-anchor=\"middle\">"), std::string::npos) << marked;
    EXPECT_NE(plot({ramp({0, 10})}, PlotMarker{true, 1, 5}, "short").find("text-anchor=\"start\""), std::string::npos);
}

// The label's box as drawn (anchor, cap height, descenders), and how near a
// segment comes to it, measured by walking the segment in quarter units.
struct LabelBox {
    double left, top, right, bottom;
};

LabelBox label_box(const MarkerLabelPlace& p, double width) {
    const double left = p.anchor == "start" ? p.x : p.anchor == "end" ? p.x - width : p.x - width / 2;
    return {left, p.y - 11, left + width, p.y + 3.5};
}

double nearest_approach(const LabelBox& b, std::pair<double, double> a, std::pair<double, double> c) {
    const double length = std::hypot(c.first - a.first, c.second - a.second);
    const int steps = std::max(1, static_cast<int>(length * 4));
    double nearest = INFINITY;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double x = a.first + t * (c.first - a.first), y = a.second + t * (c.second - a.second);
        const double dx = std::max({b.left - x, 0.0, x - b.right}), dy = std::max({b.top - y, 0.0, y - b.bottom});
        nearest = std::min(nearest, std::hypot(dx, dy));
    }
    return nearest;
}

using Runs = std::vector<std::vector<std::pair<double, double>>>;

// Runs of points going up and down between two heights, every step units across the frame.
std::vector<std::pair<double, double>> zigzag(double step, double high, double low) {
    std::vector<std::pair<double, double>> run;
    for (double x = 96; x <= 504; x += step) run.push_back({x, run.size() % 2 ? low : high});
    return run;
}

TEST(MarkerLabel, GoesWhereNoLineNorDrawnBoxIsWhenTheFrameHasRoom) {
    struct Case {
        const char* what;
        Runs lines;
        std::vector<FigBox> drawn;
        double X, Y, width;
    };
    const Case cases[] = {
        // A hump marked on its rising side: every place beside the point
        // crosses the hump's top or its falling side; under the hump is free.
        {"hump",
         {{{117.9, 265.5}, {169.9, 264.9}, {221.9, 227.9}, {274.0, 85.8}, {326.0, 56.5}, {378.1, 181.9},
           {430.1, 252.9}, {482.1, 264.9}}},
         {}, 274.0, 85.8, 216.8},
        // Two series zigzagging through the upper part, the point among them,
        // and a third rising into each lower corner: only the middle of the
        // band below the zigzags is free, far from the point and every listed place.
        {"three series around a free band",
         {zigzag(20, 50, 180), zigzag(30, 190, 60), {{96, 230}, {200, 278}}, {{400, 278}, {504, 230}}},
         {}, 300, 120, 150},
        // Along a flat line near the bottom with a legend in the lower left:
        // the label keeps off the legend's box as off the line.
        {"legend", {{{96, 265}, {504, 265}}}, {{104, 150, 330, 262}}, 150, 265, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MarkerLabelPlace p = fig_place_marker_label(c.X, c.Y, c.width, c.lines, c.drawn);
        const LabelBox b = label_box(p, c.width);
        EXPECT_GE(b.left, FRAME_LEFT);
        EXPECT_LE(b.right, FRAME_LEFT + FRAME_WIDTH);
        EXPECT_GE(b.top, FRAME_TOP);
        EXPECT_LE(b.bottom, FRAME_TOP + FRAME_HEIGHT);
        for (const auto& run : c.lines)
            for (size_t i = 1; i < run.size(); ++i)
                EXPECT_GT(nearest_approach(b, run[i - 1], run[i]), 1.3)  // half a curve's stroke
                    << "(" << p.x << ", " << p.y << ") against the segment from " << run[i - 1].first << ","
                    << run[i - 1].second << " to " << run[i].first << "," << run[i].second;
        for (FigBox d : c.drawn)
            EXPECT_TRUE(b.right <= d.left || d.right <= b.left || b.bottom <= d.top || d.bottom <= b.top);
        // Off the point's own dot.
        EXPECT_GT(nearest_approach(b, {c.X, c.Y}, {c.X, c.Y}), 6);
        EXPECT_TRUE(p.clear);
    }
}

TEST(MarkerLabel, AFrameFullOfLinesStillGetsAPlaceInsideIt) {
    const Runs full = {zigzag(12, 44, 278)};
    const MarkerLabelPlace p = fig_place_marker_label(300, 161, 200, full);
    const LabelBox b = label_box(p, 200);
    EXPECT_GE(b.left, FRAME_LEFT);
    EXPECT_LE(b.right, FRAME_LEFT + FRAME_WIDTH);
    EXPECT_GE(b.top, FRAME_TOP);
    EXPECT_LE(b.bottom, FRAME_TOP + FRAME_HEIGHT);
    EXPECT_FALSE(p.clear);  // a line crosses it wherever it goes
}

// A label no free place could keep clear of the curves is drawn over them with
// a background; one in a free place, and texts no curve reaches, have none.
TEST(LinePlot, ALabelACurveCrossesGetsABackground) {
    std::vector<double> saw;
    for (int i = 0; i <= 40; ++i) saw.push_back(i % 2 ? 10 : 0);
    const std::string crossed = plot({ramp(saw)}, PlotMarker{true, 20, 0}, "result = 9 at exponent = 200", 0, 40, true);
    EXPECT_EQ(count(crossed, "<text class=\"wyp-mt wyp-halo\""), 1u) << crossed;
    const std::string free = plot({ramp({0, 10})}, PlotMarker{true, 1, 1}, "short");
    EXPECT_EQ(count(free, "wyp-halo"), 0u);
    EXPECT_EQ(count(free, "<text class=\"wyp-mt\""), 1u);

    // The bands' legend stands over the curves: a curve along the frame's
    // bottom crosses its lower entry ("no"), a curve along its top neither.
    const std::vector<ShadePoint> shades = {{0, "yes"}, {1, "no"}, {2, "yes"}};
    for (double level : {0.0, 10.0}) {
        PlotSeries flat = ramp({level, level, level});
        flat.points.push_back({true, 3, 10 - level});  // keeps the y range 0 to 10
        const std::string body = fig_draw_line_plot({flat}, shades, "x", 0, 3, "y", {}, "", "", true, false);
        EXPECT_EQ(count(body, "<text class=\"wyp-lt wyp-halo\""), level == 0 ? 1u : 0u) << level;
        EXPECT_EQ(count(body, "wyp-halo\" x=\"120\" y=\"270.0\">no</text>"), level == 0 ? 1u : 0u) << level;
        EXPECT_GT(body.find(">yes</text>"), body.find("</g>"));  // after the curves' group
    }
}

BarSeries bars(const std::vector<std::optional<double>>& values, std::string name = "") { return {name, values}; }

TEST(BarChart, AxisAndBars) {
    // 2 and 5: linear from -0.3 to 5.3; both bars stand on the zero row (265.5), at most 60 wide.
    const std::string two = fig_draw_bar_chart({"a", "b"}, {bars({2, 5})}, {}, "", "", "");
    EXPECT_NE(two.find("<rect class=\"wyp-b\" x=\"168.0\" y=\"181.9\" width=\"59.0\" height=\"83.6\"/>"), std::string::npos);
    EXPECT_NE(two.find("y=\"56.5\" width=\"59.0\" height=\"208.9\"/>"), std::string::npos);
    EXPECT_NE(two.find(">5</text>"), std::string::npos);
    // -3 hangs below the zero line, its value 13 under the bar's lower end.
    const std::string negative = fig_draw_bar_chart({"a", "b"}, {bars({-3, 2})}, {}, "", "", "");
    EXPECT_NE(negative.find("y=\"278.5\" text-anchor=\"middle\">-3</text>"), std::string::npos);
    // Every value 0: from -1.12 to 1.12, bars half a unit high.
    EXPECT_EQ(count(fig_draw_bar_chart({"a"}, {bars({0})}, {}, "", "", ""), "height=\"0.5\""), 1u);
    // A ratio above 10000 is logarithmic, exactly 10000 is not.
    const std::string log = fig_draw_bar_chart({"a", "b"}, {bars({1, 20000})}, {}, "", "", "");
    EXPECT_EQ(count(log, ">1000</text>"), 1u);
    EXPECT_EQ(count(log, ">2000</text>"), 0u);
    EXPECT_EQ(count(fig_draw_bar_chart({"a", "b"}, {bars({1, 10000})}, {}, "", "", ""), ">2000</text>"), 1u);
    // A NaN counts for nothing: no range, no bar, no unreadable number in the document.
    const std::string nan = fig_draw_bar_chart({"a", "b"}, {bars({std::nan(""), 2})}, {}, "", "", "");
    EXPECT_EQ(count(nan, "<rect class=\"wyp-b\""), 1u);
    EXPECT_EQ(count(nan, "nan"), 0u);
    // Nothing to draw: no frame either.
    EXPECT_EQ(fig_draw_bar_chart({}, {bars({1})}, {}, "", "", ""), "");
    EXPECT_EQ(fig_draw_bar_chart({"a"}, {bars({std::nullopt})}, {}, "", "", ""), "");
    // A value past the last category widens the axis but draws no bar.
    const std::string past = fig_draw_bar_chart({"a"}, {bars({1, 100})}, {}, "", "", "");
    EXPECT_EQ(count(past, "<rect class=\"wyp-b\""), 1u);
    EXPECT_EQ(count(past, ">100</text>"), 1u);
}

TEST(BarChart, LabelsValuesHighlightsAndGroups) {
    auto chart = [](size_t categories, size_t series, std::vector<size_t> highlighted = {}) {
        std::vector<std::string> names;
        for (size_t k = 0; k < categories; ++k) names.push_back("Category");
        std::vector<BarSeries> s(series, bars(std::vector<std::optional<double>>(categories, 1.0), "s"));
        return fig_draw_bar_chart(names, s, highlighted, "", "", "");
    };
    EXPECT_EQ(count(chart(4, 4), "wyp-bt"), 16u);  // 16 bars carry their values, 17 do not
    EXPECT_EQ(count(chart(17, 1), "wyp-bt"), 0u);
    EXPECT_EQ(count(chart(8, 1), ">Category<"), 8u);
    EXPECT_EQ(count(chart(9, 1), ">Cat...<"), 9u);
    EXPECT_EQ(count(chart(14, 1), "class=\"wyp-t\" x"), 14u + 6u);  // every label, and six value ticks
    EXPECT_EQ(count(chart(15, 1), ">Cat...<"), 8u);                 // every second
    EXPECT_EQ(count(chart(29, 1), ">Cat...<"), 10u);                // every third
    // One category of four series: 60 wide, the group centred on 300.
    EXPECT_NE(chart(1, 4).find("<rect class=\"wyp-b\" x=\"180.0\" y=\"56.5\" width=\"59.0\""), std::string::npos);
    EXPECT_EQ(count(chart(3, 1, {1}), "wyp-b4\" x"), 2u);
    EXPECT_EQ(count(chart(3, 2, {1}), "wyp-b4\" x"), 0u);  // two series: highlights ignored
}

}  // namespace
}  // namespace wy
