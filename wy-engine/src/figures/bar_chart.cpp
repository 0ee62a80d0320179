// The bar chart: groups of bars per category over a value axis through 0, or a
// logarithmic one for values spanning more than 10000 to 1.
#include <algorithm>
#include <cmath>
#include <limits>

#include "figures/document.hpp"
#include "figures/label_texts.hpp"
#include "figures/plots.hpp"
#include "figures/text_width.hpp"
#include "py/math/pymath.hpp"

namespace wy {

namespace {

PlotAxis value_axis(double least, double greatest) {
    const double bottom = FRAME_TOP + FRAME_HEIGHT;
    if (least > 0 && greatest / least > 10000) return {least / 1.3, greatest * 1.3, bottom, FRAME_TOP, true};
    double lo = least < 0 ? least : 0;
    double hi = greatest > 0 ? greatest : 0;
    if (hi <= lo || std::isinf(hi - lo)) {
        const double pad = lo == 0 ? 1 : std::fabs(lo) * 0.1;
        if (least < 0) lo -= pad;
        hi += pad;
    }
    const double span = hi - lo;
    // Values of at least 0 (counts, sizes) stand on the frame's bottom: the axis never runs below 0.
    return {least < 0 ? lo - 0.06 * span : 0.0, hi + 0.06 * span, bottom, FRAME_TOP, false};
}

double row_of(const PlotAxis& a, double v) {
    const double bottom = FRAME_TOP + FRAME_HEIGHT;
    if (a.log)
        return bottom - FRAME_HEIGHT * (soft_log10(v) - soft_log10(a.lower)) / (soft_log10(a.upper) - soft_log10(a.lower));
    return bottom - FRAME_HEIGHT * (v - a.lower) / (a.upper - a.lower);
}

}  // namespace

std::string fig_draw_bar_chart(const std::vector<std::string>& categories, const std::vector<BarSeries>& series,
                               const std::vector<size_t>& highlighted, std::string_view x_label,
                               std::string_view y_label, std::string_view headline) {
    // Every present value counts for the range, also one past the last category.
    bool any = false;
    double least = std::numeric_limits<double>::infinity(), greatest = -least;
    for (const BarSeries& s : series)
        for (const std::optional<double>& v : s.values) {
            if (!v) continue;
            any = true;
            if (std::isnan(*v)) continue;
            least = std::min(least, *v);
            greatest = std::max(greatest, *v);
        }
    const size_t C = categories.size();
    if (C == 0 || !any) return {};
    PlotAxis axis = value_axis(least, greatest);
    axis.whole = std::all_of(series.begin(), series.end(), [](const BarSeries& s) {
        return std::all_of(s.values.begin(), s.values.end(),
                           [](const std::optional<double>& v) { return !v || (std::isfinite(*v) && *v == std::trunc(*v)); });
    });

    std::string body;
    fig_draw_axes(body, std::nullopt, axis, x_label, y_label, headline);

    const size_t S = series.size();
    const double groups = static_cast<double>(S == 0 ? 1 : S);
    const double slot = FRAME_WIDTH / static_cast<double>(C);
    const double w = std::min(0.78 * slot / groups, 60.0);
    const double base = axis.log ? FRAME_TOP + FRAME_HEIGHT : row_of(axis, 0);
    const bool with_values = groups * static_cast<double>(C) <= 16;
    // Category labels every label_step-th slot, each cut to the room from its
    // neighbours' (a gap of 8 between): no two run together.
    const double tick_char = fig_text_width("0", FigFace::Mono, FIG_TICK_SIZE);
    size_t label_step = std::max<size_t>((C + 13) / 14, 1);
    std::vector<std::string> labels;
    for (;; ++label_step) {
        const double room = slot * static_cast<double>(label_step) - 8;
        labels = fig_distinct_shorten(categories, std::max<size_t>(static_cast<size_t>(room / tick_char), 4));
        if (std::all_of(labels.begin(), labels.end(), [&](const std::string& l) { return fig_text_width(l, FigFace::Mono, FIG_TICK_SIZE) <= room; }) ||
            label_step >= C)
            break;
    }
    const bool highlighting = S == 1 && !highlighted.empty();
    // A value text has the room from its bar's centre to the next one's, in
    // digits of the wyp-bt class's bold face.
    const double digit = fig_text_width("0", FigFace::Bold, FIG_SMALL_SIZE);
    const size_t room = static_cast<size_t>(std::max((S <= 1 ? slot : w) - 2, 0.0) / digit);

    for (size_t k = 0; k < C; ++k) {
        const double cx = FRAME_LEFT + (static_cast<double>(k) + 0.5) * slot;
        const double start = cx - groups * w / 2;
        for (size_t j = 0; j < S; ++j) {
            const std::vector<std::optional<double>>& values = series[j].values;
            // A NaN has no height; writing it would make the document unreadable.
            if (k >= values.size() || !values[k] || std::isnan(*values[k]) || (axis.log && !(*values[k] > 0)))
                continue;
            const double v = *values[k];
            const double p = row_of(axis, v);
            const double x = start + static_cast<double>(j) * w;
            // A bar too low to see is drawn half a unit high, on its base: up
            // from it, or down for a value below 0, never past the frame's bottom.
            const double height = std::max(std::fabs(p - base), 0.5);
            const double top = p <= base ? base - height : base;
            const std::string css =
                highlighting ? (std::find(highlighted.begin(), highlighted.end(), k) != highlighted.end() ? "wyp-b" : "wyp-b4")
                             : fig_series_class("wyp-b", j);
            body += "<rect class=\"" + css + "\" x=\"" + fig_coord(x) + "\" y=\"" + fig_coord(top) + "\" width=\"" +
                    fig_coord(std::max(w - 1, 1.0)) + "\" height=\"" + fig_coord(height) + "\"/>";
            if (with_values) {
                // A negative bar on a linear axis has its value under it.
                const double t = (axis.log || v >= 0) ? top - 4 : top + height + 13;
                const std::vector<std::string>& digits = series[j].digits;
                const std::string text = k < digits.size() && !digits[k].empty() ? fig_integer_text(digits[k], room)
                                                                                 : fig_number(v, room);
                body += "<text class=\"wyp-bt\" x=\"" + fig_coord(x + w / 2) + "\" y=\"" + fig_coord(std::max(t, 55.0)) +
                        "\" text-anchor=\"middle\">" + fig_xml_escape(text) + "</text>";
            }
        }
        if (k % label_step == 0)
            body += "<text class=\"wyp-t\" x=\"" + fig_coord(cx) + "\" y=\"298\" text-anchor=\"middle\">" +
                    fig_xml_escape(labels[k]) + "</text>";
    }
    if (S >= 2) {
        std::vector<LegendEntry> entries;
        for (size_t j = 0; j < S; ++j) entries.push_back({series[j].name, fig_series_class("wyp-b", j)});
        fig_draw_legend(body, entries);
    }
    return body;
}

std::string fig_draw_bar_chart_one(const std::vector<std::string>& categories, const BarSeries& series,
                                   std::optional<size_t> highlighted, std::string_view x_label,
                                   std::string_view y_label, std::string_view headline) {
    std::vector<size_t> marks;
    if (highlighted) marks.push_back(*highlighted);
    return fig_draw_bar_chart(categories, {series}, marks, x_label, y_label, headline);
}

}  // namespace wy
