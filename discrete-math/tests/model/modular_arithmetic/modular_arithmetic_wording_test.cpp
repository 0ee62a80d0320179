// Questions about the Modular arithmetic topic in a user's own words, none of them a
// documented question: each reads as its capability with its inputs and is
// answered. Numbers placed by a documented wording come as integers; written
// assignments ("p = 23") as floats, which coercion makes whole.
#include <gtest/gtest.h>

#include "worded.hpp"

namespace wy::dm {
namespace {

using testing::Worded;

// Pairs free-form questions with the reading and the answer they must produce. The table is the
// shared input of both tests: one passes it to the check of capability, inputs and answer, the
// other to the check that no question is a documented one. A new row is therefore held to both,
// and needs wording that is not already in the documentation.
const Worded kWorded[] = {
    {"What is -23 modulo 7?", "mod_reduce",
     R"({"a":-23,"m":7})", "remainder", "5"},
    {"Reduce 100 modulo 9.", "mod_reduce",
     R"({"a":100,"m":9})", "remainder", "1"},
    {"Find the remainder of 45 divided by 8.", "mod_reduce",
     R"({"a":45,"m":8})", "remainder", "5"},
    {"What is 1000 mod 37?", "mod_reduce",
     R"({"a":1000,"m":37})", "remainder", "1"},
    {"Find the remainder when 2024 is divided by 7.", "mod_reduce",
     R"({"a":2024,"m":7})", "remainder", "1"},
    {"Compute 7 to the power 100 modulo 13.", "mod_pow",
     R"({"base":7,"exponent":100,"modulus":13})", "result", "9"},
    {"What is 5 raised to the power 117 mod 19?", "mod_pow",
     R"({"base":5,"exponent":117,"modulus":19})", "result", "1"},
    {"Find the last 3 digits of 3^222.", "mod_pow",
     R"({"base":3,"exponent":222,"modulus":1000})", "result", "609"},
    {"What is the remainder when 5^100 is divided by 12?", "mod_pow",
     R"({"base":5,"exponent":100,"modulus":12})", "result", "1"},
    {"Compute 2 to the power 1000 modulo 1000007.", "mod_pow",
     R"({"base":2,"exponent":1000,"modulus":1000007})", "result", "783922"},
    {"What is the inverse of 7 mod 26?", "mod_inverse",
     R"({"a":7,"m":26})", "inverse", "15"},
    {"Find the modular inverse of 5 modulo 12.", "mod_inverse",
     R"({"a":5,"m":12})", "inverse", "5"},
    {"Find the inverse of 10 modulo 17.", "mod_inverse",
     R"({"a":10,"m":17})", "inverse", "12"},
    {"What is 7^-1 mod 40?", "mod_inverse",
     R"({"a":7,"m":40})", "inverse", "23"},
    {"multiplicative inverse of a = 7 mod m = 40", "mod_inverse",
     R"({"a":7.0,"m":40.0})", "inverse", "23"},
    {"Find the multiplicative order of 10 modulo 13.", "multiplicative_order",
     R"({"a":10,"n":13})", "order", "6"},
    {"What is the order of 5 mod 17?", "multiplicative_order",
     R"({"a":5,"n":17})", "order", "16"},
    {"What is the order of 3 modulo 11?", "multiplicative_order",
     R"({"a":3,"n":11})", "order", "5"},
    {"Find the multiplicative order of 9 mod 100.", "multiplicative_order",
     R"({"a":9,"n":100})", "order", "10"},
    {"Find the multiplicative order of 2 modulo 1000003.", "multiplicative_order",
     R"({"a":2,"n":1000003})", "order", "1000002"},
    {"Find x such that 4x ≡ 2 (mod 6).", "linear_congruence",
     R"({"a":4,"b":2,"m":6})", "smallest", "2"},
    {"Solve 5x ≡ 3 (mod 11).", "linear_congruence",
     R"({"a":5,"b":3,"m":11})", "smallest", "5"},
    {"Solve 7x = 1 mod 26.", "linear_congruence",
     R"({"a":7,"b":1,"m":26})", "smallest", "15"},
    {"Solve 9x ≡ 6 (mod 15).", "linear_congruence",
     R"({"a":9,"b":6,"m":15})", "smallest", "4"},
    {"Find x such that 12x ≡ 18 (mod 30).", "linear_congruence",
     R"({"a":12,"b":18,"m":30})", "smallest", "4"},
    {"Use the Chinese remainder theorem with residues [1, 2, 3] and moduli [5, 7, 9].", "crt",
     R"({"residues":[1,2,3],"moduli":[5,7,9]})", "x", "156"},
    {"Find x with the remainders [3, 1, 2] modulo [4, 5, 7].", "crt",
     R"({"residues":[3,1,2],"moduli":[4,5,7]})", "x", "51"},
    {"Use the Chinese remainder theorem with residues [1, 3] and moduli [4, 6].", "crt",
     R"({"residues":[1,3],"moduli":[4,6]})", "x", "9"},
    {"Find x with the remainders [2, 4] modulo [5, 7].", "crt",
     R"({"residues":[2,4],"moduli":[5,7]})", "x", "32"},
    {"Use the Chinese remainder theorem with residues [0, 0, 1] and moduli [2, 3, 5].", "crt",
     R"({"residues":[0,0,1],"moduli":[2,3,5]})", "x", "6"},
    {"Solve 5^x ≡ 8 (mod 23).", "discrete_log",
     R"({"base":5,"target":8,"modulus":23})", "x", "6"},
    {"Find the discrete logarithm of 9 to the base 2 modulo 13.", "discrete_log",
     R"({"base":2,"target":9,"modulus":13})", "x", "8"},
    {"Find the smallest x with 2^x ≡ 5 (mod 11).", "discrete_log",
     R"({"base":2,"target":5,"modulus":11})", "x", "4"},
    {"Find the discrete log of 5 to the base 3 modulo 11.", "discrete_log",
     R"({"base":3,"target":5,"modulus":11})", "x", "3"},
    {"Solve 2^x ≡ 3 (mod 101).", "discrete_log",
     R"({"base":2,"target":3,"modulus":101})", "x", "69"},
    {"Find a primitive root modulo 13.", "primitive_root",
     R"({"p":13})", "root", "2"},
    {"What is the smallest generator modulo 31?", "primitive_root",
     R"({"p":31})", "root", "3"},
    {"Find the smallest primitive root modulo 101.", "primitive_root",
     R"({"p":101})", "root", "2"},
    {"What is the primitive root of 7?", "primitive_root",
     R"({"p":7})", "root", "3"},
    {"Find a primitive root modulo 65537.", "primitive_root",
     R"({"p":65537})", "root", "3"},
};

// The expected values follow from the inputs and can be checked by hand. For 12x ≡ 18 (mod 30), x
// = 4 gives 48 = 30 + 18, and since gcd(12, 30) = 6 the solutions repeat every 5, which makes 4
// the smallest. For residues [1, 3] and moduli [4, 6], which share the factor 2, x = 9 leaves 1
// and 3.
TEST(ModularArithmeticWording, ReadsCapabilityAndInputsAndAnswers) { testing::expect_read(kWorded); }

// Keeps the table honest: a question copied from the documentation would show that a known wording
// is recognised, not that a new one is understood. If a wording here is later documented, its row
// has to be reworded.
TEST(ModularArithmeticWording, NoneIsADocumentedQuestion) { testing::expect_none_documented(kWorded); }

}  // namespace
}  // namespace wy::dm
