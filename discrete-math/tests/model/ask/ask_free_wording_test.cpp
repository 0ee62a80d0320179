// Questions in the user's own words on the real pack: the word path reads the
// right capability and inputs for several capabilities, a qualifier such as
// "the whole number" does not keep a documented wording from matching, a
// negating word keeps any reading from being answered, and the Legendre
// symbol's written notation is read through its documented question.
#include <gtest/gtest.h>

#include <string>

#include "ask/ask.hpp"
#include "model/dm_model.hpp"
#include "answer.hpp"
#include "worded.hpp"

namespace wy::dm {
namespace {

using testing::text_at;
using testing::Worded;

// Written assignments give floats (coercion makes them integers); numbers
// placed by the words next to them, and lists, come as read.
const Worded kFreeWorded[] = {
    {"Compute the Jacobi symbol with a = 2 and n = 15.", "jacobi_symbol", R"({"a":2.0,"n":15.0})", "symbol", "1"},
    {"Square roots of a = 10 modulo p = 13", "sqrt_mod", R"({"a":10.0,"p":13.0})", "roots", "[6,7]"},
    {"What is the Legendre symbol for a = 3 and p = 7?", "legendre_symbol", R"({"a":3.0,"p":7.0})", "symbol", "-1"},
    {"Euler totient phi of n = 36", "euler_phi", R"({"n":36})", "phi", "12"},
    {"Möbius function of n = 30", "mobius", R"({"n":30.0})", "mu", "-1"},
    {"Carmichael lambda of n = 100", "carmichael_lambda", R"({"n":100.0})", "lambda", "20"},
    {"integer square root of n = 99", "integer_sqrt", R"({"n":99.0})", "isqrt", "9"},
    {"the n-th prime for n = 100", "nth_prime", R"({"n":100.0})", "prime", "541"},
    {"prime counting function for x = 100", "prime_counting", R"({"x":100.0})", "count", "25"},
    {"representations of n = 325 as a sum of two squares", "two_squares", R"({"n":325.0})", "count", "3"},
    {"extended gcd with a = 240 and b = 46", "extended_gcd", R"({"a":240.0,"b":46.0})", "gcd", "2"},
    // A result asked by its own name is what its meaning defines ("largest distance").
    {"What is the diameter of the path graph with edges 1-2, 2-3, 3-4, 4-5?", "graph_diameter",
     R"({"edges":[[1,2],[2,3],[3,4],[4,5]]})", "diameter", "4"},
    // A phrase of the capability's own that a sibling's never writes tells them apart ("independent set", "always true").
    {"max independent set size of graph a-b, a-c, a-d, a-e", "independence_number",
     R"({"edges":[["a","b"],["a","c"],["a","d"],["a","e"]]})", "independence_number", "4"},
    {"Is p -> q always true?", "logic_tautology", R"({"formula":"p -> q"})", "tautology", "false"},
    // A word before the asked noun says which kind of it is asked ("graph diameter"), naming no input given.
    {"graph diameter for edges A-C, A-B, B-D, B-E, C-E?", "graph_diameter",
     R"({"edges":[["A","C"],["A","B"],["B","D"],["B","E"],["C","E"]]})", "diameter", "3"},
    // A noun the capability's name writes whole asks for what it gives, though one of its words names the input.
    {"Find the cut edges of the path with edges A-B, B-C, C-D.", "bridges", R"({"edges":[["A","B"],["B","C"],["C","D"]]})",
     "bridges", R"([["A","B"],["B","C"],["C","D"]])"},
};

// Chat shortens a word ("calc", "inv", "coeff", "eqn", "max", "u"): read as the word it stands for, on either path.
const Worded kChatShortened[] = {
    {"calc 7^222 mod 1001", "mod_pow", R"({"base":7,"exponent":222,"modulus":1001})", "result", "896"},
    {"mod inv of 17 mod 3120 pls", "mod_inverse", R"({"a":17,"m":3120})", "inverse", "2753"},
    {"calc the coeff of x^3 in (1+x)^10", "binomial_term", R"({"a":1,"b":1,"n":10,"k":3})", "coefficient", "120"},
    {"Pell eqn for d = 61", "pell_equation", R"({"d":61})", "x", "1766319049"},
    {"In the graph with edges A-B, A-C, A-D, B-C, what's the max degree?", "graph_degrees",
     R"({"edges":[["A","B"],["A","C"],["A","D"],["B","C"]]})", "max_degree", "3"},
    {"can u tell me if 97 is prime", "is_prime", R"({"n":97})", "is_prime", "true"},
    {"could u check whether 91 is prime", "is_prime", R"({"n":91})", "is_prime", "false"},
    // "q" of "quick q" is the question; any thanks said "in advance" is thanks still.
    {"hey quick q, is 97 prime?", "is_prime", R"({"n":97})", "is_prime", "true"},
    {"Stirling numbers second kind n=6 k=2 ty in advance", "stirling2", R"({"n":6,"k":2})", "stirling2", "31"},
    // Thanks closing the sentence that asks is no word of what is asked ("is this a tree ... thanks").
    {"is this a tree: (1,4), (3,4), (1,2) thanks", "is_tree", R"({"edges":[[1,4],[3,4],[1,2]]})", "is_tree", "true"},
    // A letter the question names as a vertex or a variable stays that letter.
    {"Is the graph with edges u-v, v-w, w-u bipartite?", "bipartite", R"({"edges":[["u","v"],["v","w"],["w","u"]]})",
     "is_bipartite", "false"},
    {"Is (u & v) | ~u satisfiable?", "logic_satisfiable", R"({"formula":"(u & v) | ~u"})", "satisfiable", "true"},
};

// The value a documented wording refers back to with "it", written again
// ("coprime to it" as "coprime to 36"), and a count's object after "Solve",
// which opens the asking as "Compute" does.
const Worded kRestated[] = {
    {"How many numbers below 36 are coprime to 36?", "euler_phi", R"({"n":36})", "phi", "12"},
    {"How many integers less than 10 are coprime to 10?", "euler_phi", R"({"n":10})", "phi", "4"},
    {"Solve the partitions of 12.", "integer_partitions", R"({"n":12})", "partitions", "77"},
};

// Word by word these leave the reader in doubt about the asked result; they are
// answered through a documented wording, which a qualifier that only says a
// value is a number ("the whole number", "the numbers") does not keep from
// matching.
const Worded kQualified[] = {
    {"continued fraction of numerator 355 and denominator 113", "cf_rational",
     R"({"numerator":355,"denominator":113})", "terms", "[3,7,16]"},
    {"Test whether the whole number 97 is prime.", "is_prime", R"({"n":97})", "is_prime", "true"},
    {"gcd and lcm of the numbers 84, 36 and 12", "gcd_lcm", R"({"numbers":[84,36,12]})", "lcm", "252"},
    {"Is the positive integer 221 prime?", "is_prime", R"({"n":221})", "is_prime", "false"},
};

// A verb that asks with the statement it opens ("Check whether", "Tell me whether", "Find out
// whether", "Determine whether") asks the statement's yes or no word by word, as "Is ... ?" does; a negation in the
// statement still keeps it from being answered.
const Worded kStatementOpened[] = {
    {"Check whether the formula p -> q is satisfiable.", "logic_satisfiable", R"({"formula":"p -> q"})", "satisfiable", "true"},
    {"Find out whether the formula p & q is satisfiable.", "logic_satisfiable", R"({"formula":"p & q"})", "satisfiable", "true"},
    {"Show whether p | ~p is always true.", "logic_tautology", R"({"formula":"p | ~p"})", "tautology", "true"},
    {"Tell me whether the formula p & ~p is always true.", "logic_tautology", R"({"formula":"p & ~p"})", "tautology", "false"},
    {"Determine whether the sequence 3, 3, 2, 2, 2 is graphical.", "graphical_sequence", R"({"degrees":[3,3,2,2,2]})",
     "is_graphical", "true"},
    {"Verify whether p -> q and q -> p are equivalent.", "logic_equivalence", R"({"formula1":"p -> q","formula2":"q -> p"})",
     "equivalent", "false"},
    {"Check whether p | q is not a tautology.", "logic_tautology", R"({"formula":"p | q"})", nullptr, nullptr},
};

TEST(AskFreeWording, AVerbOpeningAStatementAsksItsYesOrNo) { testing::expect_read(kStatementOpened); }

TEST(AskFreeWording, ReadsCapabilityAndInputs) {
    testing::expect_read(kFreeWorded);
    // None of these is a documented wording: each is read word by word.
    for (const Worded& w : kFreeWorded)
        EXPECT_EQ(text_at(ask_question(dm_model(), w.question), "reading"), "reader") << w.question;
}

// However the assignment is typed, its value goes to the name it names, in
// whichever order the names come; a "-" glued to "<" is the arrow, no sign.
const Worded kAssigned[] = {
    {"How many combinations C(n, k) are there with n := 10, k := 3?", "combinations", R"({"n":10,"k":3})", "combinations", "120"},
    {"How many combinations C(n, k) are there with k ← 3, n ← 10?", "combinations", R"({"n":10,"k":3})", "combinations",
     "120"},
    {"How many combinations C(n, k) are there with n <- 10, k <- 3?", "combinations", R"({"n":10,"k":3})", "combinations", "120"},
    {"How many combinations C(n, k) are there with k is 3 and n is 10?", "combinations", R"({"n":10,"k":3})", "combinations",
     "120"},
    {"What is phi(n) for n ≔ 36?", "euler_phi", R"({"n":36})", "phi", "12"},
    {"What is the nth prime with n := 10?", "nth_prime", R"({"n":10})", "prime", "29"},
    // Names listed before one "=" take the values listed after it, each in its place.
    {"How many combinations C(n, k) are there with (k, n) = (3, 10)?", "combinations", R"({"n":10,"k":3})", "combinations", "120"},
    {"How many combinations C(n, k) are there with k, n = 3, 10?", "combinations", R"({"n":10,"k":3})", "combinations", "120"},
    {"Encrypt MATH with the affine cipher with key (a, b) = (3, 1).", "affine_cipher", R"({"message":"MATH","a":3,"b":1,"mode":"encrypt"})",
     "result", R"("LBGW")"},
    // The words of the sign are the assignment's, none asked about.
    {"What is phi(n) for n equals 36?", "euler_phi", R"({"n":36})", "phi", "12"},
    {"Number of k-combinations of an n-set for n equals 10 and k equals 3.", "combinations", R"({"n":10,"k":3})", "combinations",
     "120"},
    {"How many combinations C(n, k) are there with n equal to 10 and k equal to 3?", "combinations", R"({"n":10,"k":3})", "combinations", "120"},
};

TEST(AskFreeWording, AnAssignmentGivesItsValueToTheNameItNames) {
    testing::expect_read(kAssigned);
    // A bound's words are read with its value: a refusal names what is left, never the bound.
    const JsonValue r = ask_question(dm_model(), "How many positive integers below 90 are divisible by none of 2, 3?");
    EXPECT_EQ(text_at(r, "message").find("'below'"), std::string::npos) << text_at(r, "message");
    // More values than names, or a name no input has: none of them is read.
    for (const char* q : {"How many combinations C(n, k) are there with n, k = 10, 3, 5?",
                          "How many combinations C(n, k) are there with (n, x) = (10, 3)?"})
        EXPECT_EQ(text_at(ask_question(dm_model(), q), "inputs"), "{}") << q;
}

TEST(AskFreeWording, ChatShorteningsReadAsTheirWords) { testing::expect_read(kChatShortened); }

TEST(AskFreeWording, QualifiedNumbersReadThroughDocumentedQuestions) {
    testing::expect_read(kQualified);
    for (const Worded& w : kQualified)
        EXPECT_EQ(text_at(ask_question(dm_model(), w.question), "reading"), "form") << w.question;
}

TEST(AskFreeWording, AValueWrittenAgainForTheWordThatReferredToIt) {
    testing::expect_read(kRestated);
    // Another value where the wording says "it" is another number: it asks.
    const JsonValue r = ask_question(dm_model(), "How many numbers below 36 are coprime to 40?");
    EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
    EXPECT_EQ(text_at(r, "inputs"), "{}");
}

TEST(AskFreeWording, NegatingWordIsDoubted) {
    // The negation is doubted, and so is the word it negates, which this
    // capability does not read.
    JsonValue r = ask_question(dm_model(), "Euler totient phi of n = 36, not rounded");
    EXPECT_EQ(text_at(r, "capability"), "euler_phi");
    EXPECT_EQ(text_at(r, "inputs"), R"({"n":36})");
    EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
    EXPECT_EQ(text_at(r, "needs"), "[]");
    EXPECT_EQ(text_at(r, "message"),
              "This looks like Euler's totient function, but the word 'not' changes the meaning in a way this reader "
              "does not read; the question says 'rounded', which this reading does not account for. Check the inputs "
              "and solve it from the form.");
    EXPECT_EQ(r.find("answer"), nullptr);

    // An apostrophe is dropped before the comparison.
    r = ask_question(dm_model(), "Don't guess the Euler totient phi of n = 36");
    EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
    EXPECT_NE(text_at(r, "message").find("the word 'Don\'t' changes the meaning"), std::string::npos);
}

TEST(AskFreeWording, LegendreNotationThroughItsDocumentedQuestion) {
    // The documented "Find the Legendre symbol (5/11)." has slots at both numbers,
    // so another wording of its core with other values reads through it.
    JsonValue r = ask_question(dm_model(), "Compute the Legendre symbol (7/13)?");
    EXPECT_EQ(text_at(r, "reading"), "form");
    EXPECT_EQ(text_at(r, "capability"), "legendre_symbol");
    EXPECT_EQ(text_at(r, "inputs"), R"({"a":7,"p":13})");
    EXPECT_EQ(text_at(r, "outcome"), "SOLVED");
    ASSERT_NE(r.find("answer"), nullptr);
    EXPECT_EQ(text_at(*r.find("answer"), "value"), "-1.0");
}

// A text of letters typed in capitals is read whole where a text stands:
// after the verb or the name that takes it, or after such a word's "of". A
// run of capitals elsewhere is no text of the question's, and what the words
// around a text ask of it is still asked about.
TEST(AskFreeWording, TextsInCapitalsWhereATextStands) {
    const testing::AskedOrRefused table[] = {
        {"Encrypt ZEBRA with a shift of 2.", "caesar_cipher", "result", "\"BGDTC\""},
        {"Decrypt LXFOPVEFRNHR with the Vigenère key LEMON.", "vigenere_cipher", "result", "\"ATTACKATDAWN\""},
        {"Affine cipher, a = 17, b = 20, encrypt SECRET", "affine_cipher", "result", "\"OKCXKF\""},
        // A word in capitals right after the input's name is its value, "KEY" too; one given by "=" ends
        // where the question's small words go on.
        {"Vigenère with key KEY: encrypt HELLOWORLD", "vigenere_cipher", "result", "\"RIJVSUYVJN\""},
        {"caesar shift 7 of message = ZEBRA, mode = encrypt", "caesar_cipher", "result", "\"GLIYH\""},
        // The verb with the input named and given asks for what the verb makes of it.
        {"encrypt message = HELLO with a shift of 3", "caesar_cipher", "result", "\"KHOOR\""},
        {"What is the message?", nullptr, nullptr, nullptr, "the asked 'message' is what this capability takes"},
        {"In how many ways can the letters of ALGEBRA be arranged?", "word_arrangements", "arrangements", "2520"},
        {"How many ways can the letters of the word BOOK be arranged?", "word_arrangements", "arrangements", "12"},
        // The name of the text given ("the message") is what the question gives, not what it asks.
        {"Encrypt the message MEET ME AT NOON using a Caesar cipher with shift 5.", "caesar_cipher", "result", "\"RJJYRJFYSTTS\""},
        // A value given as the key of a cipher that takes a shift is not read as the shift: the reply says so.
        {"Decrypt 'DWWDFN' using the Caesar cipher with key 3.", "caesar_cipher", nullptr, nullptr, "the value 3 is not read as shift"},
        {"IMPORTANT: encrypt hello with a Caesar shift of 3.", "caesar_cipher", nullptr, nullptr, "'IMPORTANT' is not read as message"},
        {"Encrypt hello with a Caesar shift of 3 ASAP.", "caesar_cipher", nullptr, nullptr, "'ASAP' is not read as message"},
        {"Encrypt my PIN 1234 with a Caesar shift of 3.", "caesar_cipher", nullptr, nullptr, "'PIN' is not read as message"},
        {"Encrypt ZEBRA, not HELLO, with a shift of 2.", "caesar_cipher", nullptr, nullptr, "'not'"},
        {"How many arrangements of MISSISSIPPI begin with M?", "word_arrangements", nullptr, nullptr, "'begin'"},
        {"How many ways can the letters of BOOK and PEN be arranged?", "word_arrangements", nullptr, nullptr, "'BOOK' and 'PEN'"},
    };
    testing::expect_asked_or_refused(table);
}

// A vertex of the graph given, named where a walk or a search starts or ends
// ("from A", "to B", "between vertex 1 and vertex 4"), is read as typed, a
// one-letter name too; one of two offered is not. A result named by its own
// name ("the radius") is the result its meaning describes.
TEST(AskFreeWording, VerticesWhereTheQuestionStartsOrEnds) {
    const testing::AskedOrRefused table[] = {
        {"Give the breadth-first search order from A in the graph with edges A-B, A-C, B-D, C-E.", "bfs_order", "order",
         R"(["A","B","C","D","E"])"},
        {"count walks of length 3 from A to B in A-B, B-C, C-A", "walks_count", "walks", "3"},
        {"Number of walks of length 3 between vertex 1 and vertex 4 in the graph with edges 1-2, 2-3, 3-4, 4-1, 1-3?",
         "walks_count", "walks", "5"},
        {"DFS from A or B on the graph A-B, B-C", "dfs_order", nullptr, nullptr, "'or'"},
        {"BFS from a vertex of degree 3 in the graph a-b, a-c, a-d, b-c.", nullptr, nullptr, nullptr, "BFS"},
        {"What is the radius of the path a-b, b-c, c-d, d-e?", "graph_diameter", "radius", "2"},
        {"What is the diameter of the path graph with edges 1-2, 2-3, 3-4, 4-5?", "graph_diameter", "diameter", "4"},
    };
    testing::expect_asked_or_refused(table);
}

// A formula typed whole where the question names none of the documented
// wordings is read as typed, with the truth values given to its variables; a
// negation inside it is the formula's, one outside it still asks.
TEST(AskFreeWording, FormulasTypedWhole) {
    const testing::AskedOrRefused table[] = {
        {"Give the minimal product-of-sums of (x | y) & (x | z) & (y | z).", "minimal_cnf", "expression", "\"(x | y) & (x | z) & (y | z)\""},
        {"how many models does p or q have", "logic_satisfiable", "models", "3"},
        {"find a falsifying assignment of (p -> q) -> (q -> p)", "logic_tautology", "counterexample", R"({"p":false,"q":true})"},
        {"Is p and not p a contradiction?", "logic_contradiction", "contradiction", "true"},
        // "valid" closing the question is a name the tautology test is known by: its yes or no;
        // "satisfiable" is another question.
        {"Is (p -> q) -> p valid?", "logic_tautology", "tautology", "false"},
        {"Is p -> (q -> p) valid?", "logic_tautology", "tautology", "true"},
        {"Is (p -> q) -> p logically valid?", "logic_tautology", "tautology", "false"},
        {"Is (p -> q) -> p satisfiable?", "logic_satisfiable", "satisfiable", "true"},
        // A variable "a" inside the formula read is no article of a thing asked ("a xor b").
        {"Is the formula a xor b satisfiable?", "logic_satisfiable", "satisfiable", "true"},
        {"Is p -> q a tautology or is q -> p a tautology?", "logic_tautology", nullptr, nullptr, "does not read whole"},
        {"Is p -> q not a tautology?", nullptr, nullptr, nullptr, "not'"},
        // A choice of both answers closing the yes or no asks it; the formula's own "not" is the formula's.
        {"Is p -> q equivalent to not p or q, or not?", "logic_equivalence", "equivalent", "true"},
        {"Is p or not p a tautology, or not?", "logic_tautology", "tautology", "true"},
        {"Is p -> q valid or not?", "logic_tautology", "tautology", "false"},
        {"Is 91 prime, yes or no?", "is_prime", "is_prime", "false"},
        {"Is 97 prime? Yes or no?", "is_prime", "is_prime", "true"},
        {"Is p and not p satisfiable, true or false?", "logic_satisfiable", "satisfiable", "false"},
        // Joined by a slash and set in brackets, the two answers are the same choice.
        {"Is 10007 prime (yes/no)?", "is_prime", "is_prime", "true"},
        {"Is 91 prime? Y/N", "is_prime", "is_prime", "false"},
        {"Is p and not p satisfiable (true/false)?", "logic_satisfiable", "satisfiable", "false"},
        {"Is 97 prime? (T/F)", "is_prime", "is_prime", "true"},
        {"Is 221 prime (t/f)?", "is_prime", "is_prime", "false"},
        {"Is p and not p satisfiable? T/F", "logic_satisfiable", "satisfiable", "false"},
        // Closing a question that asks no yes or no, it is no choice of answers.
        {"How many primes are below 100, yes or no?", "prime_counting", nullptr, nullptr, "'yes or no'"},
        // Truth values given to a formula's letters are the formula's, whatever other capability has
        // inputs of the same names (an RSA key's p and q); the verb the capability is named by,
        // opening the clause that asks, says which of the formula's capabilities it is, and a
        // negation sign opening the formula is the formula's.
        {"Let p = 0, q = 1. Evaluate p ⊕ q.", "logic_evaluate", "value", "true"},
        {"evaluate the formula (p | q) & r with p = 1, q = 0, r = 1", "logic_evaluate", "value", "true"},
        {"Let p = 1 and q = 0; evaluate ¬p ∨ q.", "logic_evaluate", "value", "false"},
        {"Let p = 1 and q = 1; evaluate p & ~q.", "logic_evaluate", "value", "false"},
        {"Evaluate ~p | q, where p = 0 and q = 0.", "logic_evaluate", "value", "true"},
        {"Is ~p | p a tautology?", "logic_tautology", "tautology", "true"},
        // Without truth values there is nothing to evaluate it at.
        {"Evaluate ~p | q.", "logic_evaluate", nullptr, nullptr, "does not give assignment"},
    };
    testing::expect_asked_or_refused(table);
}

}  // namespace


// A call named by the start of the result's name ("Fib" of Fibonacci) asks for that result,
// whatever stands around it; only of one value or the input's own symbol: a call inside the
// call is a question of its own, and a name only the capability's key starts with names nothing.
// A second call of another result on the same values restates them.
TEST(AskFreeWording, CallsNamingTheCapabilitysResults) {
    const testing::AskedOrRefused table[] = {
        {"Fib(n) for n = 20", "fibonacci", "fibonacci", "6765"},
        {"Compute Fib(n) with n = 12", "fibonacci", "fibonacci", "144"},
        {"Fib(n), n = 30", "fibonacci", "fibonacci", "832040"},
        {"factor(p(30))", "prime_factorization", nullptr, nullptr, "'p(30)' is a question of its own"},
        {"mod(17, 5)", "mod_reduce", "remainder", "2"},
        // Two results of one capability called on the same values in one sentence are answered together;
        // other values in the second call, or a second sentence, still ask.
        {"gcd(12,18) and lcm(12,18)", "gcd_lcm", "gcd", "6"},
        {"gcd(20,30) and lcm(4,6)", "gcd_lcm", nullptr, nullptr, "could not be placed"},
        {"gcd(12,18) + lcm(12,18)", "gcd_lcm", nullptr, nullptr, "is arithmetic"},
        // The library a call is qualified with names no result; the call's own name does.
        {"math.comb(10, 3)", "combinations", "combinations", "120"},
        {"math.perm(5, 2)", "permutations", "permutations", "20"},
        {"What is math.comb(52, 5)?", "combinations", "combinations", "2598960"},
    };
    testing::expect_asked_or_refused(table);
}

// Names in brackets given a tuple of as many values ("(e, n) = (7, 143)") give one value
// each, in the order written. A short sentence after the question that asks only for
// what the capability gives ("What order?") is that question's asking part; one that
// names another result or a word the capability does not write still asks.
TEST(AskFreeWording, TuplesOfNamesAndShortFollowUps) {
    const testing::AskedOrRefused table[] = {
        {"RSA encrypt m = 9 with (e, n) = (7, 143)", "rsa_encrypt", "c", "48"},
        {"RSA decrypt c = 48 with (d, n) = (103, 143)", "rsa_decrypt", "m", "9"},
        {"RSA public key (n, e) = (3233, 17) and the message is 123. What's the ciphertext?", "rsa_encrypt", "c", "855"},
        {"Encrypt MATH with the affine cipher with key (a, b) = (3, 1).", "affine_cipher", "result", "\"LBGW\""},
        {"Encrypt m = 9 with (e, n) = (7, 143, 5).", "rsa_encrypt", nullptr, nullptr, "e and n are not read"},
        // A tuple of one name takes one value; names given values the reading does not take are not "not given".
        {"phi(n) for (n) = (36)", "euler_phi", "phi", "12"},
        {"(p, q) = (T, F)", "rsa_keygen", nullptr, nullptr, "p, q and e are not read"},
        {"Do BFS from vertex 1 on edges 1-2, 1-3, 2-4. What order?", "bfs_order", "order", R"(["1","2","3","4"])"},
        {"Do a topological sort of the directed graph with edges 1->2, 1->3, 3->4. What order?", "topological_sort", "order",
         R"(["1","2","3","4"])"},
        {"Is 91 prime? What factor?", "is_prime", nullptr, nullptr, "'What factor'"},
        {"Is 17 prime? What next?", "is_prime", nullptr, nullptr, "'What next?'"},
        {"What are the divisors of 496? Is it perfect?", "divisor_functions", nullptr, nullptr, "'Is it perfect'"},
    };
    testing::expect_asked_or_refused(table);
}

// Two things asked in one sentence, joined by "and": one the reading's result, the other opened
// by a word only another capability is named by. The reading answers one of them, so it asks
// which; the capability's own wordings that join its inputs with "and" are answered.
TEST(AskFreeWording, ResultJoinedToAnotherCapabilitysResult) {
    const testing::AskedOrRefused table[] = {
        {"Factor 360 and its divisors.", nullptr, nullptr, nullptr, "'Factor' names another result"},
        {"Find the prime factors and the divisors of 360.", nullptr, nullptr, nullptr, "'prime factors'"},
        {"how many shortest paths going 6 blocks right and 2 blocks up", "lattice_paths", "paths", "28"},
        {"RSA with primes 61 and 53 and public exponent 17: private key?", "rsa_keygen", "d", "2753"},
        {"Encrypt HELLO with the Vigenère cipher and the key KEY.", "vigenere_cipher", "result", "\"RIJVS\""},
    };
    testing::expect_asked_or_refused(table);
}

// A name of two words whose second word other names end in too ("symbol", "function") is
// written by its first word alone where that word names the capability and no other; a
// first word other capabilities are named by too ("RSA") or a second word that tells the
// capability ("degree sequence") is still needed.
TEST(AskFreeWording, NameWrittenByItsOwnWordAlone) {
    const testing::AskedOrRefused table[] = {
        {"Jacobi (30/77)", "jacobi_symbol", "symbol", "-1"},
        {"Compute Jacobi (2/15).", "jacobi_symbol", "symbol", "1"},
        {"Legendre (3/7)", "legendre_symbol", "symbol", "-1"},
        {"In the graph with edges A-B, A-C, A-D, B-C, what's the max degree?", "graph_degrees", "max_degree", "3"},
    };
    testing::expect_asked_or_refused(table);
}

// The Greek letter a result is written with names it where another capability of the same
// inputs gives no result of that name; the letter alone still gives no value.
TEST(AskFreeWording, AResultNamedByItsGreekLetter) {
    const testing::AskedOrRefused table[] = {
        {"what is mu of 911", "mobius", "mu", "-1"},
        {"μ of 12", "mobius", "mu", "0"},
        {"what is lambda of 100", "carmichael_lambda", "lambda", "20"},
        {"what is mu", "mobius", nullptr, nullptr, "does not give n"},
    };
    testing::expect_asked_or_refused(table);
}

// A capability's name joined to its verb by a hyphen, written so nowhere in the model, names the
// capability as the two words apart do.
TEST(AskFreeWording, ANameJoinedToItsVerbByAHyphen) {
    const testing::AskedOrRefused table[] = {
        {"vigenere-encrypt HELLO with key ABC", "vigenere_cipher", "result", "\"HFNLP\""},
        {"can u vigenere-decrypt HFNLP with key ABC", "vigenere_cipher", "result", "\"HELLO\""},
    };
    testing::expect_asked_or_refused(table);
}

// A verb of the capability acting on a value it names by its input's word ("decrypt ciphertext
// 2790") asks for what the capability makes of it, as it does of a value named by its symbol.
TEST(AskFreeWording, AVerbActingOnAValueNamedByItsInputsWord) {
    const testing::AskedOrRefused table[] = {
        {"decrypt ciphertext 2790, private key d=2753, modulus 3233", "rsa_decrypt", "m", "65"},
        {"encrypt the message 9 using public key (n, e) = (143, 7)", "rsa_encrypt", "c", "48"},
        {"Encrypt the message 42 using the public key (e, n) = (7, 143).", "rsa_encrypt", "c", "81"},
        // Of the siblings the verb names, the one that takes the values written.
        {"Decrypt ciphertext 2790 using RSA with p = 61, q = 53, e = 17.", "rsa_decrypt_pq", "m", "65"},
        {"decrypt ciphertext 2790, private key d=2753", "rsa_decrypt", nullptr, nullptr, "does not give n"},
    };
    testing::expect_asked_or_refused(table);
}

// A base named right beside the digits is their own base, whatever word places the base
// they are converted to ("into", "in" where the documented questions write "to").
TEST(AskFreeWording, BaseNamedBesideTheDigits) {
    const testing::AskedOrRefused table[] = {
        {"Convert 777 octal into binary.", "base_convert", "result", "\"111111111\""},
        {"Convert octal 777 into binary.", "base_convert", "result", "\"111111111\""},
        {"255 hex into binary", "base_convert", "result", "\"1001010101\""},
        {"777 octal in hex", "base_convert", "result", "\"1FF\""},
        {"Convert 255 into binary.", "base_convert", "result", "\"11111111\""},
        // A base word is a value, never a word left out: one said again, or a word of the capability's
        // said twice, is not read.
        {"Convert 777 octal to binary octal", "base_convert", nullptr, nullptr, ""},
        {"Convert 777 octal to hex convert", "base_convert", nullptr, nullptr, "worded around a documented question"},
    };
    testing::expect_asked_or_refused(table);
}

// A colon between an input's name and its value labels the value; it opens no clause, so the
// word after the last value is still what the question asks for.
TEST(AskFreeWording, ValuesLabelledWithAColon) {
    const testing::AskedOrRefused table[] = {
        {"n: 10 k: 3 combinations?", "combinations", "combinations", "120"},
        {"n: 10, k: 3: permutations?", "permutations", "permutations", "720"},
        {"The graph [[1, 2], [2, 3]]: is it connected?", "connected_components", "is_connected", "true"},
        // A letter opening the question with its colon and a number is a label, no framing set aside.
        {"a: 3, m: 11. Find the modular inverse.", "mod_inverse", "inverse", "4"},
        {"a: 240, b: 46. Find the Bezout coefficients.", "extended_gcd", "gcd", "2"},
        // One that labels no input of the capability is still not read.
        {"b: 3, m: 11. Find the modular inverse.", "mod_inverse", nullptr, nullptr, ""},
    };
    testing::expect_asked_or_refused(table);
}

// A letter with a number as its subscript, where the capability's result is written as that letter
// indexed by its input ("the Bell number Bₙ"), gives the input beside the capability's name; a
// letter the named capability's result is not written with gives nothing.
TEST(AskFreeWording, IndexedResultLetterBesideItsName) {
    const testing::AskedOrRefused table[] = {
        {"B_5, the Bell number", "bell", "bell", "52"},
        {"What is B_7, the Bell number?", "bell", "bell", "877"},
        {"B_5, the Catalan number", "catalan", nullptr, nullptr, "'B_5' is not read as n"},
    };
    testing::expect_asked_or_refused(table);
}

// A capital letter that names the graph whose edges are given ("the graph G with edges ...")
// is read as "the graph" is, wherever the question writes it again; a letter that is one of
// the graph's vertices is never taken for its name.
TEST(AskFreeWording, GraphNamedByALetter) {
    const testing::AskedOrRefused table[] = {
        {"Is the graph G with edges (1,2), (2,3) connected?", "connected_components", "is_connected", "true"},
        {"Diameter of G with edges 1-2, 2-3, 3-4?", "graph_diameter", "diameter", "3"},
        {"Let G have edges (1,2), (2,3), (3,1). Is G bipartite?", "bipartite", "is_bipartite", "false"},
        // "Consider" only sets the graph before the question, as "Let" does; what it is said of is read.
        {"Consider the graph G with edges (1,2), (2,3), (3,1). Is G bipartite?", "bipartite", "is_bipartite", "false"},
        {"Consider the graph with edges 1-2, 2-3, 3-4, 4-1. What is its chromatic number?", "chromatic_number",
         "chromatic_number", "2"},
        {"Consider order. How many ways to choose 3 of 10?", "combinations", nullptr, nullptr, "'order'"},
        // A letter set equal to the edges read names them; "G = (V, E)" names the graph by its two sets.
        {"Let G = (V, E) with E = {{1,2}, {2,3}, {3,1}}. What is the chromatic number?", "chromatic_number",
         "chromatic_number", "3"},
        {"The graph G = (V, E) has E = {(1, 2), (2, 3)}. Is it connected?", "connected_components", "is_connected", "true"},
        {"Let E = 5. What is the chromatic number of the graph with edges 1-2, 2-3?", "chromatic_number", nullptr, nullptr,
         "'Let E = 5.'"},
        // A list after a letter that names only number inputs elsewhere (RSA's e, Diffie-Hellman's g) is
        // the graph's all the same, never consumed as that number.
        {"How many spanning trees does G have, E = 1-2, 2-3, 3-1?", "spanning_tree_count", "spanning_trees", "3"},
        {"chromatic number of G = {{1,2}, {2,3}, {3,1}}", "chromatic_number", "chromatic_number", "3"},
        // "undirected" is what these capabilities assume of the graph; said to a directed one it is
        // not read, and "directed" said to an undirected one neither.
        {"Consider the undirected graph G = (V, E) with E = [[3, 4], [3, 2], [3, 0], [4, 1], [0, 2], [2, 1]]. What is the "
         "chromatic number?",
         "chromatic_number", "chromatic_number", "3"},
        {"Consider the undirected graph G with edges 1-2, 2-3, 3-4. How many bridges does it have?", "bridges", "count", "3"},
        {"Consider the undirected graph G with edges 1-2, 2-3. Give a topological sort.", "topological_sort", nullptr, nullptr,
         "'undirected graph'"},
        {"Is the directed graph with edges 1-2, 2-3, 3-1 bipartite?", "bipartite", nullptr, nullptr, "'directed graph'"},
        {"Is G connected, with edges G-H, H-I?", "connected_components", nullptr, nullptr, "'G'"},
        // "whose edges are" gives the edges as "with edges" does.
        {"What's the degree sequence of a graph whose edges are (1,5), (4,6), (5,6), (6,7)?", "graph_degrees",
         "degree_sequence", "[3,2,1,1,1]"},
        {"How many connected components does a graph whose edges are [(1, 3), (2, 4)] have?", "connected_components", "count", "2"},
        {"Find the degree sequence of the graph whose edges are A-B, A-C, B-C and C-D.", "graph_degrees", "degree_sequence",
         "[3,2,2,1]"},
    };
    testing::expect_asked_or_refused(table);
}

// A colon right after the asking verb, or after the value a terse question opens with, only
// introduces what it asks for; a verb with no object after its colon still asks.
TEST(AskFreeWording, ColonAfterTheAskingVerb) {
    const testing::AskedOrRefused table[] = {
        {"Compute: gcd(12, 18)", "gcd_lcm", "gcd", "6"},
        {"Evaluate: 2^10 mod 9", "mod_pow", "result", "7"},
        {"Compute: lcm(4, 6)", "gcd_lcm", "lcm", "12"},
        {"Compute: C(14, 3).", "combinations", "combinations", "364"},
        {"221: prime or composite?", "is_prime", "is_prime", "false"},
        {"97: prime?", "is_prime", "is_prime", "true"},
        {"The exam is at 9. Compute: gcd", "gcd_lcm", nullptr, nullptr, "numbers is not read"},
    };
    testing::expect_asked_or_refused(table);
}

}  // namespace wy::dm

