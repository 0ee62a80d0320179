// The theme, the text styles and the section heading.
#include "app/theme.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cmath>

#include "app/app_state.hpp"

namespace velmor {

namespace {

FontFamilies g_fonts;

struct StyleFace {
    ImFont* FontFamilies::*family;
    float size;
};

StyleFace face_of(TextStyle style) {
    switch (style) {
        case TextStyle::Heading: return {&FontFamilies::bold, 22.0f};
        case TextStyle::Body: return {&FontFamilies::proportional, 14.5f};
        case TextStyle::Button: return {&FontFamilies::proportional, 14.0f};
        case TextStyle::Small: return {&FontFamilies::proportional, 12.0f};
        case TextStyle::Monospace: return {&FontFamilies::monospace, 14.0f};
    }
    return {&FontFamilies::proportional, 14.5f};
}

ImU32 channel_scaled(ImU32 colour, int shift, float f) {
    const float c = float((colour >> shift) & 0xff);
    return ImU32(std::clamp(int(c * f + 0.5f), 0, 255)) << shift;
}

ImVec4 vec(ImU32 colour) { return ImGui::ColorConvertU32ToFloat4(colour); }

// The spacing of both themes; every other size stays the toolkit's.
void set_spacing(ImGuiStyle& style) {
    style.ItemSpacing = ImVec2(8.0f, 7.0f);
    style.FramePadding = ImVec2(10.0f, 5.0f);  // the buttons' padding
    ui_look().interact_height = 26.0f;
}

}  // namespace

void app_set_fonts(const FontFamilies& families) { g_fonts = families; }
const FontFamilies& app_fonts() { return g_fonts; }

UiTextFormat app_text(TextStyle style, ImU32 colour) {
    const StyleFace face = face_of(style);
    return {.font = g_fonts.*face.family, .size = face.size, .colour = colour};
}

UiTextFormat app_bold(float size, ImU32 colour) { return {.font = g_fonts.bold, .size = size, .colour = colour}; }

ImU32 app_scaled_colour(ImU32 colour, float f) {
    return channel_scaled(colour, IM_COL32_R_SHIFT, f) | channel_scaled(colour, IM_COL32_G_SHIFT, f) |
           channel_scaled(colour, IM_COL32_B_SHIFT, f) | channel_scaled(colour, IM_COL32_A_SHIFT, f);
}

ImU32 app_straight_colour(ImU32 premultiplied) {
    const float a = float((premultiplied >> IM_COL32_A_SHIFT) & 0xff);
    if (a <= 0.0f) return 0;
    return channel_scaled(premultiplied, IM_COL32_R_SHIFT, 255.0f / a) |
           channel_scaled(premultiplied, IM_COL32_G_SHIFT, 255.0f / a) |
           channel_scaled(premultiplied, IM_COL32_B_SHIFT, 255.0f / a) |
           (premultiplied & (ImU32(0xff) << IM_COL32_A_SHIFT));
}

std::string app_upper(std::string_view text) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
    u.toUpper(icu::Locale::getRoot());
    std::string out;
    u.toUTF8String(out);
    return out;
}

