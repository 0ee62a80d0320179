// The evaluation budget of a figure request.
#include "figures/budget.hpp"

#include <algorithm>
#include <cmath>

#include "solve/compute.hpp"
#include "py/work_limit.hpp"

namespace wy {

namespace {

// Meters the solves behind one request's figures with counters kept in a shared context. The
// context is created first, then the cost of one solve is set, either by calibration or by the
// first budgeted solve measuring itself. Each later solve is checked against the count and the
// work allowance, run under a ceiling, and charged back to the context, which shrinks what the
// next one may use.
constexpr uint64_t kMinStepsPerSolve = 2000;
constexpr uint64_t kCostlySolve = 20000;

uint64_t saturating_add(uint64_t a, uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }
uint64_t saturating_mul(uint64_t a, uint64_t b) { return b != 0 && a > UINT64_MAX / b ? UINT64_MAX : a * b; }

// Returns 0 once the steps used reach or pass the allowance; a plain unsigned subtraction would
// wrap to a huge remainder.
uint64_t room_left(const FigureEvalContext& ctx) {
    const uint64_t allowance = fig_allowance(ctx);
    return allowance > ctx.steps_used ? allowance - ctx.steps_used : 0;
}

}  // namespace

FigureEvalContext fig_eval_context(const ModelPack& model, std::string key, std::optional<std::string> target,
                                   std::optional<uint64_t> budget, std::optional<double> ms) {
    FigureEvalContext ctx;
    ctx.ms = ms;
    // Only the address is kept, so the model must outlive the context.
    ctx.model = &model;
    ctx.key = std::move(key);
    ctx.target = std::move(target);
    ctx.evaluation_limit = std::clamp<uint64_t>(budget.value_or(FIGURE_EVALUATION_LIMIT), 1, FIGURE_EVALUATION_LIMIT);
    return ctx;
}

void fig_calibrate(FigureEvalContext& ctx, uint64_t kept_work_steps) {
    // The floor also keeps the cost above zero, which fig_evaluations_left relies on when it
    // divides by it.
    ctx.steps_per_solve = std::max(kept_work_steps, kMinStepsPerSolve);
}

uint64_t fig_count_cap(const FigureEvalContext& ctx) {
    if (ctx.ms && ctx.steps_per_solve && *ctx.steps_per_solve >= kCostlySolve) return FIGURE_EVALUATION_LIMIT;
    return ctx.evaluation_limit;
}

uint64_t fig_allowance(const FigureEvalContext& ctx) {
    const uint64_t per_solve = ctx.steps_per_solve.value_or(kMinStepsPerSolve);
    if (ctx.ms) {
        // With ms = 3 and 2000 steps per solve this is 2000 * 150 = 300000 steps; below 1.125 ms
        // the factor stays at 400.
        const double product = static_cast<double>(per_solve) * std::min(450 / *ctx.ms, 400.0);
        // Written as a negated comparison so that NaN, like a negative product, gives no allowance
        // instead of reaching the integer cast.
        if (!(product > 0)) return 0;
        if (product >= static_cast<double>(FIGURE_STEP_LIMIT)) return FIGURE_STEP_LIMIT;
        return static_cast<uint64_t>(product);
    }
    // Multiplying by 3 before halving keeps the factor 1.5 in integers: 2000 steps and a limit of
    // 400 give 1200000.
    return std::min(saturating_mul(saturating_mul(per_solve, ctx.evaluation_limit), 3) / 2, FIGURE_STEP_LIMIT);
}

bool fig_budget_refuses(const FigureEvalContext& ctx) {
    if (ctx.evaluations >= fig_count_cap(ctx)) return true;
    return ctx.steps_per_solve && fig_allowance(ctx) <= ctx.steps_used;
}

std::optional<Answer> fig_budgeted_solve(FigureEvalContext& ctx, const std::vector<NamedInput>& inputs) {
    ctx.limit_hit = false;
    const std::optional<std::string_view> target =
        ctx.target ? std::optional<std::string_view>(*ctx.target) : std::nullopt;
    const uint64_t s0 = work_steps();
    Answer answer;
    if (!ctx.steps_per_solve) {
        // The request's own answer, when the engine kept none: it measures what
        // one solve costs, runs without a ceiling and, like a kept answer,
        // spends nothing of the budget, so the figures are the same either way.
        solve(answer, *ctx.model, ctx.key, inputs, target);
        fig_calibrate(ctx, work_steps() - s0);
    } else {
        if (fig_budget_refuses(ctx)) return std::nullopt;
        ++ctx.evaluations;
        const uint64_t per = *ctx.steps_per_solve;
        // With 2000 steps per solve and an allowance of 1200000, one solve may take up to 150000
        // steps, or whatever is left if that is less.
        uint64_t ceiling = std::min(std::max(per + per / 2, fig_allowance(ctx) / 8), room_left(ctx));
        if (ceiling == 0) ceiling = 1;
        // The limit is an absolute reading of the step counter, so the starting count is added to
        // the ceiling.
        work_set_budget(saturating_add(s0, ceiling));
        (void)work_take_limit_hit();
        solve(answer, *ctx.model, ctx.key, inputs, target);
        work_reset_budget();
        const uint64_t spent = work_steps() - s0;
        // Charged before the outcome is looked at, so stopped and unsolved runs use up budget too.
        ctx.steps_used = saturating_add(ctx.steps_used, spent);
        ctx.measured_steps = saturating_add(ctx.measured_steps, spent);
        ++ctx.measured_solves;
        ctx.limit_hit = work_take_limit_hit();
        if (ctx.limit_hit) return std::nullopt;
    }
    if (answer.outcome != SOLVED) return std::nullopt;
    return answer;
}

uint64_t fig_evaluations_left(const FigureEvalContext& ctx) {
    const uint64_t cap = fig_count_cap(ctx);
    uint64_t left = cap > ctx.evaluations ? cap - ctx.evaluations : 0;
    if (ctx.steps_per_solve) {
        // Once solves have been measured, their average replaces the calibrated cost: 300000 steps
        // left at an average of 5000 allow 60 more.
        const uint64_t per_solve =
            ctx.measured_solves > 0 ? std::max<uint64_t>(ctx.measured_steps / ctx.measured_solves, 1) : *ctx.steps_per_solve;
        left = std::min(left, room_left(ctx) / per_solve);
    }
    return left;
}

}  // namespace wy
