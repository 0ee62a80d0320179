// Speed of the multi-precision elementary functions at 53, 113 and 1024 bits:
// the own fixed-point kernels beside the library's correctly rounded functions
// they stand in for, and the whole road from a runtime value (conversion,
// kernel, rounding, new mpf) at the precisions where values are mpf.
#include <benchmark/benchmark.h>

#include "py/ops.hpp"
#include "pympf/functions.hpp"
#include "pympf/kernels.hpp"
#include "pympf/mpf_value.hpp"
#include "pympf/precision.hpp"

namespace wy {
namespace {

MpNumber argument(mpfr_prec_t p, const char* text) {
    MpNumber x(p);
    mpfr_set_str(x.get(), text, 10, MPFR_RNDN);
    return x;
}

constexpr const char* kArgument = "0.7853981";  // near π/4: a full-length series

using Kernel = MpNumber (*)(mpfr_srcptr, mpfr_prec_t, const MpConstBorrow&);
using Library = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

void run_kernel(benchmark::State& state, Kernel f) {
    WorkingPrecisionScope at(100);
    auto p = static_cast<mpfr_prec_t>(state.range(0));
    MpNumber x = argument(p, kArgument);
    MpConstBorrow cache;
    for (auto _ : state) benchmark::DoNotOptimize(f(x.get(), p, cache));
}

void run_library(benchmark::State& state, Library f) {
    WorkingPrecisionScope at(100);
    auto p = static_cast<mpfr_prec_t>(state.range(0));
    MpNumber x = argument(p, kArgument), r(p);
    for (auto _ : state) {
        f(r.get(), x.get(), MPFR_RNDN);
        benchmark::DoNotOptimize(r.get());
    }
}

void BM_OwnExp(benchmark::State& s) { run_kernel(s, mpf_exp); }
void BM_OwnSin(benchmark::State& s) { run_kernel(s, mpf_sin); }
void BM_OwnCos(benchmark::State& s) { run_kernel(s, mpf_cos); }
void BM_LibraryExp(benchmark::State& s) { run_library(s, mpfr_exp); }
void BM_LibrarySin(benchmark::State& s) { run_library(s, mpfr_sin); }
void BM_LibraryCos(benchmark::State& s) { run_library(s, mpfr_cos); }
BENCHMARK(BM_OwnExp)->Arg(53)->Arg(113)->Arg(1024);
BENCHMARK(BM_LibraryExp)->Arg(53)->Arg(113)->Arg(1024);
BENCHMARK(BM_OwnSin)->Arg(53)->Arg(113)->Arg(1024);
BENCHMARK(BM_LibrarySin)->Arg(53)->Arg(113)->Arg(1024);
BENCHMARK(BM_OwnCos)->Arg(53)->Arg(113)->Arg(1024);
BENCHMARK(BM_LibraryCos)->Arg(53)->Arg(113)->Arg(1024);

// mpf_call_function by name on an mpf value, at a working precision of range(0) bits.
void BM_CallFunction(benchmark::State& state, const char* name) {
    WorkingPrecisionScope at(static_cast<uint64_t>(state.range(0)));
    PyValue x = mpf_new(kArgument).value();
    for (auto _ : state) benchmark::DoNotOptimize(mpf_call_function(name, x));
}
BENCHMARK_CAPTURE(BM_CallFunction, exp, "exp")->Arg(113)->Arg(1024);
BENCHMARK_CAPTURE(BM_CallFunction, log, "log")->Arg(113)->Arg(1024);
BENCHMARK_CAPTURE(BM_CallFunction, sin, "sin")->Arg(113)->Arg(1024);
BENCHMARK_CAPTURE(BM_CallFunction, tan, "tan")->Arg(113)->Arg(1024);

// "*" of two mpf values through the runtime's operator and the hook.
void BM_MpfMul(benchmark::State& state) {
    WorkingPrecisionScope at(static_cast<uint64_t>(state.range(0)));
    PyValue a = mpf_new("1.2345").value(), b = mpf_new("6.789").value();
    for (auto _ : state) benchmark::DoNotOptimize(py_mul(a, b));
}
BENCHMARK(BM_MpfMul)->Arg(113)->Arg(1024);

}  // namespace
}  // namespace wy

BENCHMARK_MAIN();
