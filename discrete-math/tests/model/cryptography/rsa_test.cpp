// The four RSA capabilities through the engine's JSON entry with the real
// model, on one textbook key (p = 61, q = 53, e = 17: n = 3233, d = 2753).
#include <gtest/gtest.h>

#include <string>

#include "answer.hpp"

namespace wy::dm {
namespace {

using testing::answer;
using testing::expect_named_lines;

TEST(RsaKeygen, KeyFromThePrimes) {
    const char* e_refused = "INVALID_INPUT: RSA key from p, q and e: e must satisfy 1 < e < phi(n) and gcd(e, phi(n)) = 1.";
    expect_named_lines("rsa_keygen", {
        {R"({"p": 61, "q": 53, "e": 17})", "n=3233 phi=3120 d=2753"},  // the worked example
        {R"({"p": 61, "q": 53, "e": 3119})", "n=3233 phi=3120 d=3119"},  // e = phi - 1 is its own inverse
        {R"({"p": 2, "q": 5, "e": 3})", "n=10 phi=4 d=3"},
        {R"({"p": 999999999999989, "q": 999999999999947, "e": 65537})",
         "n=999999999999936000000000000583 phi=999999999999934000000000000648 d=602987625310853286113187970545"},
        {R"({"p": 2, "q": 3, "e": 2})", e_refused},  // phi = 2 leaves no e
        {R"({"p": 61, "q": 53, "e": 18})", e_refused},  // even, and phi is even
        {R"({"p": 61, "q": 53, "e": 3120})", e_refused},
        {R"({"p": 61, "q": 53, "e": 3121})", e_refused},
        {R"({"p": 61, "q": 57, "e": 17})", "INVALID_INPUT: RSA key from p, q and e: q must be prime."},
        {R"({"p": 62, "q": 57, "e": 17})", "INVALID_INPUT: RSA key from p, q and e: p must be prime."},  // p first
        {R"({"p": 61, "q": 61, "e": 17})", "INVALID_INPUT: RSA key from p, q and e: p and q must be different primes."},
        {R"({"p": 1, "q": 53, "e": 17})", "INVALID_INPUT: p: must be at least 2, got 1."},
        {R"({"p": 61, "q": 53, "e": 1000000000000001})",
         "INVALID_INPUT: e: must be at most 1000000000000000, got 1000000000000001."},
    });
    EXPECT_EQ(answer("rsa_keygen", R"({"p": 61, "q": 53})").outcome, "NEEDS_INPUT");
}

TEST(RsaEncryptDecrypt, OnePowerEachWay) {
    expect_named_lines("rsa_encrypt", {
        {R"({"m": 65, "e": 17, "n": 3233})", "c=2790"},  // the worked example
        {R"({"m": 3232, "e": 17, "n": 3233})", "c=3232"},  // n - 1, the largest message
        {R"({"m": 0, "e": 17, "n": 3233})", "c=0"}, {R"({"m": 1, "e": 99, "n": 3233})", "c=1"},
        {R"({"m": 42, "e": 1, "n": 3233})", "c=42"},
        {R"({"m": 1, "e": 5, "n": 2})", "c=1"},      // the smallest modulus
        {R"({"m": 5, "e": 3, "n": 12})", "c=5"},     // no key behind n = 12: still the power
        {R"({"m": 999999999999999, "e": 1000000000000000, "n": 1000000000000000})", "c=1"},
        {R"({"m": 3233, "e": 17, "n": 3233})", "INVALID_INPUT: RSA encryption: the message m must satisfy 0 <= m < n."},
        {R"({"m": 4000, "e": 17, "n": 3233})", "INVALID_INPUT: RSA encryption: the message m must satisfy 0 <= m < n."},
        {R"({"m": 65, "e": 0, "n": 3233})", "INVALID_INPUT: e: must be at least 1, got 0."},
        {R"({"m": 65, "e": 17, "n": 1})", "INVALID_INPUT: n: must be at least 2, got 1."},
    });
    expect_named_lines("rsa_decrypt", {
        {R"({"c": 2790, "d": 2753, "n": 3233})", "m=65"},  // gives back the message encrypted above
        {R"({"c": 0, "d": 2753, "n": 3233})", "m=0"},
        {R"({"c": 3232, "d": 2753, "n": 3233})", "m=3232"},
        {R"({"c": 3233, "d": 2753, "n": 3233})",
         "INVALID_INPUT: RSA decryption: the ciphertext c must satisfy 0 <= c < n."},
        {R"({"c": -1, "d": 2753, "n": 3233})", "INVALID_INPUT: c: must be at least 0, got -1."},
    });
}

TEST(RsaDecryptPq, ByTheChineseRemainderTheorem) {
    expect_named_lines("rsa_decrypt_pq", {
        {R"({"c": 2790, "p": 61, "q": 53, "e": 17})", "m=65 d=2753 n=3233"},  // the worked example
        {R"({"c": 2790, "p": 53, "q": 61, "e": 17})", "m=65 d=2753 n=3233"},  // the primes in either order
        {R"({"c": 0, "p": 61, "q": 53, "e": 17})", "m=0 d=2753 n=3233"},
        {R"({"c": 1, "p": 61, "q": 53, "e": 17})", "m=1 d=2753 n=3233"},
        {R"({"c": 3232, "p": 61, "q": 53, "e": 17})", "m=3232 d=2753 n=3233"},
        // The prime 2: d mod (2 - 1) = 0 must not turn an even ciphertext's half-result into 1.
        {R"({"c": 4, "p": 2, "q": 5, "e": 3})", "m=4 d=3 n=10"},
        {R"({"c": 7, "p": 5, "q": 2, "e": 3})", "m=3 d=3 n=10"},
        {R"({"c": 0, "p": 2, "q": 5, "e": 3})", "m=0 d=3 n=10"},
        {R"({"c": 3233, "p": 61, "q": 53, "e": 17})",
         "INVALID_INPUT: RSA decryption from p, q and e (CRT): the ciphertext c must satisfy 0 <= c < n."},
        {R"({"c": 5000, "p": 62, "q": 53, "e": 17})",  // the key is derived before c is looked at
         "INVALID_INPUT: RSA decryption from p, q and e (CRT): p must be prime."},
    });
}

// Every even and odd ciphertext under keys with the prime 2 and with odd primes:
// decryption from the primes gives the plaintext that encrypts back to c.
TEST(RsaDecryptPq, EveryCiphertextEncryptsBack) {
    struct Key {
        int p, q, e;
    };
    for (const Key& k : {Key{2, 5, 3}, Key{2, 11, 3}, Key{3, 11, 3}, Key{7, 13, 5}, Key{61, 53, 17}}) {
        const int n = k.p * k.q;
        for (int c = 0; c < n; c += (n > 200 ? 37 : 1)) {
            std::string in = "{\"c\": " + std::to_string(c) + ", \"p\": " + std::to_string(k.p) + ", \"q\": " +
                             std::to_string(k.q) + ", \"e\": " + std::to_string(k.e) + "}";
            testing::Answer a = answer("rsa_decrypt_pq", in);
            ASSERT_EQ(a.outcome, "SOLVED") << in << " " << a.message;
            int64_t m = std::stoll(a.value("m")), back = 1;
            for (int i = 0; i < k.e; ++i) back = back * m % n;
            EXPECT_EQ(back, c) << in;
        }
    }
}

}  // namespace
}  // namespace wy::dm
