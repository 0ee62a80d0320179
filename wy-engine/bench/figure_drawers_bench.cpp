// The figure time of the drawers that need capabilities of their own kinds
// (formulas, assignment lists, graphs, genotypes, ciphers, complex outputs),
// over the figure tests' small pack with its cheap fake capabilities: what is
// measured is the planner and the drawing, at their largest sizes. Each
// request is computed once, then its figures are drawn from the kept answer,
// as the desktop does; only the figure call is timed. "worst_ms" is the
// slowest call of a repetition, e.g.
//   figure_drawers_bench --benchmark_repetitions=15 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "figure_fixture.hpp"
#include "figures/figures.hpp"
#include "solve/compute.hpp"

namespace {

using namespace wy;

std::string pairs_of_nodes(int nodes, int edges) {
    std::string text;
    for (int i = 0, count = 0; i < nodes; ++i)
        for (int j = i + 1; j < nodes && count < edges; ++j, ++count)
            text += (count ? ", " : "") + std::to_string(i) + "-" + std::to_string(j);
    return text;
}

const struct {
    const char* name;
    std::string request;
} kRequests[] = {
    {"karnaugh_map_6_variables", R"({"key":"satisfiable","inputs":{"formula":"a & b | c & d | e & ~f"},"target":null})"},
    {"truth_table_assignment", R"({"key":"evaluate","inputs":{"formula":"p & q | r & s","values":"p=1 q=0 r=1 s=1"},"target":null})"},
    {"graph_32_nodes_60_edges", R"({"key":"reach","inputs":{"edges":")" + pairs_of_nodes(32, 60) + R"(","source":"0"},"target":null})"},
    {"graph_12_nodes_60_edges", R"({"key":"reach","inputs":{"edges":")" + pairs_of_nodes(12, 60) + R"(","source":"0"},"target":null})"},
    {"letter_shift_400", R"({"key":"caesar","inputs":{"message":")" + std::string(400, 'q') + R"(","shift":"5","mode":"encrypt"},"target":null})"},
    {"genotypes_8_genes", R"({"key":"genes","inputs":{"mother":"AaBbCcDdEeFfGgHh","father":"aabbccddeeffgghh"},"target":null})"},
    {"prefix_grid", R"({"key":"vowels","inputs":{"first":"attack at dawn and hold","second":"retreat at dusk"},"target":null})"},
    {"complex_plane", R"({"key":"roots","inputs":{"c":"-4"},"target":null})"},
    {"choices_and_sweep", R"({"key":"shape","inputs":{"kind":"circle","side":"2 m"},"target":null})"},
};

void figures(benchmark::State& state, const std::string& request) {
    const ModelPack& pack = figure_fixture::pack();
    double worst = 0;
    size_t drawn = 0;
    for (auto _ : state) {
        engine_compute_json(pack, request);
        const auto start = std::chrono::steady_clock::now();
        const std::string records = fig_figures_for_request(pack, request);
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(elapsed);
        worst = std::max(worst, elapsed);
        drawn = json_parse(records).value->items().size();
    }
    state.counters["figures"] = static_cast<double>(drawn);
    state.counters["worst_ms"] = worst * 1000;
}

}  // namespace

int main(int argc, char** argv) {
    for (const auto& r : kRequests)
        benchmark::RegisterBenchmark((std::string("figures/") + r.name).c_str(), figures, r.request)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
