// Figure labels and value texts.
#include <gtest/gtest.h>

#include "figures/label_texts.hpp"

namespace wy {
namespace {

TEST(LabelTexts, Cutting) {
    EXPECT_EQ(fig_shorten("abcdefghijklmnopqrstuvwxy", 22), "abcdefghijklmnopqrs...");
    EXPECT_EQ(fig_shorten(std::string(22, 'a'), 22), std::string(22, 'a'));
    EXPECT_EQ(fig_shorten("abcdefghij", 4), "a...");
    EXPECT_EQ(fig_shorten("ααααα", 4), "α...");  // characters, not bytes
    EXPECT_EQ(fig_shorten_tail("abcdefghij", 6), "..ghij");
}

TEST(LabelTexts, OutputValueTexts) {
    auto text = [](JsonValue value, const char* unit = "1") { return fig_output_value_text({"n", unit, "", value}); };
    std::vector<JsonValue> six, many, mixed = {JsonValue::number(1), JsonValue::string("a")};
    for (int i = 1; i <= 6; ++i) six.push_back(JsonValue::number(i));
    for (int i = 0; i < 401; ++i) many.push_back(JsonValue::number(i));
    EXPECT_EQ(text(JsonValue::number(12)), "n = 12");
    EXPECT_EQ(text(JsonValue::number(12), "kg"), "n = 12 kg");
    EXPECT_EQ(text(JsonValue::number("1234567")), "n = 1.235e+06");
    EXPECT_EQ(text(JsonValue::array(six)), "n = [1, 2, 3, 4, ...]");
    EXPECT_EQ(text(JsonValue::array({six.begin(), six.begin() + 4})), "n = [1, 2, 3, 4]");
    EXPECT_EQ(text(JsonValue::object({{"re", JsonValue::number(1)}, {"im", JsonValue::number(-2)}})), "n = 1 - 2i");
    EXPECT_EQ(text(JsonValue::boolean(true)), "n = yes");
    EXPECT_FALSE(text(JsonValue::array(many)));
    EXPECT_FALSE(text(JsonValue::array(mixed)));
    EXPECT_FALSE(text(JsonValue()));
    EXPECT_FALSE(text(JsonValue::string(std::string(49, 's'))));
    EXPECT_EQ(fig_complex_text(3, 0), "3");
    EXPECT_EQ(fig_complex_text(0, 1), "0 + 1i");
}

TEST(LabelTexts, InputTextsAndNumbersWithUnits) {
    EXPECT_EQ(fig_input_text(InputValue::floating(2)), "2.0");
    EXPECT_EQ(fig_input_text(InputValue::integer(2)), "2");
    EXPECT_EQ(fig_input_text(InputValue::json(JsonValue::boolean(false))), "false");
    EXPECT_FALSE(fig_input_text(InputValue::json(JsonValue::array())));

    using R = std::optional<std::pair<double, std::string>>;
    const std::pair<const char*, R> cases[] = {
        {"3 kg", R{{3, "kg"}}},
        {"  -2.5e3 m/s ", R{{-2500, "m/s"}}},
        {"\u22124", R{{-4, ""}}},  // the minus sign U+2212
        {"2*x", std::nullopt},     // an operator follows: an expression
        {"3 + 4", std::nullopt},
        {"abc", std::nullopt},
        {".", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e400", std::nullopt},  // not finite
        {"2e", R{{2, "e"}}},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(fig_read_number_with_unit(text), want) << text;
}

TEST(LabelTexts, LabelsOfOutputsAndInputs) {
    const std::vector<OutputRecord> outputs = {{"x", "m", "", JsonValue()}, {"e", "kJ", "energy stored", JsonValue()}};
    EXPECT_EQ(fig_series_label(outputs, {"x", 1}), "X, entry 2 (m)");
    EXPECT_EQ(fig_series_label(outputs, {"e", {}}), "Energy stored (kJ)");
    EXPECT_EQ(fig_series_label(outputs, {"gone", {}}), "Gone");
    EXPECT_EQ(fig_selector_name({"x", 1}), "x[2]");
    EXPECT_EQ(fig_output_display_name(outputs, "e"), "energy stored");

    SweepCandidate c;
    c.input_name = "m";
    c.kind = SweepCandidate::Kind::Element;
    c.matrix = true;
    c.matrix_columns = 3;
    c.position = 5;
    EXPECT_EQ(fig_sweep_element_name(c), "m[2,3]");
    c.matrix = false;
    c.position = 0;
    EXPECT_EQ(fig_sweep_element_name(c), "m[1]");
    c.label = "the length";
    c.unit = "m";
    EXPECT_EQ(fig_sweep_axis_label(c), "The length (m)");
    EXPECT_EQ(fig_value_lines({"a", "b"}, {1.5, std::nullopt}, 0, 2), (std::vector<std::string>{"a: 1.5", "b: no answer"}));
}

TEST(LabelTexts, LetterCase) {
    const std::pair<const char*, const char*> lowered[] = {
        {"Speed of sound", "speed of sound"}, {"Ångström", "ångström"}, {"DNA length", "DNA length"},
        {"X value", "X value"}, {"pH", "pH"}, {" Speed", " Speed"}, {"", ""}};
    for (auto [in, out] : lowered) EXPECT_EQ(fig_lowercase_leading_word(in), out) << in;
    EXPECT_EQ(fig_capitalize_first("ßig"), "SSig");  // a mapping of more than one character
    EXPECT_EQ(fig_capitalize_first("µm"), "Μm");  // U+00B5 is the first character the Unicode mapping serves
    EXPECT_EQ(fig_capitalize_first("energy"), "Energy");
    const std::pair<const char*, const char*> stripped[] = {
        {"Energy (kJ)", "Energy"}, {"f(x)", "f(x)"}, {"Mass", "Mass"}, {" (kg)", ""}};
    for (auto [in, out] : stripped) EXPECT_EQ(fig_strip_paren_suffix(in), out) << in;
    EXPECT_EQ(fig_computed_title("THE total"), "THE total, as computed");
    EXPECT_EQ(fig_computed_title("Area of the disc"), "The computed area of the disc");
    EXPECT_EQ(fig_computed_title("then"), "The computed then");
}

}  // namespace
}  // namespace wy
