// A font atlas built in parts, on several threads at once (see fonts.hpp).
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "app/fonts/fonts.hpp"

namespace velmor {
namespace {

// How long a font takes to bake, in relative units: each character its ranges
// ask for, a large glyph somewhat more than a small one (with FreeType's
// hinting a 32 px glyph takes about 1.35 times as long as a 14 px one).
double work_of(const ImFontConfig& cfg) {
    double characters = 0;
    for (const ImWchar* r = cfg.GlyphRanges; r && r[0]; r += 2) characters += double(r[1]) - double(r[0]) + 1;
    if (!cfg.GlyphRanges) characters = 256;  // the toolkit's default ranges: Latin-1
    const double size = cfg.SizePixels / 48.0;
    return characters * (1.0 + size * size);
}

// A part of the atlas: an atlas of its own with some of the fonts, each with
// all of its sources.
struct Part {
    ImFontAtlas atlas;
    std::vector<int> fonts;    // the whole atlas's Fonts indices, ascending: the part's Fonts in order
    std::vector<int> configs;  // the whole atlas's ConfigData index of each of the part's sources
    double work = 0;
    bool built = false;
};
using Parts = std::vector<std::unique_ptr<Part>>;

// The sources of each font of the atlas, in the order of ConfigData.
std::vector<std::vector<int>> sources_by_font(const ImFontAtlas& atlas) {
    std::vector<std::vector<int>> out(size_t(atlas.Fonts.Size));
    for (int i = 0; i < atlas.ConfigData.Size; ++i) {
        ImFont* const* at = std::find(atlas.Fonts.begin(), atlas.Fonts.end(), atlas.ConfigData[i].DstFont);
        if (at != atlas.Fonts.end()) out[size_t(at - atlas.Fonts.begin())].push_back(i);
    }
    return out;
}

// The fonts shared out among at most `count` parts, the heaviest first, each to
// the part with the least work so far; parts left without a font are dropped.
Parts share_out(const ImFontAtlas& atlas, int count) {
    const std::vector<std::vector<int>> sources = sources_by_font(atlas);
    std::vector<int> order;
    for (int f = 0; f < atlas.Fonts.Size; ++f)
        if (!sources[size_t(f)].empty()) order.push_back(f);
    const auto work = [&](int f) { return work_of(atlas.ConfigData[sources[size_t(f)].front()]); };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return work(a) > work(b); });

    Parts parts;
    for (int i = 0; i < std::max(count, 1); ++i) parts.push_back(std::make_unique<Part>());
    for (int f : order) {
        Part& lightest = **std::min_element(parts.begin(), parts.end(),
                                            [](const auto& a, const auto& b) { return a->work < b->work; });
        lightest.fonts.push_back(f);
        lightest.work += work(f);
    }
    std::erase_if(parts, [](const auto& p) { return p->fonts.empty(); });

    for (size_t p = 0; p < parts.size(); ++p) {
        Part& part = *parts[p];
        std::sort(part.fonts.begin(), part.fonts.end());
        ImFontAtlas& a = part.atlas;
        a.FontBuilderIO = atlas.FontBuilderIO;
        a.FontBuilderFlags = atlas.FontBuilderFlags;
        a.TexDesiredWidth = atlas.TexDesiredWidth;
        a.TexGlyphPadding = atlas.TexGlyphPadding;
        // The first part holds the atlas's own pictures (the mouse cursors and
        // the white pixel, the lines); the others only a white pixel of their own.
        a.Flags = atlas.Flags;
        if (p > 0) a.Flags |= ImFontAtlasFlags_NoMouseCursors | ImFontAtlasFlags_NoBakedLines;
        for (int f : part.fonts)
            for (int i : sources[size_t(f)]) {
                ImFontConfig cfg = atlas.ConfigData[i];
                cfg.DstFont = nullptr;  // the part's own font
                // The part reads the atlas's font data, neither copied (as it
                // would be if not owned) nor ever freed by the part.
                cfg.FontDataOwnedByAtlas = true;
                a.AddFont(&cfg);
                a.ConfigData.back().FontDataOwnedByAtlas = false;
                part.configs.push_back(i);
            }
    }
    return parts;
}

// Builds every part: the first on this thread, each other on a thread of its
// own, or here too where no thread can be had or a toolkit context is current
// (the toolkit counts every allocation in the current context, unguarded).
void build_all(Parts& parts) {
    const auto build = [](Part* part) { part->built = part->atlas.Build(); };
    const bool threads_allowed = ImGui::GetCurrentContext() == nullptr;
    std::vector<std::thread> threads;
    std::vector<Part*> here = {parts.front().get()};
    for (size_t p = 1; p < parts.size(); ++p) {
        if (threads_allowed) {
            try {
                threads.emplace_back(build, parts[p].get());
                continue;
            } catch (const std::system_error&) {
                // no thread: built here
            }
        }
        here.push_back(parts[p].get());
    }
    for (Part* part : here) build(part);
    for (std::thread& t : threads) t.join();
}

