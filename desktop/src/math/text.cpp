// Text runs. The extents come from which characters the text holds, not from the
// font's metrics, so that formulas line up the same whatever face supplies a glyph.
#include <unicode/uchar.h>

#include <cfloat>

#include "math/math.hpp"
#include "math/node.hpp"
#include "text/utf8.hpp"
#include "widgets/widgets.hpp"

namespace velmor {
namespace {

// Characters that reach the height of a capital.
constexpr std::u32string_view kTall = U"bdfhklt()[]{}|/∑∏∫√‖⌊⌋⌈⌉ℓ∂";
// Characters that reach below the baseline.
constexpr std::u32string_view kDeep = U"gjpqyβγζημξρφχψ()[]{}|/,;∫⌊⌋";

const ImFont* family_font(const FontFamilies& fonts, MathFamily family) {
    switch (family) {
        case MathFamily::Prose: return fonts.proportional;
        case MathFamily::Math: return fonts.math;
        case MathFamily::MathIt: return fonts.math_it;
        case MathFamily::MathBf: return fonts.math_bf;
    }
    return nullptr;
}

}  // namespace

MathBox math_layout_text(const FontFamilies& fonts, std::string_view text, MathFamily family, float size,
                         ImU32 colour) {
    const ImFont* font = family_font(fonts, family);
    float width = 0;
    // The baseline of the first glyph, from the top of the run; a run without a
    // glyph on its first row has no baseline of its own.
    float baseline = 0.93f * size;
    if (font && font->FontSize > 0 && !text.empty()) {  // FontSize is 0 until the atlas is built
        // Measured from the bake it is painted from.
        const ImFont* bake = ui_font_at(font, size, text);
        width = bake->CalcTextSizeA(size, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
        if (text[0] != '\n') baseline = bake->Ascent * (size / bake->FontSize);
    }

    bool tall = false, deep = false;
    for (size_t pos = 0; pos < text.size();) {
        const char32_t c = wy::utf8_decode_at(text, pos);
        if (u_isUUppercase(static_cast<UChar32>(c)) || (c >= U'0' && c <= U'9') ||
            kTall.find(c) != std::u32string_view::npos)
            tall = true;
        if (kDeep.find(c) != std::u32string_view::npos) deep = true;
    }

    MathBox box;
    auto run = std::make_shared<MathTextRun>(MathTextRun{font, size, colour, std::string(text), width});
    box.items.push_back(MathGlyphRun{std::move(run), {0, -baseline}});
    box.width = width;
    box.ascent = (tall ? 0.74f : 0.54f) * size;
    box.descent = (deep ? 0.22f : 0.02f) * size;
    return box;
}

}  // namespace velmor
