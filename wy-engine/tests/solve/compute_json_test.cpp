/*
 * Sends request texts through engine_compute_json with the fixture pack and checks the answers, as
 * whole texts where members and their order matter and by outcome and message elsewhere. A request
 * is read, its capability looked up and its inputs checked; then the pack's runner or a formula
 * computes the result, which is written back as JSON. The fixture runner picks its result from the
 * inputs, so failures can be provoked by a chosen number. A solved answer is also kept per thread,
 * which makes the order of compute calls matter in the tests that read it.
 */
#include <gtest/gtest.h>

#include <thread>

#include "fixture.hpp"
#include "solve/compute.hpp"

namespace wy {
namespace {

// All tests that call this share one pack, which is loaded on the first call.
std::string compute(const std::string& request) { return engine_compute_json(fixture::pack(), request); }

// The "message" member of an answer text.
std::string message_of(const std::string& answer_text) {
    // The parse result stays in a local because m points into it. The text must be valid JSON, as
    // the value is used without a check.
    auto parsed = json_parse(answer_text);
    const JsonValue* m = parsed.value->find("message");
    return m ? m->as_string() : "(no message)";
}

// The returned string is built before the temporary parse result is destroyed at the end of the
// statement.
std::string outcome_of(const std::string& answer_text) { return json_parse(answer_text).value->find("outcome")->as_string(); }

TEST(ComputeJson, RequestThatIsNotJson) {
    // The expected reason is taken from the reader itself, so rewording a reader error does not
    // break this test. The last check still requires a position in it.
    std::string expected_error = json_parse("[1").error.describe();
    EXPECT_EQ(compute("[1"), R"({"outcome":"UNRECOGNIZED_FORMAT","message":"not a JSON request: )" + expected_error + "\"}");
    EXPECT_NE(expected_error.find(" at line 1 column "), std::string::npos);
}

TEST(ComputeJson, UnknownCapability) {
    // The value and unit members are present as null here, while the answer to a text that is not
    // JSON leaves them out.
    EXPECT_EQ(compute(R"({"key": "foo", "inputs": {}})"),
              R"({"outcome":"INVALID_INPUT","message":"unknown capability 'foo'","value":null,"unit":null})");
    // A request that is no object has no key.
    for (const char* request : {"[1, 2]", "5", R"({"key": 5})"})
        EXPECT_EQ(compute(request), R"({"outcome":"INVALID_INPUT","message":"unknown capability ''","value":null,"unit":null})");
}

TEST(ComputeJson, SolvedProcedureAnswer) {
    // The mode is matched in spite of its capital and trailing space. A text result leaves value
    // null and appears in values; with shift 1, abc becomes bcd. The null target is answered with
    // the output's name, result.
    EXPECT_EQ(compute(R"({"key": "rot", "inputs": {"text": "abc", "mode": "Encrypt ", "shift": 1}, "target": null})"),
              R"({"outcome":"SOLVED","message":"","value":null,"unit":"","solved_for":"result",)"
              R"("values":[["result","bcd",""]],"target":"result","phrase":"the rotated message",)"
              R"("assumptions":["letters a to z only"],"name":"Rotation cipher","equation":"shift each letter"})");
    // Inputs given as [name, value] pairs read the same.
    EXPECT_EQ(message_of(compute(R"({"key": "rot", "inputs": [["text", "abc"], ["mode", "decrypt"]]})")), "");
}

TEST(ComputeJson, RunnerOutcomes) {
    const std::string defect = std::string(DEFECT_MESSAGE);
    // n is text because it is pasted into the request as a JSON number.
    struct Case {
        const char* n;
        const char* outcome;
        std::string message;
    };
    // 13 reports a count with a residual of 1e-8, which is too large, so the value is withheld. 99
    // is the runner's own refusal and is shown to the user after the capability's name, while
    // exceptions and a missing answer all end in the same general message.
    const Case cases[] = {
        {"5", "SOLVED", ""},
        {"7", "INTERNAL_ERROR", defect},  // the runner had no answer
        {"13", "INTERNAL_ERROR", "I computed a value but it did not pass the checks, so I am not showing it."},
        {"99", "INVALID_INPUT", "Counting: n is unlucky."},
        {"666", "INTERNAL_ERROR", defect},  // the runner threw
        {"667", "INTERNAL_ERROR", defect},  // out of memory
    };
    for (const Case& c : cases) {
        std::string answer = compute(std::string(R"({"key": "count", "inputs": {"n": )") + c.n + "}}");
        EXPECT_EQ(outcome_of(answer), c.outcome) << c.n;
        EXPECT_EQ(message_of(answer), c.message) << c.n;
    }
    // The two full texts show that an invalid input still names what was being solved for, while a
    // defect does not.
    EXPECT_EQ(compute(R"({"key": "count", "inputs": {"n": 7}})"),
              R"({"outcome":"INTERNAL_ERROR","message":")" + defect + R"(","value":null,"unit":null})");
    EXPECT_EQ(compute(R"({"key": "count", "inputs": {"n": 99}})"),
              R"({"outcome":"INVALID_INPUT","message":"Counting: n is unlucky.","value":null,"unit":null,"solved_for":"count"})");
}

TEST(ComputeJson, ARunnerIsNeededForNativeProcedures) {
    // A pack fresh from pack_load has no runner; the shared fixture pack cannot serve here because
    // it is const and already has one.
    ModelPack without_runner = std::move(pack_load(fixture::pack_text())).value();
    EXPECT_EQ(message_of(engine_compute_json(without_runner, R"({"key": "count", "inputs": {"n": 5}})")), DEFECT_MESSAGE);
}

TEST(ComputeJson, InputRefusals) {
    struct Case {
        const char* request;
        const char* outcome;
        const char* message;
    };
    // The rows follow the order of the checks: undeclared names, missing inputs, the form and
    // range of each value, and last the runner's own refusal, which is headed by the capability's
    // name instead of an input's. Limits are tested one past the edge: shift 26 against 25, 41
    // letters against 40, and n one above 1000000000000000. A JSON true is not taken as the number
    // 1.
    const Case cases[] = {
        {R"({"key": "rot", "inputs": {"txt": "a", "mode": "encrypt"}})", "INVALID_INPUT",
         "'txt' is not an input of rot. It takes: text (the message), mode (which way), shift (the shift)."},
        // An undeclared name is reported before any missing input.
        {R"({"key": "rot", "inputs": {"zzz": 1}})", "INVALID_INPUT",
         "'zzz' is not an input of rot. It takes: text (the message), mode (which way), shift (the shift)."},
        {R"({"key": "rot", "inputs": [[5, "x"]]})", "INVALID_INPUT",
         "'' is not an input of rot. It takes: text (the message), mode (which way), shift (the shift)."},
        {R"({"key": "rot", "inputs": {}})", "NEEDS_INPUT",
         "rot needs text, mode (the message; which way). Example: solve('rot', text='abc', mode='encrypt', shift=3)."},
        {R"({"key": "rot", "inputs": {"text": "abc"}})", "NEEDS_INPUT",
         "rot needs mode (which way). Example: solve('rot', text='abc', mode='encrypt', shift=3)."},
        {R"({"key": "rot", "inputs": {"text": "abc", "mode": "dec"}})", "INVALID_INPUT",
         "mode: one of encrypt, decrypt; got 'dec'."},
        {R"({"key": "rot", "inputs": {"text": "abc", "mode": "encrypt", "shift": 26}})", "INVALID_INPUT",
         "shift: must be at most 25, got 26."},
        {R"({"key": "rot", "inputs": {"text": "0123456789012345678901234567890123456789x", "mode": "encrypt"}})",
         "INVALID_INPUT", "text: allows at most 40 entries, got 41."},
        {R"({"key": "rot", "inputs": {"text": "hi!", "mode": "encrypt"}})", "INVALID_INPUT",
         "Rotation cipher: the text may not hold '!'."},
        {R"({"key": "count", "inputs": {"n": "1000000000000001"}})", "INVALID_INPUT",
         "n: must be at most 1000000000000000, got 1000000000000001."},
        {R"({"key": "count", "inputs": {"n": "2.5"}})", "INVALID_INPUT",
         "n: expected a whole number written exactly, got '2.5'."},
        {R"({"key": "walks", "inputs": {"graph": "A-B, A-B-C"}})", "INVALID_INPUT",
         "graph: cannot read the edge 'A-B-C'; write 'A-B' or 'A B'."},
        {R"({"key": "walks", "inputs": {"graph": "A-B", "m": "1 x; 2 3"}})", "INVALID_INPUT", "m: 'x' is not a number."},
        {R"({"key": "walks", "inputs": {"graph": "A-B", "m": [[1, true]]}})", "INVALID_INPUT",
         "m: expected a number, got True."},
        {R"({"key": "walks", "inputs": {"graph": 5}})", "INVALID_INPUT", "graph: expected a edges, got 5."},
        {R"({"key": "walks", "inputs": {"graph": "A-B", "flag": "maybe"}})", "INVALID_INPUT",
         "flag: expected true or false, got 'maybe'."},
    };
    for (const Case& c : cases) {
        std::string answer = compute(c.request);
        EXPECT_EQ(outcome_of(answer), c.outcome) << c.request;
        EXPECT_EQ(message_of(answer), c.message) << c.request;
    }
}

TEST(ComputeJson, GraphInputsReachTheRunner) {
    // An edge may be a pair or a two-letter text, so "BC" reads as B to C. The fixture runner
    // looks at graph alone; v and m just have to be accepted in their text forms. The count is 2.0
    // as the main value but 2 inside values.
    EXPECT_EQ(compute(R"({"key": "walks", "inputs": {"graph": [["A", "B"], "BC"], "v": "1 2", "m": "[[1, 0], [0, 1]]"}})"),
              R"({"outcome":"SOLVED","message":"","value":2.0,"unit":"","solved_for":"edges","values":[["edges",2,""],)"
              R"(["listing",[["A","B"],["B","C"]],""]],"target":"edges","phrase":"edge count","name":"Walks","equation":"matrix powers"})");
}

TEST(ComputeJson, ARequestLargerThanTheReaderKeepsIsStillReadWhole) {
    // 30000 edges (90001 items) are more items than a request keeps in memory: the rest are read
    // again from the request text, and nothing is lost or reordered.
    const size_t n = 30000;
    // Each edge joins A to its own index, so a lost or moved edge shows up in the listing. The
    // 90001 items are 30000 pairs, their 60000 texts and the outer array.
    std::string graph = "[";
    for (size_t i = 0; i < n; ++i) graph += (i ? ",[\"A\",\"" : "[\"A\",\"") + std::to_string(i) + "\"]";
    graph += "]";
    // Both ways of writing the inputs, as an object and as name and value pairs, must survive the
    // rereading.
    for (const std::string& inputs : {R"({"graph":)" + graph + "}", R"([["graph",)" + graph + "]]"}) {
        std::string answer = compute(R"({"key":"walks","inputs":)" + inputs + "}");
        // ASSERT stops here on a refusal, since the lines below index into values that such an
        // answer would not have.
        ASSERT_EQ(outcome_of(answer), "SOLVED") << message_of(answer);
        JsonParseResult parsed = json_parse(answer);
        // This reference points into parsed, which must stay alive until the checks are done.
        const JsonValue& values = *parsed.value->find("values");
        EXPECT_EQ(values.items()[0].items()[1].number_text(), std::to_string(n));
        const JsonValue& listing = values.items()[1].items()[1];
        ASSERT_EQ(listing.items().size(), n);
        EXPECT_EQ(listing.items()[n - 1].items()[1].as_string(), std::to_string(n - 1));
        // The key must hold the full inputs text as well. It can be compared directly because the
        // request was built without spaces.
        EXPECT_EQ(engine_kept_answer()->request_key, R"(["walks",)" + inputs + ",null]");
    }
}

TEST(KeptAnswer, HoldsTheLastSolvedAnswerOfThisThread) {
    // Begins with a refusal so that an answer kept by an earlier test on this thread cannot affect
    // the checks.
    compute(R"({"key": "count", "inputs": {"n": 99}})");
    EXPECT_EQ(engine_kept_answer(), nullptr);

    compute(R"({"key": "rot", "inputs": {"mode": "encrypt", "text": "abc"}})");
    const KeptAnswer* kept = engine_kept_answer();
    ASSERT_NE(kept, nullptr);
    // The key is the capability, the inputs and the target as compact JSON: spaces go, the order
    // of the inputs stays, and an absent target becomes null.
    EXPECT_EQ(kept->request_key, R"(["rot",{"mode":"encrypt","text":"abc"},null])");
    EXPECT_EQ(kept->answer.outcome, SOLVED);
    // Text inputs keep the request's order.
    ASSERT_EQ(kept->answer.given.size(), 2u);
    EXPECT_EQ(kept->answer.given[0].name, "mode");
    EXPECT_EQ(kept->answer.given[1].text, "abc");

    compute("[1");  // not a request: the kept answer stays
    ASSERT_NE(engine_kept_answer(), nullptr);
    // Fetched again instead of through the earlier pointer, as compute has run in between.
    EXPECT_EQ(engine_kept_answer()->request_key, R"(["rot",{"mode":"encrypt","text":"abc"},null])");

    std::thread([] { EXPECT_EQ(engine_kept_answer(), nullptr); }).join();  // per thread

    compute(R"({"key": "rot", "inputs": {"text": "abc"}})");  // NEEDS_INPUT empties it
    EXPECT_EQ(engine_kept_answer(), nullptr);

    compute(R"({"key": "count", "inputs": {"n": 3}, "target": "x"})");
    ASSERT_NE(engine_kept_answer(), nullptr);
    EXPECT_EQ(engine_kept_answer()->request_key, R"(["count",{"n":3},"x"])");
    compute(R"({"key": "count", "inputs": {"n": 666}})");  // a defect empties it too
    EXPECT_EQ(engine_kept_answer(), nullptr);
}

TEST(FigRequestKey, MembersAsTheyStand) {
    // The parts have a fixed order whatever the request's own, an absent one is null, and a target
    // of the wrong type is copied unchanged.
    EXPECT_EQ(fig_request_key(*json_parse(R"({"target": 1, "key": "k"})").value), R"(["k",null,1])");
    EXPECT_EQ(fig_request_key(*json_parse("[1]").value), "[null,null,null]");
}

TEST(ComputeJson, FormulaCapabilities) {
    // Units are converted before solving: 3 km is 3000 m and 1 h is 3600 s, so v is 3000 / 3600.
    // The si member lists the converted inputs, and v is solved for without being named in the
    // request.
    EXPECT_EQ(compute(R"({"key": "uniform_speed", "inputs": {"d": "3 km", "t": "1 h"}})"),
              R"({"outcome":"SOLVED","message":"","value":0.8333333333333334,"unit":"m/s","solved_for":"v",)"
              R"("si":[["d",3000.0],["t",3600.0]],"target":"v","phrase":"speed",)"
              R"("assumptions":["constant speed","the situation is: motion in a straight line"],)"
              R"("name":"Uniform speed","equation":"v = d / t"})");
    // Only c is given, so the other coefficients come from the capability. The roots 2 and -3
    // multiply to -6, and with no rule to pick one, both are reported instead of a single value.
    std::string two_roots = compute(R"({"key": "quadratic", "inputs": {"c": -6}})");
    EXPECT_EQ(outcome_of(two_roots), "AMBIGUOUS");
    EXPECT_EQ(message_of(two_roots),
              "Quadratic: these inputs allow 2 values of number (x): 2, -3. The formula alone cannot choose between them; "
              "use a capability or a condition that tells them apart.");
}

}  // namespace
}  // namespace wy
