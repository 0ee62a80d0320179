// A self-test worker: claims whole models and tallies every capability of each.
#include <chrono>
#include <exception>

#include "model/dm_model.hpp"
#include "selftest/selftest.hpp"

namespace velmor {

namespace {

using Clock = std::chrono::steady_clock;

// The floating-point duration keeps fractions, so 1500 microseconds come out as 1.5.
double ms_between(Clock::time_point start, Clock::time_point end) {
    return end < start ? 0.0 : std::chrono::duration<double, std::milli>(end - start).count();
}

// The pointer returned points into the catalog passed in, so it is valid only as long as that
// vector is unchanged. It is null when no entry has the id.
const IndexModel* catalog_entry(const std::vector<IndexModel>& catalog, std::string_view id) {
    for (const IndexModel& m : catalog)
        if (m.id == id) return &m;
    return nullptr;
}

// One capability: its form, its computation and, when solved, its figures, all
// under one catch, exactly as a compute job does them.
void tally_capability(SelftestShared& shared, const ModelEntry& entry, const std::string& key, SelftestRow& row) {
    const SelftestSources& sources = shared.sources;
    // Counted before anything can fail, so a capability that crashes or goes unanswered leaves
    // solved short of capabilities, and the run fails.
    row.capabilities += 1;
    const std::string label = std::string(entry.id) + "/" + key;

    // These live outside the try because the tally below reads them. Without a crash, an empty
    // form means there were no input rows, and a form that is set means result is set too.
    std::optional<CapabilityForm> form;
    std::optional<ComputeResult> result;
    std::vector<RenderedFigure> figures;
    bool crashed = false;
    const Clock::time_point start = Clock::now();
    try {
        form = sources.input_rows(key);
        if (form) {
            result = sources.compute(entry, *form);
            // Right after the computation, on this thread: the figure entry finds
            // the answer the engine kept here.
            if (result->solved) figures = sources.figures(wy::dm::dm_model, result->request, false, 1.0f);
        }
    } catch (const std::exception& e) {
        crashed = true;
        shared.report_failure(shared.err, label, e.what());
    } catch (...) {
        crashed = true;
        shared.report_failure(shared.err, label, "an exception of unknown type");
    }
    // Taken after the catches, so the time of a crashed capability counts as well and it can be
    // named the slowest.
    const double ms = ms_between(start, Clock::now());
    if (ms > row.slowest_ms) {
        row.slowest_ms = ms;
        row.slowest = label;
    }

    if (crashed) {
        // This holds even when the computation was solved and only the figures threw: the
        // capability is then crashed, not solved.
        row.crashed.push_back(label);  // and nothing else is counted
        return;
    }
    if (!form) {
        row.not_answered.push_back(label + ": not in the model's data");
    } else if (result->solved) {
        row.solved += 1;
        if (result->explanation) row.explained += 1;
    } else {
        row.not_answered.push_back(label + ": " + result->outcome + " " + result->message);
    }
    // Figures are requested only for a solved result, so an unanswered capability adds nothing
    // here.
    if (!figures.empty()) {
        row.with_figures += 1;
        for (const RenderedFigure& f : figures) {
            row.figures += 1;
            // A figure without an image still counts as a figure: three figures with one missing
            // its image add 3 to figures, 1 to with_figures and one label to this list.
            if (!f.image) row.figures_not_drawn.push_back(label + "#" + f.slug);
        }
    }
}

SelftestRow tally_model(SelftestShared& shared, uint64_t index) {
    const ModelEntry& entry = shared.sources.models[index];
    if (shared.verbose) {
        std::fprintf(shared.err, "start %.*s\n", static_cast<int>(entry.id.size()), entry.id.data());
        // Flushed before the work starts, so the line is already out if the process ends during
        // this model.
        std::fflush(shared.err);
    }
    SelftestRow row;
    row.model = index;
    const Clock::time_point start = Clock::now();
    // A model without a catalog entry has no capabilities.
    if (const IndexModel* m = catalog_entry(shared.sources.catalog(), entry.id))
        for (const IndexTopic& topic : m->topics)
            for (const CapTriple& cap : topic.caps) tally_capability(shared, entry, cap.key, row);
    row.ms = ms_between(start, Clock::now());
    return row;
}

}  // namespace

void selftest_standard_failure_report(std::FILE* err, std::string_view label, std::string_view what) {
    std::fprintf(err, "%.*s stopped unexpectedly: %.*s\n", static_cast<int>(label.size()), label.data(),
                 static_cast<int>(what.size()), what.data());
    std::fflush(err);
}

void selftest_silent_panic_hook(std::FILE*, std::string_view, std::string_view) {}

void selftest_worker(SelftestShared& shared) {
    for (;;) {
        // The atomic step gives each index to exactly one worker. With 3 models and 2 workers,
        // indexes 0 to 2 are tallied, then each worker draws one past the end (3 and 4) and
        // returns.
        const uint64_t index = shared.next_model.fetch_add(1);
        if (index >= shared.sources.models.size()) return;
        SelftestRow row = tally_model(shared, index);
        // Taken only once the row is finished, so the models are computed in parallel and the lock
        // covers just the append.
        std::lock_guard<std::mutex> hold(shared.lock);
        shared.rows.push_back(std::move(row));
    }
}

}  // namespace velmor
