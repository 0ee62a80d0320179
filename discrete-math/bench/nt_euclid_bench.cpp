// The Euclid family of number-theory capabilities through the JSON compute
// entry with the real model: every worked example, and the heavy cases near the
// largest d of cf_sqrt and pell_equation. The cf_sqrt case is also split into
// its body and its check, and the convergent the check rebuilds is timed both
// ways (term by term, and as a product tree) on growing prefixes of the longest
// period, to show where the stepwise walk turns quadratic.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "solve/compute.hpp"
#include "model/dm_model.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/number_theory/convergent.hpp"
#include "procedures/number_theory/number_theory.hpp"

namespace {

using namespace wy;

void compute(benchmark::State& state, const std::string& request) {
    const ModelPack& pack = dm::dm_model();
    if (engine_compute_json(pack, request).find(R"("outcome":"SOLVED")") == std::string::npos)
        state.SkipWithError("the request was not solved");
    for (auto _ : state) benchmark::DoNotOptimize(engine_compute_json(pack, request));
}

// The worked examples, as the desktop sends them (value texts).
BENCHMARK_CAPTURE(compute, gcd_lcm_example, R"({"key":"gcd_lcm","inputs":{"numbers":"84, 36"}})");
BENCHMARK_CAPTURE(compute, extended_gcd_example, R"({"key":"extended_gcd","inputs":{"a":"240","b":"46"}})");
BENCHMARK_CAPTURE(compute, linear_diophantine_example,
                  R"({"key":"linear_diophantine","inputs":{"a":"12","b":"18","c":"30"}})");
BENCHMARK_CAPTURE(compute, cf_rational_example, R"({"key":"cf_rational","inputs":{"numerator":"415","denominator":"93"}})");
BENCHMARK_CAPTURE(compute, cf_sqrt_example, R"({"key":"cf_sqrt","inputs":{"d":"23"}})");
BENCHMARK_CAPTURE(compute, pell_equation_example, R"({"key":"pell_equation","inputs":{"d":"61"}})");

// The largest inputs.
BENCHMARK_CAPTURE(compute, extended_gcd_top, R"({"key":"extended_gcd","inputs":{"a":1000000000000000,"b":999999999999989}})");
BENCHMARK_CAPTURE(compute, pell_equation_661, R"({"key":"pell_equation","inputs":{"d":661}})");  // the largest answer
BENCHMARK_CAPTURE(compute, pell_equation_991, R"({"key":"pell_equation","inputs":{"d":991}})");  // a 60-term period
BENCHMARK_CAPTURE(compute, pell_equation_1000, R"({"key":"pell_equation","inputs":{"d":1000}})");
// 1103497 period terms, a convergent of 568147 digits.
BENCHMARK_CAPTURE(compute, cf_sqrt_999999999989, R"({"key":"cf_sqrt","inputs":{"d":999999999989}})")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(compute, cf_sqrt_999999999961, R"({"key":"cf_sqrt","inputs":{"d":999999999961}})")  // 645959 terms
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(compute, cf_sqrt_999999998761, R"({"key":"cf_sqrt","inputs":{"d":999999998761}})")  // 2622199 terms
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(compute, cf_sqrt_999999989179, R"({"key":"cf_sqrt","inputs":{"d":999999989179}})")  // 3560250 terms
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

const PyValue& longest_expansion() {
    static const PyValue cf = dm::cf_sqrt(PyValue(int64_t{999999999989})).value();
    return cf;
}

// The body and the check apart, at 1103497 and 2622199 terms.
void cf_sqrt_body(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(dm::cf_sqrt(PyValue(state.range(0))));
}
BENCHMARK(cf_sqrt_body)->Unit(benchmark::kMillisecond)->Arg(999999999989)->Arg(999999998761)->Iterations(3);

void cf_sqrt_check(benchmark::State& state) {
    PyValue inputs = dm::make_dict({{"d", PyValue(state.range(0))}});
    PyValue expansion = dm::cf_sqrt(PyValue(state.range(0))).value();
    for (auto _ : state) benchmark::DoNotOptimize(dm::check_cf_sqrt(inputs, expansion));
}
BENCHMARK(cf_sqrt_check)->Unit(benchmark::kMillisecond)->Arg(999999999989)->Arg(999999998761)->Iterations(3);

// [a0] followed by the first n terms of the longest period.
PyValue prefix_terms(int64_t n) {
    const auto& period = dm::item(longest_expansion(), "period").value().list_items();
    std::vector<PyValue> terms{dm::item(longest_expansion(), "a0").value()};
    terms.insert(terms.end(), period.begin(), period.begin() + n);
    return py_list_from_vec(std::move(terms));
}

void convergent_stepwise(benchmark::State& state) {
    PyValue terms = prefix_terms(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(dm::cf_convergent_stepwise(terms));
}
BENCHMARK(convergent_stepwise)->Unit(benchmark::kMillisecond)->RangeMultiplier(2)->Range(25000, 200000)->Iterations(1);

void convergent_tree(benchmark::State& state) {
    PyValue terms = prefix_terms(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(dm::cf_convergent(terms));
}
BENCHMARK(convergent_tree)->Unit(benchmark::kMillisecond)->RangeMultiplier(2)->Range(25000, 200000)->Arg(1103496);

}  // namespace

BENCHMARK_MAIN();
