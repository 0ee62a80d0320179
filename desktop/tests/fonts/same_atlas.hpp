/*
 * Compares two atlases from the outside in: array sizes first, then font by font and glyph by
 * glyph, then the toolkit's own pictures. Texture positions are turned into pixel contents or
 * offsets within a picture before comparing, so two different packings can still match. Both
 * atlases must be built and still hold their 8-bit alpha pixels, since the texel helpers read
 * these directly. Differences are reported as test failures labelled with the caller's text, not
 * returned.
 */
#pragma once
// Whether two built atlases draw alike: the same fonts in the same order, each
// with the same size, metrics, fallback and ellipsis characters and lookup
// tables, the same glyphs (character, box, advance) showing the same pixels,
// and the same pictures of the toolkit's own (the mouse cursors and the white
// pixel, the lines). Where in the texture a glyph lies does not matter.
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace velmor::testing_fonts {

// The texels under a texture rectangle, row by row.
inline std::vector<unsigned char> texels(const ImFontAtlas& atlas, float u0, float v0, float u1, float v1) {
    // Texture coordinates are fractions of the atlas size, so the product can land just beside a
    // whole texel. Rounding recovers the edge where truncation could lose one: 9.9999 gives 10,
    // not 9.
    const int x0 = int(std::lround(u0 * float(atlas.TexWidth))), x1 = int(std::lround(u1 * float(atlas.TexWidth)));
    const int y0 = int(std::lround(v0 * float(atlas.TexHeight))), y1 = int(std::lround(v1 * float(atlas.TexHeight)));
    std::vector<unsigned char> out;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) out.push_back(atlas.TexPixelsAlpha8[y * atlas.TexWidth + x]);
    return out;
}

// A packed rectangle is already in whole texels, so nothing is rounded here.
inline std::vector<unsigned char> texels(const ImFontAtlas& atlas, const ImFontAtlasCustomRect& r) {
    std::vector<unsigned char> out;
    for (int y = r.Y; y < r.Y + r.Height; ++y)
        for (int x = r.X; x < r.X + r.Width; ++x) out.push_back(atlas.TexPixelsAlpha8[y * atlas.TexWidth + x]);
    return out;
}

inline void expect_same_font(const ImFontAtlas& a, const ImFont& fa, const ImFontAtlas& b, const ImFont& fb,
                             const std::string& what) {
    // Fonts can outlive a rebuild of their atlas, so the link back to it is checked as well.
    EXPECT_EQ(fa.ContainerAtlas, &a) << what;
    EXPECT_EQ(fa.FontSize, fb.FontSize) << what;
    EXPECT_EQ(fa.Ascent, fb.Ascent) << what;
    EXPECT_EQ(fa.Descent, fb.Descent) << what;
    EXPECT_EQ(fa.ConfigDataCount, fb.ConfigDataCount) << what;
    // The pointers lead into two separate arrays, so their offsets are compared: a font whose
    // sources start at the third entry gives 2 in both.
    EXPECT_EQ(fa.ConfigData - a.ConfigData.Data, fb.ConfigData - b.ConfigData.Data) << what;
    EXPECT_EQ(fa.FallbackChar, fb.FallbackChar) << what;
    EXPECT_EQ(fa.EllipsisChar, fb.EllipsisChar) << what;
    EXPECT_EQ(fa.DotChar, fb.DotChar) << what;
    EXPECT_EQ(fa.FallbackAdvanceX, fb.FallbackAdvanceX) << what;
    // Stops this font's comparison before the next line dereferences the pointer; the caller still
    // goes on to the next font.
    ASSERT_NE(fa.FallbackGlyph, nullptr) << what;
    EXPECT_EQ(fa.FallbackGlyph->Codepoint, fb.FallbackGlyph->Codepoint) << what;
    // The sizes come first because std::equal reads as many elements from the second table as the
    // first one holds.
    EXPECT_TRUE(fa.IndexLookup.Size == fb.IndexLookup.Size &&
                std::equal(fa.IndexLookup.begin(), fa.IndexLookup.end(), fb.IndexLookup.begin()))
        << what << ": the characters' glyphs";
    EXPECT_TRUE(fa.IndexAdvanceX.Size == fb.IndexAdvanceX.Size &&
                std::equal(fa.IndexAdvanceX.begin(), fa.IndexAdvanceX.end(), fb.IndexAdvanceX.begin()))
        << what << ": the characters' advances";
    // The loop indexes both glyph arrays with one counter, so unequal sizes must end the
    // comparison here.
    ASSERT_EQ(fa.Glyphs.Size, fb.Glyphs.Size) << what;
    int differing = 0;
    for (int i = 0; i < fa.Glyphs.Size; ++i) {
        const ImFontGlyph& g = fa.Glyphs[i];
        const ImFontGlyph& h = fb.Glyphs[i];
        // The pixels come last, so they are copied only for glyphs whose other fields agree.
        const bool same = g.Codepoint == h.Codepoint && g.Visible == h.Visible && g.X0 == h.X0 && g.Y0 == h.Y0 &&
                          g.X1 == h.X1 && g.Y1 == h.Y1 && g.AdvanceX == h.AdvanceX &&
                          texels(a, g.U0, g.V0, g.U1, g.V1) == texels(b, h.U0, h.V0, h.U1, h.V1);
        // Names only the first three differing glyphs but counts them all: ten differences give
        // three messages here and the total of 10 below.
        if (!same && ++differing <= 3) ADD_FAILURE() << what << ": U+" << std::hex << g.Codepoint << " differs";
    }
    EXPECT_EQ(differing, 0) << what;
}

