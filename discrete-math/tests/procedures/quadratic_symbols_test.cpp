// The bodies' own refusals of legendre_symbol and jacobi_symbol (the engine's
// bounds usually answer first) and their checks on outputs no body would give.
#include <gtest/gtest.h>

#include "procedure_fixture.hpp"

namespace wy::dm {
namespace {

using namespace testing;

TEST(QuadraticSymbolsBody, Refusals) {
    const PyValue big = int64_t{1000000000000001};
    EXPECT_EQ(refusal_of(legendre_symbol(big, 2)), "a must be at most 1000000000000000 in size");  // a first
    EXPECT_EQ(refusal_of(legendre_symbol(1, 2)), "p must be at least 3");
    EXPECT_EQ(refusal_of(legendre_symbol(1, big)), "p must be at most 1000000000000000 in size");
    for (int64_t p : {4, 9, 12, 15}) EXPECT_EQ(refusal_of(legendre_symbol(2, p)), "p must be an odd prime") << p;
    EXPECT_EQ(refusal_of(jacobi_symbol(big, 10)), "a must be at most 1000000000000000 in size");
    EXPECT_EQ(refusal_of(jacobi_symbol(1, 0)), "n must be at least 1");
    EXPECT_EQ(refusal_of(jacobi_symbol(1, -3)), "n must be at least 1");
    EXPECT_EQ(refusal_of(jacobi_symbol(1, big)), "n must be at most 1000000000000000 in size");
    for (int64_t n : {10, 16, 9908}) EXPECT_EQ(refusal_of(jacobi_symbol(3, n)), "n must be odd") << n;
    EXPECT_EQ(refusal_of(jacobi_symbol("x", 9)), "a must be a whole number");
}

TEST(QuadraticSymbolsCheck, LegendreVerdicts) {
    const InputMap in = int_inputs({{"a", 6}, {"p", 11}});
    auto symbol = [](PyValue s) { return make_dict({{"symbol", s}}); };
    EXPECT_EQ(residual_of("legendre_symbol", in, symbol(-1)), 0.0);
    EXPECT_EQ(residual_of("legendre_symbol", in, symbol(1)), 1.0);
    EXPECT_EQ(residual_of("legendre_symbol", in, symbol(-1.0)), 1.0);   // not an int
    EXPECT_EQ(residual_of("legendre_symbol", in, symbol(false)), 1.0);  // a bool is no int
    EXPECT_EQ(residual_of("legendre_symbol", int_inputs({{"a", 22}, {"p", 11}}), symbol(0)), 0.0);
    // 2^7 mod 15 = 8 is none of 0, 1, 14: the check's 99 matches no symbol.
    EXPECT_EQ(residual_of("legendre_symbol", int_inputs({{"a", 2}, {"p", 15}}), symbol(1)), 1.0);
}

TEST(QuadraticSymbolsCheck, JacobiVerdicts) {
    auto symbol = [](PyValue s) { return make_dict({{"symbol", s}}); };
    EXPECT_EQ(residual_of("jacobi_symbol", int_inputs({{"a", 1001}, {"n", 9907}}), symbol(-1)), 0.0);
    EXPECT_EQ(residual_of("jacobi_symbol", int_inputs({{"a", 1001}, {"n", 9907}}), symbol(1)), 1.0);
    EXPECT_EQ(residual_of("jacobi_symbol", int_inputs({{"a", 2}, {"n", 9}}), symbol(1)), 0.0);   // (2/3)²
    EXPECT_EQ(residual_of("jacobi_symbol", int_inputs({{"a", 3}, {"n", 15}}), symbol(0)), 0.0);
    EXPECT_EQ(residual_of("jacobi_symbol", int_inputs({{"a", 0}, {"n", 1}}), symbol(1)), 0.0);   // empty product
    EXPECT_EQ(residual_of("jacobi_symbol", int_inputs({{"a", 0}, {"n", 1}}), symbol(true)), 1.0);
    // No symbol is confirmed for an even n (no body passes one).
    EXPECT_EQ(residual_of("jacobi_symbol", int_inputs({{"a", 3}, {"n", 2}}), symbol(-1)), 1.0);
    EXPECT_EQ(residual_of("jacobi_symbol", int_inputs({{"a", 3}, {"n", 2}}), symbol(0)), 1.0);
}

}  // namespace
}  // namespace wy::dm
