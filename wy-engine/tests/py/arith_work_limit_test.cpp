// The per-thread work limit as the operators meet it: which operations count
// a step, how many, and what happens past the budget.
#include <thread>

#include "arith_test_support.hpp"
#include "py/intfuncs.hpp"
#include "py/work_limit.hpp"

namespace wy {
namespace {

using namespace testing_arith;

// Leaves the thread's budget unlimited and the hit flag clear, whatever a test does.
class WorkLimitTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        work_reset_budget();
        (void)work_take_limit_hit();
    }
    // Steps counted by one call of `f`.
    template <class F>
    static uint64_t steps_of(F f) {
        uint64_t before = work_steps();
        (void)f();
        return work_steps() - before;
    }
};

TEST_F(WorkLimitTest, BudgetStopsCountedOperatorsOnly) {
    work_set_budget(work_steps() + 2);
    EXPECT_TRUE(same(py_add(1, 2), 3));
    EXPECT_TRUE(same(py_add(1, 2), 3));
    EXPECT_TRUE(fails(py_add(1, 2), ErrorKind::Unsupported, "work limit"));
    EXPECT_TRUE(work_limit().work_limit_hit);
    // Every later counted operation fails the same way, whatever its operands.
    EXPECT_TRUE(fails(py_add("a", 1), ErrorKind::Unsupported, "work limit"));
    EXPECT_TRUE(fails(py_mul(2, 3), ErrorKind::Unsupported, "work limit"));
    EXPECT_TRUE(fails(py_lt(2, 3), ErrorKind::Unsupported, "work limit"));
    EXPECT_TRUE(fails(py_invert(5), ErrorKind::Unsupported, "work limit"));  // through "-"
    // The uncounted operators still run.
    EXPECT_TRUE(same(py_neg(2), -2));
    EXPECT_TRUE(same(py_floordiv(7, 2), 3));
    EXPECT_TRUE(same(py_mod(7, 2), 1));
    EXPECT_TRUE(work_take_limit_hit());
    EXPECT_FALSE(work_limit().work_limit_hit);
    work_reset_budget();
    EXPECT_TRUE(same(py_add(1, 2), 3));
}

TEST_F(WorkLimitTest, RefusedStepsAreCountedToo) {
    work_set_budget(work_steps());
    EXPECT_EQ(steps_of([] { return py_add(1, 2); }), 1u);
    EXPECT_EQ(steps_of([] { return py_sub(1, 2); }), 1u);
}

// Adding n steps at once ends where n single steps in a row, stopped at the
// first refusal, would end.
TEST_F(WorkLimitTest, AddingStepsAtOnceCountsAsOneByOne) {
    struct Case {
        uint64_t headroom, n;  // the budget lies `headroom` steps ahead
    };
    for (const Case c : {Case{0, 0}, Case{0, 1}, Case{0, 5}, Case{3, 2}, Case{3, 3}, Case{3, 4}, Case{3, 1000}}) {
        auto one_by_one = [&] {
            for (uint64_t k = 0; k < c.n; ++k)
                if (!work_step().ok()) return false;
            return true;
        };
        work_set_budget(work_steps() + c.headroom);
        uint64_t before = work_steps();
        bool ok = one_by_one();
        uint64_t expected = work_steps() - before;
        bool expected_hit = work_take_limit_hit();
        work_set_budget(work_steps() + c.headroom);
        before = work_steps();
        EXPECT_EQ(work_steps_add(c.n).ok(), ok) << c.headroom << " " << c.n;
        EXPECT_EQ(work_steps() - before, expected) << c.headroom << " " << c.n;
        EXPECT_EQ(work_take_limit_hit(), expected_hit) << c.headroom << " " << c.n;
    }
    // Already past the budget: one more step, as work_step() would count.
    work_set_budget(work_steps());
    (void)work_step();
    uint64_t before = work_steps();
    EXPECT_FALSE(work_steps_add(10).ok());
    EXPECT_EQ(work_steps() - before, 1u);
}

TEST_F(WorkLimitTest, StepsPerOperation) {
    struct Case {
        const char* text;
        uint64_t steps;
        PyValueResult (*f)();
    };
    const Case cases[] = {
        {"1 + 2", 1, [] { return py_add(1, 2); }},
        {"'a' + 1 (a refused operand still counts)", 1, [] { return py_add("a", 1); }},
        {"Fraction(1,2) + 0.5", 2, [] { return py_add(frac(1, 2), 0.5); }},  // "+" again on the floats
        {"0.5 * Fraction(1,2)", 2, [] { return py_mul(0.5, frac(1, 2)); }},
        {"Fraction(1,2) / 0.5", 2, [] { return py_truediv(frac(1, 2), 0.5); }},
        {"Fraction(1,2) - 0.5", 2, [] { return py_sub(frac(1, 2), 0.5); }},
        {"1 < 2", 1, [] { return py_lt(1, 2); }},
        {"1 <= 2", 1, [] { return py_le(1, 2); }},
        {"~5", 1, [] { return py_invert(5); }},
        {"-5", 0, [] { return py_neg(5); }},
        {"7 // 2", 0, [] { return py_floordiv(7, 2); }},
        {"Fraction(1,2) // 0.5", 0, [] { return py_floordiv(frac(1, 2), 0.5); }},
        {"7 % 2", 0, [] { return py_mod(7, 2); }},
        {"1 << 3", 0, [] { return py_lshift(1, 3); }},
        {"x += [1] on a list", 0, [] { return py_iadd(list({}), list({1})); }},
        {"'a' += 'b'", 1, [] { return py_iadd("a", "b"); }},
        {"sum([1, 2, 3])", 3, [] { return py_sum(list({1, 2, 3})); }},  // the integer phase adds through "+"
        {"sum([0.1, 0.2])", 0, [] { return py_sum(list({0.1, 0.2})); }},  // the float phase does not
        {"prod([2, 3])", 2, [] { return py_prod(list({2, 3})); }},
    };
    for (const auto& c : cases) EXPECT_EQ(steps_of(c.f), c.steps) << c.text;
}

TEST_F(WorkLimitTest, BudgetIsPerThread) {
    work_set_budget(work_steps());
    PyValueResult elsewhere = PyError{};
    std::thread t([&] { elsewhere = py_add(1, 2); });
    t.join();
    EXPECT_TRUE(same(elsewhere, 3));
    EXPECT_TRUE(fails(py_add(1, 2), ErrorKind::Unsupported, "work limit"));
}

}  // namespace
}  // namespace wy
