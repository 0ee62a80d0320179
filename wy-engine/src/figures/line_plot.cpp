// The line plot: ranges with margins and outlier trimming, category bands,
// frame, clipped curves and dots, legends and the marked point; the texts that
// stand on the data come after the curves, on a background where one crosses them.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "figures/document.hpp"
#include "figures/label_texts.hpp"
#include "figures/plots.hpp"
#include "figures/text_width.hpp"
#include "py/math/pymath.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

using Runs = std::vector<std::vector<std::pair<double, double>>>;

// Widens an empty or non-finite range around its low end.
void open_up(double& lo, double& hi) {
    if (lo < hi && std::isfinite(hi - lo)) return;
    const double w = lo == 0 ? 1 : 0.1 * std::fabs(lo);
    lo -= w;
    hi += w;
}

PlotAxis x_axis_of(double xlo, double xhi, bool whole_x, bool log_x) {
    const bool log = xlo > 0 && log_x && xhi > xlo;
    const bool margin = whole_x || xlo == xhi;
    if (log) {
        if (margin) {
            xlo /= 1.3;
            xhi *= 1.3;
        }
    } else {
        open_up(xlo, xhi);
        if (margin) {
            const double d = 0.06 * (xhi - xlo);
            xlo -= d;
            xhi += d;
        }
    }
    return {xlo, xhi, FRAME_LEFT, FRAME_LEFT + FRAME_WIDTH, log};
}

// The y range of the values (NaN left out); none when there is no value.
// Every value lies inside it, the user's own among them: values above 0 that
// span more than three powers of ten take a logarithmic axis, values that span
// as many beside 0 or below it a symmetric logarithmic one (linear within the
// power of ten below the smallest of them that is not 0), others a linear one.
// No value is left out to give the others more room: a curve never leaves
// the frame, and what the caption counts is drawn. The pads (document units)
// keep free bands at the frame's top and bottom: the range grows so that the
// data lie between them.
std::optional<PlotAxis> y_axis_of(std::vector<double> values, double top_pad, double bottom_pad) {
    std::erase_if(values, [](double v) { return std::isnan(v); });
    if (values.empty()) return std::nullopt;
    auto [lo_it, hi_it] = std::minmax_element(values.begin(), values.end());
    double lo = *lo_it, hi = *hi_it;
    const bool none_below_0 = lo >= 0;  // before an empty range is opened around its value
    double smallest = INFINITY, largest = 0;  // of the sizes of the values that are not 0
    for (double v : values)
        if (v != 0) {
            smallest = std::min(smallest, std::fabs(v));
            largest = std::max(largest, std::fabs(v));
        }
    const double bottom = FRAME_TOP + FRAME_HEIGHT;
    // Held to the largest double: a value near it (170!) would make the end infinite.
    const double most = std::numeric_limits<double>::max();
    PlotAxis axis{0, 0, bottom, FRAME_TOP, false};
    double a, b;  // the range along the axis's own scale
    if (lo > 0 && hi / lo > 1000) {
        axis.log = true;
        axis.values_lower = lo;
        axis.values_upper = hi;
        a = soft_log10(lo / 1.3);
        b = soft_log10(std::min(std::max(hi, 10 * lo) * 1.3, most));
    } else {
        if (lo <= 0 && largest / smallest > 1000) {
            axis.linear_unit = std::pow(10.0, std::floor(soft_log10(smallest)));
            // The stretch from 0 to the unit at least a tick label's height
            // on the frame, so that 0 and the unit are both labelled: on the
            // height left by the free bands, once the range has grown by its
            // margins (kMarginGrowth) below.
            constexpr double kLeastStretch = 26, kMarginGrowth = 1.12;
            const double decades = (hi > axis.linear_unit ? soft_log10(hi / axis.linear_unit) : 0) +
                                   (-lo > axis.linear_unit ? soft_log10(-lo / axis.linear_unit) : 0);
            const double sides = (hi > 0 ? 1 : 0) + (lo < 0 ? 1 : 0);
            const double stretch = kLeastStretch * kMarginGrowth;
            const double room = FRAME_HEIGHT - top_pad - bottom_pad - stretch * sides;
            axis.linear_length = room > 0 ? std::max(1.0, stretch * decades / room) : 1.0;
        } else {
            open_up(lo, hi);
        }
        a = fig_axis_scale(axis, lo);
        b = fig_axis_scale(axis, hi);
        const double d = 0.06 * (b - a);
        a -= d;
        b += d;
        // Values on one side of 0 keep the other side within the linear unit:
        // the margin shows no power of ten that no value reaches.
        if (axis.linear_unit > 0 && hi <= 0) b = std::min(b, 0.5 * axis.linear_length);
    }
    // Values of at least 0 (a count, a size) on an axis that never runs below
    // 0: a value 0 stands on the frame's bottom edge.
    if (none_below_0 && !axis.log) a = std::max(a, 0.0);
    const double share = (top_pad + bottom_pad) / (FRAME_HEIGHT - top_pad - bottom_pad);
    const double top_share = top_pad / (FRAME_HEIGHT - top_pad - bottom_pad);
    const double span = b - a;
    b += span * top_share;
    a -= span * (share - top_share);
    if (none_below_0 && !axis.log) a = std::max(a, 0.0);
    axis.lower = std::max(fig_axis_unscale(axis, a), -most);
    axis.upper = std::min(fig_axis_unscale(axis, b), most);
    return axis;
}

