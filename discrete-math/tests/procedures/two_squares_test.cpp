// The body's own refusals of two_squares and its check on outputs no body would give.
#include <gtest/gtest.h>

#include <cmath>

#include "procedure_fixture.hpp"
#include "py/work_limit.hpp"

namespace wy::dm {
namespace {

using namespace testing;

// Zero is a valid n, so the lower refusal begins at -1; the upper one is tested one past 10^12.
TEST(TwoSquaresBody, Refusals) {
    EXPECT_EQ(refusal_of(two_squares(-1)), "n must be at least 0");
    EXPECT_EQ(refusal_of(two_squares(int64_t{1000000000001})), "n must be at most 1000000000000 in size");
    EXPECT_EQ(refusal_of(two_squares(2.5)), "n must be a whole number");
}

// Keeps the pairs exactly as given, unsorted and with repeats, because the wrong cases depend on
// that.
PyValue pairs(std::initializer_list<std::pair<int64_t, int64_t>> xs) {
    std::vector<PyValue> items;
    for (auto [x, y] : xs) items.push_back(ints({x, y}));
    return py_list_from_vec(std::move(items));
}

PyValue outputs(PyValue reps, PyValue count, PyValue r2) {
    return make_dict({{"representations", reps}, {"count", count}, {"r2", r2}});
}

TEST(TwoSquaresCheck, Verdicts) {
    struct Case {
        int64_t n;
        PyValue outputs;
        double residual;
        const char* why;
    };
    // r2 counts ordered pairs with signs. A pair with 0 < x < y stands for 8 of them, a pair with
    // a zero or with x = y for 4, and (0, 0) for 1. So 25 gives 4 + 8 = 12 from (0, 5) and (3, 4),
    // and 325 gives 3 * 8 = 24.
    const Case cases[] = {
        {0, outputs(pairs({{0, 0}}), 1, 1), 0.0, "0 = 0² + 0² once"},
        {25, outputs(pairs({{0, 5}, {3, 4}}), 2, 12), 0.0, "4 + 8"},
        {50, outputs(pairs({{1, 7}, {5, 5}}), 2, 12), 0.0, "8 + 4"},
        {325, outputs(pairs({{1, 18}, {6, 17}, {10, 15}}), 3, 24), 0.0, "the worked example"},
        {3, outputs(pairs({}), 0, 0), 0.0, "no representation"},
        {25, outputs(pairs({{4, 3}, {0, 5}}), 2, 12), 1.0, "x > y"},
        {25, outputs(pairs({{3, 4}, {0, 5}}), 2, 12), 1.0, "another order"},
        {25, outputs(pairs({{0, 5}, {3, 4}, {3, 4}}), 3, 12), 1.0, "a duplicated pair: its sum exceeds the true r2"},
        {25, outputs(pairs({{0, 5}}), 1, 12), 1.0, "a missing pair: its sum falls short of the true r2"},
        {25, outputs(pairs({{0, 5}, {3, 4}}), 2.0, 12), 1.0, "count as a float"},
        {25, outputs(pairs({{0, 5}, {3, 4}}), 3, 12), 1.0, "wrong count"},
        {25, outputs(pairs({{0, 5}, {2, 4}}), 2, 12), 1.0, "not a representation"},
        {25, outputs(make_list({ints({0, 5}), ints({3, 4, 0})}), 2, 12), 1.0, "a triple: unpack error"},
        {25, make_dict({{"representations", pairs({{0, 5}, {3, 4}})}, {"count", 2}}), 1.0, "r2 missing: Key error"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(residual_of("two_squares", int_inputs({{"n", c.n}}), c.outputs), c.residual) << c.why;
}

// The work limit inside the check is no verdict: the residual is NaN.
TEST(TwoSquaresCheck, WorkLimitGivesNaN) {
    // This answer is accepted in the table above, so a residual other than 0 can come only from
    // the work limit.
    PyValue out = outputs(pairs({{1, 18}, {6, 17}, {10, 15}}), 3, 24);
    // The budget is a total on the running step counter and not an allowance, hence the steps
    // already counted are added. Three more steps are too few for the check to finish.
    work_set_budget(work_steps() + 3);
    double r = residual_of("two_squares", int_inputs({{"n", 325}}), out);
    // The limit and its hit flag outlive this test, so both are cleared before anything else runs;
    // otherwise later work in the same thread could be stopped or reported as stopped.
    work_reset_budget();
    (void)work_take_limit_hit();
    // NaN compares unequal even to itself, so an equality test could not express this.
    EXPECT_TRUE(std::isnan(r));
}

}  // namespace
}  // namespace wy::dm
