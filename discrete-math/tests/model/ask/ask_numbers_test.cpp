// Numbers in questions on the real pack are never rounded or clamped into an
// input: a whole number beyond 64 bits stays unread with a doubt saying why,
// and one within 64 bits that a double cannot hold keeps all its digits,
// whichever path reads it (a documented question's slot, a written
// assignment, the words next to it, a list). A number is read as written:
// digits in groups, a count of a scale word, and a power, a superscript or a
// product of powers no input takes the exponent of are one number each, never
// their fragments, and a whole number is never read as a float.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "ask/ask.hpp"
#include "model/dm_model.hpp"
#include "answer.hpp"
#include "documented_answers.hpp"
#include "property.hpp"
#include "worded.hpp"

namespace wy::dm {
namespace {

using testing::Draws;
using testing::output_value;
using testing::same_values;
using testing::text_at;

using testing::numbers_in;

// A reply prefills none of the fragments ("37" of "1,000,037", "10" of "10 million").
void expect_no_fragment(const JsonValue& reply, const std::vector<std::string>& fragments) {
    const JsonValue* inputs = reply.find("inputs");
    std::vector<std::string> numbers;
    if (inputs) numbers_in(*inputs, numbers);
    for (const std::string& n : numbers)
        for (const std::string& f : fragments)
            EXPECT_NE(std::stod(n), std::stod(f)) << "a fragment is prefilled: " << text_at(reply, "inputs");
}

bool mentions(const JsonValue& reply, std::string_view part) {
    return text_at(reply, "message").find(part) != std::string::npos;
}

TEST(AskNumbers, BeyondSixtyFourBitsStaysUnreadWithItsReason) {
    struct Case {
        const char* question;
        const char* capability;
        const char* input;
        const char* number;
    };
    const Case cases[] = {
        {"Test whether the whole number 12345678901234567890 is prime.", "is_prime", "n", "12345678901234567890"},
        {"Test whether the whole number -12345678901234567890 is prime.", "is_prime", "n", "-12345678901234567890"},
        {"Test whether the whole number 1e19 is prime.", "is_prime", "n", "1e19"},  // whole, but 10**19 > 2**63 - 1
        {"Solve Pell's equation for d = 12345678901234567890.", "pell_equation", "d", "12345678901234567890"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "capability"), c.capability);
        EXPECT_EQ(text_at(r, "inputs"), "{}");
        EXPECT_EQ(text_at(r, "needs"), std::string("[\"") + c.input + "\"]");
        EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
        EXPECT_TRUE(mentions(r, std::string("the number '") + c.number + "' is not a whole number within 64 bits"))
            << text_at(r, "message");
    }
}

TEST(AskNumbers, BareLargeNumberMatchesNoFormAndIsNotPlaced) {
    // "Is 97 prime?" has an integer slot, which takes only numbers a double
    // holds exactly (up to 9e15); past it the word path finds no word that
    // places the number, whatever its size, so n stays unread, and the
    // message says so of the number written.
    for (const char* number : {"12345678901234567890", "9007199254740993"}) {
        const std::string q = std::string("Is ") + number + " prime?";
        SCOPED_TRACE(q);
        JsonValue r = ask_question(dm_model(), q);
        EXPECT_EQ(text_at(r, "reading"), "reader");
        EXPECT_EQ(text_at(r, "inputs"), "{}");
        EXPECT_EQ(text_at(r, "needs"), R"(["n"])");
        EXPECT_TRUE(mentions(r, std::string("the value ") + number + " is not read as n")) << text_at(r, "message");
    }
    // Just inside the slot's range the form reads every digit, and the engine
    // refuses the value itself.
    JsonValue r = ask_question(dm_model(), "Is 8999999999999999 prime?");
    EXPECT_EQ(text_at(r, "reading"), "form");
    EXPECT_EQ(text_at(r, "inputs"), R"({"n":8999999999999999})");
    EXPECT_EQ(text_at(r, "outcome"), "INVALID_INPUT");
    // So is a count of a scale's ordinal: the 2 millionth prime is refused by the bound, as in digits.
    r = ask_question(dm_model(), "What is the 2 millionth prime?");
    EXPECT_EQ(text_at(r, "inputs"), R"({"n":2000000})");
    EXPECT_EQ(text_at(r, "outcome"), "INVALID_INPUT");
}

TEST(AskNumbers, DigitsADoubleWouldRoundAreKept) {
    struct Case {
        const char* question;
        const char* reading;
        const char* inputs;
    };
    // 2**53 + 1: a double reads it as 9007199254740992.
    const Case cases[] = {
        {"Test whether the whole number 9007199254740993 is prime.", "reader", R"({"n":9007199254740993})"},
        {"Solve Pell's equation for d = 9007199254740993.", "reader", R"({"d":9007199254740993})"},
        {"Find the gcd and lcm of (9007199254740993, 18).", "form", R"({"numbers":[9007199254740993,18]})"},
        // Not JSON (a trailing comma): the lenient list reader keeps the digits too, whole numbers as integers.
        {"What is the gcd of [9007199254740993, 18, 24,]?", "form", R"({"numbers":[9007199254740993,18,24]})"},
        {"What is the gcd of [12345678901234567890, 18, 24]?", "form", R"({"numbers":[12345678901234567890,18,24]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "reading"), c.reading);
        EXPECT_EQ(text_at(r, "inputs"), c.inputs);
    }
    // The list reaches the engine whole, which refuses it by its bound.
    JsonValue r = ask_question(dm_model(), "What is the gcd of [12345678901234567890, 18, 24]?");
    EXPECT_EQ(text_at(r, "outcome"), "INVALID_INPUT");
    EXPECT_EQ(text_at(r, "message"),
              "Greatest common divisor and least common multiple: numbers must be at most 1000000000000000 in size.");
}

// A question, the capability and inputs it reads (nullptr: not checked), and
// either the output and value of its answer or the doubt its message names;
// `fragments` are numbers that must not be among the inputs.
struct Written {
    const char* question;
    const char* capability;
    const char* inputs;
    const char* output;  // nullptr: the reply asks, and its message says `doubt`
    const char* value;
    std::vector<std::string> fragments;
    const char* doubt = nullptr;
};

// A whole number among the inputs written as a float ("24.0"): never how a question writes it.
void expect_no_float_made_of_an_int(const JsonValue& reply) {
    std::vector<std::string> numbers;
    if (const JsonValue* inputs = reply.find("inputs")) numbers_in(*inputs, numbers);
    for (const std::string& n : numbers)
        EXPECT_FALSE(n.find_first_of(".eE") != std::string::npos && std::stod(n) == std::trunc(std::stod(n)))
            << "a float made of a whole number: " << text_at(reply, "inputs");
}

void expect_read_as_written(std::span<const Written> cases) {
    for (const Written& c : cases) {
        SCOPED_TRACE(c.question);
        JsonValue r = ask_question(dm_model(), c.question);
        if (c.capability) {
            EXPECT_EQ(text_at(r, "capability"), c.capability);
        }
        if (c.inputs) {
            JsonParseResult expected = json_parse(c.inputs);
            EXPECT_TRUE(expected.ok() && r.find("inputs") && same_values(*r.find("inputs"), *expected.value))
                << text_at(r, "inputs");
        }
        expect_no_fragment(r, c.fragments);
        expect_no_float_made_of_an_int(r);
        if (!c.output) {
            EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
            EXPECT_TRUE(mentions(r, c.doubt)) << text_at(r, "message");
            continue;
        }
        EXPECT_EQ(text_at(r, "outcome"), "SOLVED") << text_at(r, "message");
        EXPECT_EQ(output_value(r, c.output), c.value);
    }
}

// Digits of a base above ten typed as one run ("1A3", "FF", "0xFF") are read as
// the digits they write by a capability that reads digits as text, in the base
// the question names; digits no base named takes, or a lone word, are not.
TEST(AskNumbers, DigitsWithLettersReadInTheBaseNamed) {
    const testing::AskedOrRefused cases[] = {
        {"Convert the hex number 1A3 to binary.", "base_convert", "result", R"("110100011")"},
        {"Convert FF from hex to decimal.", "base_convert", "result", R"("255")"},
        {"convert 0xFF to decimal", "base_convert", "result", R"("255")"},
        {"What is 0x1F in decimal?", "base_convert", "result", R"("31")"},
        // A prefixed number standing as a base names that base: it is no digits to convert.
        {"255 base 0xA to base 7", "base_convert", "result", R"("513")"},
        {"255 base 0x10 to base 7", "base_convert", "result", R"("1512")"},
        // A base named besides the prefix, or a word in capitals beside the run, leaves the digits unsure.
        {"Convert 0xFF from hex to decimal.", "base_convert", nullptr, nullptr, "'0xFF'"},
        {"Convert 0b11111111 from hex to decimal.", "base_convert", nullptr, nullptr, "'0b11111111'"},  // "0b" is hex digits too
        {"Convert THE FF from base 16 to base 2.", "base_convert", nullptr, nullptr, ""},
        {"Convert 7f from hex to decimal.", "base_convert", "result", R"("127")"},
        {"Convert AB12 from base 12 to decimal.", "base_convert", "result", R"("18878")"},
        {"Convert the hex number 1G3 to binary.", "base_convert", nullptr, nullptr, "'1G3' is not read as digits"},
        {"Convert the octal number 1A3 to binary.", "base_convert", nullptr, nullptr, "'1A3' is not read as digits"},
        {"Convert 1A3 to binary.", "base_convert", nullptr, nullptr, "'1A3' is not read as digits"},
        // A number written with an exponent is digits only in a base named that has its letter; else whether
        // it is 1000 or those digits is asked, the number quoted as typed.
        {"Convert 1e3 from hexadecimal to binary.", "base_convert", "result", R"("111100011")"},
        {"Convert 1e3 to binary", "base_convert", nullptr, nullptr, "1e3 is not read as digits"},
        {"Convert 2E2 to hexadecimal.", "base_convert", nullptr, nullptr, "2E2 is not read as digits"},
        // Letters of base 16 in lower case are digits only beside a name of base 16; alone they may be words.
        {"Convert ff hex to decimal.", "base_convert", "result", R"("255")"},
        {"What is 0xff in decimal?", "base_convert", "result", R"("255")"},
        {"convert ab from base 16 to base 10", "base_convert", "result", R"("171")"},
        {"Convert the hex number ff to binary.", "base_convert", "result", R"("11111111")"},
        {"Convert ff to decimal.", "base_convert", nullptr, nullptr, "'ff'"},
        {"Convert be from octal to decimal.", "base_convert", nullptr, nullptr, ""},
    };
    testing::expect_asked_or_refused(cases);
}

TEST(AskNumbers, ReadAsWritten) {
    const Written cases[] = {
        // Digits in groups of three, with commas, blanks or underscores.
        {"Is 1,000,037 prime?", "is_prime", R"({"n":1000037})", "is_prime", "true", {"1", "0", "37"}},
        {"Is 1_000_003 prime?", "is_prime", R"({"n":1000003})", "is_prime", "true", {"1", "3"}},
        {"Is 1'000'037 prime?", "is_prime", R"({"n":1000037})", "is_prime", "true", {"1", "0", "37"}},
        {"How many primes are there below 10 000?", "prime_counting", R"({"x":9999})", "count", "1229", {"10", "0"}},
        {"What is the largest prime below 100,000?", "previous_prime", R"({"n":100000})", "prime", "99991", {"100"}},
        {"Compute phi(1 000 000).", "euler_phi", R"({"n":1000000})", "phi", "400000", {"1", "0"}},
        {"What is 1,000,037 mod 1,000?", "mod_reduce", R"({"a":1000037,"m":1000})", "remainder", "37", {"1", "0"}},
        // Groups that could each stand alone are one number where the capability takes one and nothing else is written.
        {"Is 1 299 709 prime?", "is_prime", R"({"n":1299709})", "is_prime", "true", {"1", "299", "709"}},
        {"Prime factorization of 65 536.", "prime_factorization", R"({"n":65536})", "factorization", "[[2,16]]",
         {"65", "536"}},
        {"Is 12 345 a prime, and 7?", "is_prime", R"({})", nullptr, nullptr, {"12", "345"},
         "'12 345' could be one number or two"},
        // Commas between groups none of which is led by a zero stay apart, as a list typed without blanks.
        {"gcd of 120,180", "gcd_lcm", R"({"numbers":[120,180]})", "gcd", "60", {}},
        // A count of a scale word.
        {"What is the next prime after 10 million?", "next_prime", R"({"n":10000000})", "prime", "10000019", {"10"}},
        {"How many primes are there up to one million?", "prime_counting", R"({"x":1000000})", "count", "78498", {}},
        {"How many ways can I choose 3 items out of a hundred?", "combinations", R"({"n":100,"k":3})", "combinations",
         "161700", {}},
        // A power no input takes an exponent of is its value; one an input takes stays its parts.
        {"Is 2^31 - 1 prime?", "is_prime", R"({"n":2147483647})", "is_prime", "true", {"2", "31", "1"}},
        {"Is 10^9 + 9 a prime?", "is_prime", R"({"n":1000000009})", "is_prime", "true", {"10", "9"}},
        {"Factor 2^16 - 1.", "prime_factorization", R"({"n":65535})", "factorization", "[[3,1],[5,1],[17,1],[257,1]]",
         {"2", "16"}},
        {"What is 2^10 mod 1,000?", "mod_pow", R"({"base":2,"exponent":10,"modulus":1000})", "result", "24", {"0"}},
        // Where the groups could be a list, or the power does not read, the reply says so.
        {"gcd of 1,024 and 768", "gcd_lcm", nullptr, nullptr, nullptr, {"1", "24"}, "'1,024' could be one number or two"},
        {"Find the gcd of 12 345 and 54 321.", "gcd_lcm", nullptr, nullptr, nullptr, {"12", "345", "54", "321"},
         "'12 345' could be one number or two"},
        {"Is 2^100 + 1 prime?", nullptr, R"({})", nullptr, nullptr, {"2", "100", "1"}, "the number '2^100 + 1' is not read"},
        // Inside brackets the groups could be entries: the list is neither read nor prefilled.
        {"What is the gcd of [1,000, 250, 75]?", "gcd_lcm", R"({})", nullptr, nullptr, {"1", "0"},
         "'1,000' could be one number or two"},
        {"lcm of [12, 1,800]", "gcd_lcm", R"({})", nullptr, nullptr, {"1", "800"}, "'1,800' could be one number or two"},
        // Count words are the numbers they write; a sign, an ordinal or a capability's own name reads otherwise.
        {"How many derangements of ten objects are there?", "derangements", R"({"n":10})", "derangements", "1334961",
         {}},
        {"What is the lcm of four, six and ten?", "gcd_lcm", R"({"numbers":[4,6,10]})", "lcm", "60", {}},
        // A documented form read whole with count words answers as it does with digits.
        {"ten choose three", "combinations", R"({"n":10,"k":3})", "combinations", "120", {}},
        {"How many ways can you choose four people out of a group of twelve?", "combinations", R"({"n":12,"k":4})",
         "combinations", "495", {}},
        {"What is seventeen mod five?", "mod_reduce", R"({"a":17,"m":5})", "remainder", "2", {}},
        // Right after a sign of equality "one" stands for no thing named: it is the number.
        {"Find the smallest positive k such that 5^k = one mod 17", "multiplicative_order", R"({"a":5,"n":17})", "order",
         "16", {}},
        {"Solve x^2 - 13y^2 = one in integers.", "pell_equation", R"({"d":13})", "x", "649", {}},
        // A word ending as an ordinal does ("with", "math") is none: the count before it is read.
        {"Elgamal encryption of m = ten with p = 23, g = 5, x = 6, k = 3.", "elgamal_encrypt",
         R"({"p":23,"g":5,"x":6,"k":3,"m":10})", "c2", "14", {}},
        {"permutations of nine with 4 cycles", "stirling1", R"({"n":9,"k":4})", "stirling1", "67284", {}},
        // A story with count words where the one in digits answers, whether or not it names its result.
        {"In how many ways can five people sit in a row?", "permutations", R"({"n":5,"k":5})", "permutations", "120", {}},
        {"caesar decrypt \"DOLFH\" shift three", "caesar_cipher", R"({"message":"DOLFH","shift":3,"mode":"decrypt"})", "result",
         "\"ALICE\"", {}},
        // A count joined by a hyphen to the thing it counts is the count of the whole; it reads no value
        // the question in digits apart would not, so a mark on another value still makes the reply ask.
        {"How many ways to choose 5 cards from a 52-card deck?", "combinations", R"({"n":52,"k":5})", "combinations", "2598960",
         {}},
        {"Find the 8-bit two's complement of -0x5.", "twos_complement", R"({"bits":8})", nullptr, nullptr, {}, "'-0x5' is not read as n"},
        {"what is the remainder when two to the power of fifty is divided by seven", "mod_pow",
         R"({"base":2,"exponent":50,"modulus":7})", "result", "4", {}},
        // A ten and its unit after "and" without their hyphen are the group's last count, never left over.
        {"is two hundred and fifty seven prime", "is_prime", R"({"n":257})", "is_prime", "true", {"250"}},
        {"phi of two thousand three hundred and forty five", "euler_phi", R"({"n":2345})", "phi", "1584", {"2340"}},
        // A comma after a thousand or more sets off the lower groups in words as it does in digits;
        // a scale again after it starts the next number.
        {"Is one thousand, one prime?", "is_prime", R"({"n":1001})", "is_prime", "false", {"1000"}},
        {"What is the gcd of two thousand, four hundred and fifty and four thousand, three hundred and ninety?", "gcd_lcm",
         R"({"numbers":[2450,4390]})", "gcd", "10", {"2000", "4000"}},
        {"How many primes are below one million, two hundred thousand?", "prime_counting", R"({"x":1199999})", "count",
         "92938", {"1000000"}},
        {"What is the gcd of one thousand, two thousand and three thousand?", "gcd_lcm", R"({"numbers":[1000,2000,3000]})",
         "gcd", "1000", {}},
        // Beside a number written without such a comma, the comma may part two entries of the list as well.
        {"gcd of one thousand, two hundred and three hundred", "gcd_lcm", nullptr, nullptr, nullptr, {"1200"},
         "'one thousand, two hundred' could be one number or two"},
        {"lcm of one thousand, two hundred, and eight hundred", "gcd_lcm", nullptr, nullptr, nullptr, {"1200"},
         "'one thousand, two hundred' could be one number or two"},
        {"gcd of 300 or one thousand, two hundred", "gcd_lcm", nullptr, nullptr, nullptr, {"1200"},
         "'one thousand, two hundred' could be one number or two"},
        {"How many integers up to one thousand, two hundred are divisible by 4 or 6?", "inclusion_exclusion",
         R"({"n":1200,"divisors":[4,6]})", "divisible_by_any", "400", {"1000"}},
        // Values named one after another, each after its own input's word: the word after a value names the next.
        {"RSA decrypt ciphertext 100 using private exponent 103 modulus 143", "rsa_decrypt",
         R"({"c":100,"d":103,"n":143})", "m", "100", {}},
        {"DH with prime 23 generator 5 secrets 4 and 3, what is the shared key", "diffie_hellman", R"({"p":23})", nullptr,
         nullptr, {}, ""},
        {"ElGamal prime 23 generator 5 private key 6 random 3 message 10", "elgamal_encrypt", R"({"p":23,"m":10})",
         nullptr, nullptr, {}, ""},
        // An input's symbol right before a value names it alone, whatever word of another input stands before.
        {"binomial coefficient n 10 k 3", "binomial_term", R"({"n":10,"k":3})", nullptr, nullptr, {}, "does not give a and b"},
        // A term of a bracketed sum is no value of what is said of the whole sum after its bracket.
        {"What is the coefficient of x when you expand (3x + 7) to some power?", "binomial_term", R"({"a":3})", nullptr, nullptr,
         {"7"}, ""},
        // An "a" after a count word is the article of what follows, not a count of its own.
        {"is eighty-nine a prime", "is_prime", R"({"n":89})", "is_prime", "true", {}},
        {"What is the ten thousandth prime?", "nth_prime", R"({"n":10000})", "prime", "104729", {"10"}},
        {"the 10 thousandth prime", "nth_prime", R"({"n":10000})", "prime", "104729", {"10"}},
        {"What is the 2 hundredth prime?", "nth_prime", R"({"n":200})", "prime", "1223", {"2"}},
        // A count joined to a scale's ordinal by a hyphen is one ordinal, as written apart.
        {"What is the two-hundredth prime number?", "nth_prime", R"({"n":200})", "prime", "1223", {"2"}},
        {"Find the three-thousandth prime.", "nth_prime", R"({"n":3000})", "prime", "27449", {"3"}},
        // A number in words whose last places an ordinal in words fills is one ordinal, never the
        // number alone.
        {"what is the eleven thousand eighty seventh prime number", "nth_prime", R"({"n":11087})", "prime", "117503", {"11080"}},
        {"What is the one hundred and twenty third prime?", "nth_prime", R"({"n":123})", "prime", "677", {"120"}},
        {"what is the one hundred and first prime", "nth_prime", R"({"n":101})", "prime", "547", {"100"}},
        {"What is the twenty second Fibonacci number?", "fibonacci", R"({"n":22})", "fibonacci", "17711", {"20"}},
        {"What is the twenty fifth prime?", "nth_prime", R"({"n":25})", "prime", "97", {"20"}},
        {"What is the twentieth Fibonacci number?", "fibonacci", R"({"n":20})", "fibonacci", "6765", {}},
        {"Stirling number of the second kind S(5, 2)", "stirling2", R"({"n":5,"k":2})", "stirling2", "15", {}},
        {"What is the 32-bit two's complement of minus five?", "twos_complement", R"({"bits":32})", nullptr, nullptr,
         {"5"}, "'five' is written in words"},
        {"Is 21 a sum of two squares?", "two_squares", R"({"n":21})", "count", "0", {"2"}},
        // Pairs joined by dashes, one after another, are the edges of a graph.
        {"How many connected components are in the graph 1-2, 2-3, 4-5, 6-7, 7-8, 8-6?", "connected_components",
         R"({"edges":[[1,2],[2,3],[4,5],[6,7],[7,8],[8,6]]})", "count", "3", {}},
        {"Is the graph 1-2, 2-3 and 3-1 a tree?", "is_tree", R"({"edges":[[1,2],[2,3],[3,1]]})", "is_tree", "false", {}},
        {"What is the size of the largest clique in 1-2, 1-4, 2-3, 2-4, 2-5, 2-6, 3-4, 3-5, 4-5, 5-6?", "clique_number",
         R"({"edges":[[1,2],[1,4],[2,3],[2,4],[2,5],[2,6],[3,4],[3,5],[4,5],[5,6]]})", "clique_number", "4", {}},
        {"Is the digraph 3->6, 3->5, 3->2, 2->5, 2->4, 6->5, 6->4, 6->3 a DAG?", "directed_cycle",
         R"({"edges":[[3,6],[3,5],[3,2],[2,5],[2,4],[6,5],[6,4],[6,3]]})", "is_dag", "false", {}},
        // A pair left apart from the run, or pairs joined two ways, read no edges: a dash glued
        // between numbers is no sum, and the pairs are said not to be read as the edges.
        {"Is the graph 1-2, 2->3 a tree?", "is_tree", R"({})", nullptr, nullptr, {}, "'1-2' is not read as edges"},
        {"Is the graph 1-2, 2-3 or 3-1 a tree?", "is_tree", R"({})", nullptr, nullptr, {}, "are not read as edges"},
        // Encoded as a sequence, or the code named alone, the run names the result it gives.
        {"Encode the labelled tree 1-3, 2-3, 2-6, 3-4, 3-5 as its Prüfer sequence.", "prufer_encode",
         R"({"edges":[[1,3],[2,3],[2,6],[3,4],[3,5]]})", "sequence", "[3,3,3,2]", {}},
        {"Prüfer the labelled tree 1-3, 2-3, 2-6, 3-4, 3-5.", "prufer_encode",
         R"({"edges":[[1,3],[2,3],[2,6],[3,4],[3,5]]})", "sequence", "[3,3,3,2]", {}},
    };
    expect_read_as_written(cases);
    // 10 million is 10000000 where the input takes one number, though beyond its bound.
    JsonValue r = ask_question(dm_model(), "primes below 10 million");
    EXPECT_EQ(text_at(r, "inputs"), R"({"x":9999999})");
    EXPECT_EQ(text_at(r, "outcome"), "INVALID_INPUT");
}

// A power, a product of powers or a superscript is the one number it writes,
// wherever the number stands: alone, inside a function's brackets or a list,
// beside an operator sign, in a written assignment; an input that takes an
// exponent reads its parts. Digit groups that could be entries are doubted.
// "number of" before a value counts what follows it: it names no input that
// is a count of things, nor a result that is one. A result named after a lone
// number says the number is that result's value, never the input's.
const testing::Worded kCountWords[] = {
    {"number of ways to distribute 10 identical candies to 4 kids", "stars_and_bars", "{}", nullptr, nullptr},
    {"Number of walks of length 3 from A to B in the graph A-B, B-C, C-A", "walks_count",
     R"({"edges":[["A","B"],["B","C"],["C","A"]],"source":"A","target":"B","length":3})", "walks", "3"},
    // The number itself, not a count, is still named by "number".
    {"Evaluate d(48), the number of positive divisors of 48.", "divisor_functions", R"({"n":48})", nullptr, nullptr},
    {"How many objects have 44 derangements?", "derangements", "{}", nullptr, nullptr},
    {"A set has 265 derangements. How many elements?", "derangements", "{}", nullptr, nullptr},
};

TEST(AskNumbers, CountWordsNameWhatTheyCount) {
    testing::expect_none_documented(kCountWords);
    testing::expect_read(kCountWords);
}

// A lone number after the whole name or a keyword of a capability of one
// input, one that tells it from others, is what it is taken of; a name
// applied twice, or one of a capability with other inputs, takes no number so.
const testing::Worded kAfterItsName[] = {
    {"carmichael 1000", "carmichael_lambda", R"({"n":1000})", "lambda", "100"},
    {"pell 13", "pell_equation", R"({"d":13})", "x", "649"},
    {"derangements 9", "derangements", R"({"n":9})", "derangements", "133496"},
    {"What is phi(phi(36))?", "euler_phi", "{}", nullptr, nullptr},
    // A word many capabilities share names none of them.
    {"primes 100", "next_prime", "{}", nullptr, nullptr},
    {"Simplify the boolean function with minterms 1, 3, 7 and don't cares 5", "minimal_sop_minterms",
     R"({"minterms":[1,3,7]})", nullptr, nullptr},
};

TEST(AskNumbers, ALoneNumberAfterTheNameIsItsInput) {
    testing::expect_none_documented(kAfterItsName);
    testing::expect_read(kAfterItsName);
}

// One number of the things arranged, where the capability documents one number as the part and the
// whole alike, is both, whatever verb arranges them; a number of places, of a part, of a story told
// before the question, or one beside a list of roles or places, is not.
const testing::Worded kWholeSetArranged[] = {
    {"How many ways can 8 people sit in a row?", "permutations", R"({"n":8,"k":8})", "permutations", "40320"},
    {"How many ways can 7 students stand in a line?", "permutations", R"({"n":7,"k":7})", "permutations", "5040"},
    {"How many ways can we seat 7 people in a row?", "permutations", R"({"n":7,"k":7})", "permutations", "5040"},
    {"How many ways can 8 of the people sit in a row?", "permutations", "{}", nullptr, nullptr},
    {"How many ways can 5 people be chosen to sit in a row?", "permutations", "{}", nullptr, nullptr},
    {"How many ways can people sit in 8 chairs in a row?", "permutations", "{}", nullptr, nullptr},
    {"I have 7 books. How many ways can they be arranged?", "permutations", "{}", nullptr, nullptr},
    {"In how many ways can 8 runners finish first, second, third?", "permutations", "{}", nullptr, nullptr},
    {"In how many ways can a dozen runners fill gold, silver and bronze?", "permutations", "{}", nullptr, nullptr},
};

TEST(AskNumbers, OneNumberOfThingsArrangedIsTheWholeSet) {
    testing::expect_none_documented(kWholeSetArranged);
    testing::expect_read(kWholeSetArranged);
}

// A year after an article or an owner and before the one thing it dates ("the 2023 reunion") names
// that thing and fills no input; before things it counts ("the 2000 applicants") it is their number.
const testing::Worded kDatedThings[] = {
    {"Choose 3 people from the 2023 reunion. How many ways?", "combinations", R"({"k":3})", nullptr, nullptr},
    {"How many ways can 3 be chosen from the 2000 applicants?", "combinations", R"({"n":2000,"k":3})", nullptr, nullptr},
};

TEST(AskNumbers, AYearBeforeTheThingItDatesIsNoValue) {
    testing::expect_none_documented(kDatedThings);
    testing::expect_read(kDatedThings);
}

// A letter given a whole number in a clause of its own ("If x = 1002, then:", "Let x = 91.", "where x = 100")
// is that number where the question uses it alone, whatever the letter and whichever input it fills; the
// binding's number is claimed as that input's value. A letter also used in arithmetic ("x + 1", "x^3";
// "2x" opens no page at all), bound twice, bound and never used, or changed by a later sentence leaves the question asking.
const testing::Worded kBoundLetters[] = {
    {"If x = 1002, then: what is x mod 7?", "mod_reduce", R"({"a":1002,"m":7})", "remainder", "1"},
    {"Let x = 91. Is x prime?", "is_prime", R"({"n":91})", "is_prime", "false"},
    {"If n = 91, then: is n prime?", "is_prime", R"({"n":91})", "is_prime", "false"},
    {"Let m = 7. What is 100 mod m?", "mod_reduce", R"({"a":100,"m":7})", "remainder", "2"},
    {"What is y mod 11 if y = 123?", "mod_reduce", R"({"a":123,"m":11})", "remainder", "2"},
    {"Given x = 3, then: how many partitions of 10 into x parts?", "partitions_k", R"({"n":10,"k":3})", "partitions", "8"},
    {"If x = 1002, then: How many prime numbers are there not exceeding x?", "prime_counting", R"({"x":1002})", "count", "168"},
    {"Let x = 6. Convert 101 from base 2 to base x.", "base_convert", R"({"digits":"101","from_base":2,"to_base":6})", "result", R"("5")"},
    {"Let m = 28. Is m perfect?", "divisor_functions", R"({"n":28})", "classification", R"("perfect")"},
    {"Let x = 5. What is x + 1 mod 7?", "mod_reduce", "{}", nullptr, nullptr},
    {"Let x = 5. What is x^3 mod 13?", "mod_pow", R"({"exponent":3})", nullptr, nullptr},
    {"Let x = 12. Let x = 13. Is x prime?", "is_prime", "{}", nullptr, nullptr},
    {"Let x = 7. What is phi(36)?", "euler_phi", "{}", nullptr, nullptr},
    {"Let x = 10. Then x is doubled. What is phi(x)?", "euler_phi", "{}", nullptr, nullptr},
};

TEST(AskNumbers, ALetterGivenANumberIsThatNumberWhereItIsUsed) {
    testing::expect_none_documented(kBoundLetters);
    testing::expect_read(kBoundLetters);
    // The binding's number is the value of the input the letter fills, its words the condition it sets.
    for (const testing::Worded& w : kBoundLetters) {
        if (!w.output) continue;
        SCOPED_TRACE(w.question);
        const JsonValue r = ask_question(dm_model(), w.question);
        const JsonValue* account = r.find("account");
        ASSERT_TRUE(account && account->is_array());
        bool number_claimed = false;
        for (const JsonValue& span : account->items()) {
            EXPECT_NE(text_at(span, "role"), "unclaimed") << text_at(span, "text");
            const std::string text = text_at(span, "text");
            if (text == "1002" || text == "91" || text == "7" || text == "123" || text == "3" || text == "6" || text == "28")
                number_claimed = number_claimed || (text_at(span, "role") == "value" && !text_at(span, "input").empty());
        }
        EXPECT_TRUE(number_claimed);
    }
}

// A whole number written with a base prefix is the number it writes, read
// whole; digits its base does not have, or a capability that reads digits as
// text, leave it unread.
const testing::Worded kPrefixed[] = {
    {"HCF of 0x1E and 0x2D", "gcd_lcm", R"({"numbers":[30,45]})", "gcd", "15"},
    {"number of solutions in positive integers of a + b + c = 0xd", "stars_and_bars", R"({"variables":3,"lower":1,"total":13})",
     "solutions", "66"},
    {"is 0b1111111 prime", "is_prime", R"({"n":127})", "is_prime", "true"},
    {"factor 0xFFFF", "prime_factorization", R"({"n":65535})", "largest_prime_factor", "257"},
    {"Count the integer partitions of 0x100.", "integer_partitions", R"({"n":256})", "partitions", "365749566870782"},
    {"Is 0x1G prime?", "is_prime", "{}", nullptr, nullptr},
};

TEST(AskNumbers, BasePrefixedNumbersAreReadWhole) {
    testing::expect_none_documented(kPrefixed);
    testing::expect_read(kPrefixed);
}

// A signed number in brackets of its own is the number, its brackets read with it; a call's bracket,
// or a power on the bracket, is no such number.
const testing::Worded kBracketedSigned[] = {
    {"(-1) mod 26 = ?", "mod_reduce", R"({"a":-1,"m":26})", "remainder", "25"},
    {"What is (-17) mod 5?", "mod_reduce", R"({"a":-17,"m":5})", "remainder", "3"},
    {"(-3)^2 mod 7", "mod_reduce", "{}", nullptr, nullptr},
};

TEST(AskNumbers, ASignedNumberInBracketsIsTheNumber) {
    testing::expect_none_documented(kBracketedSigned);
    testing::expect_read(kBracketedSigned);
    const JsonValue r = ask_question(dm_model(), "(-1) mod 26 = ?");
    const JsonValue* account = r.find("account");
    ASSERT_TRUE(account && account->is_array() && !account->items().empty());
    EXPECT_EQ(text_at(account->items().front(), "text"), "(-1)");
    EXPECT_EQ(text_at(account->items().front(), "input"), "a");
}

TEST(AskNumbers, PowersAndGroupsOnEveryPath) {
    const Written cases[] = {
        {"\u03C4(2^10 \u00B7 3^5)", "divisor_functions", R"({"n":248832})", "count", "66", {"2", "10", "3", "5", "243"}},
        {"How many divisors does 2^10 \u00B7 3^5 have?", "divisor_functions", R"({"n":248832})", "count", "66", {"243"}},
        {"Prime factorization of 2\u00B3 \u00D7 3\u00B2 \u00D7 5.", "prime_factorization", R"({"n":360})", "factorization",
         "[[2,3],[3,2],[5,1]]", {"2", "3", "5"}},
        {"\u03C6(10\u2076)", "euler_phi", R"({"n":1000000})", "phi", "400000", {"10", "6"}},
        {"Is 10\u2079 + 7 prime?", "is_prime", R"({"n":1000000007})", "is_prime", "true", {"10", "9", "7"}},
        {"Is 2^10 \u00B7 3 + 1 prime?", "is_prime", R"({"n":3073})", "is_prime", "false", {"1024"}},
        {"Is 10**9 + 7 prime?", "is_prime", R"({"n":1000000007})", "is_prime", "true", {"10", "9", "7"}},
        // Inside a function's brackets, a list, and a written assignment.
        {"gcd(2^10, 768)", "gcd_lcm", R"({"numbers":[1024,768]})", "gcd", "256", {"2", "10"}},
        {"gcd of [2^10, 768]", "gcd_lcm", R"({"numbers":[1024,768]})", "gcd", "256", {"2", "10"}},
        {"What is the gcd of [2\u00B2, 18, 2^3 \u00B7 3]?", "gcd_lcm", R"({"numbers":[4,18,24]})", "gcd", "2", {}},
        {"C(2^4, 3)", "combinations", R"({"n":16,"k":3})", "combinations", "560", {"2", "4"}},
        {"Euler phi of n = 2^10", "euler_phi", R"({"n":1024})", "phi", "512", {"2", "10"}},
        // Beside operator signs: a division sign says "divided by", an operand in groups is one number.
        {"123,456,789 \u00F7 97 leaves what remainder?", "mod_reduce", R"({"a":123456789,"m":97})", "remainder", "39",
         {"123", "456", "789"}},
        {"What is 2^10 \u00B7 3^5 mod 7?", "mod_reduce", R"({"a":248832,"m":7})", "remainder", "3", {"243"}},
        {"Find the remainder when 2^10 \u00B7 3 is divided by 7.", "mod_reduce", R"({"a":3072,"m":7})", "remainder", "6", {}},
        // An input that takes the exponent reads the power's parts; another power is still one number.
        {"3\u00B9\u2070\u2070 mod 7", "mod_pow", R"({"base":3,"exponent":100,"modulus":7})", "result", "4", {}},
        {"What is 17\u207B\u00B9 mod 3120?", "mod_inverse", R"({"a":17,"m":3120})", "inverse", "2753", {}},
        {"Compute 7^222 (mod 10\u00B3).", "mod_pow", R"({"base":7,"exponent":222,"modulus":1000})", "result", "49", {"10"}},
        // An exponent written as a power is the one number it is, powers grouping from the right.
        {"What is 5^(2^3) mod 13?", "mod_pow", R"({"base":5,"exponent":8,"modulus":13})", "result", "1", {"2", "3"}},
        {"3 ^ 2 ^ 3 mod 11", "mod_pow", R"({"base":3,"exponent":8,"modulus":11})", "result", "5", {"2", "9"}},
        {"What is 2 ** 3 ** 2 mod 7?", "mod_pow", R"({"base":2,"exponent":9,"modulus":7})", "result", "1", {"8", "3"}},
        {"What is 2^(3\u00B2) mod 5?", "mod_pow", R"({"base":2,"exponent":9,"modulus":5})", "result", "2", {"3"}},
        {"2^(2^4) + 1 mod 17", "mod_reduce", R"({"a":65537,"m":17})", "remainder", "2", {"2", "4", "16"}},
        // One too big to work out is not read, and the page is the power's.
        {"What is 2^(2^100) mod 7?", "mod_pow", R"({})", nullptr, nullptr, {"100"}, "'2^100' is arithmetic"},
        {"What is the coefficient of x^3 in (2x + 3)\u2075?", "binomial_term", R"({"a":2,"b":3,"n":5,"k":3})", "coefficient",
         "720", {}},
        // Where the writing could be one number or several, or does not read, the reply says so.
        {"gcd(1,024, 768)", "gcd_lcm", R"({})", nullptr, nullptr, {"1", "24"}, "'1,024' could be one number or two"},
        {"lcm(1,050, 700)", "gcd_lcm", R"({})", nullptr, nullptr, {"1", "50"}, "'1,050' could be one number or two"},
        {"C(1,000, 3)", "combinations", R"({})", nullptr, nullptr, {"1", "0"}, "'1,000' could be one number or two"},
        {"Is 2^100 \u00B7 3 prime?", "is_prime", R"({})", nullptr, nullptr, {"2", "100", "3"}, "the number '2^100 \u00B7 3' is not read"},
        {"Is 3^4 + 5^2 prime?", "is_prime", R"({})", nullptr, nullptr, {"3", "4", "81", "5", "2"},
         "'3^4 + 5^2' is arithmetic"},
        {"Is 2^61 - 1 prime?", "is_prime", R"({})", nullptr, nullptr, {"2", "61"}, "the value 2^61 - 1 is not read as n"},
        // Digits are asked for: "7^3" are none in base 8, whatever 7^3 is in base 10.
        {"Convert 7^3 from base 8 to base 10.", "base_convert", R"({"from_base":8,"to_base":10})", nullptr, nullptr, {"343"},
         "'7^3' is written as a power, not in digits"},
        // A point before three zeros may part digit groups: neither 1 nor a bound moved from it is read.
        {"How many primes below 1.000?", "prime_counting", R"({})", nullptr, nullptr, {"1", "0"}, "'1.000' could be 1 or 1000"},
        {"\u03C6(25.000)", "euler_phi", R"({})", nullptr, nullptr, {"25"}, "'25.000' could be 25 or 25000"},
    };
    expect_read_as_written(cases);
}

// An exponent written as a power of whole numbers, in brackets or not, is
// that power's value, powers grouping from the right: the remainder is the
// one a plain square-and-multiply gives for base^(b^c) mod m.
TEST(AskNumbers, ExponentsWrittenAsPowersAreTheirValue) {
    const auto power_mod = [](unsigned __int128 base, uint64_t e, uint64_t m) {
        unsigned __int128 r = 1 % m;
        base %= m;
        for (; e; e >>= 1, base = base * base % m)
            if (e & 1) r = r * base % m;
        return static_cast<uint64_t>(r);
    };
    testing::Draws draws(5);
    for (int round = 0; round < 60; ++round) {
        const uint64_t a = static_cast<uint64_t>(draws.integer(2, 50)), b = static_cast<uint64_t>(draws.integer(2, 9));
        const uint64_t c = static_cast<uint64_t>(draws.integer(1, 6)), m = static_cast<uint64_t>(draws.integer(2, 1000));
        uint64_t e = 1;
        for (uint64_t k = 0; k < c; ++k) e *= b;  // at most 9^6
        const std::string bracketed = "What is " + std::to_string(a) + "^(" + std::to_string(b) + "^" + std::to_string(c) +
                                      ") mod " + std::to_string(m) + "?";
        const std::string bare = std::to_string(a) + " ^ " + std::to_string(b) + " ^ " + std::to_string(c) + " mod " +
                                 std::to_string(m);
        for (const std::string& q : {bracketed, bare}) {
            SCOPED_TRACE(q);
            const JsonValue r = ask_question(dm_model(), q);
            EXPECT_EQ(text_at(r, "outcome"), "SOLVED");
            EXPECT_EQ(text_at(r, "capability"), "mod_pow");
            EXPECT_EQ(output_value(r, "result"), std::to_string(power_mod(a, e, m)));
        }
    }
}

// Every mark belongs to the value or the call it is written on: a power in an
// input's own slot is the one number it writes, even where the capability
// takes an exponent; a power or a factorial after a call applies to the
// call's value, which no capability's call gives; a subscript is no base; a
// multiplier word counts with its count; a number in words is read whole.
TEST(AskNumbers, MarksBelongToTheValueOrCallTheyAreWrittenOn) {
    const Written cases[] = {
        {"What is $\\gcd(12, 18)^2$?", "gcd_lcm", nullptr, nullptr, nullptr, {},
         "'\\gcd(12, 18)^2' applies a power to the value of gcd(12, 18), which this reader does not work out"},
        {"gcd(12, 18)\u00B2", "gcd_lcm", nullptr, nullptr, nullptr, {}, "applies a power to the value of gcd(12, 18)"},
        {"What is $F_{7}^{3}$?", "fibonacci", nullptr, nullptr, nullptr, {"343"},
         "'F_{7}^{3}' applies a power to the value of F_7"},
        {"F(7)!", "fibonacci", nullptr, nullptr, nullptr, {}, "'F(7)!' applies a factorial to the value of F(7)"},
        {"What is C(5, 2)!?", "combinations", nullptr, nullptr, nullptr, {}, "'C(5, 2)!' applies a factorial"},
        {"Diffie-Hellman with p = 23, g = 5, a = 6\u00B2 and b = 15: find the shared secret.", "diffie_hellman",
         R"({"p":23,"g":5,"a":36,"b":15})", "shared", "18", {"6"}},
        {"Diffie-Hellman with p = 23, g = 5, a = 6, b = 2^4", "diffie_hellman", R"({"p":23,"g":5,"a":6,"b":16})", "shared",
         "16", {"2"}},
        {"ElGamal: encrypt m = 10 using p = 23, g = 5, x = 6, k = 3^2.", "elgamal_encrypt",
         R"({"p":23,"g":5,"x":6,"k":9,"m":10})", "c2", "21", {"3"}},
        {"lcm(- 4, 6, 10)", "gcd_lcm", R"({})", nullptr, nullptr, {"4"}, "'- 4' is not read as numbers: its sign is not read"},
        // A dash apart after a verb that only asks may be the sign of the number after it: no framing ends there.
        {"Write - 255 in hexadecimal.", "base_convert", R"({})", nullptr, nullptr, {"255"}, "the value 255 is not read"},
        // A suffix whose letter carries a mark of its own is no ordinal suffix, however it folds.
        {"Bell numbers n = 9t\u1E29", "bell", R"({})", nullptr, nullptr, {"9"}, "'9t\u1E29' is not read as n"},
        // A point before three zeros is one value of two, in a tuple too.
        {"gcd(1.000, 250)", "gcd_lcm", R"({})", nullptr, nullptr, {"1"}, "'1.000' could be 1 or 1000"},
        {"Min degree of the graph [[1, 2], [2, 3], [3, 1], [3, 4.000]].", "graph_degrees", R"({})", nullptr, nullptr, {},
         "'4.000' could be 4 or 4000"},
        // A multiplier word counts with its count; a number in words is read whole, never its first part.
        {"How many partitions of two score are there?", "integer_partitions", R"({"n":40})", "partitions", "37338", {"2"}},
        {"How many partitions of a dozen are there?", "integer_partitions", R"({"n":12})", "partitions", "77", {}},
        {"How many partitions of half a dozen are there?", "integer_partitions", R"({"n":6})", "partitions", "11", {}},
        {"How many partitions of two dozen are there?", "integer_partitions", R"({"n":24})", "partitions", "1575", {"2"}},
        {"Is five hundred and twenty-one prime?", "is_prime", R"({"n":521})", "is_prime", "true", {"500"}},
        {"What is phi of four score and seven?", "euler_phi", R"({"n":87})", "phi", "56", {"80"}},
        {"the lcm of one hundred and two hundred", "gcd_lcm", R"({"numbers":[100,200]})", "lcm", "200", {"102"}},
        // A ten and a unit written apart are one number, as with their hyphen; never two, nor a ten and a list.
        {"Is ninety seven prime?", "is_prime", R"({"n":97})", "is_prime", "true", {"90", "7"}},
        {"what is the greatest common divisor of forty two and fifty six", "gcd_lcm", R"({"numbers":[42,56]})", "gcd",
         "14", {"40", "6"}},
        {"Is twenty, five prime?", "is_prime", R"({})", nullptr, nullptr, {"25"}, "the number 'twenty' is written in words"},
        {"gcd of 12 and twenty four", "gcd_lcm", R"({})", nullptr, nullptr, {"24"}, "'twenty four' is written in words"},
        // One end of a range is no value written alone; where no input holds it, the range is not read.
        {"How many ways to choose 6 numbers from the numbers 1 to 49?", "combinations", R"({"k":6})", nullptr, nullptr, {"1"},
         "the range '1 to 49' is not read"},
        {"How many primes are there from 1 to 49?", "prime_counting", R"({"x":49})", "count", "15", {}},
    };
    expect_read_as_written(cases);
    // An ordinal's suffix is its number's, and "one" after a determiner a pronoun: no message says otherwise.
    const struct {
        const char* question;
        const char* never;
    } said[] = {
        {"What is the 30th Fibonacci number, F(31)?", "'th'"},
        {"What is the 521st prime? I mean five hundred and twenty-one.", "'st'"},
        {"Another one from my worksheet. How many partitions of 20 into exactly 4 parts?", "'one' is written in words"},
        {"Here's an easy one: how many partitions of 20 into exactly 4 parts, distinct?", "'one' is written in words"},
    };
    for (const auto& c : said) {
        const JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT") << c.question;
        EXPECT_FALSE(mentions(r, c.never)) << c.question << ": " << text_at(r, "message");
    }
}

// A bound keeps its side and strictness however its number is written.
TEST(AskNumbers, BoundsKeepTheirSenseHoweverTheNumberIsWritten) {
    const Written cases[] = {
        {"How many primes below 2^7 - 1?", "prime_counting", R"({"x":126})", "count", "30", {}},
        {"How many primes are there not exceeding 2^7 - 1?", "prime_counting", R"({"x":127})", "count", "31", {}},
        {"primes under 2\u2077", "prime_counting", R"({"x":127})", "count", "31", {}},
        {"How many primes are there up to 10\u2074?", "prime_counting", R"({"x":10000})", "count", "1229", {"10", "4"}},
        {"How many primes are there below 1,000 \u00B7 2^2?", "prime_counting", R"({"x":3999})", "count", "550", {}},
        {"How many primes are there between 1 and 10\u00B3?", "prime_counting", R"({"x":1000})", "count", "168", {}},
        {"What is the smallest prime at least 2^7 - 1?", "next_prime", R"({"n":126})", "prime", "127", {}},
        {"Smallest prime greater than 2^10 \u00B7 3?", "next_prime", R"({"n":3072})", "prime", "3079", {}},
        {"What is the largest prime below 2^10?", "previous_prime", R"({"n":1024})", "prime", "1021", {}},
    };
    expect_read_as_written(cases);
}

// Every documented question answered with a whole number of four digits or
// more, the number written in groups: where no input takes a list it keeps
// the bare reading (with blanks, when a group led by a zero shows it is one
// number); it never gets another answer, nor a group as a value of its own.
TEST(AskNumbers, GroupedDigitsKeepTheBareReading) {
    size_t tried = 0;
    std::vector<std::string> wrong;
    for (const JsonValue& f : dm_model().forms) {
        if (text_at(f, "outcome") != "SOLVED") continue;
        const std::string q = text_at(f, "q");
        const Procedure* p = pack_find_procedure(dm_model().procedures, text_at(f, "key"));
        if (!p) continue;
        const bool list = std::any_of(p->inputs.begin(), p->inputs.end(), [](const InputDecl& in) { return in.type == "vector"; });
        for (size_t i = 0; i < q.size();) {
            size_t j = i;
            while (j < q.size() && q[j] >= '0' && q[j] <= '9') ++j;
            if (j == i) {
                ++i;
                continue;
            }
            const std::string digits = q.substr(i, j - i);
            const char before = i ? q[i - 1] : ' ', after = j < q.size() ? q[j] : ' ';
            const bool alone = (before == ' ' || before == '(') && (after == ' ' || after == '?' || after == '.' || after == ')');
            if (!alone || digits.size() < 4 || digits[0] == '0') {
                i = j;
                continue;
            }
            JsonValue bare = ask_question(dm_model(), q);
            std::vector<std::string> fragments;
            for (const char sep : {',', ' '}) {
                std::string grouped;
                fragments.clear();
                const size_t head = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
                for (size_t k = 0; k < digits.size(); k += (k == 0 ? head : 3)) {
                    const std::string group = digits.substr(k, k == 0 ? head : 3);
                    grouped += (k ? std::string(1, sep) : "") + group;
                    fragments.push_back(group);
                }
                // Inside a tuple with other numbers, "3,120" may be two of its entries.
                const size_t open = q.rfind('(', i), close = q.find(')', j);
                const bool tuple = open != std::string::npos && close != std::string::npos &&
                                   q.substr(open, close - open).find(',') != std::string::npos;
                bool one_number = !list && !tuple && sep == ',';
                for (size_t k = 1; k < fragments.size(); ++k) one_number = one_number || (!list && !tuple && fragments[k][0] == '0');
                // A list typed without blanks ("gcd of 120,180") reads as that list.
                const bool typed_list = list && sep == ',' &&
                                        std::none_of(fragments.begin() + 1, fragments.end(), [](const std::string& g) { return g[0] == '0'; });
                const std::string changed = q.substr(0, i) + grouped + q.substr(j);
                JsonValue r = ask_question(dm_model(), changed);
                ++tried;
                const JsonValue* in = r.find("inputs");
                const bool same = text_at(r, "outcome") == text_at(bare, "outcome") &&
                                  text_at(r, "capability") == text_at(bare, "capability") && in && bare.find("inputs") &&
                                  same_values(*in, *bare.find("inputs"));
                if ((one_number && !same) || (!same && !typed_list && text_at(r, "outcome") == "SOLVED"))
                    wrong.push_back(changed + " -> " + text_at(r, "outcome") + " " + text_at(r, "inputs"));
                std::vector<std::string> read, was;
                if (in) numbers_in(*in, read);
                if (bare.find("inputs")) numbers_in(*bare.find("inputs"), was);
                for (const std::string& n : read)
                    for (const std::string& g : typed_list ? std::vector<std::string>{} : fragments)
                        if (std::stod(n) == std::stod(g) && std::find(was.begin(), was.end(), n) == was.end())
                            wrong.push_back(changed + " prefills the fragment " + g);
            }
            i = j;
        }
    }
    std::string shown;
    for (size_t k = 0; k < wrong.size() && k < 12; ++k) shown += "\n  " + wrong[k];
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " of " << tried << ":" << shown;
}

// A documented number written another way: the text and the numbers it is
// made of, none of which may be read on its own.
struct Rewritten {
    std::string text;
    std::vector<std::string> fragments;
};

std::string superscript(uint64_t e) {
    static const char* const kDigits[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                          "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    std::string out;
    for (char c : std::to_string(e)) out += kDigits[c - '0'];
    return out;
}

// The prime factors of n with their exponents.
std::vector<std::pair<uint64_t, uint64_t>> factors_of(uint64_t n) {
    std::vector<std::pair<uint64_t, uint64_t>> out;
    for (uint64_t p = 2; p * p <= n; ++p)
        for (; n % p == 0; n /= p) {
            if (out.empty() || out.back().first != p) out.emplace_back(p, 0);
            ++out.back().second;
        }
    if (n > 1) out.emplace_back(n, 1);
    return out;
}

// The ways the walk writes n: in digit groups, as a power, as a product of
// powers, each power with "^" or in superscript, the product with "·", "×" or "*".
std::vector<Rewritten> writings(uint64_t n, Draws& d) {
    std::vector<Rewritten> out;
    const std::string digits = std::to_string(n);
    if (digits.size() >= 4) {
        Rewritten r;
        const size_t head = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
        for (size_t k = 0; k < digits.size(); k += (k == 0 ? head : 3)) {
            const std::string group = digits.substr(k, k == 0 ? head : 3);
            r.text += (k ? "," : "") + group;
            r.fragments.push_back(group);
        }
        out.push_back(r);
    }
    auto power = [&](uint64_t base, uint64_t e, Rewritten& r) {
        r.text += std::to_string(base);
        if (e > 1) r.text += d.integer(0, 1) ? "^" + std::to_string(e) : superscript(e);
        r.fragments.push_back(std::to_string(base));
        if (e > 1) r.fragments.push_back(std::to_string(e));
    };
    const std::vector<std::pair<uint64_t, uint64_t>> f = factors_of(n);
    uint64_t common = 0;  // n = b^e with e the gcd of the exponents
    for (const auto& [p, e] : f) common = std::gcd(common, e);
    if (common >= 2) {
        uint64_t base = 1;
        for (const auto& [p, e] : f)
            for (uint64_t k = 0; k < e / common; ++k) base *= p;
        Rewritten r;
        power(base, common, r);
        out.push_back(r);
    }
    const bool squared = std::any_of(f.begin(), f.end(), [](const auto& pe) { return pe.second >= 2; });
    if (f.size() >= 2 && squared) {
        static const char* const kSigns[] = {" \u00B7 ", " \u00D7 ", " * ", "\u00B7"};
        const std::string sign = kSigns[d.integer(0, 3)];
        Rewritten r;
        for (size_t k = 0; k < f.size(); ++k) {
            if (k) r.text += sign;
            power(f[k].first, f[k].second, r);
        }
        out.push_back(r);
    }
    return out;
}

// Each answered documented question with one of its numbers written another
// way (in digit groups, as a power, as a product of powers; inside a
// function's brackets or a list, beside an operator sign, in an assignment),
// and with "÷" for "divided by": it keeps its reading or asks; it never reads
// a fragment of the number, nor a whole number as a float.
TEST(AskNumbers, DocumentedNumbersWrittenOtherwiseKeepTheirReading) {
    Draws d(51);
    std::vector<std::string> wrong;
    for (const testing::DocumentedAnswer& doc : testing::documented_answers()) {
        const std::string& q = doc.question;
        std::vector<std::pair<std::string, Rewritten>> tries;
        if (const size_t at = q.find(" divided by "); at != std::string::npos)
            tries.push_back({q.substr(0, at) + " \u00F7 " + q.substr(at + 12), {}});
        std::vector<std::pair<size_t, size_t>> numbers;
        for (size_t i = 0; i < q.size();) {
            size_t j = i;
            while (j < q.size() && q[j] >= '0' && q[j] <= '9') ++j;
            if (j == i) {
                ++i;
                continue;
            }
            const char before = i ? q[i - 1] : ' ', after = j < q.size() ? q[j] : ' ';
            const bool alone = std::string_view(" ([,=").find(before) != std::string_view::npos &&
                               std::string_view(" ?.,)]:;").find(after) != std::string_view::npos &&
                               !(after == '.' && j + 1 < q.size() && q[j + 1] >= '0' && q[j + 1] <= '9');
            if (alone && q[i] != '0' && j - i <= 12) numbers.emplace_back(i, j);
            i = j;
        }
        if (!numbers.empty()) {
            const auto [i, j] = numbers[static_cast<size_t>(d.integer(0, static_cast<int64_t>(numbers.size()) - 1))];
            const std::vector<Rewritten> ways = writings(std::stoull(q.substr(i, j - i)), d);
            if (!ways.empty()) {
                const Rewritten& w = ways[static_cast<size_t>(d.integer(0, static_cast<int64_t>(ways.size()) - 1))];
                tries.push_back({q.substr(0, i) + w.text + q.substr(j), w});
            }
        }
        std::vector<std::string> was;
        numbers_in(*doc.reply.find("inputs"), was);
        for (const auto& [changed, way] : tries) {
            const JsonValue r = ask_question(dm_model(), changed);
            const std::string outcome = text_at(r, "outcome");
            const JsonValue* in = r.find("inputs");
            const bool same = in && text_at(r, "capability") == text_at(doc.reply, "capability") &&
                              same_values(*in, *doc.reply.find("inputs"));
            if (outcome == "SOLVED" && !same)
                wrong.push_back(changed + " -> " + outcome + " " + text_at(r, "capability") + " " + text_at(r, "inputs"));
            std::vector<std::string> read;
            if (in) numbers_in(*in, read);
            for (const std::string& n : read) {
                if (n.find_first_of(".eE") != std::string::npos && std::stod(n) == std::trunc(std::stod(n)))
                    wrong.push_back(changed + " reads the float " + n);
                if (std::find(was.begin(), was.end(), n) != was.end()) continue;
                for (const std::string& f : way.fragments)
                    if (std::stod(n) == std::stod(f)) wrong.push_back(changed + " prefills the fragment " + f);
            }
        }
    }
    std::string shown;
    for (size_t k = 0; k < wrong.size() && k < 12; ++k) shown += "\n  " + wrong[k];
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " wrong:" << shown;
}

}  // namespace
}  // namespace wy::dm