namespace wy::dm {

// Two numbers joined by a comma that close their sentence are the list a capability that takes
// only lists is given; where the run goes on past them, or other inputs could take them, they
// are not read as a list of two.
TEST(AskFreeWording, TwoNumbersOfAListInput) {
    const testing::AskedOrRefused table[] = {
        {"hcf of 218, 104", "gcd_lcm", "gcd", "2"},
        {"What is the HCF of 218, 104?", "gcd_lcm", "gcd", "2"},
        {"gcf of 36, 60.", "gcd_lcm", "gcd", "12"},
        {"Highest common factor of 12, 18, thirty and 42.", "gcd_lcm", nullptr, nullptr, "not read"},
    };
    testing::expect_asked_or_refused(table);
}

// The one-letter name of a function of letters is the same name in either case: only its
// variables are what the question gives ("f(A,B,C)" as "F(A, B, C)" and "f(a, b, c)").
TEST(AskFreeWording, AFunctionNamedInEitherCase) {
    const testing::AskedOrRefused table[] = {
        {"Minimize f(A,B,C) = Σm(0, 2, 4, 6)", "minimal_sop_minterms", "expression", "\"~C\""},
        {"Minimize F(a, b, c) = Σm(0, 2, 4, 6).", "minimal_sop_minterms", "expression", "\"~C\""},
        {"Minimize f(A,B,C) = Σm(0, 1, 2, 3, 7) + d(5, 6).", "minimal_sop_minterms", "expression", "\"~A | C\""},
        // A call of numbers keeps its name's case: "c(14, 3)" is not read as the documented C(n, k).
        {"Compute c(14, 3).", "combinations", nullptr, nullptr, "'c(14, 3)' is not read"},
    };
    testing::expect_asked_or_refused(table);
}

// A yes or no closed by its own denial ("or not prime") asks what "or not" alone asks; a denial
// of another word is no such choice.
TEST(AskFreeWording, APredicateOrItsDenial) {
    const testing::AskedOrRefused table[] = {
        {"97 prime or not prime?", "is_prime", "is_prime", "true"},
        {"Is 91 prime or not prime?", "is_prime", "is_prime", "false"},
        {"Is the graph with edges 1-2, 2-3 a tree or not a tree?", "is_tree", "is_tree", "true"},
        {"97 prime or not composite?", "is_prime", nullptr, nullptr, "worded around a documented question"},
    };
    testing::expect_asked_or_refused(table);
}

}  // namespace wy::dm

