// Questions about the Cryptography topic in a user's own words, none of them a
// documented question: each reads as its capability with its inputs and is
// answered. Numbers placed by a documented wording come as integers; written
// assignments ("p = 23") as floats, which coercion makes whole.
#include <gtest/gtest.h>

#include "worded.hpp"

namespace wy::dm {
namespace {

using testing::Worded;

// Each row holds the question, the key of the capability it should reach, the inputs as a JSON
// object, the name of one output and that output's value. The value is JSON text too, so numbers
// stand bare and letters keep their quotes, as in "\"HELLO\"". A capability with several outputs
// is checked on the named one alone: the ElGamal rows look at c2, not at h or c1. The inputs hold
// what was read from the sentence and not a tidied form, so the space in HELLO WORLD and the
// lower-case key lemon stay, though the results have neither.
const Worded kWorded[] = {
    {"Diffie-Hellman key exchange with p = 97, g = 5, a = 36, b = 58: find the shared secret.", "diffie_hellman",
     R"({"p":97,"g":5,"a":36,"b":58})", "shared", "75"},
    {"Alice and Bob use p = 11 and g = 2 with secrets a = 3 and b = 4. What is their shared key?", "diffie_hellman",
     R"({"p":11,"g":2,"a":3,"b":4})", "shared", "4"},
    {"Diffie-Hellman with p = 29, g = 2 and secret exponents a = 5, b = 7: what is the shared secret?", "diffie_hellman",
     R"({"p":29.0,"g":2.0,"a":5.0,"b":7.0})", "shared", "12"},
    {"Compute the Diffie Hellman shared secret with p = 11, g = 2, a = 3, b = 4.", "diffie_hellman",
     R"({"p":11.0,"g":2.0,"a":3.0,"b":4.0})", "shared", "4"},
    {"Alice and Bob use p = 353 and g = 3 with secrets a = 97 and b = 233. What is their shared key?", "diffie_hellman",
     R"({"p":353,"g":3,"a":97,"b":233})", "shared", "160"},
    {"ElGamal encryption with p = 29, g = 2, x = 5, k = 4 and m = 7: find the ciphertext.", "elgamal_encrypt",
     R"({"p":29,"g":2,"x":5,"k":4,"m":7})", "c2", "16"},
    {"ElGamal encryption with p = 31, g = 3, x = 4, k = 9 and m = 12: find the ciphertext.", "elgamal_encrypt",
     R"({"p":31,"g":3,"x":4,"k":9,"m":12})", "c2", "6"},
    {"ElGamal encryption with p = 23, g = 5, x = 6, k = 3, m = 10", "elgamal_encrypt",
     R"({"p":23.0,"g":5.0,"x":6.0,"k":3.0,"m":10.0})", "c2", "14"},
    {"ElGamal encryption with p = 467, g = 2, x = 127, k = 213 and m = 100: find the ciphertext.", "elgamal_encrypt",
     R"({"p":467,"g":2,"x":127,"k":213,"m":100})", "c2", "375"},
    {"ElGamal encryption with p = 107, g = 2, x = 67, k = 45 and m = 66: find the ciphertext.", "elgamal_encrypt",
     R"({"p":107,"g":2,"x":67,"k":45,"m":66})", "c2", "9"},
    {"RSA key generation with p = 11, q = 13 and e = 7.", "rsa_keygen",
     R"({"p":11,"q":13,"e":7})", "d", "103"},
    {"Compute the RSA private exponent for p = 5, q = 11 and e = 3.", "rsa_keygen",
     R"({"p":5,"q":11,"e":3})", "d", "27"},
    {"RSA key generation with p = 1009, q = 1013 and e = 65537.", "rsa_keygen",
     R"({"p":1009,"q":1013,"e":65537})", "d", "832193"},
    {"Compute the RSA private exponent for p = 3, q = 11 and e = 7.", "rsa_keygen",
     R"({"p":3,"q":11,"e":7})", "d", "3"},
    {"RSA key generation with p = 17, q = 11 and e = 7.", "rsa_keygen",
     R"({"p":17,"q":11,"e":7})", "d", "23"},
    {"RSA encrypt m = 9 with e = 7 and n = 143.", "rsa_encrypt",
     R"({"m":9,"e":7,"n":143})", "c", "48"},
    {"Encrypt the message 42 with RSA: e = 17, n = 3233.", "rsa_encrypt",
     R"({"m":42,"e":17,"n":3233})", "c", "2557"},
    {"RSA encrypt m = 1234 with e = 65537 and n = 1022117.", "rsa_encrypt",
     R"({"m":1234,"e":65537,"n":1022117})", "c", "412611"},
    {"Encrypt the message 5 with RSA: e = 3, n = 33.", "rsa_encrypt",
     R"({"m":5,"e":3,"n":33})", "c", "26"},
    {"Encrypt the message 88 with RSA: e = 7, n = 187.", "rsa_encrypt",
     R"({"m":88,"e":7,"n":187})", "c", "11"},
    {"RSA decrypt c = 11 with d = 23 and n = 187.", "rsa_decrypt",
     R"({"c":11,"d":23,"n":187})", "m", "88"},
    {"Decrypt the RSA ciphertext c = 123 using d = 103 and n = 143.", "rsa_decrypt",
     R"({"c":123,"d":103,"n":143})", "m", "85"},
    {"Decrypt c = 855 with the RSA private key d = 2753 and n = 3233.", "rsa_decrypt",
     R"({"c":855,"d":2753,"n":3233})", "m", "123"},
    {"RSA decrypt c = 26 with d = 7 and n = 33.", "rsa_decrypt",
     R"({"c":26,"d":7,"n":33})", "m", "5"},
    {"Decrypt the RSA ciphertext c = 2557 using d = 2753 and n = 3233.", "rsa_decrypt",
     R"({"c":2557,"d":2753,"n":3233})", "m", "42"},
    {"RSA decrypt c = 11 using the primes p = 11, q = 17 and e = 7.", "rsa_decrypt_pq",
     R"({"c":11,"p":11,"q":17,"e":7})", "m", "88"},
    {"Decrypt c = 855 knowing the RSA primes p = 61, q = 53 and e = 17.", "rsa_decrypt_pq",
     R"({"c":855,"p":61,"q":53,"e":17})", "m", "123"},
    {"RSA decrypt c = 26 using the primes p = 3, q = 11 and e = 3.", "rsa_decrypt_pq",
     R"({"c":26,"p":3,"q":11,"e":3})", "m", "5"},
    {"Decrypt c = 4 knowing the RSA primes p = 2, q = 5 and e = 3: find the plaintext.", "rsa_decrypt_pq",
     R"({"c":4.0,"p":2.0,"q":5.0,"e":3.0})", "m", "4"},
    {"RSA decrypt c = 1000 using the primes p = 1009, q = 1013 and e = 65537.", "rsa_decrypt_pq",
     R"({"c":1000,"p":1009,"q":1013,"e":65537})", "m", "396010"},
    {"Encrypt HELLO WORLD with a Caesar shift of 13.", "caesar_cipher",
     R"({"message":"HELLO WORLD","shift":13,"mode":"encrypt"})", "result", "\"URYYBJBEYQ\""},
    {"Decrypt KHOOR with a Caesar shift of 10.", "caesar_cipher",
     R"({"message":"KHOOR","shift":10,"mode":"decrypt"})", "result", "\"AXEEH\""},
    {"Caesar cipher with message = WKLV, shift = 3, mode = decrypt. Find the letters.", "caesar_cipher",
     R"({"message":"WKLV","shift":3.0,"mode":"decrypt"})", "result", "\"THIS\""},
    {"Caesar cipher with message = ZEBRAS, shift = 5, mode = encrypt. Find the letters.", "caesar_cipher",
     R"({"message":"ZEBRAS","shift":5.0,"mode":"encrypt"})", "result", "\"EJGWFX\""},
    {"Caesar cipher with message = QEB, shift = -3, mode = decrypt. Find the letters.", "caesar_cipher",
     R"({"message":"QEB","shift":-3.0,"mode":"decrypt"})", "result", "\"THE\""},
    {"Encrypt AFFINE CIPHER with the affine cipher a = 7, b = 3.", "affine_cipher",
     R"({"message":"AFFINE CIPHER","a":7,"b":3,"mode":"encrypt"})", "result", "\"DMMHQFRHEAFS\""},
    {"Decrypt IHHWVCSWFRCP with the affine cipher a = 3, b = 8.", "affine_cipher",
     R"({"message":"IHHWVCSWFRCP","a":3,"b":8,"mode":"decrypt"})", "result", "\"ARRWNYMWZDYL\""},
    {"Encrypt AFFINE CIPHER with the affine cipher a = 11, b = 20.", "affine_cipher",
     R"({"message":"AFFINE CIPHER","a":11,"b":20,"mode":"encrypt"})", "result", "\"UXXEHMQEDTMZ\""},
    {"Affine cipher with message = RCLLA, a = 5, b = 8, mode = decrypt. Find the letters.", "affine_cipher",
     R"({"message":"RCLLA","a":5.0,"b":8.0,"mode":"decrypt"})", "result", "\"HELLO\""},
    {"Affine cipher with message = MATHS, a = 3, b = 1, mode = encrypt. Find the letters.", "affine_cipher",
     R"({"message":"MATHS","a":3.0,"b":1.0,"mode":"encrypt"})", "result", "\"LBGWD\""},
    {"Vigenère cipher with message = RIJVS, key = KEY, mode = decrypt. Find the letters.", "vigenere_cipher",
     R"({"message":"RIJVS","key":"KEY","mode":"decrypt"})", "result", "\"HELLO\""},
    {"Vigenere cipher with message = MATHS, key = KEY, mode = encrypt. Find the letters.", "vigenere_cipher",
     R"({"message":"MATHS","key":"KEY","mode":"encrypt"})", "result", "\"WERRW\""},
    {"Vigenère cipher with message = LXFOPV, key = LEMON, mode = decrypt. Find the letters.", "vigenere_cipher",
     R"({"message":"LXFOPV","key":"LEMON","mode":"decrypt"})", "result", "\"ATTACK\""},
    {"Vigenere cipher with message = QUIZ, key = SUN, mode = encrypt. Find the letters.", "vigenere_cipher",
     R"({"message":"QUIZ","key":"SUN","mode":"encrypt"})", "result", "\"IOVR\""},
    {"Vigenère cipher with message = ZEBRAS, key = lemon, mode = encrypt. Find the letters.", "vigenere_cipher",
     R"({"message":"ZEBRAS","key":"lemon","mode":"encrypt"})", "result", "\"KINFND\""},
};

// The number form in a row follows its wording, not its values: p = 11, g = 2, a = 3, b = 4 stands
// in the table as integers in the Alice and Bob question and as 11.0, 2.0, 3.0, 4.0 in the
// "Compute" one, and both expect 4 (A = 8, B = 5, and 5^3 = 125 ≡ 4 mod 11). A new row's answer
// can be worked out by hand: ElGamal with p = 29, g = 2, x = 5, k = 4, m = 7 gives h = 32 ≡ 3, 3^4
// = 81 ≡ 23 and c2 = 7 · 23 = 161 ≡ 16.
TEST(CryptographyWording, ReadsCapabilityAndInputsAndAnswers) { testing::expect_read(kWorded); }

// Runs over the same array as the reading test, so a row added to the table has to satisfy both:
// it must be understood, and it must not be a question the documents already contain. Numbers may
// be shared with a documented example. The ElGamal row with p = 23, g = 5, x = 6, k = 3, m = 10
// uses the inputs that key_exchange_test.cpp marks as the worked example, with the same c2 = 14,
// and only its wording is its own. If a row's sentence is later taken into the documents, give the
// row another wording here.
TEST(CryptographyWording, NoneIsADocumentedQuestion) { testing::expect_none_documented(kWorded); }

}  // namespace
}  // namespace wy::dm
