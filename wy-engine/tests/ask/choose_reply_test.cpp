// Choosing among readings and the replies built from them.
#include <gtest/gtest.h>

#include <cmath>

#include "ask/ask.hpp"
#include "ask/choose/choose.hpp"
#include "ask/choose/question_account.hpp"
#include "ask_fixture.hpp"

namespace wy {
namespace {

const QuestionTokens no_question;  // a reading handed to the reply on its own, read from no text

using ask_fixture::pack;

// Makes a reading without parsing any question. Only binomial gets inputs, because it is the one
// these tests let the engine solve; the other keys serve as rivals or incomplete readings. An
// incomplete reading is one with an entry in needs, here "n" whatever the key.
Reading reading(std::string key, float score, bool complete = true) {
    Reading r;
    r.key = std::move(key);
    r.score = score;
    // Tests r.key, not key, because key has already been moved from.
    if (r.key == "binomial") r.inputs = {{"n", InputValue::integer(10)}, {"k", InputValue::integer(3)}};
    if (!complete) r.needs.push_back("n");
    return r;
}

std::string reply_keys(const JsonValue& v) {
    std::string out;
    for (const auto& [k, value] : v.members()) out += (out.empty() ? "" : ",") + k;
    return out;
}

// Strings come back without quotes and other values as JSON text. An absent member gives
// "<missing>", which keeps it apart from a member that is present and null.
std::string reply_text(const JsonValue& v, std::string_view key) {
    const JsonValue* m = v.find(key);
    return !m ? "<missing>" : m->is_string() ? m->as_string() : json_write(*m);
}

// Runs the choice on hand-made readings, so each test controls the scores exactly. The default
// question "x" has no negating word that could turn a solved reply into NEEDS_INPUT.
JsonValue choose(std::vector<Reading> readings, std::string_view question = "x",
                 std::vector<std::string> notes = {}) {
    std::shared_ptr<const AskIndex> index = ask_index(pack());
    // Positions in the index's capabilities, here gcd_lcm and legendre_symbol. They show up as the
    // suggested alternatives when no reading is given.
    std::vector<ScoredCapability> scores = {{0, 3.0f}, {1, 2.0f}};
    return ask_choose_reading(pack(), *index, std::move(readings), notes, scores, ask_tokenize(question));
}

TEST(ChooseReading, NothingRead) {
    // The notes are joined by semicolons inside parentheses; without notes, as in the second
    // check, the parentheses disappear too.
    JsonValue r = choose({}, "x", {"a list of values", "the asked quantity is not named"});
    EXPECT_EQ(json_write(r),
              R"({"outcome":"OUT_OF_SCOPE","capability":null,"inputs":{},"target":null,"message":"No capability of this model reads this question (a list of values; the asked quantity is not named). Search the capabilities, or use a documented example.","alternatives":[{"capability":"gcd_lcm","name":"Greatest common divisor and least common multiple"},{"capability":"legendre_symbol","name":"Legendre symbol"}]})");
    EXPECT_EQ(reply_text(choose({}), "message"),
              "No capability of this model reads this question. Search the capabilities, or use a documented example.");
}

TEST(ChooseReading, AnswerTheFirstCompleteReading) {
    // The incomplete reading comes first in the list but scores lower, so the complete one is
    // answered.
    JsonValue r = choose({reading("gcd_lcm", 5.0f, false), reading("binomial", 9.0f)});
    EXPECT_EQ(reply_text(r, "capability"), "binomial");
    EXPECT_EQ(reply_text(r, "outcome"), "SOLVED");
    EXPECT_EQ(reply_keys(r), "capability,name,kind,inputs,target,request,reading,account,outcome,message,answer");
    // fake_run computes 120 from n = 10 and k = 3. It is written as 120.0 in value but as the
    // integer 120 in values. The phrase is the output's meaning from the pack, and the equation is
    // the procedure's method.
    EXPECT_EQ(reply_text(r, "answer"),
              R"({"outcome":"SOLVED","message":"","value":120.0,"unit":"","solved_for":"c","values":[["c",120,""]],"target":"c","phrase":"number of subsets","name":"Binomial coefficient","equation":"multiplicative formula"})");
}

TEST(ChooseReading, RivalsAtTheRatio) {
    // 10 x 1.2 reaches 12 exactly: a rival; just below it is none.
    JsonValue r = choose({reading("binomial", 12.0f), reading("gcd_lcm", 10.0f)});
    EXPECT_EQ(reply_text(r, "outcome"), "AMBIGUOUS");
    EXPECT_EQ(reply_text(r, "message"), "This question can be read by several capabilities (binomial, gcd_lcm): choose one.");
    // An ambiguous reply has no answer member; alternatives comes before outcome instead.
    EXPECT_EQ(reply_keys(r), "capability,name,kind,inputs,target,request,reading,account,alternatives,outcome,message");
    EXPECT_EQ(reply_text(r, "alternatives"),
              R"([{"capability":"gcd_lcm","name":"Greatest common divisor and least common multiple"}])");
    // 9.99 x 1.2 is 11.988, short of 12, so binomial is answered outright.
    EXPECT_EQ(reply_text(choose({reading("binomial", 12.0f), reading("gcd_lcm", 9.99f)}), "outcome"), "SOLVED");
    // Asking for the same quantity halves the bar: equal targets.
    Reading a = reading("binomial", 12.0f), b = reading("gcd_lcm", 6.0f);
    // With equal targets a rival needs only half the best score: 6.0 is half of 12 and counts,
    // while 5.9 is not enough. With the 1.2 ratio alone, 6.0 would reach just 7.2 and be no rival.
    a.target = b.target = "c";
    EXPECT_EQ(reply_text(choose({a, b}), "outcome"), "AMBIGUOUS");
    b.score = 5.9f;
    EXPECT_EQ(reply_text(choose({a, b}), "outcome"), "SOLVED");
}

TEST(ChooseReading, MuchBetterIncompleteReading) {
    // An incomplete reading blocks the answer once it scores 1.5 times the best complete one: 15
    // against 10 asks the user to choose, while 14.99 lets binomial be solved. The reply describes
    // the incomplete reading, so it also lists needs.
    JsonValue r = choose({reading("gcd_lcm", 15.0f, false), reading("binomial", 10.0f)});
    EXPECT_EQ(reply_text(r, "outcome"), "AMBIGUOUS");
    EXPECT_EQ(reply_text(r, "capability"), "gcd_lcm");
    EXPECT_EQ(reply_text(r, "message"),
              "This could be Greatest common divisor and least common multiple or Binomial coefficient: choose one.");
    EXPECT_EQ(reply_keys(r), "capability,name,kind,inputs,target,request,reading,account,alternatives,outcome,needs,message");
    EXPECT_EQ(reply_text(choose({reading("gcd_lcm", 14.99f, false), reading("binomial", 10.0f)}), "outcome"), "SOLVED");
}

TEST(ChooseReading, NoCompleteReading) {
    // The first reading is chosen, and the second is skipped as an alternative because it has the
    // same key. The four places go to gcd_lcm, euler_phi, gcd_lcm again and data_mean, which
    // leaves travel out.
    JsonValue r = choose({reading("binomial", 9.0f, false), reading("binomial", 8.0f, false), reading("gcd_lcm", 7.0f, false),
                          reading("euler_phi", 6.0f, false), reading("gcd_lcm", 5.0f, false), reading("data_mean", 4.0f, false),
                          reading("travel", 3.0f, false)});
    EXPECT_EQ(reply_text(r, "outcome"), "NEEDS_INPUT");
    EXPECT_EQ(reply_text(r, "capability"), "binomial");
    // At most four other keys, in reading order, repeats kept.
    std::string alternatives = reply_text(r, "alternatives");
    EXPECT_NE(alternatives.find(R"("gcd_lcm","name")"), std::string::npos);
    EXPECT_EQ(json_parse(alternatives).value->items().size(), 4u);
    EXPECT_EQ(alternatives.find("travel"), std::string::npos);
    // When the only other reading shares the chosen key, the alternatives member is left out, not
    // written as an empty list.
    JsonValue alone = choose({reading("binomial", 9.0f, false), reading("binomial", 8.0f, false)});
    EXPECT_EQ(alone.find("alternatives"), nullptr);
}

TEST(ChooseReading, NegatingWords) {
    // Each pair holds a question and the word the message should quote. The apostrophe is dropped
    // from "don't", and the hyphenated "anti-clockwise" is reported by the part after the hyphen.
    const std::pair<const char*, const char*> cases[] = {
        {"I don't know", "dont"},
        {"turn it anti-clockwise", "clockwise"},
        {"Not this, not that", "not"},  // the first one only, lower-cased
    };
    for (auto [question, word] : cases) {
        // The reading is complete and has no rival, so the wording of the question alone keeps it
        // from being solved.
        JsonValue r = choose({reading("binomial", 9.0f)}, question);
        EXPECT_EQ(reply_text(r, "outcome"), "NEEDS_INPUT") << question;
        EXPECT_EQ(reply_text(r, "message"), std::string("This looks like Binomial coefficient, but the word '") + word +
                                          "' changes the meaning in a way this reader does not read. Check the inputs "
                                          "and solve it from the form.")
            << question;
    }
}

TEST(Reply, IncompleteReadingMessage) {
    Reading r = reading("gcd_lcm", 1.0f);
    // Missing inputs and the count of unplaced values each add a part to the message, joined by a
    // semicolon. The doubt does not appear in the expected reply, and the target stands on the
    // reply itself while the request holds null.
    r.needs = {"a", "b"};
    r.unread = 1;
    r.doubt = {"the question does not say which quantity it asks for"};
    r.target = "gcd";
    JsonValue reply = ask_answer_reading(pack(), *ask_index(pack()), QuestionFacts(no_question), r, "reader", JsonValue::array());
    EXPECT_EQ(json_write(reply),
              R"({"capability":"gcd_lcm","name":"Greatest common divisor and least common multiple","kind":"procedure","inputs":{},"target":"gcd","request":{"key":"gcd_lcm","inputs":{},"target":null},"reading":"reader","account":[],"outcome":"NEEDS_INPUT","needs":["a","b"],"message":"This looks like Greatest common divisor and least common multiple, but a and b are not read; 1 stated value(s) could not be placed. Check the inputs and solve it from the form."})");
}

TEST(Reply, InputsObjectAndEngineRefusal) {
    Reading r;
    r.key = "binomial";
    // No need is recorded, so the reading goes to the engine although "x" is no integer. The
    // refusal comes back as the reply's outcome, with the message taken from the answer.
    r.inputs = {{"n", InputValue::integer(10)}, {"k", InputValue::integer(3)}, {"n", InputValue::text("x")}};
    JsonValue reply = ask_answer_reading(pack(), *ask_index(pack()), QuestionFacts(no_question), r, "form", JsonValue::array());
    EXPECT_EQ(reply_text(reply, "inputs"), R"({"n":"x","k":3})");  // first place, later value
    EXPECT_EQ(reply_text(reply, "outcome"), "INVALID_INPUT");        // the engine refused the text
    EXPECT_EQ(reply_text(reply, "message"), reply_text(*reply.find("answer"), "message"));
    // A key the pack does not have still produces a reply, with name and kind as empty strings.
    Reading unknown;
    unknown.key = "nothing";
    JsonValue none = ask_answer_reading(pack(), *ask_index(pack()), QuestionFacts(no_question), unknown, "reader", JsonValue::array());
    EXPECT_EQ(reply_text(none, "name"), "");
    EXPECT_EQ(reply_text(none, "kind"), "");
}

TEST(Reply, AnswerJsonOptionalMembers) {
    // Value and unit are written even when unset, as null. Members such as si and target appear
    // only once they are given.
    Answer a = answer_new("SOLVED", "done");
    EXPECT_EQ(json_write(ask_answer_json(a)), R"({"outcome":"SOLVED","message":"done","value":null,"unit":null})");
    // JSON has no notation for NaN or infinity, so both are expected as null, also inside the si
    // pairs. The finite 2.5 beside them is kept.
    a.value = NAN;
    a.si = {{"x", INFINITY}, {"y", 2.5}};
    a.assumptions = {};
    a.target = "x";
    EXPECT_EQ(json_write(ask_answer_json(a)),
              R"({"outcome":"SOLVED","message":"done","value":null,"unit":null,"si":[["x",null],["y",2.5]],"target":"x"})");
}

TEST(DebugTrace, LineLayout) {
    Reading r = reading("binomial", 12.34567f, false);
    // Quotes and backslashes inside a doubt have to come out escaped, so that the bracketed list
    // stays readable.
    r.doubt = {"a \"quoted\" \\ doubt"};
    r.unread = 2;
    EXPECT_EQ(ask_debug_line(r),
              "binomial                                 score  12.346 complete false needs [\"n\"] unread 2 doubt "
              "[\"a \\\"quoted\\\" \\\\ doubt\"] target None\n");
    r.target = "c";
    r.needs.clear();
    r.doubt.clear();
    r.unread = 0;
    // Skips the key column, which is padded to 40 characters and followed by one blank, to compare
    // the rest of the line. An unset target prints as None and a set one as Some("c").
    EXPECT_EQ(ask_debug_line(r).substr(41), "score  12.346 complete true needs [] unread 0 doubt [] target Some(\"c\")\n");
}

}  // namespace
}  // namespace wy
