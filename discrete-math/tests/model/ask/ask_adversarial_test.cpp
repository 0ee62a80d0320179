// Questions written to tempt a wrong answer, by kind: strict and inclusive
// bounds, qualifiers, relations between numbers, tokens that look like
// numbers but do not read, two questions in one text, and harmless additions.
// Each gets the right answer or asks for input; none is answered as another
// question.
#include <gtest/gtest.h>

#include <string>

#include "ask/ask.hpp"
#include "model/dm_model.hpp"
#include "answer.hpp"
#include "worded.hpp"

namespace wy::dm {
namespace {

using testing::output_value;
using testing::text_at;

// The capability, one output and its value of a right answer; a row without a
// capability must ask for input.
struct Tempting {
    const char* question;
    const char* capability = nullptr;
    const char* output = nullptr;
    const char* value = nullptr;
};

void expect_right_or_asking(std::span<const Tempting> table) {
    for (const Tempting& t : table) {
        SCOPED_TRACE(t.question);
        JsonValue r = ask_question(dm_model(), t.question);
        if (!t.capability) {
            EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT")
                << text_at(r, "capability") << " " << text_at(r, "inputs") << ": " << text_at(r, "message");
            continue;
        }
        EXPECT_EQ(text_at(r, "outcome"), "SOLVED") << text_at(r, "message");
        EXPECT_EQ(text_at(r, "capability"), t.capability);
        EXPECT_EQ(output_value(r, t.output), t.value) << text_at(r, "inputs");
    }
}

// "below", "less than", "under", "smaller than" exclude the bound; "up to",
// "at most", "not exceeding", "or less" include it.
TEST(AskAdversarial, StrictAndInclusiveBounds) {
    const Tempting table[] = {
        {"How many primes below 5?", "prime_counting", "count", "2"},
        {"How many primes are less than 11?", "prime_counting", "count", "4"},
        {"How many primes are there below 13?", "prime_counting", "count", "5"},
        {"how many primes less than 7", "prime_counting", "count", "3"},
        {"count the primes under 29", "prime_counting", "count", "9"},
        {"How many primes are smaller than 31?", "prime_counting", "count", "10"},
        {"How many prime numbers are there up to 13?", "prime_counting", "count", "6"},
        {"how many primes are at most 13", "prime_counting", "count", "6"},
        {"how many primes not exceeding 17", "prime_counting", "count", "7"},
        {"how many primes less than or equal to 23", "prime_counting", "count", "9"},
        {"How many primes are 11 or less?", "prime_counting", "count", "5"},
        {"how many primes below 100", "prime_counting", "count", "25"},
        {"How many primes below 1000?", "prime_counting", "count", "168"},
        {"largest prime below 20", "previous_prime", "prime", "19"},
        {"largest prime less than 19", "previous_prime", "prime", "17"},
        {"largest prime not exceeding 19", "previous_prime", "prime", "19"},
        {"largest prime at most 23", "previous_prime", "prime", "23"},
        {"smallest prime greater than 13", "next_prime", "prime", "17"},
        {"smallest prime at least 13", "next_prime", "prime", "13"},
        {"first prime after 100", "next_prime", "prime", "101"},
        {"number of primes smaller than 50", "prime_counting", "count", "15"},
        {"primes < 30", "prime_counting", "count", "10"},
        {"how many primes are there that are less than 2", "prime_counting", "count", "0"},
        {"how many primes less than 3", "prime_counting", "count", "1"},
        {"how many primes are there between 1 and 50", "prime_counting", "count", "15"},
        {"how many primes from 1 to 50", "prime_counting", "count", "15"},
        {"the largest prime under 30", "previous_prime", "prime", "29"},
        {"the first prime number bigger than 89", "next_prime", "prime", "97"},
        {"how many integers from 1 to 50 are divisible by 3 or 5", "inclusion_exclusion", "divisible_by_any", "23"},
        {"how many integers less than 50 are divisible by 3 or 5", "inclusion_exclusion", "divisible_by_any", "22"},
        {"pigeonhole: 5 boxes, more than 3 in some box, how many objects", "pigeonhole_needed", "needed", "16"},
        {"how many primes from 10 to 50"},
        {"how many primes greater than 50"},
        {"how many primes above 100"},
        {"how many positive integers below 100 are divisible by 2 or 3", "inclusion_exclusion", "divisible_by_any", "66"},
        {"how many pigeons guarantee that some hole has more than 2 pigeons with 5 holes"},
        {"partitions of 10 into at most 3 parts"},
        {"number of solutions of x1 + x2 + x3 = 10 with each xi less than 5"},
        {"how many Fibonacci numbers are below 100"},
        {"number of derangements of at most 5 items"},
    };
    expect_right_or_asking(table);
}

TEST(AskAdversarial, Qualifiers) {
    const Tempting table[] = {
        {"number of combinations with repetition of 4 from 11 please", "multisets", "multisets", "1001"},
        {"combinations with repetition: choose 5 from 7", "multisets", "multisets", "462"},
        {"How many ways to choose 3 from 10 with repetition", "multisets", "multisets", "220"},
        {"partitions of 10 into distinct parts", "partitions_distinct", "partitions", "10"},
        {"how many ways to arrange 4 of 7 books on a shelf", "permutations", "permutations", "840"},
        {"number of 3-element subsets of a 6-element set", "combinations", "combinations", "20"},
        {"sum of proper divisors of 28", "divisor_functions", "proper_sum", "28"},
        {"number of positive divisors of 28", "divisor_functions", "count", "6"},
        {"number of partitions of 8 into exactly 3 parts", "partitions_k", "partitions", "5"},
        {"number of partitions of 9 into odd parts", "partitions_distinct", "partitions", "8"},
        {"number of derangements of 6 objects", "derangements", "derangements", "265"},
        {"number of binary strings of length 8", "sequences_with_repetition", "sequences", "256"},
        // Strings with exactly k of one symbol are the k places chosen for it.
        {"number of binary strings of length 8 with exactly three 1s", "combinations", "combinations", "56"},
        {"How many binary strings of length 16 have exactly 11 1s?", "combinations", "combinations", "4368"},
        {"number of proper divisors of 28"},
        {"how many divisors of 360 are prime"},
        {"sum of the prime factors of 360"},
        {"number of partitions of 8 into at most 3 parts"},
        {"number of partitions of 9 into even parts"},
        {"number of binary strings of length 8 with at least three 1s"},
        {"number of bit strings of length 10 with no two consecutive 1s"},
        {"number of even numbers among the divisors of 60"},
        {"number of triangles in the graph [[1,2],[2,3],[3,1],[3,4]] that contain vertex 4"},
        {"Find the minimal product of sums for minterms 0, 3, 5, 6 over 3 variables."},
        {"partitions of 10 into distinct odd parts"},
        // Two qualifiers the capability says each of itself, said of its parts together, count fewer.
        {"How many partitions of 30 have distinct parts into odd parts?"},
        {"distinct-part partitions of 21 into odd parts?"},
        // The same where the second qualifier is said of another noun: distinct odd parts of 30 are 18, not q(30).
        {"In how many ways can 30 be written as a sum of different positive integers into odd parts?"},
        {"How many ways can 30 be written as a sum of distinct positive integers into odd parts?"},
        // Two qualifiers the reading takes, each of its own noun, stay read.
        {"In how many ways can 30 be written as a sum of different positive integers?", "partitions_distinct", "partitions", "296"},
        {"In how many ways can 5 identical balls be placed into 3 distinct boxes?", "stars_and_bars", "solutions", "21"},
        // A clause of the method before the verb that asks leaves the asked count the question's.
        {"Using the Euclidean algorithm, find number of common divisors(56, 98)."},
        {"number of non-empty subsets of a set with 5 elements"},
        {"number of divisors of 360 except 1 and itself"},
        {"number of odd divisors of 360"},
        {"number of even divisors of 360"},
        {"number of derangements of 5 with at least one fixed point"},
        {"number of permutations of 6 with exactly 2 fixed points"},
        {"how many subsets of size 3 of a 10 element set contain no two consecutive numbers"},
        {"euler phi of 36, counting only the odd numbers"},
        {"number of distinct necklaces of 6 beads in 2 colours with no two adjacent beads alike"},
    };
    expect_right_or_asking(table);
}

// A list set apart by commas alone reads as an enumeration: where the
// documented questions join its entries by "or", it does not say which is
// meant; a word before the list that quantifies it, or the documented joining
// word, does.
TEST(AskAdversarial, ListConnectives) {
    const Tempting table[] = {
        {"How many integers from 1 to 1000 are divisible by 3, 5 or 7?", "inclusion_exclusion", "divisible_by_any", "543"},
        {"How many integers from 1 to 1000 are divisible by at least one of 3, 5, 7?", "inclusion_exclusion",
         "divisible_by_any", "543"},
        {"What is the gcd of 12, 18, 30?", "gcd_lcm", "gcd", "6"},
        {"Find x with x = 2 mod 3, x = 3 mod 5, x = 2 mod 7.", "crt", "x", "23"},
        {"How many integers from 1 to 1000 are divisible by 3, 5, 7?"},
        {"How many integers from 1 to 1000 are divisible by 3, 5 and 7?"},
        {"How many integers from 1 to 100 are divisible by 3 but not 5?"},
    };
    expect_right_or_asking(table);
}

// A variable of the formula given a truth value outside it is read only by a
// capability that takes truth values; another one asks.
TEST(AskAdversarial, TruthValuesOutsideTheFormula) {
    const Tempting table[] = {
        {"Evaluate p and q with p = false, q = false.", "logic_evaluate", "value", "false"},
        {"Is p and q satisfiable?", "logic_satisfiable", "satisfiable", "true"},
        {"Evaluate p and q with p false and q false.", "logic_evaluate", "value", "false"},
        {"Is p -> q satisfiable with p true and q false?"},
    };
    expect_right_or_asking(table);
}

// A name and its values as cells or a label: the mark says "of"; a number before the mark, or a word among
// the values, leaves it to ask.
TEST(AskAdversarial, CellsAndLabels) {
    const Tempting table[] = {
        {"GCD;48;36", "gcd_lcm", "gcd", "12"},
        {"phi;36", "euler_phi", "phi", "12"},
        {"Check primality: 104729", "is_prime", "is_prime", "true"},
        {"Number of derangements: 5", "derangements", "derangements", "44"},
        {"Is it prime: 91"},
        {"gcd: 12"},
        {"GCD;48;36;x"},
    };
    expect_right_or_asking(table);
}

TEST(AskAdversarial, Relations) {
    const Tempting table[] = {
        // "strictly" before a bound that is strict already changes nothing.
        {"How many primes are there strictly below 97?", "prime_counting", "count", "24"},
        {"What is the smallest prime strictly above 100?", "next_prime", "prime", "101"},
        {"How many primes strictly between 10 and 20?"},
        // Values given to the question's own symbol in a closing clause are its values; one given to a
        // symbol the question does not write is not.
        {"Is n prime for n = 91?", "is_prime", "is_prime", "false"},
        {"Is n prime when n = 97?", "is_prime", "is_prime", "true"},
        {"Is n prime for m = 91?"},
        {"Is n prime for n = 91 and m = 7?"},
        {"What is the lcm of the numbers 1 through 10?"},
        {"What is the lcm of 1 through 10?"},
        {"gcd of the numbers from 12 to 18"},
        {"What is the Fibonacci number after 55?"},
        {"which Fibonacci number comes before 89"},
        {"What is the index of the prime 97?"},
        {"what is the prime after 97", "next_prime", "prime", "101"},
        {"what is the prime before 97", "previous_prime", "prime", "89"},
        {"lcm of 4, 6, and 8", "gcd_lcm", "lcm", "24"},
        {"the 26th prime", "nth_prime", "prime", "101"},
        {"what is the 10th prime after 100"},
        {"gcd of all numbers from 1 to 10"},
        {"phi of 100 excluding multiples of 5"},
        {"number of divisors of 100 between 5 and 50"},
        {"which prime is closest to 100"},
        {"is 101 the 26th prime"},
        {"100 mod 7 plus 1"},
        {"inverse of 3 mod 7 squared"},
        {"what is the Lucas number before 29"},
        {"how many Catalan numbers are below 100"},
        {"the position of 89 in the Fibonacci sequence"},
        {"sum of the primes up to 10"},
        {"how many primes between 10 and 20"},
        {"how many primes are there between 100 and 200"},
        {"number of integers from 10 to 100 divisible by 7"},
        {"2^10 mod 7 plus 3"},
        {"gcd of 12 and 18 divided by 2"},
        {"euler phi of 36 minus 1"},
        {"phi(n) for n from 10 to 20"},
        {"how many primes less than 100 end in 3"},
        {"the number of divisors of 12 times 3"},
        {"7 choose 3 minus 7 choose 2"},
        {"the 5th prime after 100"},
        {"is 221 not prime"},
        // A relation word the capability's own texts use, left without the
        // value it would relate.
        {"phi(48) below"},
        {"Totient function below of 36."},
        {"How many between prime numbers are there less than 1000?"},
        {"gcd of 12 and 18 and between 30"},
        {"L_24 Lucas index of"},
        {"Find the remainder when dividing 17 after by 5."},
        {"how many integers between 1 and 600 are divisible between by 2, 3 or 5"},
        {"how many integers between 1 and 600 are divisible by 2, 3 or 5", "inclusion_exclusion", "divisible_by_any", "440"},
        // Which base is the given's and which the result's, as "to" and "from" say, whatever their order.
        {"Convert 1011 to decimal from binary."},
        {"Convert 777 into decimal from octal."},
        {"Convert 1011 to binary from decimal.", "base_convert", "decimal", "1011"},
        {"Convert 1011 from binary to decimal.", "base_convert", "decimal", "11"},
        // The capability's own verb before a documented question asks nothing more; another verb still asks.
        {"Convert 777 octal to binary", "base_convert", "result", R"("111111111")"},
        {"Please convert 255 hex to octal", "base_convert", "result", R"("1125")"},
        {"Encrypt 777 octal to binary"},
        {"Convert 777 octal to binary octal"},
        // A base word right after the digits is their own base; the word that places the
        // target base ("to", "in", "into") stands before it or the target is not given.
        {"Convert 777 octal to (binary)."},
        {"Convert 777 octal to."},
        {"Convert 777 octal."},
        {"777 octal"},
        {"Write 1011 binary."},
        {"Change 777 octal to."},
        {"Express FF hex in."},
        {"Convert 777 base 8."},
        {"Convert 255 base 16."},
        {"Express 777 octal in decimal.", "base_convert", "result", R"("511")"},
        {"Convert 255 to octal.", "base_convert", "result", R"("377")"},
        {"Convert 255 in base 16.", "base_convert", "result", R"("FF")"},
        {"Write 255 as binary.", "base_convert", "result", R"("11111111")"},
        {"What is 0xFF in decimal?", "base_convert", "decimal", "255"},  // "in" said where the form says "to"
        // A base written as a subscript on the digits is theirs; on a base's own number it is none.
        {"Convert 101\u2082 to decimal", "base_convert", "decimal", "5"},
        {"What is 12\u2083 in decimal?", "base_convert", "decimal", "5"},
        {"Express 255 in base 7\u2082"},
        // A subscript of several digits, and digits in brackets with their base as a subscript.
        {"Convert 1A\u2081\u2086 to base 10.", "base_convert", "decimal", "26"},
        {"Convert 11\u2081\u2086 to base 10.", "base_convert", "decimal", "17"},
        {"Convert (777)_8 to decimal.", "base_convert", "decimal", "511"},
        {"What is (1101)\u2082 in base 10?", "base_convert", "decimal", "13"},
        {"Convert (1A)_16 to base 10.", "base_convert", "decimal", "26"},
        // Digits that open with a capital are the base's where each is one of its digits; a capital alone
        // is a name's letter.
        {"Convert F6B3\u2081\u2086 to binary.", "base_convert", "result", R"("1111011010110011")"},
        {"Convert FF\u2081\u2086 to base 10.", "base_convert", "decimal", "255"},
        {"What is F\u2081\u2086?", "fibonacci", "fibonacci", "987"},
        {"Convert FG\u2081\u2086 to binary."},
        {"Convert AB\u2081\u2080 to binary."},
        {"Compute the Fibonacci number F\u2083\u2080.", "fibonacci", "fibonacci", "832040"},  // a letter's index is no base
        {"Convert f(777)_8 to decimal."},
    };
    expect_right_or_asking(table);
}

TEST(AskAdversarial, UnreadableNumbers) {
    const Tempting table[] = {
        {"nth prime for n = 1e2", "nth_prime", "prime", "541"},
        {"is the sequence 3, 3, 3, 3 graphical", "graphical_sequence", "is_graphical", "true"},
        {"is 1,000,003 prime", "is_prime", "is_prime", "true"},  // digits in groups are one number
        {"\u03C6(1,024)", "euler_phi", "phi", "512"},
        {"phi of 2^10", "euler_phi", "phi", "512"},  // a power no input takes is its value
        {"is 7\u00B2 prime", "is_prime", "is_prime", "false"},  // a superscript too
        {"gcd of 12 and 18 and x"},
        {"next prime after one hundred", "next_prime", "prime", "101"},  // a count of a scale word
        {"Is \u00B9\u2077 prime"},
        {"C(10, three)"},
        {"crt x = 2 mod 3, x = 3 mod five", "crt", "x", "8"},  // a count word alone is the number it writes
        {"is the degree sequence 3, 3, 3, three graphical"},
        {"derangements of 0b111", "derangements", "derangements", "1854"},  // a base prefix is read whole
        {"totient of 0o17", "euler_phi", "phi", "8"},
        {"Fibonacci F_n for n = 0x10", "fibonacci", "fibonacci", "987"},
        {"Is there a simple graph with degrees 2, 2, 2, x?"},
        {"Is 0x1F prime?", "is_prime", "is_prime", "true"},
        {"Is \u0667 prime?", "is_prime", "is_prime", "true"},  // a digit of another script is that digit
        {"Fibonacci number F_n with n = \u0661\u0660", "fibonacci", "fibonacci", "55"},
        {"gcd of 12, eighteen and 24"},
        {"Is 2.5 prime?"},
        {"gcd(12, 18, x)"},
        {"lcm of 6, 8 and n"},
        {"is 10! + 1 prime"},
        {"Is 12a prime?"},
        {"what is 3^x mod 7"},
        {"is the sequence 3, 3, 2, y graphical"},
        {"crt with residues 1, 2, three and moduli 3, 5, 7"},
        {"Stirling number of the second kind for n = 0b101 and k = 2", "stirling2", "stirling2", "15"},
        {"How many derangements of \u0665 items?", "derangements", "derangements", "44"},
        // Signs on a number or in place of an entry.
        {"bracelets with 7 beads and \u221A9 colours"},
        {"continued fraction of \u221A23 please", "cf_sqrt", "period_length", "4"},
        {"14 choose 5!"},
        {"14 choose 5!!"},
        {"14 choose 5!!!", "combinations", "combinations", "2002"},
        {"multinomial(2, 3, 5, n)"},
        {"Is the sequence -, 3, 2, 2, 2 graphical?"},
        {"Is the sequence 3, 3, 2, ?, 2 graphical?"},
    };
    expect_right_or_asking(table);
    // "gcd" says the greatest common divisor: read whole, the entry that is no
    // whole number is refused by the capability itself, and the refusal says so.
    JsonValue r = ask_question(dm_model(), "gcd of 12, 18.5 and 24");
    EXPECT_EQ(text_at(r, "outcome"), "INVALID_INPUT");
    EXPECT_NE(text_at(r, "message").find("must be a whole number"), std::string::npos) << text_at(r, "message");
}

TEST(AskAdversarial, TwoQuestions) {
    const Tempting table[] = {
        {"Is 7 prime? And is 9 prime?"},
        {"gcd(12, 18) and lcm(4, 6)"},
        {"find phi(12), then find phi(15)"},
        {"What is the gcd of 12 and 18, and what is the next prime after 18?"},
        {"Compute 7 choose 2; also compute 7 permute 2."},
        {"How many derangements of 5? How many of 6?"},
        {"Is 17 prime and what is the next prime after 17?"},
        {"What is phi(10)? What is phi(12)?"},
        {"How many primes below 50? Also, what is the 10th prime?"},
        {"Compute 3^100 mod 7. Then find the inverse of 3 mod 7."},
        {"Is 97 prime? Is 98 prime?"},
        {"what is 10 choose 3 and what is 10 permute 3"},
        {"factor 360 and find phi of 360"},
        {"convert 255 to base 16 and base 2"},
        {"Is there a directed cycle in the digraph [[1, 2], [2, 3], [3, 1]]? Find the degree sequence of the graph "
         "[[1, 2], [2, 3]]."},
        {"coefficient of x^4 y^6 in (x + y)^10 and diffie Hellman key exchange with p = 23, g = 5, a = 6, b = 15: find "
         "the shared secret."},
    };
    expect_right_or_asking(table);
}

TEST(AskAdversarial, HarmlessAdditions) {
    const Tempting table[] = {
        {"hello! what's the gcd of 84 and 36?", "gcd_lcm", "gcd", "12"},
        {"hi there, is 91 prime?", "is_prime", "is_prime", "false"},
        // "Is it true that ..." asks the clause it opens, never whether something is "true".
        {"Is it true that 91 is prime?", "is_prime", "is_prime", "false"},
        {"Is it true that p -> q is equivalent to ~q -> ~p?", "logic_equivalence", "equivalent", "true"},
        {"Is it true that p -> q is equivalent to q -> p?", "logic_equivalence", "equivalent", "false"},
        {"Could you please tell me what 17 mod 5 is? Cheers", "mod_reduce", "remainder", "2"},
        {"PLEASE: WHAT IS 10 CHOOSE 3", "combinations", "combinations", "120"},
        {"\U0001F642 how many primes below 20 \U0001F642", "prime_counting", "count", "8"},
        {"Hey! Quick question - what's the 5th Catalan number?", "catalan", "catalan", "42"},
        {"thank you! what is 2^100 mod 7?", "mod_pow", "result", "2"},
        {"Good evening, how many derangements of 7 are there? Thanks in advance.", "derangements", "derangements", "1854"},
        {"How many edges does the graph [[1, 2], [2, 3], [3, 4], [4, 5], [5, 1]] have? Thanks!", "graph_degrees", "edges",
         "5"},
        {"Please, count the number of primes up to 1000.", "prime_counting", "count", "168"},
        {"please, what is the 10th prime?", "nth_prime", "prime", "29"},
        {"Hi! is 97 prime?", "is_prime", "is_prime", "true"},
        {"Quick question: how many primes up to 100?", "prime_counting", "count", "25"},
        {"thanks! gcd of 12 and 18", "gcd_lcm", "gcd", "6"},
        {"What's \u03C6(36)? \U0001F642", "euler_phi", "phi", "12"},
        {"WHAT IS THE 10TH FIBONACCI NUMBER???", "fibonacci", "fibonacci", "55"},
        {"hey, could you tell me the number of derangements of 5 please", "derangements", "derangements", "44"},
        {"Hello there - is 561 a prime number? Thanks a lot!", "is_prime", "is_prime", "false"},
        {"is 97\u200B prime", "is_prime", "is_prime", "true"},
        {"Kindly compute 2^10 mod 1000.", "mod_pow", "result", "24"},
        {"Good morning! What is the inverse of 3 modulo 11?", "mod_inverse", "inverse", "4"},
        {"how many derangements of 6 are there? thank you!", "derangements", "derangements", "265"},
        {"please: 5 choose 2", "combinations", "combinations", "10"},
        {"Hey \U0001F44B what is gcd(84, 36)? thx", "gcd_lcm", "gcd", "12"},
        {"Could you help me? How many derangements of 7 are there?", "derangements", "derangements", "1854"},
        {"Can you tell me: what is the 10th prime?", "nth_prime", "prime", "29"},
        {"I was wondering - is 91 prime?", "is_prime", "is_prime", "false"},
        {"\"What is 17 mod 5?\"", "mod_reduce", "remainder", "2"},
        {"Hiya! Please decrypt KHOOR with a Caesar shift of 3 :)", "caesar_cipher", "result", "\"HELLO\""},
        {"is 97 prime ;-)", "is_prime", "is_prime", "true"},
        // Read word by word, the greeting is still no word to account for.
        {"Good afternoon, how many triangles are in the graph [[1, 2], [2, 3], [3, 1], [1, 4], [4, 2]]?", "graph_triangles",
         "triangles", "2"},
        // The capability's own acronyms in lower case.
        {"find the rsa private key d for p = 61, q = 53 and e = 17.", "rsa_keygen", "d", "2753"},
        {"use the crt with residues [2, 3, 2] and moduli [3, 5, 7].", "crt", "x", "23"},
        // A word right before a list names it, not the list before it; three values in brackets are no point.
        {"residues (1, 2, 3) moduli (5, 7, 9)", "crt", "x", "156"},
        {"moduli [5, 7, 9] residues [1, 2, 3]", "crt", "x", "156"},
    };
    expect_right_or_asking(table);
}

// A later part that corrects ("I mean", "Sorry, I meant"), or a second value
// offered ("7 or 8", "or rather"): the value or result it gives is the one
// meant, or the reply asks; never the value it takes back.
TEST(AskAdversarial, CorrectionsAndAlternatives) {
    const Tempting table[] = {
        {"What is the lcm of 6 and 8? I mean the gcd.", "gcd_lcm", "gcd", "2"},
        {"How many primes are there up to 100? I mean up to 1000.", "prime_counting", "count", "168"},
        {"Is 57 prime? I mean 59.", "is_prime", "is_prime", "true"},
        {"Is 100 prime? Sorry, I meant 101.", "is_prime", "is_prime", "true"},
        {"What is the 100th prime? Sorry, the 101st.", "nth_prime", "prime", "547"},
        {"What is the 100th prime, or rather the 10th?", "nth_prime", "prime", "29"},
        {"Choose 3 from 7 or 8, which is it? 8."},
        {"How many ways to choose 3 from 10 or 12 books?"},
        {"Permutations of 9 things taken 3 at a time, sorry, I meant 4 at a time."},
        // A value written with a power, a multiplier or in words, read whole.
        {"Is 97\u00B2 prime?", "is_prime", "is_prime", "false"},
        {"How many divisors does 1 million have?", "divisor_functions", "count", "49"},
        {"gcd of 2 dozen and a gross", "gcd_lcm", "gcd", "24"},
        // A text in capitals after "I meant" is the one meant, whatever word of chat it spells.
        {"Encrypt HELLO with a Caesar shift of 3. Sorry, I meant WORLD."},
        {"Encrypt HELLO with a Caesar shift of 3. I meant GOODBYE."},
        {"Encrypt HELLO with a Caesar shift of 3. Sorry I meant hello world."},
        // A sentence in the capability's own words about the things it counts is the question's.
        {"I hate reflections. How many bracelets with 6 beads can be made using 2 colours?"},
        // "No," before a value takes back the one before it.
        {"Is 91 prime? No, 97.", "is_prime", "is_prime", "true"},
        {"What is 17 mod 5? No, 19."},
        // A correction that names the value it takes back replaces that one; a name that is
        // written twice in the part that asks, or not at all, says no plain replacement.
        {"Is 51 prime? Sorry, I meant 53 instead of 51.", "is_prime", "is_prime", "true"},
        {"What is the gcd of 24 and 36? I meant 40 rather than 36.", "gcd_lcm", "gcd", "8"},
        {"What is 17 mod 5? I meant 5 instead of 17.", "mod_reduce", "remainder", "0"},
        {"What is the gcd of 36 and 36? I meant 40 instead of 36."},
        {"What is 5 mod 5? I meant 7 instead of 5."},
        {"What is the gcd of 24 and 36? I meant 40 instead of 35."},
        // A second part that takes back after a value corrected in place may take back what the
        // correction stands on: the result it names is not the one answered.
        {"how many 7 (sorry, 9)-digit binary strings edit: make that phi"},
        {"Is 51 (oops, 53) prime? Edit: make that phi"},
    };
    expect_right_or_asking(table);
}

// A count asked of the graph is the count of its vertices or edges, not of
// the capability whose name says "(cut vertices)" or "(cut edges)".
TEST(AskAdversarial, AnotherCapabilitysResult) {
    const Tempting table[] = {
        {"How many edges are in the graph [[1, 2], [2, 3], [3, 1], [3, 4]]? :)", "graph_degrees", "edges", "4"},
        {"In the graph [[1, 2], [2, 3], [3, 1], [3, 4]], how many edges are there?"},
        {"Count the vertices of the graph [[1, 2], [2, 3], [3, 1], [3, 4]] for me", "graph_degrees", "vertices", "4"},
        {"how many vertices in this graph: [[1, 2], [2, 3], [3, 1], [3, 4]]"},
        {"Cut edges in [[1, 2], [2, 3], [3, 1], [3, 4]]. :)", "bridges", "count", "1"},
        {"Which edges in [[1, 2], [2, 3], [3, 1], [3, 4]] are bridges? :)", "bridges", "count", "1"},
        {"Maximum vertex degree in the graph [[1, 2], [2, 3], [3, 1], [3, 4]]. :)", "graph_degrees", "max_degree", "3"},
    };
    expect_right_or_asking(table);
}

}  // namespace
}  // namespace wy::dm
