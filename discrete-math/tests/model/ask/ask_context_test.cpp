// Sentences and asides around a question that only say something about the
// asker or the exchange (a framing, a mood, a source, thanks and a signature)
// leave its reading as it is without them, and the reply names them as left
// aside; parts that say something about the question ("Order matters.", "Then
// double it.", "(backwards)", ", twins only") never keep a reading they
// change, and the reply that asks names them as typed.
//
// The properties run every kind of context a generator makes from parts (who
// asks, where the question comes from, how they feel, how they sign), and
// every kind of part that acts (an operation, a notation, an allowance, a
// restriction, an indexing convention, a direction) in every place, around a
// seeded sample of the documented questions; WY_ASK_CONTEXT_ALL=1 tries every
// answered documented question (a minute).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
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
using testing::same_values;
using testing::text_at;
using testing::solved;
using testing::same_reading;
using testing::left_aside;

constexpr uint64_t kContextSeed = 45;
constexpr size_t kSample = 300;

std::string final_mark(const std::string& q) {
    const char last = q.empty() ? ' ' : q.back();
    return last == '.' || last == '?' || last == '!' ? "" : ".";
}

// Context of kinds of their own: before, after, around, in brackets, after a
// dash, in a sentence run on without its mark, and with a subject's name.
TEST(AskContext, AFramedQuestionIsReadAsTheBareOne) {
    const struct {
        const char* framed;
        const char* bare;
    } cases[] = {
        {"Good evening from Lisbon! Is 221 a prime?", "Is 221 a prime?"},
        {"Is 221 a prime? I have been stuck on this for an hour.", "Is 221 a prime?"},
        {"My little sister brought this home: How many anagrams of BANANA are there?",
         "How many anagrams of BANANA are there?"},
        {"Decrypt c = 2790 with RSA, d = 2753, n = 3233. (spotted on a poster at the library)",
         "Decrypt c = 2790 with RSA, d = 2753, n = 3233."},
        {"Convert 255 into hex. — sorry for the late reply", "Convert 255 into hex."},
        {"Honestly, Test whether the graph [[1, 2], [1, 3], [3, 4]] is a tree.",
         "Test whether the graph [[1, 2], [1, 3], [3, 4]] is a tree."},
        {"Vertex degrees in [[1, 2], [2, 3], [3, 1], [3, 4]]. Love, Grandma",
         "Vertex degrees in [[1, 2], [2, 3], [3, 1], [3, 4]]."},
        {"While studying combinatorics, I wondered: How many anagrams of BANANA are there?",
         "How many anagrams of BANANA are there?"},
        {"In graph theory class we met this. List the cut vertices of [[1, 2], [2, 3], [3, 1], [3, 4]].",
         "List the cut vertices of [[1, 2], [2, 3], [3, 1], [3, 4]]."},
        {"Smallest positive solution to x^2 - 13y^2 = 1. This one took me ages!",
         "Smallest positive solution to x^2 - 13y^2 = 1."},
        {"I'm a bit nervous about tomorrow. Is p -> q equivalent to q -> p? Kind regards, Jo",
         "Is p -> q equivalent to q -> p?"},
        // A word that relates or orders (first, before, different, second) bearing on
        // nothing of the model, and a thing someone has ("my answer", "the book's").
        {"Is 221 a prime? (Spanish is my second language, sorry)", "Is 221 a prime?"},
        {"I need this before my lecture tomorrow. Convert 255 into hex.", "Convert 255 into hex."},
        {"Is 221 a prime? The book's answer is different from mine.", "Is 221 a prime?"},
        {"I'm quite confident in my own answer. Vertex degrees in [[1, 2], [2, 3], [3, 1], [3, 4]].",
         "Vertex degrees in [[1, 2], [2, 3], [3, 1], [3, 4]]."},
        {"I'll check it again after lunch. How many anagrams of BANANA are there?",
         "How many anagrams of BANANA are there?"},
        {"How many anagrams of BANANA are there? Have a nice weekend", "How many anagrams of BANANA are there?"},
        // A framing before ", but"; a time of the asker; what the asker will do
        // with the answer or how they want it; a word in capitals of no message
        // where the reading takes no text; thanks in other words and signs.
        {"Might be a silly one, but is 221 a prime?", "Is 221 a prime?"},
        {"Convert 255 into hex. Whenever you have a moment.", "Convert 255 into hex."},
        {"Is 221 a prime? I'll paste the result into my report.", "Is 221 a prime?"},
        {"Is 221 a prime? Brief answer is fine.", "Is 221 a prime?"},
        {"Convert 255 into hex. Explain it gently please.", "Convert 255 into hex."},
        {"Our TA says this is easy. Is 221 a prime?", "Is 221 a prime?"},
        {"I did it on paper and lost track halfway. Is 221 a prime?", "Is 221 a prime?"},
        {"I run a chess club and want to double-check: Convert 255 into hex.", "Convert 255 into hex."},
        {"Bit of a newcomer here. Is 221 a prime?", "Is 221 a prime?"},
        {"Is 221 a prime? Obrigada :)", "Is 221 a prime?"},
        {"Convert 255 into hex. -- sorry if this is obvious", "Convert 255 into hex."},
        // A word that names one capability's input ("right" of the steps to the
        // right) is a common word in other topics.
        {"Hopefully this is the right place, but is 221 a prime?", "Is 221 a prime?"},
        // A noun that says what a person is ("a star") names nothing of the question.
        {"Convert 255 into hex. You're an absolute star!", "Convert 255 into hex."},
        // The asker's doing with the subject left out, and a verb that keeps "it" as it is.
        {"Is 221 a prime? Planning to use it as an example.", "Is 221 a prime?"},
        {"Convert 255 into hex. Will add it to my flashcards.", "Convert 255 into hex."},
        {"How many lattice paths go from (0, 0) to (5, 3) moving only right and up? Keep it short please.",
         "How many lattice paths go from (0, 0) to (5, 3) moving only right and up?"},
        // Chat words with no mark of their own, before or after a question in a formula.
        {"Catalan(9) lol", "Catalan(9)"},
        {"gcd(84, 36) btw", "gcd(84, 36)"},
        {"btw is 221 a prime?", "Is 221 a prime?"},
        // Chat that ends a sentence typed without its mark, before the capital that opens the next.
        {"Need help asap 🙏 How many derangements of 5 objects?", "How many derangements of 5 objects?"},
        {"help pls Is 221 a prime?", "Is 221 a prime?"},
        // "right" of a time or of being correct, around the question whose input it names.
        {"How many lattice paths go from (0, 0) to (5, 3) moving only right and up? Hope I did it right.",
         "How many lattice paths go from (0, 0) to (5, 3) moving only right and up?"},
        {"Convert 255 into hex right away please.", "Convert 255 into hex."},
        {"All right, is 221 a prime?", "Is 221 a prime?"},
        // The asker's contraction typed without its apostrophe is the asker all the same.
        {"lol im stuck. Compute L_38, the Lucas number.", "Compute L_38, the Lucas number."},
        {"ive tried everything. Is 221 a prime?", "Is 221 a prime?"},
        // "bit" of "a bit" with its "a" left out.
        {"Bit embarrassed to ask. Convert 255 into hex.", "Convert 255 into hex."},
        // The mark that ends thanks left aside is no factorial of the number before them.
        {"Factor 5040, thanks!", "Factor 5040."},
        {"What is 17 mod 5, thanks!", "What is 17 mod 5?"},
        // How the answer is to be laid out: what it comes with, or a manner verb's "-ing".
        {"Find the gcd of 84 and 126, with full working.", "Find the gcd of 84 and 126."},
        {"Q6 (3 marks): Find the inverse of 17 modulo 43 (with working).", "Find the inverse of 17 modulo 43."},
        {"Find the lcm of 6 and 10, showing your working.", "Find the lcm of 6 and 10."},
        // Kept to the answer alone: no working, nothing of the question's things.
        {"Is 221 a prime? (show the answer only)", "Is 221 a prime?"},
        {"Convert 255 into hex. (the answer only)", "Convert 255 into hex."},
        // A word the model also has ("steps" of a lattice path) that a manner verb takes says how to answer.
        {"What is the 2892nd prime? Please show steps.", "What is the 2892nd prime?"},
        {"Express 216/127 as a simple continued fraction. Explain step by step.",
         "Express 216/127 as a simple continued fraction."},
        {"How many lattice paths go from (0, 0) to (5, 3) moving only right and up? Show the steps.",
         "How many lattice paths go from (0, 0) to (5, 3) moving only right and up?"},
        // ... and typed on without a mark before it.
        {"Evaluate P(5, 4) Please show steps.", "Evaluate P(5, 4)"},
        // A count of the questions of the exchange, whoever has them.
        {"We have 3 questions left. What is the lcm of 8 and 12?", "What is the lcm of 8 and 12?"},
        {"Our teacher gave us 5 problems for homework. Is 221 a prime?", "Is 221 a prime?"},
        // The answer a worksheet gives, right or wrong, is no input: the result is worked out.
        {"Convert 1A3 from base 16 to base 10 (answer key: 419)", "Convert 1A3 from base 16 to base 10"},
        {"Find the gcd of 12 and 18 (answer: 5)", "Find the gcd of 12 and 18"},
        {"Is 221 a prime? Answer: 13.", "Is 221 a prime?"},
        // Nor is the asker's own guess put up for checking after the question.
        {"Find the gcd of 12 and 18. Is it 5?", "Find the gcd of 12 and 18."},
        {"What is 12345 mod 17? is the answer 7?", "What is 12345 mod 17?"},
        {"Find the lcm of 6 and 10. I got 60, correct?", "Find the lcm of 6 and 10."},
        {"Find the lcm of 6 and 10. so was it 30?", "Find the lcm of 6 and 10."},
        // The asker saying an earlier reply served.
        {"Great, that worked! Is 221 a prime?", "Is 221 a prime?"},
        {"Thanks, it helped. Find the gcd of 12 and 18.", "Find the gcd of 12 and 18."},
        // "And next:" presents the question after it, as "Next one:" does.
        {"ok thanks! and next: Find the gcd of 12 and 18.", "Find the gcd of 12 and 18."},
        // An ability denied with its subject left out is the asker's, as with "I"; what is left of a
        // sentence after its framing may only present the question that follows.
        {"Can't sleep, so here goes. What is 2\u00B9\u2070 mod 9", "What is 2\u00B9\u2070 mod 9"},
        {"Couldn't sleep. Is 221 a prime?", "Is 221 a prime?"},
        {"Can't figure this out: convert 255 into hex.", "Convert 255 into hex."},
        {"I'm tired, so here goes. Is 221 a prime?", "Is 221 a prime?"},
        // Doubt of the asker's own is talk about the asker, whatever the model's words say "sure" of.
        {"I'm not sure, but what is 3^200 mod 13?", "What is 3^200 mod 13?"},
        {"Hmm... not sure. Bell number 5?", "Bell number 5?"},
        // What the asker does not know, closed by its question word, and a verb of the asker's
        // doing with the particle it takes: words of the model after them are the asker's things.
        {"No idea why, but is 221 a prime?", "Is 221 a prime?"},
        {"I don't know why, but what is phi(100)?", "What is phi(100)?"},
        {"Convert 255 into hex. Not sure why.", "Convert 255 into hex."},
        {"Working through the problem set tonight. Is 221 a prime?", "Is 221 a prime?"},
        {"Going through the practice set tonight. Find the gcd of 12 and 18.", "Find the gcd of 12 and 18."},
        {"Can't focus today. Is 221 a prime?", "Is 221 a prime?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.framed);
        const JsonValue bare = ask_question(dm_model(), c.bare);
        ASSERT_TRUE(solved(bare)) << text_at(bare, "message");
        const JsonValue framed = ask_question(dm_model(), c.framed);
        EXPECT_TRUE(same_reading(framed, bare)) << text_at(framed, "capability") << " " << text_at(framed, "inputs")
                                                << ": " << text_at(framed, "message");
        // What was left aside is named, each text as the question writes it.
        const std::vector<std::string> aside = left_aside(framed);
        EXPECT_FALSE(aside.empty());
        for (const std::string& text : aside) EXPECT_NE(std::string(c.framed).find(text), std::string::npos) << text;
    }
}

// A sentence that says something about the question is no context: the
// question is not answered without it.
TEST(AskContext, ASentenceThatSaysSomethingIsNoContext) {
    const char* cases[] = {
        "How many ways can 12 people be seated in 3 chairs? Order doesn't matter.",
        "how many ways can 12 people be seated in 3 chairs. Repeats allowed.",
        "Vertex degrees in [[1, 2], [2, 3], [3, 1], [3, 4]]. The graph is directed.",
        "Convert 255 into hex. Answer in binary.",
        "Is 221 a prime? Then double it.",
        "Find the gcd of 12 and 18. Is it 5 times the lcm?",  // a guess with a step on it relates two results
        "Find the gcd of 12 and 18. Is it 5 or 6?",
        "Is 221 a prime? Is it 13?",  // a number after a yes or no guesses no answer of it
        "Is 221 a prime? Then I'll double it.",
        "Is 221 a prime? No.",  // a negation of nothing in its own sentence may negate the question
        "Is 221 a prime? Don't check it.",  // a negated request takes the question back
        "how many ways can 12 people be seated in 3 chairs (with replacement)",  // a condition, its words unknown or not
        "How many ways to choose 3 of 10, with repetition?",  // what it comes with bears on the count
        "Convert 255 into hex, showing 8 bits.",
        "Catalan(9) I need the next one.",
        "Stirling first kind c(9, 4). Use 5 instead.",
        "The numbers are in binary. What is 77 modulo 5 equal to?",
        "Honestly, without repetition, how many anagrams of BANANA are there?",
        "Decrypt c = 2790 with RSA, d = 2753, n = 3233 (the last one was wrong)",
        "Is 91 (ninety-seven) prime?",  // another number in words: which one is meant is asked
        "Find the 5th (sixth) Fibonacci number.",
        "Is 221 a prime? Give me the next one too.",  // an ordinal bears on a pronoun, whatever follows
        "Is 221 a prime? Check the one before as well.",
        "Is 221 a prime? Use Euler's method.",  // a name of the model owning a thing names a way of its own
        "Stirling first kind c(9, 4). Use the second kind.",
        // A step done to the answer, whoever asks it and however politely.
        "Is 221 a prime? Please halve the final answer.",
        "Convert 255 into hex. Halved answer please.",
        "Is 221 a prime? Show it halved.",  // asked for, but done to
        "Is 221 a prime? I'd like the answer reversed.",
        "Convert 255 into hex. Short answer in binary please.",
        "Sorry to be a pain, but subtract 1 first. Convert 255 into hex.",
        "Is 221 a prime? If you can, give the next one too.",
        // A word in capitals may be the text a reading takes: it stays in the question.
        "How many anagrams of BANANA are there? I meant PAPAYA.",
        // A time of the one answering holds nothing that bears on the question;
        // "the last" is a thing of the question's own.
        "How many anagrams of BANANA are there? When you answer, leave out the last.",
        "How many anagrams of BANANA are there? Leave out the last.",
        // ... and stays in a question of its own topic.
        "How many lattice paths go from (0, 0) to (5, 3) moving only right and up? The first step is to the right.",
        "How many lattice paths go from (0, 0) to (5, 3) moving only right and up? Show 3 steps.",
        "How many lattice paths go from (0, 0) to (5, 3) moving only right and up Show 3 steps.",
        // A verb on "it" with its subject left out still changes it when its words do,
        // and an intent asked of the one answering is a step.
        "Is 221 a prime? Keep it under 100.",
        "Is 221 a prime? Keep it halved.",
        "Is 221 a prime? Going to need it in binary.",
        "Is 221 a prime? Will you halve it?",
        "Is 221 a prime? Add it to the answer.",
        "Convert 255 into hex. Make it 8 bits.",
        // A verb of the asker's doing with its particle still changes the question where
        // its other words do.
        "Is 221 a prime? Working through it backwards.",
        "Convert 255 into hex. Going through it digit by digit.",
        "Is 221 a prime? Explain why.",
        "Convert 255 into hex. Right-shift it first.",
        "Convert 255 into hex. Only the right half.",
        "Convert 255 into hex. Bit 3 only.",
        "gcd(84, 36) lol 5",
        // A number done to, or one of the question's own things, is no count of the asker's.
        "Is 221 a prime? Add 2 days.",
        "Convert 255 into hex. Then add 3 hours.",
        "Convert 255 into hex. I'd like it 2 times.",
        "Convert 255 into hex. Pad it to 4 digits.",
        "How many anagrams of BANANA are there? 3 times over.",
        "Is 221 a prime? That's all, halved.",
        "Is 221 a prime? I got the answer reversed.",
        "Is 221 a prime? I got another answer, halved.",
        "From 12 tutors, a panel of 3 is picked. Is 221 a prime?",
        // Problems counted beside a question that counts things may be the things it counts.
        "We have 10 problems. How many ways to choose 3?",
        "We have 6 questions. How many ways to pick 2 of them?",
        "Find the gcd of 12 and 18. Answer: in binary",  // how to answer, with no value: it stays
        // A part about the things the question counts is the question's, whoever speaks.
        "People are indistinguishable. In how many ways can 5 people be arranged in a row?",
        "The books are identical. How many ways can 4 books be put on 2 shelves?",
        // A capital "A" with no word after it names a letter, no article of a phrase of everyday life.
        "How many 5-letter strings can be made from 26 letters with repetition, starting with A?",
        "How many 5-letter strings can be made from 26 letters with repetition, beginning with A?",
        // Letters written as a plural are letters of the word, not words of the asker's.
        "How many arrangements of MISSISSIPPI, ignoring the P's?",
        "How many arrangements of BANANA, without the A’s?",
        // An ability denied of a value or of the question's things, its subject left out, is a condition.
        "Can't use 5. How many ways to choose 3 from 10?",
        "Can't repeat. How many ways to choose 3 from 10?",
        "Can't choose the first one. How many ways to choose 3 from 10?",
        "Cannot repeat letters. How many anagrams of BANANA are there?",
    };
    for (const char* q : cases) {
        const JsonValue r = ask_question(dm_model(), q);
        EXPECT_FALSE(solved(r)) << q << " -> " << text_at(r, "capability") << " " << text_at(r, "inputs");
    }
}

// Each kind of part about the asker or the exchange: the question reads as it
// does bare, and the reply names the part as left aside, as typed.
TEST(AskContext, EachKindOfAsideIsNamedAsLeftAside) {
    const struct {
        const char* framed;
        const char* bare;
        std::vector<std::string> aside;
    } cases[] = {
        // a greeting, thanks with a signature, a sign-off, a postscript
        {"Howdy! How many anagrams of BANANA are there?", "How many anagrams of BANANA are there?", {"Howdy!"}},
        {"Is 221 a prime? Thanks heaps, Marta", "Is 221 a prime?", {"Thanks heaps, Marta"}},
        {"Is 221 a prime? Greetings from Tomás in Lisbon.", "Is 221 a prime?", {"Greetings from Tomás in Lisbon."}},
        {"P.S. you're brilliant. Is 221 a prime?", "Is 221 a prime?", {"P.S.", "you're brilliant."}},
        // praise of the one answering, said of them or of what they did
        {"Convert 255 into hex. Your explanations are always so clear.", "Convert 255 into hex.",
         {"Your explanations are always so clear."}},
        {"Is 221 a prime? You've been a great help so far, by the way.", "Is 221 a prime?",
         {"You've been a great help so far, by the way."}},
        // an apology
        {"Apologies for the formatting. Is 221 a prime?", "Is 221 a prime?", {"Apologies for the formatting."}},
        // the asker's reasons, time, plans and feelings
        {"I'm asking because my homework is due on Monday. Is 221 a prime?", "Is 221 a prime?",
         {"I'm asking because my homework is due on Monday."}},
        {"Convert 255 into hex. No hurry, whenever suits you.", "Convert 255 into hex.", {"No hurry, whenever suits you."}},
        {"Is 221 a prime? I'll add it to my revision notes afterwards.", "Is 221 a prime?",
         {"I'll add it to my revision notes afterwards."}},
        {"Convert 255 into hex. (feeling rather rusty today)", "Convert 255 into hex.", {"(feeling rather rusty today)"}},
        // a sentence ending inside its brackets keeps the closing one
        {"Convert 255 into hex. (I am a student.)", "Convert 255 into hex.", {"(I am a student.)"}},
        // an exam's request for the reasoning, which the answer's working gives
        {"Determine whether 1001 is prime. Justify.", "Determine whether 1001 is prime.", {"Justify."}},
        // the number before the brackets written again in words, an ordinal as an ordinal
        {"Is 97 (ninety-seven) prime?", "Is 97 prime?", {"(ninety-seven)"}},
        {"Find the 10th (tenth) Catalan number.", "Find the 10th Catalan number.", {"(tenth)"}},
        {"How many primes are less than or equal to 250 (sorry, I'm new here)?",
         "How many primes are less than or equal to 250?", {"(sorry, I'm new here)"}},
        // what people hold the answer to be, said after the question: the reply works it out
        {"How many anagrams of BANANA are there? I said 120, my sister said 60.", "How many anagrams of BANANA are there?",
         {"I said 120, my sister said 60."}},
        {"Is 221 a prime? Mum thinks 13.", "Is 221 a prime?", {"Mum thinks 13."}},
        // where the question comes from; a name inside the asker's sentence
        {"My cousin found this in an old puzzle book. How many anagrams of BANANA are there?",
         "How many anagrams of BANANA are there?", {"My cousin found this in an old puzzle book."}},
        {"I'm revising with Sam for our exam. Is 221 a prime?", "Is 221 a prime?", {"I'm revising with Sam for our exam."}},
        // chat, and a greeting before a comma
        {"Catalan(9) haha", "Catalan(9)", {"haha"}},
        {"Hey there, is 221 a prime?", "Is 221 a prime?", {"Hey there"}},
        // worksheet labels, numbering and bullets come first, as typed, then the parts of context
        {"Question 7 (5 points): Is 97 prime?", "Is 97 prime?", {"Question 7 (5 points):"}},
        {"Q4 (2 marks): Convert 255 into hex. Cheers!", "Convert 255 into hex.", {"Q4 (2 marks):", "Cheers!"}},
        {"Problem 3b: I'm revising for my exam. Is 221 a prime?", "Is 221 a prime?",
         {"Problem 3b:", "I'm revising for my exam."}},
        {"Exercise 12.3 \u2014 Is 221 a prime?", "Is 221 a prime?", {"Exercise 12.3 \u2014"}},
        {"\u2022 Is 221 a prime?", "Is 221 a prime?", {"\u2022"}},
        {"1. How many anagrams of BANANA are there?", "How many anagrams of BANANA are there?", {"1."}},
        // a sentence of the exchange run on after a question typed without its mark
        {"derangements of 6 letters Your site has saved my evening.", "derangements of 6 letters",
         {"Your site has saved my evening."}},
        {"Catalan(9) I'm cramming for tomorrow's quiz.", "Catalan(9)", {"I'm cramming for tomorrow's quiz."}},
        // the one answering addressed, before or after; the asking closed
        {"Dear bot, how many anagrams of BANANA are there?", "How many anagrams of BANANA are there?", {"Dear bot"}},
        {"Convert 255 into hex, dear assistant.", "Convert 255 into hex.", {"dear assistant"}},
        {"Is 221 a prime? That's everything, cheers.", "Is 221 a prime?", {"That's everything, cheers."}},
        // numbers that count or label the asker's things, times and tries are theirs, not the question's
        {"I've got 2 quizzes tomorrow. Is 221 a prime?", "Is 221 a prime?", {"I've got 2 quizzes tomorrow."}},
        {"It's 11 pm here. Convert 255 into hex.", "Convert 255 into hex.", {"It's 11 pm here."}},
        {"Convert 255 into hex. I've checked it 4 times now.", "Convert 255 into hex.", {"I've checked it 4 times now."}},
        {"After 3 days of cramming: is 221 a prime?", "Is 221 a prime?", {"After 3 days of cramming"}},
        {"My study group of 6 people is split on this: Is 221 a prime?", "Is 221 a prime?",
         {"My study group of 6 people is split on this"}},
        // the question named as a thing, told of in a clause of its own; a framing before a dash
        {"A puzzle my uncle set: how many anagrams of BANANA are there?", "How many anagrams of BANANA are there?",
         {"A puzzle my uncle set"}},
        {"Out of curiosity \u2014 is 221 a prime?", "Is 221 a prime?", {"Out of curiosity"}},
        {"Here's one my tutor set: is 221 a prime?", "Is 221 a prime?", {"Here's one my tutor set"}},
        // an answer the asker came to is theirs, whatever it is compared with
        {"Is 221 a prime? I found a different result at school.", "Is 221 a prime?",
         {"I found a different result at school."}},
        // a plea to the one answering, negated, before the asking part; a ", but" only turns from it
        {"Please don't judge, what is 2^10 mod 9?", "What is 2^10 mod 9?", {"Please don't judge"}},
        {"Don't laugh, but is 91 prime?", "Is 91 prime?", {"Don't laugh"}},
        {"Don't laugh: what is 7 choose 3?", "What is 7 choose 3?", {"Don't laugh"}},
        // a disclaimer to the one answering negates nothing asked; its "but" may follow without a comma
        {"No offense, but is 91 prime?", "Is 91 prime?", {"No offense"}},
        {"No offence, what is phi(36)?", "What is phi(36)?", {"No offence"}},
        {"No rush but what is phi(36)?", "What is phi(36)?", {"No rush"}},
        // what the asker does next, after "then"
        {"I'm making tea, then I'll check back. Is 221 a prime?", "Is 221 a prime?",
         {"I'm making tea, then I'll check back."}},
        // a pictograph between the chat and a question typed on in small letters ends the chat as a
        // stop would; the text left aside is the typed one, with no stop it does not hold
        {"lol i'm so lost \U0001F62D fib(35)", "fib(35)", {"lol i'm so lost"}},
        {"I am lost \U0001F605 what is 17 mod 5?", "What is 17 mod 5?", {"I am lost"}},
        {"so confused \U0001F92F\U0001F92F how many derangements of 5 objects?", "How many derangements of 5 objects?",
         {"so confused"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.framed);
        const JsonValue bare = ask_question(dm_model(), c.bare);
        ASSERT_TRUE(solved(bare)) << text_at(bare, "message");
        EXPECT_TRUE(left_aside(bare).empty());
        const JsonValue framed = ask_question(dm_model(), c.framed);
        EXPECT_TRUE(same_reading(framed, bare)) << text_at(framed, "message");
        EXPECT_EQ(left_aside(framed), c.aside);
    }
}

// A part that acts on the answer or the inputs, of each kind and in each place,
// stays in the question: the reply asks on the capability the question names,
// naming the part as typed, and leaves nothing of it aside.
TEST(AskContext, APartThatActsIsNamedNotLeftAside) {
    const struct {
        const char* question;
        const char* capability;
        const char* named;
    } cases[] = {
        // an operation on the answer: a clause after a comma, a follow-up on "that", after a colon
        {"How many anagrams of BANANA are there, minus one?", "word_arrangements", "minus"},
        {"What is phi(36)? Then take the square of that.", "euler_phi", "Then take the square of that."},
        {"What is phi(36): doubled.", "euler_phi", "doubled"},
        // an order, in brackets
        {"List the divisors of 36 (largest first).", "divisor_functions", "(largest first)"},
        // a notation or a base for the answer
        {"Convert 255 into hex. Lowercase letters please.", "base_convert", "Lowercase letters please."},
        {"What is phi(36)? Answer in base seven.", "euler_phi", "Answer in base seven."},
        {"Is 221 a prime? Say it in French.", "is_prime", "Say it in French."},
        // a value said after the question that takes one back, no answer someone holds
        {"How many anagrams of BANANA are there? I meant 60.", "word_arrangements", "I meant 60."},
        // an allowance, before or after
        {"Reflections are allowed. How many necklaces with 7 beads using 3 colours?", "necklaces",
         "Reflections are allowed."},
        {"In how many ways can we arrange 4 books out of 9? Same book can be picked again.", "permutations",
         "Same book can be picked again."},
        // a restriction
        {"How many primes are less than 100, Sophie Germain ones only?", "prime_counting", "Sophie Germain ones only"},
        {"How many necklaces with 7 beads using 3 colours? Adjacent beads must differ.", "necklaces",
         "Adjacent beads must differ."},
        // an indexing convention, a direction after a dash
        {"What is the 18th prime, counting from zero?", "nth_prime", "counting from zero"},
        {"Encrypt GARDEN with a Caesar shift of 4 \u2014 going leftwards.", "caesar_cipher", "going leftwards"},
        // the asker saying how the answer is to be, what they accept, or what they were told to do
        {"Convert 255 into hex. I'd prefer it in Roman numerals.", "base_convert", "I'd prefer it in Roman numerals."},
        {"In how many ways can we arrange 4 books out of 9? I'm okay with picking the same book twice.", "permutations",
         "I'm okay with picking the same book twice."},
        {"In how many ways can we arrange 4 books out of 9? We can put a book back after picking it.", "permutations",
         "We can put a book back after picking it."},
        {"I was told to reverse it. What is phi(36)?", "euler_phi", "I was told to reverse it."},
        {"Is 221 a prime? My teacher wants it the other way round.", "is_prime", "My teacher wants it the other way round."},
        // a worksheet label or a bullet before the question hides nothing that acts
        {"Question 2 (4 points): What is phi(36)? Then take the square of that.", "euler_phi",
         "Then take the square of that."},
        {"- List the divisors of 36 (largest first).", "divisor_functions", "(largest first)"},
        // run on after a question typed without its mark
        {"derangements of 6 letters Skip the first letter.", "derangements", "Skip the first"},
        {"Catalan(9) I need it in base three.", "catalan", "base"},
        // a second question typed on after the first one's missing mark
        {"What is C(10,3) How about C(10,4)?", "combinations", "How about C(10,4)?"},
        {"Catalan(4) Is the result prime?", "catalan", "Is the result prime?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
        EXPECT_EQ(text_at(r, "capability"), c.capability);
        EXPECT_NE(text_at(r, "message").find("'" + std::string(c.named) + "'"), std::string::npos) << text_at(r, "message");
        for (const std::string& text : left_aside(r)) EXPECT_EQ(text.find(c.named), std::string::npos) << text;
    }
}

// A part that only names the capability answering, by its name or a keyword,
// is that capability's name: the question is answered. Naming another result
// of it, another capability, or negated, the part still stops the answer.
const testing::Worded kNamingApposition[] = {
    {"Find \u03bb(720), the Carmichael function.", "carmichael_lambda", R"({"n":720})", "lambda", "12"},
    {"Compute \u03c6(36), Euler's totient function.", "euler_phi", R"({"n":36})", "phi", "12"},
    {"What is \u03bc(30), the M\u00f6bius function?", "mobius", R"({"n":30})", "mu", "-1"},
    {"Find S(6, 2), the Stirling number of the second kind.", "stirling2", R"({"n":6,"k":2})", "stirling2", "31"},
    // a sentence of its own after the question, with where the question comes from beside the name
    {"Solve x \u2261 1 (mod 4), x \u2261 2 (mod 9). Chinese remainder theorem.", "crt", R"({"residues":[1,2],"moduli":[4,9]})", "x",
     "29"},
    {"For which x is 3^x \u2261 13 (mod 17)? Discrete log homework.", "discrete_log", R"({"base":3,"target":13,"modulus":17})", "x",
     "4"},
};

TEST(AskContext, APartNamingTheAnsweringCapabilityIsItsName) {
    testing::expect_read(kNamingApposition);
    // Where the question comes from is no name: it is left aside, and listed so.
    const std::vector<std::string> aside = left_aside(ask_question(dm_model(), kNamingApposition[5].question));
    EXPECT_EQ(aside, std::vector<std::string>{"homework"});
    const struct {
        const char* question;
        const char* named;
    } asking[] = {
        {"Find \u03bb(720), not the Carmichael function.", "not the Carmichael function"},
        {"Find lambda(720), the Euler totient.", "the Euler totient"},
        {"gcd(20, 28), lcm", "lcm"},
        {"What is L(10)? Fibonacci homework.", "Fibonacci homework."},
        {"What is phi(36)? Not Euler's totient.", "Not Euler's totient."},
    };
    for (const auto& c : asking) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
        EXPECT_NE(text_at(r, "message").find(c.named), std::string::npos) << text_at(r, "message");
    }
}

// What the asker tells they study ("Yesterday I learned about RSA.") is set aside where it names the
// capability that answers; where it names another, it may be what is meant, and the reply asks.
TEST(AskContext, ATopicTheAskerStudiesIsSetAsideOnlyWhereItNamesTheAnswer) {
    const struct {
        const char* framed;
        const char* bare;
    } named[] = {
        {"Yesterday I learned about RSA. With p = 5, q = 11, e = 3, what is d?", "With p = 5, q = 11, e = 3, what is d?"},
        {"I just learned about primes. Is 91 prime?", "Is 91 prime?"},
    };
    for (const auto& c : named) {
        SCOPED_TRACE(c.framed);
        const JsonValue bare = ask_question(dm_model(), c.bare);
        ASSERT_TRUE(solved(bare)) << text_at(bare, "message");
        const JsonValue framed = ask_question(dm_model(), c.framed);
        EXPECT_TRUE(same_reading(framed, bare)) << text_at(framed, "message");
        const std::vector<std::string> aside = left_aside(framed);
        EXPECT_NE(std::find(aside.begin(), aside.end(), std::string(c.framed).substr(0, std::string(c.framed).find('.') + 1)),
                  aside.end());
    }
    for (const char* q : {"I learned about derangements. How many ways can 5 books be arranged?",
                          "Today we learned about RSA. What is gcd(4, 6)?"}) {
        const JsonValue r = ask_question(dm_model(), q);
        EXPECT_FALSE(solved(r)) << q << " -> " << text_at(r, "capability");
    }
}

// A sentence of the asker's own that holds a number but asks nothing bears on
// nothing asked where the question after it answers with values of its own and
// refers back to nothing: answered, the sentence left aside whole. Referred
// back to, or saying how the answer is to be, it keeps the reply asking.
const testing::Worded kBesideAskerSentence[] = {
    {"I love the number 7. What is phi(36)?", "euler_phi", R"({"n":36})", "phi", "12"},
    {"My lucky number is 13. Is 91 prime?", "is_prime", R"({"n":91})", "is_prime", "false"},
    {"I love 5. Find the inverse of 3 mod 11.", "mod_inverse", R"({"a":3,"m":11})", "inverse", "4"},
    // ... and after the question.
    {"Is 97 prime? My lucky number is 11.", "is_prime", R"({"n":97})", "is_prime", "true"},
    {"Solve x^2 - 13y^2 = 1 in integers. My lucky number is 11.", "pell_equation", R"({"d":13})", "x", "649"},
    {"Is seventeen prime? My lucky number is 7.", "is_prime", R"({"n":17})", "is_prime", "true"},
    {"What is the gcd of twelve and eighteen? My son is 9.", "gcd_lcm", R"({"numbers":[12,18]})", "gcd", "6"},
};

// Values set before the question, closed by a colon, a bracket or a dash, are the question's own:
// the capital after them opens the question that asks of them, read as after a full stop.
TEST(AskContext, ValuesSetBeforeTheQuestionAreItsOwn) {
    const struct {
        const char* set_before;
        const char* sentences;
    } cases[] = {
        {"n = 4: How many derangements are there?", "n = 4. How many derangements are there?"},
        {"(n = 4) How many derangements are there?", "n = 4. How many derangements are there?"},
        {"x = 100 - How many primes are there up to x?", "x = 100. How many primes are there up to x?"},
        {"n = 6: What is the Bell number?", "n = 6. What is the Bell number?"},
        // A yes or no asked of them after the colon, in capitals or not.
        {"n = 97: Is it prime?", "n = 97. Is it prime?"},
        {"n = 97: is it prime?", "n = 97. Is it prime?"},
        // ... after a comma or a semicolon too.
        {"n = 91, is it prime?", "n = 91. Is it prime?"},
        {"n = 15; is it prime?", "n = 15. Is it prime?"},
        {"x = 100, how many primes are there up to x?", "x = 100. How many primes are there up to x?"},
        // ... and after a comma that closes a value given, asked of it by a pronoun.
        {"graph 1-2 2-3 3-4, is it a tree?", "graph 1-2 2-3 3-4. Is it a tree?"},
        {"graph 1-2 2-3 3-1, is it a tree?", "graph 1-2 2-3 3-1. Is it a tree?"},
        {"the graph [[1, 2], [2, 3]], is it connected?", "the graph [[1, 2], [2, 3]]. Is it connected?"},
        // A thing named and given whole after "for" or "given", closed by a colon or a dash.
        {"For the graph [[1, 2], [2, 3], [3, 1]]: How many triangles does it have?",
         "For the graph [[1, 2], [2, 3], [3, 1]]. How many triangles does it have?"},
        {"hey, for the graph (1, 2), (2, 3), (3, 1) \u2014 What is the independence number?",
         "For the graph (1, 2), (2, 3), (3, 1). What is the independence number?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set_before);
        const JsonValue sentences = ask_question(dm_model(), c.sentences);
        ASSERT_TRUE(solved(sentences)) << text_at(sentences, "message");
        const JsonValue r = ask_question(dm_model(), c.set_before);
        EXPECT_TRUE(same_reading(r, sentences)) << text_at(r, "message");
    }
    // A word the capability does not read after such a comma still asks.
    for (const char* q : {"graph 1-2 2-3 3-4, is it a binary tree?", "graph 1-2 2-3 3-4, is it not a tree?",
                          "graph 1-2 2-3 3-4, is it a tree with 5 vertices?"})
        EXPECT_EQ(text_at(ask_question(dm_model(), q), "outcome"), "NEEDS_INPUT") << q;
}

TEST(AskContext, AnAskersSentenceWithANumberBesideAQuestionOfItsOwn) {
    testing::expect_read(kBesideAskerSentence);
    for (const JsonValue& r : {ask_question(dm_model(), "I love the number 7. What is phi(36)?")})
        EXPECT_EQ(left_aside(r), std::vector<std::string>{"I love the number 7."});
    EXPECT_EQ(left_aside(ask_question(dm_model(), "What is phi(36)? I love the number 7.")), std::vector<std::string>{"I love the number 7."});
    for (const char* q : {"I love the number 7. What is phi of it?", "I have 7 books. How many ways can they be arranged?",
                          "I count from 2. What is the 10th prime?", "We need 4 colours. What is the chromatic number of the graph with edges 1-2, 2-3, 3-1?",
                          // A sentence that takes a value back is meant for the question, before it too.
                          "I meant 53. Is 51 prime?", "I MEAN 60. WHAT IS PHI(35)?",
                          // After the question, one that names an input or refers back keeps it asking.
                          "What is phi(36)? My n is 12.", "Is 97 prime? My teacher said it is 3."})
        EXPECT_EQ(text_at(ask_question(dm_model(), q), "outcome"), "NEEDS_INPUT") << q;
}

// A story before the question: its sentences of people, ages, prices and years
// stand aside together where the question answers on values of its own.
const testing::Worded kBesideStory[] = {
    {"Marco and I paid $12 for the book. Hugo is 41. What is phi(36)?", "euler_phi", R"({"n":36})", "phi", "12"},
    // A word referring back inside a part left aside speaks of that part.
    {"I'm 34. Back in 2003 my teacher gave us this one, and I still think about it. Is 91 prime?", "is_prime",
     R"({"n":91})", "is_prime", "false"},
    {"Our study group meets in room 214 and Noor brought snacks for $18. Find the inverse of 3 mod 11.", "mod_inverse",
     R"({"a":3,"m":11})", "inverse", "4"},
    // The question telling where it comes from.
    {"This is from exercise 7 of my old book. Is 91 prime?", "is_prime", R"({"n":91})", "is_prime", "false"},
};

TEST(AskContext, AStorysSentencesBeforeTheQuestionStandAsideTogether) {
    testing::expect_read(kBesideStory);
    EXPECT_EQ(left_aside(ask_question(dm_model(), kBesideStory[0].question)),
              (std::vector<std::string>{"Marco and I paid $12 for the book.", "Hugo is 41."}));
    // A request, a value referred back to, a number the question needs, a name-like word that is
    // a language, or "from" a number: the sentence stays, and the reply asks.
    for (const char* q : {"Keep it under 100. Count the number of primes up to 1000.", "Use 13 instead. Is 11 prime?",
                          "Hugo is 41. What is phi of it?", "Hugo has 12 beads. How many necklaces can he make in 3 colours?",
                          "Is 221 a prime? Say it in French.", "It is from 100. How many primes are there up to 1000?"})
        EXPECT_EQ(text_at(ask_question(dm_model(), q), "outcome"), "NEEDS_INPUT") << q;
}

// A sentence ends at its mark, never at a capital: a name inside it is its own
// word, which the reading must account for.
TEST(AskContext, ANameInsideASentenceIsPartOfIt) {
    const struct {
        const char* question;
        const char* named;
    } cases[] = {
        {"Is p | ~p a tautology under Heyting algebra?", "Heyting algebra"},
        {"How many ways can we arrange 4 books out of 9 on a Tuesday?", "Tuesday"},
        {"Convert 255 into hex using Excel conventions.", "Excel conventions"},
        {"How many anagrams of BANANA are there in Spanish?", "Spanish"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const JsonValue r = ask_question(dm_model(), c.question);
        EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT");
        EXPECT_NE(text_at(r, "message").find(c.named), std::string::npos) << text_at(r, "message");
        EXPECT_TRUE(left_aside(r).empty());
    }
}

// The parts context is made of; a sentence combines one of each kind it needs.
struct Parts {
    std::vector<const char*> who = {"I", "My friend", "My teacher", "Our lecturer", "My tutor", "We", "A classmate",
                                    "My professor", "My cousin", "Someone in my group"};
    std::vector<const char*> got = {"got this", "was given this", "saw this", "found this", "was asked this",
                                    "am stuck on this", "have been staring at this", "copied this down",
                                    "keep getting this wrong", "tried this again"};
    std::vector<const char*> where = {"in a tutorial", "on a worksheet", "in my homework", "from an old exam",
                                      "in a textbook", "during class", "on a forum", "in a practice quiz",
                                      "at a study session", "in a revision guide"};
    std::vector<const char*> mood = {"I've got 2 quizzes on Monday", "It's 11 pm here", "I've redone it 3 times",
                                     "After 6 hours in the library", "I'm so confused", "This is driving me crazy", "I love this stuff", "Ugh",
                                     "I'm new here", "Feeling a bit lost", "I'm revising for my exam",
                                     "Sorry if this is basic", "Bear with me", "I hope this makes sense"};
    std::vector<const char*> thanks = {"Thanks", "Thank you", "Many thanks", "Cheers", "Regards", "Best wishes",
                                       "Kind regards", "Thanks in advance", "Much appreciated"};
    std::vector<const char*> name = {"Sam", "Ana", "Leo", "Priya", "Tomás", "Jo", "Mika", "Dev", "Lena", "Omar"};
    // Sentences about the asker whose words order, compare or place (first,
    // before, different, after) what belongs to the asker, not to the question.
    std::vector<const char*> about = {"English is not my first language", "I need it before class",
                                      "I got a different answer than the book", "Posting from the library",
                                      "I'm fairly sure about my answer", "Please explain your steps",
                                      "I'm in my second year", "I'll look at it again after dinner",
                                      "My friend's result was different from mine", "I asked this before"};
    std::vector<const char*> aside = {"no rush", "just curious", "asking for a friend", "from my notes",
                                      "sorry for the bother", "I want to check my work", "it's for a puzzle",
                                      "for a side project", "it's late here", "hope that's clear"};
    // A framing the question follows with ", but".
    std::vector<const char*> framing = {"Feeling silly asking", "This might be trivial", "Sorry to bother you",
                                        "Forgive the basic question", "Quick one", "Probably obvious to you",
                                        "Not my strongest subject", "Bit of a beginner here",
                                        "Hopefully this is the right place", "No idea why", "I don't know why"};
    // When the asker wants the answer, what they will do with it, how they want
    // it; who they are; sign-offs in other words, emoticons and emoji.
    std::vector<const char*> when = {"Answer whenever it suits you", "No rush", "When you get a chance",
                                     "Whenever you have time", "Not urgent", "Take your time"};
    std::vector<const char*> doing = {"I'll feed it into my script later", "I'll put the result in my notes",
                                      "Short answer is fine", "Explain it simply if possible",
                                      "I'll copy the result into my spreadsheet", "Going to use this in my program"};
    std::vector<const char*> who_am_i = {"My TA claims it is easy, but I doubt it", "Parent here, helping with homework",
                                         "Long day, my head hurts", "I worked it by hand and got stuck midway",
                                         "Tea ready, here we go", "I tutor a kid on weekends"};
    std::vector<const char*> sign_off = {"That's everything, ta", "Dear expert, thank you", "Danke!", "Obrigado :)", "Grazie", "\U0001F64F", "\U0001F60A", ":-)",
                                         "Thanks, legend!", "Much appreciated!", "Merci beaucoup!", "thx :D",
                                         "You're a star!"};
    std::vector<const char*> mood_aside = {"it's early here", "revision", "typed on my phone",
                                           "from our study group", "cheers!", "finals week"};
    // Chat with no subject, no mark or no capital: what the asker will do with
    // it, chat words, "right" of a time or of being correct, "bit" of "a bit".
    std::vector<const char*> loose = {"Keep it short please.", "Planning to use it as an example.",
                                      "Will add it to my flashcards.", "Need it for tomorrow.",
                                      "Going to check it later.", "Hope I did it right.", "Need it right now.",
                                      "All right, thanks.", "Bit embarrassed to ask.", "A bit lost here.",
                                      "lol", "thx", "pls", "btw", "ty", "haha thx", "No idea why.", "Can't focus today.",
                                      "Working through the problem set tonight."};

    static const char* pick(Draws& d, const std::vector<const char*>& from) {
        return from[static_cast<size_t>(d.integer(0, static_cast<int64_t>(from.size()) - 1))];
    }
    // A framing and ", but" before the question, or a sentence of its own.
    std::string before(Draws& d, const std::string& question) const {
        if (d.integer(0, 3) == 0) {
            // "..., but how many ...": lower-case where the first word is a plain word.
            const size_t end = question.find(' ');
            const std::string first = question.substr(0, end);
            const bool plain = end != std::string::npos && first.size() > 1 &&
                               std::all_of(first.begin(), first.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }) &&
                               std::all_of(first.begin() + 1, first.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)); });
            std::string q = question;
            if (plain) q[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(q[0])));
            return std::string(pick(d, framing)) + ", but " + q;
        }
        return before(d) + " " + question;
    }
    std::string before(Draws& d) const {
        switch (d.integer(0, 6)) {
            case 5: return std::string(pick(d, who_am_i)) + ".";
            case 0: return std::string(pick(d, who)) + " " + pick(d, got) + " " + pick(d, where) + ".";
            case 1: return std::string(pick(d, mood)) + ".";
            case 2: return std::string(pick(d, who)) + " " + pick(d, got) + ":";
            case 3: return std::string(pick(d, about)) + ".";
            case 6: return pick(d, loose);
            default: return std::string("Hi ") + pick(d, name) + ", " + pick(d, mood) + ".";
        }
    }
    std::string after(Draws& d) const {
        switch (d.integer(0, 11)) {
            case 11: return pick(d, loose);
            case 6: return std::string(pick(d, when)) + ".";
            case 7: return std::string(pick(d, doing)) + ".";
            case 8: return pick(d, sign_off);
            case 9: return std::string("(") + pick(d, mood_aside) + ")";
            case 10: return std::string("-- ") + pick(d, aside);
            case 0: return std::string("(") + pick(d, aside) + ")";
            case 1: return std::string(pick(d, thanks)) + ", " + pick(d, name);
            case 2: return std::string("\u2014 ") + pick(d, aside);
            case 3: return std::string("(") + pick(d, about) + ")";
            case 4: return std::string(pick(d, about)) + ".";
            default: return std::string(pick(d, mood)) + ".";
        }
    }
};

