// The pell_equation check on hand-made outputs, and the body's own refusals
// where the engine does not reach them.
#include <gtest/gtest.h>

#include "procedure_fixture.hpp"

namespace wy::dm::testing {
namespace {

PyValueResult check(PyValue d, PyValue x, PyValue y) {
    return dm::check_pell_equation(D({{"d", d}}), D({{"x", x}, {"y", y}}));
}

TEST(CheckPellEquation, HandMadeOutputs) {
    struct Case {
        PyValueResult got;
        const char* expected;
    };
    const Case cases[] = {
        {check(7, 8, 3), "True"},
        {check(2, 3, 2), "True"},
        {check(13, 649, 180), "True"},  // an odd period: the end of the second period
        {check(61, 1766319049, 226153980), "True"},
        {check(61.0, 1766319049, 226153980), "True"},
        {check(2, 17, 12), "False"},  // a solution, but not the fundamental one
        {check(7, 127, 48), "False"},
        {check(2, -3, 2), "False"},  // solves the equation, differs from (3, 2)
        {check(2, 1, 0), "False"},   // the trivial solution: y below 1
        {check(7, 8.0, 3), "False"},
        {check(7, 8, 3.0), "False"},
        {check(7, 8, true), "False"},
        {check(7, 9, 3), "False"},
        {dm::check_pell_equation(D({{"d", 7}}), D({{"x", 8}})), R"~(Key("'y'"))~"},
        {check(9, 1, 1), "False"},           // 1 - 9 is no solution, so the walk never starts
        {check(4, 3, 1), "False"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(show(cases[i].got), cases[i].expected) << "case " << i;
}

TEST(PellEquationBody, OwnRefusals) {
    EXPECT_EQ(show(dm::pell_equation(1)), R"~(Value("d must be at least 2"))~");
    EXPECT_EQ(show(dm::pell_equation(1001)), R"~(Value("d must be at most 1000 in size"))~");
    EXPECT_EQ(show(dm::pell_equation(7.5)), R"~(Value("d must be a whole number"))~");
    EXPECT_EQ(show(dm::pell_equation(961)),
              R"~(Value("d must not be a perfect square (its square root is an integer)"))~");
    EXPECT_EQ(show(dm::pell_equation(61.0)), "{'x': 1766319049, 'y': 226153980}");
}

}  // namespace
}  // namespace wy::dm::testing
