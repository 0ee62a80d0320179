// The self-test's worker threads: joined before the run goes on, with the same
// 64 MiB stacks as the compute threads (std::thread cannot set a stack size, so
// they are made with pthread_create), and the machine's parallelism.
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "compute/worker_thread.hpp"
#include "selftest/selftest.hpp"

namespace velmor {

namespace {

constexpr size_t kMaxWorkers = 8;
constexpr size_t kUnknownParallelismWorkers = 2;

void* run_body(void* arg) {
    (*static_cast<const std::function<void()>*>(arg))();
    return nullptr;
}

}  // namespace

std::optional<size_t> selftest_available_parallelism() {
    // The CPUs this process may run on, as the scheduler sees them; else the
    // processors online.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0) return static_cast<size_t>(n);
    }
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    if (online > 0) return static_cast<size_t>(online);
    return std::nullopt;
}

size_t selftest_worker_count(std::optional<size_t> parallelism) {
    if (!parallelism || *parallelism == 0) return kUnknownParallelismWorkers;
    return std::min(*parallelism, kMaxWorkers);
}

std::optional<std::string> selftest_run_scoped(size_t count, const std::function<void()>& body) {
    pthread_attr_t attr;
    if (int rc = pthread_attr_init(&attr); rc != 0) return std::string(std::strerror(rc));
    std::optional<std::string> failure;
    if (int rc = pthread_attr_setstacksize(&attr, kWorkerStackBytes); rc != 0) failure = std::strerror(rc);
    std::vector<pthread_t> started;
    for (size_t i = 0; i < count && !failure; ++i) {
        pthread_t thread;
        // The body is the caller's and outlives every thread: all are joined below.
        int rc = pthread_create(&thread, &attr, run_body, const_cast<std::function<void()>*>(&body));
        if (rc != 0) failure = std::strerror(rc);
        else started.push_back(thread);
    }
    pthread_attr_destroy(&attr);
    for (pthread_t thread : started) pthread_join(thread, nullptr);
    return failure;
}

}  // namespace velmor
