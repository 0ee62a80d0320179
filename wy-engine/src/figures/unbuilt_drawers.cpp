// Drawers and readers this build does not carry yet. Each says plainly that it
// has no figure, or that it does not read the text, so that the planner's
// rules which call them add nothing rather than something made up.
#include "figures/drawers.hpp"

namespace wy {

std::optional<DrawnFigure> fig_draw_choice_comparison(const FigurePlan&, FigureEvalContext&, const NamedInput&,
                                                      const FigureInputInfo&) {
    return std::nullopt;
}
std::optional<DrawnFigure> fig_draw_truth_table(const FigurePlan&, FigureEvalContext&) { return std::nullopt; }
std::vector<DrawnFigure> fig_draw_genotype_figures(const FigurePlan&, FigureEvalContext&) { return {}; }
std::optional<DrawnFigure> fig_draw_graph(const FigurePlan&) { return std::nullopt; }
std::optional<DrawnFigure> fig_draw_vectors(const FigurePlan&) { return std::nullopt; }
std::optional<DrawnFigure> fig_draw_complex_plane(const FigurePlan&, FigureEvalContext&,
                                                  const std::vector<SweepCandidate>&) {
    return std::nullopt;
}
std::optional<DrawnFigure> fig_draw_matrix_heat_map(const FigurePlan&) { return std::nullopt; }
std::optional<DrawnFigure> fig_draw_letter_shift(const FigurePlan&) { return std::nullopt; }
std::optional<DrawnFigure> fig_draw_category_map(const FigurePlan&, FigureEvalContext&, const SweepCandidate&,
                                                 const SweepCandidate&) {
    return std::nullopt;
}
void fig_add_text_prefix_figures(const FigurePlan&, FigureEvalContext&, std::vector<FigureRecord>&) {}

bool fig_reads_as_formula(std::string_view) { return false; }
bool fig_reads_as_assignments(std::string_view) { return false; }

}  // namespace wy
