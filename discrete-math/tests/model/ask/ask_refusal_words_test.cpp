// A refusal says only what is true, in the user's words: never that the
// question does not give a word it writes ("BANANA"), never that it asks about
// a sign of the notation the capability reads ("|" of "(6|13)"), never a
// number the user did not type ("-1" for "below 0"), and the one or two things
// that stop the answer rather than the reader's own checks.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "answer.hpp"
#include "ask/ask.hpp"
#include "ask/tokens.hpp"
#include "documented_answers.hpp"
#include "model/dm_model.hpp"
#include "property.hpp"

namespace wy::dm {
namespace {

using testing::text_at;

TEST(AskRefusalWords, MessagesSayWhatTheQuestionWrites) {
    const struct {
        const char* question;
        const char* says;      // a part of the message
        const char* not_says;  // what would be untrue of this question
    } cases[] = {
        {"How many primes below 0?", "x: must be at least 0, got 'below 0'.", "-1"},
        {"How many primes less than -3?", "got 'less than -3'", "-4"},
        {"What is the largest prime not exceeding 1?", "got 'not exceeding 1'", "got 2"},
        {"How many anagrams does the string BANANA have?", "'BANANA' is not read as word", "does not give"},
        {"Caesar decrypt with a shift of 3: KHOOR", "'KHOOR' is not read as message", "does not give"},
        {"How many anagrams does the word PURPLE-BANANA have?", "'PURPLE-BANANA' is not read as word", "does not give"},
        // A relative pronoun is grammar, never a thing the question asks about.
        {"Find the degree sequence of the graph whose list of edges is A-B, A-C, B-C and C-D.", "the question says 'whose'",
         "asks about 'whose'"},
        // A dash parts an edge's ends: a vertex quoted alone is not widened to the edge.
        {"Breadth-first traversal of the graph A\u2013B, A\u2013C, B\u2013D with source B.", "'B' is not read as source",
         "'A\u2013B' is not"},
        // A text typed twice in other runs is quoted where each run stands, not twice at the first.
        {"Question 3. (a) Find gcd(84, 36). (b) Find lcm(84, 36). [4 marks]", "'gcd(84, 36)' and 'lcm(84, 36)'",
         "'gcd(84, 36)' and 'gcd"},
        // A word typed twice is one text: quoted once, with its verb in the singular.
        {"Wie viele Anordnungen gibt es für die Buchstaben von KAFFEE? How many arrangements of the letters of KAFFEE?",
         "'KAFFEE' is not read as word", "'KAFFEE' and"},
        // A text typed in capitals already is not told to be typed in capitals.
        {"Encrypt ATTACK-AT-DAWN with a Caesar shift of 3", "'ATTACK-AT-DAWN' does not read whole as the message: type it "
                                                           "between quotes", "capitals"},
        // A word right before an unread text names that text: no thing asked about.
        {"Encrypt the secret ATTACKATDAWN with the Vigen\u00e8re key LEMON.",
         "message and key are not read from 'ATTACKATDAWN' and 'LEMON'", "'secret'"},
        // A value a check takes off the form after it was read is said not to be kept, never not read.
        {"We have 20 students. How many ways to choose a committee from 3 people?", "'3' is not kept as n", "n is not read"},
        // A power whose exponent is read is no arithmetic left undone; one inside an exponent is.
        // Nor is an input whose value is read said not to be: the correction is what is not accounted for.
        {"What is 3^100 mod 7? Sorry, mod 11.", "'Sorry, mod 11.', which this reading does not account for", "arithmetic"},
        {"What is 3^100 mod 7? Sorry, mod 11.", "base and modulus are not read from the values 3 and 7", "and exponent"},
        {"What is (2^10 - 1) mod 7?", "'2^10 - 1' is arithmetic", "the values 2"},
        // What a rank word takes is quoted with it: "the first" alone names no thing asked for.
        {"List the first 10 Fibonacci numbers.", "asks for the first 10 Fibonacci numbers;", "asks for the first;"},
        {"What are the first 5 Catalan numbers?", "asks for the first 5 Catalan numbers;", "asks for the first;"},
        // A plural counted by a number is a size inside what is asked of, no thing something is said to be.
        {"Is the number of derangements of 5 objects prime?",
         "a yes or no of 'the number of derangements of 5 objects prime'", "whether it is objects"},
        {"Are there exactly 15 primes below 50?", "a yes or no of 'there exactly 15 primes below 50'", "whether it has exactly"},
        // A pronoun before the copula states: a story sentence asks no yes or no.
        {"We are 4 friends studying together and we disagree on this one. two's complement of -162 with 12 bits",
         "Two's complement", "yes or no"},
        // A yes or no asks for no thing: the noun it says is quoted as said.
        {"Is 97 a twin prime?", "the question says 'twin prime', and 'twin' is not a word", "asks for the twin prime"},
        {"What is the second largest prime below 100?", "asks for the second largest prime, and 'second'", "says 'second"},
        // A bracket after an operator is a term of the formula the result is, not a remark cut off.
        {"List all 2-element subsets of {a, b, c}.", "n! / (k! (n-k)!)", "n! /."},
        {"Vigenere cipher encrypt THE QUICK BROWN FOX with key word LION",
         "message and key are not read from 'THE QUICK BROWN FOX' and 'LION'", "'quick'"},
        {"is the statement (p | q) & ~p & ~q a contradiction", "'statement'", "'|'"},
        // A quotation mark around a word is no letter of it: the word is quoted whole, without the mark.
        {"Decode 'DOLFH' \u2014 it was shifted forward by 3.", "'Decode'", "\"'DOLFH"},
        {"Is p | ~q | banana a tautology?", "'banana'", "'|'"},
        {"Legendre symbol (99999999999999999999|13).", "99999999999999999999", "'|'"},
        {"number of positive integer solutions to x + y + z + w = 99999999999999999999", "99999999999999999999", "'+'"},
        {"When 17 is divided by 99999999999999999999, what is the remainder?",
         "a and m are not read from the values 17 and 99999999999999999999", "does not give"},
        {"Find the Legendre symbol (5/-11).", "the values 5 and -11", "'/'"},
        {"is A-B / B-C / C-D / D-A bipartite", "'A-B', 'B-C', 'C-D' and 'D-A' are not read as edges", "does not give"},
        {"Diffie-Hellman p = 23, g = 5, a = 99999999999999999999, b = 15. Find the shared secret.", "a is not read",
         "does not give"},
        // The word read as meant, and the question read as meant with it.
        {"is 561 a prme number?", "but 'prme' is read as 'prime'. Check", "does not tell"},
        // A keyword acronym says the words it stands for: the refusal is the capability's own.
        {"gcd of 12, 99999999999999999999 and 30.", "numbers must be at most", "does not say"},
        // A stretch of the question is one cause, however many checks it fails.
        {"Legendre symbol (6|13) for my homework.", "but the question says 'homework' beside a documented question, which "
                                                   "this reading does not account for. Check", ";"},
        // A result that counts things is said to be their number, not the things.
        {"List the partitions of 12.", "this capability gives the number of partitions", "gives its partitions"},
        // The words read around a value are on both sides of it.
        // Words that keep the number on the input all the same name a result as well, not in its stead.
        {"The number 97 is prime?", "the words around 97 name a result as well as n", "words before"},
        {"Diffie-Hellman: the public prime is 23, the generator is 5. Alice's secret is 6, Bob's secret is 15. Find the shared key.",
         "name a result as well as p", "describe a result"},
        // Edge lists are quoted as typed, however long the sentence; a name as typed, with its possessive.
        {"Roads join Paris-Lyon, Lyon-Nice, Nice-Paris and Paris-Lille. Can a tour use every road exactly once and return "
         "to its start?",
         "'Roads join Paris-Lyon, Lyon-Nice, Nice-Paris and Paris-Lille", "[["},
        {"Consider the graph with edges 1-2, 2-3, 3-1, 3-4. How many bridges does it have? What is its girth?", "'girth'", "[["},
        {"Alice's number is 60 and Bob's is 84. What is phi of Alice's number?", "'Alice's'", "'alice'"},
        // A participle said of the value is no result asked for.
        {"Consider the graph with edges 1-2, 2-3, 3-4, 4-1. Is the same graph with the edge 1-3 added bipartite?",
         "Bipartiteness test", "asks for the added"},
        // The reader's own checks give way to what the question leaves out.
        {"rsa decryption of c = 4, n = 33", "but the question does not give d. Check", "plaintext"},
        // A power is quoted as typed, in a bound not read and in a refusal of the bound alike.
        {"Is 7919 prime? n <= 10^5", "the bound '<= 10^5' is not read", "100000"},
        {"Is 97 prime? n <= 2^20", "'<= 2^20'", "1048576"},
        {"what is the count of primes below 10^7?", "got 'below 10^7'", "10000000"},
        {"how many primes below 10**7?", "got 'below 10**7'", "10000000"},
        // A letter a label gives a value, or one that counts the things after it, is no asked quantity.
        {"n: 561", "does not say 'integer'", "asked quantity"},
        {"T test cases, each n <= 10^6: output phi(n). Sample: n = 9", "'<= 10^6'", "asked quantity"},
        // A tag question checks the claim before it: its "isn't" negates nothing.
        {"The 6th Catalan number is 132, isn't it?", "'isn't'", "changes the meaning"},
        {"7 is prime, isn't it?", "'isn't it'", "changes the meaning"},
        // A list of values closed by its own "and" before another request sets that request beside it;
        // a single value before it leaves the other inside.
        {"gcd of 12 and 18 and lcm of 5 and 7", "'gcd of 12 and 18' and 'lcm of 5 and 7' are two questions", "inside"},
        {"lcm of 4 and 6 and gcd of 8 and 12", "'lcm of 4 and 6' and 'gcd of 8 and 12' are two questions", "inside"},
        {"the gcd of 12 and the lcm of 4 and 6", "applies 'lcm' inside 'gcd of'", "two questions"},
        // A number counting vertices gives a size of what is asked of, no thing it is.
        // (Shapes whose graph the reader does not build: "the cycle on 5 vertices" is the graph it names.)
        {"Is the wheel on 5 vertices Eulerian?", "'5 vertices Eulerian' is not read", "whether it is vertices"},
        {"Is the path on 5 vertices bipartite?", "'5 vertices bipartite' is not read", "does not tell"},
        // Words an aside stands between are quoted each as typed, never joined across it; a label
        // before a colon is no asked result.
        {"So my teacher (she has taught for 20 years) gave us 5 problems and I am stuck on #2: how many divisors does 72 "
         "have?",
         "the question says 'teacher'", "'teacher gave'"},
        {"edges:\\n1 2\\n2 3\\n3 1\\nhow many triangles", "'\\n1 2\\n2 3\\n3 1' is not read", "the asked"},
        // A value with letters glued to it is quoted whole as typed, never a piece of it.
        {"generator of (Z/29Z)*", "'Z/29Z' is not read as p", "'29Z'"},
        // A word quoted alone inside a stretch quoted whole is said once, by the
        // stretch; a word beside another language's words is not what is asked.
        {"Wie viele Halsketten mit 6 Perlen in 2 Farben? necklaces", "'Wie viele Halsketten mit'", "'Wie',"},
        // A yes or no whose word a result's meaning says is told by that result, in its own terms.
        {"Can p & (p -> q) & ~q ever be true?", "which this capability tells only as whether some assignment",
         "which this capability does not tell"},
        // A count of the thing asked about tells whether there is one, and is what "how many" is given as.
        {"Does 5 have a square root mod 11?", "which this capability tells only as the number of roots",
         "which this capability does not tell"},
        {"Does 2x \u2261 3 (mod 4) have a solution?", "tells only as the number of solutions", "does not tell"},
        {"How many solutions does x^2 \u2261 1 (mod 15) have?", "this capability gives the number of roots",
         "gives the smallest root"},
        // A number in words before the asked noun is a value, not what the question asks for.
        {"What is five factorial divided by two factorial?", "the number 'five' is written in words",
         "asks for the five factorial divided"},
        // A number word joined to another word is one adjective: the phrase it makes is quoted, no number.
        {"Is (p -> q) | (q -> p) a tautology in three-valued logic?", "the question says 'three-valued logic'",
         "the number"},
        {"how many outcomes when you roll a six-sided die 4 times", "'six-sided die'", "the number 'six-sided'"},
        {"Is p | ~p a tautology in two-valued logic?", "the question says 'two-valued logic'", "the number"},
        // ... but a word of the capability's name after it is read as that name, never quoted as unread.
        {"What is -5 in eight-bit two's complement?", "'eight-bit'", "'eight-bit two's'"},
        // A negation in the capability's own phrase holds what the capability does; it changes nothing.
        {"How many ordered arrangements of 3 items chosen from 8 items are there without repetition?",
         "does not say 'permutation'", "'without' changes the meaning"},
        {"How many ways to choose 3 from 10 wherever order does not matter?", "'wherever'", "changes the meaning"},
        {"Simplify F(A,B,C) = \u03A3m(1,3,5) with don't-cares d(0,7)", "Minimal sum of products", "changes the meaning"},
        {"Prove that not q -> not p is equivalent to p -> q", "'not q -> not p'", "changes the meaning"},
        // A word typed inside a formula another clause quotes as an input's text is that input's: it is
        // quoted by no clause of its own, and a stretch that runs into the formula stops where it begins.
        {"Prove not q -> not p is equivalent to not p or q.", "the question says 'Prove',", "'Prove not'"},
        {"Check that not not p is equivalent to not q -> not p.", "'not not p'", "changes the meaning"},
        {"Check whether not (p and q) is equivalent to not p or not q.", "'not p or not q'", "'or not'"},
        // A sentence telling only where or how the answer is written asks nothing of its value: a refusal
        // for another cause does not name it; one asking a form of the value may bear on it and is named.
        {"Simplify your answer. Is 57 prime and is 35 prime?", "'is 35 prime' is a second question", "'Simplify your answer.'"},
        {"With 4 boxes, how many items guarantee one box has at least 3? (Write your answer in the box.)", "'items'",
         "Write your answer"},
        {"What is gcd(25, 37) then double it? Round to the nearest integer.", "'Round to the nearest integer.'", "least common multiple."},
        // A stretch typed only as the tail of a command's name is quoted from its backslash.
        {"$x \\equiv 5 \\pmod{7}$ was the warm-up. Now: Greatest common divisor of 8\u03274, 36.", "'\\pmod{7}'", "'mod{7}'"},
        // ... but a text typed twice stands nowhere for sure: a clause quoting one of its places keeps it.
        {"Integral solutions to 12x + 18y = 30. Correction: 30 should be 32.", "'Correction: 30 should be 32.'", "Linear Diophantine equation ax + by = c."},
        // A place counted by more than one names places of one kind, not places that differ.
        {"How many ways can 2 presidents be chosen from 10 people?", "'2 presidents' names 2 places of one kind",
         "does not give"},
        {"In how many ways can 3 treasurers be selected from 12 members?", "'3 treasurers'", "does not give"},
        // A stretch is quoted whole: never a bound phrase cut in two.
        {"How many 3-digit PINs have at least one repeated digit?", "'at least one repeated digit'", "'least"},
        // A relative "which" asks nothing, whatever is set aside before it.
        {"Dear tutor, I hope this message finds you well. I have been assigned the following exercise: determine the "
         "greatest common divisor of 3,918,848 and 1,653,264 using the Euclidean algorithm, and then express it as a "
         "linear combination of the two numbers. I would be very grateful for the answer so that I can check my "
         "working, which fills two pages. Kind regards, Wilhelmina.",
         "'which fills two pages.'", "asks for the fills"},
        {"Mi amigo me mandó PHHW PH DIWHU FODVV con desplazamiento 3. Decrypt it with shift 3 please.", "'Mi amigo'",
         "the asked 'Mi'"},
        // A negation in a sentence about the asker, before the one read, bears on nothing asked.
        {"I'm 42 years old and still can't do this: what is phi(36)?", "'still can't'", "changes the meaning"},
        // So does one in a sentence of the asker's that writes no value, no word naming an input or
        // result, and no condition a count may hold: the sentence is quoted whole.
        {"Not that it matters. First prime number bigger than 100.", "the question says 'Not that it matters.'",
         "changes the meaning"},
        {"Does the digraph [[1, 2], [2, 3], [3, 1]] contain a directed cycle? Don't just give the answer.",
         "the question says 'Don't just give the answer.'", "changes the meaning"},
        // Nor one past all its sentence reads, whose words turn nothing read; one right by a word a
        // count's condition writes may ("repeats not allowed" of a bracelet count, said with the words
        // not read it stands among), and so may one right before a word no step read.
        {"Bell number B_9 I don't get it.", "Bell numbers", "changes the meaning"},
        {"What is the binomial coefficient with n = 10 and k = 3 without repetition?", "'without' changes the meaning",
         "the question says"},
        {"bracelets of length 7 over 4 colours repeats not allowed.", "'repeats not'", "'not sure"},
        // A short request after the values for a result the capability gives asks once; one for
        // another capability's result is a second question.
        {"Please can you tell me elGamal encryption: p = 23, g = 5, x = 6, k = 3, m = 10. Find c2. kindly reply",
         "ElGamal", "more than one question"},
        {"Is 97 prime? Find the totient.", "asks whether 97 is prime", "Primality test."},
        // An asked word inside a stretch another clause quotes as not read is said there, and a
        // correction's opening set aside is quoted with the correction.
        {"My CS teacher claims 1,000,003 is prime. Is she right?", "'CS teacher claims'", "asks about 'CS'"},
        {"What is gcd(24, 36)? Sorry, typo: I meant 6.", "'Sorry, typo: I meant 6.'", "'I meant 6.'"},
        // A negation whose clause holds what the reading asks bears on it.
        {"Is 91 not prime?", "'not' changes the meaning", "the question says 'not'"},
        // A run of quotation marks at a quoted stretch's edge, however long, shows how it was set: left
        // out, unless the stretch holds the mark it pairs with.
        {"\u201c\u201c\u201c\u201c\u201c\u201c\u201c\u201c\u201c\u201c\u201c\u201c\u201c\u201c\u201c\u201c\u201c\u201c\u201c"
         "\u201c\u201c\u201cI love the number 7. What is phi(36)? lol",
         "the question says 'I love the number 7.'", "\u201cI love"},
        {"''''''''''''''''''''''I love the number 7. What is phi(36)? lol''''''''''''''''''''''",
         "the question says 'I love the number 7.'", "''I love"},
        {"My book says \"phi(36) is 12\". What is phi(36)? Mine says \"13\".", "'My book says \"phi(36) is 12\".'",
         "says 'phi(36)"},
        // A sentence left unread is quoted whole, however long.
        {"In the picture, vertices 1, 2, 3 form a triangle and vertex 4 hangs off vertex 3. Is it bipartite?",
         "'vertices 1, 2, 3 form a triangle and vertex 4 hangs off vertex 3.'", "\u2026"},
        // A plural of a number word is a pronoun, no number.
        {"How many ways can 7 different books be arranged on a shelf if 2 particular ones must be together?", "particular",
         "the number 'ones'"},
        // A yes or no the capability tells, asked of a notation it does not read: the notation is not read.
        {"Is G_{3,3} bipartite?", "'G_{3,3}' is not read", "does not tell"},
        // A number after "with" is a part of the subject, not what is asked of.
        {"Is the star with center 1 and leaves 2,3,4,5 a tree?", "Check", "whether 1 is"},
        // A number in words is quoted whole, never its last word.
        {"Is twenty one prime? My lucky number is 7, I like it.", "the number 'twenty one'", "the number 'one'"},
        // A word the capability's results write is its own: the one it lacks is the word it never says.
        {"Find the smallest positive x with 3x \u2261 1 (mod 7).", "'positive' is not a word", "'smallest' is not a word"},
        {"minimum vertex colouring of the graph 1-2, 1-3, 2-3, 3-4", "Check", "'minimum' is not a word"},
        // A letter given a truth value in words is no asked quantity.
        {"If p is T and q is F, what is p -> q?", "Check", "the asked quantity is written as the symbol 'p'"},
        // Someone of the asker's story is no thing asked for.
        {"My daughter is 9 and she needs the least common multiple of 8 and 12 for tomorrow.", "'daughter'",
         "the asked 'daughter'"},
        // What a verb acts on is given, not asked.
        {"Encrypt hello world with Caesar shift 13", "'hello'", "the asked 'hello'"},
        // A word before the asked noun qualifies it: the noun is what is asked, not the word. The
        // capability's documented questions write "distinct bracelets": a word it mentions, only not read here.
        {"How many distinct bracelets can be made with 5 beads of 3 colours?",
         "the question says 'distinct', which this reading does not account for", "the asked 'distinct'"},
        {"My phone PIN has 6 digits. How many possible PINs are there?", "'possible'", "the asked 'possible'"},
        // A verb glued to the cipher's name before the text it acts on asks for no thing of that name.
        {"Caesar-encode ATTACK AT DAWN with key 7", "'ATTACK AT DAWN' is not read as message", "asks for the"},
        // The name of an input with its number right after it names what is given, not what is asked.
        {"Encrypt the message 42 using the public key (e, n) = (7, 143).", "RSA encryption", "the asked 'message'"},
        // The thing an input is, acted on, is no thing asked: that its value is not given is said of the input.
        {"Encrypt my message with RSA.", "the question does not give m, e and n", "the asked 'message'"},
        // A letter in a list of names names a result: the question asks for more than one, not the first alone.
        {"Generate an RSA key with p=11, q=13, e=7. What are n, phi and d?", "'n, phi and d'", "asks for the n result"},
        // Arithmetic in words on the asked result is quoted whole: the number it works with has a
        // place there, and the operation word is no word the capability merely lacks.
        {"Compute gcd(12, 18) plus 1.", "'gcd(12, 18) plus 1' is arithmetic", "has no place"},
        {"What is the sum of the divisors of 12 minus 12?", "'sum of the divisors of 12 minus 12' is arithmetic", "'minus'"},
        {"What is the 10th prime squared?", "'10th prime squared' is arithmetic", "beside a documented question"},
        {"What is 2 times the 20th prime?", "'2 times the 20th prime' is arithmetic", "not read as n"},
        {"Twice the number of divisors of 100?", "'Twice the number of divisors of 100' is arithmetic", "'Twice' is not read"},
        {"How many derangements of 5 objects, plus one?", "'derangements of 5 objects, plus one' is arithmetic", "written in words"},
        {"What is 3^5 mod 7 plus 1?", "'3^5 mod 7 plus 1' is arithmetic", "the values 3, 7 and 1"},
        // A power the reading worked out is quoted as typed, never as the number it is.
        {"What is 2^(2^3) mod 9 squared?", "'2^(2^3) mod 9 squared' is arithmetic", "2^8"},
        {"Compute (5 choose 2)^2.", "'(5 choose 2)^2' is arithmetic", "does not name a result"},
        {"What is 2 * (3^5 mod 7)?", "'2 * (3^5 mod 7)' is arithmetic", "the values 2, 3 and 7"},
        {"What is 10 choose 3 modulo 7?", "'10 choose 3 modulo 7' is arithmetic", "question of its own"},
        {"What is lcm(4, 6) + gcd(4, 6)?", "'lcm(4, 6) + gcd(4, 6)' is arithmetic", "stated value(s)"},
        {"What is gcd(12, 18) times lcm(12, 18)?", "'gcd(12, 18) times lcm(12, 18)' is arithmetic", "stated value(s)"},
        // Arithmetic on what is given, or the capability's own words, is no arithmetic on the result.
        {"coefficient of x^3 in (x - 1)^10", "Check", "is arithmetic"},
        {"What is the gcd of 12 and 18 and what is 5 plus 3?", "'what is 5 plus 3' is a second question", "is arithmetic"},
        {"Find phi(12) and also compute 4 times 3.", "Check", "is arithmetic"},
        {"How many ways can a team of 6 be chosen from 10 players plus 2 coaches?", "Check", "is arithmetic"},
        {"What is the remainder when 10! is divided by 13?", "'10!'", "is arithmetic"},
        {"Here is a number: 561. Is half of it prime?", "'half' is not read", "is arithmetic"},
        {"Find the 8-bit two's complement of minus five.", "Check", "is arithmetic"},
        {"What is the gcd of 30 and 45 plus the lcm of 4 and 6?", "Check", "'45 plus"},
        // A formula written in signs alone is written, unread: never "not given".
        {"Is \u22a4 \u2192 \u22a5 a contradiction?", "formula is not read", "does not give"},
        // Edges with a weight after each are values the question gives, never a thing asked whether it is.
        {"Is the graph with edges A-B 4, B-C 1, A-C 2, C-D 5 connected?", "not read as edges", "asks whether"},
        // A bound written on a name the question gives a number is a bound, whose negation changes nothing.
        {"If x = 1002, then: How many prime numbers are there not exceeding x + 1?", "Check", "'not' changes the meaning"},
        // A value typed twice is one value: named once.
        {"What is phi(36) if 36 were 37?", "the values 36 and 37 are not read as n", "36, 36"},
        // A verb that asks names no result.
        {"What comes just after 97 in the primes?", "Check", "asks for the comes"},
        {"What comes right after 97 in the primes?", "Check", "'right'"},
        // A verb that asks in some manner opens no asked result, nor is it a thing asked about.
        {"Please make Caesar encryption of HELLO with key 14", "the question says 'make Caesar encryption'", "asks for the make"},
        {"Please make a Caesar cipher of HELLO with key 14", "the value 14 is not read as shift", "asks about 'make'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const std::string message = text_at(ask_question(dm_model(), c.question), "message");
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_EQ(message.find(c.not_says), std::string::npos) << message;
    }
}

// A text as the reader compares words: lower-cased, without marks ("Prüfer"
// as "prufer"), apostrophes or blanks.
std::string squeezed(const std::string& s) {
    std::string out;
    for (const QuestionToken& t : ask_tokenize(s)) out += ask_without_apostrophes(t.text);
    return out;
}

// What a refusal message quotes as the question's ("the question says
// 'rounded'", "'HELLO' is not read as message", "got 'below 0'") and the
// numbers it says were given ("got 7") that the question does not write.
std::vector<std::string> untrue_quotes(const std::string& question, const std::string& message) {
    std::vector<std::string> out;
    const size_t but = message.find(", but ");
    const std::string causes = but == std::string::npos ? message : message.substr(but + 6);
    // A quote opens after a blank or a bracket and closes before one or a mark.
    static const std::regex quote(R"((^|[\s(])'([^']*(?:'[a-z][^']*)*)'(?=[\s,;.)]|$))");
    // Quotes of the model's words, not the question's.
    static const std::regex model_word(R"((read as|does not say|the result is the|symbol|as in) $)");
    for (std::sregex_iterator it(causes.begin(), causes.end(), quote), end; it != end; ++it) {
        const std::string before = causes.substr(0, static_cast<size_t>(it->position(2)) - 1);
        if (std::regex_search(before, model_word)) continue;
        std::string text = (*it)[2];
        if (text.ends_with("\u2026")) text.resize(text.size() - 3);
        if (squeezed(question).find(squeezed(text)) == std::string::npos) out.push_back(text);
    }
    static const std::regex got(R"(got (-?\d+)\.)");
    std::smatch m;
    if (std::regex_search(message, m, got) && !std::regex_search(question, std::regex("(^|[^0-9])" + m[1].str() + "($|[^0-9])")))
        out.push_back(m[1]);
    return out;
}

// Documented questions with a number put out of range or a word put in place
// of one of theirs: what the refusal quotes, the question writes.
TEST(AskRefusalWords, ARefusedChangedQuestionIsQuotedAsTyped) {
    const auto& documented = testing::documented_answers();
    const char* const numbers[] = {"0", "-1", "-7", "99999999999999999999"};
    const char* const words[] = {"sideways", "purple", "quietly", "lantern", "BANANA"};
    testing::Draws draws(50);
    size_t failures = 0;
    static const std::regex number(R"((^|[\s(,=])(\d+)(?=[\s),.?]|$))");
    static const std::regex word(R"(\b[a-z]{4,}\b)");
    for (int round = 0; round < 600 && failures < 5; ++round) {
        const std::string& q = documented[draws.integer(0, static_cast<int64_t>(documented.size()) - 1)].question;
        const bool put_number = draws.integer(0, 1) == 0;
        std::vector<std::pair<size_t, size_t>> spots;  // (position, length) of what may be put in place of
        const std::regex& what = put_number ? number : word;
        for (std::sregex_iterator it(q.begin(), q.end(), what), end; it != end; ++it) {
            const size_t group = put_number ? 2 : 0;
            spots.push_back({static_cast<size_t>(it->position(group)), static_cast<size_t>(it->length(group))});
        }
        if (spots.empty()) continue;
        const auto [at, length] = spots[draws.integer(0, static_cast<int64_t>(spots.size()) - 1)];
        const std::string put = put_number ? numbers[draws.integer(0, 3)] : words[draws.integer(0, 4)];
        const std::string changed = q.substr(0, at) + put + q.substr(at + length);
        const JsonValue r = ask_question(dm_model(), changed);
        if (text_at(r, "outcome") == "SOLVED") continue;
        const std::vector<std::string> untrue = untrue_quotes(changed, text_at(r, "message"));
        if (untrue.empty()) continue;
        ++failures;
        ADD_FAILURE() << "round " << round << ": " << changed << "\n  " << text_at(r, "message") << "\n  quotes '"
                      << untrue[0] << "'";
    }
}

}  // namespace
}  // namespace wy::dm
