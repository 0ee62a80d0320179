// Numbers written in words, and words that only look like them: an ordinal
// word, and a number word written as a possessive ("one's complement").
#include <gtest/gtest.h>

#include <string>

#include "ask/tokens.hpp"
#include "ask/values/written_numbers.hpp"

namespace wy {
namespace {

QuestionToken written_numbers_word(const std::string& text) {
    QuestionToken t;
    t.kind = TokenKind::WordToken;
    t.text = text;
    t.raw = text;
    return t;
}

// Ordinals end in "-th", or as "second" and "third" do after a tens word;
// words of those endings that are no ordinal stay words.
TEST(WrittenNumbers, OrdinalAndCountWordsReadAsNumbers) {
    const struct {
        const char* word;
        bool number;
    } cases[] = {
        {"third", true},        {"tenth", true},         {"nineteenth", true},     {"twentieth", true},
        {"ninetieth", true},    {"twenty-first", true},  {"thirty-second", true},  {"forty-third", true},
        {"fifty-fifth", true},  {"ninety-ninth", true},  {"hundredth", true},      {"thousandth", true},
        {"millionth", true},    {"seven", true},         {"twelve", true},         {"month", false},
        {"width", false},       {"beyond", false},       {"east", false},          {"twenty-firsts", false},
        {"a", false},           {"one", false},          {"zero", false},          {"", false},
        // A count joined to a scale's ordinal is one ordinal, whatever the count opens with.
        {"one-hundredth", true}, {"two-thousandth", true}, {"forty-millionth", true}, {"eighteen-hundredth", true},
        {"a-hundredth", false},  {"fifty-two", true},      {"sixty", true},           {"north", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ask_reads_number_word(written_numbers_word(c.word)), c.number) << c.word;
}

// A word is written as a possessive where every writing of it, as typed,
// folded or with an "s", carries the "'s".
TEST(WrittenNumbers, WordWrittenOnlyAsPossessive) {
    const struct {
        const char* question;
        const char* word;
        bool possessive;
    } cases[] = {
        {"Find the one's complement of 5.", "one", true},
        {"Find the one\u2019s complement of 5.", "one", true},
        {"What is the One's complement of 5?", "one", true},
        {"Find the one's complement of one.", "one", false},  // written bare too
        {"Two's complement of two", "two", false},
        {"Find the one's complement of 5.", "ones", true},    // with its "s"
        {"Is the colour's count even?", "color", true},       // folded to one spelling
        {"What is the class's size?", "class", true},
        {"Is 97 prime?", "one", false},                       // not written at all
        {"How many ones are in 1011?", "one", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ask_written_as_possessive(ask_tokenize(c.question), c.word), c.possessive) << c.question << " / " << c.word;
}

}  // namespace
}  // namespace wy