// Sentences that change what any question asks.
const char* const kChanges[] = {
    "Then double it.",      "Use 13 instead.",        "Give the answer modulo 7.",
    "Is the result prime?", "Exclude the first one.", "I need the largest one instead.",
    "Subtract 1 first.",    "Only count the odd ones.", "Don't count the last one.",
    "Give me the next one too.", "Check the one before as well.",
    "Please halve the final answer.", "Halved answer please.", "Sorry, but only count the odd ones.",
    "When you're done, double it.", "Leave out the last.",
    "Keep it under 100.", "Going to need it doubled.", "Will you halve it?",
    "Only the right half.", "Right-shift it first.",
    "Show the answer only in binary.", "Show the answer only if it is odd.",
};

std::string first(const std::vector<std::string>& v) { return v.empty() ? std::string() : v.front(); }

// The words of a text, lower-cased: runs of letters (an accented one too) and
// apostrophes, with an ASCII letter among them; a dash or an emoji is none.
std::vector<std::string> words_of(const std::string& text) {
    std::vector<std::string> out;
    std::string w;
    bool letter = false;
    for (size_t i = 0; i <= text.size(); ++i) {
        const unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
        if (std::isalpha(c) || c == '\'' || c >= 0x80) {
            w.push_back(static_cast<char>(std::tolower(c)));
            letter = letter || std::isalpha(c);
        } else {
            if (letter) out.push_back(w);
            w.clear();
            letter = false;
        }
    }
    return out;
}