// The bands of runs of equal categories, each category in its colour (yes and
// no in theirs on every figure). A band reaches halfway to the next sample;
// over whole numbers no further than half a unit from its own, so that a whole
// number nobody computed is never painted with its neighbour's category.
void draw_bands(std::string& body, const std::vector<ShadePoint>& shades, const PlotAxis& x_axis, bool whole_x,
                std::vector<std::string>& distinct) {
    for (const ShadePoint& p : shades)
        if (p.text && std::find(distinct.begin(), distinct.end(), *p.text) == distinct.end()) distinct.push_back(*p.text);
    const std::vector<size_t> colours = fig_category_colours(distinct);
    const double right_edge = FRAME_LEFT + FRAME_WIDTH;
    const double most_reach = whole_x ? 0.5 : INFINITY;
    for (size_t j = 0; j < shades.size();) {
        if (!shades[j].text) {
            ++j;
            continue;
        }
        const std::string& t = *shades[j].text;
        size_t e = j;
        // A run goes on only over neighbours no farther apart than a band reaches across.
        while (e + 1 < shades.size() && shades[e + 1].text == t &&
               (shades[e + 1].x - shades[e].x) / 2 <= most_reach)
            ++e;
        const size_t k = std::find(distinct.begin(), distinct.end(), t) - distinct.begin();
        const double left_reach = j > 0 ? std::min((shades[j].x - shades[j - 1].x) / 2, most_reach) : whole_x ? 0.5 : 0;
        const double right_reach =
            e + 1 < shades.size() ? std::min((shades[e + 1].x - shades[e].x) / 2, most_reach) : whole_x ? 0.5 : 0;
        const double left = std::max(fig_axis_map(x_axis, shades[j].x - left_reach), FRAME_LEFT);
        const double right = std::min(fig_axis_map(x_axis, shades[e].x + right_reach), right_edge);
        if (right > left)
            body += "<rect class=\"" + fig_series_class("wyp-s", colours[k]) + "\" x=\"" + fig_coord(left) +
                    "\" y=\"44\" width=\"" + fig_coord(right - left) + "\" height=\"234\"/>";
        j = e + 1;
    }
}

constexpr double kHaloPad = 2.5;  // the ground's reach around a label's glyphs (".wyp-bg")

// A label's ground: a box in the card's colour under it.
void draw_ground(std::string& body, const FigBox& b) {
    body += "<rect class=\"wyp-bg\" x=\"" + fig_coord(b.left) + "\" y=\"" + fig_coord(b.top) + "\" width=\"" +
            fig_coord(b.right - b.left) + "\" height=\"" + fig_coord(b.bottom - b.top) + "\" rx=\"3\"/>";
}

// The runs of document points a path's data draws ("M1,2 L3,4 M5,6" is two runs).
void add_runs(std::string_view d, Runs& runs) {
    for (size_t at = 0; at < d.size();) {
        const size_t end = std::min(d.find(' ', at), d.size());
        const std::string_view command = d.substr(at, end - at);
        const size_t comma = command.find(',');
        if (command.size() > 1 && comma != std::string_view::npos) {
            const double x = std::strtod(std::string(command.substr(1, comma - 1)).c_str(), nullptr);
            const double y = std::strtod(std::string(command.substr(comma + 1)).c_str(), nullptr);
            if (command[0] == 'M' || runs.empty()) runs.emplace_back();
            runs.back().push_back({x, y});
        }
        at = end + 1;
    }
}

