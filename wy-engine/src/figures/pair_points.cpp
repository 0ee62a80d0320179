// A list of number pairs as what it is: one point per pair, its first number
// across and its second up, each labelled with the pair as the answer wrote it.
#include <algorithm>
#include <cmath>

#include "figures/answer_outputs.hpp"
#include "figures/document.hpp"
#include "figures/drawers.hpp"
#include "figures/label_texts.hpp"
#include "figures/number_texts.hpp"
#include "figures/planner.hpp"
#include "figures/plots.hpp"

namespace wy {

namespace {

constexpr size_t kMostPairs = 200;
constexpr size_t kMostPairLabels = 12;

// The values' range with 8 % to spare on each side, never below 0 for values
// of at least 0 (a count, an exponent), widened around a single value.
PlotAxis pair_axis(const std::vector<double>& values, double pixel_lower, double pixel_upper) {
    const auto [lo_it, hi_it] = std::minmax_element(values.begin(), values.end());
    double lo = *lo_it, hi = *hi_it;
    if (!(hi > lo)) {
        const double pad = lo == 0 ? 1 : 0.5 * std::fabs(lo);
        lo -= pad;
        hi += pad;
    }
    const double margin = 0.08 * (hi - lo);
    const bool whole = std::all_of(values.begin(), values.end(), [](double v) { return v == std::trunc(v); });
    return {*lo_it >= 0 ? std::max(lo - margin, 0.0) : lo - margin, hi + margin, pixel_lower, pixel_upper, false, whole};
}

}  // namespace

std::optional<DrawnFigure> fig_draw_pair_points(const FigurePlan& plan) {
    const std::vector<std::string> vertices = fig_vertex_names(plan);
    for (const OutputRecord& o : plan.outputs) {
        // Edges are pairs of vertices' names, which the graph figure draws: no quantities.
        if (o.kind != "list" || !o.value.is_array() || o.name.find("edge") != std::string::npos) continue;
        const std::vector<JsonValue>& items = o.value.items();
        if (items.empty() || items.size() > kMostPairs) continue;
        std::vector<double> xs, ys;
        std::vector<std::string> texts;
        for (const JsonValue& item : items) {
            if (!item.is_array() || item.items().size() != 2) break;
            const std::optional<double> x = fig_json_number(item.items()[0]), y = fig_json_number(item.items()[1]);
            if (!x || !y) break;
            const std::optional<std::string> u = fig_json_integer_digits(item.items()[0]);
            const std::optional<std::string> v = fig_json_integer_digits(item.items()[1]);
            const auto names_vertex = [&](const std::optional<std::string>& digits) {
                return digits && std::find(vertices.begin(), vertices.end(), *digits) != vertices.end();
            };
            if (names_vertex(u) && names_vertex(v)) break;
            xs.push_back(*x);
            ys.push_back(*y);
            texts.push_back("(" + *fig_json_number_text(item.items()[0]) + ", " + *fig_json_number_text(item.items()[1]) +
                            ")");
        }
        if (xs.size() != items.size()) continue;

        const PlotAxis x_axis = pair_axis(xs, FRAME_LEFT, FRAME_LEFT + FRAME_WIDTH);
        const PlotAxis y_axis = pair_axis(ys, FRAME_TOP + FRAME_HEIGHT, FRAME_TOP);
        DrawnFigure figure;
        std::string& body = figure.body;
        fig_draw_axes(body, x_axis, y_axis, "First number of each pair", "Second number", plan.summary);
        for (size_t i = 0; i < xs.size(); ++i) {
            const double X = fig_axis_map(x_axis, xs[i]), Y = fig_axis_map(y_axis, ys[i]);
            body += "<circle class=\"wyp-d\" cx=\"" + fig_coord(X) + "\" cy=\"" + fig_coord(Y) + "\" r=\"5\"/>";
            if (xs.size() <= kMostPairLabels) {
                // Right of its point, or left of it in the frame's right third;
                // above it, or below it near the frame's top.
                const bool left = X > FRAME_LEFT + FRAME_WIDTH * 2 / 3, below = Y < FRAME_TOP + 24;
                body += "<text class=\"wyp-vt wyp-halo\" x=\"" + fig_coord(left ? X - 9 : X + 9) + "\" y=\"" +
                        fig_coord(below ? Y + 18 : Y - 7) + "\" text-anchor=\"" + (left ? "end" : "start") + "\">" +
                        fig_xml_escape(texts[i]) + "</text>";
            }
        }
        figure.title = fig_computed_title(o.meaning.empty() ? o.name : o.meaning) + " as points";
        figure.caption = "Each point is one pair of " + o.name + " as computed for your inputs (" +
                         fig_count_text(xs.size(), "pair", "pairs") + "), its first number across and its second up.";
        return figure;
    }
    return std::nullopt;
}

}  // namespace wy
