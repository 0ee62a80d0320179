#pragma once
// Shared by the formula tests: one font atlas built with the program's fonts for
// the whole binary, and short ways to lay out a tree written as JSON text.
#include <gtest/gtest.h>
#include <imgui.h>

#include <string_view>
#include <vector>

#include "app/fonts/fonts.hpp"
#include "json/json.hpp"
#include "math/math.hpp"
#include "widgets/widgets.hpp"

namespace velmor::test {

// The program's fonts, built once; lives as long as the test binary.
inline ImFontAtlas& test_atlas() {
    static ImFontAtlas* const atlas = [] {
        auto* a = new ImFontAtlas();
        app_install_fonts(*a);
        a->Build();
        return a;
    }();
    return *atlas;
}

inline const FontFamilies& test_fonts() {
    static const FontFamilies families = app_font_families(test_atlas());
    return families;
}

inline wy::JsonValue J(std::string_view text) {
    wy::JsonParseResult r = wy::json_parse(text);
    EXPECT_TRUE(r.ok()) << text;
    return r.ok() ? *r.value : wy::JsonValue();
}

inline MathContext test_context() { return {&test_fonts(), IM_COL32_WHITE, IM_COL32_WHITE}; }

inline MathBox lay(std::string_view tree, float size, bool display = true) {
    return math_layout(J(tree), test_context(), MathStyle{size, size, display});
}
inline MathBox lay(std::string_view tree, MathStyle style) { return math_layout(J(tree), test_context(), style); }

// A text node laid out alone: the reference for where the constructs put it.
inline MathBox text_box(std::string_view text, float size, MathFamily family = MathFamily::Math) {
    return math_layout_text(test_fonts(), text, family, size, IM_COL32_WHITE);
}
inline float text_width(std::string_view text, float size, MathFamily family = MathFamily::Math) {
    return text_box(text, size, family).width;
}
// Where the baseline of a run of that text and size lies below its top.
inline float baseline_of(std::string_view text, float size, MathFamily family = MathFamily::Math) {
    return -std::get<MathGlyphRun>(text_box(text, size, family).items[0]).pos.y;
}

// The glyph runs of a box in paint order, and the first one with a given text.
inline std::vector<MathGlyphRun> runs(const MathBox& box) {
    std::vector<MathGlyphRun> out;
    for (const MathItem& item : box.items)
        if (const auto* g = std::get_if<MathGlyphRun>(&item)) out.push_back(*g);
    return out;
}
inline MathGlyphRun run_of(const MathBox& box, std::string_view text) {
    for (const MathGlyphRun& g : runs(box))
        if (g.run->text == text) return g;
    ADD_FAILURE() << "no run " << text;
    return {};
}
template <class T>
std::vector<T> items_of(const MathBox& box) {
    std::vector<T> out;
    for (const MathItem& item : box.items)
        if (const auto* x = std::get_if<T>(&item)) out.push_back(*x);
    return out;
}

}  // namespace velmor::test
