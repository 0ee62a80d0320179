// Linear systems x' = A x: known solutions, the argument checks in their order,
// the cancellation check per component, and the working precision restored.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "handwritten/differential_equations/linear_system.hpp"
#include "handwritten/registry.hpp"
#include "py/text.hpp"
#include "pympf/precision.hpp"

namespace wy {
namespace {

std::string system_outcome(const PyValueResult& r) {
    if (r.ok()) return py_repr(r.value());
    return py_error_debug_fmt(r.error());
}

PyValue system_list(std::initializer_list<PyValue> items) { return py_list_from_vec(items); }

std::string solve(const PyValue& A, const PyValue& x0, const PyValue& t) {
    return system_outcome(hw_call("differential_equations:linear_system_solution", {A, x0, t}));
}

const std::string kLost = "Value(\"a component is lost to cancellation (it is near zero)\")";
const std::string kSquare = "Value(\"A must be square, of size 1 to 6\")";

TEST(LinearSystem, KnownSolutions) {
    const struct {
        PyValue A, x0;
        double t;
        std::string expected;
    } cases[] = {
        {system_list({system_list({0})}), system_list({5}), 7, "{'x': [5.0], 'x1': 5.0}"},
        {system_list({system_list({1})}), system_list({1}), 1, "{'x': [2.71828182846], 'x1': 2.71828182846}"},
        {system_list({system_list({-2.5})}), system_list({4}), 0.5, "{'x': [1.14601918744], 'x1': 1.14601918744}"},
        {system_list({system_list({1, 2}), system_list({3, 4})}), system_list({0, 0}), 1, "{'x': [0.0, 0.0], 'x1': 0.0}"},
        // rotation: (cos t, −sin t)
        {system_list({system_list({0, 1}), system_list({-1, 0})}), system_list({1, 0}), 1, "{'x': [0.540302305868, -0.841470984808], 'x1': 0.540302305868}"},
        // a Jordan block: e^{2t}(1 + t, 1)
        {system_list({system_list({2, 1}), system_list({0, 2})}), system_list({1, 1}), 0.5, "{'x': [4.07742274269, 2.71828182846], 'x1': 4.07742274269}"},
        // 6 × 6 shift: x1(t) = Σ t^k/k! over k < 6
        {system_list({system_list({0, 1, 0, 0, 0, 0}), system_list({0, 0, 1, 0, 0, 0}), system_list({0, 0, 0, 1, 0, 0}),
               system_list({0, 0, 0, 0, 1, 0}), system_list({0, 0, 0, 0, 0, 1}), system_list({0, 0, 0, 0, 0, 0})}),
         system_list({1, 1, 1, 1, 1, 1}), 2, "{'x': [7.26666666667, 7.0, 6.33333333333, 5.0, 3.0, 1.0], 'x1': 7.26666666667}"},
        // entries read through float(): a bool is 0 or 1, a big int is rounded
        {system_list({system_list({true})}), system_list({PyValue(mpz_class("9007199254740993"))}), 0, "{'x': [9007199254740000.0], 'x1': 9007199254740000.0}"},
    };
    for (const auto& c : cases) EXPECT_EQ(solve(c.A, c.x0, PyValue(c.t)), c.expected) << py_repr(c.A);
}

TEST(LinearSystem, CancellationIsJudgedPerComponent) {
    // An exact zero made of zero terms, and cos t at t = π/2 made of that term
    // alone, are correct results.
    EXPECT_EQ(solve(system_list({system_list({1, 0}), system_list({0, 1})}), system_list({1, 0}), PyValue(1)),
              "{'x': [2.71828182846, 0.0], 'x1': 2.71828182846}");
    EXPECT_EQ(solve(system_list({system_list({0, 1}), system_list({-1, 0})}), system_list({1, 0}), PyValue(1.5707963267948966)),
              "{'x': [6.12323399574e-17, -1.0], 'x1': 6.12323399574e-17}");
    // e^{−40} out of terms near e^{40}: the digits are gone.
    EXPECT_EQ(solve(system_list({system_list({0, 40}), system_list({40, 0})}), system_list({1, -1}), PyValue(1)), kLost);
    // The true answer (1, −1) vanishes under terms of 10^40 even when the
    // difference comes out as an exact zero: refused, never answered as 0.
    EXPECT_EQ(solve(system_list({system_list({1, 1}), system_list({1, 1})}), system_list({1, -1}), PyValue(47)), kLost);
    EXPECT_EQ(solve(system_list({system_list({1, 1}), system_list({1, 1})}), system_list({1, -1}), PyValue(2)), "{'x': [1.0, -1.0], 'x1': 1.0}");
}

TEST(LinearSystem, ChecksInTheirOrder) {
    const PyValue A = system_list({system_list({1, 2}), system_list({3, 4})});
    const double inf = std::numeric_limits<double>::infinity();
    const std::string finite = "Value(\"every input must be a finite number\")";
    EXPECT_EQ(solve(PyValue(5), PyValue(5), PyValue(true)), finite);  // t first: a bool is no number
    EXPECT_EQ(solve(A, system_list({1, 1}), PyValue(inf)), finite);
    EXPECT_EQ(system_outcome(hw_call("differential_equations:linear_system_solution", {A, system_list({1, 1})})), finite);
    EXPECT_EQ(solve(PyValue(5), system_list({1}), PyValue(1)), "Type(\"object is not iterable\")");
    EXPECT_EQ(solve(system_list({PyValue(1)}), system_list({1}), PyValue(1)), "Type(\"object is not iterable\")");
    EXPECT_EQ(solve(system_list({}), system_list({}), PyValue(1)), kSquare);
    EXPECT_EQ(solve(system_list({system_list({1, 2}), system_list({3})}), system_list({1, 1}), PyValue(1)), kSquare);
    PyValue seven = system_list({});
    for (int i = 0; i < 7; ++i) seven.list_items().push_back(system_list({0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(solve(seven, system_list({0, 0, 0, 0, 0, 0, 0}), PyValue(1)), kSquare);
    EXPECT_EQ(solve(A, system_list({1}), PyValue(1)), "Value(\"x0 needs one entry per row of A\")");
    EXPECT_EQ(solve(A, PyValue(), PyValue(1)), "Type(\"object is not iterable\")");
    // Entries are numbers only when used: A's at the norm, before any matrix is built; x0's at the product.
    EXPECT_EQ(solve(system_list({system_list({PyValue("1")})}), system_list({1}), PyValue(1)), "Type(\"a number is required\")");
    EXPECT_EQ(solve(system_list({system_list({1})}), system_list({PyValue("1")}), PyValue(1)), "Type(\"a number is required\")");
    // Rows and x0 may be any iterable: tuples, and the characters of a text fail as entries.
    EXPECT_EQ(solve(system_list({py_tuple_from_vec({PyValue(0)})}), py_tuple_from_vec({PyValue(3)}), PyValue(1)),
              "{'x': [3.0], 'x1': 3.0}");
}

TEST(LinearSystem, OverflowIsRefused) {
    const std::string overflow = "Value(\"the result is not finite (it overflows)\")";
    EXPECT_EQ(solve(system_list({system_list({1e308, 1e308}), system_list({0, 0})}), system_list({1, 1}), PyValue(10)), overflow);      // the norm itself
    EXPECT_EQ(solve(system_list({system_list({800})}), system_list({1}), PyValue(1)), overflow);               // e^800
    // The largest finite norm still squares a bounded number of times.
    EXPECT_EQ(solve(system_list({system_list({-1e300})}), system_list({1}), PyValue(1e8)), "{'x': [0.0], 'x1': 0.0}");
}

TEST(LinearSystem, WorkingPrecisionIsRestored) {
    WorkingPrecisionScope outer(70);
    const PyValue A = system_list({system_list({0, 1}), system_list({-1, 0})});
    (void)solve(A, system_list({1, 0}), PyValue(2));
    EXPECT_EQ(working_precision(), 70u);
    (void)solve(system_list({system_list({PyValue("x")})}), system_list({1}), PyValue(1));
    EXPECT_EQ(working_precision(), 70u);
    (void)solve(system_list({system_list({0, 40}), system_list({40, 0})}), system_list({1, -1}), PyValue(1));
    EXPECT_EQ(working_precision(), 70u);
}

}  // namespace
}  // namespace wy
