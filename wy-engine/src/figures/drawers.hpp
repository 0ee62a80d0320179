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

// The choice comparison: the first plotted quantity for every declared choice
// of one choice or yes/no input, the user's own choice highlighted.
std::optional<DrawnFigure> fig_draw_choice_comparison(const FigurePlan& plan, FigureEvalContext& ctx,
                                                      const NamedInput& input, const FigureInputInfo& info);
// The answer over every assignment of truth values to the variables of a typed
// assignment list or of the typed formulas: a truth table, or a Karnaugh map
// for 5 or 6 variables.
std::optional<DrawnFigure> fig_draw_truth_table(const FigurePlan& plan, FigureEvalContext& ctx);
// For genotype text inputs: the plotted output for each genotype of each gene of
// the last one (bars), and over the first genes of the first two (a grid).
std::vector<DrawnFigure> fig_draw_genotype_figures(const FigurePlan& plan, FigureEvalContext& ctx);
// The graph of an edges input, or of edge lists in the answer: nodes filled when
// the answer names them, ringed when other inputs do.
std::optional<DrawnFigure> fig_draw_graph(const FigurePlan& plan);
// A two-column matrix input as points, or two-entry vectors of the inputs and
// the answer drawn from the origin. Never for a request with a graph input.
std::optional<DrawnFigure> fig_draw_vectors(const FigurePlan& plan);
// Complex outputs as points of the complex plane, traced as the first
// candidate (when there is one) runs over its sweep range.
std::optional<DrawnFigure> fig_draw_complex_plane(const FigurePlan& plan, FigureEvalContext& ctx,
                                                  const std::vector<SweepCandidate>& candidates);
// The first table of numbers in the answer (not an edge list) as a heat map.
std::optional<DrawnFigure> fig_draw_matrix_heat_map(const FigurePlan& plan);
// The first list output of number pairs as points, each labelled with its pair.
std::optional<DrawnFigure> fig_draw_pair_points(const FigurePlan& plan);
// How far each letter of a text input moved along the alphabet in a text
// output of as many letters (the first 40).
std::optional<DrawnFigure> fig_draw_letter_shift(const FigurePlan& plan);
// The first candidate's responsive label output over a grid of values of both
// candidates around the user's.
std::optional<DrawnFigure> fig_draw_category_map(const FigurePlan& plan, FigureEvalContext& ctx,
                                                 const SweepCandidate& first, const SweepCandidate& second);
// The first plotted quantity for growing prefixes of one letter-text input
// (a line), or of two (a grid).
std::optional<DrawnFigure> fig_draw_text_prefixes(const FigurePlan& plan, FigureEvalContext& ctx);

}  // namespace wy
