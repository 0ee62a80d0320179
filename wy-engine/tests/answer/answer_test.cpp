/*
 * Checks how an Answer is built, changed and written as JSON. Most tests send raw outputs through
 * answer_values_from_outputs, which attaches units from the procedure and the pack, then through
 * answer_from_outputs, and compare the JSON text of the result. Comparing the whole text also pins
 * the order of the members and which ones are left out. Each test builds its own pack and
 * procedure from the helpers, so no state passes between tests. The last two tests cover the text
 * form of JSON values and the unit lookup by kind.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "answer/answer.hpp"

namespace wy {
namespace {

// The text must be valid JSON, since the parsed value is dereferenced without a check.
JsonValue parse(const char* text) { return *json_parse(text).value; }

// The kind "number" carries the unit "1", yet answers are expected to show "" for it, so a test
// can tell whether that unit leaked out. The kind "text" has no entry.
ModelPack pack_with_kinds() {
    ModelPack p;
    p.kinds["length"] = QuantityKind{"length", "m", {}, false};
    p.kinds["number"] = QuantityKind{"number", "1", {}, false};
    return p;
}

// The primary "y" is the second output on purpose of the checks: code that took the first output
// instead would give another symbol and phrase. The caller chooses only the kind of "y"; "first"
// is a plain number.
Procedure procedure(std::string primary_kind) {
    Procedure p;
    p.key = "p";
    p.name = "Proc";
    p.method = "by hand";
    p.primary = "y";
    p.assumptions = {"flat"};
    InputDecl d;
    d.symbol = "d";
    d.kind = "length";
    p.inputs = {d};
    auto output = [](std::string symbol, std::string kind, std::string meaning) {
        OutputDecl o;
        o.symbol = std::move(symbol);
        o.kind = std::move(kind);
        o.meaning = std::move(meaning);
        return o;
    };
    p.outputs = {output("first", "number", "the first output"), output("y", std::move(primary_kind), "the primary")};
    return p;
}

// Value and unit are written as null even when unset, and an empty message as "". Other members,
// such as "si" or "values", appear only once they are filled.
TEST(AnswerJson, NewAnswerWritesExactlyFourMembers) {
    EXPECT_EQ(answer_compute_json_text(answer_new(INVALID_INPUT, "unknown capability 'foo'")),
              R"({"outcome":"INVALID_INPUT","message":"unknown capability 'foo'","value":null,"unit":null})");
    EXPECT_EQ(answer_compute_json_text(answer_new(SOLVED, "")),
              R"({"outcome":"SOLVED","message":"","value":null,"unit":null})");
}

TEST(AnswerJson, EscapesStringsAndWritesDoubles) {
    // Only the quote, the backslash and the control characters below 0x20 are expected as escapes
    // here; 0x7f and the two UTF-8 bytes of "é" pass through unchanged.
    Answer a = answer_new(SOLVED, "q\"\\\n\x01\x7f\u00e9");
    a.value = -0.0;
    // These cover the number forms: 1e-5 is written out as 0.00001, 1e16 takes an exponent, NaN
    // becomes null because JSON has no literal for it, and a whole double keeps ".0".
    a.si = {{"a", 1e-5}, {"b", 1e16}, {"c", NAN}, {"d", 3}};
    EXPECT_EQ(answer_compute_json_text(a),
              "{\"outcome\":\"SOLVED\",\"message\":\"q\\\"\\\\\\n\\u0001\x7f\u00e9\",\"value\":-0.0,\"unit\":null,"
              "\"si\":[[\"a\",0.00001],[\"b\",1e+16],[\"c\",null],[\"d\",3.0]]}");
    a.value = INFINITY;
    EXPECT_NE(answer_compute_json_text(a).find("\"value\":null"), std::string::npos);
}

// A text primary leaves the value null and the unit "", and its text shows up only in the "values"
// row. The output number 2 stays "2" there, while the double 4 in "si" becomes "4.0".
TEST(AnswerFromOutputs, SolvedWithATextPrimary) {
    ModelPack pack = pack_with_kinds();
    Procedure p = procedure("text");
    auto values = answer_values_from_outputs({{"first", JsonValue::number("2")}, {"y", JsonValue::string("abc")}}, p, pack);
    Answer a;
    answer_from_outputs(a, p, values, {{"d", 4}}, {"d"}, 0.0, {{"d", 4}}, {{"mode", "fast"}}, pack);
    EXPECT_EQ(answer_compute_json_text(a),
              R"({"outcome":"SOLVED","message":"","value":null,"unit":"","solved_for":"y","si":[["d",4.0]],)"
              R"("values":[["first",2,""],["y","abc",""]],"target":"y","phrase":"the primary",)"
              R"("assumptions":["flat"],"name":"Proc","equation":"by hand"})");
    // The given inputs are not part of the JSON text, so they are checked directly. The number
    // takes its unit from the declaration of "d"; the text input has NaN as its value. ASSERT
    // stops the test before an index could run past the end.
    ASSERT_EQ(a.given.size(), 2u);
    EXPECT_EQ(a.given[0].unit, "m");
    EXPECT_EQ(a.given[0].value, 4);
    EXPECT_EQ(a.given[1].text, "fast");
    EXPECT_TRUE(std::isnan(a.given[1].value));
}

TEST(AnswerFromOutputs, PrimaryNumberAndUnit) {
    ModelPack pack = pack_with_kinds();
    Procedure p = procedure("length");
    auto values = answer_values_from_outputs({{"y", JsonValue::number("2.50")}, {"extra", JsonValue::null()}}, p, pack);
    EXPECT_EQ(values[0].unit, "m");
    EXPECT_EQ(values[1].unit, "");  // no declaration
    Answer a;
    // A residual of 1e-9 still passes and the next test has 1e-8 fail, so the accepted limit lies
    // between them.
    answer_from_outputs(a, p, values, {}, {}, 1e-9, {}, {}, pack);
    EXPECT_EQ(a.outcome, SOLVED);
    EXPECT_EQ(a.value, 2.5);
    EXPECT_EQ(a.unit, "m");
}

TEST(AnswerFromOutputs, FailedCheckKeepsTheTextsButNoValues) {
    ModelPack pack = pack_with_kinds();
    Procedure p = procedure("length");
    // NaN needs its own case: every ordering comparison with it is false, so a check written as
    // "residual > limit" would let it pass.
    for (double residual : {std::nan(""), 1e-8}) {
        Answer a;
        answer_from_outputs(a, p, answer_values_from_outputs({{"y", JsonValue::number("1")}}, p, pack), {}, {}, residual,
                            {}, {}, pack);
        // The unit, symbol and descriptive texts remain, but the value is null and the "values"
        // member is gone, so the unchecked number 1 appears nowhere.
        EXPECT_EQ(answer_compute_json_text(a),
                  R"({"outcome":"INTERNAL_ERROR","message":"I computed a value but it did not pass the checks, so I am not showing it.",)"
                  R"("value":null,"unit":"m","solved_for":"y","target":"y","phrase":"the primary","assumptions":["flat"],)"
                  R"("name":"Proc","equation":"by hand"})");
    }
}

// An answer made about the asked result: its number, unit, symbol and words,
// none for a text; nothing moves for the primary, an unknown symbol or a failure.
TEST(AnswerRetarget, TheAskedResultsValueSymbolAndWords) {
    ModelPack pack = pack_with_kinds();
    Procedure p = procedure("length");
    // Copies the first output and then overwrites its symbol, kind and meaning, which gives a
    // third, text-valued output.
    p.outputs.push_back(p.outputs[0]);
    p.outputs.back().symbol = "label";
    p.outputs.back().kind = "text";
    p.outputs.back().meaning = "the label";
    // Builds a new list on each call, so every answer below starts from equal outputs.
    auto values = [&] {
        return answer_values_from_outputs(
            {{"first", JsonValue::number("7")}, {"y", JsonValue::number("2.5")}, {"label", JsonValue::string("x")}}, p, pack);
    };
    Answer a;
    answer_from_outputs(a, p, values(), {}, {}, 0.0, {}, {}, pack);
    // The value becomes the double 7.0 while its row keeps 7. The unit, symbol, target and phrase
    // follow the asked output; the rows, assumptions, name and equation stay.
    answer_retarget(a, p, pack, "first");
    EXPECT_EQ(answer_compute_json_text(a),
              R"({"outcome":"SOLVED","message":"","value":7.0,"unit":"","solved_for":"first",)"
              R"("values":[["first",7,""],["y",2.5,"m"],["label","x",""]],"target":"first","phrase":"the first output",)"
              R"("assumptions":["flat"],"name":"Proc","equation":"by hand"})");
    // Works on the answer already moved to "first", so the 7.0 set there must be cleared: a text
    // has no number.
    answer_retarget(a, p, pack, "label");
    EXPECT_FALSE(a.value);
    EXPECT_EQ(a.solved_for, "label");
    EXPECT_EQ(a.phrase, "the label");

    Answer primary, unknown, failed;
    answer_from_outputs(primary, p, values(), {}, {}, 0.0, {}, {}, pack);
    answer_from_outputs(unknown, p, values(), {}, {}, 0.0, {}, {}, pack);
    answer_from_outputs(failed, p, values(), {}, {}, 1.0, {}, {}, pack);
    // Taken before any retargeting. One text serves both "primary" and "unknown", as they were
    // made from equal arguments.
    const std::string as_made = answer_compute_json_text(primary), failed_made = answer_compute_json_text(failed);
    answer_retarget(primary, p, pack, "y");
    answer_retarget(unknown, p, pack, "nothing");
    answer_retarget(failed, p, pack, "first");
    EXPECT_EQ(answer_compute_json_text(primary), as_made);
    EXPECT_EQ(answer_compute_json_text(unknown), as_made);
    EXPECT_EQ(answer_compute_json_text(failed), failed_made);
}

TEST(AnswerBuilders, InvalidInputAndInternalError) {
    Answer a;
    // The procedure's name is put before the message and a full stop after it. The passed number
    // is kept in "si".
    answer_invalid_input(a, procedure("number"), {{"d", 1}}, "d must be a whole number");
    EXPECT_EQ(answer_compute_json_text(a),
              R"({"outcome":"INVALID_INPUT","message":"Proc: d must be a whole number.","value":null,"unit":null,)"
              R"("solved_for":"y","si":[["d",1.0]]})");
    // Reuses the filled answer to show that the symbol and the numbers from the earlier outcome
    // are wiped.
    answer_internal_error(a);
    EXPECT_EQ(a.message, DEFECT_MESSAGE);
    EXPECT_FALSE(a.solved_for);
    EXPECT_TRUE(a.si.empty());
}

// Strings take single quotes unless they contain one, as in Python's repr. "-0" reads as an
// integer and loses its sign, "1E2" is a double because of its exponent, and 1e400 exceeds the
// range of a double and gives "nan".
TEST(JsonValueText, PythonLikeTexts) {
    struct Case {
        const char* json;
        const char* text;
    };
    const Case cases[] = {
        {R"(["a", 1, 2.5, null])", "['a', 1, 2.5, None]"},
        {R"({"x": true, "y": false})", "{'x': True, 'y': False}"},
        {"-0", "0"},
        {"12345678901234567890123", "1.2345678901234568e+22"},  // beyond 64 bits: a double
        {"1e400", "nan"},
        {R"("it's")", R"("it's")"},
        {"1E2", "100.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(json_value_text(parse(c.json)), c.text) << c.json;
}

TEST(PackKindUnit, NumberUnknownAndKnownKinds) {
    ModelPack pack = pack_with_kinds();
    EXPECT_EQ(pack_kind_unit(pack, "number"), "");  // without looking "number" up
    EXPECT_EQ(pack_kind_unit(pack, "length"), "m");
    // A kind missing from the pack gives an empty unit, not an error.
    EXPECT_EQ(pack_kind_unit(pack, "mass"), "");
}

}  // namespace
}  // namespace wy
