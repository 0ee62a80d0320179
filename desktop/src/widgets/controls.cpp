// Controls: text fields, buttons, selectable rows, sections, the spinner and
// hover texts.
#include "widgets/widgets.hpp"

#include <imgui_stdlib.h>  // after imgui.h, which it needs first

#include <cmath>
#include <vector>

namespace velmor {

namespace {

// A field waiting for the keyboard focus it asked for. The toolkit hands a
// requested focus over on the next frame, and a field that takes it that way
// drops the characters typed for that frame: letters typed right after Ctrl+K,
// which a slow frame or a fast typist puts in that frame, would be lost. From
// the request on, the characters no other field takes are held back until the
// field has the focus; on its first frame with it the field receives them,
// ahead of anything typed since. The wait is over when the focus fails to come.
struct FocusWait {
    ImGuiContext* context = nullptr;
    ImGuiID id = 0;
    int last_frame = -1;  // the frame by which the wait must have moved on
    std::vector<ImWchar> typed;
};
FocusWait g_focus_wait;
ImGuiContext* g_hooked = nullptr;  // the context whose end clears the wait

void forget_wait(ImGuiContext* context, ImGuiContextHook*) {
    if (g_focus_wait.context == context) g_focus_wait = {};
    if (g_hooked == context) g_hooked = nullptr;
}

void start_wait(ImGuiID id) {
    ImGuiContext* context = ImGui::GetCurrentContext();
    if (g_hooked != context) {
        ImGuiContextHook hook;
        hook.Type = ImGuiContextHookType_Shutdown;
        hook.Callback = forget_wait;
        ImGui::AddContextHook(context, &hook);
        g_hooked = context;
    }
    g_focus_wait = {.context = context, .id = id, .last_frame = ImGui::GetFrameCount() + 1, .typed = {}};
}

void hold_typed(std::vector<ImWchar>& typed) {
    ImVector<ImWchar>& queue = ImGui::GetIO().InputQueueCharacters;
    typed.insert(typed.end(), queue.begin(), queue.end());
    queue.resize(0);
}

void hand_over(const std::vector<ImWchar>& typed) {
    ImVector<ImWchar>& queue = ImGui::GetIO().InputQueueCharacters;
    ImVector<ImWchar> all;
    all.reserve(int(typed.size()) + queue.Size);
    for (ImWchar c : typed) all.push_back(c);
    for (ImWchar c : queue) all.push_back(c);
    queue.swap(all);
}

}  // namespace

UiTextFieldState ui_text_field(const char* id, std::string& text, const UiTextField& field) {
    UiTextFieldState state;
    const ImGuiID item = ImGui::GetID(id);
    state.had_focus = ImGui::GetActiveID() == item;
    FocusWait& wait = g_focus_wait;
    const int frame = ImGui::GetFrameCount();
    if (wait.context != ImGui::GetCurrentContext() || frame > wait.last_frame) wait = {};
    if (field.request_focus) {
        ImGui::SetKeyboardFocusHere();
        start_wait(item);
    }
    if (wait.id == item) {
        if (state.had_focus) {
            hand_over(wait.typed);
            wait = {};
        } else if (ImGui::GetActiveID() == 0) {
            hold_typed(wait.typed);
        }
    }
    const float width = field.width < 0.0f ? ImGui::GetContentRegionAvail().x : field.width;
    ImGui::SetNextItemWidth(std::max(width, 1.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, field.margin);
    // A hint longer than the field ends with an ellipsis, not cut mid-word.
    const std::string hint = field.hint ? ui_fitted_text(field.hint, {.font = ImGui::GetFont(), .size = ImGui::GetFontSize()},
                                                         std::max(width, 1.0f) - 2.0f * field.margin.x)
                                        : std::string();
    const std::string before = text;
    // The field's font at its size, from the bake that has the glyphs of what it shows.
    UiFontScope font(ImGui::GetFont(), ImGui::GetFontSize(), text + hint);
    // The field edits the text with its characters beyond the BMP standing in
    // for noncharacters; without enough of those it is shown and not edited, so
    // that nothing of it is changed.
    if (std::optional<std::string> held = ui_field_text(text)) {
        ImGui::InputTextWithHint(id, hint.c_str(), &*held);
        text = ui_typed_text(*held);
    } else {
        std::string shown = text;
        ImGui::InputTextWithHint(id, hint.c_str(), &shown, ImGuiInputTextFlags_ReadOnly);
    }
    ImGui::PopStyleVar();
    state.changed = text != before;
    state.has_focus = ImGui::IsItemActive();
    // The focus comes on the frame after the request; what was held goes in on the next.
    if (wait.id == item && frame == wait.last_frame) {
        if (state.has_focus)
            wait.last_frame = frame + 1;
        else
            wait = {};
    }
    // A single-line field gives the focus up when Enter is pressed in it.
    state.submitted = state.had_focus && !state.has_focus && ui_key_pressed(UiKey::Enter);
    return state;
}

ImVec2 ui_button_size(std::string_view label, const UiButton& button) {
    const ImVec2 text = ui_text_size(label, {.font = button.font, .size = button.size});
    const ImVec2 padding = ImGui::GetStyle().FramePadding;
    return ImVec2(std::max(text.x + padding.x * 2.0f, button.min_size.x),
                  std::max({text.y + padding.y * 2.0f, button.min_size.y, ui_look().interact_height}));
}

bool ui_button(const char* id, std::string_view label, const UiButton& button) {
    const ImVec2 size = ui_button_size(label, button);
    int colours = 0;
    const bool own_disabled_look = !button.enabled && button.disabled_fill;
    if (own_disabled_look) {
        for (ImGuiCol c : {ImGuiCol_Button, ImGuiCol_ButtonHovered, ImGuiCol_ButtonActive})
            ImGui::PushStyleColor(c, button.disabled_fill);
        ImGui::PushStyleColor(ImGuiCol_Text, button.disabled_text ? button.disabled_text : button.text_colour);
        colours += 4;
        ImGui::PushStyleVar(ImGuiStyleVar_DisabledAlpha, 1.0f);
    } else if (button.frameless) {
        for (ImGuiCol c : {ImGuiCol_Button, ImGuiCol_ButtonHovered, ImGuiCol_ButtonActive})
            ImGui::PushStyleColor(c, IM_COL32(0, 0, 0, 0));
        colours += 3;
        ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0.0f);
    } else if (button.fill) {
        for (ImGuiCol c : {ImGuiCol_Button, ImGuiCol_ButtonHovered, ImGuiCol_ButtonActive})
            ImGui::PushStyleColor(c, button.fill);
        colours += 3;
    }
    if (button.text_colour && !own_disabled_look) {
        ImGui::PushStyleColor(ImGuiCol_Text, button.text_colour);
        ++colours;
    }
    if (!button.enabled) ImGui::BeginDisabled();
    bool clicked = false;
    {
        UiFontScope font(button.font, button.size, label);
        ImGui::PushID(id);
        clicked = ImGui::Button(std::string(label).c_str(), size);
        ImGui::PopID();
    }
    if (!button.enabled) ImGui::EndDisabled();
    if (button.hover_text) ui_hover_text(button.hover_text);
    ImGui::PopStyleColor(colours);
    if (own_disabled_look) ImGui::PopStyleVar();
    if (button.frameless && !own_disabled_look) ImGui::PopStyleVar();
    return clicked;
}

bool ui_selectable(const char* id, std::string_view label, bool selected, const UiTextFormat& format,
                   UiOverflow overflow) {
    const std::string shown = overflow == UiOverflow::Ellipsis
                                  ? ui_fitted_text(label, format, ImGui::GetContentRegionAvail().x)
                                  : std::string(label);
    bool clicked = false;
    {
        UiFontScope font(format.font, format.size, shown);
        if (format.colour) ImGui::PushStyleColor(ImGuiCol_Text, format.colour);
        ImGui::PushID(id);
        // "###" keeps the shown text out of the identity, which stays the same when it is shortened.
        clicked = ImGui::Selectable((shown + "###row").c_str(), selected);
        ImGui::PopID();
        if (format.colour) ImGui::PopStyleColor();
    }
    if (shown.size() != label.size()) ui_hover_text_wrapped(label, 420.0f);
    if (selected && ui_look().selection_stroke)
        ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(),
                                            ui_look().selection_stroke, ImGui::GetStyle().FrameRounding, 0, 1.0f);
    return clicked;
}

