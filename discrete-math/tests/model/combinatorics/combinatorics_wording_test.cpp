// Combinatorics questions in a user's own words, none of them a documented
// question: each reads as its capability with the inputs it states (a written
// assignment gives a float, which coercion makes a whole number; a number the
// documented wording places comes as read) and is answered.
#include <gtest/gtest.h>

#include <string>

#include "ask/ask.hpp"
#include "model/dm_model.hpp"
#include "answer.hpp"

namespace wy::dm {
namespace {

using testing::text_at;

// One row of the table: a question and the three texts its reply must match. The expectations are
// texts, not numbers, so the spelling of a number matters as much as its size: 504 or 504.00 would
// not match "504.0". The members are filled by position, so their order here must stay in step
// with the rows below.
struct Worded {
    // Also serves as the label of the row in a failure report, so keeping questions distinct keeps
    // failures easy to place. The phrasing varies on purpose within a capability, from full
    // sentences such as "What is 20 choose 6?" to bare fragments such as "permutations with n = 20
    // and k = 2".
    const char* question;
    // Must equal the reply's capability name exactly. Small wording differences decide between
    // neighbours: partitioning a set of 6 elements into 2 subsets is stirling2, while partitioning
    // a set of 7 with no number of subsets is bell. "Combinations with repetition" belongs to
    // multisets, and necklaces and bracelets take the same inputs but are separate capabilities.
    const char* capability;
    // Key order and the absence of spaces count, because the whole object is compared as text. A
    // value written as "n = 9" is expected as 9.0, while one read from a phrase, as in "2 books
    // out of 6", stays 6. Lists follow their notation: counts = 3, 3, 4 gives floats, but counts =
    // [1, 2, 3] gives whole numbers. A changed reading of either form shows up here even when the
    // answer stays the same.
    const char* inputs;  // the reply's "inputs" as compact JSON
    // Whole results carry ".0", and very large ones are rounded to a double's digits: F(90) is
    // 2880067194370816120 but appears as 2.880067194370816e+18. The value belongs to the
    // capability, not always to the quantity the question names. The onto-function question from 6
    // to 4 elements expects S(6, 4) = 65, not the 4! * 65 = 1560 functions, and the question for
    // the Bernoulli numerator at n = 22 expects the decimal 6192.12...
    const char* value;   // the answer's primary value
};

// Rows are grouped by capability, and some inputs are implied, not written. "Non-negative"
// solutions or plain boxes mean lower 0, while "positive" or "at least one" mean lower 1, so x + y
// + z + w = 20 in positive integers gives C(19, 3) = 969. In a binomial question a is the factor
// of x wherever it stands: (3 - 2x)^6 has a = -2 and b = 3, and its x^2 term is 15 * 4 * 81 =
// 4860. To add a row, work out its value independently, as in 3 * (2 - 1) + 1 = 4 socks for a pair
// from 3 colours.
const Worded kWorded[] = {
    // permutations
    {"number of permutations with n = 9 and k = 3", "permutations",
     R"({"n":9.0,"k":3.0})", "504.0"},
    {"In how many ways can we arrange 2 books out of 6?", "permutations",
     R"({"n":6,"k":2})", "30.0"},
    {"permutations with n = 20 and k = 2", "permutations",
     R"({"n":20.0,"k":2.0})", "380.0"},
    {"In how many ways can we arrange 5 books out of 7?", "permutations",
     R"({"n":7,"k":5})", "2520.0"},
    {"How many permutations when n = 6 and k = 6?", "permutations",
     R"({"n":6.0,"k":6.0})", "720.0"},
    // combinations
    {"How many ways are there to choose 5 books from 9?", "combinations",
     R"({"n":9,"k":5})", "126.0"},
    {"What is 20 choose 6?", "combinations",
     R"({"n":20,"k":6})", "38760.0"},
    {"number of combinations with n = 49 and k = 6", "combinations",
     R"({"n":49.0,"k":6.0})", "13983816.0"},
    {"combinations when n = 12 and k = 5", "combinations",
     R"({"n":12.0,"k":5.0})", "792.0"},
    {"How many ways are there to choose 2 books from 30?", "combinations",
     R"({"n":30,"k":2})", "435.0"},
    // sequences_with_repetition
    {"How many sequences of length 6 can be formed from 2 digits with repetition allowed?", "sequences_with_repetition",
     R"({"n":2,"k":6})", "64.0"},
    {"How many 8-letter strings can be made from 36 letters with repetition?", "sequences_with_repetition",
     R"({"n":36,"k":8})", "2821109907456.0"},
    {"number of sequences with repetition for n = 4 and k = 10", "sequences_with_repetition",
     R"({"n":4.0,"k":10.0})", "1048576.0"},
    {"How many 4-letter strings can be made from 10 letters with repetition?", "sequences_with_repetition",
     R"({"n":10,"k":4})", "10000.0"},
    {"sequences with repetition when n = 2 and k = 16", "sequences_with_repetition",
     R"({"n":2.0,"k":16.0})", "65536.0"},
    // multisets
    {"How many ways can we choose 6 scoops from 4 flavours with repetition allowed?", "multisets",
     R"({"n":4,"k":6})", "84.0"},
    {"multisets with n = 10 types and k = 3 items", "multisets",
     R"({"n":10.0,"k":3.0})", "220.0"},
    {"How many multisets of size 2 from 8 types are there?", "multisets",
     R"({"n":8,"k":2})", "36.0"},
    {"number of multisets with n = 4 and k = 12", "multisets",
     R"({"n":4.0,"k":12.0})", "455.0"},
    {"combinations with repetition of 5 items from 3 types", "multisets",
     R"({"n":3,"k":5})", "21.0"},
    // word_arrangements
    {"number of arrangements of the letters of the word = LETTER", "word_arrangements",
     R"({"word":"LETTER"})", "180.0"},
    {"For word = TENNESSEE, how many distinct arrangements of the letters are there?", "word_arrangements",
     R"({"word":"TENNESSEE"})", "3780.0"},
    {"Let word = BOOKKEEPER. How many arrangements of the letters are there?", "word_arrangements",
     R"({"word":"BOOKKEEPER"})", "151200.0"},
    {"Take word = ALABAMA; how many arrangements of its letters are there?", "word_arrangements",
     R"({"word":"ALABAMA"})", "210.0"},
    {"Given word = PEPPER, find the number of arrangements of the letters.", "word_arrangements",
     R"({"word":"PEPPER"})", "60.0"},
    // multinomial
    {"multinomial coefficient with counts = 3, 3, 4", "multinomial",
     R"({"counts":[3.0,3.0,4.0]})", "4200.0"},
    {"Compute the multinomial coefficient for counts = [1, 2, 3]", "multinomial",
     R"({"counts":[1,2,3]})", "60.0"},
    {"multinomial coefficient for counts = 4, 4, 4", "multinomial",
     R"({"counts":[4.0,4.0,4.0]})", "34650.0"},
    {"the multinomial coefficient of counts = [2, 2, 2, 2]", "multinomial",
     R"({"counts":[2,2,2,2]})", "2520.0"},
    {"multinomial coefficient with counts = 1, 1, 1, 1, 1", "multinomial",
     R"({"counts":[1.0,1.0,1.0,1.0,1.0]})", "120.0"},
    // lattice_paths
    {"number of lattice paths with right = 4 and up = 4", "lattice_paths",
     R"({"right":4.0,"up":4.0})", "70.0"},
    {"lattice paths when right = 10 and up = 10", "lattice_paths",
     R"({"right":10.0,"up":10.0})", "184756.0"},
    {"how many lattice paths with right = 3 and up = 7", "lattice_paths",
     R"({"right":3.0,"up":7.0})", "120.0"},
    {"lattice paths in a grid with right = 8 and up = 5", "lattice_paths",
     R"({"right":8.0,"up":5.0})", "1287.0"},
    {"lattice paths with right = 2 and up = 9", "lattice_paths",
     R"({"right":2.0,"up":9.0})", "55.0"},
    // binomial_term
    {"What is the coefficient of x^3 in (4x + 3)^5?", "binomial_term",
     R"({"a":4,"b":3,"n":5,"k":3})", "5760.0"},
    {"coefficient with a = 3, b = 2, n = 7 and k = 4", "binomial_term",
     R"({"a":3.0,"b":2.0,"n":7.0,"k":4.0})", "22680.0"},
    {"binomial expansion coefficient for a = 1, b = 1, n = 10, k = 5", "binomial_term",
     R"({"a":1.0,"b":1.0,"n":10.0,"k":5.0})", "252.0"},
    {"Find the coefficient of x^2 in (3 - 2x)^6.", "binomial_term",
     R"({"a":-2,"b":3,"n":6,"k":2})", "4860.0"},
    {"coefficient in a binomial expansion with a = 2, b = -1, n = 8 and k = 3", "binomial_term",
     R"({"a":2.0,"b":-1.0,"n":8.0,"k":3.0})", "-448.0"},
    // stars_and_bars
    {"How many non-negative integer solutions does x1 + x2 + x3 = 20 have?", "stars_and_bars",
     R"({"total":20,"variables":3,"lower":0})", "231.0"},
    {"In how many ways can 7 identical balls be placed into 3 distinct boxes?", "stars_and_bars",
     R"({"total":7,"variables":3,"lower":0})", "36.0"},
    {"How many positive integer solutions does x + y + z + w = 20 have?", "stars_and_bars",
     R"({"total":20,"variables":4,"lower":1})", "969.0"},
    {"In how many ways can 20 identical balls be placed into 6 distinct boxes so that each box gets at least one?", "stars_and_bars",
     R"({"total":20,"variables":6,"lower":1})", "11628.0"},
    {"How many positive integer solutions does x + y + z + w = 9 have?", "stars_and_bars",
     R"({"total":9,"variables":4,"lower":1})", "56.0"},
    // derangements
    {"How many derangements of 8 objects are there?", "derangements",
     R"({"n":8})", "14833.0"},
    {"number of derangements with n = 10", "derangements",
     R"({"n":10.0})", "1334961.0"},
    {"In how many ways can 4 letters be put into envelopes so that no letter is in its own envelope?", "derangements",
     R"({"n":4})", "9.0"},
    {"derangements of n = 12 items", "derangements",
     R"({"n":12.0})", "176214841.0"},
    {"How many derangements of 3 objects are there?", "derangements",
     R"({"n":3})", "2.0"},
    // inclusion_exclusion
    {"How many integers from 1 to 500 are divisible by 3, 5 or 7?", "inclusion_exclusion",
     R"({"n":500,"divisors":[3,5,7]})", "271.0"},
    {"How many integers from 1 to 1000 are divisible by 2 or 3?", "inclusion_exclusion",
     R"({"n":1000,"divisors":[2,3]})", "667.0"},
    {"How many integers from 1 to 2024 are divisible by 3, 5 or 7?", "inclusion_exclusion",
     R"({"n":2024,"divisors":[3,5,7]})", "1099.0"},
    {"How many integers from 1 to 10000 are divisible by 2 or 3?", "inclusion_exclusion",
     R"({"n":10000,"divisors":[2,3]})", "6667.0"},
    {"How many integers from 1 to 99 are divisible by 3, 5 or 7?", "inclusion_exclusion",
     R"({"n":99,"divisors":[3,5,7]})", "54.0"},
    // stirling2
    {"In how many ways can we partition a set of 6 elements into 2 non-empty subsets?", "stirling2",
     R"({"n":6,"k":2})", "31.0"},
    {"How many onto functions are there from a 6-element set to a 4-element set?", "stirling2",
     R"({"n":6,"k":4})", "65.0"},
    {"In how many ways can we partition a set of 9 elements into 3 non-empty subsets?", "stirling2",
     R"({"n":9,"k":3})", "3025.0"},
    {"How many onto functions are there from a 4-element set to a 2-element set?", "stirling2",
     R"({"n":4,"k":2})", "7.0"},
    {"How many onto functions are there from a 7-element set to a 5-element set?", "stirling2",
     R"({"n":7,"k":5})", "140.0"},
    // bell
    {"What is the 10th Bell number?", "bell",
     R"({"n":10})", "115975.0"},
    {"In how many ways can we partition a set of 7 elements?", "bell",
     R"({"n":7})", "877.0"},
    {"Bell number with n = 15", "bell",
     R"({"n":15.0})", "1382958545.0"},
    {"In how many ways can we partition a set of 3 elements?", "bell",
     R"({"n":3})", "5.0"},
    {"What is the 12th Bell number?", "bell",
     R"({"n":12})", "4213597.0"},
    // stirling1
    {"How many permutations of 8 elements have exactly 3 cycles?", "stirling1",
     R"({"n":8,"k":3})", "13132.0"},
    {"How many permutations of 5 elements have exactly 1 cycles?", "stirling1",
     R"({"n":5,"k":1})", "24.0"},
    {"How many permutations of 9 elements have exactly 4 cycles?", "stirling1",
     R"({"n":9,"k":4})", "67284.0"},
    {"How many permutations of 10 elements have exactly 7 cycles?", "stirling1",
     R"({"n":10,"k":7})", "9450.0"},
    {"How many permutations of 4 elements have exactly 2 cycles?", "stirling1",
     R"({"n":4,"k":2})", "11.0"},
    // integer_partitions
    {"How many partitions of 25 are there?", "integer_partitions",
     R"({"n":25})", "1958.0"},
    {"Compute the number of integer partitions of 50.", "integer_partitions",
     R"({"n":50})", "204226.0"},
    {"integer partitions of n = 12", "integer_partitions",
     R"({"n":12.0})", "77.0"},
    {"How many partitions of 7 are there?", "integer_partitions",
     R"({"n":7})", "15.0"},
    {"number of integer partitions with n = 30", "integer_partitions",
     R"({"n":30.0})", "5604.0"},
    // partitions_k
    {"How many partitions of 20 into exactly 4 parts are there?", "partitions_k",
     R"({"n":20,"k":4})", "64.0"},
    {"In how many ways can we write 12 as a sum of exactly 3 positive integers?", "partitions_k",
     R"({"n":12,"k":3})", "12.0"},
    {"partitions into exactly k parts with n = 15 and k = 5", "partitions_k",
     R"({"n":15.0,"k":5.0})", "30.0"},
    {"How many partitions of 9 into exactly 2 parts are there?", "partitions_k",
     R"({"n":9,"k":2})", "4.0"},
    {"In how many ways can we write 30 as a sum of exactly 6 positive integers?", "partitions_k",
     R"({"n":30,"k":6})", "532.0"},
    // partitions_distinct
    {"How many partitions of 20 into distinct parts are there?", "partitions_distinct",
     R"({"n":20})", "64.0"},
    {"In how many ways can we write 30 as a sum of distinct positive integers?", "partitions_distinct",
     R"({"n":30})", "296.0"},
    {"partitions into distinct parts with n = 50", "partitions_distinct",
     R"({"n":50.0})", "3658.0"},
    {"How many partitions of 7 into distinct parts are there?", "partitions_distinct",
     R"({"n":7})", "5.0"},
    {"In how many ways can we write 9 as a sum of distinct positive integers?", "partitions_distinct",
     R"({"n":9})", "8.0"},
    // fibonacci
    {"What is the 50th Fibonacci number?", "fibonacci",
     R"({"n":50})", "12586269025.0"},
    {"Compute the Fibonacci number F(25).", "fibonacci",
     R"({"n":25})", "75025.0"},
    {"Fibonacci number with n = 12", "fibonacci",
     R"({"n":12.0})", "144.0"},
    {"the Fibonacci number for n = 90", "fibonacci",
     R"({"n":90.0})", "2.880067194370816e+18"},
    {"What is the 20th Fibonacci number?", "fibonacci",
     R"({"n":20})", "6765.0"},
    // lucas
    {"What is the 15th Lucas number?", "lucas",
     R"({"n":15})", "1364.0"},
    {"Compute the Lucas number L(30).", "lucas",
     R"({"n":30})", "1860498.0"},
    {"Lucas number with n = 7", "lucas",
     R"({"n":7.0})", "29.0"},
    {"the Lucas number for n = 40", "lucas",
     R"({"n":40.0})", "228826127.0"},
    {"What is the 20th Lucas number?", "lucas",
     R"({"n":20})", "15127.0"},
    // catalan
    {"What is the 5th Catalan number?", "catalan",
     R"({"n":5})", "42.0"},
    {"How many balanced strings of parentheses with 6 pairs are there?", "catalan",
     R"({"n":6})", "132.0"},
    {"Catalan number with n = 15", "catalan",
     R"({"n":15.0})", "9694845.0"},
    {"the Catalan number for n = 3", "catalan",
     R"({"n":3.0})", "5.0"},
    {"What is the 20th Catalan number?", "catalan",
     R"({"n":20})", "6564120420.0"},
    // bernoulli
    {"numerator and denominator of the Bernoulli number for n = 14", "bernoulli",
     R"({"n":14.0})", "1.1666666666666667"},
    {"the Bernoulli number B_n as a decimal for n = 6", "bernoulli",
     R"({"n":6.0})", "0.023809523809523808"},
    {"What is the Bernoulli number B_n for n = 4?", "bernoulli",
     R"({"n":4.0})", "-0.03333333333333333"},
    {"decimal value of Bernoulli number n = 30", "bernoulli",
     R"({"n":30.0})", "601580873.9006424"},
    {"the numerator of the Bernoulli number for n = 22", "bernoulli",
     R"({"n":22.0})", "6192.123188405797"},
    // necklaces
    {"How many necklaces with 8 beads can be made using 3 colours?", "necklaces",
     R"({"beads":8,"colours":3})", "834.0"},
    {"How many distinct necklaces of 5 beads in 2 colours are there?", "necklaces",
     R"({"beads":5,"colours":2})", "8.0"},
    {"necklaces with beads = 10 and colours = 2", "necklaces",
     R"({"beads":10.0,"colours":2.0})", "108.0"},
    {"How many necklaces with 4 beads can be made using 4 colours?", "necklaces",
     R"({"beads":4,"colours":4})", "70.0"},
    {"number of necklaces for beads = 7 and colours = 3", "necklaces",
     R"({"beads":7.0,"colours":3.0})", "315.0"},
    // bracelets
    {"How many bracelets with 8 beads can be made using 3 colours?", "bracelets",
     R"({"beads":8,"colours":3})", "498.0"},
    {"How many distinct bracelets of 4 beads in 2 colours are there?", "bracelets",
     R"({"beads":4,"colours":2})", "6.0"},
    {"bracelets with beads = 10 and colours = 2", "bracelets",
     R"({"beads":10.0,"colours":2.0})", "78.0"},
    {"How many bracelets with 5 beads can be made using 4 colours?", "bracelets",
     R"({"beads":5,"colours":4})", "136.0"},
    {"number of bracelets for beads = 7 and colours = 3", "bracelets",
     R"({"beads":7.0,"colours":3.0})", "198.0"},
    // pigeonhole_needed
    {"How many socks must be drawn from a drawer with 3 colours to guarantee 2 of the same colour?", "pigeonhole_needed",
     R"({"boxes":3,"at_least":2})", "4.0"},
    {"How many cards must be chosen from 4 suits to guarantee that at least 3 of the same suit are chosen?", "pigeonhole_needed",
     R"({"boxes":4,"at_least":3})", "9.0"},
    {"How many socks must be drawn from a drawer with 10 colours to guarantee 5 of the same colour?", "pigeonhole_needed",
     R"({"boxes":10,"at_least":5})", "41.0"},
    {"objects needed for a guarantee with boxes = 7 and at_least = 4", "pigeonhole_needed",
     R"({"boxes":7.0,"at_least":4.0})", "22.0"},
    {"How many socks must be drawn from a drawer with 2 colours to guarantee 10 of the same colour?", "pigeonhole_needed",
     R"({"boxes":2,"at_least":10})", "19.0"},
    // pigeonhole_max
    {"If 40 pigeons are placed into 6 holes, at least how many pigeons must share a hole?", "pigeonhole_max",
     R"({"items":40,"boxes":6})", "7.0"},
    {"50 letters are put into 7 mailboxes; what is the least number some mailbox must contain?", "pigeonhole_max",
     R"({"items":50,"boxes":7})", "8.0"},
    {"guaranteed load with items = 100 and boxes = 30", "pigeonhole_max",
     R"({"items":100.0,"boxes":30.0})", "4.0"},
    {"If 13 pigeons are placed into 12 holes, at least how many pigeons must share a hole?", "pigeonhole_max",
     R"({"items":13,"boxes":12})", "2.0"},
    {"pigeonhole principle guaranteed load for items = 367 and boxes = 366", "pigeonhole_max",
     R"({"items":367.0,"boxes":366.0})", "2.0"},
};

// Sends every question through the same path, from plain text to a solved answer, and checks the
// reply in stages: which capability was chosen, what inputs were read, whether it was solved, and
// the value. The order helps diagnosis, since a wrong capability usually makes the later checks
// fail too, and the first failure then points to the cause.
TEST(CombinatoricsWording, ReadsCapabilityAndInputsAndAnswers) {
    // All rows share one test, so a failed EXPECT lets the remaining checks and rows go on, and
    // one run can report several misread questions. The ASSERT below is different: it leaves the
    // whole test, and the rows after it are not tried.
    for (const Worded& w : kWorded) {
        // The checks below sit on the same source lines for every row, so without this trace a
        // failure would not say which question caused it. The trace lasts until the end of the
        // iteration, so it covers every check on this row and does not leak into the next.
        SCOPED_TRACE(w.question);
        // The question is all that is passed besides the model. The expected capability and inputs
        // take no part in the call, so the reply has to work them out from the wording alone. The
        // reply is kept in a local because every check below reads from it.
        JsonValue r = ask_question(dm_model(), w.question);
        // This is checked apart from the value because different capabilities can agree by chance:
        // 20 into exactly 4 parts and 20 into distinct parts both give 64, so the number alone
        // would not reveal a mix-up.
        EXPECT_EQ(text_at(r, "capability"), w.capability);
        // Catches swapped or misread inputs that the answer can hide. Choosing 5 from 9 and 4 from
        // 9 both give 126, and a lattice path count stays the same when right and up trade places.
        EXPECT_EQ(text_at(r, "inputs"), w.inputs);
        // The reply's message is added to the failure output, so a question that was refused or
        // left unsolved reports the engine's own reason beside the outcome.
        EXPECT_EQ(text_at(r, "outcome"), "SOLVED") << text_at(r, "message");
        // Has to be fatal, because the next line dereferences the result of the same lookup. An
        // unsolved reply may carry no answer, and with EXPECT the test would go on to read through
        // a null pointer.
        ASSERT_NE(r.find("answer"), nullptr);
        // Compares the printed text, with no tolerance. A change in how numbers are formatted
        // therefore fails here even if the mathematics is unchanged, as with the 16 to 17
        // significant digits expected for the Bernoulli decimals.
        EXPECT_EQ(text_at(*r.find("answer"), "value"), w.value);
    }
}

}  // namespace
}  // namespace wy::dm
