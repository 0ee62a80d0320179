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
    // A cut never leaves a bracket open nor a number in part, and ends at a word
    // where one ends in the kept half.
    struct Cut {
        const char* text;
        size_t n;
        const char* cut;
    };
    const Cut cuts[] = {
        {"the smallest non-negative solution (none when unsolvable)", 40, "the smallest non-negative solution..."},
        {"the pattern read as an unsigned integer (n mod 2^b)", 36, "the pattern read as an unsigned..."},
        {"ceil(n / k): the largest load every placement has", 34, "ceil(n / k): the largest load..."},
        {"(a very long text inside one bracket pair)", 26, "(a very long text insid..."},  // no place outside it
        // Never inside a number, whatever the half: "235 042 0..." would be another number.
        {"n = 123\u202f456\u202f789\u202f012\u202f345\u202f678", 20, "n =..."},
        {"12345678901234567890", 10, "1234567..."},  // a text that is its number: cut where it must
    };
    for (const Cut& c : cuts) EXPECT_EQ(fig_shorten(c.text, c.n), c.cut) << c.text;

    // Labels cut side by side stay told apart: only those whose cuts meet keep their ends.
    EXPECT_EQ(fig_distinct_shorten({"period_length", "period_start", "a0", "a0"}, 10),
              (std::vector<std::string>{"peri..ngth", "peri..tart", "a0", "a0"}));
    EXPECT_EQ(fig_distinct_shorten({"period_length", "count_of_terms"}, 10),
              (std::vector<std::string>{"period_...", "count_o..."}));
}

TEST(LabelTexts, OutputValueTexts) {
    auto text = [](JsonValue value, const char* unit = "1") { return fig_output_value_text({"n", unit, "", value}); };
    std::vector<JsonValue> six, many, mixed = {JsonValue::number(1), JsonValue::string("a")};
    for (int i = 1; i <= 6; ++i) six.push_back(JsonValue::number(i));
    for (int i = 0; i < 401; ++i) many.push_back(JsonValue::number(i));
    EXPECT_EQ(text(JsonValue::number(12)), "n = 12");
    EXPECT_EQ(text(JsonValue::number(12), "kg"), "n = 12 kg");
    EXPECT_EQ(text(JsonValue::number("1234567")), "n = 1\u202f234\u202f567");  // a whole number's own digits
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
    // The input's own range is no span of the axis.
    c.label = "size of the set (0..100)";
    c.unit = "";
    EXPECT_EQ(fig_sweep_axis_label(c), "Size of the set");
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
    // Only a word is capitalised: a formula means something else with a capital letter.
    const std::pair<const char*, const char*> capitalised[] = {
        {"number of steps", "Number of steps"}, {"a maximum clique", "A maximum clique"},
        {"x", "X"}, {"x, entry 2 (m)", "X, entry 2 (m)"},
        {"π(x): the number of primes p <= x", "π(x): the number of primes p <= x"}, {"a^e mod m", "a^e mod m"},
        {"k (r - 1) + 1", "k (r - 1) + 1"}, {"gcd(a, b)", "gcd(a, b)"}, {"gcd of the entries", "gcd of the entries"},
        {"p(n)", "p(n)"}, {"n-th prime", "n-th prime"}};
    for (auto [in, out] : capitalised) EXPECT_EQ(fig_capitalize_first(in), out) << in;
    const std::pair<const char*, const char*> stripped[] = {
        {"Energy (kJ)", "Energy"}, {"f(x)", "f(x)"}, {"Mass", "Mass"}, {" (kg)", ""},
        // Only the group the last ")" closes, and not one that a formula's operator opens.
        {"an optimal colouring (colours 1..chi)", "an optimal colouring"}, {"the value (a (b) c)", "the value"},
        {"C(n, k) = n! / (k! (n-k)!)", "C(n, k) = n! / (k! (n-k)!)"}};
    for (auto [in, out] : stripped) EXPECT_EQ(fig_strip_paren_suffix(in), out) << in;
    EXPECT_EQ(fig_computed_title("THE total"), "THE total, as computed");
    EXPECT_EQ(fig_computed_title("Area of the disc"), "The computed area of the disc");
    EXPECT_EQ(fig_computed_title("then"), "The computed then");
    // A text with its own article or question word, or a formula, is not put after "The computed".
    const std::pair<const char*, const char*> titles[] = {
        {"an optimal colouring", "An optimal colouring, as computed"},
        {"how often each letter occurs", "How often each letter occurs, as computed"},
        {"every positive divisor of n", "Every positive divisor of n, as computed"},
        {"π(x) for each x", "π(x) for each x, as computed"},
        {"degrees in descending order", "The computed degrees in descending order"}};
    for (auto [in, out] : titles) EXPECT_EQ(fig_computed_title(in), out) << in;
    const std::pair<const char*, const char*> phrases[] = {
        {"the modulus (at least 1)", "the modulus"}, {"the divisors (each >= 1), entry 2", "the divisors, entry 2"},
        {"C(n, k) = n! / (k! (n-k)!)", "C(n, k) = n! / (k! (n-k)!)"}, {"the index n", "the index n"}};
    for (auto [in, out] : phrases) EXPECT_EQ(fig_title_phrase(in), out) << in;
}

}  // namespace
}  // namespace wy
