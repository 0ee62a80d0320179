#pragma once
// The figure planner: from the kinds of a capability's inputs and outputs
// alone (no rule names a capability) it decides what to plot, finds the
// inputs worth varying, and applies its figure rules in a fixed order until
// four figures are made. Every recomputation shares one evaluation budget.
//
//   euler_phi n = 36    -> series [phi], candidate n, a sweep of phi over n
//   an answer without values -> no figures
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "answer/answer.hpp"
#include "figures/budget.hpp"
#include "figures/document.hpp"
#include "figures/figure_plan.hpp"
#include "input/records.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// The answer the engine kept for the request, with the work its solve took.
struct KeptFigureAnswer {
    Answer answer;
    uint64_t work_steps = 0;
};

// The figures of one solved request, 0 to 4, in the order they were made.
std::vector<FigureRecord> fig_plan_figures(const ModelPack& model, const std::string& key,
                                           const std::vector<NamedInput>& given,
                                           const std::optional<std::string>& target, std::optional<uint64_t> budget,
                                           std::optional<double> ms, std::optional<KeptFigureAnswer> kept);

// What the figures read of an answer: primary output, outputs, series, label
// output, summary, input infos, inputs line and slug base.
FigurePlan fig_read_plan(const ModelPack& model, const std::string& key, const Answer& answer, const std::vector<NamedInput>& given);

// The first declared input with this symbol, or nullptr.
const FigureInputInfo* fig_input_info(const FigurePlan& plan, std::string_view symbol);
// A given input as its declaration coerces it; nothing when it has no
// declaration or does not coerce (the figures pass such inputs over).
std::optional<CoercedInput> fig_coerce_given(const FigurePlan& plan, const NamedInput& input);
// The names of the vertices of the given edges inputs, in order of first
// appearance (the first 200 edges of each); empty without a graph.
std::vector<std::string> fig_vertex_names(const FigurePlan& plan);

// The input quantities worth varying, best first, each with its plotted
// outputs; probing them spends evaluations of the budget. Empty when the
// budget cannot afford one more recomputation.
std::vector<SweepCandidate> fig_sweep_candidates(const FigurePlan& plan, FigureEvalContext& ctx);

// The candidates as read from the given inputs, before any cut or probing.
std::vector<SweepCandidate> fig_raw_candidates(const FigurePlan& plan);

}  // namespace wy
