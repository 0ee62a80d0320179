// The Cryptography topic's checks handed answers no body would give, and the
// body refusals the engine's own bounds keep from the user.
#include <gtest/gtest.h>

#include "procedure_fixture.hpp"
#include "procedures/cryptography/cipher_letters.hpp"
#include "procedures/cryptography/cryptography.hpp"

namespace wy::dm {
namespace {

using namespace testing;

// Builds the input map the cipher checks read: the integers first, then message and mode as text.
// The key entry is added only when a key is passed, so the Caesar and affine maps hold no "key" at
// all, and Vigenère passes an empty number list instead.
InputMap cipher_inputs(const char* message, std::initializer_list<std::pair<const char*, int64_t>> numbers,
                       const char* mode, const char* key = nullptr) {
    InputMap m = int_inputs(numbers);
    m["message"] = CoercedInput{CoercedInput::Text{message}};
    m["mode"] = CoercedInput{CoercedInput::Text{mode}};
    if (key) m["key"] = CoercedInput{CoercedInput::Text{key}};
    return m;
}

// One hand-made answer to a check. The residual is 0.0 when the check must accept the outputs and
// 1.0 when it must reject them; why is printed only if the expectation fails.
struct Judged {
    const char* why;
    PyValue outputs;
    double residual;
};

// Judges several answers against the same inputs. Exact comparison of doubles is fine here because
// the expected residuals are just 0.0 and 1.0.
void expect_residuals(const char* key, const InputMap& in, std::initializer_list<Judged> cases) {
    for (const Judged& j : cases) EXPECT_EQ(residual_of(key, in, j.outputs), j.residual) << key << ": " << j.why;
}

TEST(CryptographyChecks, RejectWrongAnswers) {
    // n = 61·53 = 3233 and phi = 60·52 = 3120, and 17·2753 = 46801 = 15·3120 + 1. Adding 3120 to d
    // keeps that congruence, so only the range rule rejects it. 413 inverts 17 modulo lcm(60, 52)
    // = 780, since 17·413 = 7021 = 9·780 + 1, but leaves 781 modulo 3120.
    expect_residuals("rsa_keygen", int_inputs({{"p", 61}, {"q", 53}, {"e", 17}}), {
        {"right", D({{"n", 3233}, {"phi", 3120}, {"d", 2753}}), 0.0},
        {"d not reduced", D({{"n", 3233}, {"phi", 3120}, {"d", 2753 + 3120}}), 1.0},
        {"d modulo lambda", D({{"n", 3233}, {"phi", 3120}, {"d", 413}}), 1.0},
        {"wrong n", D({{"n", 3234}, {"phi", 3120}, {"d", 2753}}), 1.0},
    });
    // 65 + 3233 encrypts to the same c as 65, so encrypting back is not enough: m must also lie
    // below n.
    expect_residuals("rsa_decrypt_pq", int_inputs({{"c", 2790}, {"p", 61}, {"q", 53}, {"e", 17}}), {
        {"right", D({{"m", 65}, {"d", 2753}, {"n", 3233}}), 0.0},
        {"does not encrypt back", D({{"m", 66}, {"d", 2753}, {"n", 3233}}), 1.0},
        {"not reduced", D({{"m", 65 + 3233}, {"d", 2753}, {"n", 3233}}), 1.0},
    });
    // The half-result c^0 = 1 modulo the prime 2 would give m = 9 for c = 4.
    expect_residuals("rsa_decrypt_pq", int_inputs({{"c", 4}, {"p", 2}, {"q", 5}, {"e", 3}}), {
        {"right", D({{"m", 4}, {"d", 3}, {"n", 10}}), 0.0},
        {"the half-result 1 modulo 2", D({{"m", 9}, {"d", 3}, {"n", 10}}), 1.0},
    });
    // 2790.0 equals the right answer in value and is still rejected, so the type of c counts too.
    expect_residuals("rsa_encrypt", int_inputs({{"m", 65}, {"e", 17}, {"n", 3233}}), {
        {"right", D({{"c", 2790}}), 0.0}, {"wrong", D({{"c", 2791}}), 1.0}, {"a float", D({{"c", 2790.0}}), 1.0},
    });
    expect_residuals("rsa_decrypt", int_inputs({{"c", 2790}, {"d", 2753}, {"n", 3233}}), {
        {"right", D({{"m", 65}}), 0.0}, {"wrong", D({{"m", 64}}), 1.0},
    });
    // A = 5^6 mod 23 = 8 and B = 5^15 mod 23 = 19. Swapping them leaves the shared value at 2, so
    // each public value has to be tied to its own exponent.
    expect_residuals("diffie_hellman", int_inputs({{"p", 23}, {"g", 5}, {"a", 6}, {"b", 15}}), {
        {"right", D({{"A", 8}, {"B", 19}, {"shared", 2}}), 0.0},
        {"wrong shared", D({{"A", 8}, {"B", 19}, {"shared", 3}}), 1.0},
        {"public values swapped", D({{"A", 19}, {"B", 8}, {"shared", 2}}), 1.0},
        {"a bool shared", D({{"A", 8}, {"B", 19}, {"shared", true}}), 1.0},
    });
    // h = 5^6 mod 23 = 8, c1 = 5^3 mod 23 = 10, and c2 = 10·8^3 mod 23 = 10·6 mod 23 = 14.
    expect_residuals("elgamal_encrypt", int_inputs({{"p", 23}, {"g", 5}, {"x", 6}, {"k", 3}, {"m", 10}}), {
        {"right", D({{"h", 8}, {"c1", 10}, {"c2", 14}}), 0.0},
        {"c2 decrypts to another message", D({{"h", 8}, {"c1", 10}, {"c2", 15}}), 1.0},
        {"wrong c1", D({{"h", 8}, {"c1", 11}, {"c2", 14}}), 1.0},
        {"wrong h", D({{"h", 9}, {"c1", 10}, {"c2", 14}}), 1.0},
    });
    expect_residuals("caesar_cipher", cipher_inputs("Hello!", {{"shift", 3}}, "encrypt"), {
        {"right", D({{"result", "KHOOR"}}), 0.0},
        {"punctuation kept", D({{"result", "KHOOR!"}}), 1.0},
        {"lower case", D({{"result", "khoor"}}), 1.0},
    });
    // Encryption maps x to 5x + 8 modulo 26, so F = 5 gives 33 mod 26 = 7 = H. Decryption
    // multiplies x - 8 by 21, the inverse of 5, which turns the same F into P.
    expect_residuals("affine_cipher", cipher_inputs("AFFINE", {{"a", 5}, {"b", 8}}, "encrypt"), {
        {"right", D({{"result", "IHHWVC"}}), 0.0}, {"decrypted instead", D({{"result", "OPPABU"}}), 1.0},
    });
    // The key moves on only at letters. The A after the first space is the seventh letter and
    // takes E from LEMON, giving E; if the space used up a key letter, it would take M and give M.
    expect_residuals("vigenere_cipher", cipher_inputs("ATTACK AT DAWN", {}, "encrypt", "LEMON"), {
        {"right", D({{"result", "LXFOPVEFRNHR"}}), 0.0},
        {"the key advanced over spaces", D({{"result", "LXFOPVMHOEIB"}}), 1.0},
    });
}

// Letters come back as positions from A = 0 to Z = 25. ß becomes SS in upper case, hence the two
// 18s.
TEST(CipherLetters, UpperCaseThenAToZ) {
    EXPECT_EQ(show(cipher_letters(PyValue("Hi, 2ß!"))), "[7, 8, 18, 18]");
    // None of these characters lies in a to z, so filtering before the change to upper case would
    // lose them all.
    EXPECT_EQ(show(cipher_letters(PyValue("ﬁ ı ſ"))), "[5, 8, 8, 18]");  // the ligature, dotless i, long s
    // É stays outside A to Z and is dropped, not reduced to E; only the T remains.
    EXPECT_EQ(show(cipher_letters(PyValue("été 42"))), "[19]");
    EXPECT_EQ(show(cipher_letters(PyValue(""))), "[]");
}

// The bodies are called directly here, so their own range checks have to answer.
TEST(CryptographyBodies, RefuseWhatTheEngineKeepsOut) {
    EXPECT_EQ(refusal_of(caesar_cipher(PyValue("HI"), big("1000001"), PyValue("encrypt"))),
              "shift must be at most 1000000 in size");
    EXPECT_EQ(refusal_of(affine_cipher(PyValue("HI"), PyValue(2.5), PyValue(3), PyValue("encrypt"))),
              "a must be a whole number");
    EXPECT_EQ(refusal_of(rsa_keygen(PyValue(61), PyValue(53), PyValue(1))), "e must be at least 2");
    EXPECT_EQ(refusal_of(rsa_decrypt_pq(PyValue(-1), PyValue(61), PyValue(53), PyValue(17))), "c must be at least 0");
    // Every power of 1 is 1, so g = 1 would make the shared value 1 whatever the exponents.
    EXPECT_EQ(refusal_of(diffie_hellman(PyValue(23), PyValue(1), PyValue(6), PyValue(15))), "g must be at least 2");
    // Any text but "encrypt" decrypts; the engine admits only the two choices.
    EXPECT_EQ(show(caesar_cipher(PyValue("KHOOR"), PyValue(3), PyValue("other"))), "{'result': 'HELLO'}");
}

}  // namespace
}  // namespace wy::dm
