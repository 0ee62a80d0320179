// Every printable ASCII character is drawn as itself: each bake of each family,
// drawn at its own size as the window draws text (the toolkit's draw list,
// sampled at the pixel centres as the GPU samples the atlas), shows the face's
// own glyph for the character at that size, as FreeType renders it on its own,
// and not the glyph of another character. At 12 px the large bake shrunk had
// drawn "~" as a long dash and "-" as a dot.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/fonts/fonts.hpp"
#include "ink_distance.hpp"

namespace velmor {
namespace {

// A square of coverage, 0 to 1, the pen's origin at (kPen, kPen).
constexpr int kSide = 64;
constexpr int kPen = 16;
struct Coverage {
    std::vector<float> ink = std::vector<float>(kSide * kSide, 0.0f);
    int x0 = kSide, y0 = kSide, x1 = 0, y1 = 0;  // the box of the inked pixels
    float at(int x, int y) const { return x < 0 || y < 0 || x >= kSide || y >= kSide ? 0.0f : ink[y * kSide + x]; }
    void add(int x, int y, float v) {
        if (x < 0 || y < 0 || x >= kSide || y >= kSide || v <= 0) return;
        ink[y * kSide + x] = std::min(1.0f, ink[y * kSide + x] + v);
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
    }
};

// The atlas's coverage at a texture point, filtered bilinearly.
float sample(const ImFontAtlas& atlas, float u, float v) {
    const float x = u * float(atlas.TexWidth) - 0.5f, y = v * float(atlas.TexHeight) - 0.5f;
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = x - float(x0), fy = y - float(y0);
    const auto texel = [&](int tx, int ty) {
        if (tx < 0 || ty < 0 || tx >= atlas.TexWidth || ty >= atlas.TexHeight) return 0.0f;
        return float(atlas.TexPixelsAlpha8[ty * atlas.TexWidth + tx]) / 255.0f;
    };
    return (texel(x0, y0) * (1 - fx) + texel(x0 + 1, y0) * fx) * (1 - fy) +
           (texel(x0, y0 + 1) * (1 - fx) + texel(x0 + 1, y0 + 1) * fx) * fy;
}

// What the GPU draws of a character: the glyph quad the toolkit adds for it at
// `size`, each pixel whose centre it covers taking the texture there.
Coverage drawn(const ImFontAtlas& atlas, const ImFont& font, float size, char c) {
    ImDrawListSharedData shared;
    ImDrawList list(&shared);
    list._ResetForNewFrame();
    list.PushClipRect(ImVec2(0, 0), ImVec2(4096, 4096));
    list.PushTextureID(atlas.TexID);
    const char text[2] = {c, 0};
    list.AddText(&font, size, ImVec2(float(kPen), float(kPen)), IM_COL32_WHITE, text, text + 1);
    Coverage out;
    // A glyph is one quad, its corners in the order min, (max.x, min.y), max, (min.x, max.y).
    for (int v = 0; v + 3 < list.VtxBuffer.Size; v += 4) {
        const ImDrawVert& a = list.VtxBuffer[v];
        const ImDrawVert& b = list.VtxBuffer[v + 2];
        for (int y = int(std::floor(a.pos.y)); y < int(std::ceil(b.pos.y)); ++y)
            for (int x = int(std::floor(a.pos.x)); x < int(std::ceil(b.pos.x)); ++x) {
                const float cx = float(x) + 0.5f, cy = float(y) + 0.5f;
                if (cx < a.pos.x || cx >= b.pos.x || cy < a.pos.y || cy >= b.pos.y) continue;
                const float u = a.uv.x + (cx - a.pos.x) / (b.pos.x - a.pos.x) * (b.uv.x - a.uv.x);
                const float t = a.uv.y + (cy - a.pos.y) / (b.pos.y - a.pos.y) * (b.uv.y - a.uv.y);
                out.add(x, y, sample(atlas, u, t));
            }
    }
    return out;
}

// FreeType's own rendering of a character in the first of the faces that has
// it, hinted as the atlas's builder hints it, at the whole pixels of `size`
// (the builder rasterises a bake of 14.5 at 14); the baseline one rounded-up
// ascent below the pen. Empty when no face has the character.
class Reference {
public:
    explicit Reference(std::vector<Face> faces) {
        FT_Init_FreeType(&library_);
        for (Face face : faces) {
            std::span<const unsigned char> bytes = app_face_bytes(face);
            FT_Face f = nullptr;
            if (FT_New_Memory_Face(library_, bytes.data(), FT_Long(bytes.size()), 0, &f) == 0) faces_.push_back(f);
        }
    }
    ~Reference() {
        for (FT_Face f : faces_) FT_Done_Face(f);
        FT_Done_FreeType(library_);
    }
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    std::optional<Coverage> glyph(unsigned c, float size) const {
        for (FT_Face f : faces_) {
            const FT_UInt index = FT_Get_Char_Index(f, c);
            if (index == 0) continue;
            FT_Size_RequestRec request{FT_SIZE_REQUEST_TYPE_REAL_DIM, 0, FT_Long(std::floor(size)) * 64, 0, 0};
            if (FT_Request_Size(f, &request) != 0) return std::nullopt;
            if (FT_Load_Glyph(f, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL) != 0) return std::nullopt;
            if (FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL) != 0) return std::nullopt;
            const FT_Bitmap& bitmap = f->glyph->bitmap;
            const int baseline = kPen + int((f->size->metrics.ascender + 63) / 64);
            Coverage out;
            for (unsigned y = 0; y < bitmap.rows; ++y)
                for (unsigned x = 0; x < bitmap.width; ++x)
                    out.add(kPen + f->glyph->bitmap_left + int(x), baseline - f->glyph->bitmap_top + int(y),
                            float(bitmap.buffer[y * unsigned(bitmap.pitch) + x]) / 255.0f);
            return out;
        }
        return std::nullopt;
    }

private:
    FT_Library library_ = nullptr;
    std::vector<FT_Face> faces_;
};

// Only where either has ink, and a pixel round it for the shifts.
float distance(const Coverage& a, const Coverage& b) {
    return ink_distance(a, b, std::min(a.x0, b.x0) - 1, std::min(a.y0, b.y0) - 1, std::max(a.x1, b.x1) + 1,
                        std::max(a.y1, b.y1) + 1);
}

// Besides the other printable characters, the glyphs the small text was seen
// drawing in their place: the dashes and the minus sign ("~"), the bullet and
// the middle dot ("-"), and the negation sign.
constexpr unsigned kLookalikes[] = {0x2014, 0x2013, 0x2212, 0x2022, 0x00B7, 0x00AC};

// Pictures this close are the same glyph: a shift by a pixel or a few
// levels of grey in the rounding, not another stroke.
constexpr float kSame = 0.03f;

struct FamilyFaces {
    const char* name;
    std::vector<Face> faces;  // the family's faces, in its fallback order
    bool sized = true;        // baked at text sizes besides the large bake
};

class Glyphs : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        atlas_ = app_build_font_atlas().release();
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        atlas_->GetTexDataAsAlpha8(&pixels, &width, &height);
    }
    static void TearDownTestSuite() { delete atlas_; }
    static ImFontAtlas* atlas_;

    // The family's bakes, each at its own size.
    static std::vector<const ImFont*> bakes(const char* family) {
        std::vector<const ImFont*> out;
        for (const ImFont* font : atlas_->Fonts)
            if (std::strcmp(font->ConfigData->Name, family) == 0) out.push_back(font);
        return out;
    }
};
ImFontAtlas* Glyphs::atlas_ = nullptr;

