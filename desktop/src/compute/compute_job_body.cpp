// The compute thread's body: the computation and its figures under one catch,
// then exactly one message and one repaint request, whatever happened.
#include <chrono>

#include "compute/compute_job.hpp"
#include "compute/figure_job.hpp"

namespace velmor {

ComputeResult compute_internal_error() {
    ComputeResult r;
    r.outcome = "INTERNAL_ERROR";
    r.message = std::string(kInternalErrorMessage);
    return r;
}

void compute_job_body(ComputeJob job) {
    ComputeResult result;
    try {
        result = compute_run(*job.model_entry, job.form);
        // On this thread, right after the computation: the figure entry finds the
        // answer the engine kept here and does not solve the request again.
        if (result.solved) result.figures = compute_figures(job.model_entry->accessor, result.request, job.dark, 2.0f);
        // What the user waited: the engine, reading its answer back and the figures.
        const auto now = std::chrono::steady_clock::now();
        result.elapsed_ms = now < job.started ? 0.0 : std::chrono::duration<double, std::milli>(now - job.started).count();
    } catch (...) {
        // Whatever was computed is dropped with the failure; the page still
        // hears back, so it leaves its computing state.
        result = compute_internal_error();
    }
    result.seq = job.seq;
    result.dark = job.dark;
    job.sender.send(std::move(result));  // dropped when the window is gone
    if (job.ui) job.ui();
}

}  // namespace velmor
