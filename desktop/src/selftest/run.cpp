// The self-test's run: the workers, then the table, the lists, the ASK and MATH
// checks and the verdict, in that order on one report.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>

#include "app/app_main.hpp"
#include "selftest/selftest.hpp"

namespace velmor {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kVersion = VELMOR_VERSION;
// Limits the printed lines only. The SUMMARY uses the full list's size, so 45 unanswered
// capabilities print 40 lines and not_answered=45.
constexpr size_t kNotAnsweredShown = 40;
constexpr size_t kFiguresNotDrawnShown = 40;

using ull = unsigned long long;

struct Totals {
    std::vector<std::string> not_answered, crashed, figures_not_drawn;
    uint64_t capabilities = 0, solved = 0, figures = 0, with_figures = 0, explained = 0;
    // Starts at zero, so the label below stays empty when no row has a time above zero.
    double slowest_ms = 0.0;
    std::string slowest;
};

// Appends the rows' lists in the order given, so the caller sorts the rows first to get a report
// that does not depend on which worker finished first.
Totals add_up(const std::vector<SelftestRow>& rows) {
    Totals t;
    for (const SelftestRow& r : rows) {
        t.not_answered.insert(t.not_answered.end(), r.not_answered.begin(), r.not_answered.end());
        t.crashed.insert(t.crashed.end(), r.crashed.begin(), r.crashed.end());
        t.figures_not_drawn.insert(t.figures_not_drawn.end(), r.figures_not_drawn.begin(), r.figures_not_drawn.end());
        t.capabilities += r.capabilities;
        t.solved += r.solved;
        t.figures += r.figures;
        t.with_figures += r.with_figures;
        t.explained += r.explained;
        if (r.slowest_ms > t.slowest_ms) {  // strictly greater: the first row wins a tie
            t.slowest_ms = r.slowest_ms;
            t.slowest = r.slowest;
        }
    }
    return t;
}

void print_table(const SelftestSources& sources, const std::vector<SelftestRow>& rows, std::FILE* out) {
    std::fprintf(out, "%-26s %5s %7s %8s %8s %9s\n", "model", "caps", "solved", "figures", "explain", "ms");
    for (const SelftestRow& r : rows) {
        // The copy gives the %s below a null-terminated string.
        const std::string id(sources.models[r.model].id);
        std::fprintf(out, "%-26s %5llu %7llu %8llu %8llu %9.0f\n", id.c_str(), ull(r.capabilities), ull(r.solved),
                     ull(r.figures), ull(r.explained), r.ms);
    }
}

void print_lists(const Totals& t, std::FILE* out) {
    for (size_t i = 0; i < t.not_answered.size() && i < kNotAnsweredShown; ++i)
        std::fprintf(out, "  not answered: %s\n", t.not_answered[i].c_str());
    // Unlike the lists before and after it, this one is printed in full.
    for (const std::string& label : t.crashed) std::fprintf(out, "  crashed: %s\n", label.c_str());
    for (size_t i = 0; i < t.figures_not_drawn.size() && i < kFiguresNotDrawnShown; ++i)
        std::fprintf(out, "  figure not drawn: %s\n", t.figures_not_drawn[i].c_str());
}

// The workers, joined. False (after a line on err) when the run cannot report:
// a thread did not start, or a worker failed outside its per-capability catch.
bool run_workers(SelftestShared& shared, size_t workers) {
    // The catches must stay inside the body, because an exception that leaves a thread's entry
    // function ends the process. A worker that lands here loses the row it was building and claims
    // no more models, while the others carry on.
    auto body = [&shared] {
        try {
            selftest_worker(shared);
        } catch (const std::exception& e) {
            std::lock_guard<std::mutex> hold(shared.lock);
            // Several workers can fail, and only the first text recorded is kept; the lock makes
            // the test and the assignment one step.
            if (!shared.worker_failure) shared.worker_failure = e.what();
        } catch (...) {
            std::lock_guard<std::mutex> hold(shared.lock);
            if (!shared.worker_failure) shared.worker_failure = "an exception of unknown type";
        }
    };
    // Even on failure the threads that did start have been joined by now, so none still uses
    // shared when the caller returns and destroys it.
    if (std::optional<std::string> failure = selftest_run_scoped(workers, body)) {
        std::fprintf(shared.err, "a self-test thread starts: %s\n", failure->c_str());
        return false;
    }
    // Read without the lock, because every worker has been joined and nothing else writes it.
    if (shared.worker_failure) {
        std::fprintf(shared.err, "a self-test worker stopped: %s\n", shared.worker_failure->c_str());
        return false;
    }
    return true;
}

}  // namespace

int selftest_run() { return selftest_run_with(selftest_program_sources(), stdout, stderr); }

int selftest_run_with(const SelftestSources& sources, std::FILE* out, std::FILE* err) {
    const Clock::time_point start = Clock::now();
    std::fprintf(out, "%s %s self-test: %zu models\n", app_title_for(sources.catalog()).c_str(), kVersion,
                 sources.models.size());
    // Puts the header out before the long silent stretch while the workers compute.
    std::fflush(out);

    SelftestShared shared(sources);
    shared.err = err;
    shared.verbose = std::getenv("VELMOR_SELFTEST_VERBOSE") != nullptr;  // an empty value counts
    // Quiet unless verbose: a caught failure is already counted as crashed.
    shared.report_failure = shared.verbose ? selftest_standard_failure_report : selftest_silent_panic_hook;

    const size_t workers = selftest_worker_count(selftest_available_parallelism());
    // The status is 1 as for a FAIL, but out then holds only the header, with no table and no
    // SUMMARY line.
    if (!run_workers(shared, workers)) return 1;

    // The workers are joined, so the rows can be moved out without taking the lock.
    std::vector<SelftestRow> rows = std::move(shared.rows);
    // Rows arrive in completion order, which varies with thread timing. Sorting by model index
    // fixes the order of the table and the lists, and which label wins a tie for slowest.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const SelftestRow& a, const SelftestRow& b) { return a.model < b.model; });
    print_table(sources, rows, out);
    const Totals t = add_up(rows);
    print_lists(t, out);

    selftest_ask_check(sources, out);
    const size_t math_failures = selftest_math_check(sources, out);

    // A crashed capability is counted in capabilities but not in solved, so the first comparison
    // already fails for it: 100 capabilities with 99 solved and 1 crashed is a FAIL. The result of
    // the ASK check is left out on purpose.
    const bool pass =
        t.solved == t.capabilities && t.crashed.empty() && t.figures_not_drawn.empty() && math_failures == 0;
    const Clock::time_point end = Clock::now();
    // The total spans the workers, the printing and both checks, not just the computations.
    const double seconds = end < start ? 0.0 : std::chrono::duration<double>(end - start).count();
    std::fprintf(out,
                 "SUMMARY models=%zu capabilities=%llu solved=%llu not_answered=%zu crashed=%zu figures=%llu "
                 "(capabilities with figures %llu) figures_not_drawn=%zu explained=%llu slowest=%.0fms (%s) "
                 "total=%.1fs threads=%zu => %s\n",
                 sources.models.size(), ull(t.capabilities), ull(t.solved), t.not_answered.size(), t.crashed.size(),
                 ull(t.figures), ull(t.with_figures), t.figures_not_drawn.size(), ull(t.explained), t.slowest_ms,
                 t.slowest.c_str(), seconds, workers, pass ? "PASS" : "FAIL");
    std::fflush(out);
    return pass ? 0 : 1;
}

}  // namespace velmor