TEST_F(Glyphs, EveryPrintableCharacterIsDrawnAsItselfByEveryBake) {
    const FamilyFaces families[] = {
        {"proportional", {Face::Sans}},
        {"monospace", {Face::Mono, Face::Sans}},
        {"bold", {Face::Bold, Face::Sans}},
        {"math", {Face::Serif, Face::Sans}},
        {"math-it", {Face::SerifIt, Face::Serif, Face::Sans}},
        {"math-bf", {Face::SerifBf, Face::Serif, Face::Sans}, false},
    };
    for (const FamilyFaces& family : families) {
        const Reference reference(family.faces);
        const std::vector<const ImFont*> sized = bakes(family.name);
        EXPECT_EQ(sized.size() > 1, family.sized) << family.name << ": bakes at the text sizes";
        for (const ImFont* bake : sized) {
            const float size = bake->FontSize;
            std::map<unsigned, Coverage> own;
            for (unsigned c = 0x21; c < 0x7F; ++c)
                if (std::optional<Coverage> g = reference.glyph(c, size)) own.emplace(c, std::move(*g));
            for (unsigned c : kLookalikes)
                if (std::optional<Coverage> g = reference.glyph(c, size)) own.emplace(c, std::move(*g));
            for (unsigned c = 0x21; c < 0x7F; ++c) {
                const std::string where =
                    std::string(family.name) + " at " + std::to_string(size) + " px: '" + char(c) + "'";
                ASSERT_TRUE(own.count(c)) << where << " is missing from the faces";
                const Coverage shown = drawn(*atlas_, *bake, size, char(c));
                EXPECT_LT(distance(shown, own.at(c)), kSame) << where << " is not the face's glyph";
                for (const auto& [other, glyph] : own) {
                    if (other != c) {
                        EXPECT_GT(distance(shown, glyph), kSame) << where << " is drawn as U+" << std::hex << other;
                    }
                }
            }
        }
    }
}

// The strokes that read as nothing when they fall between pixel rows (the
// underscore of "from_base", the hyphen, the equals sign, the tilde's wave)
// each have a pixel of full ink at every size.
TEST_F(Glyphs, ThinStrokesHaveAPixelOfFullInk) {
    for (const char* family : {"proportional", "monospace", "bold", "math"})
        for (const ImFont* bake : bakes(family))
            for (char c : {'_', '-', '=', '~'}) {
                const Coverage shown = drawn(*atlas_, *bake, bake->FontSize, c);
                EXPECT_GE(*std::max_element(shown.ink.begin(), shown.ink.end()), 0.85f)
                    << family << " at " << bake->FontSize << " px: '" << c << "'";
            }
}

}  // namespace
}  // namespace velmor
