// The analysis routines on their worked cases, through the registry as the
// procedures of other models call them: series sums, integrals, continuity,
// roots, values at 30 digits, ratio checks and limits at infinity.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "handwritten/registry.hpp"
#include "pylimit/series.hpp"
#include "pysym/pysym.hpp"
#include "symparse/readers.hpp"

namespace wy {
namespace {

// Times analysis routines on fixed inputs whose outcomes are known from calculus. Most benchmarks
// build their arguments once and pass them to run, which calls a registry routine by name in the
// timed loop; the limit benchmark calls its C++ function directly. Expressions parsed or compiled
// by the helpers here are prepared before timing starts, while routines given plain text do any
// reading of it inside the measured call.
PyValue expr(const char* text) { return sym_expr_to_value(symparse_expression(text, {"x"}).value()); }
PyValue names_x() { return py_list_from_vec({PyValue("x")}); }
PyValue compiled(const char* text) { return hw_call("calculus:_compile", {expr(text), names_x()}).value(); }

// The result is kept whole, without value(), so a call that ends in an error result is timed like
// any other. The lookup by name is part of the measured time.
void run(benchmark::State& state, const char* name, const std::vector<PyValue>& args) {
    for (auto _ : state) {
        PyValueResult r = hw_call(name, args);
        benchmark::DoNotOptimize(r);
    }
}

void BM_Nsum(benchmark::State& state, const char* term, int start) {
    run(state, "calculus:_nsum", {PyValue(term), PyValue(start)});
}
BENCHMARK_CAPTURE(BM_Nsum, geometric_direct, "1/2**n", 0);
BENCHMARK_CAPTURE(BM_Nsum, euler_maclaurin_tail, "1/n**2", 1);
BENCHMARK_CAPTURE(BM_Nsum, alternating_group, "(-1)**n/(n + 1)", 0);
BENCHMARK_CAPTURE(BM_Nsum, two_geometric_groups, "1/2**n + 1/3**n", 0);
// 1/2**n alone would sum to 2, but 2**n grows without bound, so the whole series has no sum.
BENCHMARK_CAPTURE(BM_Nsum, diverges, "2**n + 1/2**n", 0);

void BM_Quad(benchmark::State& state, const char* f, double a, double b) {
    run(state, "calculus:quad", {compiled(f), PyValue(a), PyValue(b)});
}
BENCHMARK_CAPTURE(BM_Quad, square_tanh_sinh, "x**2", 0.0, 1.0);
// log(x) is unbounded at 0, yet the integral is finite: -1.
BENCHMARK_CAPTURE(BM_Quad, log_end_singularity, "log(x)", 0.0, 1.0);
BENCHMARK_CAPTURE(BM_Quad, decay_gauss_kronrod, "exp(-x)", 0.0, INFINITY);

void BM_GaussLegendre(benchmark::State& state) {
    run(state, "calculus:_gl", {compiled("x**2"), PyValue(0), PyValue(1)});
}
BENCHMARK(BM_GaussLegendre);

void BM_ImproperIntegral(benchmark::State& state, const char* f, int a) {
    run(state, "calculus:improper_integral", {PyValue(f), PyValue(a)});
}
BENCHMARK_CAPTURE(BM_ImproperIntegral, exp_decay, "exp(-x)", 0);
BENCHMARK_CAPTURE(BM_ImproperIntegral, inverse_square, "1/x**2", 1);
// Unlike 1/x**2, which gives 1 from the same start, 1/x has no finite integral.
BENCHMARK_CAPTURE(BM_ImproperIntegral, no_decay, "1/x", 1);

void BM_ContinuousOn(benchmark::State& state, const char* e, double a, double b) {
    run(state, "calculus:continuous_on", {expr(e), PyValue("x"), PyValue(a), PyValue(b)});
}
BENCHMARK_CAPTURE(BM_ContinuousOn, exact_root, "sqrt(x)", 0.0, 1.0);
BENCHMARK_CAPTURE(BM_ContinuousOn, pole, "1/x", -1.0, 1.0);
// The denominator vanishes at pi, about 3.1416, inside the interval.
BENCHMARK_CAPTURE(BM_ContinuousOn, sampled_condition, "1/(1 + cos(x))", 3.0, 3.3);
// x + sin(x) stays above 1.8 on this interval, so the root is defined throughout.
BENCHMARK_CAPTURE(BM_ContinuousOn, sampled_function, "sqrt(x + sin(x))", 1.0, 2.0);

void BM_RealRootsIn(benchmark::State& state) {
    // The signs at -2, -1, 0, 0.2, 1 and 2 alternate from minus to plus, so all five real roots
    // lie in the searched range.
    PyValue p = hw_call("calculus:poly_of", {PyValue("x^5 - 3x^3 + x - 1/7")}).value();
    run(state, "calculus:real_roots_in", {p, PyValue(-2), PyValue(2)});
}
BENCHMARK(BM_RealRootsIn);

void BM_AtPoint(benchmark::State& state) {
    // In doubles 1e16 + 1 rounds back to 1e16 and the difference becomes 0; the true value is
    // about 5e-9, so this point needs extra digits.
    run(state, "calculus:at", {expr("sqrt(x**2 + 1) - x"), names_x(), PyValue(1e8)});
}
BENCHMARK(BM_AtPoint);

void BM_VerifyRatio(benchmark::State& state) {
    PyValue inputs = py_dict_from_vec({{PyValue("a"), PyValue("n**n/3**n")}});
    // These are the correct answers for n**n/3**n: successive terms have a ratio near e*(n + 1)/3,
    // which grows without bound.
    PyValue outputs =
        py_dict_from_vec({{PyValue("ratio_limit"), PyValue(INFINITY)}, {PyValue("verdict"), PyValue("diverges")}});
    run(state, "calculus:_verify_ratio", {inputs, outputs});
}
BENCHMARK(BM_VerifyRatio);

void BM_MpDiff(benchmark::State& state) { run(state, "calculus:_mp_diff", {PyValue("sin(x)*exp(x)"), PyValue(0.5)}); }
BENCHMARK(BM_MpDiff);

void BM_LimitAtInfinity(benchmark::State& state, const char* text) {
    ExprRef e = symparse_expression(text, {"x"}).value();
    for (auto _ : state) benchmark::DoNotOptimize(series_limit_at_infinity(e, "x"));
}
// The limits of these three cases are 0, 2 and pi/2.
BENCHMARK_CAPTURE(BM_LimitAtInfinity, root_difference, "sqrt(x**2 + 1) - x");
BENCHMARK_CAPTURE(BM_LimitAtInfinity, rational, "(2x + 1)/(x + 3)");
BENCHMARK_CAPTURE(BM_LimitAtInfinity, atan, "atan(x)");

}  // namespace
}  // namespace wy
BENCHMARK_MAIN();