inline void expect_same_atlas(const ImFontAtlas& a, const ImFontAtlas& b, const std::string& what) {
    ASSERT_TRUE(a.IsBuilt()) << what;
    ASSERT_NE(a.TexPixelsAlpha8, nullptr) << what;
    ASSERT_EQ(a.Fonts.Size, b.Fonts.Size) << what;
    ASSERT_EQ(a.ConfigData.Size, b.ConfigData.Size) << what;
    for (int i = 0; i < a.Fonts.Size; ++i)
        expect_same_font(a, *a.Fonts[i], b, *b.Fonts[i],
                         what + ", " + a.Fonts[i]->GetDebugName() + " at " + std::to_string(a.Fonts[i]->FontSize));
    ASSERT_EQ(a.CustomRects.Size, b.CustomRects.Size) << what;
    for (int i = 0; i < a.CustomRects.Size; ++i)
        EXPECT_EQ(texels(a, a.CustomRects[i]), texels(b, b.CustomRects[i])) << what << ": picture " << i;
    // The white pixel and the lines, where they are in their pictures.
    ASSERT_TRUE(a.PackIdMouseCursors == b.PackIdMouseCursors && a.PackIdLines == b.PackIdLines) << what;
    // A texture point as an offset in texels from its picture's corner: with a 512-texel-wide
    // atlas and a picture at X 100, u = 100.5 / 512 gives 0.5 wherever the other atlas put it.
    const auto in_picture = [](const ImFontAtlas& atlas, int picture, float u, float v) {
        const ImFontAtlasCustomRect& r = atlas.CustomRects[picture];
        return ImVec2(u * float(atlas.TexWidth) - float(r.X), v * float(atlas.TexHeight) - float(r.Y));
    };
    const auto expect_near = [&](ImVec2 p, ImVec2 q, const std::string& where) {
        EXPECT_TRUE(std::fabs(p.x - q.x) < 1e-3f && std::fabs(p.y - q.y) < 1e-3f) << what << ": " << where;
    };
    const int cursors = a.PackIdMouseCursors, lines = a.PackIdLines;
    expect_near(in_picture(a, cursors, a.TexUvWhitePixel.x, a.TexUvWhitePixel.y),
                in_picture(b, cursors, b.TexUvWhitePixel.x, b.TexUvWhitePixel.y), "the white pixel");
    // The bound is inclusive because the table has an entry for width 0 as well as for the
    // maximum.
    for (int w = 0; w <= IM_DRAWLIST_TEX_LINES_WIDTH_MAX; ++w) {
        const ImVec4 la = a.TexUvLines[w], lb = b.TexUvLines[w];
        const std::string line = "the line " + std::to_string(w) + " px wide";
        expect_near(in_picture(a, lines, la.x, la.y), in_picture(b, lines, lb.x, lb.y), line);
        expect_near(in_picture(a, lines, la.z, la.w), in_picture(b, lines, lb.z, lb.w), line);
    }
}

}  // namespace velmor::testing_fonts