// What the curves draw: each series' path data and the centres of its dots.
struct Curves {
    std::vector<std::string> paths;
    std::vector<std::vector<std::pair<double, double>>> dots;
    Runs runs;                // every path's runs of points, for the texts to avoid
    std::vector<FigBox> dot_boxes;  // each dot with the reach of a background around it
};

Curves curves_of(const std::vector<PlotSeries>& series, const PlotAxis& x_axis, const PlotAxis& y_axis, bool whole_x) {
    constexpr double kDotRadius = 3;
    Curves c;
    for (const PlotSeries& s : series) {
        c.paths.push_back(fig_path_data(s.points, x_axis, y_axis));
        add_runs(c.paths.back(), c.runs);
        c.dots.emplace_back();
        const size_t present =
            std::count_if(s.points.begin(), s.points.end(), [](const PathPoint& p) { return p.present; });
        if (!whole_x && present > 12) continue;
        for (const PathPoint& p : s.points) {
            if (c.dots.back().size() == 64) break;
            if (!p.present || (y_axis.log && !(p.y > 0))) continue;
            const double X = fig_axis_map(x_axis, p.x), Y = fig_axis_map(y_axis, p.y);
            c.dots.back().push_back({X, Y});
            const double reach = kDotRadius + kHaloPad;
            c.dot_boxes.push_back({X - reach, Y - reach, X + reach, Y + reach});
        }
    }
    return c;
}

// The curves and dots, inside the frame's clip.
void draw_curves(std::string& body, const Curves& c) {
    // Clipped a dot's reach outside the frame: the range holds every value, so
    // nothing is cut but the half of a dot or a line standing on an edge (a
    // count of 0 on the bottom one).
    body += "<clipPath id=\"CLIPID\"><rect x=\"90\" y=\"38\" width=\"420\" height=\"246\"/></clipPath>"
            "<g clip-path=\"url(#CLIPID)\">";
    for (size_t i = 0; i < c.paths.size(); ++i) {
        if (!c.paths[i].empty()) body += "<path class=\"" + fig_series_class("wyp-c", i) + "\" d=\"" + c.paths[i] + "\"/>";
        for (const auto& [X, Y] : c.dots[i])
            body += "<circle class=\"" + fig_series_class("wyp-d", i) + "\" cx=\"" + fig_coord(X) + "\" cy=\"" + fig_coord(Y) +
                    "\" r=\"3\"/>";
    }
    body += "</g>";
}

// The marked point's label in its lines: one while it fits the frame, else two,
// before and from its " at " ("divisible_by_any = 543" / "at divisors[1] = 3").
std::vector<std::string> marker_lines(std::string_view label) {
    constexpr double kRoom = FRAME_WIDTH - 2 * kHaloPad - 2;
    if (fig_text_width(label, FigFace::Mono, FIG_LABEL_SIZE) <= kRoom) return {std::string(label)};
    const size_t at = label.find(" at ");
    if (at == std::string_view::npos) return {fig_fit_text(label, FigFace::Mono, FIG_LABEL_SIZE, kRoom)};
    return {fig_fit_text(label.substr(0, at), FigFace::Mono, FIG_LABEL_SIZE, kRoom),
            fig_fit_text(label.substr(at + 1), FigFace::Mono, FIG_LABEL_SIZE, kRoom)};
}

double widest(const std::vector<std::string>& lines) {
    double w = 0;
    for (const std::string& line : lines) w = std::max(w, fig_text_width(line, FigFace::Mono, FIG_LABEL_SIZE));
    return w;
}

// The label in two lines, before and from its " at ", each fitted to the frame.
std::vector<std::string> marker_two_lines(std::string_view label) {
    constexpr double kRoom = FRAME_WIDTH - 2 * kHaloPad - 2;
    const size_t at = label.find(" at ");
    if (at == std::string_view::npos) return {std::string(label)};
    return {fig_fit_text(label.substr(0, at), FigFace::Mono, FIG_LABEL_SIZE, kRoom),
            fig_fit_text(label.substr(at + 1), FigFace::Mono, FIG_LABEL_SIZE, kRoom)};
}

