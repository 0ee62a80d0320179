// The category map: a short-text or yes/no output over a grid of values of
// two inputs around the user's, one coloured cell per answer.
#include <algorithm>
#include <cmath>

#include "figures/answer_outputs.hpp"
#include "figures/drawers.hpp"
#include "figures/label_texts.hpp"
#include "figures/plots.hpp"
#include "figures/sweep_sampling.hpp"

namespace wy {

namespace {

constexpr size_t kMostCategories = 4;
constexpr size_t kLeastCells = 8;

struct Cell {
    size_t a, b;  // sample indices
    size_t category;
};

// The axis over the samples, widened when they do not spread, with 6 % to spare.
PlotAxis sample_axis(const std::vector<double>& samples, double pixel_lower, double pixel_upper) {
    double lo = samples.front(), hi = samples.back();
    if (!(lo < hi) || !std::isfinite(hi - lo)) {
        const double pad = lo == 0 ? 1 : 0.1 * std::fabs(lo);
        lo -= pad;
        hi = samples.back() + pad;
    }
    const double margin = 0.06 * (hi - lo);
    const bool whole = std::all_of(samples.begin(), samples.end(), [](double s) { return s == std::trunc(s); });
    return {lo - margin, hi + margin, pixel_lower, pixel_upper, false, whole};
}

// The edges of the cell of sample c: halfway to its neighbours, as far out at the ends.
std::pair<double, double> cell_edges(const std::vector<double>& s, size_t c) {
    const size_t m = s.size();
    if (m == 1) return {s[0], s[0]};
    const double lower = c == 0 ? s[0] - (s[1] - s[0]) / 2 : (s[c - 1] + s[c]) / 2;
    const double upper = c + 1 == m ? s[m - 1] + (s[m - 1] - s[m - 2]) / 2 : (s[c] + s[c + 1]) / 2;
    return {lower, upper};
}

}  // namespace

std::optional<DrawnFigure> fig_draw_category_map(const FigurePlan& plan, FigureEvalContext& ctx,
                                                 const SweepCandidate& first, const SweepCandidate& second) {
    if (!first.responsive_label) return std::nullopt;
    const std::string& tracked = *first.responsive_label;
    const uint64_t left = fig_evaluations_left(ctx);
    const uint64_t E = std::min<uint64_t>(
        std::max<uint64_t>(std::min<uint64_t>(left, 25), static_cast<uint64_t>(0.6 * static_cast<double>(left))), 121);
    size_t J = 0;
    while ((J + 1) * (J + 1) <= E) ++J;
    if (J < 5) return std::nullopt;
    const std::vector<double> as = fig_subsample_evenly(fig_sweep_samples(first, J - 1), J);
    const std::vector<double> bs = fig_subsample_evenly(fig_sweep_samples(second, J - 1), J);
    if (as.empty() || bs.empty()) return std::nullopt;

    std::vector<std::string> categories;
    std::vector<Cell> cells;
    for (size_t j = 0; j < bs.size(); ++j)
        for (size_t i = 0; i < as.size(); ++i) {
            const std::vector<NamedInput> inputs =
                fig_inputs_at_sample(fig_inputs_at_sample(plan.given, first, as[i]), second, bs[j]);
            const std::optional<std::vector<OutputRecord>> outputs = fig_resolve_outputs(ctx, inputs);
            const std::optional<std::string> category = outputs ? fig_output_short_text(*outputs, tracked) : std::nullopt;
            if (!category) continue;
            size_t k = std::find(categories.begin(), categories.end(), *category) - categories.begin();
            if (k == categories.size()) {
                if (k == kMostCategories) return std::nullopt;  // a fifth cannot be told apart
                categories.push_back(*category);
            }
            cells.push_back({i, j, k});
        }
    if (categories.size() < 2 || cells.size() < kLeastCells) return std::nullopt;

    const PlotAxis x_axis = sample_axis(as, FRAME_LEFT, FRAME_LEFT + FRAME_WIDTH);
    const PlotAxis y_axis = sample_axis(bs, FRAME_TOP + FRAME_HEIGHT, FRAME_TOP);
    DrawnFigure figure;
    std::string& body = figure.body;
    for (const Cell& c : cells) {
        const auto [a_lo, a_hi] = cell_edges(as, c.a);
        const auto [b_lo, b_hi] = cell_edges(bs, c.b);
        const double left_px = std::max(FRAME_LEFT, fig_axis_map(x_axis, a_lo));
        const double right_px = std::min(FRAME_LEFT + FRAME_WIDTH, fig_axis_map(x_axis, a_hi));
        const double top_px = std::max(FRAME_TOP, fig_axis_map(y_axis, b_hi));
        const double bottom_px = std::min(FRAME_TOP + FRAME_HEIGHT, fig_axis_map(y_axis, b_lo));
        if (right_px > left_px && bottom_px > top_px)
            body += "<rect class=\"" + fig_series_class("wyp-b", c.category) + "\" x=\"" + fig_coord(left_px) +
                    "\" y=\"" + fig_coord(top_px) + "\" width=\"" + fig_coord(right_px - left_px) + "\" height=\"" +
                    fig_coord(bottom_px - top_px) + "\"/>";
    }
    fig_draw_axes(body, x_axis, y_axis, fig_sweep_axis_label(first), fig_sweep_axis_label(second), plan.summary);
    const std::string X = fig_coord(fig_axis_map(x_axis, first.value)), Y = fig_coord(fig_axis_map(y_axis, second.value));
    body += "<circle class=\"wyp-k\" cx=\"" + X + "\" cy=\"" + Y + "\" r=\"8\"/><circle class=\"wyp-m\" cx=\"" + X +
            "\" cy=\"" + Y + "\" r=\"4\"/>";
    std::vector<LegendEntry> legend;
    for (size_t k = 0; k < categories.size(); ++k) legend.push_back({categories[k], fig_series_class("wyp-b", k)});
    fig_draw_legend(body, legend);

    const std::string label = fig_capitalize_first(fig_output_display_name(plan.outputs, tracked));
    const std::string a_name = fig_sweep_element_name(first), b_name = fig_sweep_element_name(second);
    figure.title = label + " over " + a_name + " and " + b_name;
    figure.caption = label + " for " + std::to_string(cells.size()) + " " + std::to_string(as.size()) + " x " +
                     std::to_string(bs.size()) + " combinations of " + a_name + " and " + b_name +
                     " around your inputs (the other inputs as entered); the ring marks your inputs, which give " +
                     fig_output_short_text(plan.outputs, tracked).value_or("") + ". Blank cells admit no answer.";
    return figure;
}

}  // namespace wy
