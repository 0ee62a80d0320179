// Number lists of the answer as one figure: lists with fractions plotted
// against a strictly rising list, or else the first list whose entries are
// quantities in an order of their own, entry by entry.
#include <algorithm>
#include <cmath>

#include "figures/answer_outputs.hpp"
#include "figures/document.hpp"
#include "figures/drawers.hpp"
#include "figures/label_texts.hpp"
#include "figures/planner.hpp"
#include "figures/plots.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

struct NumberList {
    const OutputRecord* output;
    std::vector<double> numbers;
    bool whole;  // every number has no fractional part
};

std::vector<NumberList> number_lists(const std::vector<OutputRecord>& outputs) {
    std::vector<NumberList> out;
    for (const OutputRecord& o : outputs) {
        if (!o.value.is_array() || o.value.items().size() < 2 || o.value.items().size() > 400) continue;
        std::optional<std::vector<double>> xs = fig_json_numbers(o.value.items());
        if (!xs) continue;
        const bool whole = std::all_of(xs->begin(), xs->end(), [](double v) { return v - std::trunc(v) == 0; });
        out.push_back({&o, std::move(*xs), whole});
    }
    return out;
}

// Whether a list's entries stand as heights over their places in it. A list
// in sorted order is a set or a ranking (the true rows 0, 1, 3, 7; the
// divisors; the degrees, largest first): its places say nothing of its
// entries, whose bars would read as the places' (a bar "1" as vertex 1), and
// an entry 0 would have no bar at all. A list of the graph's vertex names (a
// Prüfer sequence on the vertices 1 to 6) holds names, not quantities. Such
// lists stand listed in the answer, not drawn as heights.
bool heights_over_places(const NumberList& l, const std::vector<std::string>& vertices) {
    const std::vector<double>& xs = l.numbers;
    bool up = true, down = true;
    for (size_t i = 1; i < xs.size(); ++i) {
        up = up && xs[i] >= xs[i - 1];
        down = down && xs[i] <= xs[i - 1];
    }
    if (up || down) return false;
    const std::vector<JsonValue>& items = l.output->value.items();
    return vertices.empty() || !std::all_of(items.begin(), items.end(), [&](const JsonValue& item) {
        const std::optional<std::string> digits = fig_json_integer_digits(item);
        return digits && std::find(vertices.begin(), vertices.end(), *digits) != vertices.end();
    });
}

bool rises(const std::vector<double>& xs) {
    if (xs.size() < 4) return false;
    for (size_t i = 1; i < xs.size(); ++i)
        if (!(xs[i] > xs[i - 1])) return false;
    return true;
}

// Names alike: the same first three or last three characters, equal, or both shorter than 3 bytes.
bool names_alike(const std::string& a, const std::string& b) {
    if (a == b || (a.size() < 3 && b.size() < 3)) return true;
    const size_t na = utf8_length(a), nb = utf8_length(b);
    if (na < 3 || nb < 3) return false;
    if (a.substr(0, utf8_offset_of(a, 3)) == b.substr(0, utf8_offset_of(b, 3))) return true;
    return a.substr(utf8_offset_of(a, na - 3)) == b.substr(utf8_offset_of(b, nb - 3));
}

// Pads an empty or infinite range, then widens it by 6 % on each side.
PlotAxis padded_axis(double lo, double hi, double pixel_lower, double pixel_upper) {
    if (hi <= lo || !std::isfinite(hi - lo)) {
        const double pad = lo == 0 ? 1 : std::fabs(lo) * 0.1;
        lo -= pad;
        hi += pad;
    }
    const double span = hi - lo;
    return {lo - 0.06 * span, hi + 0.06 * span, pixel_lower, pixel_upper, false};
}

// The first eight entries as the answer wrote them, a whole number by its own digits.
std::string numbers_text(const std::vector<JsonValue>& items) {
    std::string text;
    for (size_t i = 0; i < items.size() && i < 8; ++i) text += (i ? ", " : "") + *fig_json_number_text(items[i]);
    return text + (items.size() >= 9 ? ", ..." : "");
}

std::vector<std::string> digits_of(const std::vector<JsonValue>& items) {
    std::vector<std::string> out;
    for (const JsonValue& item : items) out.push_back(fig_json_integer_digits(item).value_or(""));
    return out;
}

