// The choice comparison: the first plotted quantity solved once for every
// declared choice of one input, every other input as given.
#include <algorithm>
#include <cmath>

#include "figures/answer_outputs.hpp"
#include "figures/drawers.hpp"
#include "figures/label_texts.hpp"
#include "figures/plots.hpp"
#include "figures/sweep_sampling.hpp"
#include "text/utf8.hpp"

namespace wy {

std::optional<DrawnFigure> fig_draw_choice_comparison(const FigurePlan& plan, FigureEvalContext& ctx,
                                                      const NamedInput& input, const FigureInputInfo& info) {
    if (plan.series.empty()) return std::nullopt;
    const SeriesSelector& quantity = plan.series.front();
    const std::string given = fig_ascii_lower(trim_white_space(fig_input_text(input.value).value_or("")));

    std::vector<std::optional<double>> values;
    std::optional<size_t> yours;
    for (size_t i = 0; i < info.choices.size(); ++i) {
        const std::string& choice = info.choices[i];
        if (fig_ascii_lower(choice) == given) {
            values.push_back(fig_selector_value(plan.outputs, quantity));  // the answer at hand: no solve
            yours = i;
            continue;
        }
        const std::optional<std::vector<OutputRecord>> outputs =
            fig_resolve_outputs(ctx, fig_inputs_with_text(plan.given, input.name, choice));
        values.push_back(outputs ? fig_selector_value(*outputs, quantity) : std::nullopt);
    }
    double least = INFINITY, greatest = -INFINITY;
    for (const std::optional<double>& v : values)
        if (v) {
            least = std::min(least, *v);
            greatest = std::max(greatest, *v);
        }
    // Nothing to compare when no choice, or every choice, gives the same value.
    if (least > greatest || greatest - least <= std::max(std::fabs(greatest), std::fabs(least)) * 1e-12)
        return std::nullopt;

    const std::string description = fig_series_label(plan.outputs, quantity);
    const std::string subject = fig_strip_paren_suffix(description);
    std::string rows;
    for (const std::string& line : fig_value_lines(info.choices, values, 0, info.choices.size()))
        rows += (rows.empty() ? "" : "; ") + line;

    DrawnFigure figure;
    figure.body = fig_draw_bar_chart_one(info.choices, BarSeries{"", values}, yours,
                                         fig_capitalize_first(fig_shorten(info.label, 50)), description, plan.summary);
    // A boolean's meaning reads as its true case ("true for a directed graph"): the title names the input.
    figure.title = info.type == "boolean" ? subject + " with " + input.name + " true and false"
                                          : subject + " for each choice of " + fig_lowercase_first(info.label);
    figure.caption = fig_capitalize_first(subject) + " for every choice of " + input.name +
                     ", every other input as you entered it (highlighted: your choice). " + rows + ".";
    return figure;
}

}  // namespace wy
