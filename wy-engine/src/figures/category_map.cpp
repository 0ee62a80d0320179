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

// What one cell of the grid holds.
enum class CellState : uint8_t { Category, NoAnswer, NotComputed };

struct Cell {
    size_t a, b;  // sample indices
    CellState state = CellState::Category;
    size_t category = 0;
};

// The values of one input along its side of the grid: up to `count` values
// one step apart on the grid of the user's value, as near to it on both
// sides as the input's bounds allow. The step is the input's own where it
// has one, 1 for a whole number (every whole number of the side is one of
// the values: a cell never stands for a number nobody computed), else the
// sweep range's width over the cells.
struct GridSide {
    std::vector<double> values;
    double step = 1;
};

GridSide grid_side(const SweepCandidate& c, size_t count) {
    GridSide side;
    if (c.step) {
        side.step = *c.step;
    } else if (!c.integer) {
        const auto [lo, hi] = fig_sweep_range(c);
        side.step = (hi - lo) / static_cast<double>(count - 1);
    }
    if (!(side.step > 0) || !std::isfinite(side.step)) return side;
    const double d = side.step, v = c.value;
    double first = v - std::floor(static_cast<double>(count - 1) / 2) * d;
    double last = first + static_cast<double>(count - 1) * d;
    if (c.lower && first < *c.lower) {
        const double up = std::ceil((*c.lower - first) / d) * d;
        first += up;
        last += up;
    }
    if (c.upper && last > *c.upper) {
        const double down = std::ceil((last - *c.upper) / d) * d;
        first -= down;
        last -= down;
    }
    for (size_t i = 0; i < count; ++i) {
        const double x = first + static_cast<double>(i) * d;
        if ((c.lower && x < *c.lower) || (c.upper && x > *c.upper)) continue;
        side.values.push_back(x);
    }
    return side;
}

// The axis along one side: exactly the cells, each a step wide around its value.
PlotAxis side_axis(const GridSide& side, double pixel_lower, double pixel_upper, bool whole) {
    return {side.values.front() - side.step / 2, side.values.back() + side.step / 2, pixel_lower, pixel_upper, false,
            whole};
}

// "a from 3 to 9", with the step where it is not a whole number's 1.
std::string side_text(const std::string& name, const GridSide& side, bool integer) {
    std::string text = name + " from " + fig_number(side.values.front()) + " to " + fig_number(side.values.back());
    if (!integer || side.step != 1) text += " in steps of " + fig_number(side.step);
    return text;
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
    const GridSide as = grid_side(first, J), bs = grid_side(second, J);
    if (as.values.size() < 2 || bs.values.size() < 2) return std::nullopt;

    std::vector<std::string> categories;
    std::vector<Cell> cells;
    size_t no_answer = 0, not_computed = 0;
    for (size_t j = 0; j < bs.values.size(); ++j)
        for (size_t i = 0; i < as.values.size(); ++i) {
            const std::vector<NamedInput> inputs =
                fig_inputs_at_sample(fig_inputs_at_sample(plan.given, first, as.values[i]), second, bs.values[j]);
            const uint64_t before = ctx.evaluations;
            const std::optional<std::vector<OutputRecord>> outputs = fig_resolve_outputs(ctx, inputs);
            const std::optional<std::string> category = outputs ? fig_output_short_text(*outputs, tracked) : std::nullopt;
            if (!category) {
                // Solved without an answer, or never solved (the figures' time ran out, or too long to compute).
                const bool solved = outputs || (ctx.evaluations != before && !ctx.limit_hit);
                cells.push_back({i, j, solved ? CellState::NoAnswer : CellState::NotComputed, 0});
                ++(solved ? no_answer : not_computed);
                continue;
            }
            size_t k = std::find(categories.begin(), categories.end(), *category) - categories.begin();
            if (k == categories.size()) {
                if (k == kMostCategories) return std::nullopt;  // a fifth cannot be told apart
                categories.push_back(*category);
            }
            cells.push_back({i, j, CellState::Category, k});
        }
    const size_t answered = cells.size() - no_answer - not_computed;
    if (categories.size() < 2 || answered < kLeastCells) return std::nullopt;

    const PlotAxis x_axis = side_axis(as, FRAME_LEFT, FRAME_LEFT + FRAME_WIDTH, first.integer && !first.step);
    const PlotAxis y_axis = side_axis(bs, FRAME_TOP + FRAME_HEIGHT, FRAME_TOP, second.integer && !second.step);
    const std::vector<size_t> colours = fig_category_colours(categories);
    DrawnFigure figure;
    std::string& body = figure.body;
    for (const Cell& c : cells) {
        if (c.state == CellState::NoAnswer) continue;  // blank
        const double left_px = fig_axis_map(x_axis, as.values[c.a] - as.step / 2);
        const double right_px = fig_axis_map(x_axis, as.values[c.a] + as.step / 2);
        const double top_px = fig_axis_map(y_axis, bs.values[c.b] + bs.step / 2);
        const double bottom_px = fig_axis_map(y_axis, bs.values[c.b] - bs.step / 2);
        // A cell nobody computed is only outlined, inset so that its outline reads as its own.
        const bool outlined = c.state == CellState::NotComputed;
        const double inset = outlined ? 2 : 0;
        body += "<rect class=\"" + (outlined ? std::string("wyp-f") : fig_series_class("wyp-b", colours[c.category])) +
                "\" x=\"" + fig_coord(left_px + inset) + "\" y=\"" + fig_coord(top_px + inset) + "\" width=\"" +
                fig_coord(right_px - left_px - 2 * inset) + "\" height=\"" + fig_coord(bottom_px - top_px - 2 * inset) +
                "\"/>";
    }
    fig_draw_axes(body, x_axis, y_axis, fig_sweep_axis_label(first), fig_sweep_axis_label(second), plan.summary);
    const std::string X = fig_coord(fig_axis_map(x_axis, first.value)), Y = fig_coord(fig_axis_map(y_axis, second.value));
    body += "<circle class=\"wyp-k\" cx=\"" + X + "\" cy=\"" + Y + "\" r=\"8\"/><circle class=\"wyp-m\" cx=\"" + X +
            "\" cy=\"" + Y + "\" r=\"4\"/>";
    std::vector<LegendEntry> legend;
    for (size_t k = 0; k < categories.size(); ++k) legend.push_back({categories[k], fig_series_class("wyp-b", colours[k])});
    fig_draw_legend(body, legend);

    const std::string label = fig_capitalize_first(fig_output_display_name(plan.outputs, tracked));
    const std::string a_name = fig_sweep_element_name(first), b_name = fig_sweep_element_name(second);
    figure.title = label + " over " + a_name + " and " + b_name;
    figure.caption = label + " for every combination of " + side_text(a_name, as, first.integer && !first.step) +
                     " and " + side_text(b_name, bs, second.integer && !second.step) + " (" +
                     std::to_string(as.values.size()) + " \u00d7 " + std::to_string(bs.values.size()) + " = " +
                     std::to_string(cells.size()) +
                     " cells, each computed at its own values; the other inputs as entered); the ring marks your "
                     "inputs, which give " +
                     fig_output_short_text(plan.outputs, tracked).value_or("") + ".";
    if (no_answer > 0)
        figure.caption += " Blank cells (" + std::to_string(no_answer) + ") admit no answer.";
    if (not_computed > 0)
        figure.caption += " Outlined cells (" + std::to_string(not_computed) +
                          ") were not computed: the time for figures ran out, or they would take too long.";
    return figure;
}

}  // namespace wy
