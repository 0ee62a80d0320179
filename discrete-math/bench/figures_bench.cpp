// The figure time of every worked example ("figures/<key>") and of every
// capability at its largest inputs ("figures_heavy/<key>/<inputs>": each whole
// number input at its declared largest value in turn, then all of them at
// once): each request is computed as the desktop sends it, and then its
// figures are drawn from the kept answer, as the desktop's compute job does.
// Only the figure call is timed. Run with repetitions for the median and the
// worst of each, e.g.
//   figures_bench --benchmark_repetitions=15 --benchmark_report_aggregates_only=true
// "worst_ms" is the slowest single call of a repetition; "work_steps" the work
// the figures spent, which their budget bounds (FIGURE_STEP_LIMIT), so
// "ns_per_step" tells how long that bound lets a figure request take on this
// machine. "figures" counts the figures drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "figures/budget.hpp"
#include "figures/figures.hpp"
#include "json/json.hpp"
#include "py/work_limit.hpp"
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
JsonValue example_inputs(const JsonValue& example) {
    std::vector<JsonValue::Member> inputs;
    for (const auto& [name, pair] : example.members()) {
        if (!pair.is_array() || pair.items().size() != 2 || !pair.items()[0].is_string()) continue;
        std::string text = pair.items()[0].as_string();
        if (pair.items()[1].is_string() && !pair.items()[1].as_string().empty()) text += " " + pair.items()[1].as_string();
        inputs.push_back({name, JsonValue::string(text)});
    }
    return JsonValue::object(std::move(inputs));
}

std::string request_of(const std::string& key, const JsonValue& inputs) {
    return json_write(JsonValue::object({{"key", JsonValue::string(key)}, {"inputs", inputs}, {"target", JsonValue()}}));
}

// The worked example with each bounded whole number input at its largest in
// turn, and with all of them at once when there are several; by a name that
// says which.
std::vector<std::pair<std::string, std::string>> heavy_requests(const Procedure& p, const JsonValue& example) {
    const JsonValue given = example_inputs(example);
    std::vector<std::pair<std::string, std::string>> out;
    JsonValue all = given;
    std::string all_name;
    for (const InputDecl& in : p.inputs) {
        if (in.type != "integer" || !in.max || !given.find(in.symbol)) continue;
        const std::string largest = in.max->text;
        JsonValue one = given;
        one.set(in.symbol, JsonValue::string(largest));
        all.set(in.symbol, JsonValue::string(largest));
        out.push_back({in.symbol + "=" + largest, request_of(p.key, one)});
        all_name += (all_name.empty() ? "" : ",") + in.symbol + "=" + largest;
    }
    if (out.size() > 1) out.push_back({all_name, request_of(p.key, all)});
    return out;
}

size_t figure_count(const std::string& records) {
    JsonParseResult parsed = json_parse(records);
    return parsed.ok() && parsed.value->is_array() ? parsed.value->items().size() : 0;
}

void figures(benchmark::State& state, const std::string& request) {
    const ModelPack& pack = dm::dm_model();
    size_t drawn = 0;
    double worst = 0;
    uint64_t steps = 0;
    for (auto _ : state) {
        if (engine_compute_json(pack, request).find(R"("outcome":"SOLVED")") == std::string::npos) {
            state.SkipWithError("the worked example was not solved");
            break;
        }
        const uint64_t s0 = work_steps();
        const auto start = std::chrono::steady_clock::now();
        const std::string records = fig_figures_for_request(pack, request);
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        steps = work_steps() - s0;
        state.SetIterationTime(elapsed);
        worst = std::max(worst, elapsed);
        drawn = figure_count(records);
    }
    state.counters["figures"] = static_cast<double>(drawn);
    state.counters["work_steps"] = static_cast<double>(steps);
    state.counters["worst_ms"] = worst * 1000;
    state.counters["ns_per_step"] = steps > 0 ? worst * 1e9 / static_cast<double>(steps) : 0;
}

void register_figures(const std::string& name, const std::string& request) {
    benchmark::RegisterBenchmark(name.c_str(), figures, request)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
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
        register_figures("figures/" + p.key, request_of(p.key, example_inputs(*example)));
        for (const auto& [name, request] : heavy_requests(p, *example))
            register_figures("figures_heavy/" + p.key + "/" + name, request);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
