// The Logic capabilities through the JSON compute entry with the real model:
// every worked example, the widest truth table (12 variables) and
// minimisation at six variables: on a function with don't-cares, on a formula
// whose every prime is needed (the parity of three equivalences), on the
// symmetric functions (the hardest covers there are), on random functions and
// on the hardest functions a search for slow ones found. The function true
// where 2, 3 or 4 of six variables are true, and the hardest found, are asked
// for on every path: minterms, a formula for the minimal DNF and for the
// minimal CNF, and a question in words.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "ask/ask.hpp"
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

// Functions of six variables as minterm requests: rows where `value` is 1
// are minterms, 2 don't-cares.
template <class Value>
std::string minterm_request(Value value) {
    std::string minterms, dont_cares;
    for (int r = 0; r < 64; ++r) {
        std::string& list = value(r) == 1 ? minterms : dont_cares;
        if (value(r) != 0) list += (list.empty() ? "" : ",") + std::to_string(r);
    }
    return R"j({"key":"minimal_sop_minterms","inputs":{"variables":6,"minterms":[)j" + minterms +
           R"j(],"dont_cares":[)j" + dont_cares + "]}}";
}

// Symmetric: 1 where the number of true variables is in `ones`, don't-care
// where it is in `dont_cares`. Their covers are cyclic through and through.
std::string symmetric_request(std::initializer_list<int> ones, std::initializer_list<int> dont_cares = {}) {
    auto in = [](std::initializer_list<int> weights, int w) { return std::find(weights.begin(), weights.end(), w) != weights.end(); };
    return minterm_request([&](int r) {
        const int w = std::popcount(static_cast<unsigned>(r));
        return in(ones, w) ? 1 : in(dont_cares, w) ? 2 : 0;
    });
}

void compute_all(benchmark::State& state, const std::vector<std::string>& requests) {
    const ModelPack& pack = dm::dm_model();
    for (const std::string& request : requests)
        if (engine_compute_json(pack, request).find(R"j("outcome":"SOLVED")j") == std::string::npos)
            state.SkipWithError("a request was not solved");
    for (auto _ : state)
        for (const std::string& request : requests) benchmark::DoNotOptimize(engine_compute_json(pack, request));
}

// Every symmetric function of six variables but the constants (126 requests).
std::vector<std::string> all_symmetric() {
    std::vector<std::string> requests;
    for (int weights = 1; weights < 127; ++weights)
        requests.push_back(minterm_request([&](int r) { return weights >> std::popcount(static_cast<unsigned>(r)) & 1; }));
    return requests;
}

// 100 seeded random functions of six variables: each row 1 with probability
// 3/8, a don't-care with 1/8.
std::vector<std::string> random_functions() {
    std::vector<std::string> requests;
    uint64_t state = 20240611;
    auto next = [&] { return (state = state * 6364136223846793005u + 1442695040888963407u) >> 61; };  // 0..7
    for (int i = 0; i < 100; ++i)
        requests.push_back(minterm_request([&](int) {
            const uint64_t x = next();
            return x < 3 ? 1 : x < 4 ? 2 : 0;
        }));
    return requests;
}

BENCHMARK_CAPTURE(compute, symmetric_6_weights_2_3_4, symmetric_request({2, 3, 4}));
BENCHMARK_CAPTURE(compute, symmetric_6_weights_2_3_4_6, symmetric_request({2, 3, 4, 6}));
// Among the hardest found: no bound of the linear relaxation helps, the search itself must show that 8 terms cannot do.
BENCHMARK_CAPTURE(compute, symmetric_6_weights_2_3_6_dont_care_1_4, symmetric_request({2, 3, 6}, {1, 4}));
BENCHMARK_CAPTURE(compute_all, symmetric_6_all_126, all_symmetric());
BENCHMARK_CAPTURE(compute_all, random_6_variables_100, random_functions());

