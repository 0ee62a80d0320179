// Cost of exact real-root isolation as the degree grows: polynomials whose
// roots are all rational (1, 2, ..., n), and dense ones with small integer
// coefficients whose real roots are mostly irrational; polynomials of degree
// 100 and 200 whose roots are all real (rational, or irrational and crowded
// near the ends of (-1, 1)), isolated and turned into doubles; the searches
// within the budget a caller gives them that once took minutes (200 integer
// roots in [-50, 50] with repeats, whose square-free part is the cost, and 60
// or 100 roots 10**-12 apart, whose narrowing is), and one refused (200 such
// roots); plus the double value of an isolated root and Taylor coefficients
// of a small expression.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "sym/expr.hpp"
#include "sym/real_roots.hpp"
#include "sym/taylor.hpp"

namespace wy {
namespace {

// (x - 1)(x - 2)...(x - n)
Poly rational_roots(int64_t n) {
    Poly p = sym_poly_constant("x", 1);
    for (int64_t k = 1; k <= n; ++k) p = sym_poly_mul(p, {mpq_class(-k), mpq_class(1)});
    return p;
}

// Coefficients from a fixed small linear congruential sequence in -9 .. 9, leading 1.
Poly dense(int64_t n) {
    Coeffs c;
    uint32_t state = 12345;
    for (int64_t k = 0; k < n; ++k) {
        state = state * 1103515245u + 12345u;
        c.emplace_back(static_cast<long>((state >> 16) % 19) - 9);
    }
    c.emplace_back(1);
    return sym_poly_from_coeffs("x", std::move(c));
}

// The Chebyshev polynomial T_n: n irrational roots cos((2k - 1)π/2n), a
// distance of about 5/n² apart near ±1, and coefficients of n bits.
Poly chebyshev(int64_t n) {
    Coeffs previous{mpq_class(1)}, current{mpq_class(0), mpq_class(1)};
    for (int64_t k = 2; k <= n; ++k) {
        Coeffs next(current.size() + 1);
        for (size_t i = 0; i < current.size(); ++i) next[i + 1] = 2 * current[i];
        for (size_t i = 0; i < previous.size(); ++i) next[i] -= previous[i];
        previous = std::move(current);
        current = std::move(next);
    }
    return sym_poly_from_coeffs("x", std::move(current));
}

// Every root found and given as a double, as a caller that lists them does.
void all_roots_as_doubles(benchmark::State& state, const Poly& p) {
    const Coeffs s = sym_poly_sqf_part(p).coeffs;
    for (auto _ : state) {
        std::vector<double> values;
        for (const RealRoot& r : sym_real_roots(p)) values.push_back(sym_root_to_f64(r, s));
        benchmark::DoNotOptimize(values);
    }
}

void BM_AllRealRational(benchmark::State& state) { all_roots_as_doubles(state, rational_roots(state.range(0))); }
BENCHMARK(BM_AllRealRational)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_AllRealChebyshev(benchmark::State& state) { all_roots_as_doubles(state, chebyshev(state.range(0))); }
BENCHMARK(BM_AllRealChebyshev)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// A search as real_roots_in makes it, with the budget of one search.
void within_budget(benchmark::State& state, const Poly& p) {
    bool answered = false;
    for (auto _ : state) {
        size_t budget = SYM_REAL_ROOTS_WORK;
        std::optional<RealRoots> found = sym_real_roots_within(p, budget);
        answered = found.has_value();
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(answered ? "answered" : "refused");
}

Poly with_roots(const std::vector<mpq_class>& roots) {
    Poly p = sym_poly_constant("x", 1);
    for (const mpq_class& r : roots) p = sym_poly_mul(p, {-r, mpq_class(1)});
    return p;
}

// 200 roots drawn from -50 .. 50 by a fixed linear congruential sequence.
void BM_RepeatedIntegerRoots(benchmark::State& state) {
    std::vector<mpq_class> roots;
    for (uint32_t k = 0, x = 12345; k < 200; ++k) {
        x = (x * 1103515245u + 12345u) & 0x7fffffffu;
        roots.emplace_back(static_cast<long>((x >> 8) % 101) - 50);
    }
    within_budget(state, with_roots(roots));
}
BENCHMARK(BM_RepeatedIntegerRoots)->Unit(benchmark::kMillisecond);

// k / 10**12 for k = 1 .. n.
void BM_CloseRationalRoots(benchmark::State& state) {
    std::vector<mpq_class> roots;
    for (int64_t k = 1; k <= state.range(0); ++k) roots.push_back(mpq_class(k) / mpz_class("1000000000000"));
    within_budget(state, with_roots(roots));
}
BENCHMARK(BM_CloseRationalRoots)->Arg(60)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_RationalRoots(benchmark::State& state) {
    Poly p = rational_roots(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(sym_real_roots(p));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RationalRoots)->DenseRange(2, 14, 4)->Complexity();

void BM_DenseRoots(benchmark::State& state) {
    Poly p = dense(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(sym_real_roots(p));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DenseRoots)->RangeMultiplier(2)->Range(2, 32)->Complexity();

void BM_RootToDouble(benchmark::State& state) {
    Poly p = sym_poly_from_coeffs("x", {mpq_class(-2), mpq_class(0), mpq_class(1)});
    RealRoot r = sym_real_roots(p).back();
    for (auto _ : state) benchmark::DoNotOptimize(sym_root_to_f64(r, p.coeffs));
}
BENCHMARK(BM_RootToDouble);

void BM_TaylorCoefficients(benchmark::State& state) {
    ExprRef x = sym_symbol("x");
    ExprRef e = sym_mul2(sym_func(FuncKind::Sin, x), sym_func(FuncKind::Exp, sym_div(x, sym_add2(x, sym_integer(1)))));
    for (auto _ : state) benchmark::DoNotOptimize(sym_taylor_coeffs(*e, "x", 0.3, static_cast<size_t>(state.range(0))));
}
BENCHMARK(BM_TaylorCoefficients)->Arg(1)->Arg(9);

}  // namespace
}  // namespace wy

BENCHMARK_MAIN();
