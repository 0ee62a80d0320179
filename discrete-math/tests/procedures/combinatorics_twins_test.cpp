// The partition, Bell and Bernoulli loops run natively beside their runtime
// twins: the same answers, refusals and counted work steps, with no budget and
// with budgets that stop them part way. The sizes run from the empty cases
// through the 64-bit edges (p(405)/p(406), q(769)/q(770)) to the tops of the
// declared ranges.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "procedures/combinatorics/combinatorics.hpp"
#include "stepwise_twin.hpp"

namespace wy::dm::testing {
namespace {

using Unary = PyValueResult (*)(const PyValue&);

struct UnaryTwin {
    const char* name;
    Unary native;
    Unary stepwise;
    std::initializer_list<int64_t> sizes;
};

TEST(CombinatoricsTwins, NativeLoopsCountAsTheRuntimeLoops) {
    const UnaryTwin twins[] = {
        {"integer_partitions", integer_partitions, integer_partitions_stepwise,
         {-1, 0, 1, 2, 5, 10, 121, 405, 406, 1000, 2000, 2001}},
        {"partitions_distinct", partitions_distinct, partitions_distinct_stepwise,
         {-1, 0, 1, 2, 3, 15, 16, 769, 770, 1000, 1001}},
        {"partitions_odd_parts", partitions_odd_parts, partitions_odd_parts_stepwise, {0, 1, 2, 15, 770, 1000}},
        {"bell", bell, bell_stepwise, {-1, 0, 1, 2, 5, 25, 26, 200, 201}},
        {"bell_by_binomial_sums", bell_by_binomial_sums, bell_by_binomial_sums_stepwise, {0, 1, 2, 5, 26, 200}},
        {"bernoulli", bernoulli, bernoulli_stepwise, {-1, 0, 1, 2, 3, 4, 10, 12, 35, 36, 200, 201}},
        {"bernoulli_akiyama_tanigawa", bernoulli_akiyama_tanigawa, bernoulli_akiyama_tanigawa_stepwise,
         {0, 1, 2, 3, 12, 36, 200}},
    };
    for (const UnaryTwin& t : twins)
        for (int64_t n : t.sizes) {
            PyValue v(n);
            expect_same_as_stepwise([&] { return t.native(v); }, [&] { return t.stepwise(v); },
                                    std::string(t.name) + "(" + std::to_string(n) + ")");
        }
}

TEST(CombinatoricsTwins, PartsAtMostCountAsTheRuntimeLoop) {
    const int64_t cases[][2] = {
        {0, 0}, {0, 5}, {10, 0}, {10, 1}, {10, 3}, {10, 10}, {10, 11}, {300, 37}, {300, 299}, {300, 300}, {2000, 2000},
    };
    for (const auto& [n, j] : cases) {
        PyValue nv(n), jv(j);
        expect_same_as_stepwise([&] { return partitions_at_most(nv, jv); },
                                [&] { return partitions_at_most_stepwise(nv, jv); },
                                "partitions_at_most(" + std::to_string(n) + ", " + std::to_string(j) + ")");
    }
}

}  // namespace
}  // namespace wy::dm::testing