// The hardest functions a hill climb over six-variable functions found (each
// step changes a few rows and keeps the change when the answer takes longer),
// as 64 codes: 1 a minterm, 2 a don't-care. With don't-cares it starts from
// the symmetric function 1 at 1, 2 or 3 true variables, don't-care at 4; the
// one without is 1 on every row but twelve.
constexpr int kHardest[64] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 2, 1, 2, 2, 0,
                              1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 2, 1, 2, 2, 0, 2, 1, 1, 2, 1, 2, 2, 0, 1, 2, 2, 0, 2, 0, 0, 1};
constexpr int kHardestZeros[12] = {2, 4, 8, 16, 31, 32, 38, 47, 55, 59, 61, 63};

bool hardest_without_dont_cares(int r) { return std::find(std::begin(kHardestZeros), std::end(kHardestZeros), r) == std::end(kHardestZeros); }

// The product term of one row over a..f, as "a&~b&c&d&~e&f".
std::string row_product(int r) {
    std::string out;
    for (int i = 0; i < 6; ++i) out += std::string(i ? "&" : "") + ((r >> (5 - i) & 1) ? "" : "~") + static_cast<char>('a' + i);
    return out;
}

std::string formula_request(const std::string& key, const std::string& formula) {
    return R"j({"key":")j" + key + R"j(","inputs":{"formula":")j" + formula + R"j("}})j";
}

// True where 2, 3 or 4 of a..f are true (at most one of a, b, c true is ~(a & b | a & c | b & c)).
const std::string kTwoToFour =
    "~((~(a | b | c) & ~(d & e | d & f | e & f)) | (~(d | e | f) & ~(a & b | a & c | b & c)) | "
    "(a & b & c & (d & e | d & f | e & f)) | (d & e & f & (a & b | a & c | b & c)))";

// The twelve zero rows of the hardest function without don't-cares, joined by "|".
std::string hardest_zeros() {
    std::string out;
    for (int r : kHardestZeros) out += (out.empty() ? "" : " | ") + row_product(r);
    return out;
}

// The minterm list of a function in words, as a user would type it.
template <class IsOne>
std::string minterm_question(IsOne is_one) {
    std::string minterms;
    for (int r = 0; r < 64; ++r)
        if (is_one(r)) minterms += (minterms.empty() ? "" : ", ") + std::to_string(r);
    return "minimal sum of products of minterms " + minterms + " with 6 variables";
}

void ask(benchmark::State& state, const std::string& question) {
    const ModelPack& pack = dm::dm_model();
    if (ask_question_json(pack, question).find(R"j("outcome":"SOLVED")j") == std::string::npos)
        state.SkipWithError("the question was not answered");
    for (auto _ : state) benchmark::DoNotOptimize(ask_question_json(pack, question));
}

BENCHMARK_CAPTURE(compute, hardest_found_6_variables, minterm_request([](int r) { return kHardest[r]; }));
BENCHMARK_CAPTURE(compute, hardest_found_6_variables_without_dont_cares,
                  minterm_request([](int r) { return hardest_without_dont_cares(r) ? 1 : 0; }));
BENCHMARK_CAPTURE(compute, minimal_dnf_symmetric_2_3_4, formula_request("minimal_dnf", kTwoToFour));
BENCHMARK_CAPTURE(compute, minimal_cnf_symmetric_2_3_4, formula_request("minimal_cnf", kTwoToFour));
BENCHMARK_CAPTURE(compute, minimal_dnf_hardest_found, formula_request("minimal_dnf", "~(" + hardest_zeros() + ")"));
BENCHMARK_CAPTURE(compute, minimal_cnf_hardest_found, formula_request("minimal_cnf", hardest_zeros()));
BENCHMARK_CAPTURE(ask, question_symmetric_2_3_4, minterm_question([](int r) {
    const int w = std::popcount(static_cast<unsigned>(r));
    return w >= 2 && w <= 4;
}));
BENCHMARK_CAPTURE(ask, question_hardest_found, minterm_question(hardest_without_dont_cares));

}  // namespace

BENCHMARK_MAIN();
