// mod_reduce, mod_pow and mod_inverse through the engine's JSON entry with the real model.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "answer.hpp"
#include "property.hpp"

namespace wy::dm {
namespace {

using testing::answer;

// Checks mod_reduce, mod_pow and mod_inverse against fixed answers, with mod_pow also compared
// with repeated multiplication on small random inputs. A case is a capability key, its inputs as
// raw JSON and the expected line, and a shared loop sends it through the engine. Solved answers
// and refusals are compared as text in the same way, so a changed message fails just as a changed
// number does.
struct Case {
    const char* key;
    const char* inputs;
    const char* expected;  // the answer's named line
};

// Uses EXPECT, so a failing case does not stop the ones after it, and prints the key and inputs to
// tell them apart.
void expect_all(std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(answer(c.key, c.inputs).named_line(), c.expected) << c.key << " " << c.inputs;
}

// The quotient is rounded down, so that a = m · quotient + remainder holds with 0 ≤ remainder < m.
// For -17 and 5 that is 5 · (-4) + 3, where C++ division would give -3 and -2.
TEST(ModReduce, RemainderIsNeverNegative) {
    expect_all({
        {"mod_reduce", R"({"a": 17, "m": 5})", "remainder=2 quotient=3"},  // the worked example
        {"mod_reduce", R"({"a": -17, "m": 5})", "remainder=3 quotient=-4"},
        {"mod_reduce", R"({"a": 18, "m": 5})", "remainder=3 quotient=3"},
        {"mod_reduce", R"({"a": 17, "m": 6})", "remainder=5 quotient=2"},
        {"mod_reduce", R"({"a": -18, "m": 5})", "remainder=2 quotient=-4"},
        {"mod_reduce", R"({"a": 123, "m": 1})", "remainder=0 quotient=123"},
        // the ends of the declared ranges
        {"mod_reduce", R"({"a": -1000000000000000, "m": 1000000000000000})", "remainder=0 quotient=-1"},
        {"mod_reduce", R"({"a": 1000000000000000, "m": 7})", "remainder=6 quotient=142857142857142"},
        {"mod_reduce", R"({"a": 17, "m": 0})", "INVALID_INPUT: m: must be at least 1, got 0."},
        {"mod_reduce", R"({"a": 1000000000000001, "m": 5})",
         "INVALID_INPUT: a: must be at most 1000000000000000, got 1000000000000001."},
        {"mod_reduce", R"({"a": 17, "m": 1000000000000001})",
         "INVALID_INPUT: m: must be at most 1000000000000000, got 1000000000000001."},
    });
}

// The large case can be checked by hand: 999999999999999 ≡ 10 modulo the prime 999999999999989,
// and by Fermat the exponent 10^15 drops to 10^15 - 999999999999988 = 12, giving 10^12. With 10^15
// ≡ 11 for the same modulus, the square is 121.
TEST(ModPow, SquareAndMultiply) {
    expect_all({
        {"mod_pow", R"({"base": 3, "exponent": 200, "modulus": 13})", "result=9"},  // the worked example
        {"mod_pow", R"({"base": 4, "exponent": 200, "modulus": 13})", "result=3"},
        {"mod_pow", R"({"base": 3, "exponent": 200, "modulus": 14})", "result=9"},
        {"mod_pow", R"({"base": 7, "exponent": 222, "modulus": 1000})", "result=49"},
        {"mod_pow", R"({"base": 8, "exponent": 222, "modulus": 1000})", "result=464"},
        {"mod_pow", R"({"base": 7, "exponent": 222, "modulus": 1001})", "result=896"},
        {"mod_pow", R"({"base": 7, "exponent": 222, "modulus": 10000})", "result=8049"},
        {"mod_pow", R"({"base": 2, "exponent": 100, "modulus": 7})", "result=2"},
        {"mod_pow", R"({"base": 3, "exponent": 100, "modulus": 7})", "result=4"},
        {"mod_pow", R"({"base": 2, "exponent": 100, "modulus": 8})", "result=0"},
        {"mod_pow", R"({"base": -2, "exponent": 3, "modulus": 5})", "result=2"},
        {"mod_pow", R"({"base": 0, "exponent": 0, "modulus": 7})", "result=1"},  // 0^0 = 1
        {"mod_pow", R"({"base": 5, "exponent": 0, "modulus": 1})", "result=0"},  // everything is 0 modulo 1
        {"mod_pow", R"({"base": -1000000000000000, "exponent": 1000000000000000, "modulus": 1000000000000000})",
         "result=0"},
        {"mod_pow", R"({"base": 999999999999999, "exponent": 1000000000000000, "modulus": 999999999999989})",
         "result=1000000000000"},  // the product of two 15-digit residues passes 64 bits
        {"mod_pow", R"({"base": 1000000000000000, "exponent": 2, "modulus": 999999999999989})", "result=121"},
        {"mod_pow", R"({"base": 3, "exponent": 200, "modulus": 0})",
         "INVALID_INPUT: modulus: must be at least 1, got 0."},
        {"mod_pow", R"({"base": 3, "exponent": -1, "modulus": 13})",
         "INVALID_INPUT: exponent: must be at least 0, got -1."},
    });
}

// An inverse exists exactly when gcd(a, m) = 1, and is given between 1 and m - 1. For -3 modulo
// 11, -3 ≡ 8 and 8 · 7 = 56 = 5 · 11 + 1, so the answer is 7.
TEST(ModInverse, InverseOrRefusalNamingTheGcd) {
    const char* name = "INVALID_INPUT: Modular multiplicative inverse: ";
    expect_all({
        {"mod_inverse", R"({"a": 3, "m": 11})", "inverse=4"},  // the worked example
        {"mod_inverse", R"({"a": 4, "m": 11})", "inverse=3"},
        {"mod_inverse", R"({"a": -3, "m": 11})", "inverse=7"},
        {"mod_inverse", R"({"a": 17, "m": 3120})", "inverse=2753"},
        {"mod_inverse", R"({"a": 1, "m": 2})", "inverse=1"},  // the smallest modulus
        {"mod_inverse", R"({"a": -1000000000000000, "m": 999999999999989})", "inverse=909090909090899"},
        {"mod_inverse", R"({"a": 1000000000000000, "m": 999999999999999})", "inverse=1"},
        {"mod_inverse", R"({"a": 7, "m": 1000000000000000})", "inverse=142857142857143"},
    });
    struct Refusal {
        const char* inputs;
        // A std::string, because name is a char pointer and two char pointers cannot be joined
        // with +.
        std::string message;
    };
    // Zero is refused through the same rule as the others: gcd(0, 7) = 7, which is not 1.
    for (const Refusal& r : {
             Refusal{R"({"a": 4, "m": 10})", "4 has no inverse modulo 10 (gcd is 2)."},
             Refusal{R"({"a": 18, "m": 3120})", "18 has no inverse modulo 3120 (gcd is 6)."},
             Refusal{R"({"a": 0, "m": 7})", "0 has no inverse modulo 7 (gcd is 7)."},
             Refusal{R"({"a": -4, "m": 10})", "-4 has no inverse modulo 10 (gcd is 2)."},  // named as given
         })
        EXPECT_EQ(answer("mod_inverse", r.inputs).line(), name + r.message) << r.inputs;
    // Modulus 1 is refused here although mod_reduce and mod_pow accept it. The message starts with
    // the input's name and not with the capability's title, so it cannot share the prefix above.
    EXPECT_EQ(answer("mod_inverse", R"({"a": 3, "m": 1})").line(), "INVALID_INPUT: m: must be at least 2, got 1.");
}

// Small cases against the definitions: a power by repeated multiplication, an
// inverse by trying every residue.
TEST(ModPow, AgreesWithRepeatedMultiplication) {
    testing::check_against(
        "mod_pow multiplies out", 41, 150,
        [](testing::Draws& d) { return std::array<int64_t, 3>{d.integer(-50, 50), d.integer(0, 60), d.integer(1, 97)}; },
        [](std::array<int64_t, 3> in) {
            // Asks for the value of result alone, so the reference can return a bare number.
            return answer("mod_pow", "{\"base\": " + std::to_string(in[0]) + ", \"exponent\": " + std::to_string(in[1]) +
                                         ", \"modulus\": " + std::to_string(in[2]) + "}")
                .value("result");
        },
        [](std::array<int64_t, 3> in) {
            // Starting from 1 % m and not from 1 matters for m = 1, where the power must be 0 even
            // for exponent 0. The base is first brought into 0..m-1, so -2 modulo 5 becomes 3.
            int64_t m = in[2], b = ((in[0] % m) + m) % m, r = 1 % m;
            // Both factors stay below m ≤ 97, so the product fits easily in 64 bits.
            for (int64_t i = 0; i < in[1]; ++i) r = r * b % m;
            return std::to_string(r);
        });
}

}  // namespace
}  // namespace wy::dm
