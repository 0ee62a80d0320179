// A cached regex search as procedures run it: re.search(pattern text, text) in a
// loop, where every call after the first is a cache lookup plus one match.
#include <benchmark/benchmark.h>

#include <vector>

#include "py/re/regex.hpp"

namespace {

using namespace wy;

void BM_CachedSearch(benchmark::State& state) {
    const PyValue pattern("(\\d+)-(\\d+)");
    const std::vector<PyValue> args{PyValue("edge from vertex 12-345 to 6")};
    for (auto _ : state) {
        PyValueResult m = pyre_builtin_compile("search", pattern, args, 0);
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_CachedSearch);

// The same search with the compiled pattern at hand: the cost of the lookup is
// the difference to the figure above.
void BM_CompiledSearch(benchmark::State& state) {
    PatternRef p = pyre_compile("(\\d+)-(\\d+)", 0).value();
    const PyValue text("edge from vertex 12-345 to 6");
    for (auto _ : state) {
        PyValueResult m = pyre_match("search", p, text);
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_CompiledSearch);

}  // namespace

BENCHMARK_MAIN();
