#pragma once
// A native routine against its runtime twin: the same outcome and the same
// counted work steps, with no budget and with budgets that stop it part way.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "py/text.hpp"
#include "py/value.hpp"
#include "py/work_limit.hpp"

namespace wy::dm::testing {

struct Counted {
    std::string outcome;
    uint64_t steps;
    bool operator==(const Counted&) const = default;
};

inline Counted counted_run(const std::function<PyValueResult()>& f, uint64_t budget) {
    if (budget != UINT64_MAX) work_set_budget(work_steps() + budget);
    uint64_t before = work_steps();
    PyValueResult r = f();
    Counted c{r.ok() ? py_repr(r.value()) : py_error_debug_fmt(r.error()), work_steps() - before};
    work_reset_budget();
    (void)work_take_limit_hit();
    return c;
}

// Compares the two unlimited, then at budgets around the start and the end of
// the runtime twin's count.
inline void expect_same_as_stepwise(const std::function<PyValueResult()>& native,
                                    const std::function<PyValueResult()>& stepwise, const std::string& what) {
    Counted reference = counted_run(stepwise, UINT64_MAX);
    ASSERT_EQ(counted_run(native, UINT64_MAX), reference) << what;
    for (uint64_t budget : {uint64_t{0}, uint64_t{1}, reference.steps / 2, reference.steps - 1, reference.steps}) {
        if (budget > reference.steps) continue;
        EXPECT_EQ(counted_run(native, budget), counted_run(stepwise, budget)) << what << " with budget " << budget;
    }
}

}  // namespace wy::dm::testing
