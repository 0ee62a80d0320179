// Convergents, the cf_sqrt and cf_rational checks on hand-made outputs, and the
// bodies' own refusals where the engine does not reach them.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "procedure_fixture.hpp"
#include "py/work_limit.hpp"
#include "stepwise_twin.hpp"

namespace wy::dm::testing {
namespace {

using dm::cf_convergent;
using dm::cf_convergent_stepwise;

struct Case {
    std::string got;
    const char* expected;
};

TEST(CfConvergent, EdgeCases) {
    const Case cases[] = {
        {show(cf_convergent(L({4, 1, 3, 1}))), "(24, 5)"},
        {show(cf_convergent(L({1}))), "(1, 1)"},
        {show(cf_convergent(L({7}))), "(7, 1)"},
        {show(cf_convergent(L({0, 2}))), "(1, 2)"},
        {show(cf_convergent(py_tuple_from_vec({4, 2, 6, 7}))), "(415, 93)"},
        {show(cf_convergent(L({}))), "Index"},
        // not a simple expansion of a non-negative number: taken term by term
        {show(cf_convergent(L({-5, 1, 1, 6, 7}))), "(-415, 93)"},
        {show(cf_convergent(L({4.0, 1, 3, 1}))), "(24.0, 5)"},  // only the numerators meet the float
        {show(cf_convergent(L({4, 0, 3}))), "(7, 1)"},
        {show(cf_convergent(L({4, "x"}))), R"~(Type("unsupported operand for +"))~"},  // "x" * 4 repeats the text
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

// The product tree gives the stepwise walk's numbers and counts its work.
TEST(CfConvergent, TreeAgreesWithStepwiseWalk) {
    std::mt19937_64 rng(5);
    std::uniform_int_distribution<int64_t> length(1, 3000), term(1, 2000000);
    for (int round = 0; round < 40; ++round) {
        std::vector<PyValue> terms{PyValue(term(rng) % 3 == 0 ? 0 : term(rng))};
        for (int64_t i = 1, n = length(rng); i < n; ++i) terms.emplace_back(round % 2 ? term(rng) : 1 + term(rng) % 3);
        PyValue list = py_list_from_vec(terms);
        uint64_t before = work_steps();
        PyResult<dm::Convergent> walked = cf_convergent_stepwise(list);
        uint64_t walk_steps = work_steps() - before;
        before = work_steps();
        PyResult<dm::Convergent> tree = cf_convergent(list);
        EXPECT_EQ(work_steps() - before, walk_steps) << "round " << round;
        EXPECT_EQ(show(tree), show(walked)) << "round " << round;
    }
}

// Both stop at the work budget with the runtime's own error, after the same count.
TEST(CfConvergent, WorkLimit) {
    PyValue terms = L({3, 7, 15, 1, 292, 1, 1});
    for (auto walk : {cf_convergent, cf_convergent_stepwise}) {
        uint64_t start = work_steps();
        work_set_budget(start + 10);
        EXPECT_EQ(show(walk(terms)), R"~(Unsupported("work limit"))~");
        EXPECT_EQ(work_steps(), start + 11);
        work_reset_budget();
        (void)work_take_limit_hit();
    }
}

// A convergent past the runtime's integer size is refused, as the walk refuses it.
TEST(CfConvergent, SizeLimit) {
    PyValue huge = py_int_from_bigint(mpz_class(1) << 100000);
    std::vector<PyValue> terms(44, huge);
    PyValue list = py_list_from_vec(terms);
    EXPECT_EQ(show(cf_convergent(list)), R"~(Unsupported("an integer beyond 64 bits"))~");
    EXPECT_EQ(show(cf_convergent_stepwise(list)), R"~(Unsupported("an integer beyond 64 bits"))~");
}

PyValue sqrt_outputs(PyValue a0, PyValue period, PyValue length) {
    return D({{"a0", a0}, {"period", period}, {"period_length", length}});
}

TEST(CheckCfSqrt, HandMadeOutputs) {
    const PyValue d23 = D({{"d", 23}});
    const Case cases[] = {
        {show(dm::check_cf_sqrt(D({{"d", 2}}), sqrt_outputs(1, L({2}), 1))), "0.0"},
        {show(dm::check_cf_sqrt(d23, sqrt_outputs(4, L({1, 3, 1, 8}), 4))), "0.0"},
        {show(dm::check_cf_sqrt(D({{"d", 13}}), sqrt_outputs(3, L({1, 1, 1, 1, 6}), 5))), "0.0"},  // odd period: -1
        {show(dm::check_cf_sqrt(d23, sqrt_outputs(4, L({1, 3, 2, 8}), 4))), "1.0"},  // no palindrome before 2*a0
        {show(dm::check_cf_sqrt(d23, sqrt_outputs(4, L({1, 3, 1, 8}), 5))), "1.0"},
        {show(dm::check_cf_sqrt(d23, sqrt_outputs(4.0, L({1, 3, 1, 8}), 4))), "1.0"},
        {show(dm::check_cf_sqrt(d23, sqrt_outputs(4, L({}), 0))), "1.0"},
        {show(dm::check_cf_sqrt(d23, sqrt_outputs(4, L({1, 3, 1, 8}), 4.0))), "0.0"},  // compared by value
        {show(dm::check_cf_sqrt(d23, sqrt_outputs(4, L({3, 1, 3, 8}), 4))), "1.0"},  // palindromic, wrong convergent
        {show(dm::check_cf_sqrt(d23, sqrt_outputs(5, L({1, 3, 1, 10}), 4))), "1.0"},  // not isqrt(d)
        {show(dm::check_cf_sqrt(d23, D({{"a0", 4}, {"period", L({1, 3, 1, 8})}}))), "1.0"},  // the Key error is dropped
        // Two periods: palindromic and solving x² - 23y² = 1 too, but not the least period.
        {show(dm::check_cf_sqrt(d23, sqrt_outputs(4, L({1, 3, 1, 8, 1, 3, 1, 8}), 8))), "1.0"},
        {show(dm::check_cf_sqrt(d23, sqrt_outputs(4, L({1, 3, 1, big("18446744073709551624")}), 4))), "1.0"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

// Only Unsupported leaves the check as an error: the answer is then undecided (NaN).
TEST(CheckCfSqrt, WorkLimitIsHandedOn) {
    work_set_budget(work_steps());
    PyResult<NumberResidual> r = dm::check_cf_sqrt(D({{"d", 23}}), sqrt_outputs(4, L({1, 3, 1, 8}), 4));
    work_reset_budget();
    (void)work_take_limit_hit();
    EXPECT_EQ(show(r), R"~(Unsupported("work limit"))~");
}

// Every non-square d up to 3000, and seeded d up to 10**8: the body's answer
// passes the check.
TEST(CfSqrtBody, PassesItsCheck) {
    std::vector<int64_t> ds;
    for (int64_t d = 2; d <= 3000; ++d) ds.push_back(d);
    std::mt19937_64 rng(11);
    for (int i = 0; i < 40; ++i) ds.push_back(std::uniform_int_distribution<int64_t>(2, 100000000)(rng));
    for (int64_t d : ds) {
        PyValueResult r = dm::cf_sqrt(d);
        int64_t root = std::llround(std::sqrt(static_cast<double>(d)));
        if (root * root == d) {
            EXPECT_EQ(show(r), R"~(Value("d must not be a perfect square (its square root is an integer)"))~") << d;
            continue;
        }
        ASSERT_TRUE(r.ok()) << d;
        EXPECT_EQ(show(dm::check_cf_sqrt(D({{"d", d}}), r.value())), "0.0") << d;
    }
}

// Near 10**12 the convergent at the end of the period can pass half the
// runtime's integer size, so its square cannot be formed; about one d in
// seventy there. Each of these once ended as an internal error.
TEST(CfSqrtBody, PassesItsCheckNearTheTop) {
    for (int64_t d : {int64_t{999999998761}, int64_t{999999999601}, int64_t{999999999886}, int64_t{999999999489}}) {
        PyValueResult r = dm::cf_sqrt(d);
        ASSERT_TRUE(r.ok()) << d;
        EXPECT_EQ(show(dm::check_cf_sqrt(D({{"d", d}}), r.value())), "0.0") << d;
    }
}

// The expansion walks to the middle of the period and mirrors it: against the
// definition's loop on runtime values, every d up to 3000 and seeded d up to
// 10**8 give the same answer and the same counted steps.
TEST(CfSqrtBody, CountsAsTheRuntimeLoop) {
    std::vector<int64_t> ds;
    for (int64_t d = 1; d <= 3000; ++d) ds.push_back(d);
    std::mt19937_64 rng(23);
    for (int i = 0; i < 40; ++i) ds.push_back(std::uniform_int_distribution<int64_t>(2, 100000000)(rng));
    for (int64_t d : ds) {
        PyValue v(d);
        EXPECT_EQ(counted_run([&] { return dm::cf_sqrt(v); }, UINT64_MAX),
                  counted_run([&] { return dm::cf_sqrt_stepwise(v); }, UINT64_MAX))
            << d;
    }
}

// The shapes the middle of the period can take, near 10**12 as well, and
// budgets that stop the loop part way.
TEST(CfSqrtBody, CountsAsTheRuntimeLoopUnderBudgets) {
    const int64_t cases[] = {
        2,             // period [2]: the middle is found in the first round
        3,             // [1, 2]
        13,            // odd period [1, 1, 1, 1, 6]
        23,            // even period [1, 3, 1, 8]
        94,            // a period of 16 terms
        999998000002,  // 999999² + 1: [1999998]
        999998000001 + 999999,  // 999999² + 999999: [2, 1999998]
        999999999999,  // the highest d that is no square: [1, 1999998]
        999999999997,  // a period of 185350 terms
        -1, 16, 1000000000001,  // refused before the loop
    };
    for (int64_t d : cases) {
        PyValue v(d);
        expect_same_as_stepwise([&] { return dm::cf_sqrt(v); }, [&] { return dm::cf_sqrt_stepwise(v); },
                                "cf_sqrt(" + std::to_string(d) + ")");
    }
}

TEST(ContinuedFractionBodies, OwnRefusals) {
    const PyValue over = int64_t{1000000000000001};
    const Case cases[] = {
        {show(dm::cf_sqrt(1)), R"~(Value("d must be at least 2"))~"},
        {show(dm::cf_sqrt(int64_t{1000000000001})), R"~(Value("d must be at most 1000000000000 in size"))~"},
        {show(dm::cf_sqrt(2.5)), R"~(Value("d must be a whole number"))~"},
        {show(dm::cf_sqrt(23.0)), "{'a0': 4, 'period': [1, 3, 1, 8], 'period_length': 4}"},
        {show(dm::cf_rational(over, 3)), R"~(Value("numerator must be at most 1000000000000000 in size"))~"},
        {show(dm::cf_rational(-1000000000000001.0, 3)), R"~(Value("numerator must be at most 1000000000000000 in size"))~"},
        {show(dm::cf_rational(5, 0)), R"~(Value("denominator must be at least 1"))~"},
        {show(dm::cf_rational(5, over)), R"~(Value("denominator must be at most 1000000000000000 in size"))~"},
        {show(dm::cf_rational(5.5, 2)), R"~(Value("numerator must be a whole number"))~"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

double check_rational(const PyValue& terms, PyValue length) {
    return dm::check_cf_rational(D({{"numerator", 415}, {"denominator", 93}}), D({{"terms", terms}, {"length", length}}));
}

TEST(CheckCfRational, HandMadeOutputs) {
    EXPECT_EQ(check_rational(L({4, 2, 6, 7}), 4), 0.0);
    EXPECT_EQ(check_rational(L({4, 2, 6, 6, 1}), 5), 1.0);  // the same value, not canonical
    EXPECT_EQ(check_rational(L({4, 2, 6, 7}), 5), 1.0);
    EXPECT_EQ(check_rational(L({4, 2, 6, 7.0}), 4), 1.0);
    EXPECT_EQ(check_rational(L({4, true, 6, 7}), 4), 1.0);
    EXPECT_EQ(check_rational(L({}), 0), 1.0);
    EXPECT_EQ(check_rational(L({4, 2, 0, 7}), 4), 1.0);
    EXPECT_EQ(check_rational(L({4, 2, 8, 1, 4}), 5), 1.0);  // 416/93
    EXPECT_EQ(check_rational(PyValue(4), 1), 1.0);         // not a list
    EXPECT_EQ(dm::check_cf_rational(D({{"numerator", 415}}), D({{"terms", L({4, 2, 6, 7})}, {"length", 4}})), 1.0);
    EXPECT_EQ(dm::check_cf_rational(D({{"numerator", -415.0}, {"denominator", 93.0}}),
                                    D({{"terms", L({-5, 1, 1, 6, 7})}, {"length", 5}})),
              0.0);
    work_set_budget(work_steps());
    double undecided = check_rational(L({4, 2, 6, 7}), 4);
    work_reset_budget();
    (void)work_take_limit_hit();
    EXPECT_TRUE(std::isnan(undecided));
}

// Seeded fractions over the whole range: the body's expansion passes its check.
TEST(CfRationalBody, PassesItsCheck) {
    std::mt19937_64 rng(3);
    std::uniform_int_distribution<int64_t> num(-1000000000000000, 1000000000000000), den(1, 1000000000000000);
    for (int round = 0; round < 300; ++round) {
        int64_t p = num(rng), q = round % 3 ? den(rng) : den(rng) % 1000 + 1;
        PyValue result = dm::cf_rational(p, q).value();
        EXPECT_EQ(dm::check_cf_rational(D({{"numerator", p}, {"denominator", q}}), result), 0.0) << p << "/" << q;
    }
}

}  // namespace
}  // namespace wy::dm::testing
