// The evaluation budget of a figure request.
#include "figures/budget.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "solve/compute.hpp"
#include "py/work_limit.hpp"

namespace wy {

namespace {

constexpr uint64_t kMinStepsPerSolve = 2000;
constexpr uint64_t kCostlySolve = 20000;

uint64_t saturating_add(uint64_t a, uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }
uint64_t saturating_mul(uint64_t a, uint64_t b) { return b != 0 && a > UINT64_MAX / b ? UINT64_MAX : a * b; }

uint64_t room_left(const FigureEvalContext& ctx) {
    const uint64_t allowance = fig_allowance(ctx);
    return allowance > ctx.steps_used ? allowance - ctx.steps_used : 0;
}

}  // namespace

int64_t fig_steady_clock() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

FigureEvalContext fig_eval_context(const ModelPack& model, std::string key, std::optional<std::string> target,
                                   std::optional<uint64_t> budget, std::optional<double> ms, FigureClock clock) {
    FigureEvalContext ctx;
    ctx.ms = ms;
    ctx.started = clock();
    ctx.clock = std::move(clock);
    ctx.model = &model;
    ctx.key = std::move(key);
    ctx.target = std::move(target);
    ctx.evaluation_limit = std::clamp<uint64_t>(budget.value_or(FIGURE_EVALUATION_LIMIT), 1, FIGURE_EVALUATION_LIMIT);
    return ctx;
}

void fig_calibrate(FigureEvalContext& ctx, uint64_t kept_work_steps) {
    ctx.steps_per_solve = std::max(kept_work_steps, kMinStepsPerSolve);
}

uint64_t fig_count_cap(const FigureEvalContext& ctx) {
    if (ctx.ms && ctx.steps_per_solve && *ctx.steps_per_solve >= kCostlySolve) return FIGURE_EVALUATION_LIMIT;
    return ctx.evaluation_limit;
}

uint64_t fig_allowance(const FigureEvalContext& ctx) {
    const uint64_t per_solve = ctx.steps_per_solve.value_or(kMinStepsPerSolve);
    if (ctx.ms) {
        const double product = static_cast<double>(per_solve) * std::min(450 / *ctx.ms, 400.0);
        if (!(product > 0)) return 0;
        if (product >= 18446744073709551616.0) return UINT64_MAX;
        return static_cast<uint64_t>(product);
    }
    return saturating_mul(saturating_mul(per_solve, ctx.evaluation_limit), 3) / 2;
}

std::optional<int64_t> fig_elapsed_us(const FigureEvalContext& ctx) {
    const int64_t now = ctx.clock();
    if (now < ctx.started) return std::nullopt;
    return now - ctx.started;
}

bool fig_budget_refuses(const FigureEvalContext& ctx) {
    if (ctx.evaluations >= fig_count_cap(ctx)) return true;
    if (ctx.steps_per_solve && fig_allowance(ctx) <= ctx.steps_used) return true;
    const std::optional<int64_t> elapsed = fig_elapsed_us(ctx);
    return elapsed && *elapsed >= FIGURE_TIME_LIMIT_US;
}

std::optional<Answer> fig_budgeted_solve(FigureEvalContext& ctx, const std::vector<NamedInput>& inputs) {
    ctx.limit_hit = false;
    if (fig_budget_refuses(ctx)) return std::nullopt;
    ++ctx.evaluations;
    const std::optional<std::string_view> target =
        ctx.target ? std::optional<std::string_view>(*ctx.target) : std::nullopt;
    const uint64_t s0 = work_steps();
    Answer answer;
    if (!ctx.steps_per_solve) {
        // The first solve measures what one solve costs; it runs without a ceiling.
        solve(answer, *ctx.model, ctx.key, inputs, target);
        ctx.steps_per_solve = std::max(work_steps() - s0, kMinStepsPerSolve);
        ctx.steps_used = *ctx.steps_per_solve;
    } else {
        const uint64_t per = *ctx.steps_per_solve;
        uint64_t ceiling = std::min(std::max(per + per / 2, fig_allowance(ctx) / 8), room_left(ctx));
        if (ceiling == 0) ceiling = 1;
        work_set_budget(saturating_add(s0, ceiling));
        (void)work_take_limit_hit();
        solve(answer, *ctx.model, ctx.key, inputs, target);
        work_reset_budget();
        const uint64_t spent = work_steps() - s0;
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
        const uint64_t per_solve =
            ctx.measured_solves > 0 ? std::max<uint64_t>(ctx.measured_steps / ctx.measured_solves, 1) : *ctx.steps_per_solve;
        left = std::min(left, room_left(ctx) / per_solve);
    }
    const int64_t elapsed = fig_elapsed_us(ctx).value_or(0);
    if (elapsed >= FIGURE_TIME_LIMIT_US) return 0;
    if (ctx.evaluations > 0) {
        const uint64_t per_eval = std::max<uint64_t>(static_cast<uint64_t>(elapsed) / ctx.evaluations, 1);
        left = std::min(left, static_cast<uint64_t>(FIGURE_TIME_LIMIT_US - elapsed) / per_eval);
    }
    return left;
}

}  // namespace wy