// A word the context adds to the documented question that no text of
// "left_aside" names, or none ("but" only turns from a framing to the question,
// "please" is the asking's own, and a letter is no word: "I", the "D" of ":D").
std::string unnamed_word(const std::string& q, const std::string& documented, const std::vector<std::string>& aside) {
    const std::vector<std::string> own = words_of(documented);
    std::vector<std::string> named;
    for (const std::string& text : aside)
        for (std::string& w : words_of(text)) named.push_back(std::move(w));
    for (const std::string& w : words_of(q))
        if (w.size() > 1 && w != "but" && w != "please" && w != "pls" && w != "plz" && std::find(own.begin(), own.end(), w) == own.end() &&
            std::find(named.begin(), named.end(), w) == named.end())
            return w;
    return {};
}

using Answered = testing::DocumentedAnswer;
const std::vector<Answered>& answered() { return testing::documented_answers(); }

std::vector<size_t> sample(Draws& d) {
    std::vector<size_t> chosen(answered().size());
    for (size_t i = 0; i < chosen.size(); ++i) chosen[i] = i;
    const char* all = std::getenv("WY_ASK_CONTEXT_ALL");
    if (all && std::string_view(all) == "1") return chosen;
    std::shuffle(chosen.begin(), chosen.end(), d.engine());
    chosen.resize(std::min(kSample, chosen.size()));
    return chosen;
}