namespace wy::dm {
namespace {

// A sign written for what a word names opens that word's page: the remainder sign between two values
// reads as "mod", a call writes as many values as the call its page names, and a formula a capability
// is named by, written whole, names it. Questions beside them keep their own pages.
TEST(AskFreeWording, ASignOpensThePageItsWordWould) {
    const testing::AskedOrRefused table[] = {
        {"71 % 76 = ?", "mod_reduce", "remainder", "71"},
        {"71 mod 76 = ?", "mod_reduce", "remainder", "71"},
        {"Compute 100 % 7.", "mod_reduce", "remainder", "2"},
        {"What is 6 to the power of 83 % 29?", "mod_pow", "result", "5"},
        {"p(20, 5)", "partitions_k", nullptr, nullptr, "is not read"},
        {"What is p(19, 4)?", "partitions_k", nullptr, nullptr, "is not read"},
        {"p(20)", "integer_partitions", "partitions", "627"},
        {"P(10, 3)", "permutations", "permutations", "720"},
        {"write 65 as a^2 + b^2", "two_squares", nullptr, nullptr, "not read"},
        {"representations of 85 as a^2+b^2", "two_squares", nullptr, nullptr, "not read"},
        {"How many partitions of 10 are there?", "integer_partitions", "partitions", "42"},
    };
    testing::expect_asked_or_refused(table);
}

}  // namespace
}  // namespace wy::dm
