#pragma once
// The program's typefaces. Six DejaVu files are compiled into the program; the
// interface arranges them into font families, each an ordered fallback list in
// which a glyph comes from the first face that has it:
//
//   proportional  sans, the toolkit's default face
//   monospace     mono, the toolkit's default face, sans
//   bold          bold, sans, then the proportional list
//   math          serif, then the proportional list
//   math-it       serif-it, serif, then the proportional list
//   math-bf       serif-bf, serif, then the proportional list
//
// A family is one ImFont of the atlas, baked once at kFontBakePixels and drawn at
// any size by scaling (text at size s measures s / kFontBakePixels of the baked
// advances). The figure rasteriser reads the three Sans faces' bytes directly.
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

struct ImFont;
struct ImFontAtlas;

namespace velmor {

// The embedded faces, in the order they are registered.
enum class Face { Sans, Bold, Mono, Serif, SerifIt, SerifBf };

// The face's font data name: "sans", "bold", "mono", "serif", "serif-it", "serif-bf".
std::string_view app_face_name(Face face);

// The face's TrueType file as compiled into the program; never empty.
std::span<const unsigned char> app_face_bytes(Face face);

// The pixel height every family is rasterised at in the atlas.
inline constexpr float kFontBakePixels = 32.0f;

// Builds the six families on the atlas (usually ImGui::GetIO().Fonts). The
// proportional family is added first, so it is the atlas's default font. Run
// once per atlas, before the atlas is built.
void app_install_fonts(ImFontAtlas& atlas);

// A stroke a few bake pixels thick (the underscore, dashes, the minus sign)
// shrinks below one or two screen pixels at the small text sizes, where its few
// texels fall between the pixel centres and it is drawn faint or not at all
// ("from_base" read "from base" at 14 px). app_install_fonts reserves a spare
// atlas cell per family for each such character; app_thicken_thin_glyphs, run
// once after the atlas is built, redraws a horizontal stroke of at most
// kThinBarTexels rows there as a bar of kThinBarTexels full rows (enough for a
// full pixel down to 11 px; its advance and place unchanged), and widens any
// other glyph thinner than kThinGlyphPixels by a texel of the transparent
// padding on each side, so that its quad covers a pixel centre.
inline constexpr float kThinGlyphPixels = 3.0f;
inline constexpr int kThinBarTexels = 4;
void app_thicken_thin_glyphs(ImFontAtlas& atlas);

// A new atlas with the six families installed and built (its coverage pixels
// made, thin glyphs thickened): what the toolkit would otherwise do on the
// interface thread before the first frame. Uses no toolkit context, so it may run on another thread while
// none exists.
std::unique_ptr<ImFontAtlas> app_build_font_atlas();

// The families app_install_fonts put on an atlas, found by their names; a member
// is null when the atlas has no family of that name. The glyphs can be measured
// once the atlas is built.
struct FontFamilies {
    ImFont* proportional = nullptr;
    ImFont* monospace = nullptr;
    ImFont* bold = nullptr;
    ImFont* math = nullptr;
    ImFont* math_it = nullptr;
    ImFont* math_bf = nullptr;
};
FontFamilies app_font_families(const ImFontAtlas& atlas);

}  // namespace velmor
