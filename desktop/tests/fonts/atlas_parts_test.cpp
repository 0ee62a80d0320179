// An atlas built in parts at once draws as the same atlas built as one: the
// window's fonts, shared among threads, keep every glyph and metric.
#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>
#include <string>

#include "app/fonts/fonts.hpp"
#include "same_atlas.hpp"

namespace velmor {
namespace {

using testing_fonts::expect_same_atlas;

class AtlasParts : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        whole_ = new ImFontAtlas();
        app_install_fonts(*whole_);
        ASSERT_TRUE(whole_->Build());
    }
    static void TearDownTestSuite() { delete whole_; }
    static ImFontAtlas* whole_;
};
ImFontAtlas* AtlasParts::whole_ = nullptr;

TEST_F(AtlasParts, DrawAsTheAtlasBuiltAsOne) {
    const struct {
        int parts;
        bool context;  // a toolkit context current: the parts are built one after another
    } cases[] = {{1, false}, {2, false}, {4, false}, {7, false}, {4, true}, {40, false}};
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.parts) + " parts" + (c.context ? " with a context" : "");
        ImGuiContext* context = c.context ? ImGui::CreateContext() : nullptr;
        ImFontAtlas atlas;
        app_install_fonts(atlas);
        ASSERT_TRUE(app_build_atlas_in_parts(atlas, c.parts)) << what;
        if (context) ImGui::DestroyContext(context);
        expect_same_atlas(atlas, *whole_, what);
        // Stacked, a few parts lose little room (each at most its last row);
        // a font to a part (40 for 30 fonts) loses some 15 %.
        EXPECT_EQ(atlas.TexWidth, whole_->TexWidth) << what;
        if (c.parts <= 7) {
            EXPECT_LT(atlas.TexHeight, whole_->TexHeight * 21 / 20) << what;
        }
    }
}

// A built atlas built again in parts (with other characters) stays the same
// atlas: its fonts are the same objects, the toolkit's pictures are not doubled.
TEST_F(AtlasParts, AnAtlasBuiltAgainKeepsItsFonts) {
    ImFontAtlas atlas;
    app_install_fonts(atlas, FontBakes::FirstFrame);
    ASSERT_TRUE(app_build_atlas_in_parts(atlas, 3));
    const ImVector<ImFont*> fonts = atlas.Fonts;
    ImFontAtlas full;
    app_install_fonts(full);
    for (int i = 0; i < atlas.ConfigData.Size; ++i) atlas.ConfigData[i].GlyphRanges = full.ConfigData[i].GlyphRanges;
    ASSERT_TRUE(app_build_atlas_in_parts(atlas, 3));
    EXPECT_TRUE(atlas.Fonts.Size == fonts.Size && std::equal(fonts.begin(), fonts.end(), atlas.Fonts.begin()));
    expect_same_atlas(atlas, *whole_, "built again");
}

// What cannot be built in parts is left as it was, for the caller to build as one.
TEST(AtlasPartsRefused, LeaveTheAtlasAsItWas) {
    {
        ImFontAtlas empty;
        EXPECT_FALSE(app_build_atlas_in_parts(empty, 4));
        EXPECT_FALSE(empty.IsBuilt());
    }
    {
        // A picture of the caller's own would have to be packed beside the parts.
        ImFontAtlas own;
        app_install_fonts(own);
        own.AddCustomRectRegular(10, 10);
        EXPECT_FALSE(app_build_atlas_in_parts(own, 4));
        EXPECT_FALSE(own.IsBuilt());
        EXPECT_EQ(own.TexPixelsAlpha8, nullptr);
    }
    {
        // A source no builder can read fails its part.
        static unsigned char kNotAFont[64] = {};
        ImFontAtlas broken;
        app_install_fonts(broken);
        ImFontConfig cfg;
        cfg.FontDataOwnedByAtlas = false;
        broken.AddFontFromMemoryTTF(kNotAFont, sizeof kNotAFont, 13.0f, &cfg);
        EXPECT_FALSE(app_build_atlas_in_parts(broken, 4));
        EXPECT_FALSE(broken.IsBuilt());
        EXPECT_EQ(broken.Fonts[0]->Glyphs.Size, 0);
    }
}

}  // namespace
}  // namespace velmor
