// The Logic capabilities through the JSON compute entry with the real model:
// every worked example, the widest truth table (12 variables) and
// minimisation at six variables, on a function with don't-cares and on a
// formula whose every prime is needed (the parity of three equivalences).
#include <benchmark/benchmark.h>

#include <string>

#include "model/dm_model.hpp"
#include "solve/compute.hpp"

namespace {

using namespace wy;

void compute(benchmark::State& state, const std::string& request) {
    const ModelPack& pack = dm::dm_model();
    if (engine_compute_json(pack, request).find(R"j("outcome":"SOLVED")j") == std::string::npos)
        state.SkipWithError("the request was not solved");
    for (auto _ : state) benchmark::DoNotOptimize(engine_compute_json(pack, request));
}

// The worked examples, as the desktop sends them (value texts).
BENCHMARK_CAPTURE(compute, logic_evaluate_example,
                  R"j({"key":"logic_evaluate","inputs":{"formula":"(p -> q) & ~r","assignment":"p = true, q = false, r = false"}})j");
BENCHMARK_CAPTURE(compute, truth_table_example, R"j({"key":"truth_table","inputs":{"formula":"(p -> q) & (q -> r)"}})j");
BENCHMARK_CAPTURE(compute, logic_satisfiable_example, R"j({"key":"logic_satisfiable","inputs":{"formula":"(p | q) & ~p & ~q"}})j");
BENCHMARK_CAPTURE(compute, logic_tautology_example, R"j({"key":"logic_tautology","inputs":{"formula":"(p -> q) | (q -> p)"}})j");
BENCHMARK_CAPTURE(compute, logic_contradiction_example, R"j({"key":"logic_contradiction","inputs":{"formula":"p & ~p"}})j");
BENCHMARK_CAPTURE(compute, logic_equivalence_example,
                  R"j({"key":"logic_equivalence","inputs":{"formula1":"p -> q","formula2":"~p | q"}})j");
BENCHMARK_CAPTURE(compute, minimal_dnf_example, R"j({"key":"minimal_dnf","inputs":{"formula":"(A & B) | (A & ~B & C)"}})j");
BENCHMARK_CAPTURE(compute, minimal_cnf_example, R"j({"key":"minimal_cnf","inputs":{"formula":"(A | B) & (A | ~B | C)"}})j");
BENCHMARK_CAPTURE(compute, minimal_sop_minterms_example,
                  R"j({"key":"minimal_sop_minterms","inputs":{"minterms":"1, 3, 5, 7","variables":"3"}})j");

// The widest truth table: 12 variables, 4096 rows.
BENCHMARK_CAPTURE(compute, truth_table_12_variables,
                  R"j({"key":"truth_table","inputs":{"formula":"(a -> b) & (c | d) ^ (e <-> f) | g & h & ~i | (j ^ k ^ l)"}})j");

// Six variables.
BENCHMARK_CAPTURE(compute, minimal_sop_minterms_6_variables,
                  R"j({"key":"minimal_sop_minterms","inputs":{"variables":6,)j"
                  R"j("minterms":[0,1,2,3,5,7,8,10,13,15,16,18,21,23,24,26,29,31,32,33,40,41,44,45,47,50,51,54,55,58,59,62,63],)j"
                  R"j("dont_cares":[4,12,20,28]}})j");
BENCHMARK_CAPTURE(compute, minimal_dnf_6_variable_parity,
                  R"j({"key":"minimal_dnf","inputs":{"formula":"(a <-> b) ^ (c <-> d) ^ (e <-> f)"}})j");
BENCHMARK_CAPTURE(compute, minimal_cnf_6_variables,
                  R"j({"key":"minimal_cnf","inputs":{"formula":"(a & ~b | c & ~d | e & ~f) ^ (a & c & e)"}})j");

}  // namespace

BENCHMARK_MAIN();