bool ui_combo_begin(const char* id, std::string_view face, float width) {
    ImGui::SetNextItemWidth(std::max(width, 1.0f));
    UiFontScope font(ImGui::GetFont(), ImGui::GetFontSize(), face);
    return ImGui::BeginCombo(id, std::string(face).c_str());
}

void ui_combo_end() { ImGui::EndCombo(); }

bool ui_section_begin(const char* id, std::string_view header, const UiTextFormat& format, bool force_open) {
    if (force_open) ImGui::SetNextItemOpen(true);
    UiFontScope font(format.font, format.size, header);
    if (format.colour) ImGui::PushStyleColor(ImGuiCol_Text, format.colour);
    const std::string text(header);
    const bool open = ImGui::TreeNodeEx(id, ImGuiTreeNodeFlags_SpanAvailWidth, "%s", text.c_str());
    if (format.colour) ImGui::PopStyleColor();
    return open;
}

void ui_section_end() { ImGui::TreePop(); }

namespace {
bool g_animating = false;
}

void ui_spinner(float size, ImU32 colour) {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::Dummy(ImVec2(size, size));
    const float radius = size * 0.5f - 2.0f;
    const ImVec2 centre(at.x + size * 0.5f, at.y + size * 0.5f);
    // A three-quarter arc that turns once a second.
    const float start = float(std::fmod(ImGui::GetTime(), 1.0) * 2.0 * IM_PI);
    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.PathArcTo(centre, radius, start, start + 1.5f * IM_PI, 24);
    list.PathStroke(colour, 0, std::max(1.5f, size / 12.0f));
    g_animating = true;
}

bool ui_take_animation_request() {
    const bool was = g_animating;
    g_animating = false;
    return was;
}

void ui_hover_text(const char* text) {
    if (!ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) return;
    UiFontScope font(ImGui::GetFont(), ImGui::GetFontSize(), text);
    ImGui::SetTooltip("%s", text);
}

void ui_hover_text_wrapped(std::string_view text, float wrap_width) {
    if (!ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) return;
    ImGui::BeginTooltip();
    {
        const float left = ImGui::GetCursorScreenPos().x;
        UiRegion region(left, left + wrap_width);
        ui_label(text);
    }
    ImGui::EndTooltip();
}


}  // namespace velmor