// The part's font's output (its size, metrics, glyphs and lookup tables) moved
// to the atlas's font, its glyphs' texture coordinates moved down by `top` rows
// of the atlas's texture.
void take_font(ImFontAtlas& atlas, ImFont& to, const Part& part, ImFont& from, int top) {
    const ImFontAtlas& a = part.atlas;
    to.ClearOutputData();
    to.ContainerAtlas = &atlas;
    to.FontSize = from.FontSize;
    to.Ascent = from.Ascent;
    to.Descent = from.Descent;
    to.ConfigDataCount = from.ConfigDataCount;
    to.ConfigData = from.ConfigData ? &atlas.ConfigData[part.configs[size_t(from.ConfigData - a.ConfigData.Data)]]
                                    : nullptr;
    to.MetricsTotalSurface = from.MetricsTotalSurface;
    // The lookup tables as the part built them over the glyphs; the fallback
    // glyph points into the glyphs' storage, which the swap moves along.
    to.Glyphs.swap(from.Glyphs);
    to.IndexAdvanceX.swap(from.IndexAdvanceX);
    to.IndexLookup.swap(from.IndexLookup);
    std::memcpy(to.Used4kPagesMap, from.Used4kPagesMap, sizeof to.Used4kPagesMap);
    to.FallbackGlyph = from.FallbackGlyph;
    to.FallbackAdvanceX = from.FallbackAdvanceX;
    to.FallbackChar = from.FallbackChar;
    to.EllipsisChar = from.EllipsisChar;
    to.DotChar = from.DotChar;
    to.DirtyLookupTables = from.DirtyLookupTables;
    // Texture coordinates back to the part's texels, then into the atlas's.
    for (ImFontGlyph& g : to.Glyphs) {
        const float x0 = std::round(g.U0 * float(a.TexWidth)), x1 = std::round(g.U1 * float(a.TexWidth));
        const float y0 = std::round(g.V0 * float(a.TexHeight)), y1 = std::round(g.V1 * float(a.TexHeight));
        g.U0 = x0 * atlas.TexUvScale.x, g.U1 = x1 * atlas.TexUvScale.x;
        g.V0 = (y0 + float(top)) * atlas.TexUvScale.y, g.V1 = (y1 + float(top)) * atlas.TexUvScale.y;
    }
}

// The parts' textures stacked into the atlas's, top to bottom in part order,
// and their fonts' output moved to the atlas's fonts.
void stack(ImFontAtlas& atlas, Parts& parts) {
    int width = 0, used = 0;
    std::vector<int> top;
    for (const auto& part : parts) {
        width = std::max(width, part->atlas.TexWidth);
        top.push_back(used);
        used += part->atlas.TexHeight;
    }
    const int height = (atlas.Flags & ImFontAtlasFlags_NoPowerOfTwoHeight) ? used : int(ImUpperPowerOfTwo(used));

    atlas.ClearTexData();
    atlas.TexID = nullptr;
    atlas.TexWidth = width;
    atlas.TexHeight = height;
    atlas.TexUvScale = ImVec2(1.0f / float(width), 1.0f / float(height));
    unsigned char* const pixels = static_cast<unsigned char*>(IM_ALLOC(size_t(width) * size_t(height)));
    atlas.TexPixelsAlpha8 = pixels;
    const auto row = [&](int y) { return pixels + size_t(y) * size_t(width); };
    for (size_t p = 0; p < parts.size(); ++p) {
        const ImFontAtlas& a = parts[p]->atlas;
        for (int y = 0; y < a.TexHeight; ++y) {
            std::memcpy(row(top[p] + y), a.TexPixelsAlpha8 + size_t(y) * size_t(a.TexWidth), size_t(a.TexWidth));
            std::memset(row(top[p] + y) + a.TexWidth, 0, size_t(width - a.TexWidth));
        }
        atlas.TexPixelsUseColors = atlas.TexPixelsUseColors || a.TexPixelsUseColors;
        for (size_t k = 0; k < parts[p]->fonts.size(); ++k)
            take_font(atlas, *atlas.Fonts[parts[p]->fonts[k]], *parts[p], *a.Fonts[int(k)], top[p]);
    }
    std::memset(row(used), 0, size_t(width) * size_t(height - used));

    // The first part's own pictures, at the top of the atlas: where they were.
    const ImFontAtlas& first = parts.front()->atlas;
    atlas.CustomRects = first.CustomRects;
    atlas.PackIdMouseCursors = first.PackIdMouseCursors;
    atlas.PackIdLines = first.PackIdLines;
    // Their texture coordinates in the atlas, and the atlas marked as built.
    ImFontAtlasBuildFinish(&atlas);
}

// Whether the atlas has pictures of its own besides those the toolkit adds
// when it builds it (the mouse cursors or white pixel, the lines).
bool has_own_pictures(const ImFontAtlas& atlas) {
    for (int i = 0; i < atlas.CustomRects.Size; ++i)
        if (i != atlas.PackIdMouseCursors && i != atlas.PackIdLines) return true;
    return false;
}

}  // namespace

bool app_build_atlas_in_parts(ImFontAtlas& atlas, int parts) {
    if (atlas.ConfigData.empty() || atlas.Locked || has_own_pictures(atlas)) return false;
    Parts shared = share_out(atlas, parts);
    build_all(shared);
    for (const auto& part : shared)
        if (!part->built || !part->atlas.TexPixelsAlpha8) return false;
    stack(atlas, shared);
    return true;
}

int app_font_parts() { return std::clamp(int(std::thread::hardware_concurrency() / 2), 1, 4); }

}  // namespace velmor
