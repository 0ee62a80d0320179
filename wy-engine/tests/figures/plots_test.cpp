// The plot frame, the line plot and the bar chart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "figure_fixture.hpp"
#include "figures/plots.hpp"
#include "figures/text_width.hpp"

namespace wy {
namespace {

using figure_fixture::count;

const PlotAxis kX{0, 10, 96, 504, false};

// The x attribute of the element starting at `at`.
double x_of(const std::string& body, size_t at) { return std::stod(body.substr(body.find(" x=\"", at) + 4)); }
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

// Tick labels are the values as they are where they fit (a whole number by its
// grouped digits); else fewer ticks, else the values over a power of ten, else
// less a common base; the note says which. Never an exponent form.
TEST(PlotFrame, TickLabelsCanBeReadAndNeverRunTogether) {
    struct Case {
        const char* what;
        PlotAxis axis;
        bool horizontal;
        std::vector<std::string> labels;
        std::string note;
    };
    const std::string G = "\u202f";
    const Case cases[] = {
        {"a modulus near 10^9: two ticks, whole", {999999984.6, 1000000029.4, 96, 504, false}, true,
         {"1" + G + "000" + G + "000" + G + "000", "1" + G + "000" + G + "000" + G + "020"}, ""},
        {"residues up to 7.5e8: a factor", {0, 7.5e8, 278, 44, false}, false, {"0", "2", "4", "6"}, "\u00d7 10\u2078"},
        {"counts near 6e11: a base", {600851475120.6, 600851475165.4, 278, 44, false}, false, {"0", "10", "20", "30"},
         "+ 600" + G + "851" + G + "475" + G + "130"},
        {"a few thousandths", {0, 5e-5, 96, 504, false}, true, {"0", "1", "2", "3", "4", "5"}, "\u00d7 10\u207b\u2075"},
        {"decades by their digits", {1, 1000, 278, 44, true}, false, {"1", "10", "100", "1000"}, ""},
        {"decades as powers", {0.7, 3e9, 278, 44, true}, false,
         {"10\u2070", "10\u00b2", "10\u2074", "10\u2076", "10\u2078"}, ""},
    };
    for (const Case& c : cases) {
        const AxisTicks t = fig_axis_tick_texts(c.axis, c.horizontal);
        EXPECT_EQ(t.labels, c.labels) << c.what;
        EXPECT_EQ(t.note, c.note) << c.what;
    }
    // Over ranges of every size and place (wider than a millionth of their
    // values, as a plot makes them): no exponent form, x labels apart and
    // inside the document, y labels inside it left of the frame.
    for (double lower : {0.0, -3.0, 7.0, 123456.0, 999999990.0, 6.00851475e11, 1e15, -2e12})
        for (double span : {1e-6, 0.3, 7.0, 44.8, 1000.0, 2.5e5, 3e9, 1e15}) {
            if (span < 1e-6 * std::fabs(lower)) continue;
            const AxisTicks x = fig_axis_tick_texts({lower, lower + span, 96, 504, false}, true);
            const AxisTicks y = fig_axis_tick_texts({lower, lower + span, 278, 44, false}, false);
            SCOPED_TRACE(std::to_string(lower) + " + " + std::to_string(span));
            for (const AxisTicks* t : {&x, &y})
                for (const std::string& label : t->labels) EXPECT_EQ(label.find('e'), std::string::npos) << label;
            ASSERT_EQ(x.label_x.size(), x.labels.size());
            double right = -1e9;
            for (size_t i = 0; i < x.labels.size(); ++i) {
                const double w = fig_text_width(x.labels[i], FigFace::Mono, 14);
                EXPECT_GE(x.label_x[i] - w / 2, std::max(right + 8, 0.0)) << x.labels[i];
                EXPECT_LE(x.label_x[i] + w / 2, 520) << x.labels[i];
                right = x.label_x[i] + w / 2;
            }
            for (const std::string& label : y.labels) EXPECT_LE(fig_text_width(label, FigFace::Mono, 14), 88) << label;
        }
    // The note: above the y ticks where it fits there, else after the axis's label.
    std::string body;
    fig_draw_axes(body, PlotAxis{0, 5e-5, 96, 504, false}, PlotAxis{0, 7.5e8, 278, 44, false}, "Step", "Residue", "");
    EXPECT_NE(body.find("<text class=\"wyp-t\" x=\"90\" y=\"36\" text-anchor=\"end\">\u00d7 10\u2078</text>"), std::string::npos);
    EXPECT_NE(body.find(">Step (\u00d7 10\u207b\u2075)</text>"), std::string::npos);
    EXPECT_NE(body.find(">Residue</text>"), std::string::npos);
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

// A long headline is set smaller to stay inside the document, down to the
// least figure text size, then starts left of the frame, and is cut only past that.
TEST(PlotFrame, HeadlineStaysInsideTheDocument) {
    struct Case {
        std::string headline, expected;
    };
    const std::string mid = "distinct_primes = 3;  prime_factors_with_multiplicity = 6";  // 57 characters
    const Case cases[] = {
        {"x = 4", "<text class=\"wyp-mt\" x=\"96\" y=\"20\">x = 4</text>"},
        {std::string(46, 'a'), "<text class=\"wyp-mt\" x=\"96\" y=\"20\">" + std::string(46, 'a') + "</text>"},
        {std::string(48, 'a'), "<text class=\"wyp-mt\" x=\"96.0\" y=\"20\" style=\"font-size:14.5px\">" + std::string(48, 'a') + "</text>"},
        {mid, "<text class=\"wyp-mt\" x=\"35.6\" y=\"20\" style=\"font-size:14px\">" + mid + "</text>"},
        {std::string(80, 'b'), "<text class=\"wyp-mt\" x=\"24.0\" y=\"20\" style=\"font-size:14px\">" + std::string(55, 'b') +
                                   "...</text>"},
    };
    for (const Case& c : cases) {
        std::string body;
        fig_draw_headline(body, c.headline);
        EXPECT_EQ(body, c.expected) << c.headline;
    }
}

TEST(PlotFrame, LegendShowsTheLastFourNamedEntriesFromTheRight) {
    // Four names too long for the row over the frame share it, each cut to a quarter.
    std::vector<LegendEntry> long_names(4, LegendEntry{std::string(40, 'w'), "wyp-b"});
    std::string cut;
    fig_draw_legend(cut, long_names);
    EXPECT_EQ(count(cut, "...<"), 4u);
    EXPECT_GE(std::stod(cut.substr(cut.find(" x=\"", cut.rfind("<rect")) + 4)), FRAME_LEFT);

    std::vector<LegendEntry> entries;
    for (const std::string& name : {std::string("a"), std::string("b"), std::string(), std::string(30, 'n'),
                                     std::string("cc"), std::string("d"), std::string("e")})
        entries.push_back({name, "wyp-b"});
    std::string body;
    fig_draw_legend(body, entries);
    EXPECT_EQ(count(body, "<rect"), 4u);
    EXPECT_EQ(count(body, ">b<"), 0u);
    EXPECT_NE(body.find(">" + std::string(30, 'n') + "<"), std::string::npos);  // whole: the row has room
    // Each entry takes its swatch, the gap, its text as drawn and 6 to the next
    // one: e ends 6 short of the frame's right edge, and no text runs into the
    // swatch after it.
    std::vector<double> swatches, text_ends;
    for (size_t at = 0; (at = body.find("<rect class=\"wyp-b\"", at)) != std::string::npos; ++at)
        swatches.push_back(x_of(body, at));
    for (size_t at = 0; (at = body.find("<text class=\"wyp-lt\"", at)) != std::string::npos; ++at) {
        const size_t open = body.find('>', at) + 1;
        text_ends.push_back(x_of(body, at) + fig_text_width(body.substr(open, body.find('<', open) - open), FigFace::Sans, 14));
    }
    ASSERT_EQ(swatches.size(), 4u);
    EXPECT_NEAR(text_ends[0], 504 - 6, 0.1);
    for (size_t i = 1; i < swatches.size(); ++i) EXPECT_LE(text_ends[i] + 6, swatches[i - 1] + 0.1) << i;
}

TEST(PlotFrame, PathData) {
    EXPECT_EQ(fig_path_data({{true, 1, 1}, {false, 0, 0}, {true, 2, 2}}, kX, kY), "M136.8,254.6 M177.6,231.2");
    EXPECT_EQ(fig_path_data({{true, 1, 1}, {true, 2, 2}}, kX, kY), "M136.8,254.6 L177.6,231.2");
    const PlotAxis log_y{1, 100, 278, 44, true};
    EXPECT_EQ(count(fig_path_data({{true, 1, 10}, {true, 2, 0}, {true, 3, 10}}, kX, log_y), "M"), 2u);
    // Neighbours are joined however far apart their values: one rule for every pair.
    const PlotAxis wide{-1000, 1000, 278, 44, false};
    EXPECT_EQ(count(fig_path_data({{true, 1, 1000}, {true, 2, -1000}, {true, 3, 1000}}, kX, wide), "L"), 2u);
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

// Whether every point of the curves, every dot and the marked point lie inside the frame.
bool drawn_inside_the_frame(const std::string& body) {
    std::vector<std::pair<double, double>> points;
    for (size_t at = 0; (at = body.find("<path class=\"wyp-c", at)) != std::string::npos; ++at) {
        const size_t d = body.find("d=\"", at) + 3;
        std::istringstream commands(body.substr(d, body.find('"', d) - d));
        for (std::string c; commands >> c;)
            points.push_back({std::stod(c.substr(1)), std::stod(c.substr(c.find(',') + 1))});
    }
    for (size_t at = 0; (at = body.find("<circle ", at)) != std::string::npos; ++at) {
        const size_t cx = body.find("cx=\"", at) + 4, cy = body.find("cy=\"", at) + 4;
        points.push_back({std::stod(body.substr(cx)), std::stod(body.substr(cy))});
    }
    return !points.empty() && std::all_of(points.begin(), points.end(), [](const auto& p) {
        return p.first >= 96 && p.first <= 504 && p.second >= 44 && p.second <= 278;
    });
}

// The y axis's tick labels, bottom to top.
std::string y_ticks(const std::string& body) {
    std::string ticks;
    for (size_t at = 0; (at = body.find("<text class=\"wyp-t\" x=\"90\" y=", at)) != std::string::npos; ++at) {
        const size_t open = body.find('>', at) + 1;
        ticks += (ticks.empty() ? "" : " ") + body.substr(open, body.find("</text>", open) - open);
    }
    return ticks;
}

// The least distance between the heights of two neighbouring y tick labels.
double y_tick_gap(const std::string& body) {
    std::vector<double> ys;
    const std::string mark = "<text class=\"wyp-t\" x=\"90\" y=\"";
    for (size_t at = 0; (at = body.find(mark, at)) != std::string::npos; ++at)
        ys.push_back(std::stod(body.substr(at + mark.size())));
    std::sort(ys.begin(), ys.end());
    double gap = INFINITY;
    for (size_t i = 1; i < ys.size(); ++i) gap = std::min(gap, ys[i] - ys[i - 1]);
    return gap;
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
    // Ten values between 1 and 2 and one of 1000: no value is cut off to give the others room.
    const std::vector<double> outlier = {1, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 1000};
    EXPECT_EQ(count(plot({ramp(outlier)}), ">1000</text>"), 1u);
    EXPECT_TRUE(drawn_inside_the_frame(plot({ramp(outlier)}, PlotMarker{true, 1, 1.1}, "m")));
}

// A logarithmic axis fits its values: its ticks are the powers of ten around
// them, never one in a free band the range grew by for a legend or a label
// (the least prime factors of the numbers around 2³¹ - 1, at least 2, drawn
// on an axis from 0.01: no tick at 0.01); every m-th power of ten counts from
// 10⁰, so 10⁰ is a tick wherever the axis holds it.
TEST(PlotFrame, ALogarithmicAxisFitsItsValues) {
    PlotAxis least_factors{0.01, 3e9, 278, 44, true};
    least_factors.values_lower = 2;
    least_factors.values_upper = 2147483647;
    EXPECT_EQ(fig_axis_ticks(least_factors), (std::vector<double>{1, 1e2, 1e4, 1e6, 1e8}));
    EXPECT_EQ(fig_axis_ticks(PlotAxis{1e-5, 1e5, 278, 44, true}), (std::vector<double>{1e-4, 1e-2, 1, 1e2, 1e4}));
    // Values inside one power of ten keep the axis's own ticks.
    PlotAxis narrow{1, 1e4, 278, 44, true};
    narrow.values_lower = 20;
    narrow.values_upper = 30;
    EXPECT_EQ(fig_axis_ticks(narrow), (std::vector<double>{10, 100}));
}

// Values of at least 0 (counts) never give the axis a level below 0, even
// where the marked point's label needs room (the range grows at the top),
// and a 0 stands on the frame's bottom, inside the frame.
TEST(LinePlot, AnAxisOfValuesOfAtLeastZeroNeverRunsBelowZero) {
    const std::vector<double> counts = {12, 6, 4, 2, 24, 4, 4, 8, 9, 4, 12, 2, 8, 4, 12, 2, 12, 4, 8};
    for (const std::vector<double>& values : {counts, std::vector<double>{0, 3, 0, 1, 2}, std::vector<double>{0, 0, 5}}) {
        // Bands with their legend too, which once took a free band below the data.
        std::vector<ShadePoint> shades;
        for (size_t i = 0; i < values.size(); ++i) shades.push_back({static_cast<double>(i), i % 3 ? "deficient" : "abundant"});
        const std::string body = fig_draw_line_plot({ramp(values)}, shades, "x", 0, static_cast<double>(values.size() - 1),
                                                    "y", PlotMarker{true, 2, values[2]}, "count = 10 at n = 496", "", true,
                                                    false);
        const std::string ticks = y_ticks(body);
        EXPECT_EQ(ticks.find('-'), std::string::npos) << ticks;
        EXPECT_TRUE(drawn_inside_the_frame(body)) << ticks;
        // A value 0 on the frame's bottom, its level labelled there.
        if (values[0] == 0) EXPECT_NE(body.find("x=\"90\" y=\"283.0\" text-anchor=\"end\">0<"), std::string::npos) << ticks;
    }
    EXPECT_EQ(y_ticks(plot({ramp({0, 3, 0, 1, 2})})).substr(0, 2), "0 ");
}

// Values that span many powers of ten beside 0 or below it take a symmetric
// logarithmic axis: 0 in its place, the powers of ten on both sides, and
// every point inside the frame.
TEST(LinePlot, ASymmetricLogarithmicAxisHoldsZeroAndSigns) {
    struct Case {
        std::vector<double> values;
        const char* ticks;
    };
    const Case cases[] = {
        // Stirling numbers from n = 1: a power of ten each, by their digits while they are short
        {{0, 0, 1, 7, 65, 350, 1701, 7770, 34105}, "0 1 10 100 1000 10\u202f000"},
        // derangements: 1 and 0 both labelled, their stretch long enough for two labels
        {{1, 0, 1, 2, 9, 44, 265, 1854, 14833, 133496, 1334961}, "0 10\u2070 10\u00b2 10\u2074 10\u2076"},
        // Bernoulli numbers: the unit 0.01, every other power of ten from 1 on
        {{1, -0.5, 0.1667, 0, -0.0333, 0, 0.0238, 0, -0.0333, 0, 0.0758, 0, -0.2531, 0, 1.167, 0, -7.092, 0, 54.97},
         "-1 -0.01 0 0.01 1 100"},
        {{-1000000, -2, 0, 3, 1000000}, "-10\u2076 -10\u00b3 -10\u2070 0 10\u2070 10\u00b3 10\u2076"},
        // Bernoulli numbers up to n = 30: twenty powers of ten beside the unit 0.01
        {{1, -0.5, 0.1667, 0, -0.0333, 0, 0.0238, 0, -0.0333, 0, 0.0758, 0, -0.2531, 0, 1.167, 0, -7.092, 0, 54.97, 0,
          -529.1, 0, 6192, 0, -86580, 0, 1425517, 0, -27298231, 0, 601580874},
         "-10\u2078 -10\u00b3 -10\u207b\u00b2 0 10\u207b\u00b2 10\u00b3 10\u2078"},
    };
    for (const Case& c : cases) {
        const std::string body = plot({ramp(c.values)}, PlotMarker{true, 2, c.values[2]}, "m", 0,
                                      static_cast<double>(c.values.size() - 1), true);
        EXPECT_EQ(y_ticks(body), c.ticks) << c.values.back();
        EXPECT_TRUE(drawn_inside_the_frame(body)) << c.values.back();
        // 0 and the unit on each side of it a raised label's height apart, the margins and free bands counted.
        EXPECT_GE(y_tick_gap(body), 26 - 1e-9) << c.values.back();
    }
    const PlotAxis signed_axis{-1e6, 1e6, 278, 44, false, false, 1};
    EXPECT_EQ(fig_axis_ticks(signed_axis), (std::vector<double>{-1e6, -1e3, -1, 0, 1, 1e3, 1e6}));
    EXPECT_NEAR(fig_axis_map(signed_axis, 0), 161, 1e-9);
    EXPECT_NEAR(fig_axis_map(signed_axis, 1000) - 161, 161 - fig_axis_map(signed_axis, -1000), 1e-9);
}

TEST(LinePlot, BandsDotsLegendAndMarker) {
    const std::vector<ShadePoint> shades = {{0, "yes"}, {1, "yes"}, {2, "no"}, {3, "no"}, {4, std::nullopt}, {5, "yes"}};
    const std::string bands = fig_draw_line_plot({}, shades, "x", 0, 5, "", {}, "", "", true, false);
    // Yes in green, no in pink, whichever comes first.
    EXPECT_EQ(count(bands, "<rect class=\"wyp-s2\" x="), 3u);  // the yes band before the gap, after it, and in the legend
    EXPECT_EQ(count(bands, "<rect class=\"wyp-s\" x="), 2u);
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
    EXPECT_NE(marked.find("x=\"300.0\" y=\"189.6\" text-anchor=\"middle\">"), std::string::npos) << marked;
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

// The texts on a plot (element by element: the marked point's label lines and
// the bands' legend) as boxes, with the grounds drawn under them.
struct PlotTexts {
    std::vector<LabelBox> labels, legend, grounds;
    std::vector<std::pair<double, double>> dots;  // the series' dots
};

double attribute(const std::string& element, const std::string& name) {
    const size_t at = element.find(" " + name + "=\"");
    return at == std::string::npos ? NAN : std::stod(element.substr(at + name.size() + 3));
}

PlotTexts plot_texts(const std::string& body) {
    PlotTexts t;
    for (size_t at = 0; (at = body.find('<', at)) != std::string::npos; ++at) {
        const std::string element = body.substr(at, body.find('>', at) - at);
        const double x = attribute(element, "x"), y = attribute(element, "y");
        if (element.rfind("<rect class=\"wyp-bg\"", 0) == 0) {
            t.grounds.push_back({x, y, x + attribute(element, "width"), y + attribute(element, "height")});
        } else if (element.rfind("<circle class=\"wyp-d", 0) == 0) {
            t.dots.push_back({attribute(element, "cx"), attribute(element, "cy")});
        } else if (element.rfind("<text class=\"wyp-mt\"", 0) == 0 && y != 20) {
            const size_t open = at + element.size() + 1;
            const double w = fig_text_width(body.substr(open, body.find('<', open) - open), FigFace::Mono, 15);
            const std::string anchor = element.find("\"end\"") != std::string::npos      ? "end"
                                       : element.find("\"middle\"") != std::string::npos ? "middle"
                                                                                         : "start";
            t.labels.push_back(label_box({x, y, anchor}, w));
        } else if (element.rfind("<text class=\"wyp-lt\" x=\"120\"", 0) == 0) {
            const size_t open = at + element.size() + 1;
            t.legend.push_back({x, y - 10.5, x + fig_text_width(body.substr(open, body.find('<', open) - open), FigFace::Sans, 14), y + 3});
        }
    }
    return t;
}

bool inside(const LabelBox& inner, const LabelBox& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top && inner.bottom <= outer.bottom;
}

// Every text standing on a plot is clear of the curves and the dots (so its
// ground hides no data) and stands on a ground (which hides the grid lines
// under it): where no free place is left, the range grows to make one.
TEST(LinePlot, TextsOnAPlotStandOffTheDataOnAGround) {
    struct Case {
        const char* what;
        std::vector<PlotSeries> series;
        std::vector<ShadePoint> shades;
        PlotMarker marker;
        std::string label;
        size_t label_lines;
    };
    std::vector<double> saw, steps;
    for (int i = 0; i <= 40; ++i) saw.push_back(i % 2 ? 10 : 0);  // fills the frame from side to side
    PlotSeries low = ramp({0, 0, 0}), high = ramp({10, 10, 10});
    low.points.push_back({true, 3, 10});  // keeps the range 0 to 10, the curve along the bottom
    const std::vector<ShadePoint> shades = {{0, "yes"}, {1, "no"}, {2, "yes"}, {3, "no"}};
    const Case cases[] = {
        {"a saw with no room for the label", {ramp(saw)}, {}, {true, 20, 0}, "result = 9 at exponent = 200", 1},
        {"a free place beside the point", {ramp({0, 10})}, {}, {true, 1, 1}, "short", 1},
        {"a label too long for one line",
         {ramp(saw)}, {}, {true, 20, 10}, "result = 235 042 059 at modulus = 1 000 000 007 (the default)", 2},
        {"the bands' legend over a curve along the bottom", {low}, shades, {}, "", 0},
        {"the bands' legend under a curve along the top", {high}, shades, {}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string body = fig_draw_line_plot(c.series, c.shades, "x", 0, c.series[0].points.size() - 1.0, "y",
                                                    c.marker, c.label, "", true, false);
        const PlotTexts t = plot_texts(body);
        ASSERT_EQ(t.labels.size(), c.label_lines);
        Runs runs;
        for (size_t at = 0; (at = body.find(" d=\"", at)) != std::string::npos; ++at) {
            std::istringstream d(body.substr(at + 4, body.find('"', at + 4) - at - 4));
            for (std::string command; d >> command;) {
                if (command[0] == 'M') runs.emplace_back();
                const size_t comma = command.find(',');
                runs.back().push_back({std::stod(command.substr(1, comma - 1)), std::stod(command.substr(comma + 1))});
            }
        }
        std::vector<LabelBox> texts = t.labels;
        texts.insert(texts.end(), t.legend.begin(), t.legend.end());
        for (const LabelBox& box : texts) {
            EXPECT_TRUE(std::any_of(t.grounds.begin(), t.grounds.end(), [&](const LabelBox& g) { return inside(box, g); }));
            for (const auto& run : runs)
                for (size_t i = 1; i < run.size(); ++i) EXPECT_GT(nearest_approach(box, run[i - 1], run[i]), 1.3);
        }
        for (const LabelBox& g : t.grounds)
            for (const auto& dot : t.dots) EXPECT_GT(nearest_approach(g, dot, dot), 3) << dot.first << "," << dot.second;
        // The whole label is shown, in as many lines as it needs.
        std::string shown;
        for (size_t at = 0; (at = body.find("<text class=\"wyp-mt\"", at)) != std::string::npos; ++at) {
            const size_t open = body.find('>', at) + 1;
            shown += (shown.empty() ? "" : " ") + body.substr(open, body.find('<', open) - open);
        }
        EXPECT_EQ(shown, c.label);
    }
}

BarSeries bars(const std::vector<std::optional<double>>& values, std::string name = "") { return {name, values}; }

TEST(BarChart, AxisAndBars) {
    // 2 and 5: linear from 0 (never below it for values of at least 0) to 5.3; both bars stand
    // on the zero row, the frame's bottom (278), at most 60 wide.
    const std::string two = fig_draw_bar_chart({"a", "b"}, {bars({2, 5})}, {}, "", "", "");
    EXPECT_NE(two.find("<rect class=\"wyp-b\" x=\"168.0\" y=\"189.7\" width=\"59.0\" height=\"88.3\"/>"), std::string::npos)
        << two;
    EXPECT_NE(two.find("y=\"57.2\" width=\"59.0\" height=\"220.8\"/>"), std::string::npos);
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
    // Category labels: each cut to the room its neighbours leave it, none
    // running into the next; where even four characters have no room, only
    // every second or third slot is labelled.
    struct Labels {
        size_t categories, shown;
        const char* text;
    };
    for (const Labels& c : {Labels{4, 4, "Category"}, Labels{8, 8, "Ca..."}, Labels{14, 7, "Ca..."}, Labels{29, 10, "C..."}}) {
        const std::string body = chart(c.categories, 1);
        EXPECT_EQ(count(body, std::string(">") + c.text + "<"), c.shown) << c.categories << "\n" << body;
        std::vector<double> centres;
        for (size_t at = 0; (at = body.find("<text class=\"wyp-t\"", at)) != std::string::npos; ++at)
            if (body.find("y=\"298\"", at) < body.find('>', at)) centres.push_back(x_of(body, at));
        const double width = fig_text_width(c.text, FigFace::Mono, 14);
        for (size_t i = 1; i < centres.size(); ++i) EXPECT_GE(centres[i] - centres[i - 1], width + 8) << c.categories;
    }
    // One category of four series: 60 wide, the group centred on 300.
    EXPECT_NE(chart(1, 4).find("<rect class=\"wyp-b\" x=\"180.0\" y=\"57.2\" width=\"59.0\""), std::string::npos)
        << chart(1, 4);
    EXPECT_EQ(count(chart(3, 1, {1}), "wyp-b4\" x"), 2u);
    EXPECT_EQ(count(chart(3, 2, {1}), "wyp-b4\" x"), 0u);  // two series: highlights ignored
}

}  // namespace
}  // namespace wy
