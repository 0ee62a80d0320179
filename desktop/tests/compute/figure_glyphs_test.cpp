// Text inside figures, as the window rasterises it (scale 2), draws every
// printable ASCII character as itself: in the figures' smallest text of each
// face (the sans text at 12 units, the bold labels and the monospace values at
// 13), each character is closer to the face's own glyph, as FreeType renders
// it on its own at that size, than to any other character's or to the dashes,
// bullets and signs small text was seen drawing in their place.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/fonts/fonts.hpp"
#include "compute/rasterise.hpp"
#include "../fonts/ink_distance.hpp"

namespace velmor {
namespace {

constexpr float kScale = 2.0f;  // the window's
constexpr int kCell = 40;       // document units per character
constexpr int kColumns = 13;
constexpr int kPenX = 10, kBaseline = 28;  // where a cell's character starts, in document units

// A picture of ink: coverage 0 to 1 in the box of its ink, which lies `left`
// and `top` pixels from the pen's place on the baseline.
struct Ink {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<float> v;
    // The coverage at a point relative to the pen.
    float at(int x, int y) const {
        x -= left, y -= top;
        return x < 0 || y < 0 || x >= width || y >= height ? 0.0f : v[y * width + x];
    }
};

// The ink of a region of coverage values, cut to its box; the pen at (pen_x, pen_y).
template <class Coverage>
Ink cut(int x0, int y0, int x1, int y1, int pen_x, int pen_y, Coverage&& coverage) {
    int left = x1, top = y1, right = x0, bottom = y0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (coverage(x, y) > 0.0f) {
                left = std::min(left, x), top = std::min(top, y);
                right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
            }
    Ink ink;
    if (right <= left) return ink;
    ink.left = left - pen_x, ink.top = top - pen_y, ink.width = right - left, ink.height = bottom - top;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) ink.v.push_back(coverage(x, y));
    return ink;
}

// Both drawn from the same pen, with two pixels of room for the shifts.
float distance(const Ink& a, const Ink& b) {
    return ink_distance(a, b, std::min(a.left, b.left) - 2, std::min(a.top, b.top) - 2,
                        std::max(a.left + a.width, b.left + b.width) + 2, std::max(a.top + a.height, b.top + b.height) + 2);
}

// Every printable character in a cell of its own, in one style of text.
std::string grid_document(const std::string& text_style) {
    std::string svg =
        "<svg viewBox=\"0 0 520 340\" xmlns=\"http://www.w3.org/2000/svg\" font-family=\"system-ui, sans-serif\""
        " font-size=\"12\" width=\"520\" height=\"340\">";
    for (unsigned c = 0x21; c < 0x7F; ++c) {
        const int i = int(c - 0x21);
        std::string character(1, char(c));
        if (c == '<') character = "&lt;";
        if (c == '>') character = "&gt;";
        if (c == '&') character = "&amp;";
        svg += "<text x=\"" + std::to_string(i % kColumns * kCell + kPenX) + "\" y=\"" +
               std::to_string(i / kColumns * kCell + kBaseline) + "\" style=\"" + text_style + "\">" + character +
               "</text>";
    }
    return svg + "</svg>";
}

// FreeType's own glyphs of one face at a size in pixels per em.
class FaceGlyphs {
public:
    FaceGlyphs(Face face, int pixels) {
        FT_Init_FreeType(&library_);
        const std::span<const unsigned char> bytes = app_face_bytes(face);
        FT_New_Memory_Face(library_, bytes.data(), FT_Long(bytes.size()), 0, &face_);
        FT_Set_Pixel_Sizes(face_, 0, FT_UInt(pixels));
    }
    ~FaceGlyphs() {
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }
    FaceGlyphs(const FaceGlyphs&) = delete;
    FaceGlyphs& operator=(const FaceGlyphs&) = delete;

    std::optional<Ink> glyph(unsigned c) const {
        const FT_UInt index = FT_Get_Char_Index(face_, c);
        if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_TARGET_LIGHT) != 0 ||
            FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_LIGHT) != 0)
            return std::nullopt;
        const FT_GlyphSlot g = face_->glyph;
        const FT_Bitmap& b = g->bitmap;
        return cut(0, 0, int(b.width), int(b.rows), -g->bitmap_left, g->bitmap_top,
                   [&](int x, int y) { return float(b.buffer[y * b.pitch + x]) / 255.0f; });
    }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

constexpr unsigned kLookalikes[] = {0x2014, 0x2013, 0x2212, 0x2022, 0x00B7, 0x00AC};

TEST(FigureGlyphs, EveryPrintableCharacterIsDrawnAsItself) {
    const struct {
        const char* text;
        const char* style;
        Face face;
        int units;
    } styles[] = {
        {"sans", "font-size:12px", Face::Sans, 12},
        {"bold", "font-size:13px;font-weight:600", Face::Bold, 13},
        {"mono", "font-family:ui-monospace,Menlo,Consolas,monospace;font-size:13px", Face::Mono, 13},
    };
    for (const auto& s : styles) {
        const FigureImageRef image = compute_rasterise_svg(grid_document(s.style), false, kScale);
        ASSERT_TRUE(image) << s.text;
        const FaceGlyphs faces(s.face, int(std::lround(float(s.units) * kScale)));
        std::map<unsigned, Ink> own;
        for (unsigned c = 0x21; c < 0x7F; ++c) own.emplace(c, faces.glyph(c).value_or(Ink{}));
        for (unsigned c : kLookalikes)
            if (std::optional<Ink> g = faces.glyph(c)) own.emplace(c, std::move(*g));
        for (unsigned c = 0x21; c < 0x7F; ++c) {
            const int i = int(c - 0x21);
            const int x0 = int(float(i % kColumns * kCell) * kScale), y0 = int(float(i / kColumns * kCell) * kScale);
            const int side = int(float(kCell) * kScale);
            const auto alpha = [&](int x, int y) {
                return float(image->pixels[(size_t(y) * image->width + size_t(x)) * 4 + 3]) / 255.0f;
            };
            const Ink shown =
                cut(x0, y0, x0 + side, y0 + side, x0 + int(kPenX * kScale), y0 + int(kBaseline * kScale), alpha);
            const float itself = distance(shown, own.at(c));
            // The renderer hints and places glyphs in its own way: close, not equal.
            EXPECT_LT(itself, 0.5f) << s.text << " '" << char(c) << "' is not the face's glyph";
            for (const auto& [other, glyph] : own) {
                if (other != c) {
                    EXPECT_LT(itself, distance(shown, glyph))
                        << s.text << " '" << char(c) << "' looks like U+" << std::hex << other;
                }
            }
        }
    }
}

}  // namespace
}  // namespace velmor
