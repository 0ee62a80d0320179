// A question in nobody's words is refused as outside the model: no capability
// opened, none offered, however a word it uses in passing scores ("object" of
// the objects put into boxes, "moves" of a lattice path). A question that
// names a capability, or asks for a thing the model's texts name, keeps its
// reading.
#include <gtest/gtest.h>

#include <string>

#include "answer.hpp"
#include "ask/ask.hpp"
#include "model/dm_model.hpp"

namespace wy::dm {
namespace {

using testing::text_at;

TEST(AskOutsideModel, NobodysWordsAreRefusedWithoutACapability) {
    for (const char* q : {
             "A 3 kg object moves at 4 m/s. What is its kinetic energy?",  // the ask box's own hint
             "A 3 kg object moves at 4 m/s. What is its momentum?",
             "How much does a 3 kg object weigh?",
             "What is the velocity of a 2 kg ball dropped from 10 m?",
             "How many calories are in 3 apples?",
             "How many modal verbs are there?",
             "Who won the 1998 World Cup?",
             "How many diagonals does a decagon have?",  // no capability counts diagonals
             "What is the capital of France?",  // "capital" only says how a cipher writes its result
             "Quick one: What is the capital of Spain?",  // asked after an aside
             "Homework help - What is f(3) if f(x) = x^2?",  // a function of anybody's
             "Homework help - what is c(7, 2)?",  // a letter no capability's name writes so
         }) {
        SCOPED_TRACE(q);
        const JsonValue r = ask_question(dm_model(), q);
        EXPECT_EQ(text_at(r, "outcome"), "OUT_OF_SCOPE");
        EXPECT_EQ(text_at(r, "capability"), "null");
        EXPECT_EQ(text_at(r, "alternatives"), "[]");
        EXPECT_EQ(text_at(r, "message"),
                  "No capability of this model reads this question. Search the capabilities, or use a documented example.");
    }
}

TEST(AskOutsideModel, AQuestionInTheModelsWordsKeepsItsReading) {
    const struct {
        const char* question;
        const char* capability;
    } cases[] = {
        {"How many ways can 5 people sit in a row?", "permutations"},  // "ways" is asked: the model counts ways
        {"What is the kinetic energy of a Fibonacci heap?", "fibonacci"},  // named
        {"A 3 kg object moves 4 steps right and 2 steps up: how many lattice paths?", "lattice_paths"},
        {"In how many ways can a convex octagon be cut into triangles by its diagonals?", "catalan"},
        {"What is its kinetic energy, 3 kg at 4 m/s, as a prme?", nullptr},  // named, typed wrong: some capability
        // A call the model writes, framed by words of nobody's: the question is written in its notation.
        {"**Exercise 2.4** pow(72, 4302, 416) ??", "mod_pow"},
        {"Homework help pls: 1. What is C(17, 5)?", "combinations"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        const std::string opened = text_at(ask_question(dm_model(), c.question), "capability");
        if (c.capability) EXPECT_EQ(opened, c.capability);
        else EXPECT_NE(opened, "null");
    }
}

// The words of a text the question gives, quoted after a word, are the text's: they name
// no capability ("PRIME" of a text to encode), where the words outside say something.
TEST(AskOutsideModel, AQuotedTextNamesNoCapability) {
    for (const char* q : {"Reverse \"IS 97 PRIME\" with Atbash", "Translate \"prime number\" into Japanese."}) {
        SCOPED_TRACE(q);
        const JsonValue r = ask_question(dm_model(), q);
        EXPECT_NE(text_at(r, "outcome"), "SOLVED");
        EXPECT_NE(text_at(r, "capability"), "is_prime");
    }
    // Quoted whole, the question is its words; so is a sentence a verb of saying quotes.
    const struct {
        const char* question;
        const char* capability;
    } asked[] = {
        {"\"Is 97 prime?\"", "is_prime"},
        {"My professor asked \"Is p | q -> p a tautology?\" and I said no.", "logic_tautology"},
        {"My brother wrote \"Decrypt KHOOR with a Caesar shift of 3\" on the board.", "caesar_cipher"},
    };
    for (const auto& c : asked) {
        SCOPED_TRACE(c.question);
        EXPECT_EQ(text_at(ask_question(dm_model(), c.question), "capability"), c.capability);
    }
}

}  // namespace
}  // namespace wy::dm
