// The rewriting of a figure's geometry before it is rendered: attribute values
// held to ±100000, straight paths clipped to the box around the figure.
#include <gtest/gtest.h>

#include <cmath>

#include "compute/rasterise.hpp"
#include "figures/document.hpp"

namespace velmor {
namespace {

struct Case {
    const char* given;
    const char* expected;
};

// Whole attributes inside an element, so the name's context (a space before it,
// the quotes) is what the rewriting really sees.
TEST(RewriteAttributes, HoldsGeometryNumbersAndLeavesTheRest) {
    const Case cases[] = {
        {R"(<rect x="200000"/>)", R"(<rect x="100000"/>)"},
        {R"(<circle cy="-200000"/>)", R"(<circle cy="-100000"/>)"},
        {R"(<rect x="1e999"/>)", R"(<rect x="0"/>)"},       // overflows: no finite value to hold
        {R"(<rect x="12.50"/>)", R"(<rect x="12.50"/>)"},   // within range: copied as written
        {R"(<rect width="100%"/>)", R"(<rect width="100%"/>)"},
        {R"(<polyline points="0,0 200000,5"/>)", R"(<polyline points="0,0 100000,5"/>)"},
        {R"(<rect x="10-200000"/>)", R"(<rect x="10-100000"/>)"},  // the minus separates
        {R"(<rect x="+7" y="1e3"/>)", R"(<rect x="+7" y="1e3"/>)"},
        {R"(<rect x="1.5e6"/>)", R"(<rect x="100000"/>)"},
        // Left alone: other attributes, single quotes, upper case, a tab before the name.
        {R"x(<g transform="translate(200000,0)"/>)x", R"x(<g transform="translate(200000,0)"/>)x"},
        {"<rect x='200000'/>", "<rect x='200000'/>"},
        {R"(<rect X="200000"/>)", R"(<rect X="200000"/>)"},
        {"<rect\tx=\"200000\"/>", "<rect\tx=\"200000\"/>"},
        {R"(<text font-size="200000">x="200000"</text>)", R"(<text font-size="200000">x="200000"</text>)"},
        {R"(x="200000")", R"(x="200000")"},  // a name at the very start has no space before it
        {R"(<rect x="200000)", R"(<rect x="200000)"},  // no closing quote: the rest is copied
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(compute_rewrite_attributes(c.given), c.expected) << c.given;
}

TEST(RewriteAttributes, PathDataFollowsThePathRule) {
    EXPECT_EQ(compute_rewrite_attributes(R"(<path class="wyp-c" d="M0 0 L5000 0" x="-3e5"/>)"),
              R"(<path class="wyp-c" d="M0,0 L4520,0" x="-100000"/>)");
}

TEST(RewritePath, ClipsPlainPathsAndClampsTheOthers) {
    const Case cases[] = {
        {"M0,0 L10,10", "M0,0 L10,10"},                        // no number above 3000
        {"M0,0 L3000,0", "M0,0 L3000,0"},                      // 3000 is not above 3000
        {"M0 0 L5000 0", "M0,0 L4520,0"},                      // clipped at the right edge
        {"M-5000,100 L5000,100", "M-4000,100 L4520,100"},      // clipped at both edges
        {"M1e4,0 L0,0", "M4520,0 L0,0"},                       // the e belongs to the number
        {"M5000,5000 L6000,6000", "M0,0"},                     // nothing lies in the box
        {"M0,0 L5000,0 L5000,100", "M0,0 L4520,0"},            // the second segment is outside
        {"M 0 0 L 3000.50 0", "M0,0 L3000.5,0"},               // rebuilt in the two-decimal form
        {"M0,0 C200000,0 0,0 1,1", "M0,0 C100000,0 0,0 1,1"},  // not plain: number clamp
        {"m0,0 l5000,0", "m0,0 l5000,0"},                      // lower case is not plain
        {"M0,0 L5000", "M0,0 L5000"},                          // odd count: number clamp
        {"", ""},
        // A segment that re-enters after an outside stretch starts with a move.
        {"M0,0 L9000,0 L9000,10 L0,10", "M0,0 L4520,0 M4520,10 L0,10"},
        // Later pairs of an M are segments; an L first in the path moves.
        {"M0,0 6000,0", "M0,0 L4520,0"},
        {"L0,0 L6000,0", "M0,0 L4520,0"},
        // Negative numbers written together, and a number that does not read.
        {"M0-5000L0,0", "M0,-4000 L0,0"},
        {"M0,0 L5000,0x", "M0,0 L5000,0x"},  // x starts a command: not plain
        {"M0,0 L5000,1.2.3", "M0,0 L5000,1.2.3"},
    };
    for (const Case& c : cases) EXPECT_EQ(compute_rewrite_path(c.given), c.expected) << c.given;
}

TEST(FormatNumber, TwoDecimalsWithoutTrailingZeros) {
    const std::pair<double, const char*> cases[] = {
        {12.5, "12.5"}, {4520, "4520"}, {-4000, "-4000"}, {0.004, "0"}, {-0.004, "-0"},
        {0.125, "0.12"},  // an exact half goes to the even digit
        {0.375, "0.38"}, {100000, "100000"}, {1.005, "1"},  // 1.005 is just below the half
    };
    for (auto [x, text] : cases) EXPECT_EQ(compute_format_number(x), text) << x;
}

TEST(ReadDecimal, AcceptsTheDecimalGrammarOnly) {
    EXPECT_EQ(compute_read_decimal("12.50"), 12.5);
    EXPECT_EQ(compute_read_decimal(".5"), 0.5);
    EXPECT_EQ(compute_read_decimal("5."), 5.0);
    EXPECT_EQ(compute_read_decimal("+1E+3"), 1000.0);
    EXPECT_EQ(compute_read_decimal("1e-400"), 0.0);
    EXPECT_TRUE(std::isinf(*compute_read_decimal("-1e999")));
    for (const char* bad : {"", "-", ".", "1e", "1e+", "--1", "0x10", "inf", "nan", " 1", "1\t", "1,5"})
        EXPECT_FALSE(compute_read_decimal(bad).has_value()) << bad;
}

TEST(RecolourDark, ReplacesTheGreysAndTheTextGreenExactly) {
    std::string svg =
        ".wyp-t{fill:#6b6878}.wyp-g{stroke:#8a879455}.wyp-l{fill:#65626f}.wyp-mt{fill:#0e7c55}.wyp-m{fill:#18a874}"
        ".x{fill:#6B6878}";
    compute_recolour_dark(svg);
    EXPECT_EQ(svg, ".wyp-t{fill:#b4b1bf}.wyp-g{stroke:#a19eac55}.wyp-l{fill:#b9b6c4}.wyp-mt{fill:#18a874}.wyp-m{fill:#18a874}"
                   ".x{fill:#6B6878}");
}

// The numbers drawn on cells take the theme's text colour; the other uses of the
// same grey keep theirs (lightened in the dark theme).
TEST(Recolour, NumbersOnCellsTakeTheThemesTextColour) {
    const std::string sheet =
        ".wyp-lt{fill:#65626f;font-size:14px}.wyp-ht{fill:#65626f;font-family:monospace}.wyp-bt{fill:#65626f}";
    std::string light = sheet, dark = sheet;
    compute_recolour(light, false);
    compute_recolour(dark, true);
    EXPECT_EQ(light, ".wyp-lt{fill:#65626f;font-size:14px}.wyp-ht{fill:#0d0c12;font-family:monospace}.wyp-bt{fill:#0d0c12}");
    EXPECT_EQ(dark, ".wyp-lt{fill:#b9b6c4;font-size:14px}.wyp-ht{fill:#f4f3f8;font-family:monospace}.wyp-bt{fill:#f4f3f8}");
    // The rules as the figures' style sheet writes them.
    for (const char* rule : {".wyp-ht{fill:#65626f;", ".wyp-bt{fill:#65626f;", ".wyp-halo{paint-order:stroke;stroke:#ffffff;",
                             ".wyp-bg{fill:#ffffff}"})
        EXPECT_NE(std::string(wy::FIGURE_STYLE_SHEET).find(rule), std::string::npos) << rule;
}

// A label's background is the card's colour in either theme, and only those rules change.
TEST(Recolour, ALabelsBackgroundIsTheCardsColour) {
    const std::string sheet = ".wyp-halo{paint-order:stroke;stroke:#ffffff;stroke-width:5}.wyp-bg{fill:#ffffff}.x{fill:#ffffff}";
    std::string light = sheet, dark = sheet;
    compute_recolour(light, false);
    compute_recolour(dark, true);
    EXPECT_EQ(light, sheet);
    EXPECT_EQ(dark, ".wyp-halo{paint-order:stroke;stroke:#1d1c25;stroke-width:5}.wyp-bg{fill:#1d1c25}.x{fill:#ffffff}");
}

}  // namespace
}  // namespace velmor
