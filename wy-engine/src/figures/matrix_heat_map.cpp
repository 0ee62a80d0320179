// The matrix heat map: the first table of numbers in the answer, one shaded
// cell per entry, read from the answer itself.
#include "figures/answer_outputs.hpp"
#include "figures/drawers.hpp"
#include "figures/label_texts.hpp"
#include "figures/plots.hpp"

namespace wy {

std::optional<DrawnFigure> fig_draw_matrix_heat_map(const FigurePlan& plan) {
    for (const OutputRecord& o : plan.outputs) {
        // A list of [u, v] pairs reads as a table too: an edge list is no table.
        if (o.name.find("edge") != std::string::npos) continue;
        // A list of pairs ([x, y] with x² + y² = n) is a list: its rows are
        // items and its columns the parts of one, not a table of entries.
        if (o.kind == "list") continue;
        const std::optional<std::vector<std::vector<double>>> rows = fig_json_matrix(o.value);
        if (!rows || rows->size() * rows->front().size() <= 1) continue;
        const size_t R = rows->size(), C = rows->front().size();
        std::vector<std::string> row_labels, column_labels;
        for (size_t i = 1; i <= R; ++i) row_labels.push_back(std::to_string(i));
        for (size_t j = 1; j <= C; ++j) column_labels.push_back(std::to_string(j));
        DrawnFigure figure;
        figure.body = fig_draw_value_grid(*rows, row_labels, column_labels, plan.summary);
        figure.title = fig_computed_title(o.meaning.empty() ? o.name : o.meaning) + " (" +
                       std::to_string(R) + " x " + std::to_string(C) + ")";
        figure.caption = "Each cell is one entry of " + o.name + " for your inputs (row by row; shade by size and sign).";
        return figure;
    }
    return std::nullopt;
}

}  // namespace wy
