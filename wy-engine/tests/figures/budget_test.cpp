// The evaluation budget: how many recomputations, how much work each may
// spend, and the 250 ms limit, with the fake clock.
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
        return fig_eval_context(figure_fixture::pack(), "cost", std::nullopt, budget, ms, figure_fixture::fake_clock());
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
        EXPECT_EQ(ctx.steps_used, *ctx.steps_per_solve);
        EXPECT_EQ(ctx.evaluations, 1u);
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
    ASSERT_TRUE(run(ctx, 50));                             // measures 2000, and uses them
    EXPECT_EQ(fig_allowance(ctx), 4000u);
    EXPECT_TRUE(run(ctx, 1000));                           // ceiling min(3000, 2000 left)
    EXPECT_FALSE(run(ctx, 1500));                          // more than the ~1000 left
    EXPECT_TRUE(ctx.limit_hit);
    EXPECT_TRUE(fig_budget_refuses(ctx));
    EXPECT_EQ(fig_evaluations_left(ctx), 0u);
    EXPECT_FALSE(run(ctx, 1));
    EXPECT_EQ(meter.solves, 3u);
}

TEST_F(Budget, NothingStartsOnceTheTimeIsUp) {
    meter.now_us = 1000000;
    FigureEvalContext ctx = context();
    fig_calibrate(ctx, 2000);
    meter.now_us += 249999;
    EXPECT_TRUE(run(ctx, 1));
    EXPECT_EQ(fig_evaluations_left(ctx), 0u);  // one solve took all but 1 µs
    meter.now_us += 1;
    EXPECT_TRUE(fig_budget_refuses(ctx));
    EXPECT_FALSE(run(ctx, 1));
    EXPECT_EQ(meter.solves, 1u);
    meter.now_us = 0;  // a clock reading before the start gives no elapsed time: not refused
    EXPECT_TRUE(run(ctx, 1));
}

TEST_F(Budget, EvaluationsLeftWeighCountWorkAndTime) {
    FigureEvalContext ctx = context(10);
    fig_calibrate(ctx, 2000);
    EXPECT_EQ(fig_evaluations_left(ctx), 10u);  // the count, before any solve
    meter.us_per_solve = 50000;
    ASSERT_TRUE(run(ctx, 1));
    EXPECT_EQ(fig_evaluations_left(ctx), 4u);  // 200 ms left at 50 ms a solve
}

}  // namespace
}  // namespace wy
