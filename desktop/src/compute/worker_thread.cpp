// Detached threads with a stack size of our choosing: std::thread cannot set
// one, so the thread is made with pthread_create.
#include "compute/worker_thread.hpp"

#include <pthread.h>

#include <memory>

namespace velmor {

namespace {

void* run_worker(void* arg) {
    std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()>*>(arg));
    try {
        (*body)();
    } catch (...) {
        // The jobs turn their own failures into messages; this only keeps a
        // failure in their last steps (the send, the repaint) from ending the process.
    }
    return nullptr;
}

}  // namespace

bool compute_spawn_worker(std::function<void()> body) {
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) return false;
    bool ok = pthread_attr_setstacksize(&attr, kWorkerStackBytes) == 0 &&
              pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED) == 0;
    if (ok) {
        auto* owned = new std::function<void()>(std::move(body));
        pthread_t thread;
        ok = pthread_create(&thread, &attr, run_worker, owned) == 0;
        if (!ok) delete owned;
    }
    pthread_attr_destroy(&attr);
    return ok;
}

}  // namespace velmor