DrawnFigure against(const FigurePlan& plan, const NumberList& x, const std::vector<const NumberList*>& ys) {
    std::vector<PlotSeries> series;
    double xlo = INFINITY, xhi = -INFINITY, ylo = 0, yhi = 0;
    for (double v : x.numbers)
        if (!std::isnan(v)) {
            xlo = std::min(xlo, v);
            xhi = std::max(xhi, v);
        }
    for (const NumberList* y : ys) {
        PlotSeries s{y->output->name, {}};
        for (size_t i = 0; i < x.numbers.size(); ++i) {
            s.points.push_back({true, x.numbers[i], y->numbers[i]});
            ylo = std::min(ylo, y->numbers[i]);  // the axis always holds 0
            yhi = std::max(yhi, y->numbers[i]);
        }
        series.push_back(std::move(s));
    }
    const PlotAxis x_axis = padded_axis(xlo, xhi, FRAME_LEFT, FRAME_LEFT + FRAME_WIDTH);
    PlotAxis y_axis = padded_axis(ylo, yhi, FRAME_TOP + FRAME_HEIGHT, FRAME_TOP);
    if (ylo >= 0) y_axis.lower = 0;  // values of at least 0 stand on the frame's bottom, never above a level below 0
    const std::string x_label = fig_series_label(plan.outputs, {x.output->name, {}});
    const std::string y_label = ys.size() == 1 ? fig_series_label(plan.outputs, {ys[0]->output->name, {}}) : "Value";

    DrawnFigure figure;
    std::string& body = figure.body;
    fig_draw_axes(body, x_axis, y_axis, x_label, y_label, plan.summary);
    const double zero_row = fig_axis_map(y_axis, 0);
    for (size_t j = 0; j < series.size(); ++j) {
        body += "<path class=\"" + fig_series_class("wyp-c", j) + "\" d=\"" + fig_path_data(series[j].points, x_axis, y_axis) +
                "\"/>";
        const bool drops = series[j].points.size() <= 40;
        for (size_t i = 0; i < series[j].points.size() && i < 200; ++i) {
            const double X = fig_axis_map(x_axis, series[j].points[i].x);
            const double Y = fig_axis_map(y_axis, series[j].points[i].y);
            if (drops)
                body += "<line class=\"wyp-g\" x1=\"" + fig_coord(X) + "\" y1=\"" + fig_coord(zero_row) + "\" x2=\"" +
                        fig_coord(X) + "\" y2=\"" + fig_coord(Y) + "\"/>";
            body += "<circle class=\"" + fig_series_class("wyp-d", j) + "\" cx=\"" + fig_coord(X) + "\" cy=\"" +
                    fig_coord(Y) + "\" r=\"3.5\"/>";
        }
    }
    if (series.size() >= 2) {
        std::vector<LegendEntry> entries;
        for (size_t j = 0; j < series.size(); ++j) entries.push_back({series[j].name, fig_series_class("wyp-b", j)});
        fig_draw_legend(body, entries);
    }
    figure.title = fig_strip_paren_suffix(y_label) + " against " + fig_lowercase_leading_word(fig_strip_paren_suffix(x_label));
    std::string names;
    for (const NumberList* y : ys) names += (names.empty() ? "" : " and ") + y->output->name;
    figure.caption = "The computed " + names + " plotted against " + x.output->name + " (" +
                     std::to_string(x.numbers.size()) + " points, from your inputs).";
    return figure;
}

DrawnFigure every_entry(const FigurePlan& plan, const std::vector<NumberList>& lists, const NumberList& r,
                        const std::vector<std::string>& vertices) {
    const size_t n = r.numbers.size();
    std::vector<const NumberList*> chosen;
    for (const NumberList& l : lists)
        if (chosen.size() < 3 && l.numbers.size() == n && l.output->unit == r.output->unit && l.whole == r.whole &&
            names_alike(l.output->name, r.output->name) && heights_over_places(l, vertices))
            chosen.push_back(&l);

    // The bars are the list's entries, so they are named by their places in
    // it: a list of texts as long as this one (the variables p, q, r beside the
    // true rows 0, 5, 7) names something else.
    std::vector<std::string> labels;
    for (size_t i = 1; i <= n; ++i) labels.push_back(std::to_string(i));

    const std::string y_label = chosen.size() == 1 ? fig_series_label(plan.outputs, {r.output->name, {}})
                                                   : "Value" + fig_unit_label_suffix(r.output->unit);
    DrawnFigure figure;
    if (n <= 40) {
        std::vector<BarSeries> bars;
        for (const NumberList* l : chosen)
            bars.push_back({l->output->name, std::vector<std::optional<double>>(l->numbers.begin(), l->numbers.end()),
                            digits_of(l->output->value.items())});
        figure.body = fig_draw_bar_chart(labels, bars, {}, "Entry", y_label, plan.summary);
    } else {
        std::vector<PlotSeries> series;
        for (const NumberList* l : chosen) {
            PlotSeries s{l->output->name, {}};
            for (size_t i = 0; i < n; ++i) s.points.push_back({true, static_cast<double>(i + 1), l->numbers[i]});
            series.push_back(std::move(s));
        }
        figure.body = fig_draw_line_plot(series, {}, "Entry", 1, static_cast<double>(n), y_label, PlotMarker{}, "",
                                         plan.summary, true, false);
    }
    std::string names;
    for (const NumberList* l : chosen) names += (names.empty() ? "" : ", ") + l->output->name;
    figure.title = chosen.size() == 1 ? fig_computed_title(fig_strip_paren_suffix(y_label)) : "The computed " + names;
    figure.caption = "Every entry of " + names + " as computed for your inputs (" + fig_count_text(n, "entry", "entries") +
                     (chosen.size() > 1 ? ", " + r.output->name + " first" : "") + ": " + numbers_text(r.output->value.items()) + ").";
    return figure;
}

}  // namespace

std::optional<DrawnFigure> fig_draw_list_outputs(const FigurePlan& plan) {
    const std::vector<NumberList> lists = number_lists(plan.outputs);
    if (lists.empty()) return std::nullopt;
    for (const NumberList& x : lists) {
        if (!rises(x.numbers)) continue;
        std::vector<const NumberList*> ys;
        for (const NumberList& y : lists)
            if (ys.size() < 3 && y.output->name != x.output->name && y.numbers.size() == x.numbers.size() && !y.whole)
                ys.push_back(&y);
        if (!ys.empty()) return against(plan, x, ys);
    }
    const std::vector<std::string> vertices = fig_vertex_names(plan);
    for (const NumberList& r : lists)
        if (heights_over_places(r, vertices)) return every_entry(plan, lists, r, vertices);
    return std::nullopt;
}

}  // namespace wy