// How far from its point a label may stand and still be read as the point's:
// the beside-the-point places reach about this far.
constexpr double kMarkerReach = 60;

// The box the label's glyphs and ground take at its place.
FigBox marker_label_box(const MarkerLabelPlace& place, const std::vector<std::string>& lines) {
    const double width = widest(lines);
    const double left = place.anchor == "start" ? place.x : place.anchor == "end" ? place.x - width : place.x - width / 2;
    return {left - kHaloPad, place.y - 11 - kHaloPad, left + width + kHaloPad,
            place.y + 3.5 + kHaloPad + FIG_LINE_STEP * static_cast<double>(lines.size() - 1)};
}

// The point of the box nearest (X, Y).
std::pair<double, double> nearest_on_box(const FigBox& b, double X, double Y) {
    return {std::clamp(X, b.left, b.right), std::clamp(Y, b.top, b.bottom)};
}

double marker_label_distance(double X, double Y, const MarkerLabelPlace& place, const std::vector<std::string>& lines) {
    const auto [x, y] = nearest_on_box(marker_label_box(place, lines), X, Y);
    return std::hypot(x - X, y - Y);
}

// A line from the marked point's dot to its label standing off it.
void draw_marker_leader(std::string& body, double X, double Y, const FigBox& box) {
    const auto [x, y] = nearest_on_box(box, X, Y);
    const double d = std::hypot(x - X, y - Y);
    if (!(d > 8)) return;
    const double sx = X + (x - X) * 7 / d, sy = Y + (y - Y) * 7 / d;  // from the dot's edge
    body += "<line class=\"wyp-k\" x1=\"" + fig_coord(sx) + "\" y1=\"" + fig_coord(sy) + "\" x2=\"" + fig_coord(x) +
            "\" y2=\"" + fig_coord(y) + "\"/>";
}

void draw_marker(std::string& body, double X, double Y, const std::vector<std::string>& lines,
                 const MarkerLabelPlace& place) {
    body += "<circle class=\"wyp-m\" cx=\"" + fig_coord(X) + "\" cy=\"" + fig_coord(Y) + "\" r=\"6\"/>";
    const double width = widest(lines);
    const double left = place.anchor == "start" ? place.x : place.anchor == "end" ? place.x - width : place.x - width / 2;
    draw_ground(body, {left - kHaloPad, place.y - 11 - kHaloPad, left + width + kHaloPad,
                       place.y + 3.5 + kHaloPad + FIG_LINE_STEP * static_cast<double>(lines.size() - 1)});
    for (size_t i = 0; i < lines.size(); ++i)
        body += "<text class=\"wyp-mt\" x=\"" + fig_coord(place.x) + "\" y=\"" +
                fig_coord(place.y + FIG_LINE_STEP * static_cast<double>(i)) + "\" text-anchor=\"" +
                std::string(place.anchor) + "\">" + fig_xml_escape(lines[i]) + "</text>";
}

}  // namespace

