// The evaluation budget: how many recomputations, how much work each and all
// of them may spend.
#include <gtest/gtest.h>

#include "figure_fixture.hpp"
#include "figures/budget.hpp"

namespace wy {
namespace {

using figure_fixture::meter;

class Budget : public ::testing::Test {
protected:
    void SetUp() override { meter = {}; }

    FigureEvalContext context(std::optional<uint64_t> budget = std::nullopt, std::optional<double> ms = std::nullopt) {
        return fig_eval_context(figure_fixture::pack(), "cost", std::nullopt, budget, ms);
    }
    // A solve of "cost" that spends n work steps in the runner.
    static std::optional<Answer> run(FigureEvalContext& ctx, int64_t n) {
        return fig_budgeted_solve(ctx, {{"n", InputValue::integer(n)}});
    }
};

TEST_F(Budget, TheFirstSolveMeasuresTheCostOfOne) {
    for (auto [n, per_solve] : {std::pair<int64_t, uint64_t>{50, 2000}, {30000, 30000}}) {
        FigureEvalContext ctx = context();
        ASSERT_TRUE(run(ctx, n));
        EXPECT_GE(*ctx.steps_per_solve, per_solve) << n;  // the engine's own steps come on top of the runner's
        EXPECT_LT(*ctx.steps_per_solve, per_solve + 500) << n;
        // The request's own answer, as a kept one would be: nothing of the budget spent.
        EXPECT_EQ(ctx.steps_used, 0u);
        EXPECT_EQ(ctx.evaluations, 0u);
    }
    FigureEvalContext kept = context();
    fig_calibrate(kept, 500);
    EXPECT_EQ(kept.steps_per_solve, 2000u);
    fig_calibrate(kept, 30000);
    EXPECT_EQ(kept.steps_per_solve, 30000u);
}

TEST_F(Budget, CountsAreHeldAndTheLastIsRefusedWithoutSolving) {
    for (auto [budget, admitted] : {std::pair<std::optional<uint64_t>, uint64_t>{0, 1}, {3, 3}, {1000, 400}}) {
        meter = {};
        FigureEvalContext ctx = context(budget);
        fig_calibrate(ctx, 2000);
        for (uint64_t i = 0; i < admitted; ++i) ASSERT_TRUE(run(ctx, 1)) << i;
        EXPECT_EQ(fig_evaluations_left(ctx), 0u);
        EXPECT_FALSE(run(ctx, 1));
        EXPECT_EQ(meter.solves, admitted);
    }
    // Timed by "ms", a costly capability may use 400 solves whatever "budget" says.
    FigureEvalContext costly = context(5, 1.0);
    fig_calibrate(costly, 30000);
    EXPECT_EQ(fig_count_cap(costly), 400u);
    fig_calibrate(costly, 19999);
    EXPECT_EQ(fig_count_cap(costly), 5u);
}

TEST_F(Budget, ASolvePastItsWorkCeilingGivesNothing) {
    FigureEvalContext ctx = context();  // allowance 2000 × 400 × 1.5: a ceiling of 150000 steps
    fig_calibrate(ctx, 2000);
    EXPECT_TRUE(run(ctx, 140000));
    EXPECT_FALSE(ctx.limit_hit);
    EXPECT_FALSE(run(ctx, 160000));
    EXPECT_TRUE(ctx.limit_hit);
    EXPECT_EQ(ctx.measured_solves, 2u);
    EXPECT_EQ(work_limit().work_budget, UINT64_MAX);  // the thread's budget is unlimited again
    EXPECT_FALSE(work_limit().work_limit_hit);
}

TEST_F(Budget, TheWorkAllowanceRunsOut) {
    FigureEvalContext ctx = context(std::nullopt, 225.0);  // min(450 / 225, 400) = 2 solves' worth: 4000 steps
    ASSERT_TRUE(run(ctx, 50));                             // the answer: measures 2000, spends none
    EXPECT_EQ(fig_allowance(ctx), 4000u);
    EXPECT_TRUE(run(ctx, 1000));                           // ceiling min(3000, 4000 left)
    EXPECT_TRUE(run(ctx, 1500));                           // ceiling min(3000, ~3000 left)
    EXPECT_FALSE(run(ctx, 2000));                          // more than the ~1500 left
    EXPECT_TRUE(ctx.limit_hit);
    EXPECT_TRUE(fig_budget_refuses(ctx));
    EXPECT_EQ(fig_evaluations_left(ctx), 0u);
    EXPECT_FALSE(run(ctx, 1));
    EXPECT_EQ(meter.solves, 4u);
}

// However costly one solve is, all of them together spend at most
// FIGURE_STEP_LIMIT steps: a heavy request gets fewer recomputations, never a
// longer wait.
TEST_F(Budget, TheAllowanceIsHeldToTheStepLimit) {
    struct Case {
        uint64_t per_solve;
        std::optional<double> ms;
        uint64_t allowance;
    };
    const Case cases[] = {
        {2000, std::nullopt, 1200000},                  // 400 × 1.5 solves' worth
        {20000, std::nullopt, 12000000},
        {40000, std::nullopt, FIGURE_STEP_LIMIT},       // 24 million held to the limit
        {1000000, 1.0, FIGURE_STEP_LIMIT},              // 400 solves' worth by "ms", held too
        {20000, 45.0, 200000},                          // 10 solves' worth
    };
    for (const Case& c : cases) {
        FigureEvalContext ctx = context(std::nullopt, c.ms);
        fig_calibrate(ctx, c.per_solve);
        EXPECT_EQ(fig_allowance(ctx), c.allowance) << c.per_solve;
    }
    FigureEvalContext ctx = context();
    fig_calibrate(ctx, 4000000);  // the limit holds four solves of this cost
    size_t solved = 0;
    while (!fig_budget_refuses(ctx)) solved += run(ctx, 3000000).has_value();
    EXPECT_EQ(solved, 5u);  // 3 million each, and a sixth stopped at the million left
    EXPECT_TRUE(ctx.limit_hit);
    EXPECT_LE(ctx.steps_used, FIGURE_STEP_LIMIT + 1);  // the step refused at the ceiling counts too
    EXPECT_EQ(fig_evaluations_left(ctx), 0u);
}

TEST_F(Budget, EvaluationsLeftWeighCountAndWork) {
    FigureEvalContext ctx = context(10);
    fig_calibrate(ctx, 2000);
    EXPECT_EQ(fig_evaluations_left(ctx), 10u);  // the count, before any solve
    ASSERT_TRUE(run(ctx, 1));
    EXPECT_EQ(fig_evaluations_left(ctx), 9u);
    FigureEvalContext costly = context(10);
    fig_calibrate(costly, 2000);  // an allowance of 2000 × 10 × 1.5 = 30000 steps
    ASSERT_TRUE(run(costly, 3500));
    EXPECT_EQ(fig_evaluations_left(costly), 7u);  // some 26500 left at some 3500 a solve
}

}  // namespace
}  // namespace wy
