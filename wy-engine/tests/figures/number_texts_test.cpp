// Numbers as figures write them: a whole number never in a rounded float form.
#include <gtest/gtest.h>

#include "figures/label_texts.hpp"
#include "figures/number_texts.hpp"
#include "figures/plots.hpp"

namespace wy {
namespace {

// The narrow no-break space between digit groups, and the ellipsis of cut digits.
#define G "\u202f"
#define E "\u2026"

TEST(NumberTexts, WholeNumbersShowTheirDigits) {
    struct Case {
        const char* json;  // the number as an answer writes it
        const char* text;
    };
    const Case cases[] = {
        {"999999", "999" G "999"},            // was "1e+06"
        {"16796", "16" G "796"},              // was "1.68e+04"
        {"10000", "10" G "000"},              // was "1e+04"
        {"1766319049", "1" G "766" G "319" G "049"},
        {"1234", "1234"},                     // four digits read at a glance
        {"-1000000", "-1" G "000" G "000"},
        {"0", "0"},
        {"9007199254740993", "9" G "007" G "199" G "254" G "740" G "993"},  // past 2^53: its own digits, not its double's
        {"1267650600228229401496703205376", "126765" E "376 (31 digits)"},  // 2^100
        {"2.5", "2.5"},
        {"3.0", "3"},                         // a float that is whole is exact too
        {"0.123456", "0.1235"},
        {"1e+20", "1e+20"},                   // a float beyond exact doubles keeps its float form
    };
    for (const Case& c : cases) {
        const JsonValue value = JsonValue::number(c.json);
        EXPECT_EQ(fig_json_number_text(value), c.text) << c.json;
        EXPECT_EQ(fig_output_value_text({"n", "1", "", value}), std::string("n = ") + c.text) << c.json;
    }
    EXPECT_EQ(fig_output_value_text({"period", "1", "", JsonValue::array({JsonValue::number(1), JsonValue::number("1999998")})}),
              "period = [1, 1" G "999" G "998]");
    EXPECT_FALSE(fig_json_number_text(JsonValue::string("12")));
    EXPECT_EQ(fig_number(999999.0), "999" G "999");
    EXPECT_EQ(fig_number(1e300), "1e+300");
}

TEST(NumberTexts, ALongWholeNumberIsCutVisiblyToItsRoom) {
    struct Case {
        const char* digits;
        size_t room;
        const char* text;
    };
    const Case cases[] = {
        {"1766319049", 13, "1" G "766" G "319" G "049"},
        {"1766319049", 10, "1766319049"},           // ungrouped before it is cut
        {"1766319049", 6, "176" E "49"},
        {"-1766319049", 6, "-17" E "49"},
        {"1766319049", 3, "1" E "9"},
        {"1267650600228229401496703205376", 22, "126765" E "376 (31 digits)"},
        {"1267650600228229401496703205376", 21, "12676" E "376 (31 digits)"},
        {"1267650600228229401496703205376", 16, "126765" E "376"},  // no room for the count
    };
    for (const Case& c : cases) EXPECT_EQ(fig_integer_text(c.digits, c.room), c.text) << c.digits << " in " << c.room;
}

// A bar's value is the answer's own digits, cut to the bar's room, and a grid
// cell's to the cell's; an axis's whole ticks are their own digits too.
TEST(NumberTexts, BarValuesGridCellsAndTicks) {
    BarSeries exact{"", {1.0, 1999998.0}, {"1", "1999998"}};
    EXPECT_NE(fig_draw_bar_chart({"1", "2"}, {exact}, {}, "", "", "").find(">1" G "999" G "998</text>"), std::string::npos);
    BarSeries big{"", {1.0, 1.2676506002282294e30}, {"1", "1267650600228229401496703205376"}};
    EXPECT_NE(fig_draw_bar_chart({"1", "2"}, {big}, {}, "", "", "").find(">1267" E "376 (31 digits)</text>"), std::string::npos);
    BarSeries sixteen{"", std::vector<std::optional<double>>(16, 123456789.0)};
    EXPECT_NE(fig_draw_bar_chart(std::vector<std::string>(16, "c"), {sixteen}, {}, "", "", "").find(">1" E "9</text>"),
              std::string::npos);  // 16 bars leave 3 characters each

    // Cells of 70 at 14 units hold 7 monospace digits; a fraction keeps 3 significant digits.
    const std::string grid = fig_draw_value_grid({{1766319049, 123456, 0.123456}}, {"r"}, {"a", "b", "c"}, "");
    for (const char* cell : {">176" E "049</text>", ">123" G "456</text>", ">0.123</text>"})
        EXPECT_NE(grid.find(cell), std::string::npos) << cell << " in " << grid;

    std::string body;
    fig_draw_axes(body, PlotAxis{999990, 1000010, 96, 504, false}, std::nullopt, "", "", "");
    for (const std::string tick : {">999" G "990<", ">1" G "000" G "000<", ">1" G "000" G "010<"})
        EXPECT_NE(body.find(tick), std::string::npos) << tick << " in " << body;
    EXPECT_EQ(body.find("e+06"), std::string::npos);
}

}  // namespace
}  // namespace wy

#undef G  // the marks above are this file's alone
#undef E
