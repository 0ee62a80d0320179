// The embedded faces and the font families built from them.
#include <gtest/gtest.h>
#include <imgui.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/fonts/fonts.hpp"

namespace velmor {
namespace {

// The face's full name (name id 4) from its own name table, English, Windows platform.
std::string full_name(Face face) {
    std::span<const unsigned char> bytes = app_face_bytes(face);
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, bytes.data(), 0)) return "<not a font>";
    int length = 0;
    const char* utf16be = stbtt_GetFontNameString(&info, &length, STBTT_PLATFORM_ID_MICROSOFT,
                                                  STBTT_MS_EID_UNICODE_BMP, STBTT_MS_LANG_ENGLISH, 4);
    std::string name;
    for (int i = 1; utf16be && i < length; i += 2) name += utf16be[i];  // the names are ASCII
    return name;
}

TEST(EmbeddedFaces, AreTheSixDejaVuFilesUnderTheirNames) {
    const struct {
        Face face;
        const char* data_name;
        const char* full_name;
    } cases[] = {
        {Face::Sans, "sans", "DejaVu Sans"},           {Face::Bold, "bold", "DejaVu Sans Bold"},
        {Face::Mono, "mono", "DejaVu Sans Mono"},      {Face::Serif, "serif", "DejaVu Serif"},
        {Face::SerifIt, "serif-it", "DejaVu Serif Italic"}, {Face::SerifBf, "serif-bf", "DejaVu Serif Bold"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app_face_name(c.face), c.data_name);
        EXPECT_EQ(full_name(c.face), c.full_name) << c.data_name;
    }
    // The three faces the figure rasteriser loads, byte for byte the 2.37 files.
    EXPECT_EQ(app_face_bytes(Face::Sans).size(), 759720u);
    EXPECT_EQ(app_face_bytes(Face::Bold).size(), 708920u);
    EXPECT_EQ(app_face_bytes(Face::Mono).size(), 343140u);
}

class FontFamiliesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        atlas_ = new ImFontAtlas();
        app_install_fonts(*atlas_);
        ASSERT_TRUE(atlas_->Build());
    }
    static void TearDownTestSuite() { delete atlas_; }
    static ImFontAtlas* atlas_;
};
ImFontAtlas* FontFamiliesTest::atlas_ = nullptr;

TEST_F(FontFamiliesTest, EveryFamilyIsFoundAndProportionalIsTheDefault) {
    const FontFamilies f = app_font_families(*atlas_);
    const ImFont* all[] = {f.proportional, f.monospace, f.bold, f.math, f.math_it, f.math_bf};
    for (const ImFont* a : all) {
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->FontSize, kFontBakePixels);
        int same = 0;
        for (const ImFont* b : all) same += a == b;
        EXPECT_EQ(same, 1);
    }
    EXPECT_EQ(atlas_->Fonts[0], f.proportional);
    EXPECT_EQ(app_font_families(ImFontAtlas()).math, nullptr);
}

// Sans is a source of all six families: copies of the faces would hold 8 MB for
// the atlas's whole life. Every source reads the program's own bytes, which the
// atlas must never free (deleting it in TearDownTestSuite would then fail).
TEST_F(FontFamiliesTest, SourcesReadTheEmbeddedBytesWithoutCopies) {
    const Face faces[] = {Face::Sans, Face::Bold, Face::Mono, Face::Serif, Face::SerifIt, Face::SerifBf};
    for (const ImFontConfig& cfg : atlas_->ConfigData) {
        const bool embedded = std::any_of(std::begin(faces), std::end(faces),
                                          [&](Face face) { return cfg.FontData == app_face_bytes(face).data(); });
        // Only the toolkit's own face, which it unpacks itself, is the atlas's to free.
        const bool toolkit = std::string(cfg.Name).rfind("ProggyClean.ttf", 0) == 0;
        EXPECT_TRUE(embedded != toolkit) << cfg.Name;
        EXPECT_EQ(cfg.FontDataOwnedByAtlas, toolkit) << cfg.Name;
    }
}

// A glyph comes from the first face of the family's list that has it.
TEST_F(FontFamiliesTest, GlyphsComeFromTheFirstFaceThatHasThem) {
    const FontFamilies f = app_font_families(*atlas_);
    auto advance = [](const ImFont* font, ImWchar c) {
        const ImFontGlyph* g = font->FindGlyphNoFallback(c);
        return g ? g->AdvanceX : -1.0f;
    };
    // The glyph's advance and placed box tell the faces apart.
    auto shape = [](const ImFont* font, ImWchar c) {
        const ImFontGlyph* g = font->FindGlyphNoFallback(c);
        return g ? std::vector<float>{g->AdvanceX, g->X0, g->X1, g->Y0, g->Y1} : std::vector<float>{};
    };
    // Own faces first: every family's f differs from the others'.
    const ImFont* all[] = {f.proportional, f.monospace, f.bold, f.math, f.math_it, f.math_bf};
    for (const ImFont* a : all) {
        ASSERT_FALSE(shape(a, 'f').empty());
        for (const ImFont* b : all) {
            if (a != b) {
                EXPECT_NE(shape(a, 'f'), shape(b, 'f'));
            }
        }
    }
    // ℓ is missing from DejaVu Serif: the math families take it from the sans face.
    EXPECT_FALSE(shape(f.proportional, u'ℓ').empty());
    for (const ImFont* math : {f.math, f.math_it, f.math_bf}) EXPECT_EQ(shape(math, u'ℓ'), shape(f.proportional, u'ℓ'));
    // The formula symbols are all there.
    for (ImWchar c : {u'∑', u'∏', u'∫', u'⌊', u'⌉', u'′', u'‴', u'−', u'∘', u'⟨', u'α', u'φ'})
        EXPECT_GT(advance(f.math, c), 0) << static_cast<int>(c);
}

}  // namespace
}  // namespace velmor
