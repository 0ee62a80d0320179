// The figures over growing prefixes of text inputs: a text cannot be swept
// like a number, but its first 1, 2, ... letters can be solved for.
#include <algorithm>
#include <cmath>

#include "figures/answer_outputs.hpp"
#include "figures/drawers.hpp"
#include "figures/label_texts.hpp"
#include "figures/letter_texts.hpp"
#include "figures/plots.hpp"
#include "figures/sweep_sampling.hpp"

namespace wy {

namespace {

// Caps on the solves however large the remaining budget is: at most 40 lengths on a line, at most
// 10 by 10 cells in a grid.
constexpr size_t kMostPrefixes = 40;
constexpr size_t kMostGridSide = 10;

// Empty both when the inputs give no outputs and when the outputs hold no value for the quantity;
// callers treat the two alike, as a gap.
std::optional<double> value_at(FigureEvalContext& ctx, const std::vector<NamedInput>& inputs,
                               const SeriesSelector& quantity) {
    const std::optional<std::vector<OutputRecord>> outputs = fig_resolve_outputs(ctx, inputs);
    return outputs ? fig_selector_value(*outputs, quantity) : std::nullopt;
}

// The largest r with r * r <= n, so 99 gives 9 and 100 gives 10. The floating-point root is only a
// first guess, since a double cannot hold every 64-bit number; the two loops settle it in whole
// numbers.
uint64_t whole_sqrt(uint64_t n) {
    uint64_t r = static_cast<uint64_t>(std::sqrt(static_cast<double>(n)));
    while (r * r > n) --r;
    while ((r + 1) * (r + 1) <= n) ++r;
    return r;
}

std::optional<DrawnFigure> prefix_line(const FigurePlan& plan, FigureEvalContext& ctx, const SeriesSelector& quantity,
                                       const LetterText& input) {
    // Read from the plan's outputs, so the full length costs no solve.
    const std::optional<double> own = fig_selector_value(plan.outputs, quantity);
    const size_t n = input.characters;
    const std::vector<size_t> lengths =
        fig_spread_integers(n, static_cast<size_t>(std::min<uint64_t>(kMostPrefixes, fig_evaluations_left(ctx))));
    PlotSeries series;
    double least = INFINITY, greatest = -INFINITY;
    size_t present = 0;
    for (size_t length : lengths) {
        const std::optional<double> v =
            length == n ? own
                        : value_at(ctx, fig_inputs_with_text(plan.given, input.name, fig_prefix(input.text, length)), quantity);
        // A failed length keeps its place as an absent point; the 0 written there is a filler and
        // never reaches least or greatest.
        series.points.push_back({v.has_value(), static_cast<double>(length), v.value_or(0)});
        if (!v) continue;
        ++present;
        least = std::min(least, *v);
        greatest = std::max(greatest, *v);
    }
    // A flat line is not drawn: values near 1000 must differ by more than about 1e-9. The <= also
    // rejects values that are all 0, where both sides are 0. Past this test own holds a value,
    // which the marker and the caption dereference.
    if (!own || present < 3 || greatest - least <= std::max(std::fabs(greatest), std::fabs(least)) * 1e-12)
        return std::nullopt;

    const std::string description = fig_series_label(plan.outputs, quantity);
    const std::string subject = fig_strip_paren_suffix(description);
    DrawnFigure figure;
    figure.body = fig_draw_line_plot({series}, {}, "Length of the prefix of " + input.name, 1, static_cast<double>(n),
                                     description, PlotMarker{true, static_cast<double>(n), *own}, "your full input",
                                     plan.summary, true, false);
    figure.title = subject + " for growing prefixes of " + input.name;
    figure.caption = fig_capitalize_first(subject) + " for the first 1, 2, ... letters of " + input.name +
                     "; the last point is your full input (" + quantity.name + " = " +
                     fig_json_number_text(*fig_selector_json(plan.outputs, quantity)).value_or(fig_number(*own)) + ").";
    return figure;
}

std::optional<DrawnFigure> prefix_grid(const FigurePlan& plan, FigureEvalContext& ctx, const SeriesSelector& quantity,
                                       const LetterText& a, const LetterText& b) {
    // The side is chosen so that the whole square fits the evaluations left: 50 left give side 7,
    // 49 cells. Fewer than 9 left give no grid.
    const uint64_t side = whole_sqrt(fig_evaluations_left(ctx));
    if (side < 3) return std::nullopt;
    const size_t m = static_cast<size_t>(std::min<uint64_t>(kMostGridSide, side));
    const std::vector<size_t> rows = fig_spread_integers(a.characters, m);
    const std::vector<size_t> columns = fig_spread_integers(b.characters, m);
    // Cells start as NaN, and one whose solve gives no value stays so.
    std::vector<std::vector<double>> grid(rows.size(), std::vector<double>(columns.size(), NAN));
    size_t finite = 0;
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = 0; j < columns.size(); ++j) {
            std::optional<double> v;
            if (rows[i] == a.characters && columns[j] == b.characters) {
                v = fig_selector_value(plan.outputs, quantity);  // your full input: no solve
            } else {
                // The inner call writes the prefix of a into a copy of the inputs, the outer one
                // that of b into the result; plan.given stays as it was.
                const std::vector<NamedInput> inputs = fig_inputs_with_text(
                    fig_inputs_with_text(plan.given, a.name, fig_prefix(a.text, rows[i])), b.name,
                    fig_prefix(b.text, columns[j]));
                v = value_at(ctx, inputs, quantity);
            }
            if (v) {
                grid[i][j] = *v;
                ++finite;
            }
        }
    // The full input's cell counts too, so at least three other cells must have a value.
    if (finite < 4) return std::nullopt;

    const std::string subject = fig_strip_paren_suffix(fig_series_label(plan.outputs, quantity));
    DrawnFigure figure;
    figure.body = fig_draw_value_grid(grid, fig_prefix_labels(rows, a.text), fig_prefix_labels(columns, b.text),
                                      plan.summary);
    figure.title = subject + " for the prefixes of " + a.name + " and " + b.name;
    // The last clause holds only while both length lists ascend and end at the full length.
    figure.caption = "Each cell: " + fig_lowercase_first(subject) + " for the first letters of " + a.name +
                     " (row, its last letters shown) and of " + b.name +
                     " (column); the bottom-right cell is your full input.";
    return figure;
}

}  // namespace

std::optional<DrawnFigure> fig_draw_text_prefixes(const FigurePlan& plan, FigureEvalContext& ctx) {
    // Only the first series is drawn, and not when its selector has an element. The empty test
    // must come first, as front() needs a series.
    if (plan.series.empty() || plan.series.front().element) return std::nullopt;
    const std::vector<LetterText> texts = fig_letter_text_inputs(plan.given, plan.inputs, 2);
    if (texts.size() == 1) return prefix_line(plan, ctx, plan.series.front(), texts[0]);
    // The first text gives the rows, the second the columns; with none, or more than two, nothing
    // is drawn.
    if (texts.size() == 2) return prefix_grid(plan, ctx, plan.series.front(), texts[0], texts[1]);
    return std::nullopt;
}

}  // namespace wy
