// Questions about number representations in a user's own words, none of them a
// documented question: each reads as its capability with the values it states
// and is answered. Base conversions written with base numbers or with the
// words binary, octal, decimal and hexadecimal take the digits as the question
// writes them ("0777" keeps its zero); two's complement with the word length in
// any of its spellings ("8-bit", "8 bit", "with 8 bits").
#include <gtest/gtest.h>

#include "worded.hpp"

namespace wy::dm {
namespace {

using testing::text_at;
using testing::Worded;

const Worded kRepresentationsWorded[] = {
    // named by what it counts or does, not by its name: the page is the one that does it
    {"How many bits are needed to write 1000 in binary?", "base_convert",
     R"({"digits":"1000","from_base":10})", nullptr, nullptr},
    // base_convert
    // a base named in brackets right after the digits it is the base of
    {"Convert 777 (octal) to binary.", "base_convert", R"({"digits":"777","from_base":8,"to_base":2})", "result", "\"111111111\""},
    {"Convert FF (hex) to decimal.", "base_convert", R"({"digits":"FF","from_base":16,"to_base":10})", "result", "\"255\""},
    {"Convert 101 (base 2) to base 16.", "base_convert", R"({"digits":"101","from_base":2,"to_base":16})", "result", "\"5\""},
    {"Convert 777 (decimal) to base 8.", "base_convert", R"({"digits":"777","from_base":10,"to_base":8})", "result", "\"1411\""},
    // a base written in words after "base", on either side; "as" a base says the result's
    {"D758 from base 16 to base seven", "base_convert", R"({"digits":"D758","from_base":16,"to_base":7})", "result", "\"316503\""},
    {"What is B707 in base sixteen in base-2?", "base_convert", R"({"digits":"B707","from_base":16,"to_base":2})", "result",
     "\"1011011100000111\""},
    {"What is 7810 as a base 12 number?", "base_convert", R"({"digits":"7810","from_base":10,"to_base":12})", "result", "\"462A\""},
    {"What is 255 as a hexadecimal number?", "base_convert", R"({"digits":"255","from_base":10,"to_base":16})", "result", "\"FF\""},
    {"What is 1101101000101011 in base two as a base 20 number?", "base_convert",
     R"({"digits":"1101101000101011","from_base":2,"to_base":20})", "result", "\"6JCB\""},
    // asked with another verb of turning a number into a base
    {"Turn the octal number 777 into binary.", "base_convert", R"({"digits":"777","from_base":8,"to_base":2})", "result",
     "\"111111111\""},
    {"Rewrite 113721 (base 8) in base two.", "base_convert", R"({"digits":"113721","from_base":8,"to_base":2})", "result",
     "\"1001011111010001\""},
    // the base asked for named before the number, its own base in brackets or a prefix
    {"What decimal number is 0x1F?", "base_convert", R"({"digits":"1F","from_base":16,"to_base":10})", "decimal", "31"},
    {"What is the hex value of 11224 (decimal)?", "base_convert", R"({"digits":"11224","from_base":10,"to_base":16})", "result",
     "\"2BD8\""},
    {"What is the hex value of 11224 (octal)?", "base_convert", R"({"digits":"11224","from_base":8,"to_base":16})", "result",
     "\"1294\""},
    {"What is the binary value of 777 (octal)?", "base_convert", R"({"digits":"777","from_base":8,"to_base":2})", "result",
     "\"111111111\""},
    {"Give the decimal value of 206116 (base 8).", "base_convert", R"({"digits":"206116","from_base":8,"to_base":10})", "decimal",
     "68686"},
    {"convert 100 to binary", "base_convert",
     R"({"digits":"100","from_base":10,"to_base":2})", "result", "\"1100100\""},
    {"1110 from base 2 to base 10", "base_convert",
     R"({"digits":"1110","from_base":2,"to_base":10})", "result", "\"14\""},
    {"convert 11111111 from binary to decimal", "base_convert",
     R"({"digits":"11111111","from_base":2,"to_base":10})", "result", "\"255\""},
    {"what is 42 in binary", "base_convert",
     R"({"digits":"42","from_base":10,"to_base":2})", "result", "\"101010\""},
    {"convert 1234 to base 5", "base_convert",
     R"({"digits":"1234","from_base":10,"to_base":5})", "result", "\"14414\""},
    {"write 1000 in hexadecimal", "base_convert",
     R"({"digits":"1000","from_base":10,"to_base":16})", "result", "\"3E8\""},
    {"convert 101 from base 2 to base 16", "base_convert",
     R"({"digits":"101","from_base":2,"to_base":16})", "result", "\"5\""},
    {"decimal 42 in octal", "base_convert",
     R"({"digits":"42","from_base":10,"to_base":8})", "result", "\"52\""},
    {"convert 0777 from octal to decimal", "base_convert",
     R"({"digits":"0777","from_base":8,"to_base":10})", "result", "\"511\""},
    {"binary 110101 to decimal", "base_convert",
     R"({"digits":"110101","from_base":2,"to_base":10})", "result", "\"53\""},
    {"convert 2024 to binary", "base_convert",
     R"({"digits":"2024","from_base":10,"to_base":2})", "result", "\"11111101000\""},
    {"convert 777 from base 8 to base 2", "base_convert",
     R"({"digits":"777","from_base":8,"to_base":2})", "result", "\"111111111\""},
    {"what is 500 in hex", "base_convert",
     R"({"digits":"500","from_base":10,"to_base":16})", "result", "\"1F4\""},
    {"express 99 in base 3", "base_convert",
     R"({"digits":"99","from_base":10,"to_base":3})", "result", "\"10200\""},
    // twos_complement
    {"two's complement of -20 in 8 bits", "twos_complement",
     R"({"n":-20,"bits":8})", "unsigned", "236"},
    {"represent -20 using 8-bit two's complement", "twos_complement",
     R"({"n":-20,"bits":8})", "unsigned", "236"},
    {"-21 in 8 bit two's complement", "twos_complement",
     R"({"n":-21,"bits":8})", "unsigned", "235"},
    {"16-bit two's complement representation of -300", "twos_complement",
     R"({"n":-300,"bits":16})", "unsigned", "65236"},
    {"what is the two's complement of -3 with 4 bits", "twos_complement",
     R"({"n":-3,"bits":4})", "unsigned", "13"},
    {"convert -20 to 8-bit two's complement", "twos_complement",
     R"({"n":-20,"bits":8})", "unsigned", "236"},
    {"two's complement -20 8 bits", "twos_complement",
     R"({"n":-20,"bits":8})", "unsigned", "236"},
    {"write -1 as a 32-bit two's complement number", "twos_complement",
     R"({"n":-1,"bits":32})", "unsigned", "4294967295"},
    {"8-bit twos complement of 100", "twos_complement",
     R"({"n":100,"bits":8})", "unsigned", "100"},
    {"two's complement of -1 in 8 bits", "twos_complement",
     R"({"n":-1,"bits":8})", "unsigned", "255"},
    {"16-bit two's complement of -1000", "twos_complement",
     R"({"n":-1000,"bits":16})", "unsigned", "64536"},
    {"represent -128 as an 8-bit two's complement number", "twos_complement",
     R"({"n":-128,"bits":8})", "unsigned", "128"},
    {"what is -9 in 6-bit two's complement", "twos_complement",
     R"({"n":-9,"bits":6})", "unsigned", "55"},
    // More of the ways people ask: a value qualified as a number ("the whole number 97"),
    // function names, inputs named in words, openings such as "test whether" or "find out
    // if"; a question that leaves an input unstated asks for it.
    // base_convert
    {"convert 255 to base 2", "base_convert",
     R"({"digits":"255","from_base":10,"to_base":2})", "result", R"("11111111")"},
    {"convert octal 777 to decimal", "base_convert",
     R"({"digits":"777","from_base":8,"to_base":10})", "result", R"("511")"},
    {"write 1000 in base 7", "base_convert", R"({"digits":"1000","from_base":10,"to_base":7})", "result", R"("2626")"},
    {"1010 base 2 to base 10", "base_convert", R"({"digits":"1010","from_base":2,"to_base":10})", "result", R"("10")"},
    {"Convert 345 to base 8.", "base_convert", R"({"digits":"345","from_base":10,"to_base":8})", "result", R"("531")"},
    {"Convert 4095 to hexadecimal.", "base_convert",
     R"({"digits":"4095","from_base":10,"to_base":16})", "result", R"("FFF")"},
    {"Convert 1234 from base 5 to base 10.", "base_convert",
     R"({"digits":"1234","from_base":5,"to_base":10})", "result", R"("194")"},
    {"octal of 100", "base_convert", R"({"digits":"100","from_base":10,"to_base":8})", "result", R"("144")"},
    // twos_complement
    {"two's complement of -5 in 8 bits", "twos_complement", R"({"n":-5,"bits":8})", "bits_text", R"("11111011")"},
    {"represent -1 as a 16-bit two's complement number", "twos_complement",
     R"({"n":-1,"bits":16})", "bits_text", R"("1111111111111111")"},
    {"8-bit two's complement of 100", "twos_complement", R"({"n":100,"bits":8})", "bits_text", R"("01100100")"},
    {"what is -128 in 8-bit two's complement", "twos_complement",
     R"({"n":-128,"bits":8})", "bits_text", R"("10000000")"},
    {"two's complement of -42 with 12 bits", "twos_complement",
     R"({"n":-42,"bits":12})", "bits_text", R"("111111010110")"},
    {"two's complement of -5", "twos_complement", R"({})", nullptr, nullptr},
    {"What is -64 in 8-bit two's complement?", "twos_complement",
     R"({"n":-64,"bits":8})", "bits_text", R"("11000000")"},
    {"Two's complement of -9 in 6 bits", "twos_complement", R"({"n":-9,"bits":6})", "bits_text", R"("110111")"},
    // Bases named any way on either side: a base word where documented questions write "base"
    // and its number, "base-8" with a hyphen, the base before the number it is of, a base said
    // again beside its digits.
    {"Convert 164104 from octal to base 5.", "base_convert", R"({"digits":"164104","from_base":8,"to_base":5})", "result",
     R"("3400320")"},
    {"Convert 3608 from base 10 to octal.", "base_convert", R"({"digits":"3608","from_base":10,"to_base":8})", "result", R"("7030")"},
    {"67335 octal to base 2", "base_convert", R"({"digits":"67335","from_base":8,"to_base":2})", "result", R"("110111011011101")"},
    {"Convert 403 from base-8 to base 3.", "base_convert", R"({"digits":"403","from_base":8,"to_base":3})", "result", R"("100121")"},
    {"Write 136624 (base-8) in base 3.", "base_convert", R"({"digits":"136624","from_base":8,"to_base":3})", "result",
     R"("2110120111")"},
    {"Convert 1011 (base 2) into base 10.", "base_convert", R"({"digits":"1011","from_base":2,"to_base":10})", "result", R"("11")"},
    {"Convert the binary number 1010111001110011 to base 16.", "base_convert",
     R"({"digits":"1010111001110011","from_base":2,"to_base":16})", "result", R"("AE73")"},
    {"Convert the base-8 number 160550 into base 5.", "base_convert", R"({"digits":"160550","from_base":8,"to_base":5})", "result",
     R"("3321304")"},
    {"Give octal number 45374 in base-16.", "base_convert", R"({"digits":"45374","from_base":8,"to_base":16})", "result", R"("4AFC")"},
    {"Convert 777 (octal) from octal to binary.", "base_convert", R"({"digits":"777","from_base":8,"to_base":2})", "result",
     R"("111111111")"},
    // The base of the number asked for, said of what is asked: the base after the digits is theirs.
    {"What decimal number is 1011011 in base 2?", "base_convert", R"({"digits":"1011011","from_base":2,"to_base":10})", "result",
     R"("91")"},
    {"What is 2E7 hexadecimal as a decimal number?", "base_convert", R"({"digits":"2E7","from_base":16,"to_base":10})", "result",
     R"("743")"},
    // Function names as programs and computer algebra systems write them.
    {"bin(255)", "base_convert", R"({"digits":"255","from_base":10,"to_base":2})", "result", R"("11111111")"},
    {"hex(255)", "base_convert", R"({"digits":"255","from_base":10,"to_base":16})", "result", R"("FF")"},
    {"oct(255)", "base_convert", R"({"digits":"255","from_base":10,"to_base":8})", "result", R"("377")"},
};

TEST(NumberRepresentationsWording, ReadsCapabilityAndInputsAndAnswers) { testing::expect_read(kRepresentationsWorded); }

TEST(NumberRepresentationsWording, NoneIsADocumentedQuestion) { testing::expect_none_documented(kRepresentationsWorded); }

// Digits written with a prefix or with letters ("0x1F", "FF") are read in the
// base the prefix names; digits no base takes ("0x1G") are asked for, never guessed.
TEST(NumberRepresentationsWording, DigitsNotWrittenAsANumberAreReadInTheirBase) {
    const Worded asked[] = {
        {"what is 0x1F in decimal", "base_convert", R"({"digits":"1F","from_base":16,"to_base":10})", "result", R"("31")"},
        {"what is 0x1G in decimal", "base_convert", "{}", nullptr, nullptr},
    };
    testing::expect_read(asked);
}

// A base in brackets is the base of the digits right before it only where the question also names
// the base they are turned into: "to (binary)", a bracket after no digits, may be set aside, and
// "777 (octal) to" alone would read "octal" as the base converted to.
TEST(NumberRepresentationsWording, ABaseInBracketsIsReadOnlyBesideItsDigits) {
    for (const char* q : {"Convert 777 (octal) to (binary).", "Convert 777 (octal) into (hex).", "Convert 777 (octal) to.",
                          "Convert 1A (octal) to binary."}) {
        const JsonValue r = ask_question(dm_model(), q);
        EXPECT_NE(text_at(r, "outcome"), "SOLVED") << q << " -> " << text_at(r, "inputs");
    }
}

// A base word is the base of the number it is said of. "What decimal number is ..." asks for the
// decimal: read as the base of the digits, it turned 1011011 (91 in binary) into the binary of
// the decimal 1011011. Each of these is answered with the number asked for, or asks.
TEST(NumberRepresentationsWording, ABaseWordIsTheBaseOfTheNumberItIsSaidOf) {
    const struct {
        const char* question;
        const char* result;  // the only result an answer may give
    } cases[] = {
        {"What decimal number is 1011011 in base 2?", R"("91")"},
        {"What decimal is 1011011 in base 2?", R"("91")"},
        {"What decimal number is 777 in base 8?", R"("511")"},
        {"What hexadecimal number is 255 in base 10?", R"("FF")"},
        {"Convert 43205 from octal.", nullptr},  // no base to turn it into
        {"Convert 777 (octal) from hex to binary.", nullptr},
    };
    for (const auto& c : cases) {
        const JsonValue r = ask_question(dm_model(), c.question);
        if (text_at(r, "outcome") != "SOLVED") continue;
        ASSERT_NE(c.result, nullptr) << c.question << " -> " << text_at(r, "inputs");
        const JsonValue* answer = r.find("answer");
        ASSERT_NE(answer, nullptr) << c.question;
        std::string result;
        for (const JsonValue& v : answer->find("values")->items())
            if (v.items()[0].as_string() == "result") result = json_write(v.items()[1]);
        EXPECT_EQ(result, c.result) << c.question << " -> " << text_at(r, "inputs");
    }
}

}  // namespace
}  // namespace wy::dm