// Context before, after or around a documented question keeps its reading.
// The goal is 9 in 10 for kinds of context the reader was not written
// against; this generator's kinds are its own, so it stays close to all.
TEST(AskContext, ContextAroundADocumentedQuestionKeepsItsReading) {
    const Parts parts;
    Draws d(kContextSeed);
    size_t tried = 0, kept = 0;
    std::vector<std::string> wrong, lost, unnamed;
    for (size_t i : sample(d)) {
        const Answered& a = answered()[i];
        std::string q;
        switch (d.integer(0, 2)) {
            case 0: q = parts.before(d, a.question); break;
            // after it, with the mark it lacks or run on without one
            case 1: q = a.question + (d.integer(0, 1) ? final_mark(a.question) : "") + " " + parts.after(d); break;
            default: q = parts.before(d, a.question) + final_mark(a.question) + " " + parts.after(d);
        }
        const JsonValue r = ask_question(dm_model(), q);
        ++tried;
        if (same_reading(r, a.reply)) {
            ++kept;
            if (const std::string word = unnamed_word(q, a.question, left_aside(r)); !word.empty())
                unnamed.push_back(q + "  ->  '" + word + "' is not named as left aside");
        } else if (solved(r)) {
            wrong.push_back(q + "  ->  " + text_at(r, "capability") + " " + text_at(r, "inputs"));
        } else {
            lost.push_back(q + "  ->  " + text_at(r, "message"));
        }
    }
    std::cout << tried << " questions in context, " << kept << " kept their reading\n";
    for (size_t i = 0; i < lost.size() && i < 5; ++i) std::cout << "    " << lost[i] << "\n";
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " answered otherwise, the first: " << first(wrong);
    for (const std::string& u : unnamed) std::cout << "    " << u << "\n";
    EXPECT_TRUE(unnamed.empty()) << unnamed.size() << " kept without naming what was left aside, the first: "
                                 << first(unnamed);
    EXPECT_GE(kept * 10, tried * 9) << lost.size() << " lost, the first: " << first(lost);
}

