#pragma once
// The evaluation budget of one figure request. Every recomputation of the
// capability that a figure needs goes through fig_budgeted_solve, which admits
// it only while the request stays within 400 solves (or the request's own
// "budget") and a work allowance: a share proportional to the cost of one plain
// solve, never more than FIGURE_STEP_LIMIT steps in all. An admitted solve runs
// under a per-solve work ceiling on the thread's work limit. A refused solve,
// one that hits its ceiling and one that is not SOLVED all give nothing: a
// figure shows only values of answers that passed their checks.
//
// Everything is counted in the runtime's work steps, never in time: the same
// request gets the same figures on a loaded machine, a slow build or a fast
// one, and a heavy request is cut off after a fixed amount of work.
//
//   evaluations == cap                  -> refused, solve not called
//   steps_used >= allowance             -> refused; fig_evaluations_left == 0
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "answer/answer.hpp"
#include "input/records.hpp"
#include "pack/model_pack.hpp"

namespace wy {

inline constexpr uint64_t FIGURE_EVALUATION_LIMIT = 400;
// The most work steps the recomputations of one request spend together. The
// heaviest requests (every capability at its largest inputs, figures_bench's
// "figures_heavy") stop there in well under a second; the worked examples
// never come near it.
inline constexpr uint64_t FIGURE_STEP_LIMIT = 16000000;

struct FigureEvalContext {
    std::optional<double> ms;                  // the request's "ms"
    std::optional<uint64_t> steps_per_solve;   // work of one plain solve, at least 2000; unknown until the first
    const ModelPack* model = nullptr;
    std::string key;
    std::optional<std::string> target;
    uint64_t evaluations = 0;                  // solves admitted so far
    uint64_t evaluation_limit = FIGURE_EVALUATION_LIMIT;  // held to 1..400
    uint64_t measured_steps = 0;               // work of the solves that ran under a ceiling (saturating)
    uint64_t measured_solves = 0;
    uint64_t steps_used = 0;                   // work of all solves (saturating)
    bool limit_hit = false;                    // the last solve stopped at its ceiling
};

// A fresh context: no evaluation yet, the limit held to 1..400 (400 when absent).
FigureEvalContext fig_eval_context(const ModelPack& model, std::string key, std::optional<std::string> target,
                                   std::optional<uint64_t> budget, std::optional<double> ms);

// Takes the cost of the kept answer's solve as the cost of one solve (at least 2000 steps).
void fig_calibrate(FigureEvalContext& ctx, uint64_t kept_work_steps);

// The most solves admitted: 400 for a costly capability timed by "ms", else the evaluation limit.
uint64_t fig_count_cap(const FigureEvalContext& ctx);
// The work allowance of the whole request (steps_per_solve must be known):
// 1.5 times the evaluation limit's worth of solves, or min(450 / ms, 400)
// solves' worth when "ms" is given, and never above FIGURE_STEP_LIMIT.
uint64_t fig_allowance(const FigureEvalContext& ctx);
// True when one more solve would be refused (count, then allowance).
bool fig_budget_refuses(const FigureEvalContext& ctx);

// One recomputation with these inputs under the budget: the SOLVED answer, or
// nothing. Before the cost of one solve is known (no kept answer), the solve is
// the request's own answer: it measures that cost and spends nothing.
std::optional<Answer> fig_budgeted_solve(FigureEvalContext& ctx, const std::vector<NamedInput>& inputs);
// The estimated number of further solves that fit (count and work left).
uint64_t fig_evaluations_left(const FigureEvalContext& ctx);

}  // namespace wy
