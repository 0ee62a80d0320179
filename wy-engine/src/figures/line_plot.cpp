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
        if (lo <= 0 && largest / smallest > 1000)
            axis.linear_unit = std::pow(10.0, std::floor(soft_log10(smallest)));
        else
            open_up(lo, hi);
        a = fig_axis_scale(axis, lo);
        b = fig_axis_scale(axis, hi);
        const double d = 0.06 * (b - a);
        a -= d;
        b += d;
        // Values on one side of 0 keep the other side within the linear unit:
        // the margin shows no power of ten that no value reaches.
        if (axis.linear_unit > 0 && lo >= 0) a = std::max(a, -0.5);
        if (axis.linear_unit > 0 && hi <= 0) b = std::min(b, 0.5);
    }
    const double share = (top_pad + bottom_pad) / (FRAME_HEIGHT - top_pad - bottom_pad);
    const double top_share = top_pad / (FRAME_HEIGHT - top_pad - bottom_pad);
    const double span = b - a;
    b += span * top_share;
    a -= span * (share - top_share);
    axis.lower = std::max(fig_axis_unscale(axis, a), -most);
    axis.upper = std::min(fig_axis_unscale(axis, b), most);
    return axis;
}

void draw_bands(std::string& body, const std::vector<ShadePoint>& shades, const PlotAxis& x_axis,
                std::vector<std::string>& distinct) {
    const double right_edge = FRAME_LEFT + FRAME_WIDTH;
    for (size_t j = 0; j < shades.size();) {
        if (!shades[j].text) {
            ++j;
            continue;
        }
        const std::string& t = *shades[j].text;
        size_t e = j;
        while (e + 1 < shades.size() && shades[e + 1].text == t) ++e;
        size_t k = std::find(distinct.begin(), distinct.end(), t) - distinct.begin();
        if (k == distinct.size()) distinct.push_back(t);
        const double left_x = j > 0 ? (shades[j - 1].x + shades[j].x) / 2 : shades[j].x;
        const double right_x = e + 1 < shades.size() ? (shades[e].x + shades[e + 1].x) / 2 : shades[e].x;
        const double left = std::max(fig_axis_map(x_axis, left_x), FRAME_LEFT);
        const double right = std::min(fig_axis_map(x_axis, right_x), right_edge);
        if (right > left)
            body += "<rect class=\"" + fig_series_class("wyp-s", k) + "\" x=\"" + fig_coord(left) +
                    "\" y=\"44\" width=\"" + fig_coord(right - left) + "\" height=\"234\"/>";
        j = e + 1;
    }
}

// The bands' legend, in the frame's lower left corner: each entry's swatch and
// text, and the box the text takes with its background.
struct BandLegendEntry {
    double row = 0;
    std::string text;
    FigBox box;
};

constexpr double kHaloPad = 2.5;  // the ground's reach around a label's glyphs (".wyp-bg")

std::vector<BandLegendEntry> band_legend(const std::vector<std::string>& distinct) {
    std::vector<BandLegendEntry> entries;
    const size_t m = std::min<size_t>(distinct.size(), 4);
    for (size_t i = 0; i < m; ++i) {
        const double row = 270 - 16.0 * static_cast<double>(m - 1) + 16.0 * static_cast<double>(i);
        // As long as the frame allows right of the swatch.
        std::string text = fig_fit_text(distinct[i], FigFace::Sans, FIG_SMALL_SIZE, FRAME_LEFT + FRAME_WIDTH - 124);
        const FigBox box{104, row - 10.5 - kHaloPad, 120 + fig_text_width(text, FigFace::Sans, FIG_SMALL_SIZE) + kHaloPad,
                         row + 3 + kHaloPad};
        entries.push_back({row, std::move(text), box});
    }
    return entries;
}

// A label's ground: a box in the card's colour under it.
void draw_ground(std::string& body, const FigBox& b) {
    body += "<rect class=\"wyp-bg\" x=\"" + fig_coord(b.left) + "\" y=\"" + fig_coord(b.top) + "\" width=\"" +
            fig_coord(b.right - b.left) + "\" height=\"" + fig_coord(b.bottom - b.top) + "\" rx=\"3\"/>";
}

