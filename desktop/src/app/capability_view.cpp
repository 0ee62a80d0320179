// The capability page, as far as this build draws it: the page's title and its
// topic. The inputs, the answer and the figures follow.
#include "app/app_view.hpp"
#include "app/theme.hpp"

namespace velmor {

void app_capability_view(App&, CapabilityPage& page, const Palette& palette) {
    ui_frame_begin({.fill = palette.card_fill, .stroke = palette.card_stroke, .stroke_width = 1.0f,
                    .margin = {16.0f, 16.0f}, .rounding = 10.0f});
    if (!page.topic.empty()) app_section_heading(palette.muted, page.topic);
    ui_label(page.title, app_bold(24.0f));
    if (page.computing) ui_spinner(ui_look().interact_height, palette.accent);
    ui_frame_end();
    ui_space(10.0f);
}

}  // namespace velmor
