// The font families of the interface, built on the toolkit's font atlas.
#include <imgui.h>
#include <imgui_freetype.h>
#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "app/fonts/fonts.hpp"

namespace velmor {
namespace {

// The characters baked for the prose and formula families: the interface's
// languages, the formulas' Greek letters, primes, operators, arrows, brackets
// and the figures' symbols. A face contributes only the characters it has.
const ImWchar kFullRanges[] = {
    0x0020, 0x017F,  // Basic Latin, Latin-1, Latin Extended-A
    0x02E3, 0x02E3,  // modifier letter x: a raised x ("gˣ mod p")
    0x0370, 0x03FF,  // Greek
    0x1D38, 0x1D38,  // modifier letters: raised L, a to m, lowered i ("mᵉ mod n", "mᵢ")
    0x1D43, 0x1D50,
    0x1D62, 0x1D62,
    0x2000, 0x206F,  // General Punctuation: dashes, primes, ellipsis, bullet, double bar
    0x2070, 0x209F,  // super- and subscripts
    0x20A0, 0x20CF,  // currency signs
    0x2100, 0x218F,  // letterlike symbols, number forms
    0x2190, 0x21FF,  // arrows
    0x2200, 0x22FF,  // mathematical operators
    0x2300, 0x23FF,  // miscellaneous technical: floor and ceiling
    0x25A0, 0x25FF,  // geometric shapes
    0x2600, 0x2600,  // sun: the theme switch's "Light"
    0x263E, 0x263E,  // last-quarter moon: its "Dark"
    0x27C0, 0x27EF,  // mathematical angle brackets and the like
    0x2A00, 0x2AFF,  // supplemental mathematical operators
    0xFFFD, 0xFFFD,  // replacement character
    0,
};

// The characters of headings and input names, which are words with the odd
// Greek letter or operator: every glyph baked costs atlas memory, building time
// and upload time at each start, six families over.
const ImWchar kTextRanges[] = {
    0x0020, 0x017F,  // Basic Latin, Latin-1, Latin Extended-A
    0x02E3, 0x02E3,  // modifier letter x
    0x0370, 0x03FF,  // Greek
    0x1D38, 0x1D38,  // modifier letters: raised L, a to m, lowered i
    0x1D43, 0x1D50,
    0x1D62, 0x1D62,
    0x2000, 0x206F,  // General Punctuation
    0x2070, 0x209F,  // super- and subscripts
    0x2100, 0x218F,  // letterlike symbols: the number sets
    0x2190, 0x21FF,  // arrows
    0x2200, 0x22FF,  // mathematical operators
    0x2308, 0x230B,  // floor and ceiling
    0xFFFD, 0xFFFD,  // replacement character
    0,
};

// The characters of the bakes at the text sizes: Latin, Greek, the common
// punctuation, scripts, arrows and operators, including every character of the
// shipped texts and formulas. A run with a character outside them is drawn from
// the family's large bake, which has them all (ui_font_at): each glyph baked
// costs building time at every start, over some thirty bakes. No character
// past the angle brackets (the replacement character): a bake keeps a table
// entry for every code point up to its last, 6 bytes each.
const ImWchar kSizedRanges[] = {
    0x0020, 0x00FF,  // Basic Latin, Latin-1
    0x02E3, 0x02E3,  // modifier letter x
    0x0391, 0x03C9,  // Greek letters
    0x03D1, 0x03D1,  // theta symbol
    0x03D5, 0x03D5,  // phi symbol
    0x1D38, 0x1D38,  // modifier letters: raised L, a to m, lowered i
    0x1D43, 0x1D50,
    0x1D62, 0x1D62,
    0x2010, 0x2027,  // dashes, quotation marks, bullet, ellipsis
    0x2030, 0x203A,  // per mille, primes, angle quotation marks
    0x2070, 0x209C,  // super- and subscripts
    0x2102, 0x2102,  // the number sets C, N, Q, R, Z, and the script l
    0x2113, 0x2113,
    0x2115, 0x2115,
    0x211A, 0x211A,
    0x211D, 0x211D,
    0x2124, 0x2124,
    0x2190, 0x2194,  // arrows
    0x21D0, 0x21D4,  // double arrows
    0x21DD, 0x21DD,  // squiggle arrow
    0x2200, 0x2237,  // quantifiers, set and calculus operators, the sum, the root
    0x223C, 0x224C,  // tildes and approximately equal
    0x2260, 0x2265,  // not equal, equivalent, at most, at least
    0x2282, 0x2289,  // subsets
    0x2293, 0x2299,  // square cap and cup, circled operators
    0x22A2, 0x22A8,  // turnstiles, top, bottom, models
    0x22C0, 0x22C5,  // n-ary logic and set operators, the dot operator
    0x22EF, 0x22EF,  // midline ellipsis
    0x2308, 0x230B,  // ceiling and floor
    0x2600, 0x2600,  // sun: the theme switch's "Light"
    0x263E, 0x263E,  // last-quarter moon: its "Dark"
    0x27E8, 0x27E9,  // angle brackets
    0,
};

// The characters of input and value names, and of formula variables, at the
// text sizes: ASCII and the Greek letters.
const ImWchar kSizedNameRanges[] = {
    0x0020, 0x007E,  // Basic Latin
    0x0391, 0x03C9,  // Greek letters
    0x03D1, 0x03D1,  // theta symbol
    0x03D5, 0x03D5,  // phi symbol
    0,
};

// The characters of the bakes at the text sizes for the first frame: ASCII,
// most of the text of any page. A run with another character takes the large
// bake until app_complete_fonts bakes the rest.
const ImWchar kFirstFrameRanges[] = {
    0x0020, 0x007E,  // Basic Latin
    0,
};

// An entry of a family's fallback list: an embedded face, or the toolkit's own
// default face (which keeps its place after the program's faces).
enum class Source { Sans, Bold, Mono, Serif, SerifIt, SerifBf, Toolkit };

struct FamilyPlan {
    const char* name;
    Source list[5];
    int count;
    const ImWchar* ranges;        // of the bake at kFontBakePixels
    std::span<const float> sizes;  // the text sizes baked besides, below kFontBakePixels
    const ImWchar* sized_ranges;  // of those
};

// The sizes the interface draws each family at, up to 21 px: text shrunk from
// the large bake below about 20 px loses its thin strokes, and above that the
// large bake serves (the headings at 22 to 26). Prose: the small style 12, tree
// rows 13.5, buttons 14, the body 14.5, a value's unit 16, and a formula's
// prose at 0.94 of its size (19.74). Bold: the section headings and overlines
// 11.5, the compute button 14, "Read as" 14.5, card titles 15, section titles
// 17, values and the product name 19. Mono: input names 14, value names 17.
// Formulas: 21 and its scripts 14.91 (from the 15 bake, whose glyphs are of
// that size) and 10.59 (0.71 of the size, down to half the formula's),
// conditions 15.5 and their scripts 11.005; a line shrunk to fit is drawn from
// the next bake up. Bold formula text is rare (no shipped formula has any): the
// large bake draws it.
constexpr float kProseSizes[] = {12.0f, 13.5f, 14.0f, 14.5f, 16.0f, 20.0f};
constexpr float kBoldSizes[] = {11.5f, 14.0f, 14.5f, 15.0f, 17.0f, 19.0f};
constexpr float kMonoSizes[] = {14.0f, 17.0f};
constexpr float kFormulaSizes[] = {10.59f, 11.005f, 15.0f, 15.5f, 21.0f};

// In the order they are added: the first one is the atlas's default font.
const FamilyPlan kFamilies[] = {
    {"proportional", {Source::Sans, Source::Toolkit}, 2, kFullRanges, kProseSizes, kSizedRanges},
    {"monospace", {Source::Mono, Source::Toolkit, Source::Sans}, 3, kTextRanges, kMonoSizes, kSizedNameRanges},
    // "sans" twice: once as the bold face's own fallback, once in the proportional list.
    {"bold", {Source::Bold, Source::Sans, Source::Sans, Source::Toolkit}, 4, kTextRanges, kBoldSizes, kSizedRanges},
    {"math", {Source::Serif, Source::Sans, Source::Toolkit}, 3, kFullRanges, kFormulaSizes, kSizedRanges},
    {"math-it", {Source::SerifIt, Source::Serif, Source::Sans, Source::Toolkit}, 4, kFullRanges, kFormulaSizes,
     kSizedNameRanges},
    {"math-bf", {Source::SerifBf, Source::Serif, Source::Sans, Source::Toolkit}, 4, kFullRanges, {}, nullptr},
};

// One bake of a family: its sources at `pixels`, the first one named after the
// family (every bake of a family carries its name), the others merged into it.
void add_bake(ImFontAtlas& atlas, const FamilyPlan& family, float pixels, const ImWchar* ranges) {
    const bool sized = pixels != kFontBakePixels;
    for (int i = 0; i < family.count; ++i) {
        const Source source = family.list[i];
        // The bakes at the text sizes leave out what adds no glyph of their
        // characters: a face listed twice, and the toolkit's (the DejaVu faces
        // have them all). Each source is a FreeType face while the atlas is built.
        if (sized && (source == Source::Toolkit || (i > 0 && source == family.list[i - 1]))) continue;
        ImFontConfig cfg;
        cfg.MergeMode = i > 0;
        cfg.SizePixels = pixels;
        // Glyphs are drawn at whole pixels from the hinted bitmaps, so one
        // sample per texel is all they need.
        cfg.OversampleH = 1;
        cfg.OversampleV = 1;
        if (!cfg.MergeMode) std::snprintf(cfg.Name, sizeof cfg.Name, "%s", family.name);
        if (source == Source::Toolkit) {
            atlas.AddFontDefault(&cfg);
            continue;
        }
        std::span<const unsigned char> bytes = app_face_bytes(static_cast<Face>(source));
        // The toolkit copies font data it does not own, and keeps the copy for the
        // atlas's life: Sans alone is a source of every bake of all six families.
        // Handed over as owned it is not copied; the atlas is then told it does
        // not own the static bytes after all, so that it never frees them.
        cfg.FontDataOwnedByAtlas = true;
        atlas.AddFontFromMemoryTTF(const_cast<unsigned char*>(bytes.data()), static_cast<int>(bytes.size()), pixels,
                                   &cfg, ranges);
        atlas.ConfigData.back().FontDataOwnedByAtlas = false;
    }
}

// The family a font of the atlas belongs to, by the name of its first source;
// null when none is.
const FamilyPlan* family_of(const ImFontAtlas& atlas, const ImFont* font) {
    for (const ImFontConfig& cfg : atlas.ConfigData) {
        if (cfg.DstFont != font || cfg.MergeMode) continue;
        for (const FamilyPlan& family : kFamilies)
            if (std::strcmp(cfg.Name, family.name) == 0) return &family;
        return nullptr;
    }
    return nullptr;
}

}  // namespace

void app_install_fonts(ImFontAtlas& atlas, FontBakes bakes) {
    // FreeType with the faces' own hinting: at the small sizes a stroke lands on
    // whole pixels, so a hyphen is a crisp dash and the wave of "~" stays a wave.
    atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    atlas.FontBuilderFlags = 0;
    // Each family's large bake first: it is the family's handle (app_font_families).
    for (const FamilyPlan& family : kFamilies) add_bake(atlas, family, kFontBakePixels, family.ranges);
    for (const FamilyPlan& family : kFamilies)
        for (float pixels : family.sizes)
            add_bake(atlas, family, pixels, bakes == FontBakes::FirstFrame ? kFirstFrameRanges : family.sized_ranges);
    // As high as the glyphs need, not the next power of two: less to convert and upload.
    atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    // The width the toolkit picks for these glyphs, fixed: an atlas built in
    // parts stacks them into one texture as wide as the parts, each of which
    // would pick a narrower one for its share.
    atlas.TexDesiredWidth = 2048;
}

std::unique_ptr<ImFontAtlas> app_build_font_atlas(FontBakes bakes) {
    auto atlas = std::make_unique<ImFontAtlas>();
    app_install_fonts(*atlas, bakes);
    // Baking takes a processor some 80 ms, longer than the window takes to
    // open: shared among cores, the window's first frame does not wait for it.
    if (!app_build_atlas_in_parts(*atlas, app_font_parts())) atlas->Build();
    // Building held a FreeType face per source and bake, some 15 MB freed at
    // its end; given back, they do not stay in the process for its whole run.
    malloc_trim(0);
    return atlas;
}

bool app_complete_fonts(ImFontAtlas& atlas) {
    // Each font baked for the first frame takes its family's characters at the
    // text sizes, all its sources alike.
    std::vector<std::pair<ImFontConfig*, const ImWchar*>> changed;  // and the ranges it had
    for (ImFontConfig& cfg : atlas.ConfigData) {
        if (cfg.GlyphRanges != kFirstFrameRanges) continue;
        const FamilyPlan* family = family_of(atlas, cfg.DstFont);
        if (!family || !family->sized_ranges) continue;
        changed.emplace_back(&cfg, cfg.GlyphRanges);
        cfg.GlyphRanges = family->sized_ranges;
    }
    if (changed.empty()) return false;
    // The interface thread waits meanwhile: its toolkit context is set aside,
    // so that the parts may be built on threads of their own (the toolkit
    // counts every allocation in the current context, unguarded).
    ImGuiContext* const context = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(nullptr);
    const bool built = app_build_atlas_in_parts(atlas, app_font_parts());
    ImGui::SetCurrentContext(context);
    if (!built) {
        // The atlas is as it was: so are the characters it says it holds.
        for (const auto& [cfg, ranges] : changed) cfg->GlyphRanges = ranges;
        return false;
    }
    malloc_trim(0);
    return true;
}

FontFamilies app_font_families(const ImFontAtlas& atlas) {
    FontFamilies out;
    struct Slot {
        const char* name;
        ImFont* FontFamilies::*member;
    };
    static constexpr Slot kSlots[] = {
        {"proportional", &FontFamilies::proportional}, {"monospace", &FontFamilies::monospace},
        {"bold", &FontFamilies::bold},                 {"math", &FontFamilies::math},
        {"math-it", &FontFamilies::math_it},           {"math-bf", &FontFamilies::math_bf},
    };
    // A family's first source carries its name; merged sources add glyphs to it.
    for (const ImFontConfig& cfg : atlas.ConfigData) {
        if (cfg.MergeMode) continue;
        for (const Slot& slot : kSlots)
            if (std::strcmp(cfg.Name, slot.name) == 0 && out.*slot.member == nullptr) out.*slot.member = cfg.DstFont;
    }
    return out;
}

}  // namespace velmor
