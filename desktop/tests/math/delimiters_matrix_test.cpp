// Delimiters that grow with a tall body, and arrays of rows and cells.
#include <algorithm>
#include <cmath>

#include "math_fixture.hpp"

namespace velmor::test {
namespace {

float delim_wi(const char* t, float size) { return text_width(t, size, MathFamily::MathIt); }
float delim_wm(const char* t, float size) { return text_width(t, size); }

TEST(MathDelimited, AroundShortTextTheDelimitersAreGlyphs) {
    const float s = 20.0f;
    const MathBox b = lay(R"j(["d","(",")",["i","x"]])j", s);
    EXPECT_TRUE(items_of<MathPolyline>(b).empty());
    EXPECT_FLOAT_EQ(run_of(b, "x").pos.x, delim_wm("(", s) + 0.04f * s);
    EXPECT_FLOAT_EQ(run_of(b, ")").pos.x, delim_wm("(", s) + 0.04f * s + delim_wi("x", s) + 0.04f * s);
    EXPECT_FLOAT_EQ(b.width, delim_wm("(", s) + 0.04f * s + delim_wi("x", s) + 0.04f * s + delim_wm(")", s));
    EXPECT_FLOAT_EQ(b.ascent, 0.74f * s);
    EXPECT_FLOAT_EQ(b.descent, 0.22f * s);
    // An empty text leaves a blank of 0.05 s.
    const MathBox open_only = lay(R"j(["d","","|",["i","x"]])j", s);
    EXPECT_FLOAT_EQ(run_of(open_only, "x").pos.x, 0.05f * s + 0.04f * s);
}

TEST(MathDelimited, AroundATallBodyTheyAreDrawnToItsHeight) {
    const float s = 21.0f;
    const char* binomial = R"j(["f",["i","n"],["i","k"],0])j";
    const MathBox body = lay(binomial, s);
    ASSERT_GT(body.ascent + body.descent, 1.15f * s);
    const MathBox b = lay(R"j(["d","(",")",["f",["i","n"],["i","k"],0]])j", s);
    const std::vector<MathPolyline> arcs = items_of<MathPolyline>(b);
    ASSERT_EQ(arcs.size(), 2u);
    const float a = std::max(body.ascent, 0.74f * s) + 0.08f * s;
    const float d = std::max(body.descent, 0.22f * s) + 0.08f * s;
    for (const MathPolyline& arc : arcs) {
        ASSERT_EQ(arc.points.size(), 17u);
        EXPECT_FLOAT_EQ(arc.points.front().y, -a);
        EXPECT_FLOAT_EQ(arc.points.back().y, d);
        EXPECT_FLOAT_EQ(arc.thickness, 1.575f);
    }
    const float w = 0.45f * s;
    EXPECT_FLOAT_EQ(run_of(b, "n").pos.x - run_of(body, "n").pos.x, w + 0.1f * s);  // the tall pad
    EXPECT_FLOAT_EQ(b.width, w + 0.1f * s + body.width + 0.1f * s + w);
    EXPECT_FLOAT_EQ(b.ascent, a);
    EXPECT_FLOAT_EQ(b.descent, d);
    // The closing arc bulges right, the opening one left.
    EXPECT_LT(arcs[0].points[8].x, arcs[0].points[0].x);
    EXPECT_GT(arcs[1].points[8].x, arcs[1].points[0].x);

    // Signs that do not stretch stay glyphs, with the tall pads.
    const MathBox angle = lay(R"j(["d","<",">",["f",["i","n"],["i","k"],0]])j", s);
    EXPECT_TRUE(items_of<MathPolyline>(angle).empty());
    EXPECT_FLOAT_EQ(run_of(angle, "n").pos.x - run_of(body, "n").pos.x, delim_wm("<", s) + 0.1f * s);
}

TEST(MathStretchy, StrokeFloorAndTheShapes) {
    auto stroke = [](float size) {
        return items_of<MathPolyline>(math_layout_stretchy(test_fonts(), 0, "[", 10, 5, size)).at(0).thickness;
    };
    EXPECT_FLOAT_EQ(stroke(10.0f), 1.3f);
    EXPECT_FLOAT_EQ(stroke(21.0f), 1.575f);

    const float s = 20.0f, w = 0.45f * s;
    const MathBox brace = math_layout_stretchy(test_fonts(), 0, "{", 15, 15, s);
    const std::vector<MathPoint> pts = items_of<MathPolyline>(brace).at(0).points;
    ASSERT_EQ(pts.size(), 49u);
    EXPECT_FLOAT_EQ(pts.front().x, 0.82f * w);
    EXPECT_FLOAT_EQ(pts.back().x, 0.82f * w);
    EXPECT_FLOAT_EQ(pts[24].x, 0.08f * w);
    EXPECT_FLOAT_EQ(pts[12].x, 0.45f * w);  // straight between the bends
    EXPECT_FLOAT_EQ(items_of<MathPolyline>(math_layout_stretchy(test_fonts(), 0, "}", 15, 15, s)).at(0).points[24].x,
                    (1 - 0.08f) * w);
    EXPECT_EQ(brace.width, w);
    EXPECT_EQ(brace.ascent, 15.0f);
    EXPECT_EQ(brace.descent, 15.0f);

    const struct {
        const char* text;
        size_t lines, points;
    } shapes[] = {
        {"(", 1, 17}, {")", 1, 17}, {"[", 1, 4}, {"]", 1, 4}, {"⌈", 1, 3}, {"⌉", 1, 3}, {"⌊", 1, 3},
        {"⌋", 1, 3},  {"{", 1, 49}, {"}", 1, 49}, {"|", 1, 2}, {"‖", 2, 2}, {"⟨", 1, 3}, {"⟩", 1, 3},
    };
    for (const auto& sh : shapes) {
        const std::vector<MathPolyline> lines = items_of<MathPolyline>(math_layout_stretchy(test_fonts(), 0, sh.text, 12, 8, s));
        ASSERT_EQ(lines.size(), sh.lines) << sh.text;
        EXPECT_EQ(lines[0].points.size(), sh.points) << sh.text;
    }
    // The angle bracket's point is at the middle of the span.
    EXPECT_FLOAT_EQ(items_of<MathPolyline>(math_layout_stretchy(test_fonts(), 0, "⟨", 12, 8, s))[0].points[1].y, -2.0f);
    // Anything else is plain text with the text's extents.
    const MathBox other = math_layout_stretchy(test_fonts(), 0, "<", 30, 30, s);
    EXPECT_TRUE(items_of<MathPolyline>(other).empty());
    EXPECT_FLOAT_EQ(other.ascent, 0.54f * s);
}

TEST(MathMatrix, ACaseDistinctionHasABraceAndLeftAlignedColumns) {
    const float s = 20.0f;
    const MathBox b = lay(R"j(["m",[[["n","1"],["t","if n is odd"]],[["n","0"],["t","otherwise"]]],"{","","l"])j", s);
    const std::vector<MathPolyline> brace = items_of<MathPolyline>(b);
    ASSERT_EQ(brace.size(), 1u);
    ASSERT_EQ(brace[0].points.size(), 49u);

    // Two rows of cells 0.74 s high with shallow descents, so the row floor of
    // 0.2 s below holds: H = 2 × 0.94 s + 0.28 s.
    const float h = (0.74f * s + 0.2f * s) + (0.74f * s + 0.2f * s) + 0.28f * s;
    const float top = 0.3f * s + 0.5f * h;
    EXPECT_FLOAT_EQ(brace[0].points.front().y, -(top + 0.06f * s));
    EXPECT_FLOAT_EQ(brace[0].points.back().y, (h - top) + 0.06f * s);

    const float w = 0.45f * s;
    const float col0 = std::max(delim_wm("1", s), delim_wm("0", s));
    const float col1 = std::max(text_width("if n is odd", 0.94f * s, MathFamily::Prose),
                                text_width("otherwise", 0.94f * s, MathFamily::Prose));
    EXPECT_FLOAT_EQ(run_of(b, "1").pos.x, w + 0.18f * s);
    EXPECT_FLOAT_EQ(run_of(b, "otherwise").pos.x, w + 0.18f * s + col0 + s);  // left-aligned after a gap of s
    EXPECT_FLOAT_EQ(run_of(b, "if n is odd").pos.x, w + 0.18f * s + col0 + s);
    EXPECT_FLOAT_EQ(b.width, w + 0.18f * s + (col0 + col1 + s) + 0.18f * s);  // the closing gap stays
    // Rows top to bottom, the first baseline one row ascent below the top.
    EXPECT_FLOAT_EQ(run_of(b, "1").pos.y, -top + 0.74f * s - baseline_of("1", s));
    EXPECT_FLOAT_EQ(run_of(b, "0").pos.y, -top + (0.74f * s + 0.2f * s + 0.28f * s) + 0.74f * s - baseline_of("0", s));
}

TEST(MathMatrix, AlignmentsAndTheEmptyArray) {
    const float s = 20.0f;
    const MathBox empty = lay(R"j(["m",[],"",""])j", s);
    EXPECT_EQ(empty.width, 0.0f);
    EXPECT_FLOAT_EQ(empty.ascent, 0.3f * s);
    EXPECT_EQ(empty.descent, 0.0f);
    EXPECT_TRUE(empty.items.empty());

    // Centred by default (and for "r"), with 0.8 s between columns.
    const char* rows = R"j([[["n","1"],["n","2"]],[["n","333"],["n","4"]]])j";
    for (const char* align : {"", "\"c\"", "\"r\""}) {
        std::string tree = std::string(R"j(["m",)j") + rows + R"j(,"","")j" + (*align ? "," : "") + align + "]";
        const MathBox b = lay(tree, s);
        EXPECT_FLOAT_EQ(run_of(b, "1").pos.x, (delim_wm("333", s) - delim_wm("1", s)) / 2) << tree;
        EXPECT_FLOAT_EQ(run_of(b, "2").pos.x, delim_wm("333", s) + 0.8f * s) << tree;
        EXPECT_FLOAT_EQ(b.width, delim_wm("333", s) + delim_wm("4", s) + 0.8f * s) << tree;
    }
    // "rl": the even column right-aligned, the odd one left-aligned right after the gap.
    const MathBox rl = lay(std::string(R"j(["m",)j") + rows + R"j(,"","","rl"])j", s);
    EXPECT_FLOAT_EQ(run_of(rl, "1").pos.x, delim_wm("333", s) - delim_wm("1", s));
    EXPECT_FLOAT_EQ(run_of(rl, "2").pos.x, delim_wm("333", s) + s);

    // A row that is no array is a row without cells (0.7 s / 0.2 s); ragged rows are fine.
    const MathBox ragged = lay(R"j(["m",[[["n","1"],["n","2"]],5,[["n","3"]]],"",""])j", s);
    const float h = (0.74f * s + 0.2f * s) + (0.7f * s + 0.2f * s) + (0.74f * s + 0.2f * s) + 2 * 0.28f * s;
    EXPECT_FLOAT_EQ(ragged.ascent, std::max(0.3f * s + 0.5f * h, 0.0f));
    EXPECT_FLOAT_EQ(ragged.descent, h - (0.3f * s + 0.5f * h));
    EXPECT_EQ(runs(ragged).size(), 3u);
}

}  // namespace
}  // namespace velmor::test
