// The line plot: ranges with margins and outlier trimming, category bands,
// frame, clipped curves and dots, legends and the marked point; the texts that
// stand on the data come after the curves, on a background where one crosses them.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "figures/document.hpp"
#include "figures/label_texts.hpp"
#include "figures/plots.hpp"
#include "figures/text_width.hpp"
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
std::optional<PlotAxis> y_axis_of(std::vector<double> values, const PlotMarker& marker) {
    std::erase_if(values, [](double v) { return std::isnan(v); });
    if (values.empty()) return std::nullopt;
    auto [lo_it, hi_it] = std::minmax_element(values.begin(), values.end());
    double lo = *lo_it, hi = *hi_it;
    const double bottom = FRAME_TOP + FRAME_HEIGHT;
    if (lo > 0 && hi / lo > 1000) return PlotAxis{lo / 1.3, std::max(hi, 10 * lo) * 1.3, bottom, FRAME_TOP, true};
    if (values.size() > 9) {
        // A few far outliers would flatten everything else: keep the middle 80 %
        // and its spread, but never lose the user's own point.
        std::sort(values.begin(), values.end());
        const size_t c = values.size();
        const double p = values[c / 10], q = values[9 * c / 10];
        if (p < q && hi - lo > 8 * (q - p)) {
            lo = std::max(lo, p - (q - p));
            hi = std::min(hi, q + (q - p));
            if (marker.present && !std::isnan(marker.y)) {
                lo = std::min(lo, marker.y);
                hi = std::max(hi, marker.y);
            }
        }
    }
    open_up(lo, hi);
    const double d = 0.06 * (hi - lo);
    return PlotAxis{lo - d, hi + d, bottom, FRAME_TOP, false};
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
// text, and the box the text takes.
struct BandLegendEntry {
    double row = 0;
    std::string text;
    FigBox box;
};

std::vector<BandLegendEntry> band_legend(const std::vector<std::string>& distinct) {
    std::vector<BandLegendEntry> entries;
    const size_t m = std::min<size_t>(distinct.size(), 4);
    for (size_t i = 0; i < m; ++i) {
        const double row = 270 - 16.0 * static_cast<double>(m - 1) + 16.0 * static_cast<double>(i);
        std::string text = fig_shorten(distinct[i], 40);
        const FigBox box{104, row - 10, 120 + fig_text_width(text, FigFace::Sans, 13), row + 3};
        entries.push_back({row, std::move(text), box});
    }
    return entries;
}

// Draws the legend over the curves; a text a curve crosses gets a background.
void draw_band_legend(std::string& body, const std::vector<BandLegendEntry>& entries, const Runs& runs) {
    for (size_t i = 0; i < entries.size(); ++i) {
        const BandLegendEntry& e = entries[i];
        const bool crossed = fig_runs_cross_box(runs, {120, e.box.top, e.box.right, e.box.bottom});
        body += "<rect class=\"" + fig_series_class("wyp-s", i) + "\" x=\"104\" y=\"" + fig_coord(e.row - 9) +
                "\" width=\"12\" height=\"10\"/><text class=\"wyp-lt" + std::string(crossed ? " wyp-halo" : "") +
                "\" x=\"120\" y=\"" + fig_coord(e.row) + "\">" + fig_xml_escape(e.text) + "</text>";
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

// Draws the curves and dots; returns the runs of points they draw, for the marker's label to avoid.
Runs draw_curves(std::string& body, const std::vector<PlotSeries>& series, const PlotAxis& x_axis,
                 const PlotAxis& y_axis, bool whole_x) {
    Runs runs;
    body += FRAME_CLIP_OPEN;
    for (size_t i = 0; i < series.size(); ++i) {
        const std::string d = fig_path_data(series[i].points, x_axis, y_axis);
        if (!d.empty()) body += "<path class=\"" + fig_series_class("wyp-c", i) + "\" d=\"" + d + "\"/>";
        add_runs(d, runs);
        const size_t present = std::count_if(series[i].points.begin(), series[i].points.end(),
                                             [](const PathPoint& p) { return p.present; });
        if (!whole_x && present > 12) continue;
        size_t dots = 0;
        for (const PathPoint& p : series[i].points) {
            if (dots == 64) break;
            if (!p.present || (y_axis.log && !(p.y > 0))) continue;
            body += "<circle class=\"" + fig_series_class("wyp-d", i) + "\" cx=\"" + fig_coord(fig_axis_map(x_axis, p.x)) +
                    "\" cy=\"" + fig_coord(fig_axis_map(y_axis, p.y)) + "\" r=\"3\"/>";
            ++dots;
        }
    }
    body += "</g>";
    return runs;
}

void draw_marker(std::string& body, const PlotMarker& marker, std::string_view marker_label, const PlotAxis& x_axis,
                 const PlotAxis& y_axis, const Runs& runs, const std::vector<FigBox>& legend) {
    const double X = fig_axis_map(x_axis, marker.x), Y = fig_axis_map(y_axis, marker.y);
    // As long as the frame allows: "divisible_by_any = 543 at divisors[1] = 3" is read whole.
    const std::string label = fig_fit_text(marker_label, FigFace::Mono, 15, FRAME_WIDTH - 4);
    const MarkerLabelPlace place = fig_place_marker_label(X, Y, fig_text_width(label, FigFace::Mono, 15), runs, legend);
    body += "<circle class=\"wyp-m\" cx=\"" + fig_coord(X) + "\" cy=\"" + fig_coord(Y) + "\" r=\"6\"/><text class=\"wyp-mt" +
            std::string(place.clear ? "" : " wyp-halo") + "\" x=\"" + fig_coord(place.x) + "\" y=\"" + fig_coord(place.y) +
            "\" text-anchor=\"" + std::string(place.anchor) + "\">" + fig_xml_escape(label) + "</text>";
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
    const PlotAxis x_axis = x_axis_of(xlo, xhi, whole_x, log_x);
    const std::optional<PlotAxis> y_axis = y_axis_of(std::move(values), marker);

    std::string body;
    std::vector<BandLegendEntry> legend;
    if (!shades.empty()) {
        std::vector<std::string> distinct;
        draw_bands(body, shades, x_axis, distinct);
        legend = band_legend(distinct);
    }
    fig_draw_axes(body, x_axis, y_axis, x_label, y_label, headline);
    Runs runs;
    if (y_axis) {
        runs = draw_curves(body, series, x_axis, *y_axis, whole_x);
        if (series.size() >= 2) {
            std::vector<LegendEntry> entries;
            for (size_t i = 0; i < series.size(); ++i) entries.push_back({series[i].name, fig_series_class("wyp-b", i)});
            fig_draw_legend(body, entries);
        }
    }
    draw_band_legend(body, legend, runs);
    if (y_axis) {
        if (marker.present && !(y_axis->log && !(marker.y > 0))) {
            std::vector<FigBox> boxes;
            for (const BandLegendEntry& e : legend) boxes.push_back(e.box);
            draw_marker(body, marker, marker_label, x_axis, *y_axis, runs, boxes);
        }
    } else if (marker.present) {
        const std::string X = fig_coord(fig_axis_map(x_axis, marker.x));
        body += "<line class=\"wyp-k\" x1=\"" + X + "\" y1=\"44\" x2=\"" + X + "\" y2=\"278\"/>";
    }
    return body;
}

}  // namespace wy
