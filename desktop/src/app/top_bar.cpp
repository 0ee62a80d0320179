// The top bar.
#include <algorithm>

#include "app/app_view.hpp"
#include "app/page_actions.hpp"
#include "app/theme.hpp"
#include "text/utf8.hpp"

namespace velmor {

namespace {

// The item spacing, then 10 more, between the Home button and the ask box.
constexpr float kAfterHome = 10.0f;

// Puts the next item of the row at x, centred in a row of height `row` from `top`.
void place(float x, float top, float row, float height) {
    ImGui::SetCursorScreenPos(ImVec2(x, top + (row - height) * 0.5f));
}

}  // namespace

void app_switch_theme(App& app) {
    app.dark = !app.dark;
    app_apply_theme(app.dark);
    app_rerender_stale_figures(app);
}

void app_top_bar(App& app, ImU32 accent) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const float gap = style.ItemSpacing.x;
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const float right = ImGui::GetCurrentWindowRead()->WorkRect.Max.x;

    const UiButton home{.font = app_fonts().bold, .size = 19.0f, .frameless = true, .text_colour = accent,
                        .hover_text = "Home"};
    const ImVec2 home_size = ui_button_size("VELMOR", home);
    const UiButton plain{.font = app_fonts().proportional, .size = 14.0f};
    const float field_height = app_text(TextStyle::Body).size + 2.0f * 5.0f;
    const float row = std::max({home_size.y, ui_look().interact_height, field_height});

    place(origin.x, origin.y, row, home_size.y);
    if (ui_button("home", "VELMOR", home)) {
        app.page = PageHome{};  // a capability page goes with its figures' textures
        app.ask_reading.reset();
        app.pending_ask.reset();
    }

    float x = origin.x + home_size.x + gap + kAfterHome;
    const float w = std::max(right - x - 190.0f, 160.0f);
    place(x, origin.y, row, field_height);
    static const std::string hint = "Ask in words, e.g. " + std::string(ASK_EXAMPLE_QUESTION);
    UiTextFieldState ask = ui_text_field("##ask", app.ask_text, {.hint = hint.c_str(), .width = w - 70.0f});
    x += w - 70.0f + gap;

    const ImVec2 ask_size = ui_button_size("Ask", plain);
    place(x, origin.y, row, ask_size.y);
    UiButton ask_button = plain;
    ask_button.enabled = !wy::trim_white_space(app.ask_text).empty();
    const bool ask_clicked = ui_button("ask", "Ask", ask_button);
    x += ask_size.x + gap;
    if (app.pending_ask) {
        // The question is being read on a worker.
        place(x, origin.y, row, ui_look().interact_height);
        ui_spinner(ui_look().interact_height, accent);
    }
    if (ask_clicked || ask.submitted) app_submit_ask(app);

    // From the right edge leftwards: About, then the theme switch.
    const ImVec2 about_size = ui_button_size("About", plain);
    float rx = right - about_size.x;
    place(rx, origin.y, row, about_size.y);
    if (ui_button("about", "About", plain)) app.about_open = true;

    const char* theme_label = app.dark ? "\u2600 Light" : "\u263e Dark";
    UiButton theme = plain;
    theme.hover_text = "Switch theme";
    const ImVec2 theme_size = ui_button_size(theme_label, theme);
    rx -= gap + theme_size.x;
    place(rx, origin.y, row, theme_size.y);
    if (ui_button("theme", theme_label, theme)) app_switch_theme(app);

    // The row's height is what the bar measures for its next frame.
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(ImVec2(0.0f, row));
}

}  // namespace velmor
