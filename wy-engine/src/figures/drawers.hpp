#pragma once
// The figure drawers. Each looks at one solved answer (the plan) and either
// draws its figure or says it has none; none reports an error. Drawers that
// show the answer at other input values get every such value from
// fig_budgeted_solve, never from a formula of their own.
//
//   next_prime, n = 100, swept over n -> "The least prime greater than n as the whole number n (at least 0) varies"
//   an answer without numbers          -> no sweep, no bars
#include <optional>
#include <string>
#include <vector>

#include "figures/budget.hpp"
#include "figures/document.hpp"
#include "figures/figure_plan.hpp"

namespace wy {

// The answer re-solved at up to n values of one input (more when it walks in
// whole units), as curves of the candidate's plotted outputs, bands of its
// responsive label output, and the user's own point.
std::optional<DrawnFigure> fig_draw_sweep(const FigurePlan& plan, FigureEvalContext& ctx,
                                          const SweepCandidate& candidate, size_t n);
// The numeric outputs of the largest group of one unit, one bar each, when
// the group has at least `minimum` members.
std::optional<DrawnFigure> fig_draw_values_side_by_side(const FigurePlan& plan, size_t minimum);
// The named numbers inside the first object output with at least `minimum` of them.
std::optional<DrawnFigure> fig_draw_output_entries(const FigurePlan& plan, size_t minimum);
// Number lists of the answer: plotted against a rising list, or entry by entry.
std::optional<DrawnFigure> fig_draw_list_outputs(const FigurePlan& plan);

// The drawers below are not part of this build yet: each answers that it has
// no figure (an empty list for the genotype figures), so the planner's rules
// that call them add nothing.
std::optional<DrawnFigure> fig_draw_choice_comparison(const FigurePlan& plan, FigureEvalContext& ctx,
                                                      const NamedInput& input, const FigureInputInfo& info);
std::optional<DrawnFigure> fig_draw_truth_table(const FigurePlan& plan, FigureEvalContext& ctx);
std::vector<DrawnFigure> fig_draw_genotype_figures(const FigurePlan& plan, FigureEvalContext& ctx);
std::optional<DrawnFigure> fig_draw_graph(const FigurePlan& plan);
std::optional<DrawnFigure> fig_draw_vectors(const FigurePlan& plan);
std::optional<DrawnFigure> fig_draw_complex_plane(const FigurePlan& plan, FigureEvalContext& ctx,
                                                  const std::vector<SweepCandidate>& candidates);
std::optional<DrawnFigure> fig_draw_matrix_heat_map(const FigurePlan& plan);
std::optional<DrawnFigure> fig_draw_letter_shift(const FigurePlan& plan);
std::optional<DrawnFigure> fig_draw_category_map(const FigurePlan& plan, FigureEvalContext& ctx,
                                                 const SweepCandidate& first, const SweepCandidate& second);
// The text-prefix figures add themselves: they need the count already in the list.
void fig_add_text_prefix_figures(const FigurePlan& plan, FigureEvalContext& ctx, std::vector<FigureRecord>& figures);

// The reading of a propositional formula and of an assignment list, used to
// tell texts that hold such things from texts with numbers in them. Not part
// of this build yet: neither reads any text.
bool fig_reads_as_formula(std::string_view text);
bool fig_reads_as_assignments(std::string_view text);

}  // namespace wy
