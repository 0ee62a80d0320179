// The work steps a whole request counts. Figures budget their re-solves by
// these counts, so a faster container or a native routine inside a request
// must leave them exactly as they were; the figures below were read off the
// scanning dicts and sets and the byte-sieve check they replaced.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "solve/compute.hpp"
#include "model/dm_model.hpp"
#include "py/work_limit.hpp"

namespace wy::dm::testing {
namespace {

TEST(WorkSteps, RequestsCountAsBefore) {
    struct Case {
        const char* request;
        uint64_t steps;
    };
    const Case cases[] = {
        {R"({"key": "divisor_functions", "inputs": {"n": 963761198400}})", 33538},
        {R"({"key": "divisor_functions", "inputs": {"n": 360}})", 140},
        {R"({"key": "prime_counting", "inputs": {"x": 5000000}})", 0},
        {R"({"key": "nth_prime", "inputs": {"n": 300000}})", 2},
        {R"({"key": "prime_factorization", "inputs": {"n": 999999013262797}})", 11117},
        {R"({"key": "carmichael_lambda", "inputs": {"n": 963761198400}})", 106},
        {R"({"key": "euler_phi", "inputs": {"n": 963761198400}})", 95},
        {R"({"key": "cf_sqrt", "inputs": {"d": 23}})", 46},
        {R"({"key": "cf_sqrt", "inputs": {"d": 999999999989}})", 11034976},
        {R"({"key": "pell_equation", "inputs": {"d": 661}})", 1409},
        // The check asks GMP instead of factoring n: only the body's reciprocity counts.
        {R"({"key": "jacobi_symbol", "inputs": {"a": 1001, "n": 999999013262797}})", 3},
        {R"({"key": "is_prime", "inputs": {"n": 999999013262797}})", 11111},
        {R"({"key": "prime_factorization", "inputs": {"n": 999998990000099}})", 32387},
        {R"({"key": "mobius", "inputs": {"n": 999999013262797}})", 22201},
        {R"({"key": "prime_factorization", "inputs": {"n": 999997874844049}})", 22},
        {R"({"key": "prime_factorization", "inputs": {"n": 165731}})", 146},
        // Baby-step giant-step on machine words, and checks factoring by trial
        // division on machine words, near the largest moduli.
        {R"({"key": "discrete_log", "inputs": {"base": 2, "target": 499999999995, "modulus": 999999999989}})", 3687314},
        {R"({"key": "discrete_log", "inputs": {"base": 5, "target": 123456, "modulus": 1000003}})", 3242},
        {R"({"key": "multiplicative_order", "inputs": {"a": 2, "n": 999999999994883}})", 33541089},
        // Partition, Bell and Bernoulli tables in machine words and GMP numbers,
        // read off the runtime loops they replaced; comb() without its size
        // estimate where a cheap bound already passes.
        {R"({"key": "integer_partitions", "inputs": {"n": 2000}})", 2727904},
        {R"({"key": "integer_partitions", "inputs": {"n": 10}})", 328},
        {R"({"key": "partitions_k", "inputs": {"n": 300, "k": 150}})", 135156},
        {R"({"key": "partitions_distinct", "inputs": {"n": 1000}})", 751002},
        {R"({"key": "bell", "inputs": {"n": 200}})", 60302},
        {R"({"key": "bell", "inputs": {"n": 5}})", 47},
        {R"({"key": "bernoulli", "inputs": {"n": 200}})", 81004},
        {R"({"key": "bernoulli", "inputs": {"n": 1}})", 11},
        {R"({"key": "combinations", "inputs": {"n": 1000, "k": 500}})", 1012},
        {R"({"key": "cf_sqrt", "inputs": {"d": 999999998761}})", 26221996},
    };
    for (const Case& c : cases) {
        uint64_t before = work_steps();
        std::string answer = engine_compute_json(dm_model(), c.request);
        ASSERT_NE(answer.find(R"("outcome":"SOLVED")"), std::string::npos) << c.request << ": " << answer;
        EXPECT_EQ(work_steps() - before, c.steps) << c.request;
    }
}

}  // namespace
}  // namespace wy::dm::testing
