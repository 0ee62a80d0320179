// The linear_diophantine check on hand-made outputs, and the body's own
// refusals where the engine does not reach them.
#include <gtest/gtest.h>

#include "procedure_fixture.hpp"

namespace wy::dm::testing {
namespace {

PyValue outputs(PyValue solvable, PyValue x0, PyValue y0, PyValue x_step, PyValue y_step) {
    return D({{"solvable", solvable}, {"x0", x0}, {"y0", y0}, {"x_step", x_step}, {"y_step", y_step}});
}

PyValueResult check(int a, int b, int c, const PyValue& out) {
    return dm::check_linear_diophantine(D({{"a", a}, {"b", b}, {"c", c}}), out);
}

TEST(CheckLinearDiophantine, HandMadeOutputs) {
    const PyValue none;
    struct Case {
        PyValueResult got;
        const char* expected;
    };
    const Case cases[] = {
        {check(12, 18, 30, outputs(true, 1, 1, 3, -2)), "True"},
        {check(3, -5, 7, outputs(true, 4, 1, -5, -3)), "True"},  // the bound on x0 is |b|/g
        {check(6, 9, 4, outputs(false, none, none, 3, -2)), "True"},
        {check(6, 9, 4, outputs(false, 0, none, 3, -2)), "False"},
        {check(6, 9, 4, outputs(false, none, 0, 3, -2)), "False"},
        {check(6, 9, 4, outputs(false, none, none, none, none)), "False"},
        {check(12, 18, 30, outputs(1, 1, 1, 3, -2)), "False"},  // solvable must be the bool itself
        {check(6, 9, 4, outputs(true, 1, 1, 3, -2)), "False"},  // g does not divide c
        {check(12, 18, 30, outputs(false, none, none, 3, -2)), "False"},
        {check(12, 18, 30, outputs(true, 1, 1, -3, 2)), "False"},  // steps of the wrong sign
        {check(12, 18, 30, outputs(true, 4, -1, 3, -2)), "False"},  // a solution, but 4 >= 18 // 6
        {check(12, 18, 30, outputs(true, -2, 3, 3, -2)), "False"},  // a solution, but x0 < 0
        {check(12, 18, 30, outputs(true, 1.0, 1, 3, -2)), "False"},  // 12*1.0 + 18*1 = 30, but no int
        {check(12, 18, 30, outputs(true, 1, 2, 3, -2)), "False"},    // not a solution
        {check(12, 18, 30, outputs(true, 1, 1, 3.0, -2.0)), "True"},  // steps compare by value
        {check(12, 18, 30, D({{"solvable", true}, {"x0", 1}, {"x_step", 3}, {"y_step", -2}})), R"~(Key("'y0'"))~"},
        {check(0, 0, 0, outputs(true, 0, 0, 0, 0)), "ZeroDivision"},  // g = 0; the body refuses these first
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(show(cases[i].got), cases[i].expected) << "case " << i;
}

TEST(LinearDiophantineBody, OwnRefusals) {
    const PyValue big_a = int64_t{1000000000000001};
    EXPECT_EQ(show(dm::linear_diophantine(big_a, 0, 1)), R"~(Value("a must be at most 1000000000000000 in size"))~");
    EXPECT_EQ(show(dm::linear_diophantine(3, 2.5, 1)), R"~(Value("b must be a whole number"))~");
    EXPECT_EQ(show(dm::linear_diophantine(0, 2.5, 1)), R"~(Value("b must be a whole number"))~");  // bounds first
    EXPECT_EQ(show(dm::linear_diophantine(0, 5, 1)), R"~(Value("a and b must both be non-zero"))~");
}

}  // namespace
}  // namespace wy::dm::testing
