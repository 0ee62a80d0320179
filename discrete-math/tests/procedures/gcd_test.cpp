// The shared extended Euclid and modular inverse, Euclid's gcd routine, the
// gcd_lcm and extended_gcd bodies where the engine does not reach them, and
// their checks on hand-made outputs.
#include <gtest/gtest.h>

#include <random>

#include "procedure_fixture.hpp"
#include "procedures/shared/euclid.hpp"

namespace wy::dm::testing {
namespace {

using dm::check_extended_gcd;
using dm::check_gcd_lcm;

struct Case {
    std::string got;
    const char* expected;
};

TEST(Egcd, EdgeCases) {
    const PyValue e15 = int64_t{1000000000000000};
    const Case cases[] = {
        {show(dm::egcd(240, 46)), "(2, -9, 47)"},
        {show(dm::egcd(46, 240)), "(2, 47, -9)"},
        {show(dm::egcd(3, 7)), "(1, -2, 1)"},
        {show(dm::egcd(12, 18)), "(6, -1, 1)"},
        {show(dm::egcd(1, 1)), "(1, 0, 1)"},
        {show(dm::egcd(7, 0)), "(7, 1, 0)"},
        {show(dm::egcd(-7, 0)), "(-7, 1, 0)"},
        {show(dm::egcd(0, 5)), "(5, 0, 1)"},
        {show(dm::egcd(0, 0)), "(0, 1, 0)"},
        {show(dm::egcd(4, -6)), "(-2, 1, 1)"},  // floor division: the last remainder is negative
        {show(dm::egcd(-4, 6)), "(2, 1, 1)"},
        {show(dm::egcd(e15, int64_t{999999999999989})), "(1, 90909090909090, -90909090909091)"},
        {show(dm::inverse_mod(3, 7)), "5"},
        {show(dm::inverse_mod(-3, 7)), "2"},
        {show(dm::inverse_mod(-1, e15)), "999999999999999"},
        {show(dm::inverse_mod(5, 1)), "0"},
        {show(dm::inverse_mod(4, 6)), R"~(Value("4 has no inverse modulo 6 (gcd is 2)"))~"},
        {show(dm::inverse_mod(-2, 4)), R"~(Value("-2 has no inverse modulo 4 (gcd is 2)"))~"},  // a as given, not reduced
        {show(dm::inverse_mod(0, 7)), R"~(Value("0 has no inverse modulo 7 (gcd is 7)"))~"},
        {show(dm::inverse_mod(3, -7)), R"~(Value("3 has no inverse modulo -7 (gcd is -1)"))~"},
        {show(dm::inverse_mod(3, 0)), "ZeroDivision"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

TEST(GcdLcmEuclid, AnySigns) {
    const Case cases[] = {
        {show(dm::gcd_lcm_euclid(84, 36)), "12"},
        {show(dm::gcd_lcm_euclid(-4, 6)), "2"},
        {show(dm::gcd_lcm_euclid(4, -6)), "2"},
        {show(dm::gcd_lcm_euclid(-4, -6)), "2"},
        {show(dm::gcd_lcm_euclid(5, 0)), "5"},
        {show(dm::gcd_lcm_euclid(0, -5)), "5"},
        {show(dm::gcd_lcm_euclid(0, 0)), "0"},
        {show(dm::gcd_lcm_euclid("a", 2)), R"~(Type("unsupported operand for %"))~"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

// The engine holds the declared bounds and counts before the body runs; the
// body holds them again with its own texts.
TEST(GcdLcmBody, OwnRefusals) {
    std::vector<PyValue> twenty_one(21, PyValue(2)), with_zero(21, PyValue(2));
    with_zero[20] = 0;
    const Case cases[] = {
        {show(dm::gcd_lcm(L({84.0, 36.0}))), "{'gcd': 12, 'lcm': 252}"},  // a vector input arrives as floats
        {show(dm::gcd_lcm(PyValue("[84, 36]"))), "{'gcd': 12, 'lcm': 252}"},
        {show(dm::gcd_lcm(L({12}))), R"~(Value("numbers needs at least 2 entries"))~"},
        {show(dm::gcd_lcm(py_list_from_vec(twenty_one))), R"~(Value("numbers allows at most 20 entries"))~"},
        // every entry is checked before the count
        {show(dm::gcd_lcm(py_list_from_vec(with_zero))), R"~(Value("numbers must be at least 1"))~"},
        {show(dm::gcd_lcm(L({0, 12}))), R"~(Value("numbers must be at least 1"))~"},
        {show(dm::gcd_lcm(L({2.5, 12}))), R"~(Value("numbers must be a whole number"))~"},
        {show(dm::gcd_lcm(L({int64_t{1000000000000001}, 12}))), R"~(Value("numbers must be at most 1000000000000000 in size"))~"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

TEST(ExtendedGcdBody, OwnRefusals) {
    const Case cases[] = {
        {show(dm::extended_gcd(-3, 5)), R"~(Value("a must be at least 1"))~"},
        {show(dm::extended_gcd(-3, -5)), R"~(Value("a must be at least 1"))~"},  // a is validated first
        {show(dm::extended_gcd(5, 0)), R"~(Value("b must be at least 1"))~"},
        {show(dm::extended_gcd(5, int64_t{1000000000000001})), R"~(Value("b must be at most 1000000000000000 in size"))~"},
        {show(dm::extended_gcd(2.5, 3)), R"~(Value("a must be a whole number"))~"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

PyValue egcd_outputs(PyValue g, PyValue x, PyValue y, PyValue x_min, PyValue y_min) {
    return D({{"gcd", g}, {"x", x}, {"y", y}, {"x_min", x_min}, {"y_min", y_min}});
}

TEST(CheckExtendedGcd, HandMadeOutputs) {
    const PyValue a240 = D({{"a", 240}, {"b", 46}}), a3 = D({{"a", 3}, {"b", 7}});
    const Case cases[] = {
        {show(check_extended_gcd(a240, egcd_outputs(2, -9, 47, 14, -73))), "0.0"},
        {show(check_extended_gcd(a240, egcd_outputs(2, 14, -73, 14, -73))), "0.0"},  // any Bézout pair for (x, y)
        {show(check_extended_gcd(a3, egcd_outputs(1, -2, 1, 5, -2))), "0.0"},
        {show(check_extended_gcd(a3, egcd_outputs(1, -2, 1, 12, -5))), "1.0"},  // a Bézout pair, but x_min >= b/gcd
        {show(check_extended_gcd(a3, egcd_outputs(1, -2, 1, -2, 1))), "1.0"},   // x_min below 0
        {show(check_extended_gcd(a3, egcd_outputs(1, -2, 2, 5, -2))), "1.0"},   // not a Bézout pair
        {show(check_extended_gcd(a240, egcd_outputs(1, -9, 47, 14, -73))), "1.0"},  // not the gcd
        {show(check_extended_gcd(a240, egcd_outputs(2.0, -9, 47, 14, -73))), "1.0"},  // right value, not an int
        {show(check_extended_gcd(a240, egcd_outputs(2, -9, 47, 14, true))), "1.0"},   // a bool is no int
        {show(check_extended_gcd(a240, D({{"gcd", 2}, {"x", -9}}))), "1.0"},          // a missing output
        {show(check_extended_gcd(D({{"a", 240.0}, {"b", 46.0}}), egcd_outputs(2, -9, 47, 14, -73))), "0.0"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

TEST(CheckGcdLcm, HandMadeOutputs) {
    const PyValue nums = D({{"numbers", L({84, 36})}});
    const Case cases[] = {
        {show(check_gcd_lcm(nums, D({{"gcd", 12}, {"lcm", 252}}))), "0.0"},
        {show(check_gcd_lcm(D({{"numbers", L({84.0, 36.0})}}), D({{"gcd", 12}, {"lcm", 252}}))), "0.0"},
        {show(check_gcd_lcm(nums, D({{"gcd", 6}, {"lcm", 252}}))), "1.0"},   // a common divisor, cofactors 14 and 6
        {show(check_gcd_lcm(nums, D({{"gcd", 12}, {"lcm", 504}}))), "1.0"},  // a common multiple, multipliers 6 and 14
        {show(check_gcd_lcm(nums, D({{"gcd", 0}, {"lcm", 252}}))), "1.0"},   // refused before any division by it
        {show(check_gcd_lcm(nums, D({{"gcd", 12.0}, {"lcm", 252}}))), "1.0"},
        {show(check_gcd_lcm(nums, D({{"gcd", 12}, {"lcm", true}}))), "1.0"},
        {show(check_gcd_lcm(D({{"numbers", L({})}}), D({{"gcd", 12}, {"lcm", 252}}))), "1.0"},  // reduce of nothing
        {show(check_gcd_lcm(D({{"numbers", 5}}), D({{"gcd", 12}, {"lcm", 252}}))), "1.0"},      // not iterable
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

// Seeded inputs across the whole range: every body answer passes its check,
// and gcd and lcm agree with GMP's.
TEST(GcdBodies, PassTheirChecksOnSeededInputs) {
    std::mt19937_64 rng(42);
    std::uniform_int_distribution<int64_t> any(1, 1000000000000000), small(1, 5000);
    for (int round = 0; round < 300; ++round) {
        // small factors shared often, so the gcd is not always 1
        int64_t k = small(rng), a = k * (any(rng) / 5000), b = k * (any(rng) / 5000);
        if (a < 1 || b < 1) continue;
        PyValue result = dm::extended_gcd(a, b).value();
        EXPECT_EQ(show(check_extended_gcd(D({{"a", a}, {"b", b}}), result)), "0.0") << a << " " << b;

        std::vector<PyValue> entries;
        mpz_class g = 0, l = 1;
        for (int i = 0, n = 2 + static_cast<int>(small(rng) % 19); i < n; ++i) {
            int64_t x = round % 2 ? small(rng) * 36 : any(rng);
            entries.emplace_back(static_cast<double>(x));
            g = gcd(g, mpz_class(std::to_string(x)));
            l = lcm(l, mpz_class(std::to_string(x)));
        }
        PyValue numbers = py_list_from_vec(entries);
        PyValue gl = dm::gcd_lcm(numbers).value();
        EXPECT_EQ(show(check_gcd_lcm(D({{"numbers", numbers}}), gl)), "0.0");
        EXPECT_EQ(show(gl), "{'gcd': " + g.get_str() + ", 'lcm': " + l.get_str() + "}");
    }
}

}  // namespace
}  // namespace wy::dm::testing
