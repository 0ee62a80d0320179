// The self-test's workers: how many, with what stacks, all joined.
#include <pthread.h>

#include <atomic>
#include <set>

#include "selftest_fixture.hpp"

namespace velmor::test {
namespace {

TEST(SelftestThreads, WorkerCountFollowsTheParallelism) {
    // An unknown or zero parallelism gives 2 workers; otherwise the count is taken as it is, up to
    // 8, so 32 gives 8.
    const struct {
        std::optional<size_t> parallelism;
        size_t workers;
    } cases[] = {
        {std::nullopt, 2},  // unknown
        {0, 2},
        {1, 1},
        {5, 5},
        {8, 8},
        {32, 8},
    };
    for (const auto& c : cases) EXPECT_EQ(selftest_worker_count(c.parallelism), c.workers);
    const std::optional<size_t> here = selftest_available_parallelism();
    ASSERT_TRUE(here);
    EXPECT_GE(*here, 1u);
}

// Every thread runs the body once on its own 64 MiB stack, and all have ended
// when the call returns.
TEST(SelftestThreads, ScopedThreadsRunWithBigStacksAndAreJoined) {
    // The threads update these at the same time, hence the atomics, and the lock for the set. The
    // body only records; the expectations run on the calling thread afterwards.
    std::atomic<int> ran{0};
    std::atomic<int> small_stacks{0};
    std::mutex lock;
    std::set<pthread_t> threads;
    auto body = [&] {
        pthread_attr_t attr;
        // Stays 0 if the attributes cannot be read, so that failure counts as a small stack and
        // does not pass unnoticed.
        size_t stack = 0;
        if (pthread_getattr_np(pthread_self(), &attr) == 0) {
            pthread_attr_getstacksize(&attr, &stack);
            pthread_attr_destroy(&attr);
        }
        if (stack < size_t{64} * 1024 * 1024) small_stacks += 1;
        {
            std::lock_guard<std::mutex> hold(lock);
            threads.insert(pthread_self());
        }
        ran += 1;
    };
    EXPECT_EQ(selftest_run_scoped(3, body), std::nullopt);
    EXPECT_EQ(ran.load(), 3);
    EXPECT_EQ(small_stacks.load(), 0);
    EXPECT_EQ(threads.size(), 3u);
    // The calling thread only waits: its id must not be among those that ran the body.
    EXPECT_EQ(threads.count(pthread_self()), 0u);
}

// Each model is claimed by exactly one worker, however many there are.
TEST(SelftestThreads, WorkersClaimEveryModelOnce) {
    FakeSources fake;
    std::vector<std::string> ids;
    for (int i = 0; i < 20; ++i) ids.push_back("model" + std::to_string(i));
    fake.models.clear();
    for (const std::string& id : ids) fake.models.push_back({id, wy::dm::dm_model, ""});
    for (const std::string& id : ids) fake.catalog.push_back(catalog_entry(id, id, {{"solved"}}));
    // The fake's callbacks hold a pointer to it, so it has to outlive these sources.
    const SelftestSources sources = fake.sources();
    SelftestShared shared(sources);
    EXPECT_EQ(selftest_run_scoped(4, [&] { selftest_worker(shared); }), std::nullopt);
    ASSERT_EQ(shared.rows.size(), 20u);
    // The row count alone would miss a model claimed twice while another is skipped: that gives 20
    // rows but only 19 distinct models.
    std::set<uint64_t> claimed;
    for (const SelftestRow& row : shared.rows) {
        claimed.insert(row.model);
        EXPECT_EQ(row.capabilities, 1u);
        EXPECT_EQ(row.solved, 1u);
    }
    EXPECT_EQ(claimed.size(), 20u);
}

}  // namespace
}  // namespace velmor::test
