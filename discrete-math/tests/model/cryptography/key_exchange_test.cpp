// diffie_hellman and elgamal_encrypt through the engine's JSON entry with the real model.
#include <gtest/gtest.h>

#include <string>

#include "answer.hpp"

namespace wy::dm {
namespace {

using testing::expect_named_lines;

TEST(DiffieHellman, Exchanges) {
    const char* generator = "INVALID_INPUT: Diffie-Hellman key exchange: the generator g must satisfy 1 < g < p.";
    const char* not_prime = "INVALID_INPUT: Diffie-Hellman key exchange: p must be prime.";
    expect_named_lines("diffie_hellman", {
        {R"({"p": 23, "g": 5, "a": 6, "b": 15})", "A=8 B=19 shared=2"},  // the worked example
        {R"({"p": 23, "g": 22, "a": 6, "b": 15})", "A=1 B=22 shared=1"},  // g = p - 1
        {R"({"p": 23, "g": 5, "a": 1, "b": 22})", "A=5 B=1 shared=1"},    // a = 1 gives g; b = p - 1 gives 1
        {R"({"p": 23, "g": 5, "a": 50, "b": 15})", "A=8 B=19 shared=2"},  // 50 ≡ 6 (mod 22): unreduced, the same exchange
        {R"({"p": 3, "g": 2, "a": 1, "b": 1})", "A=2 B=2 shared=2"},      // the smallest prime admitted
        {R"({"p": 999999999999989, "g": 2, "a": 1000000000000000, "b": 1000000000000000})",
         "A=4096 B=4096 shared=201308567903648"},
        {R"({"p": 23, "g": 23, "a": 6, "b": 15})", generator},
        {R"({"p": 23, "g": 28, "a": 6, "b": 15})", generator},  // 28 ≡ 5 would do, but g itself is asked
        {R"({"p": 24, "g": 5, "a": 6, "b": 15})", not_prime},
        {R"({"p": 24, "g": 30, "a": 6, "b": 15})", not_prime},  // primality is tested first
        {R"({"p": 2, "g": 5, "a": 6, "b": 15})", "INVALID_INPUT: p: must be at least 3, got 2."},
        {R"({"p": 23, "g": 5, "a": 0, "b": 15})", "INVALID_INPUT: a: must be at least 1, got 0."},
    });
}

TEST(ElGamal, Encrypts) {
    const char* range = "INVALID_INPUT: ElGamal encryption: g and m must be between 1 and p - 1.";
    expect_named_lines("elgamal_encrypt", {
        {R"({"p": 23, "g": 5, "x": 6, "k": 3, "m": 10})", "h=8 c1=10 c2=14"},  // the worked example
        {R"({"p": 23, "g": 5, "x": 22, "k": 3, "m": 10})", "h=1 c1=10 c2=10"},  // x a multiple of p - 1
        {R"({"p": 23, "g": 5, "x": 6, "k": 44, "m": 10})", "h=8 c1=1 c2=10"},   // k a multiple of p - 1
        {R"({"p": 23, "g": 22, "x": 6, "k": 3, "m": 22})", "h=1 c1=22 c2=22"},  // g and m at p - 1
        {R"({"p": 3, "g": 2, "x": 1, "k": 1, "m": 1})", "h=2 c1=2 c2=2"},
        {R"({"p": 999999999999989, "g": 2, "x": 1000000000000000, "k": 1000000000000000, "m": 999999999999988})",
         "h=4096 c1=4096 c2=798691432096341"},
        {R"({"p": 23, "g": 23, "x": 6, "k": 3, "m": 10})", range},
        {R"({"p": 23, "g": 5, "x": 6, "k": 3, "m": 23})", range},
        {R"({"p": 24, "g": 30, "x": 6, "k": 3, "m": 10})", "INVALID_INPUT: ElGamal encryption: p must be prime."},
        {R"({"p": 2, "g": 5, "x": 6, "k": 3, "m": 10})", "INVALID_INPUT: p: must be at least 3, got 2."},
        {R"({"p": 23, "g": 5, "x": 0, "k": 3, "m": 10})", "INVALID_INPUT: x: must be at least 1, got 0."},
        {R"({"p": 23, "g": 5, "x": 6, "k": 1000000000000001, "m": 10})",
         "INVALID_INPUT: k: must be at most 1000000000000000, got 1000000000000001."},
    });
}

}  // namespace
}  // namespace wy::dm
