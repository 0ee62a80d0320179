#pragma once
// The evaluation budget of one figure request. Every recomputation of the
// capability that a figure needs goes through fig_budgeted_solve, which admits
// it only while the request stays within 400 solves (or the request's own
// "budget"), a work allowance proportional to the cost of one plain solve, and
// 250 ms since the planner started; an admitted solve runs under a per-solve
// work ceiling on the thread's work limit. A refused solve, one that hits its
// ceiling and one that is not SOLVED all give nothing: a figure shows only
// values of answers that passed their checks.
//
//   evaluations == cap               -> refused, solve not called
//   clock 250000 µs after the start  -> refused; fig_evaluations_left == 0
//
// The clock is a parameter so tests of exact figure sets do not depend on the
// machine's speed.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "answer/answer.hpp"
#include "input/records.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// Microseconds on a monotonic clock.
using FigureClock = std::function<int64_t()>;
// The process's steady clock.
int64_t fig_steady_clock();

inline constexpr uint64_t FIGURE_EVALUATION_LIMIT = 400;
inline constexpr int64_t FIGURE_TIME_LIMIT_US = 250000;

struct FigureEvalContext {
    std::optional<double> ms;                  // the request's "ms"
    std::optional<uint64_t> steps_per_solve;   // work of one plain solve, at least 2000; unknown until the first
    int64_t started = 0;                       // clock reading when the planner started
    FigureClock clock;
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

// A context started now: no evaluation yet, the limit held to 1..400 (400 when absent).
FigureEvalContext fig_eval_context(const ModelPack& model, std::string key, std::optional<std::string> target,
                                   std::optional<uint64_t> budget, std::optional<double> ms, FigureClock clock);

// Takes the cost of the kept answer's solve as the cost of one solve (at least 2000 steps).
void fig_calibrate(FigureEvalContext& ctx, uint64_t kept_work_steps);

// The most solves admitted: 400 for a costly capability timed by "ms", else the evaluation limit.
uint64_t fig_count_cap(const FigureEvalContext& ctx);
// The work allowance of the whole request (steps_per_solve must be known).
uint64_t fig_allowance(const FigureEvalContext& ctx);
// Microseconds since the start; none when the clock reads before it.
std::optional<int64_t> fig_elapsed_us(const FigureEvalContext& ctx);
// True when one more solve would be refused (count, allowance, time, in this order).
bool fig_budget_refuses(const FigureEvalContext& ctx);

// One recomputation with these inputs under the budget: the SOLVED answer, or nothing.
std::optional<Answer> fig_budgeted_solve(FigureEvalContext& ctx, const std::vector<NamedInput>& inputs);
// The estimated number of further solves that fit (count, work and time left); 0 past 250 ms.
uint64_t fig_evaluations_left(const FigureEvalContext& ctx);

}  // namespace wy
