// A question the reader cannot answer opens the capability it names, with the
// values it states (never a fragment of an expression), and its message gives
// the one or two causes that stop the answer, in the user's words first.
// Another capability offered for the question is read for itself: its page
// holds what the question states for it.
#include <gtest/gtest.h>

#include <string>

#include "ask/ask.hpp"
#include "ask/choose/read_for_capability.hpp"
#include "model/dm_model.hpp"
#include "answer.hpp"
#include "worded.hpp"

namespace wy::dm {
namespace {

using testing::output_value;
using testing::text_at;

size_t causes(const std::string& message) {
    const size_t but = message.find(", but ");
    const size_t end = message.rfind(". Check the inputs");
    if (but == std::string::npos || end == std::string::npos) return 0;
    size_t n = 1;
    for (size_t at = message.find("; ", but); at != std::string::npos && at < end; at = message.find("; ", at + 1)) ++n;
    return n;
}

TEST(AskRefusalPage, OpensTheCapabilityTheQuestionNames) {
    const struct {
        const char* question;
        const char* capability;
        const char* inputs;  // as read
        const char* cause;   // the message's first cause
    } cases[] = {
        // A word of the primality test's name, not Next prime's; the power is quoted as written.
        {"Is 2^61 - 1 prime?", "is_prime", "{}", "the value 2^61 - 1 is not read as n"},
        {"Is prime?", "is_prime", "{}", "the question does not give n"},
        // A word of the name typed wrong, read as meant: the value beside it is placed.
        {"is 1009 a primme?", "is_prime", R"({"n":1009})", "'primme' is read as 'prime'"},
        {"Euler's totiant of 48", "euler_phi", R"({"n":48})", "'totiant' is read as 'totient'"},
        {"Compute the totinet of 36.", "euler_phi", R"({"n":36})", "'totinet' is read as 'totient'"},  // its name's word, not RSA's keyword
        // The word meant keeps the number it is typed in: the plural asks as the plural does.
        {"How many combinatons of 4 from 12?", "combinations", R"({"n":12,"k":4})",
         "'combinatons' is read as 'combinations'"},
        {"how many divisers does 100 have", "divisor_functions", R"({"n":100})", "'divisers' is read as 'divisors'"},
        // The counted noun, typed wrong, names what is counted over a lone word beside it ("digits" of
        // base conversion), however many capabilities write the noun's word.
        {"How many strnigs of length 4 from the digits 0 to 9?", "sequences_with_repetition", R"({"n":10,"k":4})",
         "'strnigs' is read as 'strings'"},
        {"How many strngs of length 4 from the digits 0 to 9?", "sequences_with_repetition", R"({"n":10,"k":4})",
         "'strngs' is read as 'strings'"},
        {"Count the devisors of 36.", "divisor_functions", R"({"n":36})", "'devisors' is read as 'divisors'"},
        // Named alike by "Diophantine": the reading that places every value it reads.
        {"Solve the Diophantine equation 7x + 11y.", "linear_diophantine", R"({"a":7,"b":11})", ""},
        {"Find the gcd of 30.", "gcd_lcm", "{}", "the value 30 is not read as numbers"},  // not "does not give"
        // A story's word ("combination", "PIN code") names no capability over the one the asking sentence names.
        {"My locker combination is 7919. Is that prime?", "is_prime", "{}",
         "the question says 'My locker combination is 7919.'"},
        {"My PIN code is 1009. Is it prime?", "is_prime", "{}", "the question says 'My PIN code is 1009.'"},
        {"The lottery number was 221. Is that prime?", "is_prime", R"({"n":221})", "the question says 'lottery'"},
        // The sentence that asks is never set aside for a story's words ("turned" of bracelets turned over).
        {"Sofia turned 31 today. Is her age prime?", "is_prime", "{}", "the question says 'Sofia turned 31 today.'"},
        // A story's words tell no page over the sentence that asks, where that sentence alone is a
        // question of the capability it names ("ratio" of no square root, "arrange" of no permutation).
        {"A gear ratio is 641/49. What is the continued fraction of 641/49?", "cf_rational", "{}",
         "the question says 'A gear ratio is 641/49.'"},
        {"I want to arrange 756 chairs in a rectangle. How many divisors does 756 have?", "divisor_functions", "{}",
         "the question says 'I want to arrange 756 chairs in a rectangle.'"},
        {"A random number generator multiplies by 39 modulo 73 each step. What is the multiplicative order of 39 mod 73?",
         "multiplicative_order", "{}", "the question says 'A random number generator multiplies by 39 modulo 73 each step.'"},
        // ... or where a word of its own stops the answer, its documented wording reading every value.
        {"We have 638 eggs and pack them in boxes of 13. How many eggs are left over, that is, what is 638 mod 13?",
         "mod_reduce", "{}", "the question asks how many eggs"},
        // ... closed by a full stop as well, where no sentence asks with a question mark.
        {"In a Diffie-Hellman exercise I saw the public value 7, with base 3 and prime 17. Find the smallest x with 3^x ≡ 7 "
         "(mod 17).",
         "discrete_log", "{}", "the question says 'In a Diffie-Hellman exercise I saw the public value 7, with base 3 and prime 17.'"},
        // A factorial's mark ends no sentence: what follows it is no sentence asking alone.
        {"Decrypt c = $2790\\ !$ given the RSA primes p = 61 and q = 53 and public exponent e = 17.", "rsa_decrypt_pq",
         R"({"p":61,"q":53,"e":17})", "the number '2790\\ !' is not read"},
        // ... but a story that asks of its own is the first of two questions, and keeps its page.
        {"First prime number bigger than 100. Is 91 prime?", "next_prime", "{}",
         "'First prime number bigger than 100' and 'Is 91 prime' are two questions"},
        // ... nor for the words of a sentence after it ("share" of the pigeonhole's shared boxes).
        {"Is my phone number prime? I'd rather not share it.", "is_prime", "{}",
         "the question says 'I'd rather not share it.'"},
        // A call's name written as code writes it names what its words name, over a letter's label.
        {"Let b = 36. EulerPhi(x)", "euler_phi", "{}", "the question says 'Let b = 36.'"},
        // A letter's index names the sequence the letter abbreviates, as its call does.
        // Its index is quoted as typed, never as the call the reader wrote to tell the page.
        {"Find $B_{6}$.", "bell", "{}", "'B_{6}' is not read as n"},
        {"What is B_6?", "bell", "{}", "'B_6' is not read as n"},
        {"L_11 Lucas sequence (L0=2, L1=1)", "lucas", "{}", "the question asks about 'L0'"},
        // ... never over a capability the question calls by its own name, whose words it then quotes as typed.
        {"Exclude 1. C_8 catalan number", "catalan", "{}", "the question says 'Exclude'"},
        // ... but an index read as a value stays one ("Z_26" is the modulus).
        {"Find the inverse of 3 in Z_26 for the affine cipher.", "mod_inverse", R"({"a":3,"m":26})", ""},
        // "coefficient of x" names the binomial expansion more closely than Bezout's "coefficients".
        {"What is the coefficient of x^2 y^3 in (2x+3y)^5?", "binomial_term", "{}", "a, b, n and k are not read"},
        {"coefficient of x^2 y^3 in (x + 2y)^5", "binomial_term", "{}", "a, b, n and k are not read"},
        // A two-word term names its own capability over the one its last word names alone: a "linear
        // combination" is Bezout's, not C(n, k); "into primes" is the factorization's, not primality.
        {"Express gcd(265,756) as a linear combination of 265 and 756.", "extended_gcd", "{}", ""},
        {"Write gcd(240, 46) as a linear combination of 240 and 46.", "extended_gcd", "{}", "the question says 'Write'"},
        {"Take 360 and factor it into primes.", "prime_factorization", "{}", "the question says 'Take'"},
        // The verb opening the clause says what is done, not the thing it acts on ("plaintext" is decryption's result).
        {"Using RSA with modulus 3233 and exponent 17, encrypt the plaintext 42.", "rsa_encrypt", R"({"e":17,"n":3233})",
         "the question asks about 'plaintext'"},
        {"Using RSA with modulus 3233 and private exponent 2753, decrypt the ciphertext 2790.", "rsa_decrypt",
         R"({"c":2790,"d":2753,"n":3233})", ""},
        // ... also where the thing acted on is named bare before its value; of the siblings the verb
        // names, the one that takes the values written.
        {"Encrypt plaintext 42 using RSA with modulus 3233 and exponent 17.", "rsa_encrypt", R"({"e":17,"n":3233})",
         "the question asks about 'plaintext'"},
        // ... but a noun that labels a value after a comma ("plaintext 467") is the value's name, no verb: the
        // capability the question names whole opens, whichever sibling's result the label is.
        {"rsa encryption: n = 3233, e = 17, plaintext 467. ciphertext?", "rsa_encrypt", R"({"e":17,"n":3233})", ""},
        {"DH key exchange: modulus 23, generator 5, private keys 7 and 21. shared key?", "diffie_hellman",
         R"({"p":23,"g":5})", ""},
        // A noun that opens the question is no verb saying what is done ("partitions of 20 ...").
        {"partitions of 20 into 4 odd parts", "partitions_distinct", "{}", "the values 20 and 4 are not read as n"},
        // Named more: "RSA" and "encrypt" against "RSA".
        {"Encrypt m with RSA, e = 7, n = 187.", "rsa_encrypt", R"({"e":7,"n":187})", ""},
        // A cipher's own name glued to the verb names it over the other ciphers' common "encrypt" and "key".
        {"Caesar-encrypt attack at dawn with key 13.", "caesar_cipher", R"({"mode":"encrypt"})", ""},
        {"Caesar-encrypt HELLO with key 13.", "caesar_cipher", R"({"message":"HELLO","mode":"encrypt"})", ""},
        {"Caesar-shift the word ZEBRA forward by 2.", "caesar_cipher", R"({"shift":2})", ""},
        // A documented question written inside a longer one, with its own values.
        {"x ≡ 2 (mod 3), x ≡ 3 (mod 5), x ≡ 2 (mod 7): least x?", "crt", R"({"residues":[2,3,2],"moduli":[3,5,7]})",
         "the question is worded around a documented question"},
        // The reading's own account names the capability whose result is asked: that page opens.
        {"How many edges does G5 have?", "graph_degrees", "{}", "the question asks about 'G5'"},
        // A value written as arithmetic is not the number meant: not left in the form.
        {"Is 12 * 7 + 1 a prime number?", "is_prime", "{}", "'12 * 7 + 1' is arithmetic"},
        // Arithmetic beside "mod" stands for the one number it writes: its remainder, or a power's.
        {"What is 8 \u00D7 9 mod 7?", "mod_reduce", "{}", "'8 \u00D7 9' is arithmetic"},
        {"(9 + 100) mod 12", "mod_reduce", "{}", "'9 + 100' is arithmetic"},  // brackets only group it
        {"What is (3 * 14) mod 9?", "mod_reduce", "{}", "'3 * 14' is arithmetic"},
        {"3^100 + 2 mod 5", "mod_reduce", "{}", "the number '3^100 + 2' is not read"},
        {"What is 2^(2^100) mod 7?", "mod_pow", "{}", "'2^100' is arithmetic"},
        {"What is 2^2^2^2^2^2 mod 7?", "mod_pow", "{}", "'2^2^2^2^2^2' is arithmetic"},  // a tower never worked out
        // A question asked of another one written inside it is the outer one's; the inner is not worked out,
        // and none of its values is the outer capability's.
        {"What is the totient of the 12th prime?", "euler_phi", "{}", "'12th prime' is a question of its own"},
        {"Is the 15th Fibonacci number prime?", "is_prime", "{}", "'15th Fibonacci number' is a question of its own"},
        {"How many divisors does 8 choose 4 have?", "divisor_functions", "{}", "'8 choose 4' is a question of its own"},
        {"the next prime after the 30th prime", "next_prime", "{}", "'30th prime' is a question of its own"},
        {"How many primes are below the 50th Fibonacci number?", "prime_counting", "{}",
         "'50th Fibonacci number' is a question of its own"},
        {"Is the 12th Fibonacci number a perfect square?", "integer_sqrt", "{}",
         "'12th Fibonacci number' is a question of its own"},
        // A documented question in the words of the capability named around it is no question of its own.
        {"logarithm of 13 base 3 modulo 17", "discrete_log", R"({"base":3})", ""},
        // A function's letter before its bracket, case and all: P(n, k) is no p(n).
        {"Compute P(7).", "permutations", "{}", "the value 7 is not read as n or k"},
        {"What is C(, 5)?", "combinations", "{}", "the value 5 is not read as n or k"},
        {"S(7) please", "stirling2", "{}", "the value 7 is not read as n or k"},
        // Named alike by "cycles": the capability that takes the graph written and counts.
        {"How many cycles are in A-B, B-C, C-A?", "cycle_rank", R"({"edges":[["A","B"],["B","C"],["C","A"]]})",
         "the question asks how many cycles"},
        {"How many cycles does the graph 1-2, 2-3, 3-1, 3-4 have?", "cycle_rank", R"({"edges":[[1,2],[2,3],[3,1],[3,4]]})", "the question asks how many cycles"},
        // A yes or no named by "prime": not the next prime, which gives a number.
        {"Is this number prime?", "is_prime", "{}", "the question does not give n"},
        // A name the best-scoring capability never writes: "phi" is the totient's.
        {"Which is larger, phi(36) or phi(40)?", "euler_phi", "{}", "the question asks about 'larger'"},
        // No page of a capability that gives nothing of what is asked, where another gives it.
        {"Take 360. How many divisors does it have?", "divisor_functions", "{}", "the question says 'Take 360.'"},
        {"How many divisors does 12 kg have?", "divisor_functions", "{}", "the question says 'kg'"},
        {"How many divisors does 100! have?", "divisor_functions", "{}", "the number '100!' is not read"},
        {"What is 17! mod 5?", "mod_reduce", "{}", "the number '17!' is not read"},
        {"Find the remainder when 20! is divided by 7.", "mod_reduce", "{}", "the number '20!' is not read"},
        // A remainder of a power too large to hold is read by the capability that raises it: its keywords
        // ("remainder", "divided by") name the remainder, which cannot hold 45^185.
        {"Find the remainder when 45^185 is divided by m.", "mod_pow", "{}", "the value 45 is not read as base or modulus"},
        {"What is the remainder of 5^117 when divided by fifth?", "mod_pow", "{}", "the question says 'fifth'"},
        // ... nor of one named by a word it shares with the one that gives it, or that takes none of the values.
        {"Is the sequence 3, 3, 3, 3 the degree sequence of a bipartite graph?", "graphical_sequence",
         R"({"degrees":[3,3,3,3]})", "the question asks about 'bipartite'"},
        // A condition that rules out what a capability's own name says ("without repetition" of sequences
        // with repetition) opens the variant that counts without it, whose own words the condition is:
        // the refusal names what is left unread, not the negation.
        {"How many 3-digit codes can be made from the digits 0-9 without repetition?", "permutations", R"({"k":3})",
         "the question asks about '3-digit'"},
        {"How many 2-digit numbers can be made from 1 to 5 without repeating digits?", "permutations", R"({"k":2})",
         "the question asks about '2-digit'"},
        {"How many 4-letter strings can be made from 26 letters without repetition?", "permutations", R"({"n":26,"k":4})",
         "the question asks about 'strings'"},
        // ... whichever negation says it, and with the thing counted between it and its word.
        {"How many 3-digit codes can be formed from the digits 0-9? P.S. No digit may repeat.", "permutations", R"({"k":3})",
         "the question asks about 'digit'"},
        {"How many 4-digit PINs are there if digits cannot repeat?", "permutations", R"({"k":4})",
         "the question asks about '4-digit'"},
        {"How many 3-letter strings can be made from 26 letters with no letter repeated?", "permutations", R"({"n":26,"k":3})",
         "the question asks about 'strings'"},
        // ... or after it, denying that it is allowed.
        {"How many 3-letter strings from 26 letters if repetitions are not allowed?", "permutations", R"({"n":26,"k":3})",
         "the question asks about 'strings'"},
        {"How many 4-digit PINs are there, repetition not allowed?", "permutations", R"({"k":4})",
         "the question asks about '4-digit'"},
        {"How many 3-letter strings from 26 letters where repetition is not permitted?", "permutations", R"({"n":26,"k":3})",
         "the question asks about 'strings'"},
        // A phrase qualifying the noun the capability is named by names a capability of another part
        // of the field ("set partitions" are not integer partitions); one about other things does not.
        {"How many set partitions of 7 items are there?", "bell", R"({"n":7})",
         "the question otherwise reads as Integer partitions p(n); 'set partitions' is a word of this capability"},
        {"How many ways to put 8 identical balls into 3 identical boxes?", "stirling2", "{}", "the question says 'identical balls'"},
        // Things counted after the number a capability takes bare ("the integer n") are a set's: the
        // variant that counts a set's things, and says the question's name for the asked one, opens.
        {"How many partitions of 7 items are there?", "bell", "{}",
         "the question otherwise reads as Integer partitions p(n); 'items' is a word of this capability"},
        {"How many partitions of 6 objects are there?", "bell", "{}",
         "the question otherwise reads as Integer partitions p(n); 'objects' is a word of this capability"},
        {"How many partitions of 5 people are there?", "bell", "{}", "the question asks about 'people'"},
        // ... not a plural the asked capability's texts say ("parts"), nor things no variant names so.
        {"How many partitions of 12 parts are there?", "partitions_distinct", "{}",
         "the question otherwise reads as Integer partitions p(n); 'parts' is a word of this capability"},
        {"How many distinct values can be stored in 5 bits?", "partitions_distinct", "{}", "the question asks about 'bits'"},
        // ... but "choose" already counts without repetition: the condition names no other.
        {"Compute 7 choose 3 without repetition.", "combinations", R"({"n":7,"k":3})", "the word 'without' changes the meaning"},
        // A yes or no that a capability says only inside another result's phrase ("perfect" of "perfect
        // square") opens the one whose result names it.
        {"Let m = 28 cm. Is m perfect?", "divisor_functions", "{}", "the question says 'Let m = 28 cm.'"},
        {"Let x = 6. Is x + 1 a perfect number?", "divisor_functions", "{}", "the question says 'Let x = 6.'"},
        // Numbers written and left unread: no page of a capability that takes none of them, where one reads them.
        {"How many ways can 5 distinct books be arranged?", "permutations", R"({"n":5})", "the question does not give k"},
        {"How many ways can 7 distinct letters be arranged?", "permutations", R"({"n":7})", "the question says 'distinct letters'"},
        {"In how many ways can 6 distinct objects be arranged in a row?", "permutations", R"({"n":6})", "the question does not give k"},
        // A graph written: no page of a capability that takes none.
        {"What is the average degree of 1-3, 1-5, 2-3?", "graph_degrees", R"({"edges":[[1,3],[1,5],[2,3]]})", "the question asks for the average degree"},
        // The rows asked are the truth table's, not the one row a satisfying assignment names.
        {"Which rows make p | q true?", "truth_table", R"({"formula":"p | q"})", "the question says 'make'"},
        // Letters of no logic word still write a formula: its page, not one their names score for.
        {"Evaluate x -> y with x 1, y 0", "logic_evaluate", R"({"formula":"x -> y"})", "the question says 'x'"},
        // ... but letters that are the inputs of the capability the question names are its own, a table's columns.
        {"n | k / 10 | 3 -- how many combinations", "combinations", "{}", "the value 3 is not read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
        EXPECT_EQ(text_at(r, "capability"), c.capability);
        EXPECT_EQ(text_at(r, "inputs"), c.inputs);
        const std::string message = text_at(r, "message");
        EXPECT_EQ(message.find(std::string("but ") + c.cause), message.find(", but ") + 2) << message;
        EXPECT_LE(causes(message), 2u) << message;
        // The page opened holds its account written out, whichever reading opened it.
        const JsonValue* account = r.find("account");
        ASSERT_NE(account, nullptr);
        EXPECT_TRUE(account->is_array());
    }
}

// A condition in the words of a variant of the capability the question reads
// as ("if flipping is allowed" of necklaces) names the capability meant: its
// page opens, saying why. A negated condition, or a word of a capability that
// is no variant (it takes other inputs, or does not say the question's other
// words), names none.
TEST(AskRefusalPage, AConditionOpensTheVariantItNames) {
    const struct {
        const char* question;
        const char* capability;
        const char* cause;  // the message's first cause, where a condition opened it
    } cases[] = {
        {"How many necklaces with 6 beads in 2 colours are there if flipping the necklace over is allowed?", "bracelets",
         "the question otherwise reads as Necklaces (rotations identified); 'flipping' is a word of this capability"},
        {"choose 3 from 10 if order matters, then the probability", "permutations",
         "the question otherwise reads as Combinations C(n, k); 'order matters' is a word of this capability"},
        {"How many partitions of 12 are there, using only distinct parts?", "partitions_distinct",
         "the question otherwise reads as Integer partitions p(n); 'distinct parts' is a word of this capability"},
        // The label of a value it takes ("ciphertext 855") is no verb naming a sibling: the capability
        // named whole opens at once, and the message quotes no condition.
        {"RSA decryption: ciphertext 855, private exponent 2753, modulus 3233.", "rsa_decrypt",
         "this capability gives plaintext"},
        {"How many necklaces with 6 beads in 2 colours if flipping is not allowed?", "necklaces", ""},
        {"How many necklaces of 6 beads in 2 colours, not counting flips as the same?", "necklaces", ""},
        {"largest set of pairwise non-adjacent vertices in 1-2, 1-3", "independence_number", ""},
        {"minimize (a | b) & (a | ~b) as a CNF", "minimal_cnf", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
        EXPECT_EQ(text_at(r, "capability"), c.capability);
        const std::string message = text_at(r, "message");
        if (*c.cause) EXPECT_EQ(message.find(std::string("but ") + c.cause), message.find(", but ") + 2) << message;
        EXPECT_LE(causes(message), 2u) << message;
    }
}

// Where the condition alone tells the variant from the capability the question
// otherwise reads as, and the variant reads every other word, the variant
// answers: the words asking for the count ("How many ways to choose") ask for
// the count the condition turns to it. A condition opened by "when" or "where"
// is the one opened by "if". Negated, or beside another result asked, it does not.
TEST(AskRefusalPage, AConditionTellingTheVariantAnswersAsIt) {
    const struct {
        const char* question;
        const char* outcome;
        const char* capability;
        const char* value;  // the answer's value, where it answers
    } cases[] = {
        {"how many ways to choose 3 from 10 if order matters", "SOLVED", "permutations", "720.0"},
        {"How many ways to choose 3 from 10 when order matters?", "SOLVED", "permutations", "720.0"},
        {"choose 4 from 9 where order matters", "SOLVED", "permutations", "3024.0"},
        {"Order matters: how many ways to choose 4 of 10 people?", "SOLVED", "permutations", "5040.0"},
        {"How many ways to choose 3 from 10?", "SOLVED", "combinations", "120.0"},
        {"How many ways to choose 5 from 8 without repetition?", "SOLVED", "combinations", "56.0"},
        {"choose 3 from 10 if order matters, then the probability", "NEEDS_INPUT", "permutations", ""},
        // "pick" says what "choose" says: the condition opens the variant, which does not read "pick".
        {"How many ways to pick 3 from 5 where order matters?", "NEEDS_INPUT", "permutations", ""},
        {"How many ways to pick 3 from 5?", "SOLVED", "combinations", "10.0"},
        {"How many necklaces with 6 beads in 2 colours if flipping is not allowed?", "NEEDS_INPUT", "necklaces", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "outcome"), c.outcome) << text_at(r, "message");
        EXPECT_EQ(text_at(r, "capability"), c.capability);
        if (*c.value) EXPECT_EQ(text_at(*r.find("answer"), "value"), c.value);
    }
}

// Values labelled with the names of every input of one capability open it, with the values in
// its form, however the labels are set out (a typed line break among them too); labels that are
// letters, or that leave an input of each capability holding them unlabelled, leave the choice to
// the words.
TEST(AskRefusalPage, LabelsNamingACapabilitysInputsOpenIt) {
    const struct {
        const char* question;
        const char* capability;
        const char* inputs;
    } cases[] = {
        {"base=3 exponent=13 modulus=17", "mod_pow", R"({"base":3,"exponent":13,"modulus":17})"},
        {"base = 2, exponent = 10, modulus = 1000", "mod_pow", R"({"base":2,"exponent":10,"modulus":1000})"},
        {"base: 4\\nexponent: 13\\nmodulus: 497", "mod_pow", R"({"base":4,"exponent":13,"modulus":497})"},
        {R"({"base": 5, "exponent": 117, "modulus": 19})", "mod_pow", nullptr},
        {"Use the affine cipher with a = 3, b = 1 to decrypt LBGWD", "affine_cipher", nullptr},
        {"With RSA key n = 55 and e = 3, decrypt the ciphertext 13.", "rsa_decrypt", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
        EXPECT_EQ(text_at(r, "capability"), c.capability);
        if (c.inputs) EXPECT_EQ(text_at(r, "inputs"), c.inputs);
        // A label is what the question gives, never called the quantity it asks.
        EXPECT_EQ(text_at(r, "message").find("the asked 'base'"), std::string::npos) << text_at(r, "message");
    }
}

// n factorial is the count of arrangements of all n things: it opens Permutations with the whole
// set in its form; the rising factorial stays the Stirling numbers' own.
TEST(AskRefusalPage, AFactorialOpensTheArrangementsOfTheWholeSet) {
    const struct {
        const char* question;
        const char* capability;
        const char* inputs;
    } cases[] = {
        {"5 factorial", "permutations", R"({"n":5,"k":5})"},
        {"What is 6 factorial?", "permutations", R"({"n":6,"k":6})"},
        {"What is the rising factorial of 5?", "stirling1", "{}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
        EXPECT_EQ(text_at(r, "capability"), c.capability);
        EXPECT_EQ(text_at(r, "inputs"), c.inputs);
    }
}

// The sign of equivalence between two formulas asks what "equivalent" asks there; between a
// variable and numbers it is a congruence still.
TEST(AskRefusalPage, TheEquivalenceSignBetweenFormulasAsksEquivalence) {
    const struct {
        const char* question;
        const char* capability;
        const char* output;
        const char* value;
    } cases[] = {
        {"p \u2192 q \u2261 q \u2192 p ?", "logic_equivalence", "equivalent", "false"},
        {"p \u2192 q \u2261 \u00ACq \u2192 \u00ACp ?", "logic_equivalence", "equivalent", "true"},
        {"Is p -> q \u2261 ~p | q ?", "logic_equivalence", "equivalent", "true"},
        {"Solve 3x \u2261 4 (mod 7)", "linear_congruence", "smallest", "6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        ASSERT_EQ(text_at(r, "outcome"), "SOLVED") << text_at(r, "message");
        EXPECT_EQ(text_at(r, "capability"), c.capability);
        EXPECT_EQ(output_value(r, c.output), c.value);
    }
}

// A question whose words score several capabilities alike, asking for a thing none of them gives,
// opens none of them: the page would claim a reading the question does not have. One the asked
// thing or the values tell apart still opens.
TEST(AskRefusalPage, NoPageWhereNothingTellsTheCapabilitiesApart) {
    const struct {
        const char* question;
        const char* capability;  // empty: no page; null: a page of the field
    } cases[] = {
        {"It is 9 o'clock; what time will it be in 100 hours?", ""},
        {"What time is 50 hours after 10:00?", ""},
        {"It is 3 o'clock. What time will it be in 25 hours?", ""},
        {"hello", ""},
        // A count every counting capability scores alike on "ways", none told from another by a word.
        {"How many ways to roll 3 dice", ""},
        {"how many ways to chose 2 out of 7 ppl", ""},
        // Two alike may be a page and its variant: the page stays.
        {"How many moons does Jupiter have and how many ways can 3 of them be chosen?", "combinations"},
        {"A die is rolled 5 times. How many outcomes are there?", "sequences_with_repetition"},
        {"In a round-robin tournament with 8 teams, how many games are played?", "combinations"},
        {"How many shortest taxi routes are there from (0,0) to (3,4)?", "lattice_paths"},
        // Read alike by the capabilities that all take the formula: the formula names the field.
        {"How many variables does p & q | r have?", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        if (!c.capability) {
            EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
            EXPECT_NE(text_at(r, "inputs"), "{}");
        } else if (*c.capability) {
            EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
            EXPECT_EQ(text_at(r, "capability"), c.capability);
        } else {
            EXPECT_EQ(text_at(r, "outcome"), "OUT_OF_SCOPE");
            EXPECT_EQ(text_at(r, "inputs"), "{}");
        }
    }
}

// A page opens only on a capability some word of the question names: its name, a keyword, a symbol,
// a call's name, or a word of its texts few others share. A story the model holds nothing of, scored
// on a common word ("every", "ways", "two"), opens no page; a Greek letter is its name ("χ" as "chi").
TEST(AskRefusalPage, NoPageOfACapabilityNoWordNames) {
    const struct {
        const char* question;
        const char* capability;  // empty: no page
    } cases[] = {
        {"Two bells ring every 12 and 15 minutes. If they ring together now, after how many minutes will they ring "
         "together again?",
         ""},
        {"Two lighthouses flash every 8 and 12 seconds. After how many seconds do they flash together again?", ""},
        // A common word of a keyword of several words ("every" of the Eulerian circuits' "every edge") names
        // nothing, asked as a time too.
        {"One bus returns every 12 minutes and the other every 18 minutes. When are they back together?", ""},
        {"A red bus returns every 15 minutes and a blue bus every 20 minutes. When are they back at the stop together?",
         ""},
        {"How many ways can 8 rooks be placed on a chessboard so that no two attack each other?", ""},
        // A word a name writes only before its next word ("next" of "Next prime") qualifies another
        // word here, a verb of the story: it names nothing.
        {"One traffic light turns green every 12 minutes and another every 18 minutes. They just turned green "
         "together. When will they next turn green together?",
         ""},
        {"Two runners lap a track in 6 and 10 minutes. When do they next meet at the start?", ""},
        {"When is the next prime?", "next_prime"},
        // Arithmetic on names the question gives values to, which no page holds.
        {"What is a^2 + b^2 for a = 3 and b = 4?", ""},
        {"If x = 5 and y = 7, then: what is x*y + 2?", ""},
        // A number written against the name is its coefficient: arithmetic too, no square root's page.
        {"Let x = 5. What is 2x mod 7?", ""},
        {"Let y = 4. Compute 3y mod 11.", ""},
        // ... but a formula of logic with its values is the evaluation's.
        {"What is the truth value of p | q -> r for p = 1, q = 0, r = 0 & paths?", "logic_evaluate"},
        // The letter of the chromatic number, alone or before the graph it is asked of.
        {"Homework help - Find \u03C7(G).", "chromatic_number"},
        {"Find \u03C7(G) for G.", "chromatic_number"},
        {"\u03C7(G) where G has edges 1-2, 2-3, 3-4, 4-5, 5-1 made positive", "chromatic_number"},
        // Named by words of its texts few capabilities share, with no value read.
        {"A die is rolled 5 times. How many outcomes are there?", "sequences_with_repetition"},
        {"my prof asked us how many 4-person study groups you can form out of a class of twenty-two. no repeats "
         "obviously",
         "combinations"},
        {"What is EulerPhi[36]?", "euler_phi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        if (*c.capability) {
            EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
            EXPECT_EQ(text_at(r, "capability"), c.capability);
        } else {
            EXPECT_EQ(text_at(r, "outcome"), "OUT_OF_SCOPE");
            EXPECT_EQ(text_at(r, "capability"), "null");
        }
    }
}

// A thing the question counts ("4 shifts", "3 per shift") is not the value a capability names by the
// same word (a cipher's shift): it opens no cipher and puts no count in a shift. Where the value's
// name is used as the value ("Shift HELLO by 3"), it still names its capability.
TEST(AskRefusalPage, AThingCountedIsNoValuesName) {
    const struct {
        const char* question;
        const char* capability;  // empty: no page
    } cases[] = {
        {"Assign 12 workers to 4 shifts, 3 per shift. How many ways?", ""},
        // The same word written again, uncounted, is still the thing counted.
        {"In how many ways can 12 workers be assigned to 4 shifts of 3 each, shifts labelled?", "multinomial"},
        {"Shift HELLO by 3 and then reverse the result.", "caesar_cipher"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "capability"), *c.capability ? c.capability : "null");
        EXPECT_EQ(text_at(r, "outcome"), *c.capability ? "NEEDS_INPUT" : "OUT_OF_SCOPE");
    }
}

// Where no reading answers, what the question gives decides the page over a word another
// capability shares: a graph named by its shape ("the path 1-2, 2-3, 3-4") is the given, no
// Euler path; a letter bound to a number is read, or asks, as the number in its place; numbers asked
// of together go to the capability that takes them all.
TEST(AskRefusalPage, TheGivenDecidesThePage) {
    const struct {
        const char* question;
        const char* outcome;
        const char* capability;
    } cases[] = {
        {"Is the path 1-2, 2-3, 3-4 a tree?", "NEEDS_INPUT", "is_tree"},
        {"Is the path 1-2, 2-3, 3-4 bipartite?", "NEEDS_INPUT", "bipartite"},
        {"Is the path [[1, 2], [2, 3], [3, 4]] a tree?", "NEEDS_INPUT", "is_tree"},
        // The Euler path asked of is still the Euler path's.
        {"Does the path 1-2, 2-3, 3-4 have an Euler path?", "SOLVED", "eulerian"},
        {"How many spanning trees does the path 1-2, 2-3, 3-4 have?", "SOLVED", "spanning_tree_count"},
        {"What is x mod 7 where x = 100?", "SOLVED", "mod_reduce"},
        {"Let n = 100. What is n mod 7?", "SOLVED", "mod_reduce"},
        {"What is y + 1 mod 11 if y = 123?", "NEEDS_INPUT", "mod_reduce"},
        {"Let x = 5. What is x^3 mod 13?", "NEEDS_INPUT", "mod_pow"},
        // A binding closed by "then" is the binding's frame, with or without its mark.
        {"If x = 1002, then: what is x mod 7?", "SOLVED", "mod_reduce"},
        {"If a = 8, then what is a^23 mod 9?", "NEEDS_INPUT", "mod_pow"},
        // The names given values are the symbols of the capability that takes them all, over a story's word.
        {"Given d = 389, n = 703, find the message m for c = 470.", "SOLVED", "rsa_decrypt"},
        {"If a = 2, b = 3, n = 10, then: what is the coefficient of x^2 in (ax + b)^n?", "NEEDS_INPUT", "binomial_term"},
        // ... not a side of an equation, nor a label's bracket.
        {"Number of non-negative integer solutions of a + b + c + d = 12", "SOLVED", "stars_and_bars"},
        {"Q8 (n = 12): independence number of the 5-cycle", "NEEDS_INPUT", "independence_number"},
        // A letter bound and used where the reply's capability is the meant one already: it stays.
        {"Let m = 28 cm. Is m perfect?", "NEEDS_INPUT", "divisor_functions"},
        {"Are 35 and 64 coprime?", "NEEDS_INPUT", "gcd_lcm"},
        {"Do 21 and 28 share a common factor?", "NEEDS_INPUT", "gcd_lcm"},
        {"whats the x^3 coefficent in (x+2)^6", "NEEDS_INPUT", "binomial_term"},
        // One value said twice is one number; a count of those coprime to n is the totient's, and counted
        // from 1 to n itself it is the totient by its definition; a range ending elsewhere is not.
        {"Ist 97 eine Primzahl? Is 97 prime?", "NEEDS_INPUT", "is_prime"},
        {"how many integers from 1 to 77 are relatively prime to 77", "SOLVED", "euler_phi"},
        {"How many integers from 1 to 50 are coprime to 77?", "NEEDS_INPUT", "euler_phi"},
        {"How many integers from 1 to 77 are relatively prime to 50?", "NEEDS_INPUT", "euler_phi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "outcome"), c.outcome);
        EXPECT_EQ(text_at(r, "capability"), c.capability);
    }
}

// The values a question states for another capability than the one it reads
// best as: a page opened for it holds them, or nothing, never its worked example.
TEST(AskRefusalPage, TheQuestionIsReadForAnotherCapability) {
    const struct {
        const char* question;
        const char* key;
        const char* inputs;
        bool complete;
    } cases[] = {
        {"In how many ways can 4 people be chosen from 9?", "combinations", R"({"n":9,"k":4})", true},
        {"In discrete math, how many ways can 4 people be chosen from 9? Thanks!", "combinations", R"({"n":9,"k":4})",
         true},
        {"x ≡ 2 (mod 3), x ≡ 3 (mod 5), x ≡ 2 (mod 7): least x?", "crt", R"({"residues":[2,3,2],"moduli":[3,5,7]})",
         false},
        {"Is 2^61 - 1 prime?", "next_prime", "{}", false},  // no operand of the arithmetic
        {"What is the gcd of 84 and 36?", "bell", "{}", false},
        // "from 9" is the pool and 4 the part, whatever "in a row" leaves unread.
        {"How many ways can 4 people be chosen from 9 in a row?", "combinations", R"({"n":9,"k":4})", false},
        {"What is the gcd of 84 and 36?", "no_such_capability", "{}", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.question) + " for " + c.key);
        const JsonValue r = ask_values_for(dm_model(), c.question, c.key);
        EXPECT_EQ(text_at(r, "capability"), c.key);
        EXPECT_EQ(text_at(r, "inputs"), c.inputs);
        EXPECT_EQ(text_at(r, "complete"), c.complete ? "true" : "false");
    }
}

}  // namespace
}  // namespace wy::dm
