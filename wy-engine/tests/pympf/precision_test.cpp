// The working precision: the keyword conversions, what a call answers, and
// the scope that puts the precision back on every way out.
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "pympf/precision.hpp"

namespace wy {
namespace {

// Pins the rules of the working precision, a setting that each thread holds for itself. A keyword
// call changes it and answers the previous number of bits, while a WorkingPrecisionScope saves it
// and puts it back when it ends. Tests that change the precision do so under a scope, so that the
// next test on this thread starts from float mode again.
struct KeywordCase {
    const char* keyword;
    double amount;
    uint64_t from, want;
};

// The workdps rows fit (digits + 1) * log2(10), rounded to the nearest bit and at least 1. For 15
// digits that is 16 * 3.3219 = 53.15, so 53; for 14.9 it is 15 * 3.3219 = 49.8, so 50; for -1 it
// is 0, raised to 1.
TEST(WorkingPrecision, KeywordConversions) {
    const KeywordCase kCases[] = {
        {"workdps", 15, 53, 53},
        {"workdps", 50, 53, 169},
        {"workdps", 0, 53, 3},
        {"workdps", -1, 53, 1},
        {"workdps", 14.9, 53, 50},  // the fraction is dropped before the digit is added
        {"workdps", NAN, 53, 1},
        {"workprec", 0, 53, 1},
        {"workprec", -5, 53, 1},
        {"workprec", 133.9, 53, 133},
        {"workprec", NAN, 200, 1},
        {"extradps", 10, 53, 87},
        {"extradps", -1, 1, 1},
        {"extraprec", 10, 53, 63},  // any other keyword adds bits
        {"extraprec", -10, 53, 53},  // a negative amount adds nothing
        {"", 7, 100, 107},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.keyword) + " " + std::to_string(c.amount));
        // Opened inside the loop, so each row starts from its own precision and not from what the
        // row before left.
        WorkingPrecisionScope at(c.from);
        PyResult<uint64_t> old = mpf_set_precision_by_keyword(c.keyword, PyValue(c.amount));
        ASSERT_TRUE(old.ok());
        EXPECT_EQ(old.value(), c.from);
        EXPECT_EQ(working_precision(), c.want);
    }
}

TEST(WorkingPrecision, AmountsOfOtherKinds) {
    WorkingPrecisionScope at;
    // value_or(0) turns a failure into 0, which cannot pass for the expected 53. True counts as
    // the amount 1.
    EXPECT_EQ(mpf_set_precision_by_keyword("workprec", PyValue(true)).value_or(0), 53u);
    EXPECT_EQ(working_precision(), 1u);
    EXPECT_FALSE(mpf_set_precision_by_keyword("workprec", py_int_from_bigint(mpz_class(1) << 70)).ok());  // saturates, too high
}

TEST(WorkingPrecision, FailuresLeaveThePrecision) {
    // 100 differs from float mode's precision, so a failure that reset the precision would show as
    // well as one that changed it.
    WorkingPrecisionScope at(100);
    PyResult<uint64_t> text = mpf_set_precision_by_keyword("workdps", PyValue("30"));
    ASSERT_FALSE(text.ok());
    EXPECT_EQ(text.error(), type_error("a number is required"));
    EXPECT_EQ(working_precision(), 100u);

    // Beyond the ceiling: refused, not an allocation the process cannot survive.
    for (auto [keyword, amount] : {std::pair{"workprec", 1e30}, {"workdps", 1e7}, {"extraprec", INFINITY}}) {
        PyResult<uint64_t> r = mpf_set_precision_by_keyword(keyword, PyValue(amount));
        ASSERT_FALSE(r.ok()) << keyword;
        EXPECT_EQ(r.error(), value_error("working precision too high"));
        EXPECT_EQ(working_precision(), 100u);
    }
    // The ceiling itself is accepted; only amounts above it are refused.
    EXPECT_TRUE(mpf_set_precision_by_keyword("workprec", PyValue(double(MAX_WORKING_PRECISION))).ok());
}

TEST(WorkingPrecision, TheAnswerRestoresExactly) {
    WorkingPrecisionScope at(77);
    uint64_t old = mpf_set_precision_by_keyword("workprec", PyValue(200)).value();
    EXPECT_EQ(working_precision(), 200u);
    // Handing the old bits back through workprec is exact. A count of digits could not do it: by
    // the table's rule 22 digits give 76 bits and 23 give 80, never 77.
    ASSERT_TRUE(mpf_set_precision_by_keyword("workprec", PyValue(old)).ok());
    EXPECT_EQ(working_precision(), 77u);
}

// Returns an error after the keyword call has moved the precision from bits to bits + 5. The scope
// must therefore bring back the value from before it was opened: with 300, the precision goes to
// 305 and then back to float mode.
PyResult<int> fails_at(uint64_t bits) {
    WorkingPrecisionScope at(bits);
    TRY(mpf_set_precision_by_keyword("extraprec", PyValue(5)));
    return value_error("stopped");
}

TEST(WorkingPrecision, ScopesRestoreOnEveryWayOutAndNest) {
    ASSERT_EQ(working_precision(), FLOAT_MODE_BITS);
    EXPECT_FALSE(fails_at(300).ok());
    EXPECT_EQ(working_precision(), FLOAT_MODE_BITS);
    {
        WorkingPrecisionScope outer(120);
        {
            WorkingPrecisionScope inner;
            inner.set(0);  // never below one bit
            EXPECT_EQ(working_precision(), 1u);
            // saved() stays at the value found on construction, whatever set() did afterwards.
            EXPECT_EQ(inner.saved(), 120u);
        }
        EXPECT_EQ(working_precision(), 120u);
    }
    EXPECT_EQ(working_precision(), FLOAT_MODE_BITS);
}

TEST(WorkingPrecision, EachThreadStartsInFloatMode) {
    WorkingPrecisionScope at(500);
    uint64_t seen = 0;
    // join() comes before seen is read, so the write has finished. The initial 0 would fail the
    // check if the thread never stored a value.
    std::thread([&] { seen = working_precision(); }).join();
    EXPECT_EQ(seen, FLOAT_MODE_BITS);
    EXPECT_EQ(working_precision(), 500u);
}

}  // namespace
}  // namespace wy
