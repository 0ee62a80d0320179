// The window's path for one result, timed and weighed as the window meets it:
// a compute job on its worker thread (engine, answer read back, explanation,
// figures) until its message arrives on the result channel. Prints the wall
// time from the job's making to the message, the time the page would show,
// the peak resident memory of the process and the lengths of what the page
// holds. scripts/bench-cf-sqrt-memory.sh runs it beside dm-json.
//   velmor_compute_path_bench cf_sqrt d=999999998761
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "compute/compute_job.hpp"
#include "compute/worker_thread.hpp"
#include "data/input_rows.hpp"

int main(int argc, char** argv) {
    using namespace velmor;
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s capability [name=value ...]\n", argv[0]);
        return 2;
    }
    auto form = data_input_rows(argv[1]);
    if (!form) {
        std::fprintf(stderr, "no capability %s\n", argv[1]);
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const size_t eq = arg.find('=');
        for (InputRow& row : form->rows)
            if (eq != std::string::npos && row.name == arg.substr(0, eq)) row.value = arg.substr(eq + 1);
    }
    auto [sender, receiver] = result_channel();
    ComputeJob job;
    job.sender = sender;
    job.form = *form;
    const auto start = job.started;
    if (!compute_spawn_worker([job = std::move(job)]() mutable { compute_job_body(std::move(job)); })) return 1;
    std::optional<ResultMessage> message;
    while (!(message = receiver.try_receive())) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const ComputeResult& r = std::get<ComputeResult>(*message);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    size_t text = 0, full = 0;
    for (const ResultValue& v : r.values) {
        text += v.text.size();
        full += v.full_text.size();
    }
    std::printf("%-10s %8.2f s  shown %8.0f ms  peak %6ld MB  value text %zu B  copied %zu B  explanation %zu B\n",
                r.outcome.c_str(), wall, r.elapsed_ms, usage.ru_maxrss / 1024, text, full,
                r.explanation ? r.explanation->size() : size_t{0});
    return 0;
}
