// Carmichael's lambda: the fold over a factorisation, the body's refusals, and
// check_carmichael_lambda handed right and wrong answers.
#include <gtest/gtest.h>

#include <cmath>

#include "procedure_fixture.hpp"
#include "procedures/number_theory/carmichael_lambda.hpp"
#include "py/work_limit.hpp"

namespace wy::dm::testing {
namespace {

using I = int64_t;

TEST(CarmichaelLambdaFromFactorization, Table) {
    struct Case {
        PyValue factors;
        const char* lambda;
    };
    const Case cases[] = {
        {make_dict({}), "1"},
        {py_dict_from_vec({{I{2}, I{1}}}), "1"},
        {py_dict_from_vec({{I{2}, I{2}}}), "2"},
        {py_dict_from_vec({{I{2}, I{3}}}), "2"},
        {py_dict_from_vec({{I{2}, I{4}}, {I{3}, I{2}}, {I{5}, I{1}}}), "12"},  // 720: lcm(4, 6, 4)
        {py_dict_from_vec({{I{3}, I{1}}, {I{11}, I{1}}, {I{17}, I{1}}}), "80"},  // 561
    };
    for (const Case& c : cases)
        EXPECT_EQ(py_repr(carmichael_lambda_from_factorization(c.factors).value()), c.lambda) << py_repr(c.factors);
}

TEST(CarmichaelLambdaBody, Refusals) {
    EXPECT_EQ(error_message(carmichael_lambda(I{0})), "n must be at least 1");
    EXPECT_EQ(error_message(carmichael_lambda(I{1000000000000001})), "n must be at most 1000000000000000 in size");
    EXPECT_EQ(error_message(carmichael_lambda(PyValue("fifteen"))), "n must be a whole number");
}

TEST(CheckCarmichaelLambda, Residuals) {
    struct Case {
        I n;
        PyValue lambda;
        double residual;
    };
    const Case cases[] = {
        {15, I{4}, 0},
        {1, I{1}, 0},  // 1 % 1 is 0: every witness passes
        {2, I{1}, 0},
        {6469693230, I{55440}, 0},  // no witness coprime: only the recomputation counts
        {10000000000, I{500000000}, 0},  // factorised by rho, not trial division
        {15, I{8}, 1},  // a multiple of lambda passes the witnesses, not the recomputation
        {15, I{2}, 1},
        {15, I{0}, 1},
        {15, 4.0, 1},
        {15, true, 1},
        {6469693230, I{110880}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(check_carmichael_lambda(D({{"n", c.n}}), make_dict({{"lambda", c.lambda}})), c.residual)
            << c.n << " " << py_repr(c.lambda);
    EXPECT_EQ(check_carmichael_lambda(D({{"n", I{15}}}), make_dict({})), 1.0);  // missing entry
}

// Running out of work means the check could not decide: NaN, not a rejection.
TEST(CheckCarmichaelLambda, WorkLimitGivesNaN) {
    work_set_budget(work_steps() + 3);
    double r = check_carmichael_lambda(D({{"n", I{999999999999989}}}), make_dict({{"lambda", I{999999999999988}}}));
    work_reset_budget();
    EXPECT_TRUE(work_take_limit_hit());
    EXPECT_TRUE(std::isnan(r));
}

}  // namespace
}  // namespace wy::dm::testing
