// The traversal and connectivity capabilities of the Graph theory topic
// through the JSON compute entry with the real model: every worked example as
// the desktop sends it, and the largest graphs the topic accepts: 400 vertices
// sparse (a path, 399 edges) and dense (every pair: 79,800 edges; for directed
// graphs every pair i -> j with i < j, a tournament), and the depth-first order
// of a random graph G(400, 0.1). scripts/bench-graph-peers.sh puts the dense
// rows beside NetworkX on the same graphs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "model/dm_model.hpp"
#include "solve/compute.hpp"

namespace {

using namespace wy;

void compute(benchmark::State& state, const std::string& request) {
    const ModelPack& pack = dm::dm_model();
    if (engine_compute_json(pack, request).find(R"("outcome":"SOLVED")") == std::string::npos)
        state.SkipWithError("the request was not solved");
    for (auto _ : state) benchmark::DoNotOptimize(engine_compute_json(pack, request));
}

std::string path_edges() {
    std::string s;
    for (int i = 1; i < 400; ++i) s += (i > 1 ? ", " : "") + std::to_string(i) + "-" + std::to_string(i + 1);
    return s;
}

// Every pair once, written "i-j" with i < j (read as i -> j when directed).
std::string dense_edges() {
    std::string s;
    for (int i = 1; i <= 400; ++i)
        for (int j = i + 1; j <= 400; ++j) s += (s.empty() ? "" : ", ") + std::to_string(i) + "-" + std::to_string(j);
    return s;
}

// G(400, 0.1): each pair i < j joined when the next number of a fixed
// xorshift sequence is below 10 modulo 100 (scripts/bench-graph-peers.sh makes
// the same graph).
std::string random_edges() {
    std::string s;
    uint64_t x = 88172645463325252ull;
    for (int i = 1; i <= 400; ++i)
        for (int j = i + 1; j <= 400; ++j) {
            x ^= x << 13, x ^= x >> 7, x ^= x << 17;
            if (x % 100 < 10) s += (s.empty() ? "" : ", ") + std::to_string(i) + "-" + std::to_string(j);
        }
    return s;
}

std::string request(const char* key, const std::string& edges, const std::string& more = "") {
    return R"({"key":")" + std::string(key) + R"(","inputs":{"edges":")" + edges + "\"" + more + "}}";
}

void sparse(benchmark::State& state, const char* key, const char* more) { compute(state, request(key, path_edges(), more)); }
void dense(benchmark::State& state, const char* key, const char* more) { compute(state, request(key, dense_edges(), more)); }
void gnp(benchmark::State& state, const char* key, const char* more) { compute(state, request(key, random_edges(), more)); }

BENCHMARK_CAPTURE(compute, graph_degrees_example, R"({"key":"graph_degrees","inputs":{"edges":"A-B, A-C, B-C, C-D"}})");
BENCHMARK_CAPTURE(compute, bfs_order_example, R"({"key":"bfs_order","inputs":{"edges":"A-B, A-C, B-D, C-D, D-E","source":"A"}})");
BENCHMARK_CAPTURE(compute, dfs_order_example, R"({"key":"dfs_order","inputs":{"edges":"A-B, A-C, B-D, C-D, D-E","source":"A"}})");
BENCHMARK_CAPTURE(compute, connected_components_example, R"({"key":"connected_components","inputs":{"edges":"A-B, C-D, D-E"}})");
BENCHMARK_CAPTURE(compute, cycle_rank_example, R"({"key":"cycle_rank","inputs":{"edges":"A-B, B-C, C-A, D-E"}})");
BENCHMARK_CAPTURE(compute, bridges_example, R"({"key":"bridges","inputs":{"edges":"A-B, B-C, C-A, C-D, D-E"}})");
BENCHMARK_CAPTURE(compute, articulation_points_example,
                  R"({"key":"articulation_points","inputs":{"edges":"A-B, B-C, C-A, C-D, D-E"}})");
BENCHMARK_CAPTURE(compute, walks_count_example,
                  R"({"key":"walks_count","inputs":{"edges":"A-B, B-C, C-A","source":"A","target":"B","length":"3"}})");
BENCHMARK_CAPTURE(compute, topological_sort_example, R"({"key":"topological_sort","inputs":{"edges":"A C, B C, C D, B D"}})");
BENCHMARK_CAPTURE(compute, directed_cycle_example, R"({"key":"directed_cycle","inputs":{"edges":"A B, B C, C A"}})");
BENCHMARK_CAPTURE(compute, strongly_connected_example, R"({"key":"strongly_connected","inputs":{"edges":"A B, B C, C A, C D"}})");
BENCHMARK_CAPTURE(compute, eulerian_example, R"({"key":"eulerian","inputs":{"edges":"A-B, B-C, C-A, C-D, D-E, E-C"}})");
BENCHMARK_CAPTURE(compute, bipartite_example, R"({"key":"bipartite","inputs":{"edges":"A-B, B-C, C-D, D-A"}})");
BENCHMARK_CAPTURE(compute, graphical_sequence_example, R"({"key":"graphical_sequence","inputs":{"degrees":"3, 3, 2, 2, 2"}})");

#define GRAPH_PAIR(key, more)                                                        \
    BENCHMARK_CAPTURE(sparse, key##_path400, #key, more)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(dense, key##_complete400, #key, more)->Unit(benchmark::kMillisecond)->Iterations(3);

GRAPH_PAIR(graph_degrees, "")
GRAPH_PAIR(bfs_order, R"(,"source":"1")")
GRAPH_PAIR(dfs_order, R"(,"source":"1")")
GRAPH_PAIR(connected_components, "")
GRAPH_PAIR(cycle_rank, "")
GRAPH_PAIR(bridges, "")
GRAPH_PAIR(articulation_points, "")
GRAPH_PAIR(walks_count, R"(,"source":"1","target":"400","length":200)")
GRAPH_PAIR(topological_sort, "")
GRAPH_PAIR(directed_cycle, "")
GRAPH_PAIR(strongly_connected, "")
GRAPH_PAIR(eulerian, "")
GRAPH_PAIR(bipartite, "")
GRAPH_PAIR(graph_triangles, "")
GRAPH_PAIR(is_tree, "")
GRAPH_PAIR(graph_diameter, "")
GRAPH_PAIR(girth, "")
BENCHMARK_CAPTURE(gnp, dfs_order_gnp400, "dfs_order", R"(,"source":"1")")->Unit(benchmark::kMillisecond);

std::string two_thousand_degrees() {
    std::string s;
    for (int i = 0; i < 2000; ++i) s += (i ? ", " : "") + std::to_string(i % 1999 == 0 ? 1999 : 1000);
    return R"({"key":"graphical_sequence","inputs":{"degrees":")" + s + "\"}}";
}
void graphical_sequence_2000(benchmark::State& state) { compute(state, two_thousand_degrees()); }
BENCHMARK(graphical_sequence_2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
