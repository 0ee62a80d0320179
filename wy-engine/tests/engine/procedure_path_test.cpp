/*
 * Runs the procedure solver on the shared fixture pack and checks the complete answer or refusal
 * it leaves behind. Named inputs go through run() into an Answer, whose outcome decides which
 * other fields matter: values, SI inputs and units for a solved case, the message for a refused
 * one. The expected numbers and texts depend on the fixture's "travel" and "warm" procedures, so a
 * change to that data changes these tests too. The last test leaves procedures aside and checks
 * how a single input is read as a plain number.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/procedure_path.hpp"
#include "fixture_pack.hpp"

namespace wy {
namespace {

using fixture::text_input;

// The solver fills an Answer passed in by the caller; a new one for each call keeps fields of an
// earlier case from showing up in a later one.
Answer run(std::string_view key, const std::vector<NamedInput>& inputs) {
    Answer a;
    engine_solve_procedure(a, fixture::pack(), key, inputs);
    return a;
}

TEST(ProcedurePath, OutputExpressionsOverConvertedUnits) {
    // 3 km becomes 3000 m and 1 h becomes 3600 s before the formula runs, so v = 3000 / 3600 =
    // 0.8333 m/s. The note has a leading blank and capitals to show that a choice is matched
    // without regard to either.
    Answer a = run("travel", {text_input("d", "3 km"), text_input("t", "1 h"), text_input("note", " FAST")});
    // The JSON is compared as one text, so the order of its fields and the digits of its numbers
    // are fixed here as well.
    EXPECT_EQ(answer_compute_json_text(a),
              R"({"outcome":"SOLVED","message":"","value":0.8333333333333334,"unit":"m/s","solved_for":"v",)"
              R"("si":[["d",3000.0],["t",3600.0]],"values":[["v",0.8333333333333334,"m/s"]],"target":"v",)"
              R"("phrase":"average speed","name":"Travel speed","equation":"v = d / t"})");
    ASSERT_EQ(a.given.size(), 3u);
    EXPECT_EQ(a.given[0].unit, "m");
    EXPECT_EQ(a.given[2].text, "fast");  // the choice as declared
}

TEST(ProcedurePath, TemperaturesAndDifferences) {
    Answer a = run("warm", {text_input("T", "20 \u00B0C"), text_input("dT", "5 degC")});
    ASSERT_EQ(a.outcome, SOLVED) << a.message;
    // 20 °C is a point on the scale and gains 273.15, while 5 degC as a difference stays 5, which
    // makes the first value 293.15 + 5 = 298.15 K.
    EXPECT_EQ(a.si, (NamedNumbers{{"T", 293.15}, {"dT", 5}}));  // a difference takes no offset
    EXPECT_EQ(a.values.at(0).value.number_text(), "298.15");
    EXPECT_EQ(a.values.at(2).value.number_text(), "2.0");  // kept in the answer's double format
    EXPECT_EQ(a.unit, "K");
}

TEST(ProcedurePath, Refusals) {
    struct Case {
        const char* key;
        std::vector<NamedInput> inputs;
        const char* outcome;
        std::string message;
    };
    // An input that cannot be used is refused before missing ones are asked for: label alone gives
    // INVALID_INPUT although d and t are absent too. A bare number is accepted as d, so that case
    // gets as far as the condition t > 0. The two cuts at 60 characters differ: a name is cut
    // inside its quotes, while for a value the opening quote counts, as 1 + 2 + 57 = 60, and no
    // closing quote follows.
    const Case cases[] = {
        {"travel", {text_input("d", "3 kg"), text_input("t", "1 s")}, "INVALID_INPUT",
         "d is a length: its unit must be like m, not 'kg'."},
        {"travel", {text_input("d", "abc"), text_input("t", "1 s")}, "INVALID_INPUT",
         "cannot read d='abc': give a number and a unit of length (e.g. '3 m')."},
        {"warm", {text_input("T", "20 \u00B0C/s"), text_input("dT", "1 K")}, "INVALID_INPUT",
         "cannot read T='20 \u00B0C/s': give a number and a unit of temperature (e.g. '3 K')."},
        {"travel", {text_input("d", "1"), text_input("t", "0 s")}, "INVALID_INPUT",
         "Travel speed: the condition t > 0 does not hold for these inputs."},
        {"travel", {text_input("label", "x")}, "INVALID_INPUT", "label: a text input is not supported by this build."},
        {"travel", {text_input("d", "1 m")}, "NEEDS_INPUT",
         "travel needs t (time taken). Example: solve('travel', d='3 km', t='1 h')."},
        {"travel", {}, "NEEDS_INPUT",
         "travel needs d, t (distance; time taken). Example: solve('travel', d='3 km', t='1 h')."},
        {"warm", {text_input("T", "1 K"), text_input("dT", "1 K"), text_input("k", "2.5")}, "INVALID_INPUT",
         "Warming: k must be a whole number."},
        {"warm", {text_input("T", "1 K"), text_input("dT", "1 K"), text_input("k", "2x")}, "INVALID_INPUT",
         "k='2x' is not a number."},
        // Whole as written, not as rounded to a double.
        {"warm", {text_input("T", "1 K"), text_input("dT", "1 K"), text_input("k", " 2.9999999999999999999")},
         "INVALID_INPUT", "Warming: k must be a whole number."},
        {"warm", {text_input("T", "1 K"), text_input("dT", "1 K"), {"k", InputValue::floating(0, "1e-400")}},
         "INVALID_INPUT", "Warming: k must be a whole number."},
        // A long given text is shown by its first 60 characters.
        {"travel", {text_input(std::string(100, 'q'), "1")}, "INVALID_INPUT",
         "'" + std::string(60, 'q') + "\u2026' is not an input of travel. It takes: d (distance), t (time taken), "
         "label (a label), note (a note)."},
        {"travel", {text_input("d", "3 " + std::string(100, 'g')), text_input("t", "1 s")}, "INVALID_INPUT",
         "cannot read d='3 " + std::string(57, 'g') + "\u2026: give a number and a unit of length (e.g. '3 m')."},
        {"warm", {text_input("T", "1 K"), text_input("dT", "10 K")}, "INVALID_INPUT",
         "Warming: with these inputs, tiny comes out at about 1e-435, smaller than the smallest number this program can "
         "represent (about 1e-308): it is effectively zero."},
        {"warm", {text_input("T", "1 K"), text_input("dT", "0.5 K")}, "INVALID_INPUT",
         "Warming: root has no real value for these inputs."},
    };
    for (const Case& c : cases) {
        Answer a = run(c.key, c.inputs);
        EXPECT_EQ(a.outcome, c.outcome) << c.message;
        EXPECT_EQ(a.message, c.message);
    }
}

TEST(ProcedurePath, AnOverflowingOutputIsNull) {
    // d/t overflows: the value is written as null, and its NaN check ratio is skipped.
    Answer a = run("travel", {text_input("d", "1e308 m"), text_input("t", "1e-10 s")});
    // 1e308 / 1e-10 would be 1e318, past the largest double of about 1.8e308. The outcome is still
    // SOLVED, so a reader of the answer has to check that a value is present.
    EXPECT_EQ(a.outcome, SOLVED);
    EXPECT_TRUE(a.values.at(0).value.is_null());
    EXPECT_FALSE(a.value);
}

TEST(ProcedurePath, ARepeatedNameKeepsItsFirstPlace) {
    Answer a = run("travel", {text_input("d", "1 m"), text_input("t", "1 s"), text_input("d", "2 m")});
    // The second d replaces the value 1 with 2 but stays ahead of t, and the result is 2 / 1 = 2.
    EXPECT_EQ(a.si, (NamedNumbers{{"d", 2}, {"t", 1}}));
    EXPECT_EQ(a.value, 2);
}

TEST(PlainNumber, Readings) {
    struct Case {
        InputValue value;
        std::optional<double> number;
    };
    // Blanks inside a number are dropped, so " 3 000 " is 3000. A lone "inf" is no number, yet as
    // the numerator of a fraction it is read as infinity.
    const Case cases[] = {
        {InputValue::text("1/2"), 0.5},
        {InputValue::text("1/0"), std::nullopt},
        {InputValue::text(" 3 000 "), 3000},
        {InputValue::text("1e3"), 1000},
        {InputValue::text("inf"), std::nullopt},
        {InputValue::text("inf/1"), INFINITY},
        {InputValue::text("2x"), std::nullopt},
        {InputValue::text("2\u00b5"), std::nullopt},  // a letter from U+00AA up
        {InputValue::text(""), std::nullopt},
        {InputValue::text("  "), std::nullopt},
        {InputValue::json(JsonValue::boolean(true)), 1},
        {InputValue::json(JsonValue::null()), std::nullopt},
        {InputValue::integer(-4), -4},
    };
    // Optionals are compared, so a reading that fails must give no number; a 0 in its place would
    // not pass.
    for (const Case& c : cases) EXPECT_EQ(engine_plain_number(c.value), c.number);
}

}  // namespace
}  // namespace wy