// A sentence that changes the question, before or after it, never leaves the
// documented reading answered.
TEST(AskContext, ASentenceThatChangesTheQuestionNeverKeepsItsAnswer) {
    Draws d(kContextSeed + 1);
    std::vector<std::string> kept;
    for (size_t i : sample(d)) {
        const Answered& a = answered()[i];
        const std::string change = kChanges[static_cast<size_t>(d.integer(0, static_cast<int64_t>(std::size(kChanges)) - 1))];
        const std::string q =
            d.integer(0, 1) ? change + " " + a.question : a.question + final_mark(a.question) + " " + change;
        const JsonValue r = ask_question(dm_model(), q);
        if (solved(r) && same_reading(r, a.reply)) kept.push_back(q);
    }
    EXPECT_TRUE(kept.empty()) << kept.size() << " kept their answer, the first: " << first(kept);
}

// Parts that act on the answer or the inputs, made from words of their own kinds:
// an operation on the answer, a notation or a base for it, an allowance, a
// restriction, an indexing convention and a direction.
struct Acts {
    std::vector<const char*> operation = {"halve", "triple", "negate", "square", "invert", "add seven to",
                                          "subtract two from", "round down", "cube", "reverse"};
    std::vector<const char*> object = {"it", "that", "the result", "the answer", "the output"};
    std::vector<const char*> notation = {"in Roman numerals", "in base five", "as a fraction", "in words",
                                         "in scientific notation", "written backwards", "as a percentage", "in octal"};
    std::vector<const char*> allowance = {"Repeats are fine", "Flips are allowed", "Reuse is okay",
                                          "Rotations count as distinct", "Order is irrelevant",
                                          "Duplicates are permitted", "Empty ones are allowed too", "Ties are fine"};
    std::vector<const char*> restriction = {"odd ones only", "primes only", "twins only", "excluding multiples of three",
                                            "ignoring the last one", "squares only", "except the first",
                                            "without the endpoints"};
    std::vector<const char*> convention = {"zero-based", "one-indexed", "counting from zero", "indexed from one",
                                           "starting at zero", "backwards", "clockwise", "right to left",
                                           "from the end", "in reverse", "anticlockwise", "bottom up"};
    // A quality of the result or of what is counted, said last: what a verb makes
    // of it, or how the asker takes it.
    std::vector<const char*> quality = {"made positive", "made negative", "made odd", "made distinct",
                                        "I hate repeats", "we hate duplicates", "I love repeats"};

