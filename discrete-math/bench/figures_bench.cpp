// The figure time of every worked example: each capability the pack carries is
// computed once with its worked example (as the desktop sends it), and then its
// figures are drawn from the kept answer, as the desktop's compute job does.
// Only the figure call is timed. Run with repetitions for the median and the
// worst of each, e.g.
//   figures_bench --benchmark_repetitions=15 --benchmark_report_aggregates_only=true
// "worst_ms" is the slowest single call of a repetition and "budget_share" its
// share of the 250 ms figure budget; their "max" aggregates are the worst call
// of all. "figures" counts the figures drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "figures/figures.hpp"
#include "json/json.hpp"
#include "solve/compute.hpp"
#include "model/dm_model.hpp"

namespace {

using namespace wy;

// The worked examples of the shipped descriptor, by capability key.
JsonValue descriptor_caps() {
    std::ifstream in(std::string(DM_DOCUMENTS_DIR) + "/descriptor.json");
    std::stringstream text;
    text << in.rdbuf();
    JsonParseResult parsed = json_parse(text.str());
    const JsonValue* caps = parsed.ok() ? parsed.value->find("caps") : nullptr;
    return caps ? *caps : JsonValue::object();
}

// The request the desktop sends for a worked example: every value as text, a unit after it.
std::string example_request(const std::string& key, const JsonValue& example) {
    std::vector<JsonValue::Member> inputs;
    for (const auto& [name, pair] : example.members()) {
        if (!pair.is_array() || pair.items().size() != 2 || !pair.items()[0].is_string()) continue;
        std::string text = pair.items()[0].as_string();
        if (pair.items()[1].is_string() && !pair.items()[1].as_string().empty()) text += " " + pair.items()[1].as_string();
        inputs.push_back({name, JsonValue::string(text)});
    }
    return json_write(JsonValue::object(
        {{"key", JsonValue::string(key)}, {"inputs", JsonValue::object(std::move(inputs))}, {"target", JsonValue()}}));
}

size_t figure_count(const std::string& records) {
    JsonParseResult parsed = json_parse(records);
    return parsed.ok() && parsed.value->is_array() ? parsed.value->items().size() : 0;
}

void figures(benchmark::State& state, const std::string& request) {
    const ModelPack& pack = dm::dm_model();
    size_t drawn = 0;
    double worst = 0;
    for (auto _ : state) {
        if (engine_compute_json(pack, request).find(R"("outcome":"SOLVED")") == std::string::npos) {
            state.SkipWithError("the worked example was not solved");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        const std::string records = fig_figures_for_request(pack, request);
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(elapsed);
        worst = std::max(worst, elapsed);
        drawn = figure_count(records);
    }
    state.counters["figures"] = static_cast<double>(drawn);
    state.counters["worst_ms"] = worst * 1000;
    state.counters["budget_share"] = worst / 0.25;
}

}  // namespace

int main(int argc, char** argv) {
    const JsonValue caps = descriptor_caps();
    for (const Procedure& p : dm::dm_model().procedures) {
        const JsonValue* cap = caps.find(p.key);
        const JsonValue* example = cap ? cap->find("example") : nullptr;
        if (!example || !example->is_object()) {
            std::cerr << "no worked example for " << p.key << "\n";
            continue;
        }
        benchmark::RegisterBenchmark(("figures/" + p.key).c_str(), figures, example_request(p.key, *example))
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
