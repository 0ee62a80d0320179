// The registry: how a routine name is resolved, the failures of names it does
// not have, and the Debye heat-capacity routine computed inside it.
#include <gtest/gtest.h>

#include <cmath>

#include "handwritten/registry.hpp"
#include "py/containers.hpp"
#include "py/text.hpp"

namespace wy {
namespace {

// Puts successes and failures into one kind of text, so a single table column can expect either:
// the value's Python repr, or the error's kind followed by its quoted message. An error may also
// print as its kind alone, as "ZeroDivision" does further down.
std::string registry_outcome(const PyValueResult& r) {
    if (r.ok()) return py_repr(r.value());
    return py_error_debug_fmt(r.error());
}

TEST(Registry, NamesItDoesNotHave) {
    // Two failure texts are pinned here. A colon normally leads to "no hand-written", with the
    // colon written as a dot. A name with no colon, or one under calculus, gives "helper" and the
    // bare name, so "calculus:Quad" reports only Quad. Trailing spaces and letter case are kept in
    // the message and count in the match.
    const std::pair<const char*, const char*> cases[] = {
        {"discrete_math:fib", "Unsupported(\"no hand-written discrete_math.fib\")"},
        {"foo:bar", "Unsupported(\"no hand-written foo.bar\")"},
        {":x", "Unsupported(\"no hand-written .x\")"},
        {"discrete_math:_dfs:x", "Unsupported(\"no hand-written discrete_math._dfs:x\")"},  // split at the first colon
        {"DISCRETE_MATH:_dfs", "Unsupported(\"no hand-written DISCRETE_MATH._dfs\")"},       // exact comparison
        {"discrete_math:", "Unsupported(\"no hand-written discrete_math.\")"},
        {"discrete_math", "Unsupported(\"helper discrete_math\")"},  // no colon: the default model
        {"quadrature", "Unsupported(\"helper quadrature\")"},
        {"calculus:Quad", "Unsupported(\"helper Quad\")"},
        {"calculus:quad ", "Unsupported(\"helper quad \")"},
        // names the differential-equation computations do not take
        {"differential_equations:quad", "Unsupported(\"no hand-written differential_equations.quad\")"},
        {"differential_equations:Inverse_laplace",
         "Unsupported(\"no hand-written differential_equations.Inverse_laplace\")"},
        {"differential_equations:inverse_laplace ",
         "Unsupported(\"no hand-written differential_equations.inverse_laplace \")"},
        {"differential_equations:_expo_terms(exact=True)",
         "Unsupported(\"no hand-written differential_equations._expo_terms(exact=True)\")"},
        {"solid_state_physics:einstein", "Unsupported(\"no hand-written solid_state_physics.einstein\")"},
        {"solid_state_physics:debye_heat_capacity ", "Unsupported(\"no hand-written solid_state_physics.debye_heat_capacity \")"},
    };
    // Every name gets the same two arguments, so the expected text depends on the name alone.
    for (const auto& [name, expected] : cases) EXPECT_EQ(registry_outcome(hw_call(name, {PyValue(1), PyValue(2)})), expected) << name;
}

TEST(Registry, DiscreteMathRoutinesAreReached) {
    // The primes up to 10 are 2, 3, 5 and 7, hence 4; the next one, 11, is the fifth prime asked
    // for below.
    EXPECT_EQ(registry_outcome(hw_call("discrete_math:prime_counting", {PyValue(10)})), "{'count': 4}");
    EXPECT_EQ(registry_outcome(hw_call("discrete_math:nth_prime", {PyValue(5)})), "{'prime': 11}");
    EXPECT_EQ(registry_outcome(hw_call("discrete_math:_odd_sieve_count", {PyValue(10)})), "4");
    // A surplus argument is ignored, not refused.
    EXPECT_EQ(registry_outcome(hw_call("discrete_math:prime_counting", {PyValue(10), PyValue("ignored")})), "{'count': 4}");
    // With no arguments each routine must fail with a Type error. That also shows the name was
    // resolved, since an unknown name fails as Unsupported. Only the kind is compared, which
    // leaves the wording free.
    for (const char* name : {"discrete_math:prime_counting", "discrete_math:nth_prime",
                             "discrete_math:_odd_sieve_count", "discrete_math:_dfs"}) {
        auto r = hw_call(name, {});
        ASSERT_FALSE(r.ok()) << name;
        EXPECT_EQ(r.error().kind, ErrorKind::Type) << name;
    }
}

TEST(Registry, DifferentialEquationRoutinesAreReached) {
    EXPECT_EQ(registry_outcome(hw_call("differential_equations:_expo_terms", {PyValue("t")})), "[((1+0j), 1, 0j)]");
    // 1/(s+1) is the transform of e^-t, which is 1 at t = 0, and its one pole is at s = -1.
    EXPECT_EQ(registry_outcome(hw_call("differential_equations:inverse_laplace", {PyValue("1/(s+1)"), PyValue(0)})),
              "{'f': 1.0, 'poles': [-1.0]}");
    // A 1 by 1 zero matrix means no change over time, so the starting value 5 is still 5.0 at time
    // 2.
    PyValue a = py_list_from_vec({py_list_from_vec({PyValue(0)})});
    EXPECT_EQ(registry_outcome(hw_call("differential_equations:linear_system_solution",
                              {a, py_list_from_vec({PyValue(5)}), PyValue(2)})),
              "{'x': [5.0], 'x1': 5.0}");
}

TEST(Registry, ArgumentReader) {
    // With two arguments, index 1 is the last one present and index 2 the first one missing. The
    // two strings name the parameter and the routine in the failure text.
    PyValue args[] = {PyValue(1), PyValue(2)};
    EXPECT_EQ(registry_outcome(registry_arg(args, 1, "b", "quad")), "2");
    EXPECT_EQ(registry_outcome(registry_arg(args, 2, "c", "quad")), "Type(\"quad() missing argument c\")");
}

TEST(Registry, RoundTo12SignificantDigits) {
    // The sign of zero is dropped. It has to be tested with signbit, because -0.0 == 0.0 holds and
    // an equality check would pass either way.
    EXPECT_FALSE(std::signbit(hw_round12(-0.0)));
    EXPECT_EQ(hw_round12(0.0), 0.0);
    EXPECT_TRUE(std::isnan(hw_round12(NAN)));
    EXPECT_EQ(hw_round12(-INFINITY), -INFINITY);
    EXPECT_EQ(hw_round12(1.0 / 3), 0.333333333333);
    EXPECT_EQ(hw_round12(-2.0 / 3), -0.666666666667);
    // Digits are counted from the first nonzero one, not from the decimal point: 123456789012 is
    // kept and the last three places become zeros. The 1e-300 / 3 row shows the same at the small
    // end, with twelve 3s kept.
    EXPECT_EQ(hw_round12(123456789012345.0), 123456789012000.0);
    EXPECT_EQ(hw_round12(1e-300 / 3), 3.33333333333e-301);
    EXPECT_EQ(hw_round12(5e-324), 5e-324);  // the smallest subnormal reads back as itself
}

// Fixes the routine name so a test varies only the arguments: the Debye temperature first, then T.
std::string debye(std::initializer_list<PyValue> args) {
    return registry_outcome(hw_call("solid_state_physics:debye_heat_capacity", args));
}

// One text serves both temperatures, and it also covers a value that is missing, None, a string,
// NaN or infinite.
const char* const kNotPositive =
    "Value(\"the Debye temperature and the temperature must be a positive number\")";

TEST(Debye, AgreesWithTheDebyeIntegral) {
    // Reference values of 9R (T/θ)^3 ∫0^(θ/T) t^4 e^t/(e^t - 1)^2 dt by 40-digit quadrature.
    const struct {
        // The x in the row notes is theta / T. The ratio is cv divided by 3R, about 24.9434, and
        // nears 1 as x falls: 88/1000 already gives 0.9996, while x = 300 gives about 2.9e-6.
        double theta, T, cv, ratio;
    } cases[] = {
        {1, 1, 23.7394237944002, 0.951732135703279},
        {300, 1, 7.19914885395999e-5, 2.88619528989637e-6},  // x = 300: the lowest temperature computed
        {428, 298.15, 22.5511175004697, 0.904092003542243},
        {2230, 300, 4.13324027106634, 0.165704847119528},
        {1, 100, 24.9432631379659, 0.999995000017857},
        {88, 1000, 24.9337324451931, 0.999612907062867},
        {3.371339845587423e-05, 1, 24.9433878530422, 0.99999999994317},  // the smallest x computed
    };
    for (const auto& c : cases) {
        auto r = hw_call("solid_state_physics:debye_heat_capacity", {PyValue(c.theta), PyValue(c.T)});
        // Stops the test here on a failure, before value() is read from a result that holds an
        // error.
        ASSERT_TRUE(r.ok()) << c.theta << "/" << c.T << " " << registry_outcome(r);
        double cv = py_getitem(r.value(), PyValue("Cv")).value().float_value();
        double ratio = py_getitem(r.value(), PyValue("Cv_over_3R")).value().float_value();
        // The tolerance is relative, because cv runs from about 7e-5 to 25. Rounding to 12
        // significant digits moves a value by at most 5e-12 of its size, so 1e-11 leaves room for
        // that and a little for the computation.
        EXPECT_NEAR(cv, c.cv, 1e-11 * c.cv) << c.theta << "/" << c.T;
        EXPECT_NEAR(ratio, c.ratio, 1e-11 * c.ratio) << c.theta << "/" << c.T;
        // At most 12 significant digits: rounding again changes nothing.
        EXPECT_EQ(hw_round12(cv), cv);
        EXPECT_EQ(hw_round12(ratio), ratio);
    }
}

TEST(Debye, ThetaEqualToT) {
    // Only the quotient of the two temperatures matters, so 1/1 and 300/300 agree to the last
    // printed digit. Integers, floats and true (read as 1) may be mixed.
    EXPECT_EQ(debye({PyValue(1.0), PyValue(1.0)}), "{'Cv': 23.7394237944, 'Cv_over_3R': 0.951732135703}");
    EXPECT_EQ(debye({PyValue(int64_t{300}), PyValue(300.0)}), "{'Cv': 23.7394237944, 'Cv_over_3R': 0.951732135703}");
    EXPECT_EQ(debye({PyValue(true), PyValue(true)}), "{'Cv': 23.7394237944, 'Cv_over_3R': 0.951732135703}");
}

TEST(Debye, Refusals) {
    // The last two rows sit one small step outside the range computed in the table above: theta /
    // T = 300 is accepted but a hair more is refused, and the double just below the smallest
    // accepted theta ends in ZeroDivision.
    const std::pair<std::vector<PyValue>, std::string> cases[] = {
        {{PyValue(0), PyValue(1)}, kNotPositive},
        {{PyValue(-5.0), PyValue(1)}, kNotPositive},
        {{PyValue(NAN), PyValue(1)}, kNotPositive},
        {{PyValue(INFINITY), PyValue(1)}, kNotPositive},
        {{PyValue("300"), PyValue(1)}, kNotPositive},
        {{PyValue(false), PyValue(1)}, kNotPositive},
        {{PyValue(300)}, kNotPositive},  // T missing
        {{PyValue(300), PyValue()}, kNotPositive},
        {{PyValue(300), PyValue(0.0)}, kNotPositive},
        {{PyValue(300.0 * (1 + 1e-15)), PyValue(1)},
         "Value(\"T is below theta_D/300: use the low-temperature T^3 law\")"},
        {{PyValue(std::nextafter(3.371339845587423e-05, 0.0)), PyValue(1)}, "ZeroDivision"},
    };
    // Rows differ in length, as {300} alone leaves T out, so each vector is handed over as a span.
    for (const auto& [args, expected] : cases)
        EXPECT_EQ(registry_outcome(hw_call("solid_state_physics:debye_heat_capacity", std::span<const PyValue>(args))),
                  expected)
            << py_repr(args.empty() ? PyValue() : args[0]);
    // theta_D is read first: its failure wins even when T would fail too.
    EXPECT_EQ(registry_outcome(hw_call("solid_state_physics:debye_heat_capacity", {PyValue("x"), PyValue("y")})), kNotPositive);
    // A positive subnormal is positive; the ratio is then far below the lowest temperature.
    EXPECT_EQ(registry_outcome(hw_call("solid_state_physics:debye_heat_capacity", {PyValue(1.0), PyValue(5e-324)})),
              "Value(\"T is below theta_D/300: use the low-temperature T^3 law\")");
}

}  // namespace
}  // namespace wy
