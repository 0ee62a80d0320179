// Round trips through the JSON compute entry: parse the request, check and
// coerce the inputs, run the capability, write the answer. The runner is a
// stand-in that does almost nothing, so the figures are the engine's own cost.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "solve/compute.hpp"

namespace {

using namespace wy;

// One relation and two native procedures, so a request can take either the formula path or the
// runner. Each dim list gives exponents by position: speed is 0, 1, -1, which is length to the
// first power over time to the first, as d / t requires. The relation has a form only for v.
constexpr const char* kPack = R"pack({
  "kinds": {"number": {"unit": "1"}, "length": {"dim": ["0", "1"], "unit": "m"}, "time": {"dim": ["0", "0", "1"], "unit": "s"},
            "speed": {"dim": ["0", "1", "-1"], "unit": "m/s"}},
  "relations": [{
    "key": "uniform_speed", "name": "Uniform speed", "equation": "v = d / t", "lhs": "v", "dimensions_consistent": true,
    "symbols": {"v": {"kind": "speed", "sign": "positive"}, "d": {"kind": "length"}, "t": {"kind": "time", "sign": "positive"}},
    "order": ["v", "d", "t"],
    "forms": {"v": [{"form": {"*": [{"s": "d"}, {"^": [{"s": "t"}, {"n": -1}]}]}, "terms": [], "bounded_terms": []}]},
    "residual_terms": [{"s": "v"}, {"*": [{"n": -1}, {"s": "d"}, {"^": [{"s": "t"}, {"n": -1}]}]}], "residual_bounded": []}],
  "procedures": [
    {"key": "count", "name": "Counting", "primary": "count", "native": true, "structured_example": "solve('count', n=5)",
     "inputs": [{"symbol": "n", "kind": "number", "type": "integer", "min": 0, "max": 1000000000, "meaning": "how many"},
                {"symbol": "mode", "kind": "text", "type": "choice", "choices": ["fast", "slow"], "meaning": "how", "required": false}],
     "outputs": [{"symbol": "count", "kind": "number", "meaning": "the count"}]},
    {"key": "walks", "name": "Walks", "primary": "edges", "native": true, "structured_example": "solve('walks', graph='A-B')",
     "inputs": [{"symbol": "graph", "kind": "graph", "type": "edges", "meaning": "the graph"}],
     "outputs": [{"symbol": "edges", "kind": "number", "meaning": "edge count"}]}
  ]
})pack";

// Answers by key under the output symbols that kPack declares. The alternative read from each
// input must match its declared type, since std::get throws on another one and at() throws on a
// missing symbol. A new native procedure in the pack therefore needs a branch here.
void stand_in_runner(RunOutcome& out, std::string_view key, const InputMap& in) {
    if (key == "count") {
        out = RunOutcome::solved({{"count", JsonValue::number(std::get<CoercedInput::Integer>(in.at("n").v).value)}}, 0);
    } else if (key == "walks") {
        auto n = static_cast<int64_t>(std::get<CoercedInput::Edges>(in.at("graph").v).edges.size());
        out = RunOutcome::solved({{"edges", JsonValue::number(n)}}, 0);
    } else {
        out = RunOutcome::no_answer();
    }
}

// The pack is built on the first call and kept for the whole run, so the returned reference stays
// valid. If loading throws, the static stays uninitialised and the next call tries again.
const ModelPack& bench_pack() {
    static const ModelPack pack = [] {
        auto loaded = pack_load(kPack);
        if (!loaded.ok()) throw std::runtime_error(loaded.error().message);
        ModelPack p = std::move(loaded).value();
        // JSON cannot carry a function, so the runner is attached after loading and before the
        // pack becomes const.
        p.runner = stand_in_runner;
        return p;
    }();
    return pack;
}

// The pack is fetched before the loop, which keeps its loading out of the figures, while the
// request text is handled afresh in each iteration.
void round_trip(benchmark::State& state, const char* request) {
    const ModelPack& pack = bench_pack();
    for (auto _ : state) benchmark::DoNotOptimize(engine_compute_json(pack, request));
}

void BM_IntegerAndChoice(benchmark::State& s) {
    // Neither value is in plain form: the integer has a thousands separator, and the choice has a
    // leading space and a capital where the pack lists "fast".
    round_trip(s, R"({"key": "count", "inputs": {"n": "12,345", "mode": " Fast"}, "target": null})");
}
void BM_EdgeList(benchmark::State& s) {
    // The runner only counts edges, so the weights after them add reading cost and nothing else.
    round_trip(s, R"({"key": "walks", "inputs": {"graph": "A-B 1, B-C 2, C-D 3, D-E 4, E-A 5"}, "target": null})");
}
// Only mode is marked as not required, so empty inputs leave n missing.
void BM_NeedsInput(benchmark::State& s) { round_trip(s, R"({"key": "count", "inputs": {}, "target": null})"); }
void BM_FormulaWithUnits(benchmark::State& s) {
    // The units differ from the pack's m and s, so conversion is part of the cost: 3000 m / 3600 s
    // gives about 0.833 m/s.
    round_trip(s, R"({"key": "uniform_speed", "inputs": {"d": "3 km", "t": "1 h"}, "target": null})");
}

BENCHMARK(BM_IntegerAndChoice);
BENCHMARK(BM_EdgeList);
BENCHMARK(BM_NeedsInput);
BENCHMARK(BM_FormulaWithUnits);

}  // namespace

BENCHMARK_MAIN();
