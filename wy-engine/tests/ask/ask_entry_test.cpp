// The ask entry end to end on the fixture model: limits, the form path and
// the word path with its replies.
#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "ask/ask.hpp"
#include "ask/choose/search.hpp"
#include "ask/forms/form_fillers.hpp"
#include "ask_fixture.hpp"

namespace wy {
namespace {

using ask_fixture::pack;

std::string ask(std::string_view q) { return ask_question_json(pack(), q); }

const JsonValue& member(const JsonValue& v, std::string_view key) {
    const JsonValue* m = v.find(key);
    static const JsonValue missing = JsonValue::string("<missing>");
    return m ? *m : missing;
}

std::string text(const JsonValue& v, std::string_view key) {
    const JsonValue& m = member(v, key);
    return m.is_string() ? m.as_string() : json_write(m);
}

std::string keys(const JsonValue& v) {
    std::string out;
    for (const auto& [k, value] : v.members()) out += (out.empty() ? "" : ",") + k;
    return out;
}

TEST(AskLimits, Refusals) {
    EXPECT_EQ(ask(std::string(2001, 'a')),
              R"({"outcome":"INVALID_INPUT","capability":null,"inputs":{},"target":null,"message":"The question is longer than 2000 characters."})");
    std::string two_byte_letters;
    for (int i = 0; i < 2000; ++i) two_byte_letters += "é";
    EXPECT_NE(text(ask_question(pack(), two_byte_letters), "outcome"), "INVALID_INPUT");  // characters, not bytes
    std::string words;
    for (int i = 0; i < 200; ++i) words += "a b ";
    EXPECT_EQ(text(ask_question(pack(), words), "message"), "The question is too long to read.");
    std::string fewer;
    for (int i = 0; i < 399; ++i) fewer += "gcd ";
    EXPECT_NE(text(ask_question(pack(), fewer), "message"), "The question is too long to read.");
    EXPECT_EQ(ask("   "),
              R"({"outcome":"UNRECOGNIZED_FORMAT","capability":null,"inputs":{},"target":null,"message":"Type a question, e.g. one of the documented examples."})");
    EXPECT_EQ(ask("the the the"),
              R"({"outcome":"UNRECOGNIZED_FORMAT","capability":null,"inputs":{},"target":null,"message":"No capability of this model matches these words. Search the capabilities or use one of the documented examples."})");
}

TEST(AskLimits, PunctuationOnlyAndBrokenBytes) {
    // Punctuation gives tokens, so the question is read and no word matches.
    EXPECT_EQ(text(ask_question(pack(), "?!"), "message"),
              "No capability of this model matches these words. Search the capabilities or use one of the documented examples.");
    // Broken bytes are no characters to read around: "1\x802" may be a 12 whose byte was lost.
    EXPECT_EQ(ask("gcd \xff\xfe of 4 and 6"),
              R"({"outcome":"UNRECOGNIZED_FORMAT","capability":null,"inputs":{},"target":null,"message":"The question is not UTF-8 text: invalid UTF-8 at line 1 column 5."})");
    EXPECT_EQ(text(ask_question(pack(), "gcd of 1\x80" "2 and 18"), "outcome"), "UNRECOGNIZED_FORMAT");
    // The search ranks on what it can read.
    EXPECT_EQ(ask_search(pack(), "\xff ciph", 1).rfind("[{\"key\":", 0), 0u);
}

TEST(AskThreads, ConcurrentAsksAgreeWithOneThread) {
    const std::vector<std::string> questions = {"Please find the gcd of 24 and 36.", "Shift the word apple.",
                                                "What is the binomial coefficient with n = 10 and k = 3?",
                                                "Is the cipher not the average of apples?"};
    std::vector<std::string> expected;
    for (const std::string& q : questions) expected.push_back(ask(q));
    std::vector<std::string> got(8 * questions.size());
    std::vector<std::thread> threads;
    for (size_t t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (size_t i = 0; i < questions.size(); ++i) got[t * questions.size() + i] = ask(questions[i]);
        });
    for (std::thread& t : threads) t.join();
    for (size_t k = 0; k < got.size(); ++k) EXPECT_EQ(got[k], expected[k % questions.size()]);
}

TEST(AskRobustness, SeededRandomTextsAlwaysReply) {
    // Pieces that exercise every reader: numbers, units, lists, tuples, assignments, symbols.
    const char* pieces[] = {"gcd", "of", "12", "and", "18", "=", "n", "k", "[1, 2]", "(3, 4)", "[[1,2],[3]]", "%",
                            "m/s", "km", "^", "2^10", "-", "-3.5e2", "1,000", "?", ".", "mode", "encrypt", "what",
                            "is", "the", "How", "many", "not", "RSA", "+", "cipher", "mean", "data", "x", ":", "(",
                            "]", "é", "\xce\xa3", "binomial", "coefficient", "9999999999999999999999", "1e400", "'"};
    std::mt19937 rng(20240607);
    for (int i = 0; i < 400; ++i) {
        std::string q;
        for (int n = static_cast<int>(rng() % 14); n-- > 0;) {
            q += pieces[rng() % (sizeof pieces / sizeof *pieces)];
            if (rng() % 3) q += ' ';
        }
        JsonValue r = ask_question(pack(), q);
        ASSERT_TRUE(r.find("outcome") && r.find("message")) << q;
        std::optional<JsonValue> ranked = json_parse(ask_search(pack(), q, 60)).value;
        ASSERT_TRUE(ranked && ranked->is_array()) << q;
    }
}

TEST(AskFormPath, DocumentedWordingWithOtherValues) {
    JsonValue r = ask_question(pack(), "Compute the Legendre symbol (7/13)?");
    EXPECT_EQ(keys(r), "capability,name,kind,inputs,target,request,reading,outcome,message,answer,left_aside,account");
    EXPECT_EQ(text(r, "left_aside"), "[]");
    EXPECT_EQ(text(r, "capability"), "legendre_symbol");
    EXPECT_EQ(text(r, "inputs"), R"({"a":7,"p":13})");
    EXPECT_EQ(text(r, "reading"), "form");
    EXPECT_EQ(text(r, "request"), R"({"key":"legendre_symbol","inputs":{"a":7,"p":13},"target":null})");
    // The fake runner has no Legendre symbol: the engine's outcome is the reply's.
    EXPECT_EQ(text(r, "outcome"), text(member(r, "answer"), "outcome"));

    r = ask_question(pack(), "Please find the gcd of 24 and 36.");
    EXPECT_EQ(text(r, "outcome"), "SOLVED");
    EXPECT_EQ(text(r, "message"), "Greatest common divisor and least common multiple.");
    EXPECT_EQ(text(r, "inputs"), R"({"a":24,"b":36})");
    EXPECT_EQ(text(r, "target"), "gcd");  // the asked output of the procedure
    EXPECT_EQ(text(member(r, "answer"), "values"), R"([["gcd",12,""],["lcm",72,""]])");

    r = ask_question(pack(), "Compute C(53, 5).");  // both tuple elements are slots of a form without checks
    EXPECT_EQ(text(r, "inputs"), R"({"n":53,"k":5})");
}

TEST(AskFormPath, UnansweredAndAmbiguousForms) {
    EXPECT_EQ(ask("Divide 7 by zero!"),
              R"({"outcome":"INVALID_INPUT","capability":null,"inputs":{},"target":null,"message":"This documented question is not answered by the package: see the capability's guide for what it computes.","reading":"form"})");
    EXPECT_EQ(ask("Shift the word apple."),
              R"({"outcome":"AMBIGUOUS","capability":null,"inputs":{},"target":null,"message":"This question matches documented questions of different capabilities, or reads its values differently: choose one.","alternatives":[{"capability":"affine_cipher","name":"Affine cipher"},{"capability":"caesar_cipher","name":"Caesar cipher"}],"reading":"form"})");
    // Two forms of one capability that read 36 and 36.0: not the same values.
    JsonValue r = ask_question(pack(), "What is the totient of 36?");
    EXPECT_EQ(text(r, "outcome"), "AMBIGUOUS");
    EXPECT_EQ(text(r, "alternatives"), R"([{"capability":"euler_phi","name":"Euler's totient"}])");
}

// A question that the words alone leave open, written as a documented form
// with filler words: the form's slots read it. A filler word may be a stop word
// or a word the capability uses that no other capability of its topic names
// itself by; a negation, a number or a word naming another capability is none.
TEST(AskFormPath, DocumentedWordingWithFillerWords) {
    JsonValue r = ask_question(pack(), "Compute the binomial C(53, 6)");
    EXPECT_EQ(text(r, "outcome"), "SOLVED");
    EXPECT_EQ(text(r, "reading"), "form");
    EXPECT_EQ(text(r, "inputs"), R"({"n":53,"k":6})");

    r = ask_question(pack(), "Find the Legendre symbol of the integers (7/13)");
    EXPECT_EQ(text(r, "reading"), "form");
    EXPECT_EQ(text(r, "inputs"), R"({"a":7,"p":13})");

    for (const char* q : {"Compute the binomial C(53, 6) not", "Compute the binomial C(53, 6) twice",
                          "Compute the binomial C(53, 6) 2", "Find the Legendre symbol of the totient (7/13)"}) {
        r = ask_question(pack(), q);
        EXPECT_NE(text(r, "outcome"), "SOLVED") << q;
        EXPECT_EQ(text(r, "reading"), "reader") << q;
    }
}

// Which words of a question may stand between a form's words, for one capability.
TEST(AskFormPath, FillerWordsOfACapability) {
    std::shared_ptr<const AskIndex> index = ask_index(pack());
    size_t binomial = 0;
    while (index->capabilities[binomial].key != "binomial") ++binomial;
    Procedure procedure = *pack_find_procedure(pack().procedures, "binomial");
    const QuestionTokens q = ask_tokenize("the binomial coefficient C(53, 6) not twice with repetition, not ordered");
    auto flags = [&](const Procedure* p) {
        std::string out;
        std::vector<bool> filler = ask_filler_words(*index, p, binomial, q);
        for (size_t j = 0; j < q.size(); ++j)
            if (q[j].kind == TokenKind::WordToken) out += (out.empty() ? "" : " ") + q[j].raw + (filler[j] ? "" : "*");
        return out;
    };
    // Stop words and the capability's own words are filler; a symbol, a negation,
    // a number word and a word the capability never uses are not.
    EXPECT_EQ(flags(&procedure), "the binomial coefficient C* not* twice* with repetition* not* ordered*");
    // A keyword phrase of the capability written in the question is, all but its negation.
    procedure.keywords = {"with repetition", "not ordered"};
    EXPECT_EQ(flags(&procedure), "the binomial coefficient C* not* twice* with repetition not* ordered");
}

// A form's word right before a value says what the value is: the question must
// write it too, though the form's other stop words may go unsaid.
TEST(AskFormPath, FormWordBeforeAValueIsNoFiller) {
    AskIndex index = *ask_index(pack());
    index.forms = {*ask_read_form(
        *json_parse(R"j({"q": "gcd of 12 from 18 then", "outcome": "SOLVED", "key": "gcd_lcm", "inputs": {"a": 12, "b": 18}})j")
             .value,
        pack())};
    auto read = [&](std::string_view q) {
        QuestionTokens t = ask_tokenize(q);
        std::optional<FormReading> r = ask_read_with_fillers(pack(), index, t);
        if (!r) return std::string("none");
        std::string out;
        for (const NamedInput& n : r->inputs) out += (out.empty() ? "" : " ") + n.name + "=" + json_write(ask_input_value_to_json(n.value));
        return out;
    };
    EXPECT_EQ(read("gcd of 30 from 45"), "a=30 b=45");  // "then" left out, "of" and "from" written
    EXPECT_EQ(read("gcd 30 from 45 then"), "none");
    EXPECT_EQ(read("gcd of 30 with 45"), "none");

    // The opening of a count may go unsaid too.
    index = *ask_index(pack());  // an index is read once: another form, another index
    index.forms = {*ask_read_form(
        *json_parse(R"j({"q": "how many ways to choose 5 from 52", "outcome": "SOLVED", "key": "binomial", "inputs": {"n": 52, "k": 5}})j")
             .value,
        pack())};
    EXPECT_EQ(read("choose 6 from 40"), "n=40 k=6");
    EXPECT_EQ(read("the number of ways to choose 6 from 40"), "n=40 k=6");
}

// Typed in capitals, a question matches forms without the case of its words;
// a form whose symbol words it writes as they are is the one meant.
TEST(AskFormPath, QuestionTypedInCapitals) {
    std::string pack_text = ask_fixture::kPackText;
    const std::string forms = "\"forms\": [";
    pack_text.insert(pack_text.find(forms) + forms.size(),
                     R"({"q": "Compute c(52, 5).", "outcome": "SOLVED", "key": "gcd_lcm", "inputs": {"a": 52, "b": 5}},)");
    static const ModelPack cased = ask_fixture::load(pack_text);
    EXPECT_EQ(text(ask_question(cased, "COMPUTE C(10, 3)."), "capability"), "binomial");
    EXPECT_EQ(text(ask_question(cased, "Compute c(10, 3)."), "capability"), "gcd_lcm");
    JsonValue r = ask_question(cased, "FIND THE LEGENDRE SYMBOL (7/13).");
    EXPECT_EQ(text(r, "capability"), "legendre_symbol");
    EXPECT_EQ(text(r, "inputs"), R"({"a":7,"p":13})");
}

// A documented refusal in the words of one capability's answered form is
// answered by that capability; under the forms of two, the choice stays open.
TEST(AskFormPath, RefusalInTheWordsOfAnAnsweredForm) {
    std::string pack_text = ask_fixture::kPackText;
    const std::string forms = "\"forms\": [";
    pack_text.insert(pack_text.find(forms) + forms.size(), R"({"q": "What is the gcd of 0 and 0?", "outcome": "INVALID_INPUT"},
        {"q": "Shift the word apple.", "outcome": "INVALID_INPUT"},)");
    static const ModelPack refusals = ask_fixture::load(pack_text);
    JsonValue r = ask_question(refusals, "What is the gcd of 0 and 0?");
    EXPECT_EQ(text(r, "capability"), "gcd_lcm");
    EXPECT_EQ(text(r, "inputs"), R"({"a":0,"b":0})");
    EXPECT_EQ(text(r, "reading"), "form");
    EXPECT_TRUE(member(r, "answer").is_object());  // the engine's answer, whatever it is
    r = ask_question(refusals, "Shift the word apple.");
    EXPECT_EQ(text(r, "outcome"), "AMBIGUOUS");
    EXPECT_EQ(text(r, "alternatives"),
              R"([{"capability":"affine_cipher","name":"Affine cipher"},{"capability":"caesar_cipher","name":"Caesar cipher"}])");
}

TEST(AskWordPath, CompleteReadingIsSolved) {
    JsonValue r = ask_question(pack(), "What is the binomial coefficient with n = 10 and k = 3?");
    EXPECT_EQ(text(r, "capability"), "binomial");
    EXPECT_EQ(text(r, "message"), "Binomial coefficient.");
    EXPECT_EQ(text(r, "target"), "c");
    EXPECT_EQ(text(r, "request"), R"({"key":"binomial","inputs":{"n":10,"k":3},"target":null})");
    EXPECT_EQ(text(r, "reading"), "reader");
    EXPECT_EQ(text(r, "inputs"), R"({"n":10,"k":3})");  // written assignments of whole numbers read as integers
    EXPECT_EQ(text(r, "outcome"), "SOLVED");
    EXPECT_EQ(text(member(r, "answer"), "values"), R"([["c",120,""]])");
}

TEST(AskWordPath, NegationMakesEveryReadingIncomplete) {
    JsonValue r = ask_question(pack(), "What is the binomial coefficient with n = 10 and k = 3 without repetition?");
    EXPECT_EQ(text(r, "outcome"), "NEEDS_INPUT");
    EXPECT_EQ(text(r, "needs"), "[]");
    EXPECT_NE(text(r, "message").find("the word 'without' changes the meaning in a way this reader does not read"),
              std::string::npos);
    EXPECT_EQ(keys(r), "capability,name,kind,inputs,target,request,reading,outcome,needs,message,left_aside,account");  // no other reading
}

TEST(AskWordPath, MissingInputsAreNamed) {
    JsonValue r = ask_question(pack(), "What is the binomial coefficient?");
    EXPECT_EQ(text(r, "capability"), "binomial");
    EXPECT_EQ(text(r, "outcome"), "NEEDS_INPUT");
    EXPECT_EQ(text(r, "needs"), R"(["n","k"])");
    EXPECT_EQ(text(r, "message").rfind("This looks like Binomial coefficient, but the question does not give n and k", 0), 0u);
}

TEST(AskWordPath, IncompleteBestReadingOffersOthers) {
    // Every reading is incomplete: the request of the capability the question
    // names ("cipher", a word the best-scoring trip's texts never write), with
    // the other keys as alternatives.
    JsonValue r = ask_question(pack(), "Is the cipher not the average of apples?");
    EXPECT_EQ(text(r, "outcome"), "NEEDS_INPUT");
    EXPECT_EQ(text(r, "capability"), "caesar_cipher");
    EXPECT_EQ(text(r, "alternatives"),
              R"([{"capability":"travel","name":"Average speed of a trip"},{"capability":"affine_cipher","name":"Affine cipher"},)"
              R"({"capability":"data_mean","name":"Mean of a data set"}])");
}

TEST(AskWordPath, TwoListsPlacedByTheirWords) {
    JsonValue r = ask_question(pack(), "What is the mean of the data [3, 4, 5] with weights 1, 2 and 3?");
    EXPECT_EQ(text(r, "inputs"), R"({"data":[3,4,5],"weights":[1,2,3]})");
}

}  // namespace
}  // namespace wy
