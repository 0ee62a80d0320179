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
// A family is baked into the atlas several times, each bake an ImFont named
// after the family: once at kFontBakePixels with all its characters, drawn
// scaled for large text, and once at each of the text sizes the interface draws
// it at, with the common characters (ui_font_at picks the bake for a size and a
// text). Small text shrunk from the large bake lost its thin strokes between
// the pixels: "~" read as a dash and "-" as a dot at 12 px. The bakes are the
// faces' own hinted glyphs, rasterised by FreeType at the whole pixels of the
// bake's size (14.5 at 14) and drawn unscaled. The first bake of a family is
// its handle (app_font_families). The figure rasteriser reads the three Sans
// faces' bytes directly.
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

// The pixel height of each family's first bake, drawn scaled above the family's text sizes.
inline constexpr float kFontBakePixels = 32.0f;

// Builds the six families on the atlas (usually ImGui::GetIO().Fonts), with
// FreeType as its builder. The proportional family is added first, so it is the
// atlas's default font. Run once per atlas, before the atlas is built.
void app_install_fonts(ImFontAtlas& atlas);

// A new atlas with the six families installed and built (its coverage pixels
// made): what the toolkit would otherwise do on the interface thread before the
// first frame. Uses no toolkit context, so it may run on another thread while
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
