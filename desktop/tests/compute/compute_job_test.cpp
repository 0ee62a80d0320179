// Compute jobs on their worker threads: exactly one message, then the repaint
// request; an unexpected failure becomes the INTERNAL_ERROR result.
#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>

#include "compute/compute_job.hpp"
#include "compute/worker_thread.hpp"

namespace velmor {
namespace {

// The repaint request of a test: counts calls and lets the test wait for the
// first. Its state is shared with the worker, which may still be inside the
// call when the test has woken up and moved on.
class Repaints {
public:
    RepaintRequest request() {
        return [state = state_] {
            if (state->count.fetch_add(1) == 0) state->first.set_value();
        };
    }
    // Waits for the job to finish (bounded, so a lost job fails instead of hanging).
    bool wait() { return done_.wait_for(std::chrono::minutes(2)) == std::future_status::ready; }
    int count() const { return state_->count.load(); }

private:
    struct State {
        std::promise<void> first;
        std::atomic<int> count{0};
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::future<void> done_ = state_->first.get_future();
};

// A value handed back from a worker thread, shared for the same reason.
template <class T>
struct Handback {
    std::shared_ptr<std::promise<T>> promise = std::make_shared<std::promise<T>>();
    std::future<T> future = promise->get_future();
};

ComputeJob job_for(std::string_view key, ResultSender sender, RepaintRequest ui, uint64_t seq, bool dark) {
    ComputeJob job;
    job.sender = std::move(sender);
    job.form = data_input_rows(key).value();
    job.ui = std::move(ui);
    job.seq = seq;
    job.dark = dark;
    return job;
}

bool start(ComputeJob job) {
    return compute_spawn_worker([job = std::move(job)]() mutable { compute_job_body(std::move(job)); });
}

TEST(ComputeJob, AWorkerDeliversExactlyOneResult) {
    ResultChannel channel = result_channel();
    Repaints repaints;
    ASSERT_TRUE(start(job_for("twos_complement", channel.sender, repaints.request(), 41, true)));
    ASSERT_TRUE(repaints.wait());

    std::optional<ResultMessage> message = channel.receiver.try_receive();
    ASSERT_TRUE(message);
    EXPECT_FALSE(channel.receiver.try_receive());
    ASSERT_TRUE(std::holds_alternative<ComputeResult>(*message));
    const ComputeResult& r = std::get<ComputeResult>(*message);
    EXPECT_TRUE(r.solved) << r.message;
    EXPECT_EQ(r.seq, 41u);
    EXPECT_TRUE(r.dark);
    EXPECT_EQ(r.explanation, "In 8 bits, -5 is the pattern 11111011, unsigned 251.");
    // Two sweeps (over bits and over n), drawn for the dark theme at twice the size.
    ASSERT_EQ(r.figures.size(), 2u);
    for (const RenderedFigure& f : r.figures) {
        ASSERT_TRUE(f.image) << f.slug;
        EXPECT_EQ(f.image->width, 1040u);
    }
    EXPECT_EQ(r.figures[0].slug, "twos-complement-live-1");
    EXPECT_EQ(repaints.count(), 1);
}

// The page shows what the user waited: from Compute (the job's making) to the
// result, not only the engine's share of it.
TEST(ComputeJob, TheTimeShownRunsFromComputeToTheResult) {
    ResultChannel channel = result_channel();
    Repaints repaints;
    ComputeJob job = job_for("twos_complement", channel.sender, repaints.request(), 1, false);
    job.started -= std::chrono::hours(1);  // as if Compute had been pressed an hour ago
    ASSERT_TRUE(start(std::move(job)));
    ASSERT_TRUE(repaints.wait());
    std::optional<ResultMessage> message = channel.receiver.try_receive();
    ASSERT_TRUE(message && std::holds_alternative<ComputeResult>(*message));
    const ComputeResult& r = std::get<ComputeResult>(*message);
    EXPECT_TRUE(r.solved) << r.message;
    EXPECT_GE(r.elapsed_ms, 3600.0 * 1000.0);
}

[[noreturn]] const wy::ModelPack& failing_model() { throw std::runtime_error("model lost"); }

TEST(ComputeJob, AnUnexpectedFailureBecomesTheInternalErrorResult) {
    static const ModelEntry broken{"discrete_math", failing_model, ""};
    ResultChannel channel = result_channel();
    Repaints repaints;
    ComputeJob job = job_for("twos_complement", channel.sender, repaints.request(), 9, false);
    job.model_entry = &broken;
    ASSERT_TRUE(start(std::move(job)));
    ASSERT_TRUE(repaints.wait());

    std::optional<ResultMessage> message = channel.receiver.try_receive();
    ASSERT_TRUE(message);
    EXPECT_FALSE(channel.receiver.try_receive());
    const ComputeResult& r = std::get<ComputeResult>(*message);
    EXPECT_EQ(r.outcome, "INTERNAL_ERROR");
    EXPECT_EQ(r.message, "This computation stopped unexpectedly. Try other inputs.");
    EXPECT_FALSE(r.solved);
    EXPECT_TRUE(r.values.empty());
    EXPECT_TRUE(r.request.empty());
    EXPECT_TRUE(r.heading.empty());
    EXPECT_FALSE(r.explanation);
    EXPECT_EQ(r.elapsed_ms, 0.0);
    EXPECT_TRUE(r.figures.empty());
    EXPECT_EQ(r.seq, 9u);
}

TEST(ComputeJob, AClosedChannelDropsTheResultAndStillRepaints) {
    ResultChannel channel = result_channel();
    ResultSender sender = channel.sender;
    { ResultReceiver gone = std::move(channel.receiver); }
    Repaints repaints;
    ASSERT_TRUE(start(job_for("mobius", sender, repaints.request(), 1, false)));
    EXPECT_TRUE(repaints.wait());
    EXPECT_FALSE(sender.send(FiguresRedrawn{}));
}

TEST(WorkerThread, RunsDetachedOnA64MiBStack) {
    Handback<std::pair<size_t, int>> seen;
    ASSERT_TRUE(compute_spawn_worker([promise = seen.promise] {
        pthread_attr_t attr;
        size_t size = 0;
        int state = -1;
        pthread_getattr_np(pthread_self(), &attr);
        pthread_attr_getstacksize(&attr, &size);
        pthread_attr_getdetachstate(&attr, &state);
        pthread_attr_destroy(&attr);
        promise->set_value({size, state});
    }));
    auto [size, state] = seen.future.get();
    EXPECT_GE(size, kWorkerStackBytes);
    EXPECT_EQ(state, PTHREAD_CREATE_DETACHED);
}

// An exception that escapes a body ends that body, not the process.
TEST(WorkerThread, AnEscapingExceptionStaysOnItsThread) {
    Handback<void> thrown, next;
    ASSERT_TRUE(compute_spawn_worker([promise = thrown.promise] {
        promise->set_value();
        throw std::runtime_error("escaped");
    }));
    thrown.future.get();
    ASSERT_TRUE(compute_spawn_worker([promise = next.promise] { promise->set_value(); }));
    next.future.get();
}

TEST(ResultChannel, ManySendersOneReceiverInSendOrder) {
    ResultChannel channel = result_channel();
    constexpr int kSenders = 8, kEach = 50;
    std::vector<Handback<void>> done(kSenders);
    for (int s = 0; s < kSenders; ++s)
        ASSERT_TRUE(compute_spawn_worker([sender = channel.sender, promise = done[s].promise, s] {
            for (int i = 0; i < kEach; ++i) sender.send(FiguresRedrawn{{}, uint64_t(s * 1000 + i), false});
            promise->set_value();
        }));
    for (auto& d : done) d.future.get();
    std::vector<int> next(kSenders, 0);
    int received = 0;
    while (std::optional<ResultMessage> m = channel.receiver.try_receive()) {
        const uint64_t seq = std::get<FiguresRedrawn>(*m).seq;
        const int s = static_cast<int>(seq / 1000);
        EXPECT_EQ(static_cast<int>(seq % 1000), next[s]++);  // each sender's messages keep their order
        ++received;
    }
    EXPECT_EQ(received, kSenders * kEach);
    EXPECT_FALSE(ResultSender().send(FiguresRedrawn{}));  // belongs to no channel
}

}  // namespace
}  // namespace velmor
