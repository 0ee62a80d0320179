// The answer itself as bars, without re-solving: its numbers of one unit side
// by side, or the named numbers inside one object output.
#include <algorithm>

#include "figures/answer_outputs.hpp"
#include "figures/drawers.hpp"
#include "figures/label_texts.hpp"
#include "figures/planner.hpp"
#include "figures/plots.hpp"

namespace wy {

// Keeps the outputs whose value reads as a number, picks the largest group that shares one unit
// text and draws its values as bars. Returns nothing when no output is a number or the group is
// smaller than minimum.
std::optional<DrawnFigure> fig_draw_values_side_by_side(const FigurePlan& plan, size_t minimum) {
    std::vector<std::pair<const OutputRecord*, double>> numeric;
    for (const OutputRecord& o : plan.outputs)
        if (std::optional<double> x = fig_json_number(o.value)) numeric.push_back({&o, *x});
    if (numeric.empty()) return std::nullopt;

    // The first group of the largest size among the groups of one unit text.
    std::vector<std::pair<const OutputRecord*, double>> group;
    for (const auto& [r, x] : numeric) {
        std::vector<std::pair<const OutputRecord*, double>> same;
        for (const auto& other : numeric)
            if (other.first->unit == r->unit) same.push_back(other);
        // The strict comparison keeps the earlier group on a tie: units m, s, s, m give two groups
        // of 2, and the m group, found first, stays.
        if (same.size() > group.size()) group = std::move(same);
    }
    const size_t m = group.size();
    if (m < minimum) return std::nullopt;
    // m keeps the full size, so the minimum and the choice of title go by the count before the
    // cut: with 15 values m is 15 and the first 12 are drawn.
    group.resize(std::min<size_t>(m, 12));

    std::vector<std::string> categories;
    BarSeries bars;
    std::string listing;
    for (const auto& [r, x] : group) {
        categories.push_back(r->name);  // the chart cuts them to 12, distinct
        bars.values.push_back(x);
        // A value without integer digits still adds an empty string, so that digits[i] belongs to
        // values[i].
        bars.digits.push_back(fig_json_integer_digits(r->value).value_or(""));
        if (!listing.empty()) listing += "; ";
        listing += r->name + " (" + (r->meaning.empty() ? r->name : r->meaning) + ") = " + *fig_json_number_text(r->value);
    }
    // group has a front here: numeric is not empty, and each record is at least in its own group.
    const std::string& unit = group.front().first->unit;
    const std::string y_label = "Value" + fig_unit_label_suffix(unit);

    DrawnFigure figure;
    figure.body = fig_draw_bar_chart(categories, {bars}, {}, "", y_label, plan.summary);
    std::string lead;
    if (m == 1) {
        figure.title = fig_computed_title(
            fig_strip_paren_suffix(fig_series_label(plan.outputs, SeriesSelector{group.front().first->name, {}})));
        lead = "The answer";
    } else {
        figure.title = "The computed values side by side";
        lead = "Every answer of one unit";
    }
    figure.caption = lead + " for your inputs: " + listing + ".";
    return figure;
}

// Draws the first object output, in output order, that passes the tests below; once one is chosen,
// later ones are not looked at.
std::optional<DrawnFigure> fig_draw_output_entries(const FigurePlan& plan, size_t minimum) {
    const OutputRecord* chosen = nullptr;
    struct Entry {
        std::string key;
        double x;
        const JsonValue* value;
    };
    std::vector<Entry> entries;
    const std::vector<std::string> vertices = fig_vertex_names(plan);
    for (const OutputRecord& o : plan.outputs) {
        if (!o.value.is_object()) continue;
        if (o.value.find("re") && o.value.find("im")) continue;  // a complex number
        const auto& members = o.value.members();
        if (members.size() < minimum || members.size() > 30) continue;
        // A number for each vertex stands by its node in the graph's figure;
        // as bars it would draw a colouring's colours, which are names, as heights.
        if (!vertices.empty() && std::all_of(members.begin(), members.end(), [&](const auto& m) {
                return std::find(vertices.begin(), vertices.end(), m.first) != vertices.end();
            }))
            continue;
        // Drops what an earlier object that fell short left behind, or its entries would mix with
        // this one's.
        entries.clear();
        for (const auto& [key, value] : members)
            if (std::optional<double> x = fig_json_number(value)) entries.push_back({key, *x, &value});
        // The size test above counted every member, this one counts the numbers: with minimum 2,
        // an object {a: 1, b: "x"} passes the first and fails here.
        if (entries.size() >= minimum) {
            chosen = &o;
            break;
        }
    }
    if (!chosen) return std::nullopt;

    const std::string label = fig_series_label(plan.outputs, SeriesSelector{chosen->name, {}});
    std::vector<std::string> categories;
    BarSeries bars{chosen->name, {}};
    std::string listing;
    std::vector<std::string> keys;
    for (const Entry& e : entries) keys.push_back(e.key);
    // The keys are shortened together so that they stay distinct under the bars; the caption uses
    // them in full.
    categories = fig_distinct_shorten(keys, 10);
    for (const Entry& e : entries) {
        bars.values.push_back(e.x);
        bars.digits.push_back(fig_json_integer_digits(*e.value).value_or(""));
        listing += (listing.empty() ? "" : ", ") + e.key + " " + *fig_json_number_text(*e.value);
    }
    DrawnFigure figure;
    figure.body = fig_draw_bar_chart(categories, {bars}, {}, "", label, plan.summary);
    figure.title = fig_computed_title(fig_strip_paren_suffix(label));
    figure.caption = fig_capitalize_first(fig_strip_paren_suffix(label)) + " for your inputs: " + listing + ".";
    return figure;
}

}  // namespace wy
