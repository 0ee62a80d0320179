// The look: the theme over the toolkit, scaled colours, upper-casing, the
// overview's columns and the About window's numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/app_view.hpp"
#include "app/theme.hpp"
#include "app_fixture.hpp"
#include "compute/rasterise.hpp"
#include "figures/document.hpp"

namespace velmor {
namespace {

ImU32 rgba(uint32_t hex) { return IM_COL32(hex >> 24, (hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff); }

TEST(Look, ScaledColoursArePremultiplied) {
    EXPECT_EQ(app_scaled_colour(app_palette(true).accent, 0.45f), rgba(0x73294273));
    EXPECT_EQ(app_scaled_colour(app_palette(false).accent, 0.25f), rgba(0x380c1c40));
    EXPECT_EQ(app_scaled_colour(rgba(0xffffffff), 1.5f), rgba(0xffffffff)) << "held to 255";
}

// A figure label's background stands for the card the figure is shown on, in
// either theme: the style sheet's colour for it as the theme recolours it.
TEST(Look, AFigureLabelsHaloIsTheCardsColour) {
    for (bool dark : {false, true}) {
        std::string sheet(wy::FIGURE_STYLE_SHEET);
        compute_recolour(sheet, dark);
        const std::string rule = ".wyp-halo{paint-order:stroke;stroke:#";
        const size_t at = sheet.find(rule);
        ASSERT_NE(at, std::string::npos);
        const uint32_t hex = static_cast<uint32_t>(std::stoul(sheet.substr(at + rule.size(), 6), nullptr, 16));
        EXPECT_EQ(rgba(hex << 8 | 0xff), app_palette(dark).card_fill) << "dark " << dark;
    }
}

// A figure colour as the recoloured style sheet gives it for a class: its fill
// (or, for the label background, its stroke), red, green, blue and alpha 0 to 1.
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};

Colour sheet_colour(const std::string& sheet, const std::string& css) {
    for (size_t at = 0; (at = sheet.find("." + css, at)) != std::string::npos; ++at) {
        const char next = sheet[at + css.size() + 1];
        if (next != '{' && next != ',') continue;
        const size_t fill = sheet.find("fill:#", at);
        if (fill == std::string::npos || fill > sheet.find('}', at)) continue;
        const std::string hex = sheet.substr(fill + 6, sheet.find_first_of(";}", fill) - fill - 6);
        auto channel = [&](size_t i) { return std::stoi(hex.substr(i, 2), nullptr, 16) / 255.0; };
        return {channel(0), channel(2), channel(4), hex.size() == 8 ? channel(6) : 1.0};
    }
    ADD_FAILURE() << "no fill for " << css;
    return {};
}

Colour card_colour(bool dark) {
    const ImU32 c = app_palette(dark).card_fill;
    return {((c >> IM_COL32_R_SHIFT) & 0xff) / 255.0, ((c >> IM_COL32_G_SHIFT) & 0xff) / 255.0,
            ((c >> IM_COL32_B_SHIFT) & 0xff) / 255.0, 1};
}

// A translucent colour over an opaque one, as the renderer paints it.
Colour over(const Colour& top, double opacity, const Colour& under) {
    const double a = top.a * opacity;
    return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1};
}

double luminance(const Colour& c) {
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double contrast(const Colour& a, const Colour& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every figure text stands out from what it is drawn on at least 4.5 : 1, in
// either theme, as the desktop recolours the style sheet: the card (and the
// label backgrounds, which take its colour), the cells and bars a value is
// written on, at their faintest and strongest, and a graph's node fills.
TEST(Look, FigureTextsStandOutFromWhatTheyAreDrawnOn) {
    struct Ground {
        const char* text;
        const char* fill;  // a class of the sheet, or "" for the card
        double opacity;
    };
    const Ground grounds[] = {
        {"wyp-t", "", 1},    {"wyp-l", "", 1},     {"wyp-mt", "", 1},    {"wyp-lt", "", 1},   {"wyp-vt", "", 1},
        {"wyp-bt", "", 1},   {"wyp-bt", "wyp-b", 1},  {"wyp-bt", "wyp-b2", 1}, {"wyp-bt", "wyp-b3", 1}, {"wyp-bt", "wyp-b4", 1},
        {"wyp-ht", "wyp-hp", 0.12}, {"wyp-ht", "wyp-hp", 0.9}, {"wyp-ht", "wyp-hn", 0.12}, {"wyp-ht", "wyp-hn", 0.9},
        {"wyp-nt", "wyp-d", 1}, {"wyp-nt", "wyp-d4", 1},
    };
    for (bool dark : {false, true}) {
        std::string sheet(wy::FIGURE_STYLE_SHEET);
        compute_recolour(sheet, dark);
        const Colour card = card_colour(dark);
        for (const Ground& g : grounds) {
            const Colour under = *g.fill ? over(sheet_colour(sheet, g.fill), g.opacity, card) : card;
            EXPECT_GE(contrast(sheet_colour(sheet, g.text), under), 4.5)
                << g.text << " on " << (*g.fill ? g.fill : "the card") << " at " << g.opacity << ", dark " << dark;
        }
    }
}

TEST(Look, SwitchingBackGivesThePaletteAgainNotTheToolkitsColours) {
    ImGuiContext* context = ImGui::CreateContext();
    ImGui::StyleColorsDark();
    EXPECT_TRUE(app_toolkit_is_dark());
    for (bool dark : {false, true, false}) {
        app_apply_theme(dark);
        const Palette p = app_palette(dark);
        const ImVec4* c = ImGui::GetStyle().Colors;
        EXPECT_EQ(ImGui::ColorConvertFloat4ToU32(c[ImGuiCol_Text]), p.text) << dark;
        EXPECT_EQ(ImGui::ColorConvertFloat4ToU32(c[ImGuiCol_FrameBg]), p.inset_fill) << dark;
        EXPECT_EQ(ImGui::ColorConvertFloat4ToU32(c[ImGuiCol_Border]), p.card_stroke) << dark;
        EXPECT_EQ(ImGui::ColorConvertFloat4ToU32(c[ImGuiCol_WindowBg]), p.card_fill) << dark;
        EXPECT_EQ(ImGui::ColorConvertFloat4ToU32(c[ImGuiCol_TableRowBgAlt]), p.panel_bg) << dark;
        EXPECT_EQ(ui_look().hyperlink, p.accent) << dark;
        EXPECT_EQ(app_toolkit_is_dark(), dark);
        EXPECT_EQ(ImGui::GetStyle().ItemSpacing.y, 7.0f);
        EXPECT_EQ(ImGui::GetStyle().FrameRounding, 6.0f);
    }
    ImGui::DestroyContext(context);
}

// Every colour the toolkit draws its own widgets with comes from the palette:
// none of its built-in blues (buttons, rows pointed at, title bars, marks) is left.
TEST(Look, NoColourOfTheToolkitsBlueIsLeft) {
    ImGuiContext* context = ImGui::CreateContext();
    for (bool dark : {true, false}) {
        app_apply_theme(dark);
        for (int i = 0; i < ImGuiCol_COUNT; ++i) {
            const ImVec4 c = ImGui::GetStyle().Colors[i];
            const bool blue = c.w > 0.0f && c.z > c.x + 0.2f && c.z > c.y + 0.1f;
            EXPECT_FALSE(blue) << ImGui::GetStyleColorName(i) << (dark ? " (dark)" : " (light)") << " is " << c.x
                               << ", " << c.y << ", " << c.z;
        }
    }
    ImGui::DestroyContext(context);
}

TEST(Look, UpperCaseIsTheFullUnicodeMapping) {
    EXPECT_EQ(app_upper("Figures for these inputs"), "FIGURES FOR THESE INPUTS");
    EXPECT_EQ(app_upper("Mathematics & Statistics"), "MATHEMATICS & STATISTICS");
    EXPECT_EQ(app_upper("straße"), "STRASSE");
}

TEST(Look, OverviewColumns) {
    const struct {
        float width;
        int columns;
    } cases[] = {
        {1080.0f, 3}, {1079.9f, 2}, {720.0f, 2}, {719.9f, 1}, {200.0f, 1}, {5000.0f, 3}, {-10.0f, 1},
        {std::numeric_limits<float>::quiet_NaN(), 3},
    };
    for (const auto& c : cases) EXPECT_EQ(app_overview_columns(c.width), c.columns) << c.width;
}

TEST(Look, GroupThousands) {
    const struct {
        uint64_t n;
        const char* text;
    } cases[] = {
        {0, "0"},         {99, "99"},        {999, "999"},           {1000, "1,000"},
        {3438, "3,438"},  {100000, "100,000"}, {1234567, "1,234,567"},
        {18446744073709551615u, "18,446,744,073,709,551,615"},
    };
    for (const auto& c : cases) EXPECT_EQ(app_group_thousands(c.n), c.text);
}

IndexModel model_with(std::vector<size_t> topic_sizes, std::string version = "1.0.3") {
    IndexModel m;
    m.id = "m";
    m.version = std::move(version);
    for (size_t size : topic_sizes) m.topics.push_back({"t", std::vector<CapTriple>(size)});
    return m;
}

TEST(Look, AboutCounts) {
    const std::vector<IndexModel> one = {model_with({40, 30, 29, 0, 0, 0, 0})};
    EXPECT_TRUE(app_about_counts(one).starts_with("99 capabilities in 7 topics (model version 1.0.3). "))
        << app_about_counts(one);
    EXPECT_EQ(app_about_counts(std::vector<IndexModel>{model_with({1200}), model_with({2000, 238})}),
              "2 models, 3,438 capabilities.");
    EXPECT_EQ(app_about_counts({}), "0 models, 0 capabilities.");
}

}  // namespace
}  // namespace velmor
