// Cost of symbolic expressions as they grow: parsing text, converting a syntax
// tree through the normalising constructors, normalising one large sum,
// expanding a power of a sum, evaluating and writing an expression.
#include <benchmark/benchmark.h>

#include <string>

#include "sym/eval.hpp"
#include "sym/expr.hpp"
#include "symparse/expression_tree.hpp"
#include "symparse/readers.hpp"
#include "symparse/syntax.hpp"

namespace wy {
namespace {

// "3*x**1 + 4*y*x**2 - ..." with n terms over x and y, each term distinct.
std::string polynomial_text(int64_t n) {
    std::string s;
    for (int64_t i = 1; i <= n; ++i) {
        if (i > 1) s += i % 3 ? " + " : " - ";
        s += std::to_string(i % 7 + 2) + "*" + (i % 2 ? "y*" : "") + "x**" + std::to_string(i % 60 + 1) + "*z**" +
             std::to_string(i / 60);
    }
    return s;
}

std::vector<ExprRef> distinct_terms(int64_t n) {
    std::vector<ExprRef> terms;
    ExprRef x = sym_symbol("x"), z = sym_symbol("z");
    for (int64_t i = 1; i <= n; ++i)
        terms.push_back(sym_mul({sym_integer(i % 7 + 2), sym_pow(x, sym_integer(i % 60 + 1)), sym_pow(z, sym_integer(i / 60))}));
    return terms;
}

void BM_ParseText(benchmark::State& state) {
    std::string text = polynomial_text(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(symparse_parse(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseText)->RangeMultiplier(4)->Range(4, 1024)->Complexity();

// The reader's conversion adds one term at a time, so each step renormalises the
// sum built so far.
void BM_ConvertTree(benchmark::State& state) {
    std::string text = polynomial_text(state.range(0));
    SyntaxTree tree = symparse_parse(text);
    for (auto _ : state) benchmark::DoNotOptimize(symparse_tree_to_expr(*tree, text, {"x", "y", "z"}));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ConvertTree)->RangeMultiplier(4)->Range(4, 1024)->Complexity();

// A typed expression within the reader's limits (300 characters, tree weight
// below 160, about seven such terms): the whole path from text.
void BM_ReadExpression(benchmark::State& state) {
    std::string text = polynomial_text(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(symparse_expression(text, {"x", "y", "z"}));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadExpression)->DenseRange(1, 7, 2)->Complexity();

void BM_NormaliseSum(benchmark::State& state) {
    std::vector<ExprRef> terms = distinct_terms(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(sym_add(terms));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_NormaliseSum)->RangeMultiplier(4)->Range(4, 4096)->Complexity();

// (x + y + z + 1)**n multiplied out: (n + 3 choose 3) terms.
void BM_ExpandPower(benchmark::State& state) {
    ExprRef sum = sym_add({sym_symbol("x"), sym_symbol("y"), sym_symbol("z"), sym_integer(1)});
    ExprRef p = sym_pow(sum, sym_integer(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(sym_expand(p));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ExpandPower)->RangeMultiplier(2)->Range(2, 16)->Complexity();

void BM_EvaluateSum(benchmark::State& state) {
    ExprRef e = sym_add(distinct_terms(state.range(0)));
    SymLookup at = [](std::string_view name) -> std::optional<double> { return name == "x" ? 0.5 : 1.25; };
    for (auto _ : state) benchmark::DoNotOptimize(sym_eval_f64_with(*e, at));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EvaluateSum)->RangeMultiplier(4)->Range(4, 4096)->Complexity();

void BM_WriteText(benchmark::State& state) {
    ExprRef e = sym_add(distinct_terms(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(sym_expr_to_text(*e));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WriteText)->RangeMultiplier(4)->Range(4, 4096)->Complexity();

}  // namespace
}  // namespace wy

BENCHMARK_MAIN();
