// Time of whole compute requests (coercion, body, check, answer JSON) for the
// prime, factorisation and divisor capabilities: each worked example, and the
// heaviest inputs each capability accepts.
#include <benchmark/benchmark.h>

#include <string>

#include "solve/compute.hpp"
#include "model/dm_model.hpp"

namespace {

// Turns a fixed table of JSON requests into one benchmark each and times every request as it
// passes through the engine with the shared model. Registration runs during static initialisation,
// so the benchmarks exist before the generated main looks for them. Each pass also checks its
// answer, so a request that is not solved shows up as an error, not as a time.
struct Request {
    const char* label;
    const char* json;
};

// The label only names the benchmark and the JSON is what runs; nothing ties them together, so
// change both at once. For 31622743*31622779 the request carries the product, 999999013262797.
const Request kRequests[] = {
    // worked examples
    {"is_prime/97", R"({"key": "is_prime", "inputs": {"n": 97}})"},
    {"next_prime/100", R"({"key": "next_prime", "inputs": {"n": 100}})"},
    {"previous_prime/100", R"({"key": "previous_prime", "inputs": {"n": 100}})"},
    {"prime_counting/100", R"({"key": "prime_counting", "inputs": {"x": 100}})"},
    {"nth_prime/100", R"({"key": "nth_prime", "inputs": {"n": 100}})"},
    {"prime_factorization/360", R"({"key": "prime_factorization", "inputs": {"n": 360}})"},
    {"carmichael_lambda/15", R"({"key": "carmichael_lambda", "inputs": {"n": 15}})"},
    {"euler_phi/36", R"({"key": "euler_phi", "inputs": {"n": 36}})"},
    {"divisor_functions/360", R"({"key": "divisor_functions", "inputs": {"n": 360}})"},
    // heavy cases
    {"prime_counting/5000000", R"({"key": "prime_counting", "inputs": {"x": 5000000}})"},
    {"nth_prime/300000", R"({"key": "nth_prime", "inputs": {"n": 300000}})"},
    {"prime_factorization/31622743*31622779",
     R"({"key": "prime_factorization", "inputs": {"n": 999999013262797}})"},
    {"prime_factorization/9999991*99999989",
     R"({"key": "prime_factorization", "inputs": {"n": 999998990000099}})"},
    {"prime_factorization/25000009*39999983",
     R"({"key": "prime_factorization", "inputs": {"n": 999999934999847}})"},
    {"prime_factorization/31622743^2", R"({"key": "prime_factorization", "inputs": {"n": 999997874844049}})"},
    {"is_prime/999999999999989", R"({"key": "is_prime", "inputs": {"n": 999999999999989}})"},
    {"is_prime/31622743*31622779", R"({"key": "is_prime", "inputs": {"n": 999999013262797}})"},
    {"next_prime/10^15", R"({"key": "next_prime", "inputs": {"n": 1000000000000000}})"},
    {"previous_prime/10^15", R"({"key": "previous_prime", "inputs": {"n": 1000000000000000}})"},
    {"carmichael_lambda/31622743*31622779", R"({"key": "carmichael_lambda", "inputs": {"n": 999999013262797}})"},
    {"euler_phi/31622743*31622779", R"({"key": "euler_phi", "inputs": {"n": 999999013262797}})"},
    {"mobius/31622743*31622779", R"({"key": "mobius", "inputs": {"n": 999999013262797}})"},
    {"divisor_functions/963761198400", R"({"key": "divisor_functions", "inputs": {"n": 963761198400}})"},
    {"divisor_functions/10^10", R"({"key": "divisor_functions", "inputs": {"n": 10000000000}})"},
};

void compute(benchmark::State& state, const char* request) {
    // Fetched before the loop, so that loading the model on the first call in the process stays
    // out of the timings.
    const wy::ModelPack& pack = wy::dm::dm_model();
    for (auto _ : state) {
        std::string answer = wy::engine_compute_json(pack, request);
        benchmark::DoNotOptimize(answer);
        // Matches exact bytes, with no space after the colon, and runs inside the timed loop, so
        // the search is part of the figure.
        if (answer.find(R"("outcome":"SOLVED")") == std::string::npos) {
            // Skipping does not leave the loop by itself, hence the break.
            state.SkipWithError(answer.c_str());
            break;
        }
    }
}

// Defined for its initialiser, which runs before main. The pointers it hands over are to string
// literals, so they are still valid when the benchmarks run.
const bool kRegistered = [] {
    for (const Request& r : kRequests)
        benchmark::RegisterBenchmark(r.label, compute, r.json)->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
