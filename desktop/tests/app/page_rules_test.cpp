// The rules the capability page draws by: titles, texts, counts and sizes that
// a screenshot would only show approximately.
#include <gtest/gtest.h>

#include <cmath>

#include "app/page_sections.hpp"
#include "app_fixture.hpp"

namespace velmor {
namespace {

// The match is exact and has a fallback: codes without a title of their own, the empty text and
// the lower-case "solved" all end at "Not computed".
TEST(AnswerRules, OutcomeTitles) {
    const std::pair<const char*, const char*> cases[] = {
        {"SOLVED", "Answer"},
        {"NO_SOLUTION", "No admissible answer"},
        {"UNRECOGNIZED_FORMAT", "Not understood"},
        {"AMBIGUOUS", "More than one reading"},
        {"OUT_OF_SCOPE", "Outside this model"},
        {"MISSING_INPUT", "A value is missing"},
        {"INVALID_INPUT", "An input cannot be used"},
        {"NEEDS_INPUT", "Not computed"},
        {"INTERNAL_ERROR", "Not computed"},
        {"", "Not computed"},
        {"solved", "Not computed"},  // the whole text, exactly
    };
    for (const auto& [outcome, title] : cases) EXPECT_EQ(app_outcome_title(outcome), title) << outcome;
}

// The number of decimals depends on the size: two below 1 ms, one from 1 up to 100, none from 100
// on. The range is picked before rounding, so 99.96 still gets one decimal and reads "100.0 ms".
// NaN fails every comparison and must still give a text.
TEST(AnswerRules, TimeText) {
    const std::pair<double, const char*> cases[] = {
        {0.004, "0.00 ms"}, {0.42, "0.42 ms"}, {1.0, "1.0 ms"},    {12.34, "12.3 ms"},
        {99.96, "100.0 ms"},  // one decimal: 99.96 is below 100
        {100.0, "100 ms"},  {250.4, "250 ms"}, {NAN, "nan ms"},
    };
    for (const auto& [ms, text] : cases) EXPECT_EQ(app_time_text(ms), text) << ms;
}

// A card's text comes shortened, its brackets closed, 1500 characters of
// entries and the marks after them: it is shown as it came. Only a text that
// was never shortened is cut, by characters, not bytes.
TEST(AnswerRules, LongValuesAreCutByCharactersNotBytes) {
    // With brackets, ellipsis and entry count this text has 1522 characters, which stays under the
    // 1600 that app_shown_value lets through. Raising the card's own limit without raising that
    // one would cut off the closing bracket and the count.
    std::string shortened(1500, '7');
    shortened = "[" + shortened + ", \u2026] (100000 entries)";
    EXPECT_EQ(app_shown_value(shortened), shortened);
    // The limit is inclusive: 1600 characters pass unchanged, while the 1601st is replaced by a
    // space and an ellipsis.
    const std::string ascii(1600, '7');
    EXPECT_EQ(app_shown_value(ascii), ascii);
    EXPECT_EQ(app_shown_value(ascii + "8"), ascii + " \u2026");
    std::string wide;
    // The loop builds 4800 bytes, three times the limit if bytes were counted by mistake.
    for (int i = 0; i < 1600; ++i) wide += "\u2211";  // three bytes each
    EXPECT_EQ(app_shown_value(wide), wide) << "1600 characters of three bytes are 1600 characters";
    // The added character takes two bytes in UTF-8 and is the 1601st, so it has to disappear
    // whole.
    const std::string cut = app_shown_value(wide + "\u00e9");
    EXPECT_EQ(cut, wide + " \u2026") << "cut between characters, never inside one";
}

// A hover shows the full text where it is short and the card's shortened text,
// brackets closed, where it is not.
TEST(AnswerRules, HoverShowsTheFullTextOnlyWhereItIsShort) {
    const std::string card = "[7, 7, \u2026] (1501 entries)";
    // The hover's limit is 1500 characters, inclusive. One digit more and app_hover_value falls
    // back to the card's text instead of cutting the full one.
    const std::string digits(1500, '7');
    EXPECT_EQ(app_hover_value({.text = card, .full_text = digits}), digits);
    EXPECT_EQ(app_hover_value({.text = card, .full_text = digits + "8"}), card);
    EXPECT_EQ(app_hover_value({.text = "2.5", .full_text = "2.50"}), "2.50");
}

TEST(AnswerRules, CopyCarriesEveryDigitAndTheUnit) {
    // The copy is taken from full_text, not from the rounded text, which would lose digits. The
    // unit follows after one space, and an empty unit adds no trailing space.
    ResultValue v{.name = "x", .text = "1.77e+09", .full_text = "1766319049"};
    EXPECT_EQ(app_copied_text(v), "1766319049");
    v.unit = "kg";
    EXPECT_EQ(app_copied_text(v), "1766319049 kg");
}

TEST(PageRules, GridsFollowTheWidth) {
    // The expectations fit one column per full 330 of width, held between 1 and 3: 659 gives 1,
    // 660 gives 2, and 5000 stays at 3. NaN must be caught before any conversion to int, because
    // that conversion is undefined in C++.
    const std::pair<float, int> inputs[] = {{1000.0f, 3}, {659.0f, 1}, {660.0f, 2}, {329.0f, 1}, {5000.0f, 3}, {NAN, 1}};
    for (const auto& [width, columns] : inputs) EXPECT_EQ(app_input_columns_for(width), columns) << width;
    // Two figures share a row from exactly 900 on. NaN has to land on the single column.
    const std::pair<float, int> figures[] = {{899.9f, 1}, {900.0f, 2}, {NAN, 1}};
    for (const auto& [width, per_row] : figures) EXPECT_EQ(app_figures_per_row(width), per_row) << width;
}

TEST(PageRules, FigureDisplaySize) {
    // A figure is shown at 0.8 of its pixel size unless the available width is smaller: 1040 x 0.8
    // = 832 and 680 x 0.8 = 544, which fits into 1000.
    const ImVec2 wide = app_figure_display_size(ImVec2(1040, 680), 1000.0f);
    EXPECT_FLOAT_EQ(wide.x, 832.0f);
    EXPECT_FLOAT_EQ(wide.y, 544.0f);
    // Here 832 would not fit into 700, so the width becomes 700 and the height follows in
    // proportion: 680 x 700 / 1040 = 457.69.
    const ImVec2 narrow = app_figure_display_size(ImVec2(1040, 680), 700.0f);
    EXPECT_FLOAT_EQ(narrow.x, 700.0f);
    EXPECT_NEAR(narrow.y, 457.69f, 0.01f);
    const ImVec2 empty = app_figure_display_size(ImVec2(0, 0), 700.0f);
    EXPECT_EQ(empty.x, 0.0f) << "an empty image has no size, and no division by zero";
}

TEST(EditorRules, HintsAndFaces) {
    // The required flag is left at its default here, and a row counts as required unless it says
    // otherwise.
    const InputRow required{.name = "n", .type = "integer"};
    const InputRow optional{.name = "n", .type = "integer", .required = false};
    const InputRow vector{.name = "v", .type = "vector", .required = false};
    const InputRow matrix{.name = "m", .type = "matrix"};
    EXPECT_EQ(app_field_hint(required), std::nullopt);
    EXPECT_EQ(app_field_hint(optional), "leave empty for the default");
    EXPECT_EQ(app_field_hint(vector), "e.g. 1, 2, 3") << "the type's hint wins over the optional one";
    EXPECT_EQ(app_field_hint(matrix), "e.g. [[1, 2], [3, 4]]");

    // The face depends on the value first: a chosen value is shown as it is. Only while the value
    // is empty does the required flag decide between "choose" and "default".
    InputRow choice{.name = "mode", .type = "choice", .choices = {"encrypt", "decrypt"}};
    EXPECT_EQ(app_choice_face(choice), "\u2014 choose \u2014");
    choice.required = false;
    EXPECT_EQ(app_choice_face(choice), "\u2014 default \u2014");
    choice.value = "decrypt";
    EXPECT_EQ(app_choice_face(choice), "decrypt");
    EXPECT_EQ(app_choices_of(choice), (std::vector<std::string>{"encrypt", "decrypt"}));
    // A boolean row lists no choices of its own, so the two texts come from its type.
    EXPECT_EQ(app_choices_of(InputRow{.type = "boolean"}), (std::vector<std::string>{"true", "false"}));

    const std::vector<InputRow> rows = {{.name = "E", .label = "energy"}, {.name = "v", .label = "speed"}};
    EXPECT_EQ(app_target_face(rows, "v"), "v \u2014 speed");
    EXPECT_EQ(app_target_face(rows, "m"), "m") << "a target no row has is shown as it is";
    EXPECT_EQ(app_target_face(rows, std::nullopt), "");

    // A kind unit of "1" marks a dimensionless quantity, which is treated like an empty one:
    // neither gets a unit.
    EXPECT_FALSE(app_row_has_unit(InputRow{.kind_unit = "1"}));
    EXPECT_FALSE(app_row_has_unit(InputRow{.kind_unit = ""}));
    EXPECT_TRUE(app_row_has_unit(InputRow{.kind_unit = "kg"}));
}

// Reset's hover text says what it fills in, whatever the fields hold now.
TEST(EditorRules, ResetSaysWhatItFillsIn) {
    CapabilityForm form;
    // Each row shows one rule. For n the current value 12 is ignored and the unit "1" is not
    // written. The long text of g is shortened with an ellipsis. The optional row directed has no
    // example and reads "default", while the required k reads "empty". For d the unit is the
    // example's km, not the kind's m.
    form.rows = {{.name = "n", .kind_unit = "1", .value = "12", .example_value = "10", .example_unit = "1"},
                 {.name = "g", .example_value = "1-2, 2-3, 3-4, 4-5, 5-6, 6-7"},
                 {.name = "directed", .value = "true", .required = false},
                 {.name = "d", .kind_unit = "m", .example_value = "3", .example_unit = "km"},
                 {.name = "k"}};
    EXPECT_EQ(app_reset_hover(form), "Back to the worked example (n = 10, g = 1-2, 2-3, 3-4, 4-5, 5-6\u2026, "
                                     "directed default, d = 3 km, k empty), computed");
    form.default_target = "d";  // a relation's target is found, not filled in
    form.rows.resize(1);
    EXPECT_EQ(app_reset_hover(form), "Back to the worked example (n = 10), computed");
    // Without rows the whole parenthesis goes away, rather than staying as an empty pair.
    form.rows.clear();
    EXPECT_EQ(app_reset_hover(form), "Back to the worked example, computed");
}

// A best hit with two alternatives, in falling order of score. The tests below rely on this order
// and on bell_number and binomial being the alternatives.
AskReading reading() {
    AskReading r;
    r.hit = search_make_hit("discrete_math", "euler_phi", "", 1.0f, "");
    r.alternatives = {search_make_hit("discrete_math", "bell_number", "", 0.5f, ""),
                      search_make_hit("discrete_math", "binomial", "", 0.4f, "")};
    return r;
}

// The list is the hit followed by the alternatives, minus the entry whose model and key both match
// the open page. With binomial open, euler_phi and bell_number remain. With euler_phi under
// linear_algebra nothing matches, so all three stay.
TEST(ReadingRules, OtherReadingsLeaveOutTheOpenCapability) {
    const auto keys = [](const std::vector<SearchHit>& hits) {
        std::vector<std::string> out;
        for (const SearchHit& h : hits) out.push_back(h.key);
        return out;
    };
    using Keys = std::vector<std::string>;
    EXPECT_EQ(keys(app_other_readings(reading(), "discrete_math", "euler_phi")), (Keys{"bell_number", "binomial"}));
    EXPECT_EQ(keys(app_other_readings(reading(), "discrete_math", "binomial")), (Keys{"euler_phi", "bell_number"}))
        << "the matcher's own capability first";
    EXPECT_EQ(keys(app_other_readings(reading(), "linear_algebra", "euler_phi")).size(), 3u) << "another model's key";
}

TEST(ReadingRules, ValuesReadFromTheQuestion) {
    // Each entry holds a name, a value and a unit. An empty unit leaves no gap before the comma or
    // the full stop.
    EXPECT_EQ(app_read_values_line({{"n", "12", ""}, {"m", "5", ""}}), "Read from the question: n = 12, m = 5.");
    EXPECT_EQ(app_read_values_line({{"m", "3", "kg"}}), "Read from the question: m = 3 kg.");
}

TEST(ReadingRules, WhatTheQuestionSaidThatWasLeftAside) {
    // Each piece gets its own pair of curly quotes and keeps its own punctuation. No full stop is
    // added at the end, unlike in the line of read values.
    EXPECT_EQ(app_left_aside_line({"I'm revising for my exam."}), "Left aside: \u201CI'm revising for my exam.\u201D");
    EXPECT_EQ(app_left_aside_line({"Hi!", "Thanks, Sam"}), "Left aside: \u201CHi!\u201D, \u201CThanks, Sam\u201D");
}

// Two conditions must hold together: the page is the one stored in asked_capability, and the
// reading contains it as hit or alternative. The checks below break one at a time. euler_phi is
// the reading's hit but was not opened by the question, and twos_complement was opened but is not
// in the reading.
TEST(ReadingRules, TheSectionBelongsToThePageTheQuestionOpened) {
    testing_app::TestApp t;
    EXPECT_FALSE(app_shows_reading(t.app, "discrete_math", "euler_phi")) << "no question asked";
    t.app.ask_reading = reading();
    t.app.asked_capability = ModelCapability{"discrete_math", "binomial"};
    EXPECT_TRUE(app_shows_reading(t.app, "discrete_math", "binomial")) << "an alternative of the reading";
    EXPECT_FALSE(app_shows_reading(t.app, "discrete_math", "euler_phi")) << "not the capability the question opened";
    t.app.asked_capability = ModelCapability{"discrete_math", "twos_complement"};
    EXPECT_FALSE(app_shows_reading(t.app, "discrete_math", "twos_complement")) << "neither read nor offered";
}

TEST(HeaderRules, Overline) {
    EXPECT_EQ(app_overline("discrete_math", "Counting"), "DISCRETE MATH \u00b7 COUNTING");
    // The sharp s becomes two letters, so the upper-casing may lengthen the text and cannot work
    // character by character in place.
    EXPECT_EQ(app_overline("graph_stuff", "Stra\u00dfe"), "GRAPH_STUFF \u00b7 STRASSE")
        << "a model the catalog lacks shows its id; full upper-casing";
}

TEST(HeaderRules, AConditionIsTypesetOnlyWithATreeThatPassesTheCheck) {
    // Trees belong to conditions by index. Four conditions meet three entries in cond_math, so
    // index 3 lies past the end and must give null instead of being read.
    CapData record;
    record.conditions = {wy::JsonValue::string("a"), wy::JsonValue::string("b"), wy::JsonValue::string("c"),
                         wy::JsonValue::string("d")};
    const wy::JsonValue good = *wy::json_parse(R"(["i","k"])").value;
    // The third tree is well-formed JSON, so it parses, and it is the later check that turns it
    // down.
    record.cond_math = {good, std::nullopt, *wy::json_parse(R"(["x","k"])").value};
    EXPECT_NE(app_condition_tree(record, 0), nullptr);
    EXPECT_EQ(app_condition_tree(record, 1), nullptr) << "null";
    EXPECT_EQ(app_condition_tree(record, 2), nullptr) << "rejected by the check";
    EXPECT_EQ(app_condition_tree(record, 3), nullptr) << "fewer trees than conditions";
}

}  // namespace
}  // namespace velmor
