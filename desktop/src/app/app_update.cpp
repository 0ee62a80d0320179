// The frame update.
#include <algorithm>

#include "app/app_view.hpp"
#include "app/page_actions.hpp"

namespace velmor {

namespace {

// The central column: at most 1180 wide, centred, leaving room for the scroll bar.
constexpr float kColumnMax = 1180.0f;
constexpr float kScrollBarRoom = 14.0f;

void shortcuts(App& app) {
    if (ui_consume_key(UiKey::K, true)) app.focus_search = true;
    if (ui_consume_key(UiKey::Enter, true)) {
        app_compute_start(app);
    } else if (app_capability_page(app) && !ImGui::IsAnyItemActive() && ui_key_pressed(UiKey::Enter)) {
        app_compute_start(app);
    }
}

void central_area(App& app, const Palette& palette) {
    // While a page a question opened gives a field the focus, the area scrolls
    // toward it no further than keeps the question's card whole in view.
    ui_scroll_area_begin("##central", std::exchange(app.scroll_to_top, false),
                         app.keep_reading_in_view > 0 ? app.reading_offset : FLT_MAX);
    const float available = ImGui::GetContentRegionAvail().x;
    const float width = std::min(available - kScrollBarRoom, kColumnMax);
    const float left = ImGui::GetCursorScreenPos().x + std::max((available - width) * 0.5f, 0.0f);
    {
        UiRegion column(left, left + std::max(width, 0.0f));
        app_central_page(app, palette, width);
    }
    ui_scroll_area_end();
}

}  // namespace

void app_update(App& app) {
    app_drain_results(app);
    app_take_ask_answer(app);
    const Palette palette = app_palette(app.dark);
    shortcuts(app);

    ui_panels_new_frame();
    ui_top_panel_begin("##top", {.fill = palette.panel_bg, .stroke = palette.card_stroke, .stroke_width = 1.0f,
                                 .margin = {14.0f, 9.0f}});
    app_top_bar(app, palette.accent);
    ui_panel_end();

    // The search panel gives up width in a narrow window (down to its least,
    // 250, at 760): the page keeps 510, where a figure's text reads as large
    // as the window's own smallest.
    const float side = std::clamp(ImGui::GetIO().DisplaySize.x - 510.0f, 250.0f, 330.0f);
    ui_side_panel_begin("##left", {.fill = palette.panel_bg, .stroke = palette.card_stroke, .stroke_width = 1.0f,
                                   .margin = {12.0f, 12.0f}},
                        side, 250.0f, 560.0f);
    app_search_panel(app, palette);
    ui_panel_end();

    ui_central_panel_begin("##central-panel", {.fill = palette.page_bg, .margin = {20.0f, 14.0f}});
    central_area(app, palette);
    ui_panel_end();

    app_about_window(app, palette);
}

}  // namespace velmor
