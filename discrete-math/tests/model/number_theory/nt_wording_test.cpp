// Questions about numbers in the words people write, none of them a documented
// question: each is read as its capability, with its inputs, and answered. At
// least five wordings per capability of the number-theory and number-
// representation topics, short and long, symbolic and worded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ask/ask.hpp"
#include "model/dm_model.hpp"
#include "answer.hpp"

namespace wy::dm {
namespace {

// Runs free-form questions through ask_question and checks how each was understood: which
// capability was chosen, which inputs were read, and that both the reading and the answer inside
// it ended as SOLVED. A table pairs each question with its expected reading, and a recursive JSON
// comparison matches the inputs while ignoring how numbers are spelled. The computed results are
// not compared here, so a row needs no expected answer.
struct Wording {
    const char* question;
    const char* capability;
    const char* inputs;  // as JSON; numbers compare by value (a form reads 48, the reader 48.0)
};

// Each row must list the complete inputs, including those the question leaves unsaid: "convert 255
// to binary" expects from_base 10. Names carry the roles, so 99 and 78 must land in a and b in
// that order. A question about one result still maps to the capability that gives several, as "Is
// 50 square-free?" does to mobius. The inputs text has to be valid JSON, because the test uses the
// parsed value directly. Rows must also be answerable: 6x + 9y = 4 has no integer solution, yet
// saying so counts as SOLVED.
const Wording kWordings[] = {
    // is_prime
    {"Is 7919 a prime number?", "is_prime", R"({"n":7919})"},
    {"check if 104729 is prime", "is_prime", R"({"n":104729})"},
    {"Is 561 prime or composite?", "is_prime", R"({"n":561})"},
    {"primality test for 999999999999989", "is_prime", R"({"n":999999999999989})"},
    {"Determine whether 7 is prime", "is_prime", R"({"n":7})"},
    {"is the number 91 prime", "is_prime", R"({"n":91})"},
    // next_prime
    {"next prime after 2000", "next_prime", R"({"n":2000})"},
    {"What's the first prime greater than 10?", "next_prime", R"({"n":10})"},
    {"smallest prime larger than 50", "next_prime", R"({"n":50})"},
    {"Can you find the next prime number after 13?", "next_prime", R"({"n":13})"},
    {"the prime that comes after 7", "next_prime", R"({"n":7})"},
    // previous_prime
    {"previous prime before 2000", "previous_prime", R"({"n":2000})"},
    {"largest prime less than 30", "previous_prime", R"({"n":30})"},
    {"What is the biggest prime smaller than 1000", "previous_prime", R"({"n":1000})"},
    {"the prime just below 20", "previous_prime", R"({"n":20})"},
    {"greatest prime number under 500?", "previous_prime", R"({"n":500})"},
    // prime_counting
    {"how many primes are there below 50000", "prime_counting", R"({"x":50000})"},
    {"pi(5000)", "prime_counting", R"({"x":5000})"},
    {"number of primes less than or equal to 300", "prime_counting", R"({"x":300})"},
    {"Count the primes up to 2000000.", "prime_counting", R"({"x":2000000})"},
    {"How many prime numbers are less than 1000?", "prime_counting", R"({"x":1000})"},
    {"how many primes are less than 60", "prime_counting", R"({"x":60})"},
    // nth_prime
    {"what is the 1000th prime", "nth_prime", R"({"n":1000})"},
    {"the 50th prime number", "nth_prime", R"({"n":50})"},
    {"find the 7th prime", "nth_prime", R"({"n":7})"},
    {"What's the 6th prime number?", "nth_prime", R"({"n":6})"},
    {"prime(300000)", "nth_prime", R"({"n":300000})"},
    // prime_factorization
    {"factor 5040", "prime_factorization", R"({"n":5040})"},
    {"prime factors of 999999013262797", "prime_factorization", R"({"n":999999013262797})"},
    {"factorize 2024", "prime_factorization", R"({"n":2024})"},
    {"Could you factorise 123456789?", "prime_factorization", R"({"n":123456789})"},
    {"decompose 720 into prime factors", "prime_factorization", R"({"n":720})"},
    {"What are the prime factors of 13195?", "prime_factorization", R"({"n":13195})"},
    // gcd_lcm
    {"gcd(462, 1071)", "gcd_lcm", R"({"numbers":[462,1071]})"},
    {"lcm(4, 6, 10, 15)", "gcd_lcm", R"({"numbers":[4,6,10,15]})"},
    {"greatest common divisor of (12, 30)", "gcd_lcm", R"({"numbers":[12,30]})"},
    {"least common multiple of (8, 12)", "gcd_lcm", R"({"numbers":[8,12]})"},
    {"What is the HCF of (18, 24)?", "gcd_lcm", R"({"numbers":[18,24]})"},
    {"GCD of (100, 75)", "gcd_lcm", R"({"numbers":[100,75]})"},
    // extended_gcd
    {"extended gcd of 99 and 78", "extended_gcd", R"({"a":99,"b":78})"},
    {"Bezout coefficients for 240 and 46", "extended_gcd", R"({"a":240,"b":46})"},
    {"Please use the extended Euclidean algorithm on 35 and 15.", "extended_gcd", R"({"a":35,"b":15})"},
    {"Bézout identity for 17 and 5", "extended_gcd", R"({"a":17,"b":5})"},
    {"What is the extended gcd of 1071 and 462?", "extended_gcd", R"({"a":1071,"b":462})"},
    // linear_diophantine
    {"integer solutions to 3x + 5y = 7", "linear_diophantine", R"({"a":3,"b":5,"c":7})"},
    {"solve the diophantine equation 6x + 9y = 21", "linear_diophantine", R"({"a":6,"b":9,"c":21})"},
    {"find integers x and y with 12x + 18y = 30", "linear_diophantine", R"({"a":12,"b":18,"c":30})"},
    {"Does 6x + 9y = 4 have a solution in integers?", "linear_diophantine", R"({"a":6,"b":9,"c":4})"},
    {"general solution of 7x + 11y = 1", "linear_diophantine", R"({"a":7,"b":11,"c":1})"},
    // euler_phi
    {"What is phi(48)?", "euler_phi", R"({"n":48})"},
    {"totient of 100", "euler_phi", R"({"n":100})"},
    {"Euler's phi function of 999999013262797", "euler_phi", R"({"n":999999013262797})"},
    {"euler totient of 1000", "euler_phi", R"({"n":1000})"},
    {"totient(36)", "euler_phi", R"({"n":36})"},
    {"Euler phi of 97", "euler_phi", R"({"n":97})"},
    // divisor_functions
    {"how many divisors does 5040 have", "divisor_functions", R"({"n":5040})"},
    {"sum of divisors of 28", "divisor_functions", R"({"n":28})"},
    {"What are the divisors of 360?", "divisor_functions", R"({"n":360})"},
    {"number of divisors of 963761198400", "divisor_functions", R"({"n":963761198400})"},
    {"sigma(496)", "divisor_functions", R"({"n":496})"},
    {"list all factors of 60", "divisor_functions", R"({"n":60})"},
    {"Is 18 abundant, perfect or deficient?", "divisor_functions", R"({"n":18})"},
    // mobius
    {"Möbius function of 42", "mobius", R"({"n":42})"},
    {"mu(70)", "mobius", R"({"n":70})"},
    {"mobius of 30", "mobius", R"({"n":30})"},
    {"What is the Möbius function value at 12?", "mobius", R"({"n":12})"},
    {"Is 50 square-free?", "mobius", R"({"n":50})"},
    // carmichael_lambda
    {"Carmichael function of 561", "carmichael_lambda", R"({"n":561})"},
    {"lambda(100)", "carmichael_lambda", R"({"n":100})"},
    {"carmichael lambda of 15", "carmichael_lambda", R"({"n":15})"},
    {"reduced totient of 1000", "carmichael_lambda", R"({"n":1000})"},
    {"universal exponent modulo 24", "carmichael_lambda", R"({"n":24})"},
    // sqrt_mod
    {"x^2 = 5 mod 19", "sqrt_mod", R"({"a":5,"p":19})"},
    {"x^2 ≡ 2 (mod 7)", "sqrt_mod", R"({"a":2,"p":7})"},
    {"square root of 10 mod 13", "sqrt_mod", R"({"a":10,"p":13})"},
    {"find x such that x^2 = 3 mod 11", "sqrt_mod", R"({"a":3,"p":11})"},
    {"modular square root of 4 modulo 7", "sqrt_mod", R"({"a":4,"p":7})"},
    // legendre_symbol
    {"Legendre symbol of 2 mod 7", "legendre_symbol", R"({"a":2,"p":7})"},
    {"is 3 a quadratic residue mod 11", "legendre_symbol", R"({"a":3,"p":11})"},
    {"Legendre symbol (10|13)", "legendre_symbol", R"({"a":10,"p":13})"},
    {"legendre symbol of 5 modulo 11", "legendre_symbol", R"({"a":5,"p":11})"},
    {"(2/17) Legendre symbol", "legendre_symbol", R"({"a":2,"p":17})"},
    // jacobi_symbol
    {"Jacobi symbol (1001/9907)", "jacobi_symbol", R"({"a":1001,"n":9907})"},
    {"jacobi symbol of 2 and 15", "jacobi_symbol", R"({"a":2,"n":15})"},
    {"Jacobi symbol 5 over 21", "jacobi_symbol", R"({"a":5,"n":21})"},
    {"Jacobi symbol (7|999999013262797)", "jacobi_symbol", R"({"a":7,"n":999999013262797})"},
    {"jacobi symbol of 3 modulo 35", "jacobi_symbol", R"({"a":3,"n":35})"},
    // integer_sqrt
    {"isqrt(123456789)", "integer_sqrt", R"({"n":123456789})"},
    {"isqrt(99)", "integer_sqrt", R"({"n":99})"},
    {"integer square root of 1000000", "integer_sqrt", R"({"n":1000000})"},
    {"floor of the square root of 200", "integer_sqrt", R"({"n":200})"},
    {"is 144 a perfect square", "integer_sqrt", R"({"n":144})"},
    {"Is 1000 a square number?", "integer_sqrt", R"({"n":1000})"},
    // two_squares
    {"Can 21 be written as a sum of two squares?", "two_squares", R"({"n":21})"},
    {"express 1105 as the sum of two squares", "two_squares", R"({"n":1105})"},
    {"ways to write 65 as a sum of two squares", "two_squares", R"({"n":65})"},
    {"Is 50 a sum of two squares?", "two_squares", R"({"n":50})"},
    {"write 13 as the sum of two squares", "two_squares", R"({"n":13})"},
    // cf_rational
    {"continued fraction of 649/200", "cf_rational", R"({"numerator":649,"denominator":200})"},
    {"continued fraction expansion of 355/113", "cf_rational", R"({"numerator":355,"denominator":113})"},
    {"expand 415/93 into a continued fraction", "cf_rational", R"({"numerator":415,"denominator":93})"},
    {"continued fraction for the fraction 21/13", "cf_rational", R"({"numerator":21,"denominator":13})"},
    {"Write 17/5 as a continued fraction.", "cf_rational", R"({"numerator":17,"denominator":5})"},
    // cf_sqrt
    {"continued fraction of sqrt(61)", "cf_sqrt", R"({"d":61})"},
    {"continued fraction expansion of the square root of 23", "cf_sqrt", R"({"d":23})"},
    {"period of the continued fraction of sqrt(9973)", "cf_sqrt", R"({"d":9973})"},
    {"What is the continued fraction of √2?", "cf_sqrt", R"({"d":2})"},
    {"continued fraction of the square root of 13", "cf_sqrt", R"({"d":13})"},
    // pell_equation
    {"Solve x^2 - 13y^2 = 1", "pell_equation", R"({"d":13})"},
    {"Pell equation with d = 61", "pell_equation", R"({"d":61})"},
    {"smallest solution of x^2 - 7y^2 = 1", "pell_equation", R"({"d":7})"},
    {"fundamental solution of Pell's equation for 991", "pell_equation", R"({"d":991})"},
    {"x^2 - 2y^2 = 1", "pell_equation", R"({"d":2})"},
    // base_convert
    {"convert 255 to binary", "base_convert", R"({"digits":"255","from_base":10,"to_base":2})"},
    {"What is 255 in base 7?", "base_convert", R"({"digits":"255","from_base":10,"to_base":7})"},
    {"convert 255 to base 36", "base_convert", R"({"digits":"255","from_base":10,"to_base":36})"},
    {"Express 255 in base 3.", "base_convert", R"({"digits":"255","from_base":10,"to_base":3})"},
    {"convert 1010 from base 3 to decimal", "base_convert", R"({"digits":"1010","from_base":3,"to_base":10})"},
    {"Convert 255 from decimal to base 12.", "base_convert", R"({"digits":"255","from_base":10,"to_base":12})"},
    // twos_complement
    {"two's complement of -100 in 16 bits", "twos_complement", R"({"n":-100,"bits":16})"},
    {"8-bit two's complement of -1", "twos_complement", R"({"n":-1,"bits":8})"},
    {"represent -5 in 32 bit two's complement", "twos_complement", R"({"n":-5,"bits":32})"},
    {"twos complement of -42 with 12 bits", "twos_complement", R"({"n":-42,"bits":12})"},
    {"What is -8 in 4-bit two's complement?", "twos_complement", R"({"n":-8,"bits":4})"},
};

// Compares two JSON values by walking them together: numbers by value, arrays by position, objects
// by key, and the rest by JsonValue's own equality. Containers recurse, so a number inside a list
// gets the same numeric treatment as one at the top. The first difference ends the walk with
// false.
bool same_values(const JsonValue& a, const JsonValue& b) {
    // Comparing the number texts would tell 48 from 48.0, so both are read as doubles. Whole
    // numbers up to 2^53, about 9.007·10^15, are exact in a double, and the table's largest is
    // below 10^15, so two different inputs cannot round to the same value. If only one side is a
    // number, the type check below decides.
    if (a.is_number() && b.is_number())
        return std::strtod(a.number_text().c_str(), nullptr) == std::strtod(b.number_text().c_str(), nullptr);
    // After this both sides have the same type, so the branches below need to test only a.
    if (a.type() != b.type()) return false;
    if (a.is_array()) {
        // Equal lengths must be settled first, since the loop indexes b with a's positions.
        if (a.items().size() != b.items().size()) return false;
        // Order counts: [4,6] does not match [6,4], so the numbers of a gcd question must be read
        // in the order they were written.
        for (size_t i = 0; i < a.items().size(); ++i)
            if (!same_values(a.items()[i], b.items()[i])) return false;
        return true;
    }
    if (a.is_object()) {
        // The loop below looks only at a's keys, so without the count an input found only in b
        // would go unnoticed. If the reader gave digits and to_base but no from_base, 2 members
        // against 3 fails here.
        if (a.members().size() != b.members().size()) return false;
        // Members are looked up by name, so the order in which the reader sets the inputs does not
        // matter.
        for (const auto& [key, value] : a.members()) {
            const JsonValue* other = b.find(key);
            // A key absent from b gives a null pointer, which is tested before it is dereferenced.
            if (!other || !same_values(value, *other)) return false;
        }
        return true;
    }
    // Strings, booleans and null end up here. The digits input is such a string, so "255" has to
    // match as text and gets no numeric comparison, unlike from_base and to_base beside it.
    return a == b;
}

using testing::text_at;

// One test covers the whole table. Mismatches in capability, outcome or inputs are recorded and
// the loop goes on, so a single run can report many misread questions; a missing inputs or answer
// object ends the test at once.
TEST(NumberTheoryWording, EverydayQuestionsReadAndAnswered) {
    for (const Wording& w : kWordings) {
        // Adds the question to every failure reported in this pass of the loop, which is what
        // identifies the row; the trace goes away when the pass ends.
        SCOPED_TRACE(w.question);
        // The reply is kept in a local because the inputs and answer pointers below point into it.
        JsonValue r = ask_question(dm_model(), w.question);
        EXPECT_EQ(text_at(r, "capability"), w.capability);
        // The message is attached so that a question that was refused or not understood shows the
        // reason.
        EXPECT_EQ(text_at(r, "outcome"), "SOLVED") << text_at(r, "message");
        const JsonValue* inputs = r.find("inputs");
        // A fatal check, since the next step dereferences the pointer; it leaves the test
        // function, so later rows are not tried.
        ASSERT_NE(inputs, nullptr);
        // The temporary parse result lives until the comparison has returned, so the reference
        // into it stays valid. On failure the inputs actually read are printed, to set against the
        // row.
        EXPECT_TRUE(same_values(*inputs, *json_parse(w.inputs).value)) << json_write(*inputs);
        const JsonValue* answer = r.find("answer");
        ASSERT_NE(answer, nullptr);
        // The answer object carries its own outcome, separate from the reply's outer one, and both
        // must agree that the question was solved.
        EXPECT_EQ(text_at(*answer, "outcome"), "SOLVED");
    }
}

}  // namespace
}  // namespace wy::dm
