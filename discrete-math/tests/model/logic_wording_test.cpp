// Logic questions in a user's own words on the real pack, each read as its
// capability with its inputs and answered.
#include <gtest/gtest.h>

#include <string>

#include "ask/ask.hpp"
#include "model/dm_model.hpp"

namespace wy::dm {
namespace {

// Asks minterm questions of the real model and compares each reply with a table row. A question
// goes through ask_question, then its capability and inputs are compared as text, and the answer
// is opened only once the outcome is known to be SOLVED. This helper gives a string member without
// quotes and any other member as JSON, so capabilities are written plainly in the table while
// inputs are written as objects.
std::string text_at(const JsonValue& v, std::string_view key) {
    const JsonValue* m = v.find(key);
    // An absent member becomes a visible marker, so the comparison fails with readable text
    // instead of following a null pointer.
    if (!m) return "<missing>";
    return m->is_string() ? m->as_string() : json_write(*m);
}

// The two JSON fields are compared character by character, so key order and number spelling count:
// 3 and 3.0 are different expectations. The expression keeps its JSON quotes because it is
// compared with json_write output, not with text_at.
struct Worded {
    const char* question;
    const char* capability;
    const char* inputs;      // the reply's "inputs" as compact JSON
    const char* expression;  // the answer's first value
};

// The variable count fixes how many bits a minterm has, with A the highest. Minterms 1, 3, 5, 7
// over three variables are 001, 011, 101, 111: only the last bit is constant, so the answer is C.
const Worded kWorded[] = {
    {"minimal sum of products of minterms 1, 3, 5, 7 with 3 variables", "minimal_sop_minterms",
     R"({"minterms":[1.0,3.0,5.0,7.0],"variables":3})", R"("C")"},
    {"minimal sum of products for minterms [0, 2, 8, 10] with 4 variables", "minimal_sop_minterms",
     R"({"minterms":[0,2,8,10],"variables":4})", R"("~B & ~D")"},
    {"minimal sum of products with minterms 3, 5, 6, 7, variables = 3", "minimal_sop_minterms",
     R"({"minterms":[3.0,5.0,6.0,7.0],"variables":3.0})", R"("A & B | A & C | B & C")"},
    {"minimal sum of products of minterms 0, 1, 2, 5, 6, 7 with 3 variables", "minimal_sop_minterms",
     R"({"minterms":[0.0,1.0,2.0,5.0,6.0,7.0],"variables":3})", R"("A & C | ~A & ~B | B & ~C")"},
    {"minimal sum of products for minterms [1, 2] with 2 variables", "minimal_sop_minterms",
     R"({"minterms":[1,2],"variables":2})", R"("A & ~B | ~A & B")"},
};

TEST(LogicWording, ReadsCapabilityAndInputs) {
    for (const Worded& w : kWorded) {
        SCOPED_TRACE(w.question);
        JsonValue r = ask_question(dm_model(), w.question);
        // These two checks are EXPECT so that a wrong capability and wrong inputs are both
        // reported for the same question.
        EXPECT_EQ(text_at(r, "capability"), w.capability);
        EXPECT_EQ(text_at(r, "inputs"), w.inputs);
        // ASSERT leaves the whole test, so later rows are not tried after an unsolved one. It has
        // to come before the answer is read, and it prints the reply's message to show why there
        // was no solution.
        ASSERT_EQ(text_at(r, "outcome"), "SOLVED") << text_at(r, "message");
        const JsonValue* answer = r.find("answer");
        ASSERT_NE(answer, nullptr);
        // Each entry of values is itself a list, and the compared value is at position 1 of the
        // first entry.
        EXPECT_EQ(json_write(answer->find("values")->items()[0].items()[1]), w.expression);
    }
}

}  // namespace
}  // namespace wy::dm
