// The font families of the interface, built on the toolkit's font atlas.
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

#include "app/fonts/fonts.hpp"

namespace velmor {
namespace {

// The characters baked for the prose and formula families: the interface's
// languages, the formulas' Greek letters, primes, operators, arrows, brackets
// and the figures' symbols. A face contributes only the characters it has.
const ImWchar kFullRanges[] = {
    0x0020, 0x017F,  // Basic Latin, Latin-1, Latin Extended-A
    0x0370, 0x03FF,  // Greek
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
    0x0370, 0x03FF,  // Greek
    0x2000, 0x206F,  // General Punctuation
    0x2070, 0x209F,  // super- and subscripts
    0x2100, 0x218F,  // letterlike symbols: the number sets
    0x2190, 0x21FF,  // arrows
    0x2200, 0x22FF,  // mathematical operators
    0x2308, 0x230B,  // floor and ceiling
    0xFFFD, 0xFFFD,  // replacement character
    0,
};

// An entry of a family's fallback list: an embedded face, or the toolkit's own
// default face (which keeps its place after the program's faces).
enum class Source { Sans, Bold, Mono, Serif, SerifIt, SerifBf, Toolkit };

struct FamilyPlan {
    const char* name;
    Source list[5];
    int count;
    const ImWchar* ranges;
};

// In the order they are added: the first one is the atlas's default font.
const FamilyPlan kFamilies[] = {
    {"proportional", {Source::Sans, Source::Toolkit}, 2, kFullRanges},
    {"monospace", {Source::Mono, Source::Toolkit, Source::Sans}, 3, kTextRanges},
    // "sans" twice: once as the bold face's own fallback, once in the proportional list.
    {"bold", {Source::Bold, Source::Sans, Source::Sans, Source::Toolkit}, 4, kTextRanges},
    {"math", {Source::Serif, Source::Sans, Source::Toolkit}, 3, kFullRanges},
    {"math-it", {Source::SerifIt, Source::Serif, Source::Sans, Source::Toolkit}, 4, kFullRanges},
    {"math-bf", {Source::SerifBf, Source::Serif, Source::Sans, Source::Toolkit}, 4, kFullRanges},
};

void add_source(ImFontAtlas& atlas, Source source, const FamilyPlan& family, bool merge) {
    ImFontConfig cfg;
    cfg.MergeMode = merge;
    cfg.SizePixels = kFontBakePixels;
    // No horizontal oversampling: text is drawn scaled from the bake size, at
    // fractional positions and filtered anyway, and the atlas is half as large
    // (and is built, converted and uploaded in half the time) as with 2.
    cfg.OversampleH = 1;
    cfg.OversampleV = 1;
    if (!merge) std::snprintf(cfg.Name, sizeof cfg.Name, "%s", family.name);
    if (source == Source::Toolkit) {
        atlas.AddFontDefault(&cfg);
        return;
    }
    std::span<const unsigned char> bytes = app_face_bytes(static_cast<Face>(source));
    // The toolkit copies font data it does not own, and keeps the copy for the
    // atlas's life: Sans alone is a source of all six families, so the copies
    // came to 8 MB. Handed over as owned it is not copied; the atlas is then told
    // it does not own the static bytes after all, so that it never frees them.
    cfg.FontDataOwnedByAtlas = true;
    atlas.AddFontFromMemoryTTF(const_cast<unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                               kFontBakePixels, &cfg, family.ranges);
    atlas.ConfigData.back().FontDataOwnedByAtlas = false;
}

// The characters whose ink may be a stroke of one or two bake pixels: low
// lines, dashes, minus signs, overlines. Each family gets a spare atlas cell per
// character for a thickened copy.
constexpr ImWchar kThinCandidates[] = {u'_', u'-', u'\u00af', u'\u2010', u'\u2011', u'\u2012', u'\u2013',
                                       u'\u2014', u'\u2015', u'\u203e', u'\u2212', u'\u207b', u'\u208b'};
// A cell holds a stroke of up to kFontBakePixels * 1.25 (the widest dash) with a
// transparent texel round it.
constexpr int kThinCellWidth = int(kFontBakePixels * 1.25f) + 2;
constexpr int kThinCellHeight = kThinBarTexels + 2;

// The spare cells of an atlas app_install_fonts prepared, in family and
// candidate order: the only custom cells of exactly that size.
std::vector<ImFontAtlasCustomRect*> thin_cells(ImFontAtlas& atlas) {
    std::vector<ImFontAtlasCustomRect*> cells;
    for (ImFontAtlasCustomRect& r : atlas.CustomRects)
        if (r.Width == kThinCellWidth && r.Height == kThinCellHeight && r.Font == nullptr) cells.push_back(&r);
    return cells;
}

// The glyph's ink moved into its cell as a bar of kThinBarTexels full rows: each
// column the summed coverage of the stroke's rows, centred where the stroke was.
// False when the stroke does not fit the cell.
bool thicken_into(ImFontAtlas& atlas, ImFontGlyph& g, const ImFontAtlasCustomRect& cell) {
    const int w = int(std::lround(g.X1 - g.X0)), h = int(std::lround(g.Y1 - g.Y0));
    if (w <= 0 || w + 2 > int(cell.Width) || !cell.IsPacked()) return false;
    unsigned char* const pixels = atlas.TexPixelsAlpha8;
    const int stride = atlas.TexWidth;
    const int gx = int(std::lround(g.U0 * float(atlas.TexWidth))), gy = int(std::lround(g.V0 * float(atlas.TexHeight)));
    for (int x = 0; x < w; ++x) {
        int sum = 0;
        for (int y = 0; y < h; ++y) sum += pixels[(gy + y) * stride + gx + x];
        for (int y = 0; y < kThinBarTexels; ++y)
            pixels[(cell.Y + 1 + y) * stride + cell.X + 1 + x] = static_cast<unsigned char>(std::min(sum, 255));
    }
    const float middle = (g.Y0 + g.Y1) * 0.5f, half = float(kThinCellHeight) * 0.5f;
    g.X0 -= 1.0f, g.X1 = g.X0 + float(w + 2);
    g.Y0 = middle - half, g.Y1 = middle + half;
    ImVec2 uv0, uv1;
    atlas.CalcCustomRectUV(&cell, &uv0, &uv1);
    g.U0 = uv0.x, g.V0 = uv0.y, g.V1 = uv1.y;
    g.U1 = uv0.x + float(w + 2) / float(atlas.TexWidth);
    return true;
}

}  // namespace

void app_install_fonts(ImFontAtlas& atlas) {
    for (const FamilyPlan& family : kFamilies)
        for (int i = 0; i < family.count; ++i) add_source(atlas, family.list[i], family, i > 0);
    for (size_t i = 0; i < std::size(kFamilies) * std::size(kThinCandidates); ++i)
        atlas.AddCustomRectRegular(kThinCellWidth, kThinCellHeight);
    // As high as the glyphs need, not the next power of two: less to convert and upload.
    atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
}

void app_thicken_thin_glyphs(ImFontAtlas& atlas) {
    if (atlas.TexWidth <= 0 || atlas.TexHeight <= 0 || !atlas.TexPixelsAlpha8) return;
    const float texel_u = 1.0f / float(atlas.TexWidth), texel_v = 1.0f / float(atlas.TexHeight);
    const std::vector<ImFontAtlasCustomRect*> cells = thin_cells(atlas);
    const FontFamilies families = app_font_families(atlas);
    const ImFont* const by_plan[] = {families.proportional, families.monospace, families.bold,
                                     families.math,         families.math_it,   families.math_bf};
    size_t cell = 0;
    for (const ImFont* family : by_plan)
        for (ImWchar c : kThinCandidates) {
            const size_t mine = cell++;
            if (!family || mine >= cells.size()) continue;
            auto* g = const_cast<ImFontGlyph*>(family->FindGlyphNoFallback(c));
            if (g && g->Visible && g->Y1 - g->Y0 <= float(kThinBarTexels)) thicken_into(atlas, *g, *cells[mine]);
        }
    // Other thin strokes: one texel of the transparent padding more on each
    // side, so that the quad covers a pixel centre.
    for (ImFont* font : atlas.Fonts)
        for (ImFontGlyph& g : font->Glyphs) {
            if (!g.Visible) continue;
            if (g.Y1 - g.Y0 < kThinGlyphPixels) {
                g.Y0 -= 1.0f, g.Y1 += 1.0f;
                g.V0 -= texel_v, g.V1 += texel_v;
            }
            if (g.X1 - g.X0 < kThinGlyphPixels) {
                g.X0 -= 1.0f, g.X1 += 1.0f;
                g.U0 -= texel_u, g.U1 += texel_u;
            }
        }
}

std::unique_ptr<ImFontAtlas> app_build_font_atlas() {
    auto atlas = std::make_unique<ImFontAtlas>();
    app_install_fonts(*atlas);
    atlas->Build();
    app_thicken_thin_glyphs(*atlas);
    return atlas;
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