std::string fig_draw_line_plot(const std::vector<PlotSeries>& series, const std::vector<ShadePoint>& shades,
                               std::string_view x_label, double xlo, double xhi, std::string_view y_label,
                               const PlotMarker& marker, std::string_view marker_label, std::string_view headline,
                               bool whole_x, bool log_x) {
    std::vector<double> values;
    for (const PlotSeries& s : series)
        for (const PathPoint& p : s.points)
            if (p.present) values.push_back(p.y);
    if (marker.present) values.push_back(marker.y);
    const auto whole = [](double v) { return std::isnan(v) || (std::isfinite(v) && v == std::trunc(v)); };
    PlotAxis x_axis = x_axis_of(xlo, xhi, whole_x, log_x);
    // A whole-number input swept at whole numbers only: its ticks are whole too.
    x_axis.whole = whole_x && std::all_of(series.begin(), series.end(), [&](const PlotSeries& s) {
        return std::all_of(s.points.begin(), s.points.end(), [&](const PathPoint& p) { return !p.present || whole(p.x); });
    });
    const bool whole_y = std::all_of(values.begin(), values.end(), whole);

    std::string bands;
    std::vector<std::string> distinct;
    if (!shades.empty()) draw_bands(bands, shades, x_axis, whole_x, distinct);
    // The label's layouts: on one line while it fits the frame, then in two
    // before and from its " at ", which finds room beside the point more often.
    std::vector<std::vector<std::string>> layouts = {marker_lines(marker_label)};
    if (layouts[0].size() == 1 && marker_label.find(" at ") != std::string_view::npos) {
        std::vector<std::string> two = marker_two_lines(marker_label);
        if (two.size() == 2) layouts.push_back(std::move(two));
    }

    // Lay the data out, and again with a free band at the top where the label
    // found no place by its point; the range grows downwards only where its
    // top cannot grow, and never below 0 for values of at least 0. Where no free place is near
    // the point even then, the label takes the free place nearest it and a
    // line leads from it to the point.
    std::optional<PlotAxis> y_axis;
    Curves curves;
    std::optional<MarkerLabelPlace> place;
    const std::vector<std::string>* lines = &layouts[0];
    bool marked = false, led = false;
    double X = 0, Y = 0;
    for (int pass = 0; pass < 3; ++pass) {
        double top_pad = 0, bottom_pad = 0;
        const double label_pad = 14.5 + 2 * kHaloPad + FIG_LINE_STEP * (static_cast<double>(layouts.back().size()) - 1) + 10;
        if (pass == 1) top_pad = label_pad;
        if (pass == 2) {
            // Only a range that reaches the largest double, whose top cannot grow, grows at the bottom.
            if (!y_axis || y_axis->upper < std::numeric_limits<double>::max()) break;
            bottom_pad = label_pad;
        }
        y_axis = y_axis_of(values, top_pad, bottom_pad);
        if (y_axis && !y_axis->log && y_axis->linear_unit == 0) y_axis->whole = whole_y;
        curves = y_axis ? curves_of(series, x_axis, *y_axis, whole_x) : Curves{};
        marked = y_axis && marker.present && !(y_axis->log && !(marker.y > 0));
        if (!marked) break;
        X = fig_axis_map(x_axis, marker.x);
        Y = fig_axis_map(*y_axis, marker.y);
        for (const std::vector<std::string>& layout : layouts) {
            place = fig_place_marker_label(X, Y, widest(layout), curves.runs, curves.dot_boxes,
                                           static_cast<int>(layout.size()), kMarkerReach);
            lines = &layout;
            if (place->clear) break;
        }
        if (place->clear) break;
    }
    if (marked && !place->clear) {
        // Anywhere in the frame: the layout whose free place is nearest the point.
        std::optional<MarkerLabelPlace> best;
        const std::vector<std::string>* best_lines = nullptr;
        double nearest = INFINITY;
        for (const std::vector<std::string>& layout : layouts) {
            const MarkerLabelPlace p = fig_place_marker_label(X, Y, widest(layout), curves.runs, curves.dot_boxes,
                                                              static_cast<int>(layout.size()), INFINITY);
            if (!p.clear || !(marker_label_distance(X, Y, p, layout) < nearest)) continue;
            nearest = marker_label_distance(X, Y, p, layout);
            best = p;
            best_lines = &layout;
        }
        // None free: the last place tried beside the point, on its ground.
        if (best) {
            place = best;
            lines = best_lines;
            led = nearest > kMarkerReach;
        }
    }

    std::string body = std::move(bands);
    fig_draw_axes(body, x_axis, y_axis, x_label, y_label, headline);
    std::vector<LegendEntry> entries;
    if (y_axis) {
        draw_curves(body, curves);
        if (series.size() >= 2)
            for (size_t i = 0; i < series.size(); ++i) entries.push_back({series[i].name, fig_series_class("wyp-b", i)});
    }
    // The bands' categories in the legend row above the frame, after the
    // curves' names, so that they are shown whatever the row has room for.
    const std::vector<size_t> colours = fig_category_colours(distinct);
    for (size_t k = 0; k < distinct.size() && k < 4; ++k)
        entries.push_back({distinct[k], fig_series_class("wyp-s", colours[k])});
    if (!entries.empty()) fig_draw_legend(body, entries);
    if (marked) {
        if (led) draw_marker_leader(body, X, Y, marker_label_box(*place, *lines));
        draw_marker(body, X, Y, *lines, *place);
    } else if (!y_axis && marker.present) {
        const std::string mx = fig_coord(fig_axis_map(x_axis, marker.x));
        body += "<line class=\"wyp-k\" x1=\"" + mx + "\" y1=\"44\" x2=\"" + mx + "\" y2=\"278\"/>";
    }
    return body;
}

}  // namespace wy