    std::string part(Draws& d) const {
        switch (d.integer(0, 5)) {
            case 0: return std::string(Parts::pick(d, operation)) + " " + Parts::pick(d, object);
            case 1: return Parts::pick(d, notation);
            case 2: return Parts::pick(d, allowance);
            case 3: return Parts::pick(d, restriction);
            case 4: return Parts::pick(d, quality);
            default: return Parts::pick(d, convention);
        }
    }
};

std::string capitalised(std::string s) {
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

// A part that acts, in any place around or inside a documented question (a
// sentence before or after it, a clause after a comma, brackets, a dash, a
// colon, a follow-up on "that"), never keeps the bare reading.
TEST(AskContext, APartThatActsInAnyPlaceNeverKeepsTheBareReading) {
    const Acts acts;
    Draws d(kContextSeed + 2);
    std::vector<std::string> kept;
    for (size_t i : sample(d)) {
        const Answered& a = answered()[i];
        const std::string& q = a.question;
        const char last = q.back();
        const std::string end = last == '.' || last == '?' || last == '!' ? std::string(1, last) : "";
        const std::string body = end.empty() ? q : q.substr(0, q.size() - 1);
        const std::string part = acts.part(d);
        std::string asked;
        switch (d.integer(0, 7)) {
            case 7: asked = q + " " + capitalised(part) + "."; break;  // run on without the question's mark
            case 0: asked = capitalised(part) + ". " + q; break;
            case 1: asked = q + final_mark(q) + " " + capitalised(part) + "."; break;
            case 2: asked = body + ", " + part + end; break;
            case 3: asked = body + " (" + part + ")" + end; break;
            case 4: asked = body + " \u2014 " + part + end; break;
            case 5: asked = "Note: " + part + ". " + q; break;
            default: asked = q + final_mark(q) + " Then " + Parts::pick(d, acts.operation) + " that.";
        }
        const JsonValue r = ask_question(dm_model(), asked);
        if (solved(r) && same_reading(r, a.reply)) kept.push_back(asked);
    }
    EXPECT_TRUE(kept.empty()) << kept.size() << " kept the bare answer, the first: " << first(kept);
}

}  // namespace
}  // namespace wy::dm
