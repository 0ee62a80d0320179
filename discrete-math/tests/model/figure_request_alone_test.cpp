// The figures of a request depend on the request alone: their budget is
// counted in work steps, so a loaded machine, a slower build or a clock that
// jumps draws the same figures. Every read of the clock in this test program
// passes through the functions below and is counted, and the figure path must
// read none; the figures are the same whether the engine kept the answer or
// the planner solves the request afresh.
#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "answer.hpp"
#include "figure_documents.hpp"
#include "figures/figures.hpp"
#include "solve/compute.hpp"

namespace {
thread_local uint64_t g_clock_reads = 0;
}  // namespace

// The program's own definitions come before the C library's, so the standard
// library's clocks read through these.
extern "C" int clock_gettime(clockid_t clock, struct timespec* tp) noexcept {
    ++g_clock_reads;
    return static_cast<int>(syscall(SYS_clock_gettime, clock, tp));
}
extern "C" int gettimeofday(struct timeval* tv, void* tz) noexcept {
    ++g_clock_reads;
    return static_cast<int>(syscall(SYS_gettimeofday, tv, tz));
}

namespace wy::dm {
namespace {

using figure_documents::worked_examples;

// Requests whose figures recompute much: fast-growing, signed and costly answers.
const char* const kHeavy[] = {
    R"({"key":"stirling2","inputs":{"n":"10","k":"4"},"target":null})",
    R"({"key":"derangements","inputs":{"n":"10"},"target":null})",
    R"({"key":"mobius","inputs":{"n":"30"},"target":null})",
    R"({"key":"stirling1","inputs":{"n":"100","k":"2"},"target":null})",
    R"({"key":"is_prime","inputs":{"n":"2147483647"},"target":null})",
    R"({"key":"mod_pow","inputs":{"base":"2","exponent":"1000000","modulus":"1000000007"},"target":null})",
    R"({"key":"two_squares","inputs":{"n":"1000000000000"},"target":null})",
    R"({"key":"partitions_k","inputs":{"n":"300","k":"300"},"target":null})",
};

TEST(FiguresOfTheRequestAlone, TheFigurePathReadsNoClock) {
    const uint64_t before = g_clock_reads;
    (void)std::chrono::steady_clock::now();
    ASSERT_GT(g_clock_reads, before) << "the clock is read past this program's own clock_gettime";

    std::vector<std::string> requests = worked_examples();
    ASSERT_GT(requests.size(), 90u) << "the shipped descriptor is not in " DM_DOCUMENTS_DIR;
    requests.insert(requests.end(), std::begin(kHeavy), std::end(kHeavy));
    for (const std::string& request : requests) {
        SCOPED_TRACE(request);
        ASSERT_EQ(testing::answer_request(request).outcome, "SOLVED");
        const uint64_t reads = g_clock_reads;
        const std::string kept = fig_figures_for_request(dm_model(), request);
        EXPECT_EQ(g_clock_reads, reads);
        EXPECT_NE(kept, "[]");
        // Solved afresh by the planner (the engine now keeps another answer), then kept again.
        engine_compute_json(dm_model(), R"({"key": "catalan", "inputs": {"n": "3"}})");
        EXPECT_TRUE(fig_figures_for_request(dm_model(), request) == kept) << "solved afresh";
        ASSERT_EQ(testing::answer_request(request).outcome, "SOLVED");
        EXPECT_TRUE(fig_figures_for_request(dm_model(), request) == kept) << "kept again";
    }
}

}  // namespace
}  // namespace wy::dm
