#pragma once
// The worker threads of the desktop: compute jobs, theme re-renders and the
// warm-up. Each is started detached, unnamed, with a 64 MiB stack (the engine
// recurses deeply on some inputs), and nobody joins it.
//
//   compute_spawn_worker([job = std::move(job)]() mutable { compute_job_body(std::move(job)); })
//     -> true; the body runs on its own thread and the caller goes on at once
#include <cstddef>
#include <functional>

namespace velmor {

inline constexpr size_t kWorkerStackBytes = size_t{64} * 1024 * 1024;

// Starts the body on a new detached thread; false when no thread could be
// started, and the body is then dropped without running. No exception leaves
// the thread: one that escapes the body ends the body and nothing else.
bool compute_spawn_worker(std::function<void()> body);

}  // namespace velmor
