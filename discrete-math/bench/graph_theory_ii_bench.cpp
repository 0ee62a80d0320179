// The graph structure and search capabilities at their size limits, each a
// whole compute round trip through the engine's JSON entry with the real model
// (body and check): the exhaustive searches on the graphs that make them work
// hardest, the spanning-tree count of K60, the longest Prüfer code, and the
// 400-vertex graphs of the polynomial capabilities. The requests just beyond
// the limits show how soon they are refused.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "model/dm_model.hpp"
#include "solve/compute.hpp"

namespace {

std::string edge(int a, int b) { return std::to_string(a) + "-" + std::to_string(b); }

std::string joined(const std::vector<std::string>& edges) {
    std::string out;
    for (const std::string& e : edges) out += (out.empty() ? "" : ", ") + e;
    return out;
}

std::string complete(int n) {
    std::vector<std::string> edges;
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) edges.push_back(edge(i, j));
    return joined(edges);
}

std::string cycle(int n) {
    std::vector<std::string> edges;
    for (int i = 1; i <= n; ++i) edges.push_back(edge(i, i % n + 1));
    return joined(edges);
}

// K11 with a pendant vertex: no Hamiltonian cycle, and the search tries every
// path through the eleven before it can tell.
std::string complete_with_pendant() { return complete(11) + ", " + edge(1, 12); }

// The Grötzsch graph (11 vertices, no triangle, four colours) with a pendant
// vertex: every attempt with three colours fails only deep in the search.
std::string grotzsch_with_pendant() {
    std::vector<std::string> edges;
    for (int i = 1; i <= 5; ++i) {
        edges.push_back(edge(i, i % 5 + 1));             // the outer 5-cycle
        edges.push_back(edge(5 + i, i % 5 + 1));         // v_i joined to u_i's neighbours
        edges.push_back(edge(5 + i, (i + 3) % 5 + 1));
        edges.push_back(edge(5 + i, 11));                // and to the hub
    }
    edges.push_back(edge(1, 12));
    return joined(edges);
}

// k disjoint cycles of the given length, numbered from 1; `chained` joins each
// cycle's first vertex to the next cycle's first.
std::string cycles(int k, int length, bool chained) {
    std::vector<std::string> edges;
    for (int c = 0; c < k; ++c) {
        for (int j = 0; j < length; ++j) edges.push_back(edge(length * c + j + 1, length * c + (j + 1) % length + 1));
        if (chained && c + 1 < k) edges.push_back(edge(length * c + 1, length * (c + 1) + 1));
    }
    return joined(edges);
}

// The complete 20-partite graph with parts of 3 (3^20 largest cliques).
std::string twenty_parts_of_three() {
    std::vector<std::string> edges;
    for (int u = 1; u <= 60; ++u)
        for (int v = u + 1; v <= 60; ++v)
            if ((u - 1) / 3 != (v - 1) / 3) edges.push_back(edge(u, v));
    return joined(edges);
}

// A fixed pseudo-random graph on 60 vertices, each pair joined with the given percentage.
std::string random60(int percent) {
    std::vector<std::string> edges;
    uint64_t x = 88172645463325252ull;
    for (int i = 1; i <= 60; ++i)
        for (int j = i + 1; j <= 60; ++j) {
            x ^= x << 13, x ^= x >> 7, x ^= x << 17;
            if (static_cast<int>(x % 100) < percent) edges.push_back(edge(i, j));
        }
    return joined(edges);
}

std::string request(const std::string& key, const std::string& edges) {
    return R"({"key":")" + key + R"(","inputs":{"edges":")" + edges + R"("},"target":null})";
}

struct Case {
    const char* label;
    std::string request;
};

const std::vector<Case>& cases() {
    static const std::vector<Case> all = [] {
        std::string code;
        for (int i = 0; i < 2000; ++i) code += (i ? "," : "") + std::to_string(1 + (i * 7919) % 2002);
        return std::vector<Case>{
            {"independence_number C60", request("independence_number", cycle(60))},
            {"independence_number G(60, 50%)", request("independence_number", random60(50))},
            {"independence_number G(60, 10%)", request("independence_number", random60(10))},
            {"independence_number 20 triangles", request("independence_number", cycles(20, 3, false))},
            {"independence_number 12 disjoint 5-cycles", request("independence_number", cycles(12, 5, false))},
            {"independence_number 12 chained 5-cycles", request("independence_number", cycles(12, 5, true))},
            {"clique_number K60", request("clique_number", complete(60))},
            {"clique_number 20 parts of 3", request("clique_number", twenty_parts_of_three())},
            {"clique_number G(60, 90%)", request("clique_number", random60(90))},
            {"clique_number 61 vertices (refused)", request("clique_number", cycle(61))},
            {"spanning_tree_count K60", request("spanning_tree_count", complete(60))},
            {"chromatic_number K12", request("chromatic_number", complete(12))},
            {"chromatic_number Grötzsch + pendant", request("chromatic_number", grotzsch_with_pendant())},
            {"chromatic_number 13 vertices (refused)", request("chromatic_number", complete(13))},
            {"hamiltonian_cycle K12", request("hamiltonian_cycle", complete(12))},
            {"hamiltonian_cycle K11 + pendant", request("hamiltonian_cycle", complete_with_pendant())},
            {"hamiltonian_cycle 13 vertices (refused)", request("hamiltonian_cycle", complete(13))},
            {"prufer_decode 2000 entries", R"({"key":"prufer_decode","inputs":{"sequence":[)" + code + "]}}"},
            {"graph_triangles K60", request("graph_triangles", complete(60))},
            {"girth C400", request("girth", cycle(400))},
            {"graph_diameter C400", request("graph_diameter", cycle(400))},
        };
    }();
    return all;
}

void BM_GraphCompute(benchmark::State& state) {
    const wy::ModelPack& pack = wy::dm::dm_model();
    const Case& c = cases()[static_cast<size_t>(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(wy::engine_compute_json(pack, c.request));
    state.SetLabel(c.label);
}
BENCHMARK(BM_GraphCompute)->DenseRange(0, 20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
