// The atlas the window opens with: its bakes at the text sizes hold ASCII, and
// every other character is left to the large bakes, whole; completed between
// two frames it is the full atlas, the same fonts.
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/fonts/fonts.hpp"
#include "same_atlas.hpp"

namespace velmor {
namespace {

using testing_fonts::expect_same_atlas;
using testing_fonts::expect_same_font;

std::unique_ptr<ImFontAtlas> full_atlas() {
    auto atlas = std::make_unique<ImFontAtlas>();
    app_install_fonts(*atlas);
    EXPECT_TRUE(atlas->Build());
    return atlas;
}

TEST(FirstFrameBakes, HoldAsciiAtTheTextSizesAndEverythingInTheLargeBakes) {
    const std::unique_ptr<ImFontAtlas> full = full_atlas();
    const std::unique_ptr<ImFontAtlas> first = app_build_font_atlas(FontBakes::FirstFrame);
    ASSERT_EQ(first->Fonts.Size, full->Fonts.Size);
    for (int i = 0; i < first->Fonts.Size; ++i) {
        const ImFont& a = *first->Fonts[i];
        const ImFont& b = *full->Fonts[i];
        const std::string what = std::string(a.GetDebugName()) + " at " + std::to_string(a.FontSize);
        if (a.FontSize == kFontBakePixels) {
            expect_same_font(*first, a, *full, b, what);
            continue;
        }
        // The full bake's ASCII glyphs, the same pixels, and nothing else.
        int own = 0;
        for (const ImFontGlyph& g : a.Glyphs) {
            if (g.Codepoint == '\t') continue;  // the toolkit's tab, a copy of the space
            ++own;
            const ImFontGlyph* h = b.FindGlyphNoFallback(ImWchar(g.Codepoint));
            ASSERT_TRUE(g.Codepoint >= 0x20 && g.Codepoint <= 0x7E && h) << what << ": U+" << std::hex << g.Codepoint;
            EXPECT_TRUE(g.X0 == h->X0 && g.Y0 == h->Y0 && g.X1 == h->X1 && g.Y1 == h->Y1 && g.AdvanceX == h->AdvanceX &&
                        testing_fonts::texels(*first, g.U0, g.V0, g.U1, g.V1) ==
                            testing_fonts::texels(*full, h->U0, h->V0, h->U1, h->V1))
                << what << ": '" << char(g.Codepoint) << "'";
        }
        EXPECT_EQ(own, 0x7F - 0x20) << what << ": every printable ASCII character";
        EXPECT_EQ(a.Ascent, b.Ascent) << what;
        EXPECT_EQ(a.Descent, b.Descent) << what;
    }
}

TEST(FirstFrameBakes, CompletedBetweenTwoFramesAreTheFullAtlasWithTheSameFonts) {
    const std::unique_ptr<ImFontAtlas> full = full_atlas();
    std::unique_ptr<ImFontAtlas> atlas = app_build_font_atlas(FontBakes::FirstFrame);
    const ImVector<ImFont*> fonts = atlas->Fonts;
    const FontFamilies families = app_font_families(*atlas);
    // As the window does it: its context current, the atlas's pixels uploaded and dropped.
    ImGuiContext* context = ImGui::CreateContext(atlas.get());
    atlas->ClearTexData();
    ASSERT_TRUE(app_complete_fonts(*atlas));
    EXPECT_EQ(ImGui::GetCurrentContext(), context);
    EXPECT_TRUE(atlas->Fonts.Size == fonts.Size && std::equal(fonts.begin(), fonts.end(), atlas->Fonts.begin()));
    EXPECT_EQ(app_font_families(*atlas).math_it, families.math_it);
    expect_same_atlas(*atlas, *full, "completed");
    // Once complete, nothing is left to complete; nor in an atlas built full.
    EXPECT_FALSE(app_complete_fonts(*atlas));
    EXPECT_FALSE(app_complete_fonts(*full));
    ImGui::DestroyContext(context);
}

}  // namespace
}  // namespace velmor
