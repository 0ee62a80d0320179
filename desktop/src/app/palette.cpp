// The two palettes, and the card every section of the central column sits in.
#include "app/app_state.hpp"
#include "app/page_sections.hpp"

namespace velmor {

namespace {

// Takes 0xRRGGBB and makes it fully opaque: 0xff5c93 becomes red 255, green 92, blue 147, alpha
// 255. Bits above the low 24 are dropped.
constexpr ImU32 rgb(uint32_t hex) { return IM_COL32((hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff, 0xff); }

// Filled by position, so the order here and in kLight must follow the order of Palette's fields.
constexpr Palette kDark{rgb(0x121117), rgb(0x17161d), rgb(0x1d1c25), rgb(0x302e3b), rgb(0xe8e6ef),
                        rgb(0xa09dac), rgb(0xff5c93), rgb(0x3dd69b), rgb(0xff8a7a), rgb(0x14131a)};
constexpr Palette kLight{rgb(0xf5f4f8), rgb(0xeeecf3), rgb(0xffffff), rgb(0xe0dee8), rgb(0x1d1b26),
                         rgb(0x6b6878), rgb(0xe0306f), rgb(0x128a5e), rgb(0xb43a2a), rgb(0xfaf9fc)};

}  // namespace

Palette app_palette(bool dark) { return dark ? kDark : kLight; }

// figure_cell widens pictures into margin.x less 1, here 15 points a side, which matches
// stroke_width; change the two together.
UiFrameStyle app_card(const Palette& palette) {
    return {.fill = palette.card_fill, .stroke = palette.card_stroke, .stroke_width = 1.0f,
            .margin = {16.0f, 16.0f}, .rounding = 10.0f};
}

}  // namespace velmor
