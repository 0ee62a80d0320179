// Text runs, spaces and groups: extents from the characters, the single-letter
// flag, and the spacing of operators, words and punctuation.
#include "math_fixture.hpp"

namespace velmor::test {
namespace {

TEST(MathText, ExtentsComeFromTheCharacters) {
    const struct {
        const char* text;
        float ascent, descent;  // multiples of the size
    } cases[] = {
        {"a", 0.54f, 0.02f}, {"b", 0.74f, 0.02f}, {"y", 0.54f, 0.22f},
        {"Q", 0.74f, 0.02f}, {"7", 0.74f, 0.02f}, {"é", 0.54f, 0.02f},
        {"Γ", 0.74f, 0.02f},  // upper case by the Unicode property
        {"(", 0.74f, 0.22f},  {"∑", 0.74f, 0.02f}, {"φ", 0.54f, 0.22f},
        {"", 0.54f, 0.02f},   {"ab,", 0.74f, 0.22f},
    };
    for (const auto& c : cases) {
        const MathBox b = text_box(c.text, 20.0f);
        EXPECT_FLOAT_EQ(b.ascent, c.ascent * 20.0f) << c.text;
        EXPECT_FLOAT_EQ(b.descent, c.descent * 20.0f) << c.text;
    }
    EXPECT_EQ(text_box("", 20.0f).width, 0.0f);
}

TEST(MathText, IsOneRunWithItsBaselineOnZero) {
    const MathBox b = text_box("x+1", 20.0f);
    ASSERT_EQ(b.items.size(), 1u);
    const MathGlyphRun& g = std::get<MathGlyphRun>(b.items[0]);
    EXPECT_EQ(g.run->text, "x+1");
    EXPECT_EQ(g.run->size, 20.0f);
    EXPECT_EQ(g.run->font, test_fonts().math);
    EXPECT_EQ(g.run->width, b.width);
    // The run's top lies one font ascent (of the bake it is drawn from, at this
    // size) above the baseline.
    const ImFont* bake = ui_font_at(test_fonts().math, 20.0f, "x+1");
    EXPECT_FLOAT_EQ(g.pos.y, -bake->Ascent * 20.0f / bake->FontSize);
    EXPECT_EQ(g.pos.x, 0.0f);
    // Widths scale with the size drawn from one bake (the large one past its
    // size); the families differ.
    EXPECT_FLOAT_EQ(text_width("x+1", 80.0f), 2 * text_width("x+1", 40.0f));
    EXPECT_NE(text_width("x", 20.0f, MathFamily::MathIt), text_width("x", 20.0f, MathFamily::Prose));
    // Without a glyph there is no font baseline: 0.93 × size.
    EXPECT_FLOAT_EQ(baseline_of("", 20.0f), 0.93f * 20.0f);
}

TEST(MathLayout, TextNodesUseTheirFamiliesAndSizes) {
    const struct {
        const char* tree;
        const ImFont* font;
        float size;
    } cases[] = {
        {R"j(["i","x"])j", test_fonts().math_it, 20.0f}, {R"j(["k","v"])j", test_fonts().math_bf, 20.0f},
        {R"j(["n","12"])j", test_fonts().math, 20.0f},   {R"j(["o","="])j", test_fonts().math, 20.0f},
        {R"j(["r","gcd"])j", test_fonts().math, 20.0f},  {R"j(["t","if n is odd"])j", test_fonts().proportional, 18.8f},
    };
    for (const auto& c : cases) {
        const std::vector<MathGlyphRun> r = runs(lay(c.tree, 20.0f));
        ASSERT_EQ(r.size(), 1u) << c.tree;
        EXPECT_EQ(r[0].run->font, c.font) << c.tree;
        EXPECT_FLOAT_EQ(r[0].run->size, c.size) << c.tree;
    }
}

TEST(MathLayout, SingleLetterIsSetByOneCharacterIdentifiersOnly) {
    EXPECT_TRUE(lay(R"j(["i","x"])j", 20).single_letter);
    EXPECT_TRUE(lay(R"j(["i","φ"])j", 20).single_letter);  // two bytes, one character
    EXPECT_FALSE(lay(R"j(["i","xy"])j", 20).single_letter);
    EXPECT_FALSE(lay(R"j(["i",""])j", 20).single_letter);
    EXPECT_FALSE(lay(R"j(["n","1"])j", 20).single_letter);
    EXPECT_FALSE(lay(R"j(["g",[["i","x"]]])j", 20).single_letter);
}

TEST(MathLayout, SpaceIsAMultipleOfTheSize) {
    const MathBox half = lay(R"j(["s",0.5])j", 20);
    EXPECT_EQ(half.width, 10.0f);
    EXPECT_TRUE(half.items.empty());
    EXPECT_EQ(half.ascent, 0.0f);
    // A negative space moves the next child of a group to the left.
    const MathBox back = lay(R"j(["g",[["i","x"],["s",-0.25],["i","y"]]])j", 20);
    EXPECT_FLOAT_EQ(run_of(back, "y").pos.x, text_width("x", 20, MathFamily::MathIt) - 5.0f);
}

// The x positions of the runs of a group, in order.
std::vector<float> xs(const MathBox& box) {
    std::vector<float> out;
    for (const MathGlyphRun& g : runs(box)) out.push_back(g.pos.x);
    return out;
}

const float s = 20.0f;
float wi(const char* t) { return text_width(t, s, MathFamily::MathIt); }
float wm(const char* t) { return text_width(t, s); }

TEST(MathGroup, OperatorsAreSpacedByKindAndPosition) {
    struct Case {
        const char* tree;
        std::vector<float> expected_xs;
        const char* why;
    };
    const Case cases[] = {
        {R"j(["g",[["o","−"],["i","x"]]])j", {0, wm("−")}, "a leading minus is unary"},
        {R"j(["g",[["i","x"],["o","−"],["i","y"]]])j",
         {0, wi("x") + 0.22f * s, wi("x") + 0.22f * s + wm("−") + 0.22f * s}, "binary operator"},
        {R"j(["g",[["i","x"],["o","="],["i","y"]]])j",
         {0, wi("x") + 0.28f * s, wi("x") + 0.28f * s + wm("=") + 0.28f * s}, "relation"},
        {R"j(["g",[["o","="],["i","y"]]])j", {0.28f * s, 0.28f * s + wm("=") + 0.28f * s}, "relation first"},
        {R"j(["g",[["i","a"],["o","mod"],["i","n"]]])j",
         {0, wi("a") + 0.28f * s, wi("a") + 0.28f * s + wm("mod") + 0.28f * s}, "a word operator"},
        {R"j(["g",[["r","("],["o","+"],["i","x"]]])j", {0, wm("("), wm("(") + wm("+")}, "unary after ("},
        {R"j(["g",[["r","(mod"],["o","+"],["i","x"]]])j",
         {0, wm("(mod") + 0.22f * s, wm("(mod") + 0.22f * s + wm("+") + 0.22f * s}, "(mod is no bracket"},
        {R"j(["g",[["i","x"],["o","+"],["o","−"],["i","y"]]])j",
         {0, wi("x") + 0.22f * s, wi("x") + 0.22f * s + wm("+") + 0.22f * s,
          wi("x") + 0.22f * s + wm("+") + 0.22f * s + wm("−")},
         "unary after an operator"},
    };
    for (const Case& c : cases) {
        const std::vector<float> got = xs(lay(c.tree, s));
        ASSERT_EQ(got.size(), c.expected_xs.size()) << c.why;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_FLOAT_EQ(got[i], c.expected_xs[i]) << c.why << " #" << i;
    }
}

TEST(MathGroup, OperatorGapsShrinkBelowFullSize) {
    // A script's style: 0.71 of the base size, display off.
    const MathStyle script{0.71f * s, s, false};
    const float ss = 0.71f * s;
    const MathBox b = lay(R"j(["g",[["i","x"],["o","="],["i","y"]]])j", script);
    const float wx = text_width("x", ss, MathFamily::MathIt);
    EXPECT_FLOAT_EQ(run_of(b, "=").pos.x, wx + 0.28f * ss * 0.6f);
    // Display style counts as full size whatever the size.
    const MathBox d = lay(R"j(["g",[["i","x"],["o","="],["i","y"]]])j", MathStyle{ss, s, true});
    EXPECT_FLOAT_EQ(run_of(d, "=").pos.x, wx + 0.28f * ss);
}

TEST(MathGroup, WordsAreSetOffFromTheirNeighbours) {
    const float ws = 0.2f * s;
    // gcd after an identifier: a space before it.
    EXPECT_FLOAT_EQ(run_of(lay(R"j(["g",[["i","a"],["r","gcd"]]])j", s), "gcd").pos.x, wi("a") + ws);
    // gcd followed by a delimited node: a space after it.
    const MathBox d = lay(R"j(["g",[["r","gcd"],["d","(",")",["i","a"]]]])j", s);
    EXPECT_FLOAT_EQ(run_of(d, "(").pos.x, wm("gcd") + ws);
    // gcd followed by a bracket: none.
    EXPECT_FLOAT_EQ(run_of(lay(R"j(["g",[["r","gcd"],["r","("]]])j", s), "(").pos.x, wm("gcd"));
    // A word between brackets: none on either side.
    const MathBox ln = lay(R"j(["g",[["r","("],["r","ln"],["r",")"]]])j", s);
    EXPECT_FLOAT_EQ(run_of(ln, "ln").pos.x, wm("("));
    EXPECT_FLOAT_EQ(run_of(ln, ")").pos.x, wm("(") + wm("ln"));
    // After a closing bracket a word gets its space; a one-letter r is no word.
    EXPECT_FLOAT_EQ(run_of(lay(R"j(["g",[["r",")"],["r","mod"]]])j", s), "mod").pos.x, wm(")") + ws);
    EXPECT_FLOAT_EQ(run_of(lay(R"j(["g",[["i","a"],["r","m"]]])j", s), "m").pos.x, wi("a"));
}

TEST(MathGroup, PunctuationIsFollowedByAThinSpace) {
    const MathBox b = lay(R"j(["g",[["i","a"],["p",","],["i","b"]]])j", s);
    EXPECT_FLOAT_EQ(run_of(b, "b").pos.x, wi("a") + wm(",") + 0.17f * s);
    EXPECT_FLOAT_EQ(lay(R"j(["g",[["i","a"],["p",","]]])j", s).width, wi("a") + wm(",") + 0.17f * s);
}

TEST(MathGroup, ExtentsComeFromTheChildrenAndNonNodesAreSkipped) {
    const MathBox b = lay(R"j(["g",[["i","a"],["n","7"],["p",","]]])j", s);
    EXPECT_FLOAT_EQ(b.ascent, 0.74f * s);
    EXPECT_FLOAT_EQ(b.descent, 0.22f * s);
    const MathBox empty = lay(R"j(["g",[]])j", s);
    EXPECT_TRUE(empty.items.empty());
    EXPECT_EQ(empty.width, 0.0f);
    EXPECT_EQ(empty.ascent, 0.0f);
    EXPECT_EQ(empty.descent, 0.0f);
    // Layout is only called on checked trees, but a stray value is skipped, not fatal.
    EXPECT_FLOAT_EQ(lay(R"j(["g",[["i","a"],5,["i","b"]]])j", s).width, wi("a") + wi("b"));
    EXPECT_TRUE(lay(R"j(["zz","a"])j", s).items.empty());
}

}  // namespace
}  // namespace velmor::test