// The legend over the curves, on one ground.
void draw_band_legend(std::string& body, const std::vector<BandLegendEntry>& entries) {
    if (entries.empty()) return;
    FigBox ground = entries.front().box;
    for (const BandLegendEntry& e : entries) {
        ground.right = std::max(ground.right, e.box.right);
        ground.bottom = std::max(ground.bottom, e.box.bottom);
    }
    ground.left -= kHaloPad;
    draw_ground(body, ground);
    for (size_t i = 0; i < entries.size(); ++i) {
        const BandLegendEntry& e = entries[i];
        body += "<rect class=\"" + fig_series_class("wyp-s", i) + "\" x=\"104\" y=\"" + fig_coord(e.row - 9) +
                "\" width=\"12\" height=\"10\"/><text class=\"wyp-lt\" x=\"120\" y=\"" + fig_coord(e.row) + "\">" +
                fig_xml_escape(e.text) + "</text>";
    }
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
    body += FRAME_CLIP_OPEN;
    for (size_t i = 0; i < c.paths.size(); ++i) {
        if (!c.paths[i].empty()) body += "<path class=\"" + fig_series_class("wyp-c", i) + "\" d=\"" + c.paths[i] + "\"/>";
        for (const auto& [X, Y] : c.dots[i])
            body += "<circle class=\"" + fig_series_class("wyp-d", i) + "\" cx=\"" + fig_coord(X) + "\" cy=\"" + fig_coord(Y) +
                    "\" r=\"3\"/>";
    }
    body += "</g>";
}

bool overlaps(const FigBox& a, const FigBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether a text's box is clear of every curve and dot.
bool clear_of(const FigBox& box, const Curves& c) {
    if (fig_runs_cross_box(c.runs, box)) return false;
    return std::none_of(c.dot_boxes.begin(), c.dot_boxes.end(), [&](const FigBox& d) { return overlaps(box, d); });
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
    std::vector<BandLegendEntry> legend;
    if (!shades.empty()) {
        std::vector<std::string> distinct;
        draw_bands(bands, shades, x_axis, distinct);
        legend = band_legend(distinct);
    }
    std::vector<FigBox> legend_boxes;
    for (const BandLegendEntry& e : legend) legend_boxes.push_back(e.box);
    const std::vector<std::string> lines = marker_lines(marker_label);
    const int line_count = static_cast<int>(lines.size());

    // Lay the data out, and again with free bands where the texts found no place
    // off it: the label's at the top, or at the bottom where the top cannot
    // grow (a range that reaches the largest double), the legend's at the bottom.
    double top_pad = 0, bottom_pad = 0, legend_pad = 0;
    std::optional<PlotAxis> y_axis;
    Curves curves;
    std::optional<MarkerLabelPlace> place;
    bool marked = false;
    double X = 0, Y = 0;
    for (int pass = 0; pass < 3; ++pass) {
        y_axis = y_axis_of(values, top_pad, bottom_pad);
        if (y_axis && !y_axis->log && y_axis->linear_unit == 0) y_axis->whole = whole_y;
        curves = y_axis ? curves_of(series, x_axis, *y_axis, whole_x) : Curves{};
        marked = y_axis && marker.present && !(y_axis->log && !(marker.y > 0));
        if (marked) {
            X = fig_axis_map(x_axis, marker.x);
            Y = fig_axis_map(*y_axis, marker.y);
        }
        const FigBox marker_dot{X - 6 - kHaloPad, Y - 6 - kHaloPad, X + 6 + kHaloPad, Y + 6 + kHaloPad};
        const bool legend_clear = std::all_of(legend.begin(), legend.end(), [&](const BandLegendEntry& e) {
            return clear_of(e.box, curves) && !(marked && overlaps(e.box, marker_dot));
        });
        if (marked) {
            std::vector<FigBox> drawn = legend_boxes;
            drawn.insert(drawn.end(), curves.dot_boxes.begin(), curves.dot_boxes.end());
            place = fig_place_marker_label(X, Y, widest(lines), curves.runs, drawn, line_count);
        }
        const bool label_clear = !marked || place->clear;
        if (legend_clear && label_clear) break;
        const double label_pad = 14.5 + 2 * kHaloPad + FIG_LINE_STEP * (line_count - 1) + 10;
        if (pass == 0) {
            if (!legend_clear) legend_pad = 16.0 * static_cast<double>(legend.size()) + 8;
            top_pad = label_clear ? 0 : label_pad;
            bottom_pad = legend_pad;
        } else if (pass == 1 && !label_clear && top_pad > 0) {
            top_pad = 0;
            bottom_pad = legend_pad + label_pad;
        } else {
            break;
        }
    }

    std::string body = std::move(bands);
    fig_draw_axes(body, x_axis, y_axis, x_label, y_label, headline);
    if (y_axis) {
        draw_curves(body, curves);
        if (series.size() >= 2) {
            std::vector<LegendEntry> entries;
            for (size_t i = 0; i < series.size(); ++i) entries.push_back({series[i].name, fig_series_class("wyp-b", i)});
            fig_draw_legend(body, entries);
        }
    }
    draw_band_legend(body, legend);
    if (marked) {
        draw_marker(body, X, Y, lines, *place);
    } else if (!y_axis && marker.present) {
        const std::string mx = fig_coord(fig_axis_map(x_axis, marker.x));
        body += "<line class=\"wyp-k\" x1=\"" + mx + "\" y1=\"44\" x2=\"" + mx + "\" y2=\"278\"/>";
    }
    return body;
}

}  // namespace wy
