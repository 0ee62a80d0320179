// The Modular arithmetic topic's checks handed answers no body would give, and
// the body refusals the engine's own bounds keep from the user.
#include <gtest/gtest.h>

#include <cmath>

#include "procedure_fixture.hpp"
#include "procedures/modular_arithmetic/modular_arithmetic.hpp"
#include "stepwise_twin.hpp"

namespace wy::dm {
namespace {

using namespace testing;

InputMap vectors(std::initializer_list<double> residues, std::initializer_list<double> moduli) {
    InputMap m;
    m["residues"] = CoercedInput{CoercedInput::Vector{residues}};
    m["moduli"] = CoercedInput{CoercedInput::Vector{moduli}};
    return m;
}

// An answer to be judged, with the residual it should get; why appears in the failure message and
// has no effect on the verdict.
struct Judged {
    const char* why;
    PyValue outputs;
    double residual;
};

// Every answer in the list is judged against the same inputs, and a mismatch does not stop the
// remaining ones from being tried.
void expect_residuals(const char* key, const InputMap& in, std::initializer_list<Judged> cases) {
    for (const Judged& j : cases) EXPECT_EQ(residual_of(key, in, j.outputs), j.residual) << key << ": " << j.why;
}

TEST(ModularChecks, RejectWrongAnswers) {
    // All three whole-number pairs satisfy a = m * quotient + remainder: 5 * -4 + 3, 5 * -3 - 2
    // and 5 * -5 + 8 are each -17. Only the range 0 to m - 1 for the remainder singles out the
    // first.
    expect_residuals("mod_reduce", int_inputs({{"a", -17}, {"m", 5}}), {
        {"right", D({{"remainder", 3}, {"quotient", -4}}), 0.0},
        {"truncated division", D({{"remainder", -2}, {"quotient", -3}}), 1.0},
        {"remainder not below m", D({{"remainder", 8}, {"quotient", -5}}), 1.0},
        {"a float remainder", D({{"remainder", 3.0}, {"quotient", -4}}), 1.0},
        {"a missing output", D({{"remainder", 3}}), 1.0},
    });
    // 3^3 = 27 leaves 1 modulo 13, and 200 = 3 * 66 + 2, so the result is 3^2 = 9.
    expect_residuals("mod_pow", int_inputs({{"base", 3}, {"exponent", 200}, {"modulus", 13}}), {
        {"right", D({{"result", 9}}), 0.0},
        {"off by one", D({{"result", 10}}), 1.0},
        {"a bool", D({{"result", true}}), 1.0},
    });
    // 3 * 4 = 12 and 3 * 15 = 45 both leave 1 modulo 11, so 15 fails for lying outside the
    // modulus, while 3 * 5 leaves 4.
    expect_residuals("mod_inverse", int_inputs({{"a", 3}, {"m", 11}}), {
        {"right", D({{"inverse", 4}}), 0.0},
        {"not reduced", D({{"inverse", 15}}), 1.0},
        {"not an inverse", D({{"inverse", 5}}), 1.0},
    });
    // 2^3 = 8 leaves 1 modulo 7, and so do 2^6 and 2^0. The order must be the smallest positive
    // exponent, which rules out both 6 and 0.
    expect_residuals("multiplicative_order", int_inputs({{"a", 2}, {"n", 7}}), {
        {"right", D({{"order", 3}}), 0.0},
        {"a multiple of the order", D({{"order", 6}}), 1.0},
        {"not a period", D({{"order", 2}}), 1.0},
        {"zero", D({{"order", 0}}), 1.0},
    });
    // The gcd of 6 and 10 is 2 and divides 4, so there are two solutions modulo 10, spaced 10 / 2
    // = 5 apart: 4 and 9.
    expect_residuals("linear_congruence", int_inputs({{"a", 6}, {"b", 4}, {"m", 10}}), {
        {"right", D({{"smallest", 4}, {"count", 2}, {"step", 5}}), 0.0},
        {"not the smallest", D({{"smallest", 9}, {"count", 2}, {"step", 5}}), 1.0},
        {"wrong count", D({{"smallest", 4}, {"count", 1}, {"step", 5}}), 1.0},
        {"wrong step", D({{"smallest", 4}, {"count", 2}, {"step", 10}}), 1.0},
        {"not a solution", D({{"smallest", 3}, {"count", 2}, {"step", 5}}), 1.0},
        {"a bool", D({{"smallest", true}, {"count", 2}, {"step", 5}}), 1.0},
    });
    // The gcd of 4 and 6 is 2, which does not divide 3. With no solution the count is 0 and both
    // other outputs must be None.
    expect_residuals("linear_congruence", int_inputs({{"a", 4}, {"b", 3}, {"m", 6}}), {
        {"no solution", D({{"smallest", None()}, {"count", 0}, {"step", None()}}), 0.0},
        {"a step with no solution", D({{"smallest", None()}, {"count", 0}, {"step", 3}}), 1.0},
    });
    // 23 leaves 2, 3 and 2 modulo 3, 5 and 7. 128 is 23 + 105 and meets the same congruences,
    // while 8 fails modulo 7, where it leaves 1.
    expect_residuals("crt", vectors({2, 3, 2}, {3, 5, 7}), {
        {"right", D({{"x", 23}, {"modulus", 105}}), 0.0},
        {"not reduced", D({{"x", 128}, {"modulus", 105}}), 1.0},
        {"a product, not the lcm", D({{"x", 23}, {"modulus", 210}}), 1.0},
        {"misses one congruence", D({{"x", 8}, {"modulus", 105}}), 1.0},
    });
    // 2 has order 3 modulo 7, so 2 and 5 both solve 2^x = 4 and only the smaller is accepted.
    expect_residuals("discrete_log", int_inputs({{"base", 2}, {"target", 4}, {"modulus", 7}}), {
        {"right", D({{"x", 2}}), 0.0},
        {"a larger solution", D({{"x", 5}}), 1.0},
        {"not a solution", D({{"x", 3}}), 1.0},
        {"negative", D({{"x", -1}}), 1.0},
        {"a float", D({{"x", 2.0}}), 1.0},
    });
    // 7 also generates the units modulo 23 but is larger than 5. 2 does not: 2^11 = 2048 already
    // leaves 1, short of the 22 needed.
    expect_residuals("primitive_root", integer_input("p", 23), {
        {"right", D({{"root", 5}}), 0.0},
        {"a root, not the smallest", D({{"root", 7}}), 1.0},
        {"not a root", D({{"root", 2}}), 1.0},
        {"a bool", D({{"root", true}}), 1.0},
    });
    expect_residuals("primitive_root", integer_input("p", 2), {{"the only unit", D({{"root", 1}}), 0.0}});
}

// Minimality near the largest modulus is proved through the order of the base,
// not by walking 10^12 powers: a larger solution differing by the order fails.
TEST(ModularChecks, DiscreteLogMinimalityAtTheLargestModulus) {
    // Twice the target is the modulus plus 1, so the target is the inverse of 2. By Fermat's
    // little theorem that is 2^(p - 2), the exponent accepted here.
    InputMap in = int_inputs({{"base", 2}, {"target", 499999999995}, {"modulus", 999999999989}});
    EXPECT_EQ(residual_of("discrete_log", in, D({{"x", 999999999987}})), 0.0);
    // 4 has order (p - 1)/2, so 1 + (p - 1)/2 solves 4^x ≡ 4 as well as 1 does.
    EXPECT_EQ(residual_of("discrete_log", int_inputs({{"base", 4}, {"target", 4}, {"modulus", 999999999989}}),
                          D({{"x", 499999999995}})),
              1.0);
}

// The body searches on machine words; its answers, refusals and counted steps
// are those of the same search on runtime values, budgets included.
TEST(DiscreteLog, NativeSearchMatchesTheRuntimeSearch) {
    auto same = [](int64_t base, int64_t target, int64_t modulus) {
        PyValue b(base), t(target), m(modulus);
        // Both searches are passed as callables, so the helper decides when each one runs; the
        // text identifies the triple that differs.
        expect_same_as_stepwise([&] { return discrete_log(b, t, m); }, [&] { return discrete_log_stepwise(b, t, m); },
                                std::to_string(base) + "^x = " + std::to_string(target) + " mod " + std::to_string(modulus));
    };
    // Covers each reduced base and target for moduli 2 to 30, 9,454 triples, including composite
    // moduli, base 0 and targets no power reaches.
    for (int64_t m = 2; m <= 30; ++m)
        for (int64_t b = 0; b < m; ++b)
            for (int64_t t = 0; t < m; ++t) same(b, t, m);
    // The first row holds negative or unreduced values: 3^4 = 81 leaves 13 modulo 17, which is
    // congruent to -4. Modulo 1048576 powers of 3 are odd and leave 1 or 3 modulo 8, so neither 2
    // nor 5 has a solution.
    const int64_t large[][3] = {
        {-3, 4, 7}, {3, -4, 17}, {2, -4, 7}, {10, 5, 7},
        {5, 123456, 1000003}, {5, 1, 1000003}, {4, 3, 1000003},       // a prime; 4 generates only squares
        {3, 2, 1048576}, {3, 5, 1048576},                            // a power of two: no generator
        {7, 123456789, 1000000007}, {2, 5, 9999999967},
    };
    for (const auto& c : large) same(c[0], c[1], c[2]);
}

// Calling the bodies directly bypasses the engine's input bounds. The calls with a limit on size
// go just past it, such as 10^12 + 1 for the modulus, and the messages are compared word for word.
TEST(ModularBodies, RefuseWhatTheEngineKeepsOut) {
    EXPECT_EQ(refusal_of(mod_reduce(PyValue(17), PyValue(0))), "m must be at least 1");
    EXPECT_EQ(refusal_of(mod_pow(PyValue(2.5), PyValue(3), PyValue(5))), "base must be a whole number");
    EXPECT_EQ(refusal_of(mod_inverse(PyValue(3), PyValue(1))), "m must be at least 2");
    EXPECT_EQ(refusal_of(multiplicative_order(big("1000000000000001"), PyValue(7))),
              "a must be at most 1000000000000000 in size");
    EXPECT_EQ(refusal_of(discrete_log(PyValue(3), PyValue(13), big("1000000000001"))),
              "modulus must be at most 1000000000000 in size");
    EXPECT_EQ(refusal_of(primitive_root(PyValue(true))), "p must be a whole number");
    EXPECT_EQ(refusal_of(crt(ints({1, 2, 3}), ints({4, 9}))), "give one residue for each modulus");
}

}  // namespace
}  // namespace wy::dm
