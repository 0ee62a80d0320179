// caesar_cipher, affine_cipher and vigenere_cipher through the engine's JSON
// entry with the real model: worked examples, refusals, and round trips on
// messages that lose characters (lower case, digits, punctuation, letters
// that upper-case to two capitals).
#include <gtest/gtest.h>

#include <string>

#include "answer.hpp"
#include "json/json.hpp"

namespace wy::dm {
namespace {

using testing::answer;

std::string caesar(const std::string& message, int64_t shift, const char* mode) {
    return answer("caesar_cipher", "{\"message\": " + json_quote(message) + ", \"shift\": " + std::to_string(shift) +
                                       ", \"mode\": \"" + mode + "\"}")
        .line();
}
std::string affine(const std::string& message, int64_t a, int64_t b, const char* mode) {
    return answer("affine_cipher", "{\"message\": " + json_quote(message) + ", \"a\": " + std::to_string(a) +
                                       ", \"b\": " + std::to_string(b) + ", \"mode\": \"" + mode + "\"}")
        .line();
}
std::string vigenere(const std::string& message, const std::string& key, const char* mode) {
    return answer("vigenere_cipher", "{\"message\": " + json_quote(message) + ", \"key\": " + json_quote(key) +
                                         ", \"mode\": \"" + mode + "\"}")
        .line();
}
// A text output as its JSON string.
std::string q(const char* s) { return std::string("\"") + s + "\""; }

TEST(CaesarCipher, Shifts) {
    const std::string no_letters = "INVALID_INPUT: Caesar (shift) cipher: the message has no letters.";
    struct Case {
        const char* message;
        int64_t shift;
        const char* mode;
        std::string expected;
    };
    for (const Case& c : {
             Case{"HELLO WORLD", 3, "encrypt", q("KHOORZRUOG")},  // the worked example
             Case{"KHOOR", 3, "decrypt", q("HELLO")},
             Case{"hello world", 0, "encrypt", q("HELLOWORLD")},
             Case{"HELLO", -3, "encrypt", q("EBIIL")}, Case{"HELLO", 23, "encrypt", q("EBIIL")},  // -k is 26 - k
             Case{"HELLO", 3, "decrypt", q("EBIIL")},  // decrypting with k is encrypting with -k
             Case{"HELLO", 1000000, "encrypt", q("VSZZC")}, Case{"HELLO", -1000000, "encrypt", q("TQXXA")},
             Case{"ß", 3, "encrypt", q("VV")},  // one character, two letters
             Case{"ﬁ", 1, "encrypt", q("GJ")}, Case{"été", 1, "encrypt", q("U")},  // É is no letter A-Z
             Case{"2024, 42!", 3, "encrypt", no_letters}, Case{"", 3, "decrypt", no_letters},
             Case{"HELLO", 1000001, "encrypt", "INVALID_INPUT: shift: must be at most 1000000, got 1000001."},
         })
        EXPECT_EQ(caesar(c.message, c.shift, c.mode), c.expected) << c.message << " " << c.shift << " " << c.mode;
    EXPECT_EQ(answer("caesar_cipher", R"({"message": "HI", "shift": 1, "mode": "ENCRYPT"})").line(), q("IJ"));
    EXPECT_EQ(answer("caesar_cipher", R"({"message": "HI", "shift": 1, "mode": "scramble"})").outcome, "INVALID_INPUT");
}

TEST(AffineCipher, MapsEveryLetterAffinely) {
    const std::string name = "INVALID_INPUT: Affine cipher: ";
    struct Case {
        const char* message;
        int64_t a, b;
        const char* mode;
        std::string expected;
    };
    for (const Case& c : {
             Case{"AFFINE CIPHER", 5, 8, "encrypt", q("IHHWVCSWFRCP")},  // the worked example
             Case{"IHHWVCSWFRCP", 5, 8, "decrypt", q("AFFINECIPHER")},
             Case{"AFFINE CIPHER", -21, 8, "encrypt", q("IHHWVCSWFRCP")},  // -21 ≡ 5
             Case{"AFFINE CIPHER", 5, 34, "encrypt", q("IHHWVCSWFRCP")},   // 34 ≡ 8
             Case{"HELLO", 1, 3, "encrypt", q("KHOOR")},                   // a = 1 is a Caesar shift
             Case{"Hello", 1, 0, "decrypt", q("HELLO")},
             Case{"ABC", 25, 0, "decrypt", q("AZY")},  // 25 is its own inverse
             Case{"HELLO", 999997, 1000000, "encrypt", q("NGFFM")},  // the ends of the declared ranges
             Case{"HELLO", -999997, -1000000, "encrypt", q("NUVVO")},
             Case{"HELLO", 4, 8, "encrypt", name + "a must be coprime to 26."},
             Case{"HELLO", 13, 8, "encrypt", name + "a must be coprime to 26."},
             Case{"HELLO", 0, 8, "decrypt", name + "a must be coprime to 26."},
             Case{"123", 2, 8, "encrypt", name + "a must be coprime to 26."},  // the multiplier is tested first
             Case{"123", 3, 8, "encrypt", name + "the message has no letters."},
             Case{"HELLO", 5, -1000001, "encrypt", "INVALID_INPUT: b: must be at least -1000000, got -1000001."},
         })
        EXPECT_EQ(affine(c.message, c.a, c.b, c.mode), c.expected) << c.message << " " << c.a << " " << c.b;
}

TEST(VigenereCipher, AddsTheRepeatingKey) {
    const std::string name = "INVALID_INPUT: Vigenère cipher: ";
    const std::string bad_key = name + "the key must be letters A-Z only.";
    struct Case {
        const char* message;
        const char* key;
        const char* mode;
        std::string expected;
    };
    for (const Case& c : {
             Case{"ATTACK AT DAWN", "LEMON", "encrypt", q("LXFOPVEFRNHR")},  // the worked example
             Case{"LXFOPVEFRNHR", "LEMON", "decrypt", q("ATTACKATDAWN")},
             Case{"ATTACKATDAWN", " lemon ", "encrypt", q("LXFOPVEFRNHR")},  // spaces do not use key letters
             Case{"HELLO", "D", "encrypt", q("KHOOR")},                        // one letter: a Caesar shift
             Case{"ATTACK", "AAA", "encrypt", q("ATTACK")}, Case{"HI", "LONGKEYWORD", "encrypt", q("SW")},
             Case{"HELLO", "LE MON", "encrypt", bad_key}, Case{"HELLO", "LEM-ON", "encrypt", bad_key},
             Case{"HELLO", "LEMON1", "encrypt", bad_key}, Case{"HELLO", "   ", "encrypt", bad_key},
             Case{"HELLO", "123", "encrypt", bad_key}, Case{"HELLO", "ß", "encrypt", bad_key},
             Case{"!!!", "123", "encrypt", bad_key},  // the key is judged first
             Case{"!!!", "KEY", "encrypt", name + "the message has no letters."},
         })
        EXPECT_EQ(vigenere(c.message, c.key, c.mode), c.expected) << c.message << " / " << c.key;
}

// Encrypting and then decrypting the result gives back the message's letters
// as capitals, whatever else the message held.
TEST(ClassicalCiphers, RoundTrips) {
    struct Message {
        const char* text;
        const char* letters;  // the capitals the round trip gives back, nullptr when refused
    };
    const Message messages[] = {
        {"attack at dawn", "ATTACKATDAWN"},
        {"Hello, World! (2024)", "HELLOWORLD"},
        {"Straße", "STRASSE"},
        {"ﬁne ﬁsh", "FINEFISH"},
        {"ça déjà vu", "ADJVU"},
        {"0123456789", nullptr},
        {"...?!", nullptr},
    };
    for (const Message& m : messages) {
        SCOPED_TRACE(m.text);
        std::string c1 = caesar(m.text, 11, "encrypt");
        std::string c2 = affine(m.text, 7, 3, "encrypt");
        std::string c3 = vigenere(m.text, "LEMON", "encrypt");
        if (!m.letters) {
            EXPECT_EQ(c1, "INVALID_INPUT: Caesar (shift) cipher: the message has no letters.");
            EXPECT_EQ(c2, "INVALID_INPUT: Affine cipher: the message has no letters.");
            EXPECT_EQ(c3, "INVALID_INPUT: Vigenère cipher: the message has no letters.");
            continue;
        }
        auto text_of = [](const std::string& json) { return json.substr(1, json.size() - 2); };
        EXPECT_EQ(caesar(text_of(c1), 11, "decrypt"), q(m.letters));
        EXPECT_EQ(affine(text_of(c2), 7, 3, "decrypt"), q(m.letters));
        EXPECT_EQ(vigenere(text_of(c3), "LEMON", "decrypt"), q(m.letters));
    }
}

}  // namespace
}  // namespace wy::dm