void app_widget_colours(const Palette& p, bool dark, ImVec4* c) {
    // The accent laid over whatever is under it, weaker in the light theme.
    const auto tint = [&](float dark_f, float light_f) {
        return vec(app_straight_colour(app_scaled_colour(p.accent, dark ? dark_f : light_f)));
    };
    c[ImGuiCol_TextDisabled] = vec(p.muted);
    // Buttons, the drop-downs' arrows and the scroll bars' handles: the outline's
    // colour at rest, the accent once pointed at or pressed.
    c[ImGuiCol_Button] = c[ImGuiCol_ScrollbarGrab] = c[ImGuiCol_ResizeGrip] = c[ImGuiCol_Tab] =
        c[ImGuiCol_TabUnfocused] = vec(p.card_stroke);
    c[ImGuiCol_ButtonHovered] = c[ImGuiCol_ScrollbarGrabHovered] = c[ImGuiCol_ResizeGripHovered] =
        c[ImGuiCol_TabHovered] = tint(0.35f, 0.22f);
    c[ImGuiCol_ButtonActive] = c[ImGuiCol_ScrollbarGrabActive] = c[ImGuiCol_ResizeGripActive] =
        c[ImGuiCol_TabActive] = c[ImGuiCol_TabUnfocusedActive] = tint(0.55f, 0.40f);
    c[ImGuiCol_ScrollbarBg] = ImVec4(0, 0, 0, 0);
    // Rows of lists and the tree: the search highlight's strength while pointed at.
    c[ImGuiCol_HeaderHovered] = tint(0.22f, 0.10f);
    c[ImGuiCol_HeaderActive] = tint(0.55f, 0.40f);
    // The About window's title bar is a panel like the top bar.
    c[ImGuiCol_TitleBg] = c[ImGuiCol_TitleBgActive] = c[ImGuiCol_TitleBgCollapsed] = c[ImGuiCol_MenuBarBg] =
        vec(p.panel_bg);
    c[ImGuiCol_CheckMark] = c[ImGuiCol_SliderGrab] = c[ImGuiCol_SliderGrabActive] = c[ImGuiCol_NavHighlight] =
        c[ImGuiCol_DragDropTarget] = c[ImGuiCol_SeparatorActive] = c[ImGuiCol_PlotLines] =
            c[ImGuiCol_PlotHistogram] = vec(p.accent);
    c[ImGuiCol_SeparatorHovered] = c[ImGuiCol_PlotLinesHovered] = c[ImGuiCol_PlotHistogramHovered] =
        tint(0.55f, 0.40f);
    c[ImGuiCol_TableHeaderBg] = vec(p.panel_bg);
    c[ImGuiCol_TableBorderStrong] = c[ImGuiCol_TableBorderLight] = vec(p.card_stroke);
}

void app_apply_theme(bool dark) {
    const Palette p = app_palette(dark);
    ImGuiStyle style;  // the toolkit's sizes, and its dark colours
    if (dark)
        ImGui::StyleColorsDark(&style);
    else
        ImGui::StyleColorsLight(&style);
    ImVec4* c = style.Colors;
    // Panels draw their own fill; windows and lists that open over them take the card fill.
    c[ImGuiCol_WindowBg] = c[ImGuiCol_PopupBg] = vec(p.card_fill);
    style.WindowRounding = 10.0f;
    c[ImGuiCol_TableRowBgAlt] = vec(p.panel_bg);
    // Text fields and other sunken areas keep their fill while hovered or edited.
    c[ImGuiCol_FrameBg] = c[ImGuiCol_FrameBgHovered] = c[ImGuiCol_FrameBgActive] = vec(p.inset_fill);
    ui_look().hyperlink = p.accent;
    // The selection: the accent at 0.45 (dark) or 0.25 (light), blended as the toolkit blends.
    c[ImGuiCol_TextSelectedBg] = c[ImGuiCol_Header] =
        vec(app_straight_colour(app_scaled_colour(p.accent, dark ? 0.45f : 0.25f)));
    ui_look().selection_stroke = p.accent;
    c[ImGuiCol_Border] = c[ImGuiCol_Separator] = vec(p.card_stroke);
    style.FrameBorderSize = 1.0f;
    c[ImGuiCol_Text] = vec(p.text);
    app_widget_colours(p, dark, c);
    style.FrameRounding = 6.0f;
    set_spacing(style);
    ImGui::GetStyle() = style;
    // Text outside any style is in the body style.
    if (g_fonts.proportional) ui_set_base_size(g_fonts.proportional, face_of(TextStyle::Body).size);
}

bool app_toolkit_is_dark() {
    const ImVec4 bg = ImGui::GetStyle().Colors[ImGuiCol_WindowBg];
    return 0.2126f * bg.x + 0.7152f * bg.y + 0.0722f * bg.z < 0.5f;
}

void app_section_heading(ImU32 colour, std::string_view text) { ui_label(app_upper(text), app_bold(11.5f, colour)); }

}  // namespace velmor
