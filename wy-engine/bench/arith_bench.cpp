// Speed of the hot arithmetic paths and of the largest integer-function calls.
#include <benchmark/benchmark.h>

#include "py/intfuncs.hpp"
#include "py/ops.hpp"

namespace wy {
namespace {

// Times integer and fraction operations on operands fixed before the loop, from machine-size sums
// up to factorials and binomials of 200000. The big operands come from pow2_plus, which forms 2**k
// + add in GMP, so k may pass 64 and add may be negative.
PyValue pow2_plus(unsigned long k, long add) { return py_int_from_bigint((mpz_class(1) << k) + add); }

void BM_SmallIntAdd(benchmark::State& state) {
    PyValue a = 123456789, b = 987654321;
    for (auto _ : state) benchmark::DoNotOptimize(py_add(a, b));
}
BENCHMARK(BM_SmallIntAdd);

// The product is about 1.2e17, which still fits in 64 bits.
void BM_SmallIntMul(benchmark::State& state) {
    PyValue a = 123456789, b = 987654321;
    for (auto _ : state) benchmark::DoNotOptimize(py_mul(a, b));
}
BENCHMARK(BM_SmallIntMul);

// Two 64-bit ints whose product widens to a bigint.
void BM_SmallIntMulWidening(benchmark::State& state) {
    // The product is 3 * 2**80.
    PyValue a = int64_t{1} << 40, b = int64_t{3} << 40;
    for (auto _ : state) benchmark::DoNotOptimize(py_mul(a, b));
}
BENCHMARK(BM_SmallIntMulWidening);

// Big-int operands of state.range(0) bits.
void BM_BigIntAdd(benchmark::State& state) {
    PyValue a = pow2_plus(state.range(0), 12345), b = pow2_plus(state.range(0) - 3, 777);
    for (auto _ : state) benchmark::DoNotOptimize(py_add(a, b));
}
BENCHMARK(BM_BigIntAdd)->Arg(128)->Arg(4096)->Arg(1 << 20);

void BM_BigIntMul(benchmark::State& state) {
    // Subtracting from a power of two fills the high bits with ones, so these operands are dense,
    // while those of BM_BigIntAdd are mostly zero bits.
    PyValue a = pow2_plus(state.range(0), -12345), b = pow2_plus(state.range(0) - 3, -777);
    for (auto _ : state) benchmark::DoNotOptimize(py_mul(a, b));
}
BENCHMARK(BM_BigIntMul)->Arg(128)->Arg(4096)->Arg(1 << 20);

void BM_FractionAdd(benchmark::State& state) {
    // The denominators share no factor, so the sum needs the full 791: 2485/791 - 2486/791 =
    // -1/791.
    PyValue a = py_fraction_from_ratio(mpq_class(355, 113)), b = py_fraction_from_ratio(mpq_class(-22, 7));
    for (auto _ : state) benchmark::DoNotOptimize(py_add(a, b));
}
BENCHMARK(BM_FractionAdd);

void BM_Factorial200000(benchmark::State& state) {
    // The result has close to a million decimal digits.
    PyValue n = 200000;
    for (auto _ : state) benchmark::DoNotOptimize(py_factorial(n));
}
BENCHMARK(BM_Factorial200000)->Unit(benchmark::kMillisecond);

void BM_Comb200000(benchmark::State& state) {
    // k = n/2 gives the largest binomial for this n, just under 200000 bits.
    PyValue n = 200000, k = 100000;
    for (auto _ : state) benchmark::DoNotOptimize(py_comb(n, k));
}
BENCHMARK(BM_Comb200000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wy

BENCHMARK_MAIN();
