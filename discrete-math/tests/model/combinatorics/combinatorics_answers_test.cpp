// The Combinatorics capabilities answered through the engine: the worked
// examples and documented answers, the edges of each definition, the largest
// inputs (digit counts and leading digits checked against PARI/GP), and every
// refusal with the text the user reads.
#include <gtest/gtest.h>

#include <string>

#include "answer.hpp"

namespace wy::dm::testing {
namespace {

// One row serves two tables. In kAnswers, expected is the whole result line of a solved question;
// in Refusals it is only the message, and the test puts the outcome in front. The members point at
// string literals, which live as long as the program, so rows can be copied freely.
struct Case {
    const char* key;
    // A JSON object written as a raw literal, so its quotes need no escaping. A list of numbers
    // travels as one string, such as "3, 5, 7", and a member may be left out where the capability
    // has a default or treats it as optional, as with lower and upper of stars_and_bars.
    const char* inputs;
    // Compared as a whole, so the order of the outputs, the single spaces between them and the way
    // numbers print all count. The keys necklaces and bracelets give the same two numbers in
    // opposite order, and a whole floating value keeps its ".0", as in probability=1.0.
    const char* expected;  // the answer's named line
};

// Rows worth working through by hand: stars_and_bars with total 12, 4 variables and upper 5 is
// C(15,3) - 4*C(9,3) + 6*C(3,3) = 455 - 336 + 6 = 125. The divisors 6, 4, 10 up to 100 need least
// common multiples, not products: 16 + 25 + 10 - 8 - 3 - 5 + 1 = 36. The signed stirling1 value
// takes the sign of (-1)^(n-k), so n = 5, k = 2 gives -50. pigeonhole_needed is boxes * (at_least
// - 1) + 1, so 4 boxes and 3 give 9.
const Case kAnswers[] = {
    // Selections and arrangements
    {"permutations", R"({"n": 10, "k": 3})", "permutations=720"},
    {"permutations", R"({"n": 5, "k": 5})", "permutations=120"},
    {"permutations", R"({"n": 0, "k": 0})", "permutations=1"},  // k = 0 multiplies nothing
    {"combinations", R"({"n": 10, "k": 3})", "combinations=120"},
    {"combinations", R"({"n": 52, "k": 5})", "combinations=2598960"},
    {"combinations", R"({"n": 7, "k": 7})", "combinations=1"},
    {"sequences_with_repetition", R"({"n": 10, "k": 4})", "sequences=10000"},
    {"sequences_with_repetition", R"({"n": 26, "k": 5})", "sequences=11881376"},
    {"sequences_with_repetition", R"({"n": 1, "k": 10000})", "sequences=1"},  // log10(1) = 0 passes the size test
    {"multisets", R"({"n": 5, "k": 3})", "multisets=35"},
    {"multisets", R"({"n": 1, "k": 1000})", "multisets=1"},
    {"word_arrangements", R"({"word": "MISSISSIPPI"})",
     R"(arrangements=34650 length=11 letter_counts={"I":4,"M":1,"P":2,"S":4})"},
    {"word_arrangements", R"({"word": "  banana "})", R"(arrangements=60 length=6 letter_counts={"A":3,"B":1,"N":2})"},
    {"word_arrangements", R"({"word": "STATISTICS"})",
     R"(arrangements=50400 length=10 letter_counts={"A":1,"C":1,"I":2,"S":3,"T":3})"},
    {"word_arrangements", R"({"word": "straße"})",  // ß upper-cases to SS
     R"(arrangements=840 length=7 letter_counts={"A":1,"E":1,"R":1,"S":3,"T":1})"},
    {"multinomial", R"({"counts": "2, 3, 5"})", "coefficient=2520 total=10"},
    {"multinomial", R"({"counts": "2, 3, 5", "total": 10})", "coefficient=2520 total=10"},
    {"multinomial", R"({"counts": "0"})", "coefficient=1 total=0"},
    {"multinomial", R"({"counts": "170"})", "coefficient=1 total=170"},
    {"lattice_paths", R"({"right": 5, "up": 3})", "paths=56"},
    {"lattice_paths", R"({"right": 0, "up": 0})", "paths=1"},
    {"binomial_term", R"({"a": 2, "b": 3, "n": 5, "k": 3})", "coefficient=720"},
    {"binomial_term", R"({"a": -2, "b": 1, "n": 6, "k": 2})", "coefficient=60"},
    {"binomial_term", R"({"a": 1, "b": -4, "n": 3, "k": 1})", "coefficient=48"},
    {"binomial_term", R"({"a": -1, "b": 1, "n": 5, "k": 3})", "coefficient=-10"},
    {"binomial_term", R"({"a": 2, "b": 3, "n": 3, "k": 5})", "coefficient=0"},  // k > n
    {"binomial_term", R"({"a": 0, "b": 7, "n": 0, "k": 0})", "coefficient=1"},
    // Distributions and inclusion-exclusion
    {"stars_and_bars", R"({"total": 10, "variables": 3, "lower": 0})", "solutions=66"},
    {"stars_and_bars", R"({"total": 10, "variables": 3})", "solutions=66"},  // lower defaults to 0
    {"stars_and_bars", R"({"total": 12, "variables": 4, "lower": 1})", "solutions=165"},
    {"stars_and_bars", R"({"total": 10, "variables": 4, "lower": 1})", "solutions=84"},
    {"stars_and_bars", R"({"total": 12, "variables": 4, "lower": 0, "upper": 5})", "solutions=125"},
    {"stars_and_bars", R"({"total": 13, "variables": 4, "lower": 0, "upper": 5})", "solutions=104"},
    {"stars_and_bars", R"({"total": 12, "variables": 4, "upper": 6})", "solutions=231"},
    {"stars_and_bars", R"({"total": 3, "variables": 5, "lower": 1})", "solutions=0"},
    {"stars_and_bars", R"({"total": 12, "variables": 3, "lower": 4, "upper": 4})", "solutions=1"},
    {"stars_and_bars", R"({"total": 5, "variables": 1, "upper": 3})", "solutions=0"},
    {"stars_and_bars", R"({"total": 0, "variables": 7, "upper": 0})", "solutions=1"},
    {"derangements", R"({"n": 5})", "derangements=44 probability=0.36666666666666664"},
    {"derangements", R"({"n": 0})", "derangements=1 probability=1.0"},
    {"derangements", R"({"n": 1})", "derangements=0 probability=0.0"},
    {"derangements", R"({"n": 6})", "derangements=265 probability=0.3680555555555556"},
    {"inclusion_exclusion", R"({"n": 1000, "divisors": "3, 5, 7"})", "divisible_by_any=543 divisible_by_none=457"},
    {"inclusion_exclusion", R"({"n": 100, "divisors": "3, 3"})", "divisible_by_any=33 divisible_by_none=67"},
    {"inclusion_exclusion", R"({"n": 100, "divisors": "6, 4, 10"})", "divisible_by_any=36 divisible_by_none=64"},
    {"inclusion_exclusion", R"({"n": 10, "divisors": "20"})", "divisible_by_any=0 divisible_by_none=10"},
    {"inclusion_exclusion", R"({"n": 1000, "divisors": "1"})", "divisible_by_any=1000 divisible_by_none=0"},
    // Set partitions, cycles and integer partitions
    {"stirling2", R"({"n": 7, "k": 3})", "stirling2=301 surjections=1806"},
    {"stirling2", R"({"n": 5, "k": 4})", "stirling2=10 surjections=240"},
    {"stirling2", R"({"n": 0, "k": 0})", "stirling2=1 surjections=1"},
    {"stirling2", R"({"n": 0, "k": 3})", "stirling2=0 surjections=0"},
    {"stirling1", R"({"n": 5, "k": 2})", "stirling1=50 signed=-50"},
    {"stirling1", R"({"n": 6, "k": 2})", "stirling1=274 signed=274"},
    {"stirling1", R"({"n": 7, "k": 2})", "stirling1=1764 signed=-1764"},
    {"stirling1", R"({"n": 4, "k": 6})", "stirling1=0 signed=0"},  // the check's expected signed is a float 0 here
    {"bell", R"({"n": 5})", "bell=52"},
    {"bell", R"({"n": 0})", "bell=1"},
    {"integer_partitions", R"({"n": 10})", "partitions=42"},
    {"integer_partitions", R"({"n": 0})", "partitions=1"},
    {"integer_partitions", R"({"n": 20})", "partitions=627"},
    {"partitions_k", R"({"n": 10, "k": 3})", "partitions=8"},
    {"partitions_k", R"({"n": 8, "k": 5})", "partitions=3"},
    {"partitions_k", R"({"n": 0, "k": 0})", "partitions=1"},
    {"partitions_k", R"({"n": 3, "k": 5})", "partitions=0"},
    {"partitions_k", R"({"n": 300, "k": 1})", "partitions=1"},
    {"partitions_distinct", R"({"n": 10})", "partitions=10"},
    {"partitions_distinct", R"({"n": 16})", "partitions=32"},
    {"partitions_distinct", R"({"n": 0})", "partitions=1"},
    // Sequences and special numbers
    {"fibonacci", R"({"n": 30})", "fibonacci=832040"},
    {"fibonacci", R"({"n": 0})", "fibonacci=0"},
    {"fibonacci", R"({"n": 93})", "fibonacci=12200160415121876738"},  // the first beyond 64 bits
    {"lucas", R"({"n": 10})", "lucas=123"},
    {"lucas", R"({"n": 0})", "lucas=2"},
    {"catalan", R"({"n": 10})", "catalan=16796"},
    {"catalan", R"({"n": 0})", "catalan=1"},
    {"bernoulli", R"({"n": 10})", "numerator=5 denominator=66 value=0.07575757575757576"},
    {"bernoulli", R"({"n": 1})", "numerator=-1 denominator=2 value=-0.5"},  // the check's transform gives +1/2
    {"bernoulli", R"({"n": 12})", "numerator=-691 denominator=2730 value=-0.2531135531135531"},
    {"bernoulli", R"({"n": 3})", "numerator=0 denominator=1 value=0.0"},
    // Counting under symmetry
    {"necklaces", R"({"beads": 6, "colours": 2})", "necklaces=14 bracelets=13"},
    {"bracelets", R"({"beads": 6, "colours": 2})", "bracelets=13 necklaces=14"},
    {"necklaces", R"({"beads": 5, "colours": 3})", "necklaces=51 bracelets=39"},
    {"bracelets", R"({"beads": 4, "colours": 3})", "bracelets=21 necklaces=24"},
    {"necklaces", R"({"beads": 1, "colours": 7})", "necklaces=7 bracelets=7"},
    // Pigeonhole principle
    {"pigeonhole_needed", R"({"boxes": 4, "at_least": 3})", "needed=9"},
    {"pigeonhole_needed", R"({"boxes": 1000000000000000, "at_least": 1000000000000000})",
     "needed=999999999999999000000000000001"},
    {"pigeonhole_max", R"({"items": 25, "boxes": 7})", "guaranteed=4"},
    {"pigeonhole_max", R"({"items": 1, "boxes": 1000000000000000})", "guaranteed=1"},
    {"pigeonhole_max", R"({"items": 8, "boxes": 7})", "guaranteed=2"},
};

// Comparing complete lines means that an added, dropped or reordered output breaks a row even when
// the numbers are right. To cover a new edge, add a row to the table; the loop needs no change.
TEST(CombinatoricsAnswers, ExamplesAndEdges) {
    for (const Case& c : kAnswers) {
        // Each row fails at the same source line, so the trace is what tells which key and inputs
        // were at fault. It lasts until the end of the loop body, and the next row sets its own.
        // The std::string around the key is needed because two C strings cannot be joined with +.
        SCOPED_TRACE(std::string(c.key) + " " + c.inputs);
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, so one run shows
        // every row that changed.
        EXPECT_EQ(answer(c.key, c.inputs).named_line(), c.expected);
    }
}

// The largest answers, exact to the last digit: their length and their first
// digits (the values agree with PARI/GP's bell, bernfrac, fibonacci, numbpart,
// binomial and stirling).
TEST(CombinatoricsAnswers, LargestInputs) {
    // A row pins a huge number by its size and its beginning instead of spelling out hundreds of
    // digits. Most prefixes hold 22 digits or more, beyond the roughly 17 that a double can carry,
    // so a result computed in floating point would not match.
    struct Big {
        const char* key;
        const char* inputs;
        // The name of the single output to read, since an answer may hold several: bernoulli for n
        // = 200 has one row for its numerator and another for its denominator.
        const char* output;
        // Zero turns the length check off. The sign takes a place of its own: 99! has 156 digits,
        // so the signed stirling1 value -99! is listed with 157.
        size_t digits;       // with the sign
        // Must include the minus sign of a negative value. When it is as long as digits says, the
        // two checks together fix the whole number, as for integer_partitions of 2000 with all its
        // 46 digits. An empty prefix matches whatever the value is.
        const char* leading;
    };
    // Some rows check each other. An upper bound of 2000 on a total of 2000 excludes no solution,
    // so both stars_and_bars rows must give the same number. For 60 beads and 60 colours the
    // bracelets come to about half the necklaces, because nearly every necklace differs from its
    // mirror image.
    const Big cases[] = {
        {"bell", R"({"n": 200})", "bell", 276, "6247484776193701794751"},
        {"bernoulli", R"({"n": 200})", "numerator", 223, "-498384049428333414764928"},
        {"bernoulli", R"({"n": 200})", "denominator", 7, "1366530"},
        {"fibonacci", R"({"n": 1000})", "fibonacci", 209, "43466557686937456435688"},
        {"necklaces", R"({"beads": 60, "colours": 60})", "necklaces", 105, "8145612996781542914887"},
        {"bracelets", R"({"beads": 60, "colours": 60})", "bracelets", 105, "40728064983907714574435"},
        {"integer_partitions", R"({"n": 2000})", "partitions", 46, "4720819175619413888601432406799959512200344166"},
        {"stars_and_bars", R"({"total": 2000, "variables": 50})", "solutions", 100, "16990356960644050063252"},
        {"stars_and_bars", R"({"total": 2000, "variables": 50, "upper": 2000})", "solutions", 100, "16990356960644050063252"},
        {"combinations", R"({"n": 1000, "k": 500})", "combinations", 300, "27028824094543656951561"},
        {"permutations", R"({"n": 170, "k": 170})", "permutations", 307, "72574156153079989673967"},
        {"stirling2", R"({"n": 100, "k": 33})", "stirling2", 115, "15131064264944951732742"},
        {"stirling1", R"({"n": 100, "k": 1})", "signed", 157, "-93326215443944152681699"},  // -99!
        {"catalan", R"({"n": 500})", "catalan", 297, "53949748691703906090941"},
        {"derangements", R"({"n": 170})", "derangements", 307, "26698540009084058848264"},
        {"partitions_distinct", R"({"n": 1000})", "partitions", 22, "8635565795744155161506"},
        {"partitions_k", R"({"n": 300, "k": 37})", "partitions", 0, ""},  // fits 64 bits: checked only as solved
    };
    for (const Big& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.inputs);
        Answer a = answer(c.key, c.inputs);
        // Here ASSERT ends the test at the first row that is not solved, since the length and
        // prefix checks below mean nothing for a refusal. The message printed with it gives the
        // reason.
        ASSERT_EQ(a.outcome, "SOLVED") << a.message;
        const std::string v = a.value(c.output);
        if (c.digits) { EXPECT_EQ(v.size(), c.digits) << v; }
        // Searching backwards from position 0 can only match at the very start, so the result is 0
        // when the value begins with the prefix and npos otherwise, without scanning the rest of a
        // long number.
        EXPECT_EQ(v.rfind(c.leading, 0), 0u) << v;
    }
    // The fraction as a floating number, compared as text down to its last printed digit. Its size
    // follows from the rows above: a numerator near -4.98e221 over 1366530 gives about -3.647e215.
    EXPECT_EQ(answer("bernoulli", R"({"n": 200})").value("value"), "-3.647077264519136e+215");
}

// Most messages open with the capability's title and then the reason, while a single input outside
// its own range is reported under the input's name, as for fibonacci with n = 5000. The texts are
// compared word for word, so rewording a message means changing its row here.
TEST(CombinatoricsAnswers, Refusals) {
    // Several rows sit just past a limit: 10^301 against 10^300, 600 + 401 = 1001 against 1000,
    // and multisets with n = k = 502, which is C(1003, 502), about 2.2 * 10^300. The binomial_term
    // row with a = -10 shows that size is judged without the sign. A well-formed question with no
    // solutions is not refused: stars_and_bars with total 3 and five variables of at least 1
    // answers 0 in kAnswers, whereas crossed bounds are an error.
    const Case cases[] = {
        {"permutations", R"({"n": 3, "k": 5})", "Permutations P(n, k): k must not exceed n."},
        {"combinations", R"({"n": 4, "k": 7})", "Combinations C(n, k): k must not exceed n."},
        {"sequences_with_repetition", R"({"n": 10, "k": 301})",
         "Sequences with repetition (n^k): the result exceeds 10^300."},
        {"sequences_with_repetition", R"({"n": 1000000, "k": 10000})",
         "Sequences with repetition (n^k): the result exceeds 10^300."},
        {"multisets", R"({"n": 1000, "k": 295})", "Combinations with repetition (multisets): the result exceeds 10^300."},
        {"multisets", R"({"n": 502, "k": 502})", "Combinations with repetition (multisets): the result exceeds 10^300."},
        {"word_arrangements", R"({"word": "it's"})",
         "Distinct arrangements of the letters of a word: the word must consist of letters A-Z only."},
        {"word_arrangements", R"({"word": "   "})",
         "Distinct arrangements of the letters of a word: the word must consist of letters A-Z only."},
        {"word_arrangements", R"({"word": "ÉTÉ"})",
         "Distinct arrangements of the letters of a word: the word must consist of letters A-Z only."},
        {"multinomial", R"({"counts": "2, 3, 5", "total": 12})",
         "Multinomial coefficient: the group sizes add up to 10, not to the stated total 12."},
        {"multinomial", R"({"counts": "100, 71"})", "Multinomial coefficient: the counts may add up to at most 170."},
        {"multinomial", R"({"counts": "100, 71", "total": 5})",  // the stated total is judged first
         "Multinomial coefficient: the group sizes add up to 171, not to the stated total 5."},
        {"multinomial", R"({"counts": "2, -1"})", "Multinomial coefficient: counts must be at least 0."},
        {"lattice_paths", R"({"right": 600, "up": 401})", "Lattice paths in a grid: right + up must be at most 1000."},
        {"binomial_term", R"({"a": 10, "b": 1, "n": 301, "k": 301})",
         "Coefficient in a binomial expansion: the coefficient exceeds 10^300."},
        {"binomial_term", R"({"a": -10, "b": 1, "n": 301, "k": 301})",
         "Coefficient in a binomial expansion: the coefficient exceeds 10^300."},
        {"stars_and_bars", R"({"total": 0, "variables": 3, "lower": 2, "upper": 1})",
         "Integer solutions of x1 + ... + xk = n (stars and bars): the upper bound must be at least the lower bound."},
        {"inclusion_exclusion", R"({"n": 100, "divisors": "2, 0"})",
         "Counting multiples by inclusion-exclusion: divisors must be at least 1."},
        {"inclusion_exclusion", R"({"n": 100, "divisors": "2, 1000000001"})",
         "Counting multiples by inclusion-exclusion: divisors must be at most 1000000000 in size."},
        {"fibonacci", R"({"n": 5000})", "n: must be at most 1000, got 5000."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.inputs);
        // line() puts the outcome before the message, so this one comparison checks both, and a
        // question that is solved by mistake fails as well.
        EXPECT_EQ(answer(c.key, c.inputs).line(), std::string("INVALID_INPUT: ") + c.expected);
    }
    // A word of 170 letters is taken; 169 letters and one ß make 171.
    EXPECT_EQ(answer("word_arrangements", R"({"word": ")" + std::string(170, 'A') + R"("})").value("arrangements"), "1");
    // The limit applies to the word after upper-casing: 169 + 2 = 171 letters, one too many,
    // although only 170 characters were typed.
    EXPECT_EQ(answer("word_arrangements", R"({"word": ")" + std::string(169, 'a') + R"(ß"})").line(),
              "INVALID_INPUT: Distinct arrangements of the letters of a word: at most 170 letters.");
}

}  // namespace
}  // namespace wy::dm::testing
