// The differential-equation routines through the registry, as the procedures
// of their model call them: exponential-polynomial terms, inverse Laplace
// transforms from one pole to a degree-ten denominator, and linear systems
// from 1 × 1 to a stiff 6 × 6 that needs many squarings.
#include <benchmark/benchmark.h>

#include <vector>

#include "handwritten/differential_equations/expo_terms.hpp"
#include "handwritten/registry.hpp"
#include "sym/expr.hpp"
#include "symparse/readers.hpp"

namespace wy {
namespace {

// The arguments are built once by the caller, but the routine is named by text in each iteration,
// so the cost of hw_call itself is part of every figure.
void run(benchmark::State& state, const char* name, const std::vector<PyValue>& args) {
    for (auto _ : state) {
        PyValueResult r = hw_call(name, args);
        benchmark::DoNotOptimize(r);
    }
}

void BM_ExpoTerms(benchmark::State& state, const char* f) {
    // The function goes in as text, so reading it is timed too, unlike in the largest-power case
    // below.
    run(state, "differential_equations:_expo_terms", {PyValue(f)});
}
BENCHMARK_CAPTURE(BM_ExpoTerms, exponential, "3exp(-2t)");
BENCHMARK_CAPTURE(BM_ExpoTerms, damped_oscillation, "t^2 e^(-t) sin(2t) + cosh(3t)");
BENCHMARK_CAPTURE(BM_ExpoTerms, power_of_a_sum, "(sin(t) + cos(2t) + exp(t))^6");

// (e^t + 1)^400: the largest power of a sum the expansion multiplies out.
void BM_ExpoTermsLargestPower(benchmark::State& state) {
    // Parsed and raised to the power before the loop, so only the expansion is timed.
    // Mathematically it has 401 distinct terms, e^(kt) for k from 0 to 400.
    const ExprRef e = sym_pow(symparse_expression("exp(t) + 1", {"t"}).value(), sym_integer(400));
    for (auto _ : state) {
        PyValueResult r = ode_expo_terms(e);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ExpoTermsLargestPower)->Unit(benchmark::kMillisecond);

void BM_InverseLaplace(benchmark::State& state, const char* F) {
    // The second argument is the time of evaluation: 1/(s+1) has the inverse e^(-t), about 0.223
    // at 1.5.
    run(state, "differential_equations:inverse_laplace", {PyValue(F), PyValue(1.5)});
}
BENCHMARK_CAPTURE(BM_InverseLaplace, one_pole, "1/(s+1)");
BENCHMARK_CAPTURE(BM_InverseLaplace, conjugate_pair, "(2s+3)/(s^2+2s+5)");
BENCHMARK_CAPTURE(BM_InverseLaplace, repeated_pair, "1/(s^2+1)^2");
// The factor degrees add up to 2 + 2 + 2 + 1 + 1 + 2 = 10.
BENCHMARK_CAPTURE(BM_InverseLaplace, degree_ten, "1/((s^2+1)(s^2+2s+5)(s^2+4)(s+1)(s+2)(s^2+s+1))");
// The denominator is s^10 - 1, with ten simple roots on the unit circle: 1, -1 and four conjugate
// pairs.
BENCHMARK_CAPTURE(BM_InverseLaplace, degree_ten_one_root, "1/(s^8 s^2 - 1)");

// Entries become floats even when written as integers. Row lengths are not compared, so a caller
// must keep the matrix square.
PyValue matrix(std::initializer_list<std::initializer_list<double>> rows) {
    std::vector<PyValue> out;
    for (const auto& row : rows) {
        std::vector<PyValue> r;
        for (double x : row) r.push_back(PyValue(x));
        out.push_back(py_list_from_vec(std::move(r)));
    }
    return py_list_from_vec(std::move(out));
}

// The start vector is all ones, one per row of A, so its length follows the matrix.
void BM_LinearSystem(benchmark::State& state, PyValue A, double t) {
    std::vector<PyValue> x0;
    for (size_t i = 0; i < A.list_items().size(); ++i) x0.push_back(PyValue(1));
    run(state, "differential_equations:linear_system_solution", {A, py_list_from_vec(std::move(x0)), PyValue(t)});
}
BENCHMARK_CAPTURE(BM_LinearSystem, scalar, matrix({{1}}), 1.0);
// From (1, 1) the exact solution is (cos t + sin t, cos t - sin t), about (1.068, -0.927) at 1.5.
BENCHMARK_CAPTURE(BM_LinearSystem, rotation, matrix({{0, 1}, {-1, 0}}), 1.5);
// The 1 in the last row feeds the first component back into the sixth, so the matrix is not
// triangular.
BENCHMARK_CAPTURE(BM_LinearSystem, six_by_six, matrix({{-1, 1, 0, 0, 0, 0}, {0, -2, 1, 0, 0, 0}, {0, 0, -3, 1, 0, 0},
                                                      {0, 0, 0, -1, 1, 0}, {0, 0, 0, 0, -2, 1}, {1, 0, 0, 0, 0, -3}}),
                  1.0);
// The largest absolute row sum times t is 51 × 3 = 153, against 4 × 1 = 4 above. Halving it to
// below 1 takes 8 steps instead of 3, each undone by a squaring.
BENCHMARK_CAPTURE(BM_LinearSystem, six_by_six_stiff, matrix({{-50, 1, 0, 0, 0, 0}, {0, -20, 1, 0, 0, 0}, {0, 0, -30, 1, 0, 0},
                                                            {0, 0, 0, -10, 1, 0}, {0, 0, 0, 0, -20, 1}, {1, 0, 0, 0, 0, -30}}),
                  3.0);

}  // namespace
}  // namespace wy

BENCHMARK_MAIN();
