// The bake a text is measured and drawn from: the smallest of its font's bakes
// at least its size that has all its characters, else the largest.
#include <gtest/gtest.h>

#include <cstdio>

#include "widgets/widgets.hpp"

namespace velmor {
namespace {

// The toolkit's own face, baked under `name` at `size`; ASCII only when `narrow`.
ImFont* bake(ImFontAtlas& atlas, const char* name, float size, bool narrow = false) {
    static const ImWchar kAscii[] = {0x0020, 0x007E, 0};
    ImFontConfig cfg;
    cfg.SizePixels = size;
    if (narrow) cfg.GlyphRanges = kAscii;
    std::snprintf(cfg.Name, sizeof cfg.Name, "%s", name);
    return atlas.AddFontDefault(&cfg);
}

TEST(FontBakes, TextIsDrawnFromTheSmallestBakeOfItsSizeThatHasItsCharacters) {
    ImFontAtlas atlas;
    ImFont* large = bake(atlas, "prose", 32.0f);
    ImFont* small = bake(atlas, "prose", 12.0f, true);
    ImFont* body = bake(atlas, "prose", 14.5f);
    ImFont* other = bake(atlas, "other", 13.0f);
    ASSERT_TRUE(atlas.Build());
    const struct {
        const ImFont* font;
        float size;
        const char* text;
        const ImFont* bake;
    } cases[] = {
        {large, 12.0f, "a-b", small},   // any bake of the family stands for it
        {body, 12.0f, "a-b", small},
        {large, 11.0f, "a-b", small},   // below every bake: the smallest, shrunk
        {large, 13.0f, "a-b", body},    // between two: the larger, shrunk
        {large, 14.5f, "a-b", body},
        {large, 14.49f, "", body},      // a hundredth off is the same size
        {large, 40.0f, "a-b", large},   // past every bake: the largest
        {large, 12.0f, "caf\u00e9", body},  // the 12 bake lacks the e with an accent
        {large, 12.0f, "line\nbreak", small},  // a line break draws no glyph
        {large, 12.0f, "\u2a01", large},  // no bake has it: the largest stands
        {other, 12.0f, "a-b", other},   // the other name is a family of its own
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui_font_at(c.font, c.size, c.text), c.bake) << c.size << " '" << c.text << "'";
}

}  // namespace
}  // namespace velmor
