// Fractions, radicals, accents, scripts and large operators.
#include <algorithm>
#include <cmath>

#include "math_fixture.hpp"

namespace velmor::test {
namespace {

float wi(const char* t, float size) { return text_width(t, size, MathFamily::MathIt); }
float wm(const char* t, float size) { return text_width(t, size); }

TEST(MathFraction, StacksAroundTheAxisWithARule) {
    const float s = 20.0f;
    const MathBox b = lay(R"j(["f",["n","1"],["n","22"]])j", s);
    const float t = 0.055f * s, g = 0.16f * s, p = 0.12f * s, a = 0.3f * s, h = t / 2;
    const float w = wm("22", s) + 2 * p;
    EXPECT_FLOAT_EQ(b.width, w);
    // "1": 0.74 s above, 0.02 s below, centred; raised clear of the rule.
    const float num_dy = -(a + h + g + 0.02f * s);
    EXPECT_FLOAT_EQ(run_of(b, "1").pos.x, (w - wm("1", s)) / 2);
    EXPECT_FLOAT_EQ(run_of(b, "1").pos.y, num_dy - baseline_of("1", s));
    EXPECT_FLOAT_EQ(run_of(b, "22").pos.x, p);
    const float den_dy = g + h - a + 0.74f * s;
    EXPECT_FLOAT_EQ(run_of(b, "22").pos.y, den_dy - baseline_of("22", s));
    EXPECT_FLOAT_EQ(b.ascent, 0.74f * s - num_dy);
    EXPECT_FLOAT_EQ(b.descent, 0.02f * s + den_dy);
    const std::vector<MathRule> rules = items_of<MathRule>(b);
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_FLOAT_EQ(rules[0].min.x, 0.06f * s);
    EXPECT_FLOAT_EQ(rules[0].max.x, w - 0.06f * s);
    EXPECT_FLOAT_EQ((rules[0].min.y + rules[0].max.y) / 2, -a);  // centred on the axis
    EXPECT_FALSE(b.single_letter);
}

TEST(MathFraction, RuleThicknessHasAOnePixelFloor) {
    auto thickness = [](float size) {
        const std::vector<MathRule> r = items_of<MathRule>(lay(R"j(["f",["n","1"],["n","2"]])j", size));
        return r.at(0).max.y - r.at(0).min.y;
    };
    EXPECT_FLOAT_EQ(thickness(10.0f), 1.0f);
    EXPECT_FLOAT_EQ(thickness(21.0f), 1.155f);
    // The flag 0 suppresses the rule (a binomial); another value or text does not.
    EXPECT_TRUE(items_of<MathRule>(lay(R"j(["f",["i","n"],["i","k"],0])j", 21)).empty());
    EXPECT_TRUE(items_of<MathRule>(lay(R"j(["f",["i","n"],["i","k"],-0])j", 21)).empty());
    EXPECT_EQ(items_of<MathRule>(lay(R"j(["f",["i","n"],["i","k"],1])j", 21)).size(), 1u);
    EXPECT_EQ(items_of<MathRule>(lay(R"j(["f",["i","n"],["i","k"],0.0])j", 21)).size(), 1u);
    EXPECT_EQ(items_of<MathRule>(lay(R"j(["f",["i","n"],["i","k"],"0"])j", 21)).size(), 1u);
}

TEST(MathFraction, PartsShrinkOutsideDisplayStyle) {
    const char* binomial = R"j(["f",["i","n"],["f",["i","a"],["i","b"]],0])j";
    // Display at 21: the parts stay at 21 (the inner fraction is no longer display).
    const MathBox display = lay(binomial, 21.0f);
    EXPECT_FLOAT_EQ(run_of(display, "n").run->size, 21.0f);
    EXPECT_FLOAT_EQ(run_of(display, "a").run->size, std::max(0.71f * 21.0f, 10.5f));
    // In a condition (text style, 15.5): max(0.71 × 15.5, 7.75) = 11.005, and a
    // fraction inside that one max(0.71 × 11.005, 7.75) = 7.81355.
    const MathBox text = lay(binomial, 15.5f, false);
    EXPECT_FLOAT_EQ(run_of(text, "n").run->size, 11.005f);
    EXPECT_FLOAT_EQ(run_of(text, "a").run->size, 7.81355f);
    // The half-base floor: deeper fractions stop shrinking at 0.5 × base.
    const MathBox deep = lay(R"j(["f",["f",["f",["i","x"],["n","1"]],["n","1"]],["n","1"]])j", 15.5f, false);
    EXPECT_FLOAT_EQ(run_of(deep, "x").run->size, 7.75f);
}

TEST(MathRadical, SignBeforeTheBodyAndAnIndexThatPushesIt) {
    const float s = 20.0f;
    const MathBox root = lay(R"j(["q",["i","x"]])j", s);
    EXPECT_FLOAT_EQ(root.width, 0.78f * s + wi("x", s));
    EXPECT_FLOAT_EQ(run_of(root, "x").pos.x, 0.62f * s + 0.05f * s);
    const std::vector<MathPolyline> sign = items_of<MathPolyline>(root);
    ASSERT_EQ(sign.size(), 1u);
    ASSERT_EQ(sign[0].points.size(), 5u);
    const float top = 0.54f * s + 0.16f * s;
    EXPECT_FLOAT_EQ(sign[0].points[0].x, 0.0f);
    EXPECT_FLOAT_EQ(sign[0].points[3].y, -top);
    EXPECT_FLOAT_EQ(sign[0].points[4].x, 0.62f * s + wi("x", s) + 0.1f * s);  // the overbar
    EXPECT_FLOAT_EQ(sign[0].points[2].y, 0.02f * s + 0.04f * s);              // below the body
    EXPECT_FLOAT_EQ(sign[0].thickness, std::max(0.06f * s, 1.0f));
    EXPECT_FLOAT_EQ(root.ascent, top + 0.06f * s);

    // The index is set two script levels down; wider than 0.217 × s it pushes the sign.
    const float is = std::max(0.71f * std::max(0.71f * s, 0.5f * s), 0.5f * s);
    const MathBox nth = lay(R"j(["q",["i","x"],["n","123"]])j", s);
    EXPECT_FLOAT_EQ(run_of(nth, "123").run->size, is);
    const float o = wm("123", is) - 0.35f * 0.62f * s;
    ASSERT_GT(o, 0.0f);
    EXPECT_FLOAT_EQ(items_of<MathPolyline>(nth)[0].points[0].x, o);
    EXPECT_FLOAT_EQ(nth.width, o + 0.78f * s + wi("x", s));
    // A narrow index leaves the sign where it was; items: index, sign, body.
    const MathBox narrow = lay(R"j(["q",["i","x"],["n","."]])j", s);
    EXPECT_EQ(items_of<MathPolyline>(narrow)[0].points[0].x, 0.0f);
    EXPECT_TRUE(std::holds_alternative<MathGlyphRun>(narrow.items[0]));
    EXPECT_TRUE(std::holds_alternative<MathPolyline>(narrow.items[1]));
}

TEST(MathAccent, CentredOverTheBodyAndShiftedOverAnItalicLetter) {
    const float s = 20.0f;
    const MathBox group = lay(R"j(["a","bar",["g",[["i","x"],["i","y"]]]])j", s);
    const std::vector<MathRule> bar = items_of<MathRule>(group);
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_FLOAT_EQ((bar[0].min.x + bar[0].max.x) / 2, group.width / 2);
    EXPECT_FLOAT_EQ(bar[0].max.y, -(0.54f * s + 0.1f * s));
    EXPECT_FLOAT_EQ(group.ascent, 0.54f * s + 0.1f * s + 0.22f * s);

    const MathBox letter = lay(R"j(["a","bar",["i","x"]])j", s);
    const std::vector<MathRule> lbar = items_of<MathRule>(letter);
    EXPECT_FLOAT_EQ((lbar[0].min.x + lbar[0].max.x) / 2, letter.width / 2 + 0.08f * s);
    EXPECT_FLOAT_EQ(lbar[0].max.x - lbar[0].min.x, 2 * (0.45f * wi("x", s)));
    // The half width is at least 0.18 s (over a narrow body) and at most 2 s.
    const std::vector<MathRule> narrow = items_of<MathRule>(lay(R"j(["a","bar",["r","."]])j", s));
    EXPECT_FLOAT_EQ(narrow.at(0).max.x - narrow.at(0).min.x, 2 * (0.18f * s));
    const std::vector<MathRule> wide = items_of<MathRule>(lay(R"j(["a","bar",["s",10]])j", s));
    EXPECT_FLOAT_EQ(wide.at(0).max.x - wide.at(0).min.x, 2 * (2 * s));
    EXPECT_FLOAT_EQ(letter.width, wi("x", s));
    EXPECT_FALSE(letter.single_letter);

    // The other accents, and a wave for every other name.
    EXPECT_EQ(items_of<MathPolyline>(lay(R"j(["a","hat",["i","x"]])j", s)).at(0).points.size(), 3u);
    EXPECT_EQ(items_of<MathPolyline>(lay(R"j(["a","vec",["i","x"]])j", s)).size(), 2u);
    EXPECT_EQ(items_of<MathDot>(lay(R"j(["a","dot",["i","x"]])j", s)).size(), 1u);
    EXPECT_EQ(items_of<MathDot>(lay(R"j(["a","ddot",["i","x"]])j", s)).size(), 2u);
    EXPECT_EQ(items_of<MathRing>(lay(R"j(["a","ring",["i","x"]])j", s)).size(), 1u);
    for (const char* other : {R"j(["a","tilde",["i","x"]])j", R"j(["a","",["i","x"]])j"}) {
        const std::vector<MathPolyline> wave = items_of<MathPolyline>(lay(other, s));
        ASSERT_EQ(wave.size(), 1u);
        ASSERT_EQ(wave[0].points.size(), 13u);
        EXPECT_LT(wave[0].points[3].y, wave[0].points[0].y);  // first hump upward
        EXPECT_GT(wave[0].points[9].y, wave[0].points[0].y);
    }
}

TEST(MathScripts, PrimesSitCloseAndAddNoClosingSpace) {
    const float s = 20.0f;
    const MathBox prime = lay(R"j(["^",["i","x"],["r","′"]])j", s);
    const MathGlyphRun p = run_of(prime, "′");
    EXPECT_FLOAT_EQ(p.run->size, 0.92f * s);
    EXPECT_FLOAT_EQ(p.pos.x, wi("x", s) + 0.17f * s);
    EXPECT_FLOAT_EQ(p.pos.y, -0.06f * s - baseline_of("′", 0.92f * s));
    EXPECT_FLOAT_EQ(prime.width, wi("x", s) + 0.17f * s + wm("′", 0.92f * s));
    // After a non-letter the prime is closer.
    EXPECT_FLOAT_EQ(run_of(lay(R"j(["^",["n","10"],["r","″"]])j", s), "″").pos.x, wm("10", s) + 0.04f * s);

    // A prime then more: the rest is raised 0.02 s after the prime.
    const MathBox more = lay(R"j(["^",["i","x"],["g",[["r","′"],["n","2"]]]])j", s);
    const float x_after = wi("x", s) + 0.17f * s + wm("′", 0.92f * s);
    const float ss = 0.71f * s;
    EXPECT_FLOAT_EQ(run_of(more, "2").pos.x, x_after + 0.02f * s);
    EXPECT_FLOAT_EQ(run_of(more, "2").run->size, ss);
    EXPECT_FLOAT_EQ(run_of(more, "2").pos.y, -0.42f * s - baseline_of("2", ss));
    EXPECT_FLOAT_EQ(more.width, x_after + 0.02f * s + wm("2", ss) + 0.04f * s);
}

TEST(MathScripts, SuperscriptsRiseSubscriptsDropAndKeepClear) {
    const float s = 20.0f, ss = 0.71f * s;
    const MathBox sup = lay(R"j(["^",["i","x"],["n","2"]])j", s);
    EXPECT_FLOAT_EQ(run_of(sup, "2").pos.x, wi("x", s) + 0.06f * s);  // after a letter
    EXPECT_FLOAT_EQ(sup.width, wi("x", s) + 0.06f * s + wm("2", ss) + 0.04f * s);
    const MathBox sub = lay(R"j(["_",["i","x"],["n","2"]])j", s);
    EXPECT_FLOAT_EQ(run_of(sub, "2").pos.x, wi("x", s) + 0.02f * s);
    EXPECT_FLOAT_EQ(run_of(sub, "2").pos.y, std::max(0.18f * s, 0.74f * ss - 0.55f * s) - baseline_of("2", ss));

    // Both: the subscript drops at least 0.25 s, and further while the two scripts
    // would come closer than 0.12 s.
    for (const char* both : {R"j(["^_",["i","x"],["i","n"],["n","2"]])j", R"j(["^_",["i","x"],["n","(k)"],["i","g"]])j"}) {
        const MathBox b = lay(both, s);
        const std::vector<MathGlyphRun> r = runs(b);
        ASSERT_EQ(r.size(), 3u);
        const MathGlyphRun &up = r[1], &down = r[2];  // superscript placed first
        const MathBox up_box = text_box(up.run->text, ss, up.run->font == test_fonts().math_it ? MathFamily::MathIt : MathFamily::Math);
        const MathBox down_box = text_box(down.run->text, ss, down.run->font == test_fonts().math_it ? MathFamily::MathIt : MathFamily::Math);
        const float raise = -(up.pos.y + baseline_of(up.run->text, ss));
        const float drop = down.pos.y + baseline_of(down.run->text, ss);
        EXPECT_GE(drop, 0.25f * s - 1e-4f) << both;
        EXPECT_GE((raise - up_box.descent) - (down_box.ascent - drop), 0.12f * s - 1e-4f) << both;
    }
}

TEST(MathScripts, OnALargeOperatorTheScriptsAreLimits) {
    const float s = 20.0f;
    const MathBox display = lay(R"j(["^",["L","∑",null,null],["i","n"]])j", s);
    EXPECT_LT(run_of(display, "n").pos.y, run_of(display, "∑").pos.y);  // above it
    const MathBox text = lay(R"j(["^",["L","∑",null,null],["i","n"]])j", s, false);
    EXPECT_FLOAT_EQ(run_of(text, "n").pos.x, wm("∑", 1.1f * s) + 0.04f * s);  // at its right
}

TEST(MathBigOperator, SymbolsGrowAndLimitsStackOrGoToTheSide) {
    const float s = 20.0f, ls = 0.71f * s;
    // ∑ in display: 1.45 × s, limits stacked and centred.
    const MathBox sum = lay(R"j(["L","∑",["i","k"],["i","n"]])j", s);
    const MathGlyphRun sigma = run_of(sum, "∑");
    EXPECT_FLOAT_EQ(sigma.run->size, 1.45f * s);
    const float w = std::max({wm("∑", 1.45f * s), wi("k", ls), wi("n", ls)});
    EXPECT_FLOAT_EQ(sum.width, w + 0.1f * s);
    EXPECT_FLOAT_EQ(run_of(sum, "k").pos.x, (w - wi("k", ls)) / 2);
    const float h = 0.77f * 1.45f * s, d = 0.25f * 1.45f * s, y0 = (h - d) / 2 - 0.3f * s;
    EXPECT_FLOAT_EQ(sigma.pos.y, y0 - baseline_of("∑", 1.45f * s));
    EXPECT_FLOAT_EQ(run_of(sum, "n").pos.y, -((h - y0) + 0.12f * s + 0.02f * ls) - baseline_of("n", ls));
    EXPECT_FLOAT_EQ(run_of(sum, "k").pos.y, (d + y0) + 0.12f * s + 0.74f * ls - baseline_of("k", ls));

    // ∑ in text style: 1.1 × s, limits at its right.
    const MathBox side = lay(R"j(["L","∑",["i","k"],["i","n"]])j", s, false);
    EXPECT_FLOAT_EQ(run_of(side, "∑").run->size, 1.1f * s);
    EXPECT_FLOAT_EQ(run_of(side, "n").pos.x, wm("∑", 1.1f * s) + 0.04f * s);
    EXPECT_FLOAT_EQ(run_of(side, "k").pos.x, wm("∑", 1.1f * s));
    EXPECT_FLOAT_EQ(side.width, wm("∑", 1.1f * s) + std::max(wi("k", ls), wi("n", ls)) + 0.12f * s);

    // ∫ in display: 1.75 × s, at the side, the lower limit tucked 0.18 s under it.
    const MathBox integral = lay(R"j(["L","∫",["n","0"],["n","1"]])j", s);
    EXPECT_FLOAT_EQ(run_of(integral, "∫").run->size, 1.75f * s);
    EXPECT_FLOAT_EQ(run_of(integral, "0").pos.x, wm("∫", 1.75f * s) - 0.18f * s);
    EXPECT_FLOAT_EQ(run_of(integral, "1").pos.x, wm("∫", 1.75f * s));

    // A word is stacked in both styles, at the plain size; a null limit is absent.
    for (bool display : {true, false}) {
        const MathBox min = lay(R"j(["L","min",["i","k"],null])j", s, display);
        EXPECT_FLOAT_EQ(run_of(min, "min").run->size, s);
        EXPECT_FLOAT_EQ(run_of(min, "k").pos.x, (wm("min", s) - wi("k", ls)) / 2);
        EXPECT_GT(run_of(min, "k").pos.y, 0.0f);
        EXPECT_EQ(runs(min).size(), 2u);
        EXPECT_FLOAT_EQ(min.width, wm("min", s) + 0.1f * s);
    }
}

}  // namespace
}  // namespace velmor::test
