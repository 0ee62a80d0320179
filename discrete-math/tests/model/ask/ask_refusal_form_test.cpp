// A reply that asks holds in its form only the question's values, and says in
// its message only what its account holds: a value is prefilled only from a
// span claimed whole as that input's in the part that asks (never a story's
// number, a label's, a value a later sentence corrects, or the digits of
// "10k"), and each quote is a whole stretch of the question as typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "answer.hpp"
#include "ask/ask.hpp"
#include "documented_answers.hpp"
#include "model/dm_model.hpp"
#include "property.hpp"
#include "worded.hpp"

namespace wy::dm {
namespace {

using testing::text_at;

TEST(AskRefusalForm, HoldsOnlyTheQuestionsValues) {
    const struct {
        const char* question;
        const char* inputs;    // the form as read
        const char* not_says;  // untrue of this question
    } cases[] = {
        // A story's number and a label's are not the asked value, which the part that asks writes; a
        // part that asks of the story's thing ("of it") asks, with no value the story gave.
        {"I love the number 7. What is phi of it?", "{}", "has no place"},
        // "number" before a value names the value asked of, no count of blocks.
        {"What is the Stirling number S(8)?", "{}", "does not give n"},
        // A fraction or a product written around a value makes another number of it: the number
        // written is no value of the input, in a list or alone.
        {"derangements of a third of 27 letters", "{}", "has no place"},
        {"What is a third of 18 to the power of 83 % 29?", R"({"exponent":83,"modulus":29})", "has no place"},
        {"subfactorial three times 3", "{}", "has no place"},
        {"gcd of 12, 18, 2 times 15", "{}", "has no place"},
        // A value said roughly, or as a bound, by words no step read before or after it.
        {"Generate RSA keys with p = 61, roughly, q = 53, e = 17.", R"({"q":53,"e":17})", "has no place"},
        {"Diffie Hellman key exchange with p = a maximum of 23, g = 5, a = 6, b = 15", R"({"g":5,"a":6,"b":15})", "has no place"},
        {"RSA: c = 11, d = 23 and n = in excess of 187, decrypt.", R"({"c":11,"d":23})", "has no place"},
        {"Which prime comes next after 100-odd?", "{}", "has no place"},
        {"partitions of 20 with exactly 4 or so parts", "{}", "has no place"},
        // A list the question says goes on past what it writes is no list it gives, whether the words
        // that say so follow a comma or an "and": never left aside, never held in the form.
        {"gcd of 12, 18, 24, etc.?", "{}", "the question says 'etc.'"},
        {"lcm of 4, 6, and so on", "{}", "the question says"},
        {"lcm of 4, 6 and so on?", "{}", "the question says"},
        {"Q8 (n = 12): What is the 7th Catalan number?", "{}", "has no place"},
        // An input named right before a number no step read takes its value there, not from a number
        // elsewhere: the 3 of "walks 3 -> 4" is a vertex, the moduli are no residues.
        {"walks 3 -> 4 of length 2", "{}", "does not give"},
        {"Chinese remainder theorem with residues 2, 3, one moduli 5, 7, 9", "{}", "the values 2 and 3 are not read as moduli"},
        // A number the reading put in two inputs by a convention that did not hold beside an unread word,
        // a label in brackets beside the value the question asks of, an ordinal with no noun after it
        // where the capability never ends a clause with one, and a story's number beside the argument
        // of the capability's own call: none is the question's value for the input.
        {"What is 7 double factorial?", "{}", "has no place"},
        {"25 factorial trailing zeros", "{}", "has no place"},
        {"Quick one (n = 9) - How many edges does K_10 have?", "{}", "has no place"},
        {"What is 6^83 mod 12th?", "{}", "has no place"},
        {"lambda(15) My lucky number is 11.", "{}", "has no place"},
        // ... while the convention holds where every word is read, and a value written again is no rival.
        {"5 factorial", R"({"n":5,"k":5})", "has no place"},
        {"What is phi(36) for n = 36?", R"({"n":36})", "has no place"},
        // A value corrected where it is unclear which it replaces is not left in the form, and its
        // correction names no other result.
        {"What is the gcd of 24 and 36? Sorry, I meant 40.", "{}", "names another result"},
        // ... nor one taken back where it stands, by its name or not; words between that only relate
        // take nothing back.
        {"Diffie-Hellman key exchange with p = 23 (no, 25), g = 5, a = 6 and b = 15. Find the shared secret.",
         R"({"g":5,"a":6,"b":15})", "has no place"},
        {"RSA: m = 88, wait, 89, e = 7 and n = 187. Compute the ciphertext.", R"({"e":7,"n":187})", "has no place"},
        {"Diffie-Hellman key exchange: p = 23, g = 5, a = 6... make that 7, b = 15. Find the shared key.", R"({"p":23,"g":5})",
         "has no place"},
        {"How many ways to choose 3 (of 10) people?", R"({"k":3})", "has no place"},
        // ... nor one said again as another number in brackets, where no word takes the first back.
        {"objects needed so that one of 7 (that's 8) boxes holds at least 4", R"({"at_least":4})", "has no place"},
        {"Convert -20 to two's complement using 8 (sorry, 9) bits.", R"({"bits":9})", "has no place"},
        // A word of the asker's own set off between two values leaves it unclear which value is given:
        // neither is the form's.
        {"Fibonacci number with index 40, err, 41", "{}", "has no place"},
        {"how many ways to form a committee of 4 from 13 (err, 15) people and then its square?", R"({"k":4})", "has no place"},
        {"How many primes below 1000 (um, 1001)?", "{}", "has no place"},
        // A value worked out from an expression is the form's only where the question asks no more of it.
        {"Compute $c = 3^{17} \\bmod 3233$ for RSA.", "{}", "has no place"},
        // A value read only in a second question after an opening remark is that question's, not the first's.
        {"Quick one: What is the Legendre symbol (30/17), and is 48 prime?", "{}", "has no place"},
        {"Quick one: What is phi(36), and is 91 prime?", R"({"n":36})", "has no place"},
        {"What is the Fibonacci number with index 40, uh, 41?", "{}", "has no place"},
        // ... nor one a clause no step read says another stands in place of; the same question said
        // again in another language takes nothing back.
        {"If 8 were replaced by 12: two's complement -20 in 8 bits", "{}", "has no place"},
        {"Suppose 53 were 54. RSA: p=61 q=53 e=17, what is d?", R"({"p":61,"e":17})", "has no place"},
        {"\u00BFCu\u00E1ntas formas hay de elegir 3 de 10? How many ways to choose 3 of 10?", R"({"n":10,"k":3})", "has no place"},
        // A value said again as arithmetic makes a whole number an input may take: it has a place.
        {"how many ways to choose 8 from 5, that is 8-3, types", R"({"n":5,"k":8})", "has no place"},
        {"How many primes are there up to 100 (i.e. 10\u00B2)?", R"({"x":100})", "has no place"},
        // Dots glued between two values write a range, no end of a sentence after the first.
        {"how many committees of 3 can be formed from 11...13 people", R"({"k":3})", "has no place"},
        // A value with a multiplier glued to it, read in part.
        {"Count the integer partitions of a dozen and a half.", "{}", "does not give"},
        {"Count the integer partitions of 10k.", "{}", "does not give"},
        {"Phi of a dozen dozen?", "{}", "does not give"},
        // ... or by the letter x set apart between two numbers, a product as "times" is.
        {"Fibonacci number with index 4 x 10", "{}", "has no place"},
        {"$Decrypt c = 279 x 10, d = 2753\\;' and n = 3233.$", R"({"n":3233})", "has no place"},
        // So is a value a base other than ten is said of, where no input takes a base.
        {"Two's complement of -5 with 1000 (binary) bits.", "{}", "has no place"},
        {"gcd between 1010100 (binary) and 36", "{}", "has no place"},
        {"gcd of 777 in octal and 36", "{}", "has no place"},
        // So is a value a word doubles or halves, said before the noun that names it or after it.
        {"Double the number 7 and tell me if it is prime.", "{}", "does not give"},
        {"Is the number 7 doubled prime?", "{}", "does not give"},
        {"how many combinations with repetition of 4 from 11k", "{}", "does not give"},
        {"number of solutions in positive integers of a + b + c = 13xd", R"({"variables":3,"lower":1})", "does not give"},
        // A value a word of exception takes out is none of the inputs': the number the question is about
        // stays in the form, and is never said to have no place.
        {"Find the prime factorization of 360, excluding the factor 2.", R"({"n":360})", "360 has no place"},
        {"Find the divisors of 360 except the number 2.", R"({"n":360})", "360 has no place"},
        {"Is 97 prime, excluding the number 3?", "{}", "97 has no place"},
        // A number that counts things ("3 distinct positive integers") is not the one integer an input takes.
        {"How many ways can 10 be written as a sum of 3 distinct positive integers?", "{}", "10 has no place"},
        // A number someone wrote, beside a yes-or-no question, is another value for it, not a remark.
        {"Is 51 prime? My teacher wrote 53.", "{}", "has no place"},
        // A value a word sets apart ("not 6", "rather than 13") is the one the question does not mean.
        {"How many necklaces with 6 beads can be made using 2 (not 6) colours?", R"({"beads":6})", "has no place"},
        {"How many necklaces with 6 beads can be made using 2 rather than 6 colours?", R"({"beads":6})", "has no place"},
        // A list that goes on past the entries read is not the list given, nor one without a joiner.
        {"how many numbers from 1 to 600 are divisible by 3, 5, 7 or 11 In my book it is 17.", R"({"n":600})",
         "without 'and' or 'or'"},
        // A remark in brackets whose words are not read tells of the story: its number is no input's.
        {"Among 20 students (5 absent today), how many ways to choose a pair?", R"({"n":20})", "has no place"},
        // A number said of a word no step read ("room 314", "the key says 99"), where another number stands
        // unread, is not known to be the input's.
        {"how many ways can 4 students out of 13 be chosen \u2014 room 314 \u2014", R"({"n":13})", "has no place"},
        {"<b>number of equivalence relations on a 9-element set Answer key says 99.</b>", "{}", "has no place"},
        {"how many ways can 20 be written as a sum of 4 positive integers (I got 15.)", "{}", "has no place"},
        {"How many ways can 10 be written as a sum of 3 odd positive integers?", "{}", "10 has no place"},
        // A story's number where the asking sentence writes an operand of its own; a value after another input's name.
        {"I love the number 7. Find the minterms of A & ~B | C for it.", R"({"formula":"A & ~B | C"})", "has no place"},
        {"how many ways can 20 be written as a sum of 4 positive integers (see example 13)", "{}", "has no place"},
        // So does one naming a table or a figure of a book: the values are there, not in the question.
        {"Find the inverse of a modulo m, where a and m are as in Table 1.", "{}", "does not give"},
        {"Compute phi(n) for the n in Table 3.", "{}", "has no place"},
        // ... where the word names a value too ("the figure 7" is the numeral): with no article it names the item.
        {"Is the number in Figure 7 prime?", "{}", "has no place"},
        {"How many derangements are there of the objects in figure 6?", "{}", "has no place"},
        {"Compute the Bell number of the set in Item 5.", "{}", "has no place"},
        // What a web address writes names a page, not a value of the question.
        {"See https://example.com/n=12 Is 13 prime?", R"({"n":13})", "'//example"},
        {"Source: https://example.com/q?n=12 Is 13 prime?", R"({"n":13})", "'//example"},
        {"Use the Chinese remainder theorem with residues [2, 3k, 2] and moduli [3, 5, 7].", "{}", "does not give"},
        {"What's the number of ways to tile a 2x10 board with dominoes?", "{}", "does not give"},
        // The interval a count runs over is no list an input takes.
        {"How many integers from [1, 100] are divisible by 3 or 5?", "{}", "has no place"},
        {"How many integers [1, 100] are divisible by 3 or 5?", "{}", "has no place"},
        {"How many numbers (1, 50] are divisible by 4, 6 or 9?", "{}", "has no place"},
        {"How many integers in [100, 2000] are multiples of 3?", "{}", "has no place"},
        {"How many integers within [1, 1000] are divisible by 3 or 5?", "{}", "has no place"},
        // ... but a row of numbers is no rival to the edges a graph is given by.
        {"Are vertices 1 and 2 adjacent in the graph 1-2, 2-3?", R"({"edges":[[1,2],[2,3]]})", "does not give edges"},
        // Pairs of names in brackets, unread whatever the reading took their outer bracket for, may be the edges.
        {"Determine whether [(B, C), (A, F), (B, F)] forms a tree.", "{}", "does not give"},
        // A count of things is no bare number: the integer partitions of 7 are no partitions of 7 items.
        {"How many partitions of 7 items are there?", "{}", "has no place"},
        {"How many partitions of seven items are there?", "{}", "has no place"},
        {"How many partitions of 7 people are there?", "{}", "has no place"},
        // A vulgar fraction glued to digits makes another value: the digits alone are not prefilled.
        {"What is phi(36\u00BD)?", "{}", "does not give"},
        {"Find the RSA private key d for p = 11, q = 13 and e = 7\u00BD.", R"({"p":11,"q":13})", "does not give"},
        {"Encrypt HELLO with a Caesar shift of 5\u00BD.", R"({"message":"HELLO","mode":"encrypt"})", "does not give"},
        // A label's value is the input the label names, by its symbol or a word of that input's
        // meaning alone; a label naming none of them gives no input its value.
        {"Number of people: 14. Committee size: 5. How many committees can be formed?", "{}", "has no place"},
        {"Group size: 4. Number of students: 11. How many ways to pick the group?", "{}", "has no place"},
        {"Modulus: 13. Base: 2. Exponent: 100. What is the power?", R"({"base":2,"exponent":100,"modulus":13})", "has no place"},
        {"Objects: 9. Count the derangements.", R"({"n":9})", "has no place"},
        // A value tied to a symbol only past a word no step read, or named by a word of another input.
        {"Is 841 a prim e number?", "{}", "has no place"},
        {"Alice and Bob use the prime 71 and agree on a key. What is the shared key?", "{}", "does not give p"},
        // A question of something made of a value given before asks of another number.
        {"Here is a number: 561. Is its square prime?", "{}", "has no place"},
        {"Here is a number: 561. Is half of it prime?", "{}", "has no place"},
        // A bound one of the variables is under is no bound on every variable.
        {"How many ways to distribute 7 identical apples among 3 kids so that the first kid gets at least 3?", "{}",
         "has no place"},
        // A pool written as two counts of other things is neither count alone; two counts of two inputs are each theirs.
        {"How many ways can a committee of 6 be chosen from 10 men and 8 women?", R"({"k":6})", "has no place"},
        // A value given before the asking part after a word no step read is not known to be the input's.
        {"In Diffie-Hellman with p = 47, g = 5, Alice sends 33. Find her secret.", R"({"p":47,"g":5})", "has no place"},
        // Two counts of one thing, one of them unread: which is the input's is not told.
        {"How many functions are there from a 4-element set to a 3-element set?", "{}", "has no place"},
        // A value that a word no step read says something of, the asked noun or a clause said of it,
        // is that word's, not the input's; a word the capability writes asks of the value as it takes it.
        {"What is the smallest prime that divides 8633?", "{}", "does not give"},
        {"How many compositions of 8 are there (order matters)?", "{}", "does not give"},
        {"Bob's public key is n = 3233, e = 17. Alice wants to send the number 123. What ciphertext does she send?",
         R"({"e":17,"n":3233})", "has no place"},
        {"Count the odd partitions of 12.", R"({"n":12})", "does not give"},
        // One number of things arranged, no pool named: all of them are arranged, the part and the whole
        // alike, where a documented question writes one number for both; a pool named keeps the whole unread.
        {"How many ways can 6 books be arranged on a shelf?", R"({"n":6,"k":6})", "does not give"},
        {"How many ways can 3 books be arranged from a shelf?", R"({"k":3})", "has no place"},
        // Dice and coins each take one of faces the question does not write: their number is no whole.
        {"How many ways to roll 3 dice (ordered outcomes)?", "{}", "has no place"},
        {"How many ordered outcomes when rolling 2 dice?", "{}", "has no place"},
        {"How many ways to toss 4 coins (ordered outcomes)?", "{}", "has no place"},
        // A count of groups is no count of the things chosen from.
        {"A committee of 6 is chosen from 10 couples. How many committees?", R"({"k":6})", "has no place"},
        // A sentence that asks with values of its own takes none from another.
        {"Na klasie jest 25 uczniów. How many ways to choose a president and a secretary from 25 students?",
         R"({"n":25})", "has no place"},
        // A convention of the documented wording is no value the question gives; a word that writes one is.
        {"Convert 777 (octal, I think) to binary.", R"({"digits":"777","to_base":2})", "does not give"},
        // The variable of a term is no mark on its coefficient.
        {"x\u00B2 \u2212 5y\u00B2 = 1 smallest solution", R"({"d":5})", "does not give"},
        // "I mean" corrects as "I meant" does: the value it takes back is not the form's.
        // Two values offered for one input: neither is the one given, and the other is not said to have no place.
        {"Choose 3 from 7 or 8, which is it? 8.", R"({"k":3})", "has no place"},
        {"How many ways to choose 3 from 10 or 12 books?", R"({"k":3})", "has no place"},
        // A number in a condition the reading does not read tells of the condition, not of an input.
        {"How many ways can 5 people be arranged in a row if 2 of them refuse to sit together?", "{}", "does not give"},
        // A bound on another thing ("at least 3 ones") is the value only of an input that is a bound.
        {"How many bit strings of length 8 have at least 3 ones?", R"({"k":8})", "does not give"},
        // A count of things is no value of an input that is not a count, where the number meant is left unread.
        {"In how many ways can 15 be written as a sum of 3 positive integers, order not mattering?", "{}", "has no place"},
        {"ways to write 11 as a sum of exactly 3 positive integers ignoring order", "{}", "does not give"},
        // A bound on one variable named by its index or letter is no bound for every variable.
        {"How many solutions does x1 + x2 + x3 = 10 have with x1 at least 3 and x2 at most 2?", "{}", "does not give"},
        {"How many solutions to a + b + c = 9 with a at most 2?", "{}", "does not give"},
        {"Choose 2 out of 5 or maybe 6 flavours.", R"({"k":2})", "has no place"},
        // Bases offered by their words, as the documented wording or in a list: neither is the base given.
        {"Convert 255 to binary or octal", R"({"digits":"255"})", "does not give"},
        {"Convert 255 to binary, octal or hex", R"({"digits":"255"})", "does not give"},
        // Two bases said of the given: the form holds neither as from_base.
        {"Convert decimal 255 (base 16) to base 7.", R"({"digits":"255","to_base":7})", "has no place"},
        {"Convert hex 66450 (base 9) to base 10.", R"({"digits":"66450","to_base":10})", "has no place"},
        {"Convert 777 (octal) from decimal to binary.", R"({"digits":"777","to_base":2})", "has no place"},
        // A base word right after the digits is theirs, no base of the result; the number of a base
        // said is no digits, and "from decimal" names no result.
        {"Convert F36C hexadecimal from base 10 to binary.", "{}", "'hexadecimal' and 'binary'"},
        {"Convert 1234 octal from decimal to binary.", "{}", "names the decimal result"},
        // A list the question goes on past with an ellipsis is not the list it writes.
        {"What is the least common multiple of 1, 2, 3, ..., 10?", "{}", "has no place"},
        // A list the question writes on from with a value not read as it is not the list it writes.
        {"Is the sequence 3\u0305, 3, 2, 2, 2 graphical?", "{}", "has no place"},
        {"Is the sequence 3', 3, 2, 2, 2 graphical?", "{}", "has no place"},
        // A value given by another symbol of the capability is that symbol's, not the input's.
        {"ElGamal encryption with p = 23, g = 5, public key h = 8, k = 3 and m = 10: find the ciphertext.",
         R"({"p":23,"g":5,"k":3,"m":10})", "describe a result"},
        {"Diffie-Hellman with p = 23, g = 5, A = 8, b = 15: shared secret?", R"({"p":23,"g":5,"b":15})", "has no place"},
        // A later part that takes back what was asked and writes a name: the name it may replace is not kept.
        {"Give the breadth-first search order from A in the graph with edges A-B, A-C, B-D, C-D, D-E. Actually, from B.",
         R"({"edges":[["A","B"],["A","C"],["B","D"],["C","D"],["D","E"]]})", "names another result"},
        // ... or that takes it back and names no result at all.
        {"Is p | ~p a tautology? I mean classical.", "{}", "names another result"},
        // A worksheet label's values are the label's, even where the part that asks writes none.
        {"Q3 (shift = 5): Encrypt HELLO with a Caesar cipher.", R"({"message":"HELLO","mode":"encrypt"})", "has no place"},
        {"Q8 (n = 12): What is the Catalan number?", "{}", "has no place"},
        // ... and so are those of a label whose item's word is cut short, or that says its values after a comma
        // or in square brackets; the item's word is no word asked.
        {"Ex. 26, variables = 57: number of non-negative integer solutions of x1 + x2 = 9", "{}", "the asked 'Ex'"},
        {"Lesson 3 [k = 8]: How many ways are there to choose 3 books from 10?", R"({"n":10,"k":3})", "has no place"},
        // The asker's own sentence run on from the part that asks with no stop between gives it no value; a
        // clause that goes on with what the asker could do with the question's things is the question's.
        {"how many ways can 4 balls out of 13 be chosen I love the number 16.", R"({"n":13})", "has no place"},
        {"Is 97 prime my lucky number is 13", "{}", "has no place"},
        // ... nor where a number stands unread where the input is asked, before the asker's words.
        {"Primality check 97 I love the number 73.", "{}", "has no place"},
        {"number of strings of length 1000 over an alphabet of 3 % symbols I got 15 but I am not sure.", R"({"k":1000})",
         "has no place"},
        // A list gathered across a label in brackets holds the label's number: not the question's list.
        {"gcd of 12, (Exercise 6, part (b)) 18 and 30", "{}", "has no place"},
        {"multinomial coefficient for sizes (Exercise 6, part (b)) 2, 3 and 5", "{}", "has no place"},
        {"permutations of 11 items taken 4 at a time with repetition I love the number 33.", "{}", "has no place"},
        {"How many groups of 6 we could pick from 11 people are there?", R"({"n":11,"k":6})", "has no place"},
        // A number said to be only near the value meant, or past it, is not the value.
        {"bracelets of 7 beads with roughly 4 colours", R"({"beads":7})", "has no place"},
        {"necklaces of 7 beads with over 4 colours", R"({"beads":7})", "has no place"},
        // A value outside the range an input documents is not that input's: the integer is no word
        // length, a percentage no prime nor any integer.
        {"What is the two's complement representation of -5 in k bits?", "{}", "has no place"},
        {"DH: p=23 % g=5 a=6 b=15", R"({"g":5,"a":6,"b":15})", "does not give p"},
        {"Moebius function for 30\\quad %.", "{}", "does not give n"},
        {"How many ways can nearly 4 marbles out of 13 be chosen?", R"({"n":13})", "has no place"},
        // ... and so are those of a label standing whole in brackets, with no colon after it.
        {"(Problem 5, n = 8) What is the Bell number?", "{}", "has no place"},
        {"(Exercise 7, n = 4) How many derangements of 5 letters are there?", "{}", "has no place"},
        // The item a label names is no result the question asks for.
        {"Exercise 3.14 (n = 7): derangements of 5?", "{}", "asks for the Exercise"},
        {"Problem 3 (n = 7): derangements of 5?", "{}", "asks for the Problem"},
        // A remark after the sentence that asks, naming another capability, gives that sentence no value.
        {"Is 561 prime? (Carmichael numbers like 1105 fool Fermat tests.)", "{}", "has no place"},
        // A later part that calls a value given wrong takes it back: the form does not hold it.
        {"Find the Pr\u00FCfer code of the tree with edges 1-2, 2-3, 3-4. Sorry, 4 is wrong, it's 5: edges 1-2, 2-3, 3-5.",
         "{}", "has no place"},
        // An extreme said of another result's word than the one read asks another question.
        {"Which vertex has the maximum degree in the graph with edges 1-2, 1-3, 1-4?", R"({"edges":[[1,2],[1,3],[1,4]]})",
         "does not give"},
        {"Which vertices have the maximum degree in the graph with edges 1-2, 1-3, 1-4, 2-3?",
         R"({"edges":[[1,2],[1,3],[1,4],[2,3]]})", "does not give"},
        // An optional input may take the value no other does.
        {"In how many ways can 9 students be split into groups of 2, 3 and 4?", R"({"counts":[2,3,4]})", "has no place"},
        // An edge is a pair: the rows of an adjacency matrix are no edge list. A list a later part
        // writes anew is not the one meant, before the part that asks as after it.
        {"Find the degree sequence of the graph with adjacency matrix [[0,1,1,0],[1,0,1,0],[1,1,0,1],[0,0,1,0]].", "{}",
         "has no place"},
        {"How many edges does the graph with adjacency matrix [[0,1,0],[1,0,1],[0,1,0]] have?", "{}", "has no place"},
        {"Find the degree sequence of the graph with adjacency matrix [[0,1],[1,0]].", "{}", "has no place"},
        {"Edges: 1-2, 2-3, 3-1, 3-4. Sorry, I meant 1-2, 2-3, 3-4. Is the graph a tree?", "{}", "does not give"},
        // The whole things are taken from, read from a smaller number while a larger one stays unread: which
        // number is which is not settled. The part, read so, is the part.
        {"How many subsets of size 4 does a list of 9 have?", "{}", "does not give"},
        {"How many functions are there from a 4-element set to a 3-element set?", "{}", "does not give"},
        {"We have 20 students and need to choose a team of 4 for the math olympiad and one of them must be captain. "
         "How many ways?",
         R"({"k":4})", "does not give"},
        {"A club of 20 members picks a committee of 3. How many committees are possible?", R"({"k":3})", "does not give"},
        {"We have 20 students. How many ways to choose a committee of 3?", R"({"k":3})", "does not give"},
        {"A class has 13 girls and 12 boys. How many ways to choose a committee of 3?", R"({"k":3})", "does not give"},
        {"We have 20 students. How many ways to choose a committee from 3 people?", "{}", "does not give"},
        // A number glued to the unit it counts ("3-digit") sizes each thing: the noun after it is no
        // count of symbols, but it is the number arranged.
        {"How many 3-digit numbers can be made from the digits 1 to 9 without repetition?", R"({"k":3})", "'3' is"},
        {"How many 4-digit numbers can be formed using the digits 1-9 with no repetition?", R"({"k":4})", "does not give"},
        // A value given for a thing a label names is not the value of another the part that asks names
        // by a label of that kind.
        {"Let G be the graph with edges 1-2, 2-3, 3-4, 4-1. Let H be the graph with edges 1-2, 2-3, 3-1. Is H bipartite?",
         "{}", "has no place"},
        {"The first number is 60, the second is 84. What is the totient of the second number?", "{}", "has no place"},
        {"Alice's number is 60 and Bob's is 84. What is phi of Bob's number?", "{}", "has no place"},
        // A number that words no step read move by another is not the value meant.
        {"A number is 6 more than 84. What is its totient?", "{}", "has no place"},
        {"Is the number prime? The number is 2 more than 89.", "{}", "has no place"},
        {"What is the smallest prime factor of 91 plus one?", "{}", "has no place"},
        {"What is the totient of 100 times two?", "{}", "has no place"},
        // ... so is a number an offset written before it moves, and one a letter is added to.
        {"previous_prime(one less than 101)", "{}", "has no place"},
        {"Which prime comes next after two more than 98?", "{}", "has no place"},
        {"number of ways to choose 3 more than 1 marbles out of 13", R"({"n":13})", "has no place"},
        {"Let x = 97. Is x + 1 a prime number or not?", "{}", "has no place"},
        {"Let a = 36. Value of phi(a + 1).", "{}", "has no place"},
        // A number set apart from a letter by another relation than equality bounds the letter.
        {"Let n \u2260 5. How many derangements of n objects are there?", "{}", "has no place"},
        {"Suppose n > 100. next_prime(n)", "{}", "has no place"},
        {"Let n \u2260 100. What is the largest prime below n?", "{}", "has no place"},
        {"Suppose n > 100. Which prime follows n?", "{}", "has no place"},
        // A value given to a letter the sentence that asks does not write, beside another letter it does.
        {"Let n = 5 and m = 10. How many derangements of m objects are there?", "{}", "has no place"},
        {"Let n = 9 and m = 14. !m", "{}", "has no place"},
        {"Let n = 9 and m = 14. number of equivalence relations on a m-element set", "{}", "has no place"},
        // A number of hours the capability never counts says how long, no input's value.
        {"derangements of letters I have 40 hours left.", "{}", "has no place"},
        // A value a later sentence does something to that no step reads may not be the one meant.
        {"Let n = 50. Then n is doubled. What is phi(n)?", "{}", "has no place"},
        // Values a call writes as its list are the question's: a number beside the call is no value of both
        // inputs at once, and a power of the call's result is no exponent it takes.
        {"3 P(12, 4)", "{}", "has no place"},
        {"powmod(4, 13, 497)^2", "{}", "has no place"},
        // The value no thing counted may be is taken out, no input's.
        {"In how many ways can 30 be written as a sum of positive integers with no part equal to 1?", "{}", "has no place"},
        {"ways to write 21 as a sum of different positive integers with no part equal to 1?", "{}", "has no place"},
        // A number taken "from it" is taken from what was said, no part of a pool.
        {"how many ways to buy 5 bagels from 3 varieties Subtract 3 from it.", "{}", "has no place"},
        // A coefficient glued to its variable is the value of a coefficient alone, with its sign.
        {"Solve x^2 - 5x + 6 = 0", "{}", "does not give"},
        // The affine cipher reads the text; the coefficients of its map are no a or b read.
        {"Q6 Encrypt CRYPTO using E(x) = (11x + 4) mod 26.", R"({"message":"CRYPTO","mode":"encrypt"})", "does not give"},
        {"Can I pay exactly 100 using only 6-euro and 15-euro vouchers? So 6x + 15y = 100, negatives allowed lol",
         R"({"a":6,"b":15})", "does not give"},
        // A value given to the question's own variable ("2n people ... n = 4") is not the input of that name.
        {"How many ways can 2n people pair up for n = 4?", "{}", "does not give"},
        // The right side of an equation is no bound, whatever a word of the bound's meaning says.
        {"How many solutions in positive integers does x + y + z = 15 have?", "{}", "does not give"},
        {"!9 = ? (the subfactorial)", "{}", "does not give"},
        // A conversion to the base the wording would take the number to be in already: the question means another.
        {"What is 10101010 in base 10?", R"({"digits":"10101010","to_base":10})", "has no place"},
        // A graph's edges read after edges the reading did not read are not the graph.
        {"chromatic number of the wheel with edges H-1, H-2, H-3, H-4, H-5, 1-2, 2-3, 3-4, 4-5, 5-1", "{}", "does not give"},
        // The index of one of an equation's unknowns is no value ("x\u2081" is no lower bound of 1).
        {"How many non-negative integer solutions does x\u2081 + x\u2082 + x\u2083 = 10 have?", "{}", "has no place"},
        {"How many non-negative integer solutions does x_1 + x_2 + x_3 = 10 have?", "{}", "has no place"},
        // A term after a minus sign is negative: its digits alone are no input's value.
        {"Find the coefficient of x in (x - 4)^3 and of x^2 too.", "{}", "has no place"},
        // A variable's coefficient in an expression no step read is no value of an input that is no coefficient.
        {"How many non-negative integer solutions does 2x + y + z = 10 have?", "{}", "has no place"},
        {"Q6 Encrypt CRYPTO using E(x) = (11x + 4) mod 26.", R"({"message":"CRYPTO","mode":"encrypt"})", "has no place"},
        // One entry of a list written whole is not the list's value.
        {"In how many ways can 10 cents be made from 1, 5 and 10 cent coins?", "{}", "has no place"},
        // A value given by the input's name beside another number the sentence that asks leaves unread,
        // which no other input could take: which is meant is not told, and the other has a place.
        {"Given n = 10 in the example, compute the derangements of 6.", "{}", "has no place"},
        {"Using n = 20, how many derangements of 4 letters?", "{}", "has no place"},
        {"With n = 10, what is phi(36)?", "{}", "has no place"},
        // ... but the same value written twice is one value.
        {"What is phi(36) for n = 36?", R"({"n":36})", "has no place"},
        // A remark after the asking sentence names no value where that sentence writes its own.
        {"How many partitions of 10 are there? (n = 12 was last week's)", "{}", "has no place"},
        // Two values of one noun, one left unread: which the input holds is not told.
        {"How many functions are there from a 5-element set to a 3-element set?", "{}", "has no place"},
        // Two counts of two things, the other left unread: the form waits for both.
        {"In how many ways can 10 identical balls be placed into 4 identical boxes?", "{}", "has no place"},
        // A form that writes the expression claims its terms.
        {"x^2 - 5y^2 = 1 smallest solution", R"({"d":5})", "does not give"},
        // A correction of a value alone, after an apology, that leaves unclear which it replaces:
        // the values taken back are not the form's.
        {"What is 17 mod 5? Sorry, 6.", "{}", "two questions"},
        // A bound on the unknown of the equation written is no other input's value.
        {"Solve 3x \u2261 4 (mod 7) with x greater than 10.", "{}", "question of its own"},
        {"Number of divisors of 100 greater than 10", "{}", "question of its own"},
        {"Convert 11111111 from binary to decimal. It is 8 bits.", "{}", "question of its own"},
        // A number said in another base that no step reads is not held in base ten; a base word before a noun is no base.
        {"Is 97 prime in octal?", "{}", "does not give"},
        {"Find the gcd of 12 and 18 in binary.", "{}", "does not give"},
        {"Is the graph with edges 1-2, 2-3, 2-4 a binary tree?", R"({"edges":[[1,2],[2,3],[2,4]]})", "is not read"},
        // The number of "in base 2" is a numeral's base, no base of a power.
        {"Find the last 3 digits of 7^222 in base 2.", "{}", "question of its own"},
        // The words after "with" are about what the number is worked with, not about the number.
        {"encrypt 9 with public key (e, n) = (3, 55) using RSA", R"({"e":3,"n":55})", "has no place"},
        // A letter written right before a number names it; the words after it are not about it.
        {"rsa p 5 q 11 e 3 whats d", R"({"p":5,"q":11,"e":3})", "symbol 'p'"},
        // The asked result's word before a number is no label of an input whose meaning holds the word
        // ("coefficient of x"): the number is not read as that input.
        {"binomial coefficient (30 over 15)", "{}", "Coefficient in a binomial expansion"},
        {"binomial coefficient (30)", "{}", "Coefficient in a binomial expansion"},
        // The word after an arrow names what the number maps to, no input the number is.
        {"rsa: n=187, e=7, plaintext 88 -> ciphertext?", R"({"n":187})", "could not be placed"},
        // A formula is not quoted cut where the form's article took its last letter.
        {"is a & ~a contradiction ?", "{}", "does not read whole"},
        // A word of what is asked about names no result; "one" after a superlative is no number.
        {"Let n = 10 (ten). Find the number of derangements of n objects.", R"({"n":10})", "a result of"},
        {"is 2 primitive root mod 11?? or what is smallest one", "{}", "the number 'one'"},
        // The size of the one list of things a capability gives, where it gives one number, is that number.
        // Words after "and" that name no result of any capability are not called another result.
        {"how many path from (1,1) to (4,5) only right and up moves?", "{}", "names another result"},
        // A value an unread word works on is not the input's value; nor one the opposite of the input's name names.
        {"Find the minimal DNF of the negation of (A & B).", "{}", "has no place"},
        {"Is the complement of the graph with edges A-B, A-C, A-D connected?", "{}", "has no place"},
        {"Negate 5 in 8-bit two's complement.", R"({"bits":8})", "has no place"},
        // ... but a word on the result the value is of, or a name ending in such a word, leaves the value the input's.
        {"What is the square of the 5th Bell number?", R"({"n":5})", "has no place"},
        {"What is the chromatic index of the graph with edges 1-2, 2-3, 3-1?", R"({"edges":[[1,2],[2,3],[3,1]]})",
         "has no place"},
        {"Minimize the function with maxterms 1, 3, 5, 7 of 3 variables.", R"({"variables":3})", "is read as"},
        // Values right after the name of a list the capability gives are that list's, not its input.
        {"Let G have edges 12, 14, 23, 25, 26. Find the Prufer sequence of this tree.", "{}", "has no place"},
        // A number a word past "to the" turns to its other side is no value of the input as written.
        {"Encrypt HELLO with a Caesar shift of 3 to the left.", R"({"message":"HELLO","mode":"encrypt"})", "has no place"},
        // A list a later word takes values out of is not the list meant.
        {"Minimize F(A, B, C) = \u03A3m(0, 1, 2, 3) except minterm 3.", "{}", "has no place"},
        {"What is the diameter of the graph with edges 1-2, 2-3, 3-4 excluding vertex 4?", "{}", "has no place"},
        // A text, an edge or a formula a later part corrects is not left in the form, and names no result.
        {"Encrypt HELLO with a Caesar shift of 3. Sorry, I meant WORLD.", "{}", "names another result"},
        {"How many anagrams of BANANA are there? Sorry, I meant PAPAYA.", "{}", "names another result"},
        // A text in capitals is corrected as typed: the key "KEY" by "key LEMON", "LEMON" by "LEMONS".
        {"Encrypt HELLO WORLD with the Vigenere key KEY. Sorry, key LEMON.", "{}", "names another result"},
        {"Encrypt HELLO with the Vigenere key LEMON. Sorry, key LEMONS.", "{}", "names another result"},
        {"Find the minimal DNF of (A & B) | (A & ~B & C). Sorry, (A & B) | (A & ~B).", "{}", "does not read whole"},
        {"How many connected components does the graph with edges A-B, C-D, D-E have? Sorry, edges A-B, B-C, D-E.", "{}",
         "names another result"},
        // A text retold in other words by a later sentence is not the one meant.
        {"Encrypt HELLO with a Caesar shift of 3. Sorry I meant hello world.", R"({"shift":3,"mode":"encrypt"})",
         "names another result"},
        // Values of conditions on an unknown joined by "or" are no input of a question of their own.
        {"Find x with x \u2261 2 (mod 3) or x \u2261 3 (mod 5).", "{}", "two questions"},
        {"Find x such that x \u2261 1 (mod 4) or x \u2261 2 (mod 7).", "{}", "two questions"},
        // A range a number is divisible by is no range counted over.
        {"what is the smallest number divisible by all of 1 through 10", "{}", "does not give"},
        {"What is the least number divisible by every integer from 1 to 10?", "{}", "does not give"},
        // A number the asker tells of is no value of a part that asks with its own, in words or digits
        // (left aside whole where nothing in it refers back, and answered: the context tests).
        {"Is seventeen prime? My lucky number is 7, I like it.", "{}", "has no place"},
        {"What is the gcd of twelve and eighteen? My son is 9 and likes it.", "{}", "has no place"},
        // ... nor is a list a number leaves a remainder "when divided by": those are what it is divided by.
        {"A number leaves remainder 1 when divided by 2, 3, 4, 5 and 6 and is divisible by 7. Find the smallest such "
         "number.",
         "{}", "as residues"},
        // Two numbers in brackets counted over ("integers in [1, 100]") are no list of what they are divided by.
        {"How many integers in [1, 100] are divisible by 3 or 7?", "{}", "not read as n"},
        {"Count the integers in [1, 500] divisible by 4 or 6.", "{}", "not read as n"},
        // A number a sign no step reads joins to another is no value of an input alone; a relation parts them.
        {"Encrypt HELLO with a Caesar shift of 3 \u2295 1.", R"({"message":"HELLO","mode":"encrypt"})", "has no place"},
        {"Solve x^2 \u2261 10 (mod 13) and x \u2261 1 (mod 2).", R"({"a":10,"p":13})", "has no place"},
        // The edges of a graph another one is made of ("the line graph of the graph ...") are not the asked graph's.
        {"Is the line graph of the graph with edges A-B, B-C, C-A bipartite?", "{}", "does not give"},
        {"What is the maximum degree of the line graph of the graph with edges 1-2, 1-3, 1-4?", "{}", "does not give"},
        // A count asked by an input's own name is no value given for it; one the name stands by is.
        {"how many bits do I need to store 1000?", "{}", "has no place"},
        {"How many edges must be added to make the graph with edges 1-2, 3-4, 5-6 connected?",
         R"({"edges":[[1,2],[3,4],[5,6]]})", "does not give"},
        // A value written with its result before the asked one is a worked example, not the asked value.
        {"We know P(5, 2) = 20. Compute P(7, 3).", "{}", "two questions"},
        {"Example: 17 mod 5 = 2. What is 200 mod 9?", "{}", "two questions"},
        {"Given that gcd(8, 12) = 4, what is gcd(30, 42)?", "{}", "has no place"},
        // A fraction given by name to a whole-number input is not read as it, and blamed on nothing else.
        {"Find the RSA private key d for p = 61, q = 53 and e = 17.5.", R"({"p":61,"q":53})", "does not say"},
        // An input named twice in one list of settings holds neither value.
        {"Find the RSA private key d for p = 11, p = 13 and e = 7.", R"({"e":7})", "has no place"},
        {"Let n = 10. How many partitions of n are there? (n = 12 in the book)", "{}", "has no place"},
        // A value offered with another after a comma or a sentence's end is not the one given.
        {"How many ways are there to choose 4 books from 12, or 5?", R"({"k":4})", "has no place"},
        {"Find the next prime after 100. Or after 200?", "{}", "could not be placed"},
        // A choice taken back by its opposite is not left in the form.
        {"Encrypt HELLO with a Caesar shift of 3. Wait, decrypt it.", R"({"message":"HELLO"})", "names another result"},
        // A correction written in another form is no second question.
        {"Solve x \u2261 1 (mod 3), x \u2261 2 (mod 4), x \u2261 3 (mod 5). Sorry, x \u2261 4 (mod 5).", "{}", "two questions"},
        // A base named in a correction takes the base back.
        {"Convert 255 to binary. Sorry, to octal.", "{}", "names another result"},
        {"Convert 255 to binary, sorry to octal.", "{}", "names another result"},
        // A word of the sizes read is no mention of the total they sum to.
        {"How many ways can 7 students be split into groups of sizes 3, 2, 2?", R"({"counts":[3,2,2]})",
         "optional input total"},
        // A pattern of as many binary digits as the width given is no signed integer written in decimal.
        {"What is 11111011 in 8-bit two's complement as a decimal?", R"({"bits":8})", "has no place"},
        {"What does 11110000 represent in 8-bit two's complement?", R"({"bits":8})", "'does'"},
        {"What is 1010 in 4-bit two's complement?", R"({"bits":4})", "does not give"},
        // What a wording implies of a value ("from_base = 10") does not hold where an unread word says
        // what the value is; beside other words left unread it stays.
        {"Convert the Gray code 111 to binary.", R"({"digits":"111","to_base":2})", "has no place"},
        {"Express 255 in base 2, please, for my CS lab.", R"({"digits":"255","from_base":10,"to_base":2})", "has no place"},
        // A text retold after a mark in other letters is not the one meant; words after a mark
        // that retell no text (another result) leave the text as it is.
        {"Decrypt KHOOR ZRUOG with shift 3. Oops, I meant khoor zruog.", R"({"shift":3,"mode":"decrypt"})",
         "names another result"},
        {"Find the minimal CNF of (A | B) & (A | ~B | C). Sorry, I meant the DNF.", R"x({"formula":"(A | B) & (A | ~B | C)"})x",
         "has no place"},
        // A formula retyped after the correction, in logic signs or in words, takes the first off the form.
        {"Is p \u2192 q a tautology? Oops, I meant p \u2192 p.", "{}", "has no place"},
        {"Is p & q satisfiable? Sorry, I meant p and not p.", "{}", "has no place"},
        // A documented question cut from a list ("10 choose 2" of "10 choose 2,3,5") is no question of its own.
        {"multinomial coefficient 10 choose 2,3,5", R"({"counts":[2,3,5]})", "a question of its own"},
        // A value the asker's own sentence gives again, in brackets or not, is not known to be the one asked with.
        {"RSA: n = 33, e = 3, encrypt m = 4. (My teacher used n = 55 last week.)", R"({"m":4,"e":3})", "has no place"},
        {"RSA: n = 33, e = 3, encrypt m = 4. My teacher used n = 55 last week.", R"({"m":4,"e":3})", "has no place"},
        {"RSA: n = 33, e = 3, encrypt m = 4. Last week the teacher used n = 55.", R"({"m":4,"e":3})", "has no place"},
        // A list glued to a name's "_" holds the name's indices, no list of the question's values
        // (a name of no shape the reader knows: "K_{2,3}" is the graph it names).
        {"What is the degree sequence of G_{2,3}?", "{}", "[2, 3]"},
        // What a wording implies of a value ("lower = 0" of boxes that may stay empty) does not hold
        // where a negation no step read may turn it around.
        {"How many ways can 10 identical candies be given to 3 children with no child left empty-handed?",
         R"({"total":10,"variables":3})", "has no place"},
        // A value with a multiplier written before it, read in part.
        {"Caesar shift HELLO by twice 3.", R"({"message":"HELLO"})", "has no place"},
        // A power word after the value makes another number; a side word after a strict bound's
        // number moves the bound, which the value read from the strict bound alone does not hold.
        {"Count the partitions of 12 squared.", "{}", "does not give"},
        {"How many primes are below 31 inclusive?", "{}", "does not give"},
        // So do side words after a comma or in brackets, "or equal to", and an inclusive bound said exclusive;
        // words that take a member out ("excluding 2") or say the bound's own side again leave it.
        {"How many primes are there below 97, inclusive?", "{}", "does not give"},
        {"How many primes are there less than 97 (inclusive)?", "{}", "does not give"},
        {"How many primes are less than 97 or equal to 97?", "{}", "does not give"},
        {"How many primes are there up to 97 exclusive?", "{}", "does not give"},
        {"How many primes are there between 1 and 97, exclusive?", "{}", "does not give"},
        {"How many primes are there up to 100, excluding 2?", R"({"x":100})", "does not give"},
        {"How many primes are there below 97, exclusive?", R"({"x":96})", "does not give"},
        // Names listed before one "=" share its values in order: the first is no value of the last name.
        {"RSA with p, q = 61, 53 and e = 17: find d.", R"({"p":61,"q":53,"e":17})", "not read as p"},
        // Letters standing alone may write the formula no step read.
        {"How many rows of the truth table of p and/or q are true?", "{}", "does not give"},
        // A list joined by commas alone, where the documented questions join it by "or", is the question's.
        {"How many integers from 1 to 1000 are divisible by 3, 5, 7?", R"({"n":1000,"divisors":[3,5,7]})", "not read"},
        // A value that an input left empty may take has a place: it is not read there.
        {"Minimal SOP for minterms 0,2,5,7 with 3 variables, don't cares 1", R"({"minterms":[0,2,5,7],"variables":3})",
         "has no place"},
        // Truth values given to a formula's letters are the formula's, whatever other capability
        // has inputs of the same names (an RSA key's p and q).
        {"Evaluate p & q & r when p = 1, q = 1, but then set r = 0.", R"({"formula":"p & q & r"})", "RSA"},
        // So are values written right after them, and an arrow typed in plain signs joins a formula as "&" does:
        // the page is the formula's, never one whose inputs share the letters' names.
        {"Evaluate p -> q with p 1, q 0", R"({"formula":"p -> q"})", "RSA"},
        {"Evaluate p -> q.", R"({"formula":"p -> q"})", "RSA"},
        {"What is p -> q when p 1, q 0?", R"({"formula":"p -> q"})", "RSA"},
        {"Evaluate e -> n with e 1 and n 0", R"({"formula":"e -> n"})", "has no place"},
        // Letters no logic word names still write a formula: its page opens, not one their names score for.
        {"Evaluate x -> y with x 1, y 0", R"({"formula":"x -> y"})", "Pell"},
        {"Evaluate x -> y", R"({"formula":"x -> y"})", "Pell"},
        {"Evaluate p \u2192 q when p = \u22A4.", "{\"formula\":\"p \u2192 q\"}", "does not give"},
        // Names joined otherwise than the capability's own formula joins them stand for another
        // quantity: their values are none of its inputs. Joined as it joins them, they are.
        {"Compute a^b mod m with a=3 b=4 m=7", "{}", "tie what the question asks"},
        {"Compute a*b mod m with a=3 b=4 m=7", "{}", "tie what the question asks"},
        {"Find a^b mod m where a = 5, b = 3, m = 13", "{}", "has no place"},
        {"Compute a^b mod n with a=3 b=4 n=7", "{}", "m is not read"},
        {"Compute a^b mod m.", "{}", "not read"},  // no value given: none refused
        // Such a formula is the documented question of another capability, whose page opens.
        {"Compute a^b mod m with a=2 b=10 m=1000", "{}", "Linear congruence"},
        {"Compute a^b mod m.", "{}", "Linear congruence"},
        {"Solve ax \u2261 b (mod m) with a=3, b=4, m=7", R"({"a":3,"b":4,"m":7})", "formula"},
        // The arguments of another capability's call are that call's, no list this one is given.
        {"Is C(10, 3) divisible by 4?", "{}", "not read as n"},
        {"How many integers up to C(10, 3) are divisible by 4?", "{}", "not read as n"},
        // A count a rank word or a number word takes counts the things after it: the value of no input.
        {"Find the gcd of the first 5 even numbers.", "{}", "b is not read"},
        {"How many bit strings of length 8 contain at least one 1?", R"({"k":8})", "does not give"},
        // A count asked that the capability does not give: a number written as that count's bound is
        // none of its inputs' values; a number read otherwise, and a graph given, stay the question's.
        {"Given n = 10^5, compute the number of primes <= n.", "{}", "has no place"},
        {"How many divisors of 100 are greater than 10?", "{}", "has no place"},
        {"How many twin primes are there below 100?", "{}", "has no place"},
        {"How many solutions does x^2 \u2261 3 (mod 13) have?", R"({"a":3,"p":13})", "has no place"},
        // So is a letter's value that the question counts up to, for an input that bounds nothing.
        {"With n = 1000, count the primes up to n.", "{}", "has no place"},
        {"Islands connected by ferries: Ko-Lu, Lu-Mi, Na-Ox, Pa-Qu. How many separate groups of islands are there?",
         R"({"edges":[["Ko","Lu"],["Lu","Mi"],["Na","Ox"],["Pa","Qu"]]})", "has no place"},
        // A number is an input's value only where it is said of that input's things: the groups, the
        // shelf, a sum's index and a call of the don't-cares are other things than the items, the
        // number arranged and the variables; a value after its own name stays.
        {"In how many ways can 6 labelled items be split into 2 non-empty groups?", "{}", "has no place"},
        {"How many ways can 7 distinct books be arranged on 1 shelf?", R"({"n":7})", "has no place"},
        {"\u2211_{k=0}^{5} C(5,k) = ?", "{}", "applies a power"},
        {"Minimise F = \u03a3m(0,2,5,7) + d(1) with variables a, b, c.", R"({"minterms":[0,2,5,7]})", "tie what the question asks"},
        {"logarithm of 13 base 3 modulo 17", R"({"base":3})", "has no place"},
        // A formula whose clause goes on in words of logic is not the formula read up to them: "p or q
        // but not both" is no "p or q".
        {"Is p or q but not both satisfiable?", "{}", "does not give"},
        // A list the question goes on past is not the list it writes, nor one of arcs the edges alone.
        {"Is the graph with edges 1-2, 2-3, 3-1, and so on bipartite?", "{}", "does not give"},
        // A text quoted after a word is the text the question gives: its numbers are no number's value
        // and its words ask nothing, whatever question it writes; only a text input takes it, whole.
        {"Encrypt \"IS 97 PRIME?\" with Atbash", "{}", "does not give"},
        {"Encrypt 'IS 97 PRIME?' with Atbash", "{}", "does not give"},
        {"Apply Atbash to \"WHAT IS GCD OF 4 AND 6\"", "{}", "beside a documented question"},
        {"Encode \"HOW MANY PRIMES BELOW 50\" with Atbash", "{}", "asks how many"},
        {"Reverse the text \"LCM OF 12 AND 18\"", "{}", "asks about 'LCM'"},
        {"Encrypt \"HELLO 12\" with Caesar", R"({"message":"HELLO 12","mode":"encrypt"})", "the text"},
        // A quote without a word marks a value, and a question a verb of saying quotes is asked.
        {"Is \"97\" prime?", "{}", "the text"},
        {"My teacher asked \"Is 91 prime?\" and I said yes.", R"({"n":91})", "the text"},
        // A count in words no step read may be the input the number was put in; a word of the input's
        // own beside the number settles it.
        {"How many subsets of 12 elements have three elements?", "{}", "has no place"},
        {"What is the 32-bit two's complement of minus five?", R"({"bits":32})", "has no place"},
        // A count in words glued to its noun ("eight-bit") is a value of its own: its noun is no word
        // about another number, which is not put in the noun's input.
        {"What is -44 in eight-bit two's complement?", "{}", "has no place"},
        {"Write 100 as an eight-bit two's complement number.", "{}", "has no place"},
        // A thought of the asker's after the part that asks speaks of the answer, quoted whole.
        {"How many derangements? I think it's 19.", "{}", "'think'"},
        // A base word after a lone value may be either side's: the value is no stretch left unread.
        {"777 octal", "{}", "is not read as digits"},
        // Words that ask for another value of an input turn from the one written: it is not prefilled.
        {"Convert 108853 in base 9 to a different base.", R"({"digits":"108853"})", "has no place"},
        {"Convert 108853 in base 9 to another base.", R"({"digits":"108853"})", "has no place"},
        // Numbered parts each asking with a value of their own: neither part's value is the form's,
        // and the next item's label ("(ii)" after "(i)", "(b)" after "(a)") is no word of the question.
        {"(i) derangement number D(9) (ii) derangement number D(14)", "{}", "has no place"},
        {"(a) derangement number D(9) (b) derangement number D(14)", "{}", "'b'"},
        {"(1) phi(9) (2) phi(14)", "{}", "has no place"},
        // A value of another question, beside the one that asks with its own values, is no input's.
        {"(i) Is 5 a quadratic residue mod 11? (ii) How many positive integers are coprime to 36?", "{}", "has no place"},
        {"Is 5 a quadratic residue mod 11? How many positive integers are coprime to 36?", "{}", "has no place"},
        // A value stated as the answer is no input: a question asking which input gives it asks for that input.
        {"!x derangements? The answer is 133496.", "{}", "133496"},
        {"The answer is 44. How many derangements?", "{}", "has no place"},
        {"How many derangements of n items are there? The answer is 133496.", "{}", "must be at most"},
        // A list holding a value said roughly is prefilled whole or not at all.
        {"GCD of about 12, 18 and 30", "{}", "has no place"},
        {"lcm of 4, 6, 8 roughly", "{}", "has no place"},
        {"gcd of 59, 54, 60 or so", "{}", "has no place"},
        // ... so is one stated by a book, whatever is said after it, or what a call of a letter equals.
        {"How many derangements? The answer is 44 (from my book).", "{}", "has no place"},
        {"!x derangements? The answer is 3628800. Please.", "{}", "has no place"},
        {"Catalan number C(n) = 9: what is n?", "{}", "has no place"},
        // A second question after "and", asking of a value of its own, or past a clause set off by commas:
        // its value is not the first capability's.
        {"What is phi(36), and if you feel like it, is 91 prime?", R"({"n":36})", "has no place"},
        {"What is the Legendre symbol (6/11), and if you feel like it, is 91 prime?", "{}", "'if'"},
        // A first question opened by a verb that requests the answer asks as one opened by a question word.
        {"Compute the Legendre symbol (6/11), and is 91 prime?", "{}", "a is not read"},
        {"Compute phi(36), and is 91 prime?", R"({"n":36})", "has no place"},
        // ... or past a word that only joins ("and also", "and then"): the second question's prime is
        // never the symbol's p, wherever it stands.
        {"Find the Legendre symbol (9/11), and also is 97 prime?", "{}", "has no place"},
        {"Find the Legendre symbol of 6 mod 11, and then is 97 prime?", R"({"a":6,"p":11})", "has no place"},
        {"What is gcd(4,6), and also is 97 prime?", R"({"numbers":[4,6]})", "'prime'"},
        // ... where the request read alone opens the same capability: read by its words alone, this one
        // opens the cycle rank and loses its edges.
        {"count the 3-cycles in the graph A-B, B-C, C-A, C-D, D-E, E-C And is 91 prime?",
         R"({"edges":[["A","B"],["B","C"],["C","A"],["C","D"],["D","E"],["E","C"]]})", "not read as edges"},
        // A value said again after a pause set aside: the first is not the one meant.
        {"What is the Fibonacci number with index 40 - um - 41?", "{}", "has no place"},
        {"Lowest common multiple of 12, 18, 30 - um - 31 and 42.", "{}", "has no place"},
        // ... or one in brackets after it, which may take its place as well as remark on it.
        {"Lucas number 15 [16]?", "{}", "has no place"},
        {"how many committees of 3 [2] can be formed from 11 people", R"({"n":11})", "has no place"},
        {"RSA key pair for p = 61, q = 53, e = 17 [16]?", R"({"p":61,"q":53})", "has no place"},
        // A count a label gives in words is the value it writes where the question asks either way, in the
        // form and the message alike; one the capability names itself by, or one typed in capitals as a
        // text, is none.
        {"p = 11, q = 13, e = seven, c = 48. decrypt it", R"({"c":48,"p":11,"q":13,"e":7})", "'seven'"},
        {"diffie-hellman: p = 11, g = 2, alice's secret = three, bob's secret = 4. shared secret?",
         R"({"p":11,"g":2,"a":3,"b":4})", "'three'"},
        {"Write the number as a sum of two squares.", "{}", "'two'"},
        {"Encrypt ONE with Vigen\u00E8re, key TWO. sorry key is THREE", "{}", "has no place"},
        // An amount in a unit the capability never speaks of is how much, no count of its things.
        {"How many ways to make 10 cents from pennies?", "{}", "has no place"},
        // A range's end is no count of the things ranged over: which of its ends, or its size, an input
        // is the question does not settle; a number joined to what follows it ends no range.
        {"A bike lock has five dials, each showing a digit from 0 to 9. How many combinations can the lock have?", "{}",
         "does not give"},
        {"Hello, I am student from Vietnam. Convert -113 to 8-bit two's complement binary. Thank you in advance.",
         R"({"n":-113})", "has no place"},
        // A letter opening the asked phrase names what is asked; the words after it say what holds of it.
        {"Which x satisfy x\u00B2 \u2261 2 mod 7?", R"({"a":2,"p":7})", "asks for the x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
        EXPECT_EQ(text_at(r, "inputs"), c.inputs);
        EXPECT_EQ(text_at(r, "message").find(c.not_says), std::string::npos) << text_at(r, "message");
    }
}

// The account, the form and the message are one record: a value taken off the form because a story
// set aside holds a larger whole is said not to be kept, and the account claims it for no input.
// One number is the part arranged and the whole alike only where nothing says the things are taken
// from more, or counted in groups whose members may be arranged one by one.
TEST(AskRefusalForm, KeepsNoWholeTheQuestionDoesNotGive) {
    const struct {
        const char* question;
        const char* outcome;
        const char* inputs;
        const char* says;
    } cases[] = {
        {"How many ways can 5 people be chosen to be arranged in a row?", "NEEDS_INPUT", "{}", ""},
        {"How many ways can 5 of the people be arranged in a row?", "NEEDS_INPUT", "{}", ""},
        {"How many ways can 5 chosen people be arranged in a row?", "NEEDS_INPUT", "{}", ""},
        {"How many ways can 8 couples be arranged in a row?", "NEEDS_INPUT", "{}", "'8 couples' may count the couples"},
        {"In how many ways can 4 married couples sit in a row?", "NEEDS_INPUT", "{}", "'4 married couples'"},
        // All of them arranged, or a part of a pool the question gives.
        {"In how many ways can 5 people be arranged in a row?", "SOLVED", R"({"n":5,"k":5})", ""},
        {"How many ways can 5 people be chosen from 12 and arranged in a row?", "SOLVED", R"({"n":12,"k":5})", ""},
        {"How many ways can 4 of the 9 people be arranged in a row?", "SOLVED", R"({"n":9,"k":4})", ""},
        // A word of choosing that takes something else than the things arranged.
        {"In how many ways can 6 people be arranged in a row if we choose the order?", "SOLVED", R"({"n":6,"k":6})", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "outcome"), c.outcome) << text_at(r, "message");
        EXPECT_EQ(text_at(r, "inputs"), c.inputs);
        EXPECT_NE(text_at(r, "message").find(c.says), std::string::npos) << text_at(r, "message");
    }
}

TEST(AskRefusalForm, ClaimsNoValueTheFormDoesNotHold) {
    const struct {
        const char* question;
        const char* says;
    } cases[] = {
        {"We have 20 students. How many ways to choose a committee from 3 people?", "'3' is not kept as n"},
        {"Our club has 50 members. How many ways to choose a committee from 7 volunteers?", "'7' is not kept as n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
        EXPECT_EQ(text_at(r, "inputs"), "{}");
        EXPECT_NE(text_at(r, "message").find(c.says), std::string::npos) << text_at(r, "message");
        for (const JsonValue& claim : r.find("account")->items())
            EXPECT_EQ(claim.find("input"), nullptr) << text_at(claim, "text") << " claimed for " << text_at(claim, "input");
    }
}

TEST(AskRefusalForm, SaysOnlyWhatTheAccountHolds) {
    const struct {
        const char* question;
        const char* says;      // a part of the message
        const char* not_says;  // untrue of this question
    } cases[] = {
        // "one" after a determiner and a value names the thing given for that value, no number.
        {"How many ways can 10 be partitioned? and the 5 one?", "", "written in words"},
        {"What is phi(12)? And the 30 one?", "", "written in words"},
        // ... nor is a "one" that stands for a thing named before something the question asks about.
        {"What is phi(41)? What about that one for 18?", "'that one'", "asks about 'one'"},
        {"Which one is prime, 91 or 97?", "'Which one'", "written in words"},
        // A question that names the result is the asking part, whatever sentence comes after it: only
        // its words not read are quoted, never the question whole.
        {"(from page 19) How many partitions does 97 have? Find b.", "'from page 19'", "have?'"},
        // A power the reader works out is quoted as typed, never as the number it makes.
        {"How many distinct arrangements of the letters of MISSISSIPPI are there? (from page 212 ^2)", "'(from page 212 ^2)'",
         "44944"},
        {"Catalan number for n = 12 ^{3} Items are identical.", "'12 ^{3} Items'", "1728"},
        {"factor 2^16 - 1 And is 91 prime?", "'factor 2^16 - 1'", "65535"},
        // So is a letter's index, whatever call the reader writes it as to tell the page.
        {"Catalan number C_5 modulo 7", "'C_5'", "C(5)"},
        {"$B_{4}$ = ?", "'B_{4}'", "B(4)"},
        // A value an input takes, where the reading filled that input from another one, has a place.
        {"Test whether the number 97 is prime. The number is 107.", "107 is not read as n", "has no place"},
        {"ElGamal with p=23 g=5 x=6 k=3 m=10: find the ciphertext. Use 20.", "20 is not read as", "has no place"},
        // A negation that bears on nothing asked: the words not read, quoted whole.
        {"My study group of 4 people can't agree. Prufer sequence of the labelled tree [(1, 2), (1, 3), (3, 4)]",
         "", "changes the meaning"},
        {"Can't stand it, so here goes. What is 2\u00B9\u2070 mod 9", "'Can't stand it, so here goes.'", "changes the meaning"},
        // "instead of" naming what a correction replaces reaches no further than the correction; one
        // that sets a result apart in the part that asks does change it.
        {"C(14, 6) Sorry, typo: I meant 7 instead of 6.", "'typo'", "changes the meaning"},
        {"What is the gcd of 12 and 18 instead of the lcm?", "the word 'instead' changes the meaning", "'typo'"},
        // A word that takes back where the yes or no's noun would stand is no thing asked of.
        {"Is 97 \u2014 actually 98 \u2014 prime?", "'actually'", "whether it is"},
        {"Is 97 \u2014 sorry, 98 \u2014 prime?", "the values 97 and 98 are not read as n", "whether it is"},
        // A word of a label or a sentence of its own, apart from the words that name the capability, is
        // not read: never a word asked.
        {"Ticket #42: Continued fraction of 415/93.", "the question says 'Ticket'", "the asked"},
        {"Vertex 2 is deleted. Centre of [[1, 2], [2, 3], [3, 4]].", "the question says 'Vertex'", "the asked"},
        // So is a worksheet's label closed by a colon, with the values it names, before a clause of no
        // question word; a clause of other words before the colon is no label.
        {"Q8 (n = 12): Minimum number of colours for the graph [[1, 2], [2, 3], [3, 1], [3, 4]].", "the question says 'Q8'",
         "asks about 'Q8'"},
        {"Problem 3 (k = 5): permutations of 9 elements with exactly 4 cycles", "the question says 'Problem 3'",
         "asks about 'Problem'"},
        // Words no step read before a "but" that turns to the question, and a closing clause that speaks of
        // the one asked, are quoted whole: their negation turns nothing asked. One that may speak of the
        // result ("not rounded") is said to change the meaning.
        {"No worries but is 97 prime?", "'No worries but'", "changes the meaning"},
        // "who is ..." after a person says how that person is: the talk about the asker's circumstances is
        // set aside whole, whatever else its word may name ("strict" partitions).
        {"My teacher, who is strict, says: compute the number of derangements", "the question does not give n", "'strict'"},
        {"My teacher, who is strict, says: compute the number of derangements", "", "'says'"},
        {"My teacher, who is kind, says: compute the number of derangements", "the question does not give n", "'kind"},
        // A value that closes a question after "=", "equal to", "is it" or "is the answer" is what the result
        // is compared with: said so, never a value with no place nor one not read as an input. (Put up
        // in a sentence of its own after the question, the guess is left aside and the result given.)
        {"Is gcd(35, 64) = 1?", "compares the result with 1", "has no place"},
        {"Is gcd(35, 64) equal to 1?", "compares the result with 1", "'equal'"},
        {"What is lcm(36, 64), is it 4?", "compares the result with 4", "has no place"},
        {"How many ways are there to choose 3 books from 36, is it 147?", "compares the result with 147", "has no place"},
        {"How many derangements of 3 objects are there, is it 159?", "compares the result with 159", "159 are not read"},
        {"Is 5 choose 2 = 10?", "compares the result with 10", "has no place"},
        {"What is the next prime after 561, is the answer 178?", "compares the result with 178", "has no place"},
        {"What is the 21st prime? = 113?", "compares the result with 113", "'113' are not read"},
        // ... not a value given for an input after its name, nor after a call of another capability.
        {"Compute the decryption exponent d when e = 11 and phi(n) = 240.", "", "compares the result"},
        {"Decrypt c = 2790 using RSA with d=2753 n=3233?", "", "compares the result"},
        // An asked result is named by the words that name it, not the verb after them.
        {"Which prime comes less than or equal to 2053?", "asks for the prime;", "prime comes"},
        // Words typed one after another that two causes quote are one span, quoted whole once; a
        // sentence's end parts two spans.
        {"Quick one (n = 9) - Carmichael's function for 15.", "the question says 'Quick one',", "'one'"},
        {"Which prime follows fifth?", "the question says 'follows fifth',", "'fifth'"},
        {"Proszę o pomoc, nie rozumiem zadania z grafów. Krawędzie to 1-2, 2-3, 3-4, 4-1, 2-4. How many spanning trees?",
         "'Krawędzie'", "grafów. Krawędzie"},
        {"What's 3^4 mod 5, if you don't mind?", "'if you don't mind'", "changes the meaning"},
        {"Euler totient phi of n = 36, not rounded", "the word 'not' changes the meaning", "'not rounded'"},
        // The thing a yes or no is asked of is said whole, with the value it is written with; the value is
        // then said once.
        {"Is there a vertex of degree 3 in the graph with edges 1-2, 1-3, 1-4?", "whether it has a vertex of degree 3,",
         "has no place"},
        // A letter of a formula glued to its sign is no article: no thing is made of it and the word after.
        {"Is a & ~a always false", "'a & ~a' is not read as formula", "is a always"},
        // A sign over an index is quoted as the whole run typed, and a piece of it is not quoted again.
        {"\u03A3_{k=1}^{4} C(4,k)", "the symbol '\u03A3_{k=1}^{4}'", "'\u03A3_{k=1}'"},
        // A word of the capability's own name names what is asked: never a result not named, nor places.
        {"Let p = 1 and q = 0; evaluate \u00ACp \u2228 q.", "Evaluate a propositional formula", "does not name a result"},
        {"n: 10 k: 3 combinations?", "Combinations C(n, k)", "places of one kind"},
        {"Is 91 prime? No need to factor it.", "'No need to factor it.'", "names the smallest_prime_factor"},
        {"Is 91 prime? Don't factor it.", "'Don't factor it.'", "changes the meaning"},
        // A negation in a framing its sentence turns from with ", but", or closing a "yes or no" its
        // clause ends with, turns nothing asked.
        {"I don't know why Bob wrote this, but what is phi(100)?", "'don't know why Bob wrote this, but'", "changes the meaning"},
        // A page opened for what the answer left unclaimed reads the question as the answer did:
        // a greeting it left aside stays aside, unnamed by the message.
        {"Hello, I am student from Vietnam. How many partitions of 15 items are there?", "otherwise reads as", "Hello"},
        // A part the reply lists as set aside is never said to be one no step read.
        {"Hello, I am student from Vietnam. How many partitions of 15 items in 4 boxes are there?", "'boxes'", "Hello"},
        {"How many primes are below 100, yes or no?", "'yes or no'", "changes the meaning"},
        // A negation told in a sentence before the one that asks, whose reach no step read, turns nothing asked;
        // a lone "yes?" closing the question offers an answer and is no part of what is asked whether.
        {"Now, back in my day we computed these things on slide rules, and I never did get the hang of the Chinese "
         "remainder business. Suppose a number leaves remainder 2 when divided by 3 and remainder 1 when divided by 4. "
         "What is the smallest such positive number?",
         "I never did get the hang", "changes the meaning"},
        {"Number 57, it is prime yes?", "'yes'", "asks whether"},
        // A number taken as a worksheet's label may be the value asked of: the input is not read, not missing.
        {"561. Prime?", "n is not read", "does not give"},
        {"12. Is it prime?", "n is not read", "does not give"},
        // A "one" a determiner and an adjective stand before, closing its clause, picks a thing; it is no number.
        {"8 letters, 8 envelopes, nobody gets the right one: how many ways?", "'right one'", "the number 'one'"},
        // One number and a word after a comma make no list: the word is quoted as a word of the question.
        {"What is the square root of 1000, rounded?", "'rounded'", "of the list"},
        {"What is 17 divided by 5, rounded?", "'rounded'", "of the list"},
        // An "and" before the last number closes the list: the word after a comma there is no entry.
        {"How many primes are there between 10 and 20, exclusive?", "'exclusive'", "of the list"},
        // A number with a factorial or a fraction glued to it is quoted whole as typed, never its digits alone.
        {"Is 12! prime?", "the number '12!' is not read", "the value 12"},
        {"Is 5!! prime?", "the number '5!!' is not read", "'5!' is"},
        {"Is 97\u00BD prime?", "the number '97\u00BD' is not read", "the value 97"},
        {"What is 2^10! mod 9?", "'2^10!'", "1024"},
        // A base written as a subscript is quoted with its digits: the question gives no value 2 of its own.
        {"Is 97\u2082 prime?", "'97\u2082' is not read as n", "the values 97 and 2"},
        {"Convert 129_8 to base 10.", "'129_8'", "the values 129, 8"},
        // Digits a comma is glued between are one run as typed, never one of its numbers alone.
        {"How many primes below 1,5?", "'1,5' is not read as x", "the value 5"},
        {"Is 9\u201A7 prime?", "'9\u201A7' is not read as n", "the values 9 and 7"},
        // A value a sign joins to a call works on the call's value: the arithmetic is quoted whole.
        {"What is gcd(12, 18)\u00B72?", "'gcd(12, 18)\u00B72' is arithmetic", "has no place"},
        {"What is C(10, 3) + 1?", "'C(10, 3) + 1' is arithmetic", "the value 1"},
        // An ordinal's suffix glued on by two apostrophes is quoted with its value.
        {"What is the 10\u2019\u2019th prime?", "'10\u2019\u2019th' is not read as n", "the value 10"},
        // A sign is quoted with the value it is written in, never alone.
        {"Is 9\u00B77 prime?", "'9\u00B77' is arithmetic", "about '\u00B7'"},
        {"What is 17 + 2 mod 5?", "'17 + 2' is arithmetic", "about '+'"},
        // The stretch a count runs over is no list an input takes.
        {"Count the integers in [1, 200] that are divisible by 2, 3 and 5.", "not read", "'[1, 200]' is not read as"},
        // A count asked names no result that is one of the things counted.
        {"How many primes less than 31 end in 3?", "'end'", "a result of Previous prime"},
        // "one" closing the asked clause after its verb stands for a thing named before: quoted, no number.
        {"367 people, 366 possible birthdays: at least how many share one?", "'share one'", "the number 'one'"},
        // A negation in the reason someone gives for a claim turns nothing asked; one on the claim itself does.
        {"My little brother thinks 91 is prime because it's not even.", "'little brother thinks'", "changes the meaning"},
        {"My teacher says 51 isn't prime.", "'isn't' changes the meaning", "'not'"},
        {"I have a rather unusual question. In how many ways can 4 records out of 10 be arranged in a row? I can't "
         "remember the rest.",
         "", "changes the meaning"},
        {"Words are 4 letters long (the orcs aren't picky). How many sequences of length 4 from 19 letters?", "",
         "changes the meaning"},
        {"I forgot the plaintext and now I can't remember what the original word was. Could you decrypt VSCEK with the "
         "key ROOM?",
         "", "changes the meaning"},
        // The word of the asked noun the capability never says is the one named, not one it says.
        {"Diffie-Hellman with p = 23, g = 5, a = 6, b = 15: what is the shared secret squared?",
         "'shared secret squared' is arithmetic", "'secret' is not a word"},
        // A question that names what it asks ("encrypt", "the affine cipher") is never said to name no result.
        {"Using a = 7 and b = 2, encrypt MATH with the affine cipher.", "", "does not name a result"},
        {"Here is a formula: p -> q. Is it a tautology?", "", "does not say which quantity"},
        // A formula given after a colon is read whole, not called an expression left unread.
        {"Here is a formula: p -> q. Is it a tautology?", "", "written as an expression"},
        // "but" ends the asked noun: no noun is quoted with it.
        {"Does the graph with edges A-B, B-C, C-D have an Euler path but no Euler circuit, and how long is it?", "",
         "path but,"},
        // A yes or no in the capability's own words is never said to be one it does not tell.
        {"Verify that (p | q) & ~p & ~q is unsatisfiable.", "unsatisfiable", "does not tell"},
        {"Check whether (p -> q) -> p is valid.", "asks whether it is valid", "does not tell"},
        // An extreme the capability's own name says ("a minimal sum of products") is the capability's,
        // not a word that another result tells.
        {"Simplify F(A,B,C) = \u03A3m(0, 2, 5, 7) to a minimal sum of products. How many product terms?", "",
         "'minimal', which the terms result does not tell"},
        {"How many terms has the minimal sum of products of F(A,B,C) = \u03A3m(0, 2, 5, 7)?", "",
         "'minimal', which the terms result does not tell"},
        // A word that asks ("Show that", "Verify", "whether") is never called a thing asked about: a formula's
        // yes-or-no question it opens is answered, and a claim of a value is asked about in its words.
        {"Show that p & ~p is a contradiction.", "Contradiction test.", "asks about"},
        {"Can you tell me whether (p & q) -> p is a tautology?", "Tautology test.", "asks about"},
        {"Verify that gcd(12, 18) = 4.", "the value 4 has no place here", "asks about"},
        // A sentence is quoted as written: its arithmetic as typed, and only up to a stretch set aside inside it.
        {"She says it's 26^3 \u00D7 10^2 and I say factorials. How many derangements of 9 are there?",
         "'She says it's 26^3 \u00D7 10^2 and I say factorials.'", "1757600"},
        {"This is going to sound silly, but hear me out. The rule is you can't draw your own name. How many derangements of "
         "9 are there?",
         "'This is going to sound silly'", "'This is going to sound silly.'"},
        // A result's symbol written as asked names that result.
        {"c=8, p=5, q=11, e=3 -> m?", "", "does not name a result"},
        // Edges written with a mark no step reads between their ends ("A~B", "A \u21D2 B") are not read, not missing.
        {"Is the graph with edges A~B, B~C, C~A bipartite?", "edges is not read", "does not give"},
        {"Does the directed graph with edges A \u21D2 B, B \u21D2 C have a cycle?", "edges is not read", "does not give"},
        // A prime set as a superscript marks the value, raising it to no power; its quote is the text as typed.
        {"What is $\\gcd(21,35)^{\\prime\\prime}$?", "'^{\\prime\\prime}' of '\\gcd(21,35)^{\\prime\\prime}' is not read",
         "applies a power"},
        // A symbol set with "=" to a constant written as a sign is given, not asked, and may hold its input.
        {"Evaluate p \u2227 q when p = \u22A4, q = \u22A5.", "", "written as the symbol"},
        {"Evaluate p \u2192 q when p = \u22A4 and q = \u22A5.", "", "does not give"},
        // A run of numbers parted by points (a version, a range, a number grouped twice) is quoted whole, never
        // as pieces that are no values the question writes.
        {"Is 1.2.3 prime?", "'1.2.3' is not read as n", "the values"},
        {"Is 3..7 prime?", "'3..7' is not read as n", "and '3..7'"},
        {"What is the 10\u2082th Catalan number?", "'10\u2082th' is not read as n", "and '10"},
        // The same text typed in two places is two quotes.
        {"Is the graph with adjacency list A: [B, C], B: [A], C: [A] connected?", "'[A]' and '[A]' are not read", "'[A]' is not read"},
        {"Is 1.000.003 prime?", "'1.000.003' is not read as n", "the values"},
        {"(v2.0) Is the graph with edges A-B, B-C, C-A bipartite?", "'v2.0'", "'v2'"},
        // A check on a span names the span as typed, and says nothing against the value the form holds.
        {"[ID: 8841] How many derangements of 5 objects are there?", "'[ID: 8841]' is not a list of numbers",
         "describe a result, not n"},
        // A word glued to a number or to marks on it is a piece of that run, never what something is asked to be.
        {"Is 0x\u03052B prime?", "'0x\u03052B'", "asks whether 0 is"},
        {"Is 0\u0338x2B prime?", "'0\u0338x2B'", "asks for the x2B"},
        // The capability's own one-phrase name after the question names no other result; a name that joins
        // two results' names still names the one its words say.
        {"(b) Is 180 squarefree? (M\u00F6bius)", "'(M\u00F6bius)'", "names the mu result"},
        {"Compute gcd(20, 28). Least common multiple?", "'Least common multiple' names the lcm result", "does not account for"},
        // The whole name, even where its words hold a result's symbol ("roots") or join two results' names.
        {"Test if the graph [[1, 2], [2, 3], [3, 1], [3, 4]] contains a cycle. (Cycles in an undirected graph (cyclomatic number))",
         "", "names the cyclomatic_number result"},
        {"Does x^2 \u2261 10 (mod 13) have a solution? (Square roots modulo a prime)", "", "names the roots result"},
        {"lcm of [12, 18]. (Greatest common divisor and least common multiple)", "", "names the gcd result"},
        // A name that is a result's symbol written out names that result.
        {"A largest independent set of [[1, 2], [2, 3], [3, 1], [3, 4]]. (Independence number)",
         "'(Independence number)' names the independence_number result", "does not account for"},
        // A result's symbol glued to a coefficient ("5y") is a variable of an expression, no result named.
        {"Solve 3x + 5y in integers.", "'5y'", "names the y result"},
        // A part that gives a name its value names no result, whatever a word of the value names elsewhere.
        {"Is the formula p -> q false when p is true and q is false?", "'q is false'", "names another result"},
        // "How many" asks for a count of the things after it, whatever modifier is glued to a number before them.
        {"How many 2-person teams can be formed from 9 students?", "this capability gives", "which quantity"},
        {"Out of 52 cards, how many 5-card hands?", "this capability gives", "which quantity"},
        // A bracket right after the value asked of glosses it: what follows the bracket is what is asked.
        {"Is 97 (i.e. 91) prime?", "'i.e.'", "asks whether it is"},
        {"Is 2147483647 (the Mersenne number 2^31 - 1) prime?", "'Mersenne'", "asks whether it is"},
        // A name glued into a call's ("EulerPhi[36]", "nextprime(100)") says the word in a form not read.
        {"What is EulerPhi[36]?", "'EulerPhi[36]' is not read", "does not say"},
        {"What is nextprime(100) - 1?", "'nextprime' is not read", "does not say"},
        // A vertex named by a letter no step read as one may give the start: it is not read, not missing.
        {"Run BFS starting at \u00C1 on the graph with edges A-B, B-C.", "source is not read", "does not give"},
        // A letter after the word that names the asked result is no symbol the result is written as.
        {"how many primes r there up to one hundred", "'r'", "written as the symbol"},
        // Nor is the capital the question names its graph by ("G has edges", "E(G)").
        {"Is G bipartite? E(G) = {A-B, B-C, C-A}", "'G'", "written as the symbol"},
        {"(b) Determine whether G is connected, where G has edges A\u2013G, C\u2013G, C\u2013D.", "'G'", "written as the symbol"},
        // Thanks after the asked predicate is no word of it.
        {"pls help: does \u00ACp have a model thanks!!", "has a model", "model thanks"},
        // A clause opened by a person's pronoun is no asked noun.
        {"hi, I'm implementing RSA in python and need pow(5, 117, 19). what's the value?", "", "asks for the I'm"},
        // A path written as one chain is one stretch as typed, quoted once.
        {"What is the diameter of the path graph 1-2-3-4-5?", "'1-2-3-4-5' is not read as edges", "' and '"},
        // A radix named in words may be a base input's: not read, never missing.
        {"convert from hex to binary", "from_base and to_base are not read", "does not give digits, from_base"},
        // An input the question names by its own name, unread, is not read, never missing.
        {"Simplify f = \u03A3m(0, 2, 5, 7) with variables x, y, z.", "variables is not read", "does not give"},
        // A question the reader reads no word of is no first question to open on: the one it reads is asked.
        {"\u00BFCu\u00E1ntas formas hay de elegir 3 de 10? How many ways to choose 3 of 10?", "like Combinations C(n, k)",
         "second question"},
        {"Combien de diviseurs a 360 ? How many divisors does 360 have?", "like Divisors", "second question"},
        // Only the piece of a hyphenated word typed wrong is read as another: the other piece is still said.
        {"M\u00F6bius-Funktion von 35?", "'M\u00F6bius-Funktion' is read as 'M\u00F6bius-function'", "does not say 'mobius'"},
        // Two numbers over a slash may be a symbol's notation: not read, not said to be arithmetic.
        {"Jacobi, (30/77)", "'30/77' is not read", "arithmetic"},
        // A qualifier the capability does not write is not a result it does not give.
        {"Diffie\u2013Hellman avec p = 47, g = 5, a = 18, b = 22. What is the common secret?", "", "does not give"},
        // A number in words is a value, not a word the question asks about; "one" after a determiner is a pronoun.
        {"my prof asked us how many 4-person study groups you can form out of a class of twenty-two. no repeats obviously",
         "the number 'twenty-two'", "asks about 'twenty-two'"},
        {"my prof mentioned Bell numbers today \u2014 what's the 6th one?", "", "the number 'one'"},
        // A number in words this reading leaves is said to be left by it, not by the reader.
        {"How many ways can you choose four people out of a group of twelve if Ann refuses?", "'four' is written in words", "this reader"},
        // A result asked by its own name is what its meaning defines.
        {"What is the diameter of the path graph with edges 1-2, 2-3, 3-4, 4-5?", "", "'largest'"},
        // A subscript's group is quoted with its letter; a word of two letters is no symbol.
        {"Girth of G_{3,3}?", "'G_{3,3}'", "'G_'"},
        {"Je ne comprends pas le chiffrement affine. Encrypt the word MATHS with a = 3 and b = 7.", "", "the symbol 'Je'"},
        {"necklaces w/ 5 beads, 4 colours", "", "the symbol 'w'"},
        {"Is 97 not prime?", "the word 'not' changes the meaning", "does not give"},
        // An input's own name labelling the value given is never called the quantity asked.
        {"edges = [(0, 1), (1, 2), (2, 0)]; print(nx.is_bipartite(G))", "'print(nx.is_bipartite(G))'", "the asked 'edges'"},
        // A relation said of a value is said with its other side.
        {"Is 21 coprime to 50?", "asks whether 21 is coprime to 50,", "is coprime, which"},
        {"Is 35 relatively prime to 12?", "asks whether 35 is relatively prime to 12,", "prime, which"},
        // An input named with its value ("q = 53") is a setting of what is asked of, never what it is said to be.
        {"Is (RSA keygen p = 61, q = 53, e = 17) even?", "asks whether it is even", "is q"},
        {"Is (Generate an RSA key pair for p=61 q=53 e=17) even?", "asks whether it is even", "is q"},
        {"Is (rsa: decrypt c=2790 d=2753 n=3233) divisible by 3?", "'divisible'", "is d"},
        // A verb said of the asked noun ends it: what is asked for is the noun, never the noun and its verb.
        {"Which algorithm computes derangements D(9)?", "asks for the algorithm;", "algorithm computes"},
        {"What formula gives the binomial coefficient 14 over 6?", "'formula'", "formula gives"},
        // Whole words, never a piece of one.
        {"What is the two-hundred-and-fifth prime number?", "'two-hundred-and-fifth'", "'two'"},
        {"What is the 2nd derangement number of 5?", "'2nd'", "'nd'"},
        {"What does HELLO become under a Caesar shift of 4?", "'HELLO'", "'doe'"},  // "does" is no asked word, never quoted cut
        // A value not read as its inputs already says they are not read: once.
        {"How many ways can 11k people be arranged?", "'11k' is not read as n or k", "are not read"},
        {"Next prime after 1k?", "'1k' is not read as n", "n is not read"},
        // Vertices listed after a vertex and a colon may give the edges: never "does not give" them.
        {"Graph: A: B, C; B: C. Is it connected?", "edges is not read", "does not give"},
        {"what is 0x1G in decimal", "'0x1G'", "'x1G'"},  // no hexadecimal digits: "0x1F" is read
        // A value a mark stands in or ends with, quoted whole.
        {"Encrypt m = 6\u03055 with the RSA public key e = 17 and n = 3233.", "'6\u03055' is not read as m", "'5'"},
        {"Is the sequence 3', 3, 2, 2, 2 graphical?", "\"3'\" is not read as degrees", "the value 3"},
        {"Encrypt HELLO with a Caesar shift of 3%.", "'3%' is not read as shift", "the value 3"},
        // What the capability says only negated is named from the negation to the word, no further.
        {"Encrypt ATTACK AT DAWN with the Vigen\u00E8re cipher and the key LEMON, keeping the spaces.",
         "'keeping'", "without spaces or"},
        // A quote that holds a quote mark of its own, quoted whole; the head of an arrow bounds nothing.
        {"Decode the Pr\u00FCfer sequence [4', 4, 4, 5].", "\"[4', 4, 4, 5]\" is not read as sequence", ", 4, 4, 5]'"},
        // ... and so is a list whose mark is set in typeset maths, whatever spacing stands before the mark.
        {"What is the clique number of [[$1\\,'$, 2], [2, 3], [3, 1], [3, 4]]?",
         "\"[[$1\\,'$, 2], [2, 3], [3, 1], [3, 4]]\" is not read as edges", "'[[1'"},
        {"Is the graph [[1, 2], [$2\\quad '$, 3], [3, 1]] bipartite?", "\"[[1, 2], [$2\\quad '$, 3], [3, 1]]\"", "[2', 3]"},
        {"Find a topological sort of the directed graph with edges 1->2, 1->3, 3->4 without the edge 1->3.", "'without'",
         "bound"},
        // A part about the given ("The edges are weighted") names no result named as the given is.
        {"What is the maximum degree of the graph with edges 1-2, 1-3, 1-4, 2-3? The edges are weighted.",
         "'The edges are weighted.'", "names the edges result"},
        // "ok" sets apart what follows: the asked noun ends before it.
        {"ElGamal encryption with p = 23, g = 5, x = 6, k = 3 and m = 10: find c1 ok h", "", "the c1 ok,"},
        // A piece of a word joined by dashes, quoted as the whole word typed.
        {"How many bridges does the K\u00F6nigsberg-style graph with edges A-B, B-C, C-A, C-D have?",
         "'K\u00F6nigsberg-style'", "'konigsberg'"},
        // An edge list the reader wrote as a list, quoted as typed.
        {"Is the graph with edges 1-2, 2-3, 3-1 a tree? Sorry, I meant 1-2, 2-3, 3-4.", "'Sorry, I meant 1-2, 2-3, 3-4.'", "[["},
        // A dash set apart by blanks after a formula parts the clause: the formula is read without it.
        {"¬(p ∧ q) ↔ (¬p ∨ ¬q) — tautology?", "Tautology test", "not read as formula"},
        // Documented notations joined by a sign write one expression, no two questions.
        {"F(A,B,C) = Σm(0, 2, 6) + d(4): minimal sum of products", "'+ d(4)' is not read", "two questions"},
        {"C(5,2) + P(5,2)", "'+ P(5,2)' is not read", "two questions"},
        // Things listed by name may give the count a number input misses: it is not read, never not given.
        {"Minimum number of students so that at least 5 get the same grade, if grades are A, B, C, D, F?", "boxes is not read",
         "does not give"},
        // A list written that no input took is not read, not left out.
        {"List the degree of each vertex: edges = [(0 1), (0 2), (1 2), (2 3)]",
         "'[(0 1), (0 2), (1 2), (2 3)]' is not read as edges", "does not give"},
        {"What is gcd(12, 18)? Sorry, I meant the lcm of 12 and 24.", "'Sorry, I meant the lcm of 12 and 24.'", "has no place"},
        {"What is 17 mod 5? Sorry, 6 mod 17 mod 6.", "'6 mod 17' is said in place of '17 mod 5'", "two questions"},
        // The asking clause opened by its verb is the question, never a question of its own.
        {"Is 97 prime in base 8?", "'base'", "question of its own"},
        {"Solve 12x + 18y = 30 mod 7.", "'mod'", "question of its own"},
        {"Smallest primitive root mod 23 greater than 5", "'greater than 5'", "question of its own"},
        {"Find the inverse of 3 modulo 11 and modulo 13.", "not read", "question of its own"},
        // A quote begins at a whole word or value as typed.
        {"Is the 97th number prime?", "'97th'", "the th "},
        {"Is 97 the 25th prime?", "whether 97 is the 25th prime", "whether 97 is prime"},
        // A negation in an aside closed before the asking part that names the capability's result
        // ("factor") bears on it.
        {"Don't include 1, how many divisors does 100 have?", "'Don't' changes the meaning", "has no place"},
        {"(no cheating!) Is 91 prime?", "'(no cheating!)'", "changes the meaning"},
        {"I don't know how to do this: what is phi(36)?", "'I don't know how to do this'", "changes the meaning"},
        {"No idea what the shift was. Decrypt KHOOR ZRUOG.", "the question says 'No idea'", "changes the meaning"},
        // One inside a stretch no step read is said with that stretch, quoted whole: no word is quoted twice.
        {"Don't factor it: is 91 prime?", "the question says 'Don't factor it'", "changes the meaning"},
        {"Not sure about this one: solve 7x + 11y = 100 in integers", "'Not sure about this one'", "changes the meaning"},
        {"choosing 8 from 11 flavours with repetition (order doesn't matter)", "'(order doesn't matter)'",
         "changes the meaning"},
        // A number word inside a hyphenated compound makes no number: the compound is quoted.
        {"Encrypt HELLO with a one-time pad XMCKL.", "'one-time pad'", "the number 'one"},
        {"Encrypt ATTACK with a two-time pad LEMONS.", "'two-time pad'", "the number 'two"},
        {"Is p or not p valid in first-order logic?", "'first-order'", "the number 'first"},
        // A word carrying a superscript is quoted as the word it is, no number.
        {"What is the 7th prime number\u00B2?", "'number\u00B2' is not read", "the number 'number"},
        // A tuple of names given a tuple of values gives one value per name: each is counted.
        {"Encrypt m = 9 with (x, y) = (7, 143).", "2 stated value(s)", "1 stated value(s)"},
        {"What is the next prime after 10\u03050?", "'10\u03050' is not read as n", "the value 0"},
        {"What is $\\frac{12}{4}$ mod 5?", "'\\frac{12}{4}'", "'{12}{4}'"},
        {"Is 2 times 97 prime?", "'times'", "whether 2 is"},
        // A later part that says the other extreme names no result the capability gives.
        {"Is 91 prime? And its largest prime factor?", "names another result", "smallest_prime_factor"},
        // Words that name an input of the capability name no other result.
        {"How many lattice paths from (0,0) to (5,3) using right and up steps?", "'up steps'",
         "names another result"},
        // A yes or no a result's meaning says in its first word is told by that result.
        {"Is there an assignment making (x ∨ y) ∧ ¬x true?", "tells only as", "does not tell"},
        // A number read as the part of a whole may give the whole: the whole is never said ungiven.
        {"In how many ways can 5 books be arranged on a shelf?", "does not say 'permutation'", "does not give n"},
        // A result named by another word than its own name ("eccentricity" of the radius) is no second
        // result asked beside the documented one: the reading still asks.
        {"eccentricity and diameter of the graph 1-2, 2-3", "the radius result", "Diameter, radius and center."},
        // A range's end is quoted with its start.
        {"How many permutations of 1..7 leave no element fixed", "'1..7 leave no element fixed'", "'.7"},
        // Digits inside a word left unread may give the value.
        {"ROT13 of 'Hello World'", "shift and mode are not read", "does not give"},
        // A set of entries left unread may give the number of them.
        {"How many words of length 3 over the alphabet {a,b,c,d}?", "n is not read", "does not give n"},
        // Only a phrase that names a result is an asked result.
        {"Shift every letter of ATTACKATDAWN forward by 10 (Caesar). Result?", "the question says 'every'",
         "asks for the Shift"},
        // A number glued to a word names a kind ("a 4-cycle"), no predicate; a condition before the question asks nothing.
        {"Is a 4-cycle 1-2, 2-3, 3-4, 4-1 bipartite?", "", "whether it is cycle"},
        {"If n = 10, what is phi(n)?", "", "whether it is phi"},
        {"If it is raining (p true) and I have an umbrella (q false), what is the value of p -> q?", "", "whether it is raining"},
        // Truth values written in words are given, though not read.
        {"evaluate ~(p & q) | r with p true, q maybe true and r false", "does not read whole as the assignment",
         "does not give"},
        // A verb that runs the procedure is neither an asked result nor an asked word.
        {"Run depth-first search from A on the graph with edges A-B, A-C, B-D, C-D, D-E.", "", "Run depth-first search"},
        {"Perform depth-first search from A on the graph with edges A-B, A-C, B-D.", "", "the asked 'Perform'"},
        {"Perform depth-first search from A on the graph with edges A-B, A-C, B-D.", "", "says 'Perform'"},
        // A number after "a number:" is that number, not a list item's; "prime" names the asked result.
        {"Here is a number: 561. Is it prime?", "", "does not give n"},
        {"Here is a number: 561. Is it prime?", "", "does not name a result"},
        // A value glued to a combining mark is quoted whole with it, never as values written apart.
        {"Is 4\u03053 prime?", "'4\u03053' is not read as n", "the values 4 and 3"},
        {"How many integers from 1 to 1\u0305\u0305\u030500 are divisible by 2 or 3?", "'1\u0305\u0305\u030500'", "values 00"},
        {"Evaluate p & q when p = 1, q = 1\u0305.", "'1\u0305'", "does not give"},
        {"!9 = ? (the subfactorial)", "9", "does not give"},
        {"Catalan 9\u2032", "'9\u2032' is not read as n", "the value 9"},
        // A word of the language is itself, never read as a model word near it that adds a prefix to
        // it: no capability counts compositions, none is opened.
        {"How many compositions of 10 are there?", "No capability of this model reads this question", "decomposition"},
        {"How many compositions of 10 are there?", "No capability of this model reads this question", "prime factors"},
        // An ordinal is the index of what is asked of, never the yes-or-no's subject.
        {"Is the 10th Catalan number even?", "a yes or no of '10th Catalan number even'", "whether 10 is"},
        // A truth constant is quoted with its formula, never a value with no place.
        {"Is p | 1 a tautology?", "'p | 1' is not read as formula", "has no place"},
        {"Is p \u2228 \u22a4 a tautology?", "'p \u2228 \u22a4' is not read as formula", "'p \u2228'"},
        {"Is p\u0305 \u2228 p a tautology?", "'p\u0305 \u2228 p' is not read as formula", "'\u2228 p'"},
        {"Is p \u2228 \u00acp\u2032 a tautology?", "'p \u2228 \u00acp\u2032' is not read", "\u00acp' is"},
        // "How many" asks for a count: the count result is not said to be unsaid.
        {"How many integers from 1 to 1000 are divisible by none of 3, 5 and 7?", "", "'count'"},
        // Values a message names bare are named as typed: a power or a sign as written, a subscript's digits
        // as typed, a run of numbers and signs whole; a value typed inside another's run is named with it.
        {"Compute 2\u00B3 \u00D7 3\u00B2 and factor it.", "the value 2\u00B3 \u00D7 3\u00B2 is not read as n", "2^3"},
        {"What is 3\u2074 mod 5 in base 2?", "the values 3\u2074, 5 and 2", "3^4"},
        {"Is 2\u2074\u207A\u00B9 prime?", "the value 2\u2074\u207A\u00B9 is not read as n", "2^4"},
        // A value typed as a piece of a one-word name or call is no value of its own: the name is quoted whole.
        {"\u2081\u2080C\u2083", "not read from '\u2081\u2080C\u2083'", "the values"},
        {"b\u2083 bell number", "'b\u2083' is not read as n", "the value \u2083"},
        {"What is \u03C3\u2082 of 12?", "'\u03C3\u2082' and '12' are not read as n", "the values"},
        {"Bell number b\u2083 and b\u2084", "'b\u2083' and 'b\u2084' are not read as n", "the values"},
        {"What is the Catalan number C_\u22127?", "the value \u22127 is not read as n", "the value 7"},
        {"What is (1101)\u2082 mod 10?", "the values (1101)\u2082 and 10", "1101, "},
        {"Convert the base-7 number 666 into base 2 or 3.", "'base-7', '666', '2' and '3'", "values 7,"},
        // An operation asked, then written in a base: the operation's capability opens, the base said of it.
        {"Compute 45 mod 8 in hexadecimal.", "like Remainder modulo m (Euclidean division), but the question says 'in hexadecimal' of '45 mod 8'",
         "the asked 'mod'"},
        {"What is 7 mod 3 in octal?", "'in octal' of '7 mod 3'", "not a word of this capability"},
        {"What is 100 mod 7 in binary?", "'in binary' of '100 mod 7'", "Two's complement"},
        // A call by the capability's key names it, whatever its inputs are named: no word is left unsaid.
        {"nth_prime(n=25, k=3)", "", "does not name a result"},
        {"is_prime(n=97, m=3)", "", "does not say 'primality'"},
        // The asker's "I" opening an aside is no formula: the two formulas asked of stay two.
        {"Are (p -> q) and (~p | q) equivalent? I bet 10 dollars they are not.", "'I bet 10 dollars they are not.'",
         "rather than one"},
        {"I think (p -> q) and (~p | q) are equivalent. Are they?", "'think'", "rather than one"},
        // A text that holds a quote mark is quoted in double marks.
        {"Compute lcm(4, 6)' please.", "\"lcm(4, 6)'\"", "'''"},
        // A value given by a name and taken off the form is among the values the inputs are not read from.
        {"DH key exchange p=47 g=5 secret keys 7 and 11", "not read from the values 5, 7 and 11", "from the values 7 and 11"},
        {"Given n = 10 in the example, compute the derangements of 6.", "the values 10 and 6 are not read as n", "has no place"},
        // A sentence the reading does not account for is quoted whole, its values not named again.
        {"What is the gcd of 24 and 36? Sorry, I meant 40.", "'Sorry, I meant 40.'", "numbers is not read"},
        {"What is the gcd of 24 and 36? Sorry, I meant 40.", "the values 24 and 36 are not read", "values 24, 36"},
        // Numbers in words a comma is glued between are two entries, each quoted alone and said once.
        {"Stirling number of the first kind s(seven,three)?", "the number 'seven' is written in words", "'seven,three'"},
        {"What is C(ten,three)?", "the number 'three' is written in words", "'ten,three'"},
        {"Stirling number of the first kind s(seven,3)?", "the number 'seven' is written in words", "'seven,3'"},
        // A number in words is quoted whole.
        {"Count the integer partitions of a dozen and a half.", "'a dozen and a half'", "'half'"},
        // Letters glued to a value are written with it: the value is the whole stretch.
        {"What is phi(10k)?", "'10k' is not read as n", "the value 10"},
        {"What is the 10k-th prime?", "'10k-th'", "the value 10"},
        {"Is 2x10 prime?", "'2x10'", "x10 prime"},
        // A value, its place among values or a name of one letter is no result the question asks for.
        {"permutations of eleven items taken at a time with repetition", "'with repetition' is a word of this capability",
         "a result of 'eleven'"},
        {"What is the sum of the first 10 Fibonacci numbers?", "'first' is not read", "a result of 'first'"},
        {"What is the degree of vertex C in the graph with edges A-B, B-C, C-A, C-D?", "'C' is not read", "a result of 'C'"},
        {"seventeen modulo four please, twice", "the number 'seventeen' is written in words", "the asked 'seventeen'"},
        {"What is 0xFG in decimal?", "'0xFG'", "the asked '0xFG'"},
        {"What is the thirty tenth prime?", "the number 'thirty tenth'", "'thirty' is"},
        // An ordinal where the capability takes an index is that index, not another result.
        {"What is the sixth Bernoulli number, squared?", "'sixth'", "does not give"},
        // A variable's letter names no other capability's result.
        {"Find all x with 6x \u2261 9 (mod 15). How many solutions mod 15?", "", "Discrete logarithm"},
        // A sentence a value is read from is not said to be unread: its words left unread are quoted as typed.
        {"Family tree check: Grandma-Mom, Grandma-Uncle, Mom-Me, Mom-Sis. Is it a tree in the graph-theory sense?", "'Family'",
         "[["},
        {"100 letters are sorted into 12 boxes. What is the least number in the fullest box?", "'sorted'",
         "'100 letters are sorted into 12 boxes.'"},
        // A value the account claims as an input's has a place.
        {"Wie viele Primzahlen gibt es unter 100? How many primes below 100?", "", "has no place"},
        // A number a text left empty keeps as typed may be that text's; a quoted text is no question's words.
        {"Encrypt AGENT 007 with shift 3", "007 is not read as message", "has no place"},
        {"Caesar encrypt \"It's me\" with shift 1.", "", "does not give message"},
        {"Using the Caesar cipher with shift 3, encrypt \"Don't panic!\"", "", "'Don't'"},
        // A dash glued between numbers writes a range or an edge, no sum; an expression is quoted whole.
        {"How many 4-digit PINs are possible using digits 0-9 (repeats allowed)?", "'0-9'", "arithmetic"},
        {"the graph with edges 1-2, 2-3, 3-1:4 does it have an Euler circuit?", "not read as edges", "arithmetic"},
        {"Solve x^2 - 2y^2 = -1.", "'x^2 - 2y^2' is arithmetic", "'2 - 2y'"},
        {"Solve x^2 - 5x + 6 = 0", "'x^2 - 5x + 6' is arithmetic", "'2 - 5x'"},
        {"Solve x^2 - 29 y^2 = -1.", "'x^2 - 29 y^2' is arithmetic", "'x^2 - 29' is"},
        // An input given by its symbol is no asked quantity; a value written again for the input that holds it has a place.
        {"Encrypt m = 42 with the RSA public key e = 7.", "the question does not give n", "the symbol 'm'"},
        {"What is phi(36) for n = 36?", "", "has no place"},
        // Edges written with blanks around their dashes are written, not left out: of lower-case letters, which
        // may be differences, they are not read (of capitals they are read as a run of pairs).
        {"Find the degree sequence of the graph with edges a - b, a - c, b - c, c - d.", "'a - b, a - c, b - c, c - d' is not read as edges",
         "does not give"},
        // A hyphen between a word and digits is no minus sign; a possessive is no number in words.
        {"Convert the base-7 number 666 into base 2 or 3.", "'base-7'", "'-7'"},
        {"Convert 255 to base 10 in excess-3.", "255, 10 and 3", "and -3"},
        {"Find the 8-bit one's complement of -5.", "'one's'", "written in words"},
        // A capital letter alone names a vertex, no thing the question asks whether the graph is.
        {"Is the graph with adjacency list A: [B, C], B: [A], C: [A] connected?", "'adjacency'", "whether it is B"},
        // A number that counts the noun after it is not what a yes or no is asked of.
        {"Is the complete graph on 5 vertices planar?", "'5 vertices planar'", "whether 5 is"},
        // The name of a text input before the text typed is no word the capability lacks; a value quoted is said once.
        {"Encrypt the message MEET AT 10PM with a Caesar cipher, shift 5.", "'10PM' are not read as message", "no place"},
        {"Encrypt the message MEET AT 10PM with a Caesar cipher, shift 5.", "", "the asked 'message'"},
        {"Encrypt the message HI with the RSA public key e = 17 and n = 3233.", "", "the asked 'message'"},
        // What the asked noun is of, given with its value, is the given, not the asked quantity.
        {"Find a topological sort of the graph with edges A-B, B-C.", "", "the asked quantity is the input"},
        // A full stop that ends the sentence is not the value's.
        {"What is the 100th prime? Sorry, the 101st or 102nd.", "'Sorry, the 101st or 102nd.'", "'102nd.'"},
        // The arguments of a call name the variables: the question gives them, unread.
        {"Minimize F(A,B) = sum of minterms 1, 2, 3.", "variables is not read", "does not give"},
        {"K-map: f(w,x,y,z) = \u2211m(1,3,5,7,9,11,13,15)", "variables is not read", "does not give"},
        // An abbreviation is no symbol of the asked quantity.
        {"My friendship network is Ana-Ben, Ben-Caro, Caro-Dev, Dev-Ana, Ana-Caro. Who has the most friends, i.e. the highest "
         "degree?",
         "'i.e.'", "the symbol 'i.e.'"},
        // A symbol given a value is no asked quantity, whichever input it names.
        {"Encrypt c = 5 with the RSA public key e = 3 and n = 33.", "", "the symbol 'c'"},
        // A long sentence is quoted as typed, cut short: its numbers and lists as written.
        {"Snorklewhumpf the dragon hoards 10,000 coins and divides them among 17 kobolds equally. How many coins are left over?",
         "'Snorklewhumpf the dragon hoards 10,000 coins", "10000"},
        {"Proszę o pomoc, nie rozumiem zadania z grafów. Krawędzie to 1-2, 2-3, 3-4, 4-1, 2-4. How many spanning trees?", "",
         "[["},
        // A quote is the whole run typed without a blank that it stands in, not a piece of it.
        {"What is the *3*rd Catalan number?", "'*3*rd'", "'rd'"},
        {"What is $\\gcd(21,35)\\%$?", "'\\gcd(21,35)\\%'", "'(21,35)"},
        {"[url]https://x.org/97[/url] Is 91 prime?", "'[url]https://x.org/97[/url]'", "'https://x.'"},
        {"Is '97' prime?", "'97'", "\"97'"},
        // ... but a character named as such, or a piece named of a longer quote, stays as it is.
        {"Convert 3.75 to binary", "'.' is not a digit", "'3.75' is not"},
        {"What is $\\lcm(4,6)\\#$?", "'#' of '\\lcm(4,6)\\#'", "'$"},
        // A sentence that asks, its result owned by "their", is the question's, not a person's aside.
        {"The numbers are 84 and 36. What is their gcd?", "Greatest common divisor", "no place here"},
        // What "how many" opens is what is counted, never a question of its own.
        {"How many divisors of 360 are greater than 10?", "", "a question of its own"},
        // Another capability's result is asked only where every asked word is that result's.
        {"What is the edge connectivity of the graph with edges a-b, b-c, c-a, c-d?", "", "a result of Tree test"},
        // A remark in brackets of a result's meaning ("n itself when n is prime") names no result.
        {"Is 91 prime?, other than itself?", "'other than itself", "names the smallest_prime_factor"},
        // A result asked in a clause of its own is not applied inside the first.
        {"What is the gcd of 30 and 45, and what is the lcm of 12 and 18?", "", "inside 'gcd of'"},
        // A number of hours after a bound's word says how long, and bounds no value.
        {"After 2 hours I still can't: is 91 prime?", "'hours'", "the bound"},
        {"It's 3 am and I need phi(36).", "'need'", "the asked 'am'"},
        {"It is 10:42 and I need phi(36).", "'10:42'", "the values 10"},
        // A word before the clause that asks is not read, not asked about.
        {"The lab sheet mentions LOAD -97. What is the 8-bit two's complement of -97?", "'The lab sheet mentions LOAD -97.'",
         "asks about 'LOAD'"},
        {"On page 212 of my book: Convert 255 to binary.", "the question says 'book'", "asks about"},
        // A question that names no result of the capability says no word that would tell it from another.
        {"Evaluate (p -> q) & r.", "does not name a result", "which tells this capability from"},
        // A compound of the capability's own words names no result asked for.
        {"Caesar-encrypt attack at dawn with key 13.", "", "is not a word of this capability"},
        // A run typed with a tag no step reads bounds nothing.
        {"Is 9<foo>7 prime?", "'9<foo>7' is not read", "the bound"},
        // A second question of the same capability joined by "and" is said to be one.
        {"What is the gcd of 30 and 45, and what is the lcm of 12 and 18?", "'what is the lcm of 12 and 18' is a second question",
         "could not be placed"},
        // A quote closes the brackets it opens.
        {"With RSA p = 61, q = 53, e = 17, what is phi(n)?", "", "'phi(n'"},
        {"Find the minimal DNF of (A & B) | (A & ~B) | (C & D & E & F & G & H & I).", "& H & I)'", "& H &'"},
        // "whether" opens a question of one formula as often as a choice: formulas joined by a word only may be two.
        {"Determine whether (p -> q) and (p and not q) is a contradiction.", "may be two formulas", "asks about two formulas"},
        // A letter an operator joins to another operand is a term of a formula, not the symbol of what is asked;
        // the unknown of a relation is.
        {"p \u2295 q \u2261 (p \u2228 q) \u2227 \u00AC(p \u2227 q)?", "", "the symbol 'p'"},
        {"x \u2261 2 mod 3, x \u2261 3 mod 5, x \u2261 2 mod 7; smallest x > 100", "the symbol 'x'", "does not give"},
        {"find s and t with 35s + 15t = gcd(35, 15)", "the symbol 's'", "the question says 's'"},
        // A word that works on a computed value says what is done to it, no thing the value is;
        // the computed value is quoted as typed.
        {"C(5,2) squared?", "'squared' works on the value of 'C(5,2)'", "whether"},
        {"gcd(12, 18) halved?", "'halved' works on the value of 'gcd(12, 18)'", "whether"},
        {"C(5,2) even?", "whether 'C(5,2)' is even", "C(5, 2)"},
        // A clause of the counted things' own ("that are all hearts") is no yes or no asked.
        {"Number of 5-card hands from 52 cards that are all hearts?", "'all hearts'", "whether it is"},
        {"Number of 2-element subsets of a 6-set that are disjoint?", "'disjoint'", "whether it is"},
        // A name the capability itself is known by names no other result ("the key" of the shift).
        {"Encrypt HELLO with a Caesar shift of 3 ok the key", "'the key'", "names another result"},
        {"Encrypt HELLO with a Caesar shift of 3 and the cipher", "'the cipher'", "names another result"},
        // A yes or no closed by a name the capability is known by says which result it asks, "or not" with it.
        {"Is p -> q valid or not?", "", "which quantity"},
        // A formula in switching algebra's notation is quoted whole as the formula not read.
        {"Simplify A'B + AB", "'A'B + AB' is not read as formula", "asks about"},
        {"Simplify x'y'z + x'yz + xyz", "'x'y'z + x'yz + xyz' is not read as formula", "'xyz'"},
        {"reduce xy + xy' + x'y to a minimal DNF", "\"xy + xy' + x'y\" is not read as formula", "asks about 'reduce'"},
        // A text input's own name is no foreign word; one before the clause that asks is only not read.
        {"Encrypt my message with Caesar cipher", "does not give message", "is not a word of this capability"},
        // A word an input's meaning holds is one the capability mentions, read or not.
        {"RSA encrypt the message m = 28 with public key (e, n) = (5, 247).", "", "which this capability does not mention"},
        {"Agent 007 says: encrypt DOG with a Caesar shift of 1.", "the question says 'Agent'", "the asked 'Agent'"},
        // A word between two numbers writes an operation on them, no thing the first number is.
        {"is 10 choose 2, 5 prime", "asks a yes or no of '10 choose 2, 5 prime'", "whether 10 is"},
        {"Is 10 choose 3 even?", "asks a yes or no of '10 choose 3 even'", "whether 10 is"},
        // A word that multiplies a value is no number written in words: the value is quoted with it.
        {"Caesar shift HELLO by twice 3.", "'twice 3' is not read as shift", "the number 'twice'"},
        {"How many partitions of twice 7?", "'twice 7' is not read", "written in words"},
        {"Encrypt HELLO with a Caesar shift of 3 twice.", "'twice' is not read", "the number 'twice'"},
        // Values no input holds are named by the stretches the account leaves unclaimed, each quoted whole.
        {"S(5,2) stirling", "'S(5,2)' is not read as n or k", "could not be placed"},
        {"What is the coefficient of x^3 y^2 in (x + 2y)^5?", "'x^3 y^2' and '(x + 2y)^5' are not read", "could not be placed"},
        {"Encode the labelled tree {1;2}, {2;3}, {3;4}, {4;5} as a Pr\u00FCfer sequence.", "'{1;2}, {2;3}, {3;4}, {4;5}' is not read",
         "could not be placed"},
        {"the graph with edges 1-2, 2-3, 3-1:4 does it have an Euler circuit?", "'1-2, 2-3, 3-1:4'", "could not be placed"},
        // Bases offered as alternatives are named as offered, each as typed.
        {"Convert 100 to hex or binary.", "offers 'hex' and 'binary' as to_base", "does not give"},
        {"Convert 255 to binary, octal or hex", "offers 'binary', 'octal' and 'hex' as to_base", "does not give"},
        // A clause names as many values as it quotes.
        {"Alice's DH secret is 3, Bob's is 7, using prime 17 and base 3. Shared key?", "the value 7 is not read", "the values 7"},
        // Words beside a documented question are quoted only where the account leaves them unread, each stretch whole
        // (a number in words, grammar between two unread runs); where it claims them all, they are quoted as read but
        // not answered, save words of asking or of the capability's name alone.
        {"Convert 777 octal to hex convert", "worded around a documented question", "'Convert'"},
        {"Is 5 a quadratic residue mod 19? Give the Legendre symbol.", "", "'Legendre symbol'"},
        {"How many necklaces with 6 beads in 2 colours (rotations count as same)?",
         "'rotations count as same' around a documented question, which this reading does not answer", "not account for"},
        {"RSA with primes 17 and 11 and public exponent 7, what is D?", "'D' around a documented question", "worded around"},
        {"What is half of phi(100)?", "'half of phi(100)' is arithmetic", "beside a documented question"},
        {"How many ways to choose 3 from 10 with order?", "'order'", "'ways to'"},
        {"How many ways to choose 3 of 10 people if Ann and Bob refuse to serve together?", "'if Ann and Bob refuse to serve together'",
         "'ways to'"},
        {"Count the integer partitions of a dozen and a half.", "'a dozen and a half'", "'a dozen'"},
        {"Hardy and Ramanujan famously worked on p(200). What is it?", "'Hardy and Ramanujan famously worked'", "'Hardy'"},
        // A negation that takes back what came before it turns nothing asked; one after it still does.
        {"What day of the week... no wait, just: what is 100 mod 7?", "'no wait, just'", "changes the meaning"},
        {"Is it prime, no wait, is 91 not prime?", "changes the meaning", "the value 91"},
        // "or not" closing the question negates no word before it: "satisfiable" still tells the capability.
        {"is (a -> b) & a & ~b satisfiable or not", "", "which tells this capability from"},
        // A clause after an operation is said of the whole operation, which is quoted whole; the operand it
        // follows is no question of its own.
        {"What is 17 mod 5 in base 2?", "'in base 2' of '17 mod 5'", "question of its own"},
        {"What is 100 mod 7 in base 3?", "'in base 3' of '100 mod 7'", "'7 in base 3'"},
        {"What is 10 choose 3 in base 2?", "'in base 2' of '10 choose 3'", "question of its own"},
        {"What is 3\u2074 mod 5 in base 2?", "'in base 2' of '3\u2074 mod 5'", "'81 mod 5'"},
        // A capability's own refusal quotes the value it was given, not the question around it.
        {"Convert 19 from octal to decimal.", "'9' is not a digit in base 8", "'19'"},
        // Truth values offered are said of a formula: they are no formulas of their own.
        {"Which rows of the truth table of p -> q are true or false?", "'true or false'", "formulas"},
        // "mod" beside a call works on the call's result: the other value is its operand, not one without a place.
        {"What is 7 mod gcd(12, 18)?", "'7 mod gcd(12, 18)' is arithmetic", "has no place"},
        {"What is gcd(12, 18) mod 4?", "'gcd(12, 18) mod 4' is arithmetic", "has no place"},
        {"sqaure roots of 2 mod 7", "'2 mod 7' is a question of its own", "arithmetic"},
        // So is a count more or less than a call, and a verb after "and" that works on it.
        {"What is one more than gcd(12, 18)?", "'one more than gcd(12, 18)' is arithmetic", "written in words"},
        {"What is 2 less than phi(36)?", "'2 less than phi(36)' is arithmetic", "has no place"},
        {"Take phi(100) and add 1", "'Take phi(100) and add 1' is arithmetic", "says 'add'"},
        // The verb that takes the result is the arithmetic's first step, no word asked about.
        {"Take the 10th prime and add 3", "'Take the 10th prime and add 3' is arithmetic", "asks about 'Take'"},
        {"Take gcd(12, 18) and then add 5.", "'Take gcd(12, 18) and then add 5' is arithmetic", "'Take',"},
        // A number word in the plural writes a unit or a vague amount, no number.
        {"What is 10 factorial in thousands?", "the question says 'thousands'", "written in words"},
        // Asked by the name of another yes or no, the reply says so; never "the opposite", which 1
        // (neither prime nor composite) makes untrue.
        {"the number 91, is it composite?", "'composite' asks a yes or no other than the is_prime result", "which quantity"},
        {"n = 97, is it composite?", "'composite' asks a yes or no other than the is_prime result", "which quantity"},
        {"the number 1, is it composite?", "'composite' asks a yes or no other than the is_prime result", "opposite"},
        // A quote never ends on a sign whose operand is glued after it ("5!/" of "5!/e").
        {"!5 or 5!/e", "'!5 or 5!/e'", "'!5 or 5!/'"},
        // The word said missing tells the capability from the one the question could as well mean,
        // of its own kind, not from one whose inputs merely look alike.
        {"How many ways can you choose 2 fruits from 7 fruits?", "from Combinations C(n, k)", "Permutations"},
        {"simplify p and not p", "from Minimal product of sums (CNF)", "letters of a word"},
        // A word holding the telling word after a prefix says it, in a sense no step read.
        {"Rearrangements of STATISTICS?", "'Rearrangements' is not read", "does not say 'arrangement'"},
        // A negation of telling whose object is the question asked negates nothing read: the word is
        // quoted as not read; one of the asked thing still changes the meaning.
        {"I bet you can't tell me if 83 is prime.", "'can't'", "changes the meaning"},
        {"I can't figure out whether 91 is prime.", "'can't'", "changes the meaning"},
        {"Don't tell me 97 is not prime.", "changes the meaning", "'Don't', which"},
        // A quote is a whole stretch as typed, said once: a name with its index, an operation's
        // run, a run two values were read from, a label word with its number.
        {"How many spanning trees does K_5 have, and C_5?", "'K_5' and 'C_5' are not read as edges", "no place"},
        {"affine cipher E(x)=3x+7 mod 26", "'E(x)=3x+7' and '26'", "'7'"},
        {"\u2211 C(5,k) for k = 0..5", "not read from '0..5'.", "'0..5' and '0..5'"},
        {"According to page 112, what is the 10th Fibonacci number?", "'According to page 112'", "'112' and"},
        {"Find the 10th Fibonacci number (hint: F_1 = 1).", "'F_1' and '1'", "'F_1' are"},
        {"How many rearrangements of BANANA are there?", "'rearrangements' is not read", "does not say"},
        // A sign of what the question writes, a word that only turns the talk and a bound's word are
        // nothing asked about; after "how" such a word asks a measure.
        {"Find integers x and y such that 240x + 46y = gcd(240, 46).", "the question says '+'", "asks about '+'"},
        {"My brother says the biggest number that divides both 48 and 180 is 6. What is it really?", "the question says 'really'",
         "the asked 'really'"},
        {"How many numbers less than 20 are relatively prime to 20?", "the bound 'less than 20' is not read", "the asked 'less'"},
        {"How far is E from A (BFS) in the graph with edges A-B, B-C, C-D, D-E?", "the asked 'far'", "says 'far'"},
        // Words no step read are quoted as the whole stretch the account leaves unread, never its tail,
        // with a typed apostrophe of either kind; a value with its word is a stretch not read, never a
        // word asked about.
        {"I'm not sure but is 97 prime?", "'I'm not sure but'", "'sure but'"},
        // A negation in a sentence of the asker's own before the one that asks, holding no value, negates
        // nothing asked: the sentence is quoted whole.
        {"I don't get this. Chinese remainder theorem: x \u2261 2 (mod 5), x \u2261 3 (mod 7) and x \u2261 1 (mod 9)",
         "'I don't get this.'", "changes the meaning"},
        {"I\u2019m not sure but is 97 prime?", "'I\u2019m not sure but'", "'sure but'"},
        {"Compute phi(36) -- for the 2nd time", "the question says '2nd time'", "asks about '2nd'"},
        // A word that says what the question is like, then "one" closing its clause, speaks of the question.
        {"Quick one (n = 9) - How many edges does K_10 have?", "'one'", "the number 'one'"},
        {"Easy one (n = 9) - how many edges does K_10 have?", "'Easy one'", "the number 'one'"},
        // ... so does one a preposition follows, which says where the question comes from.
        {"Quick one from problem set 13: how many derangements are there?", "n is not read", "the number 'one'"},
        // After a verb that takes it, "one" is the value taken.
        {"Pick one from 5", "the number 'one' is written in words", "'Pick one'"},
        // A keyword of the capability is a word of it, though no result's name; a base word after a lone
        // value leaves its side open; a stretch another clause says more of is not said again.
        {"5 factorial", "'factorial', a word of this capability", "does not name a result"},
        {"777 octal", "whether 777 is written in octal", "is not read as"},
        {"Can you help me? 3rd choose", "'3rd' is not read as n", "the question says '3rd'"},
        // A word the capability's own documented questions write ("hat check problem") is one it mentions.
        {"hat check problem with 8 people I have 40 hours left.", "'check', which this reading does not account for",
         "'check', which this capability does not mention"},
        // ... and never "not a word of this capability" when the reading settles on it asked ("go" of
        // "How many lattice paths go from ...", "people" of the pigeonhole's documented birth months).
        {"How many lattice paths go from (0, 0) to (6, 3) moving only right and up? Typo: (8, 3).",
         "the question says 'go', which this reading does not account for", "the asked 'go'"},
        {"How many people are needed to be sure two share a birthday month?", "the question says 'people'", "the asked 'people'"},
        // An article before a count in words is no part of the number ("a sixteen-element set"); before a
        // multiplier or a scale it is ("a dozen").
        {"total number of partitions of a sixteen (16)-element set", "the number 'sixteen'", "'a sixteen'"},
        {"Count the integer partitions of a dozen and a half.", "'a dozen and a half'", "the number 'dozen"},
        // A number right before "more than" or a smaller one before "less than" moves the number after it:
        // the words are an offset, quoted whole, no bound.
        {"If 3 more than 94 is prime.", "'3 more than 94' is not read", "the bound"},
        {"how many 7-letter strings over an alphabet of one less than 10 letters", "'one less than 10' is not read", "the bound"},
        {"How many derangements? I think it's 19.", "'I think it's 19.'", "'think'"},
        // A ">" opening the question with a blank after it quotes a reply back: nothing on its left to bound.
        {"> 0x12EA in decimal", "'> 0x12EA' is not read", "the bound"},
        {"> 97 is prime?", "'> 97' is not read", "the bound"},
        // An ordinal of the asker's story, misspelt or not, is said once, whole, as typed.
        {"For the 18rd time, what is gcd(12, 18)?", "'18rd time'", "no place"},
        {"For the 18th time, what is gcd(12, 18)?", "'18th time'", "no place"},
        // A correction the asker takes back names no other result.
        {"How many divisors does 36 have? Sorry, I meant \u2026 No wait, it's right.", "", "names another result"},
        // A second question is said to be one, never read as the first one's words.
        {"What is the Legendre symbol (6/11), and if you feel like it, is 91 prime?", "'is 91 prime' is a second question", "'feel'"},
        {"What is phi(36), and is 91 prime?", "'is 91 prime' is a second question", "not read as n"},
        {"Quick one: What is the Legendre symbol (30/17), and is 48 prime?", "'is 48 prime' is a second question", "a is not read"},
        // The value a yes or no is asked of is quoted with what is glued to its digits.
        {"Is 10k a happy number?", "whether 10k is", "whether 10 is"},
        // A long stretch is quoted whole, never cut short.
        {"Hoy en la universidad el profesor Hern\u00E1ndez nos pregunt\u00F3 si el grafo con aristas A-B, B-C, C-D, D-A, A-C tiene "
         "un ciclo euleriano. Does it have an Euler circuit?",
         "'Hoy en la universidad el profesor Hern\u00E1ndez nos pregunt\u00F3 si el grafo con aristas'", "\u2026"},
        {"Is 12345678901234567890123456789012345678901234567890123456789012345678901234567890 prime?",
         "12345678901234567890123456789012345678901234567890123456789012345678901234567890 is", "\u2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const std::string message = text_at(ask_question(dm_model(), c.question), "message");
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_EQ(message.find(c.not_says), std::string::npos) << message;
    }
    // The question's own asking clause after a chat's head is the question: the
    // nick is no word of the question ("bob" of Diffie-Hellman), nor the stamp's numbers its values.
    for (const char* question : {"alice (10:42 PM): how many divisors does 100 have?", "bob at 09:15: how many divisors does 100 have?"}) {
        SCOPED_TRACE(question);
        const JsonValue r = ask_question(dm_model(), question);
        EXPECT_EQ(text_at(r, "outcome"), "SOLVED");
        EXPECT_EQ(text_at(r, "capability"), "divisor_functions");
    }
}

// A cause two steps find alike is said once.
// A stretch a refusal says no step read is one its account holds unread, whole: no word of it is
// claimed as asking or as the result, nor set aside. A word inside it is said there alone: a second
// clause quoting it, or calling a negation there a change of meaning, says what the account denies.
TEST(AskRefusalForm, AStretchSaidUnreadIsUnreadInTheAccount) {
    struct Case {
        const char* question;
        const char* not_says;
    };
    const Case cases[] = {
        // a truth-value assignment beside a question of another capability: "is true" asks nothing
        {"Assume p is true and q is false. Is the sequence 3, 3, 2, 2, 2 graphical?", "changes the meaning"},
        {"Let p = 1 and q = 0. Which power of 2 is congruent to 9 modulo 11?", "has no place"},
        // a closing complaint or remark whose negation reaches only the words not read
        {"Give the truth table of p & & q. I don't get it", "\u2026"},
        {"rsa decrypt c = 2790, d = 2753, n = 3233 (not graded)", "changes the meaning"},
        {"No idea where to start. BFS from 2 in [[1, 2], [2, 3], [3, 4]].", "changes the meaning"},
        {"I don't know why Bob wrote this, but what is 17 mod 5?", "the question says 'why'"},
        // the typography around a stretch is no word of it
        {"<div class=\"question-body\" data-id=\"98765\"><p><em>p(30) My train left at 7:45.</em></p></div>", "</"},
        {"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"how many ways to choose 8 from 5 kinds My train left at 7:45."
         "\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"",
         "\"\""},
    };
    static constexpr std::string_view kOpen = "the question says '";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        const std::string message = text_at(r, "message");
        EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
        EXPECT_EQ(message.find(c.not_says), std::string::npos) << message;
        // Where each span of the account stands in the question, with its role.
        const std::string question = c.question;
        std::vector<std::pair<size_t, size_t>> places;
        std::vector<std::string> roles;
        const JsonValue* account = r.find("account");
        ASSERT_NE(account, nullptr);
        for (size_t at = 0; const JsonValue& span : account->items()) {
            const std::string text = text_at(span, "text");
            const size_t begin = question.find(text, at);
            ASSERT_NE(begin, std::string::npos) << text;
            at = begin + text.size();
            places.emplace_back(begin, at);
            roles.push_back(text_at(span, "role"));
        }
        bool quoted = false;
        for (size_t from = message.find(kOpen); from != std::string::npos; from = message.find(kOpen, from + 1)) {
            const size_t begin = from + kOpen.size();
            const size_t end = std::min(message.find("', which", begin), message.find("' beside", begin));
            ASSERT_NE(end, std::string::npos);
            const std::string stretch = message.substr(begin, end - begin);
            const size_t at = question.find(stretch);
            ASSERT_NE(at, std::string::npos) << stretch;
            quoted = true;
            for (size_t i = 0; i < places.size(); ++i) {
                if (places[i].first >= at + stretch.size() || places[i].second <= at) continue;
                EXPECT_TRUE(roles[i] == "unclaimed" || roles[i] == "typography" || roles[i] == "end")
                    << "'" << question.substr(places[i].first, places[i].second - places[i].first) << "' is " << roles[i];
            }
        }
        EXPECT_TRUE(quoted) << message;
    }
}

TEST(AskRefusalForm, SaysEachCauseOnce) {
    for (const char* question : {"Can you help me? What is the two-hundredth term?", "Can you help me? 3rd choose"}) {
        SCOPED_TRACE(question);
        const std::string message = text_at(ask_question(dm_model(), question), "message");
        const size_t but = message.find(", but ");
        ASSERT_NE(but, std::string::npos) << message;
        std::vector<std::string> clauses;
        const std::string causes = message.substr(but + 6);
        for (size_t at = 0, next; at < causes.size(); at = next + 2) {
            next = causes.find("; ", at);
            if (next == std::string::npos) next = causes.size();
            clauses.push_back(causes.substr(at, next - at));
        }
        for (size_t i = 0; i < clauses.size(); ++i)
            for (size_t j = i + 1; j < clauses.size(); ++j) EXPECT_NE(clauses[i], clauses[j]) << message;
    }
}

// Where the refusal said what the question does not hold, the reading it stood for: a correction
// whose value comes with its bound, a result named again in its own words after a greeting, and of
// capabilities named alike by a verb the one that reads the text the question writes.
// "how much" before a plural counts as "how many" does: the primes below a
// bound are counted, not the one prime below it.
TEST(AskRefusalForm, HowMuchOfAPluralCounts) {
    const struct {
        const char* question;
        const char* capability;
    } cases[] = {
        {"How much primes are below 699029?", "prime_counting"},
        {"how much primes below 100", "prime_counting"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        EXPECT_EQ(text_at(ask_question(dm_model(), c.question), "capability"), c.capability);
    }
}

TEST(AskRefusalForm, OpensWhatTheQuestionSays) {
    const struct {
        const char* question;
        const char* outcome;
        const char* capability;
        const char* inputs;
    } cases[] = {
        {"How many primes below 100? Make it below 200.", "SOLVED", "prime_counting", R"({"x":199})"},
        {"How many primes below 100? Make it 200.", "SOLVED", "prime_counting", R"({"x":199})"},
        {"Can you help me? hamiltonian cycle? 1-2, 2-3, 3-4, 4-1", "SOLVED", "hamiltonian_cycle",
         R"({"edges":[[1,2],[2,3],[3,4],[4,1]]})"},
        {"Encrypt HELLO with E(x)=5x+8 mod 26", "NEEDS_INPUT", "affine_cipher", R"({"message":"HELLO","mode":"encrypt"})"},
        // A set partitioned into non-empty subsets, with no count of them, is a Bell number.
        {"In how many ways can a set of 5 elements be partitioned into non-empty subsets?", "SOLVED", "bell", R"({"n":5})"},
        {"In how many ways can 6 elements be partitioned into non-empty subsets?", "SOLVED", "bell", R"({"n":6})"},
        // A congruence written as code is a congruence; a remainder no smaller than its modulus is none.
        {"find all x with 3*x % 7 == 4", "NEEDS_INPUT", "linear_congruence", R"({"a":3,"b":4,"m":7})"},
        {"Solve 3*x % 7 == 4.", "SOLVED", "linear_congruence", R"({"a":3,"b":4,"m":7})"},
        {"x % 3 == 2 and x % 5 == 3, find x", "SOLVED", "crt", R"({"residues":[2,3],"moduli":[3,5]})"},
        {"Solve 3*x % 7 == 9.", "NEEDS_INPUT", "linear_congruence", "{}"},
        // A person described by "who is ..." is no part of the question, whatever the word may name.
        {"My teacher, who is kind, says: what is phi(36)?", "SOLVED", "euler_phi", R"({"n":36})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "outcome"), c.outcome) << text_at(r, "message");
        EXPECT_EQ(text_at(r, "capability"), c.capability);
        EXPECT_EQ(text_at(r, "inputs"), c.inputs);
    }
}

// A sentence counting the things a later word refers back to ("they", "them") is the
// question's: never left aside, its value said not read where it is not.
TEST(AskRefusalForm, KeepsTheCountedThingsALaterWordRefersTo) {
    const struct {
        const char* question;
        const char* says;
    } cases[] = {
        {"I have 7 books. How many ways can they be arranged?", "the value 7"},
        {"We have 10 students. How many ways can we pick 3 of them?", "the value 10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
        EXPECT_EQ(text_at(r, "left_aside"), "[]");
        EXPECT_NE(text_at(r, "message").find(c.says), std::string::npos) << text_at(r, "message");
    }
    // A number of the asker's own beside a question that refers back to nothing of it stays aside.
    EXPECT_EQ(text_at(ask_question(dm_model(), "I have 7 books. Is 97 prime?"), "outcome"), "SOLVED");
}

// Where `quote` stands in `question` as whole words: not inside a longer word.
bool whole_in(const std::string& question, const std::string& quote) {
    // A letter or a digit, or a hyphen or an apostrophe between two ("two-hundredth", "doesn't").
    const auto alnum = [&](size_t i) { return i < question.size() && std::isalnum(static_cast<unsigned char>(question[i])); };
    const auto word = [&](size_t i) {
        return alnum(i) || ((question[i] == '-' || question[i] == '\'') && i > 0 && alnum(i - 1) && alnum(i + 1));
    };
    for (size_t at = question.find(quote); at != std::string::npos; at = question.find(quote, at + 1)) {
        const size_t end = at + quote.size();
        const bool open = at == 0 || !word(at - 1) || !word(at);
        const bool close = end == question.size() || !word(end) || !word(end - 1);
        if (open && close) return true;
    }
    return false;
}

// The quotes of a message's causes that are the question's (not the model's
// words: "read as 'prime'", "does not say 'next'"): in single marks, or in
// double marks where the text holds a quote mark ("lcm(4, 6)'").
std::vector<std::string> question_quotes(const std::string& message) {
    std::vector<std::string> out;
    const size_t but = message.find(", but ");
    const std::string causes = but == std::string::npos ? message : message.substr(but + 6);
    static const std::regex quote(R"re((^|[\s(])(?:'([^']*(?:'[a-zA-Z][^']*)*)'|"([^"]*)")(?=[\s,;.):]|$))re");
    static const std::regex model_word(R"((read as|does not say|the result is the) $)");
    for (std::sregex_iterator it(causes.begin(), causes.end(), quote), end; it != end; ++it) {
        const int group = (*it)[2].matched ? 2 : 3;
        if (std::regex_search(causes.substr(0, static_cast<size_t>(it->position(group)) - 1), model_word)) continue;
        std::string text = (*it)[group];
        if (!text.ends_with("\u2026")) out.push_back(text);
    }
    return out;
}

// The inputs of a reply's form that hold a number or a list, each with whether
// the account claims a span for it outside [from, to) of the question.
struct Held {
    std::string input;
    bool claimed_outside = false;
};

// `whole`: a span claimed over all of [from, to) counts too (a value put in
// place of another, claimed whole with its marks).
std::vector<Held> held_inputs(const JsonValue& r, const std::string& question, size_t from, size_t to, bool whole) {
    std::vector<Held> out;
    const JsonValue* inputs = r.find("inputs");
    const JsonValue* account = r.find("account");
    if (!inputs || !inputs->is_object()) return out;
    for (const auto& [name, value] : inputs->members()) {
        // A number read from words ("binary" as base 2) is no span of digits to claim.
        if (!value.is_array() && !(value.is_number() && std::regex_search(question, std::regex("(^|[^0-9A-Za-z_])" + value.number_text() + "($|[^0-9])"))))
            continue;
        Held h{name, false};
        size_t at = 0;
        for (const JsonValue& span : account && account->is_array() ? account->items() : std::vector<JsonValue>{}) {
            const std::string text = text_at(span, "text");
            const size_t found = question.find(text, at);
            if (found == std::string::npos) continue;
            at = found + text.size();
            const std::string claimed = text_at(span, "input");
            const bool names = claimed == name || claimed.find(name + ", ") == 0 ||
                               claimed.find(", " + name) != std::string::npos;
            const bool outside = found + text.size() <= from || found >= to;
            const bool covers = whole && found <= from && found + text.size() >= to;
            if (text_at(span, "role") == "value" && names && (outside || covers)) h.claimed_outside = true;
        }
        out.push_back(h);
    }
    return out;
}

// Documented questions given a part that holds a number the question does
// not ask with (a story's number, a label's "n = ...") or that corrects its
// values after it, or a number with a multiplier, a base prefix or an
// ordinal in place of one of its numbers: a form holds only values the
// account claims for that input outside the part added (for a correction:
// in it; for a value put in place: whole), and every quote of the message is
// a whole stretch of the question.
TEST(AskRefusalForm, AWalkOverDocumentedQuestions) {
    const auto& documented = testing::documented_answers();
    const char* const before[] = {"I love the number 7. ", "Q8 (n = 12): ", "My lucky number is 13. "};
    const char* const after[] = {" Sorry, typo: I meant 24 and 40.", " Actually I meant 5."};
    // Marks glued to a value too: a combining overline or keycap inside its
    // digits, a quote mark after it.
    const char* const marked[] = {"10k", "0x100", "3rd", "a dozen and a half", "2x10", "4\u03053", "1\u20E32", "12'", "12\u2019"};
    static const std::regex number(R"((^|[\s(,=])(\d+)(?=[\s),.?]|$))");
    testing::Draws draws(64);
    size_t failures = 0, asked = 0;
    for (int round = 0; round < 400 && failures < 5; ++round) {
        const std::string& q = documented[draws.integer(0, static_cast<int64_t>(documented.size()) - 1)].question;
        std::string changed;
        size_t from = 0, to = 0;  // the part added, in `changed`
        const int64_t how = draws.integer(0, 2);
        switch (how) {
            case 0: {
                const std::string b = before[draws.integer(0, 2)];
                changed = b + q, from = 0, to = b.size();
                break;
            }
            case 1: {
                // A correction's values take the place of those it corrects: none of these is the form's.
                const std::string a = after[draws.integer(0, 1)];
                changed = q + a, from = 0, to = q.size();
                break;
            }
            default: {
                std::vector<std::pair<size_t, size_t>> spots;
                for (std::sregex_iterator it(q.begin(), q.end(), number), end; it != end; ++it)
                    spots.push_back({static_cast<size_t>(it->position(2)), static_cast<size_t>(it->length(2))});
                if (spots.empty()) continue;
                const auto [at, length] = spots[draws.integer(0, static_cast<int64_t>(spots.size()) - 1)];
                const std::string put = marked[draws.integer(0, static_cast<int64_t>(std::size(marked)) - 1)];
                changed = q.substr(0, at) + put + q.substr(at + length);
                from = at, to = at + put.size();
            }
        }
        const JsonValue r = ask_question(dm_model(), changed);
        if (text_at(r, "outcome") != "NEEDS_INPUT") continue;
        ++asked;
        std::string fault;
        for (const Held& h : held_inputs(r, changed, from, to, how == 2))
            if (!h.claimed_outside) fault = "the form holds " + h.input + ", claimed by no span outside the part added";
        for (const std::string& quote : question_quotes(text_at(r, "message")))
            if (!whole_in(changed, quote)) fault = "the message quotes '" + quote + "', no whole stretch of the question";
        if (fault.empty()) continue;
        ++failures;
        ADD_FAILURE() << "round " << round << ": " << changed << "\n  " << fault << "\n  " << text_at(r, "inputs") << "\n  "
                      << text_at(r, "message");
    }
    EXPECT_GT(asked, 50u);  // the walk reaches replies that ask
}

// Documented questions with one of their values written otherwise: beside an aside that holds a number
// of its own, after a label "n = ...", taken back by a later phrase, a bracketed remark (with the
// question's own mark after it or not) or a pause, or with a multiplier, a base prefix or an ordinal suffix. A form
// holds only values the account claims for their input outside the aside, the label and the value taken
// back; an answer is the documented one where the value stands, the corrected question's where a
// correction replaces it, and never the bare value's where a multiplier or a base changes it.
TEST(AskRefusalForm, AFormWalkOfValuesWrittenOtherwise) {
    const auto& documented = testing::documented_answers();
    const char* const asides[] = {"I love the number 7. ", "My lucky number is 13. ", "(Room 214, before lunch.) ",
                                  "Fun fact: I am 19 today. "};
    const char* const labels[] = {"Q8 (n = 12): ", "Problem 3 [k = 4]. ", "Exercise 2 (n = 30) - "};
    // A correction of the value at a spot, written after the question: {before, after} the new value.
    const std::pair<const char*, const char*> corrections[] = {
        {" Sorry, I meant ", "."}, {" Oops, typo: ", "."}, {" [sorry: ", "]"}, {" (typo: ", ")"}, {" Actually, make that ", "."},
        {" No wait, ", "."}, {" - um - ", ""}, {" [oops, ", "]"},
    };
    static const std::regex number(R"((^|[\s(,=])(\d+)(?=[\s),.?]|$))");
    const auto asked = [](const std::string& q) { return ask_question(dm_model(), q); };
    testing::Draws draws(3131);
    std::vector<std::string> faults;
    for (int round = 0; round < 400 && faults.size() < 8; ++round) {
        const testing::DocumentedAnswer& d = documented[draws.integer(0, static_cast<int64_t>(documented.size()) - 1)];
        const std::string& q = d.question;
        std::vector<std::pair<size_t, size_t>> spots;
        for (std::sregex_iterator it(q.begin(), q.end(), number), end; it != end; ++it)
            spots.push_back({static_cast<size_t>(it->position(2)), static_cast<size_t>(it->length(2))});
        // An aside, a label, a correction (drawn more often: it has the most ways), a marked value.
        const int64_t drawn = draws.integer(0, 5);
        const int64_t how = drawn <= 1 ? drawn : drawn <= 4 ? 2 : 3;
        std::string changed, fault;
        size_t from = 0, to = 0;  // what the form may not take a value from, in `changed`
        bool whole = false;       // a span claimed over all of it counts
        JsonValue expected;       // the reading an answer must have, where one is known
        bool bare_is_wrong = false;
        if (how == 0 || how == 1) {
            const std::string part = how == 0 ? asides[draws.integer(0, std::size(asides) - 1)] : labels[draws.integer(0, std::size(labels) - 1)];
            changed = part + q, from = 0, to = part.size();
            expected = d.reply;
        } else {
            if (spots.empty()) continue;
            const auto [at, length] = spots[draws.integer(0, static_cast<int64_t>(spots.size()) - 1)];
            const std::string written = q.substr(at, length);
            if (written.size() > 9) continue;
            if (how == 2) {
                // The value said once only, so the correction can replace no other.
                if (q.find(written) != at || q.find(written, at + length) != std::string::npos) continue;
                const std::string other = std::to_string(std::stoll(written) + 1);
                const auto& [open, close] = corrections[draws.integer(0, std::size(corrections) - 1)];
                std::string body = q;
                std::string mark;
                // A bracketed remark with the question's own mark after it, or not.
                const bool bracket = std::string_view(close) == "]" || std::string_view(close) == ")";
                if (bracket && !body.empty() && body.back() == '?' && draws.integer(0, 1) == 1) body.pop_back(), mark = "?";
                // A pause is said right after the value it takes back.
                if (std::string_view(open) == " - um - ") changed = q.substr(0, at + length) + open + other + q.substr(at + length);
                else changed = body + open + other + close + mark;
                from = at, to = at + length;
                const JsonValue in_place = asked(q.substr(0, at) + other + q.substr(at + length));
                if (testing::solved(in_place)) expected = in_place;
            } else {
                // A value with a multiplier or a base prefix is another number: read whole, or asked
                // for; an ordinal suffix writes the same number.
                const int64_t kind = draws.integer(0, 2);
                if (kind == 1 && written.size() < 2) continue;
                const std::string put = kind == 0 ? written + "k" : kind == 1 ? "0x" + written : written + "th";
                changed = q.substr(0, at) + put + q.substr(at + length);
                from = at, to = at + put.size(), whole = true;
                bare_is_wrong = kind != 2 && written != "0";
                if (kind == 2) expected = d.reply;
            }
        }
        const JsonValue r = asked(changed);
        if (text_at(r, "outcome") == "NEEDS_INPUT") {
            for (const Held& h : held_inputs(r, changed, from, to, whole))
                if (!h.claimed_outside) fault = "the form holds " + h.input + ", claimed by no span outside the part it may not take";
        } else if (testing::solved(r)) {
            if (bare_is_wrong && testing::same_reading(r, d.reply)) fault = "answered on the bare value";
            else if (!bare_is_wrong && (expected.is_null() || !testing::same_reading(r, expected)))
                fault = expected.is_null() ? "answered where the corrected question is not" : "not the reading of the question as meant";
        }
        if (!fault.empty())
            faults.push_back("round " + std::to_string(round) + ": " + changed + "\n  " + fault + "\n  " + text_at(r, "inputs") +
                             "\n  " + text_at(r, "message"));
    }
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

}  // namespace
}  // namespace wy::dm
