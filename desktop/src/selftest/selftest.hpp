#pragma once
// The headless self-test ("velmor --selftest"). Without a window it computes
// every capability of every carried model through the compute job's own path
// (form, computation, figures at scale 1.0 in the light theme) on worker
// threads, then on the calling thread asks every documented question and
// typesets every formula and condition tree. It prints one report on standard
// output and answers the exit status: 0 when every capability was solved, no
// computation failed unexpectedly, every figure rasterised and every tree
// typeset; 1 otherwise. How well the questions read never changes the verdict.
//
//   every capability SOLVED, no figures at all   -> "... => PASS", status 0
//   a catalog capability the model lacks          -> "  not answered: discrete_math/x: not in the model's data",
//                                                    "... => FAIL", status 1
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "compute/compute_job.hpp"
#include "compute/figure_job.hpp"
#include "data/data.hpp"
#include "data/input_rows.hpp"
#include "search/search.hpp"

namespace velmor {

// The tally of one model.
struct SelftestRow {
    uint64_t model = 0;                      // index into the run's models; the report is ordered by it
    std::vector<std::string> not_answered;   // "{label}: not in the model's data" or "{label}: {outcome} {message}"
    std::vector<std::string> crashed;        // labels of computations that failed unexpectedly
    std::vector<std::string> figures_not_drawn;  // "{label}#{slug}"
    double slowest_ms = 0.0;
    std::string slowest;  // the label of the slowest capability
    uint64_t capabilities = 0;
    uint64_t solved = 0;
    uint64_t figures = 0;
    uint64_t with_figures = 0;  // capabilities that got at least one figure
    uint64_t explained = 0;     // solved capabilities whose result carries an explanation
    double ms = 0.0;            // the whole model
};

// What a run computes and checks. The program's run uses its own documents and
// computations (selftest_program_sources); tests put in fixtures and fakes.
struct SelftestSources {
    std::span<const ModelEntry> models;                                   // MODELS
    std::function<const std::vector<IndexModel>&()> catalog;               // data_catalog
    std::function<const ModelData&(size_t model)> model_data;              // data_model
    std::function<std::optional<CapabilityForm>(std::string_view key)> input_rows;       // data_input_rows
    std::function<ComputeResult(const ModelEntry&, const CapabilityForm&)> compute;     // compute_run
    std::function<std::vector<RenderedFigure>(ModelAccessor, std::string_view request, bool dark, float scale)>
        figures;                                                           // compute_figures
    std::function<AskOutcome(std::string_view question)> ask;             // search_ask
};
SelftestSources selftest_program_sources();

// The index in the sources' models of the model with this id, or none.
std::optional<size_t> selftest_model_index(const SelftestSources& sources, std::string_view id);

// The failure-report hook: told of each unexpected failure caught around one
// capability's work, with the capability's label and the failure's text.
using SelftestFailureHook = void (*)(std::FILE* err, std::string_view label, std::string_view what);

// The report a verbose run gives: one line on err.
void selftest_standard_failure_report(std::FILE* err, std::string_view label, std::string_view what);

// The hook of a run that is not verbose: prints nothing and does nothing else.
void selftest_silent_panic_hook(std::FILE* err, std::string_view label, std::string_view what);

// State the workers of one run share; owned by the run, lent to the workers.
struct SelftestShared {
    explicit SelftestShared(const SelftestSources& s) : sources(s) {}

    const SelftestSources& sources;
    bool verbose = false;
    SelftestFailureHook report_failure = selftest_silent_panic_hook;
    std::FILE* err = stderr;
    std::atomic<uint64_t> next_model{0};
    std::mutex lock;                              // guards the two members below
    std::vector<SelftestRow> rows;                // in completion order
    std::optional<std::string> worker_failure;    // a failure outside the per-capability catch
};

// The program's self-test: selftest_run_with the program's sources, standard
// output and standard error.
int selftest_run();

// One run over the given sources; the report goes to out, the verbose "start"
// lines and failure reports to err. Verbose when VELMOR_SELFTEST_VERBOSE is
// present in the environment, whatever its value.
int selftest_run_with(const SelftestSources& sources, std::FILE* out, std::FILE* err);

// The body of one worker thread: claims models by the shared counter and tallies
// each into a row, until no model is left.
void selftest_worker(SelftestShared& shared);

// The machine's available parallelism (CPUs this process may run on), or none
// when it cannot be determined.
std::optional<size_t> selftest_available_parallelism();

// Workers for a parallelism: at most 8; 2 when it is unknown (or 0).
size_t selftest_worker_count(std::optional<size_t> parallelism);

// Runs body on `count` new threads (64 MiB stacks, unnamed) and joins them all;
// the body catches its own failures (one that escapes ends the process). The text of the failure when a thread cannot be started (the threads already
// started are joined first), else none.
std::optional<std::string> selftest_run_scoped(size_t count, const std::function<void()>& body);

// The calling thread's checks after the workers; each prints its lines on out.
// ASK: every documented question through the ask wrapper, counted as read as
// its own capability or as having it among the alternatives.
void selftest_ask_check(const SelftestSources& sources, std::FILE* out);

// MATH: every formula and condition tree through math_check_formula, inside one
// pass of a window-less UI context with the program's fonts. The number of
// failures (each makes the run FAIL).
size_t selftest_math_check(const SelftestSources& sources, std::FILE* out);

}  // namespace velmor
