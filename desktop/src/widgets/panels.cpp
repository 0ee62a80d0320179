// Panels that share the window out between them, and scroll areas.
#include <unordered_map>
#include <vector>

#include "widgets/widgets.hpp"

namespace velmor {

namespace {

enum class PanelKind { Top, Side, Central };

// A begun panel as ui_panel_end needs to find it again. The width limits are filled in for side
// panels and stay 0 for the other kinds.
struct OpenPanel {
    PanelKind kind;
    ImGuiID id;
    float min_width = 0, max_width = 0;
};

// Shared by the begin and end functions. Each top or side panel cuts its rectangle off `free`, so
// the order of the calls decides who gets which part. `sizes` outlives the frame, and that is how
// a height measured or an edge dragged in one frame shapes the next.
struct PanelLayout {
    ImRect free;                               // what the panels begun so far left over
    std::vector<OpenPanel> open;               // begun and not yet ended
    std::unordered_map<ImGuiID, float> sizes;  // top panels' heights, side panels' widths
};

PanelLayout& layout() {
    static PanelLayout l;
    return l;
}

constexpr ImGuiWindowFlags kPanelFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                         ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                                         ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;

// A first frame has no measured height yet; the next frame corrects it.
constexpr float kFirstTopHeight = 48.0f;
// The side panel's edge answers the pointer this far inside the panel.
constexpr float kEdgeGrip = 5.0f;

// The colours and style values are popped right after Begin, which has by then drawn the
// background and border and stored the padding in the window. Widgets and child windows inside the
// panel so keep the ordinary style.
void begin_window(const char* id, const ImRect& rect, const UiFrameStyle& frame) {
    ImGui::SetNextWindowPos(rect.Min);
    ImGui::SetNextWindowSize(rect.GetSize());
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, frame.margin);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, frame.stroke_width);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, frame.fill);
    ImGui::PushStyleColor(ImGuiCol_Border, frame.stroke);
    ImGui::Begin(id, nullptr, kPanelFlags);
    ImGui::PopStyleColor(2);
    ImGui::PopStyleVar(3);
}

float remembered(ImGuiID id, float otherwise) {
    auto it = layout().sizes.find(id);
    return it == layout().sizes.end() ? otherwise : it->second;
}

}  // namespace

// Call once a frame before the first panel; the remembered sizes stay.
void ui_panels_new_frame() {
    PanelLayout& l = layout();
    IM_ASSERT(l.open.empty() && "a panel was not ended");
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    l.free = ImRect(viewport->WorkPos, ImVec2(viewport->WorkPos.x + viewport->WorkSize.x,
                                              viewport->WorkPos.y + viewport->WorkSize.y));
}

void ui_top_panel_begin(const char* id, const UiFrameStyle& frame) {
    PanelLayout& l = layout();
    // The id is hashed with the current ID stack, so a panel finds its size again only when begun
    // from the same place.
    const ImGuiID key = ImGui::GetID(id);
    const float height = std::min(remembered(key, kFirstTopHeight), l.free.GetHeight());
    const ImRect rect(l.free.Min, ImVec2(l.free.Max.x, l.free.Min.y + height));
    l.free.Min.y = rect.Max.y;
    l.open.push_back({PanelKind::Top, key});
    begin_window(id, rect, frame);
}

void ui_side_panel_begin(const char* id, const UiFrameStyle& frame, float default_width, float min_width,
                         float max_width) {
    PanelLayout& l = layout();
    const ImGuiID key = ImGui::GetID(id);
    // Clamped again here, so a remembered width follows limits that have changed since. min_width
    // must not exceed max_width.
    const float width = std::clamp(remembered(key, default_width), min_width, max_width);
    // With 200 points free, a panel 300 wide is drawn 200 wide, but the stored width stays 300 and
    // returns when there is room.
    const ImRect rect(l.free.Min, ImVec2(std::min(l.free.Min.x + width, l.free.Max.x), l.free.Max.y));
    l.free.Min.x = rect.Max.x;
    l.open.push_back({PanelKind::Side, key, min_width, max_width});
    begin_window(id, rect, frame);
}

// Takes all of `free` without reducing it, so the top and side panels have to be begun first.
void ui_central_panel_begin(const char* id, const UiFrameStyle& frame) {
    PanelLayout& l = layout();
    l.open.push_back({PanelKind::Central, ImGui::GetID(id)});
    begin_window(id, l.free, frame);
}

// Ends the panel begun last. It reads the current window, so child windows opened inside must be
// closed by now.
void ui_panel_end() {
    PanelLayout& l = layout();
    IM_ASSERT(!l.open.empty() && "ui_panel_end without a panel");
    const OpenPanel panel = l.open.back();
    l.open.pop_back();
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    switch (panel.kind) {
        case PanelKind::Top:
            // As high as the contents reached, plus the bottom margin.
            l.sizes[panel.id] = window->DC.CursorMaxPos.y - window->Pos.y + window->WindowPadding.y;
            break;
        case PanelKind::Side: {
            // The right edge is a grip: dragging it sets the width.
            const ImRect grip(ImVec2(window->Pos.x + window->Size.x - kEdgeGrip, window->Pos.y),
                              ImVec2(window->Pos.x + window->Size.x, window->Pos.y + window->Size.y));
            // Not intersected with the window's own clip, which leaves out the padding the grip
            // may lie in.
            ImGui::PushClipRect(grip.Min, grip.Max, false);
            const ImGuiID grip_id = ImGui::GetID("##edge");
            ImGui::ItemAdd(grip, grip_id);
            bool hovered = false, held = false;
            ImGui::ButtonBehavior(grip, grip_id, &hovered, &held);
            if (hovered || held) ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeEW);
            // Tests held, not hovered: a fast drag can leave the grip. With the panel at x 0, a
            // limit of 420 and the pointer at 500, the width becomes 420, used from the next
            // frame.
            if (held)
                l.sizes[panel.id] =
                    std::clamp(ImGui::GetIO().MousePos.x - window->Pos.x, panel.min_width, panel.max_width);
            ImGui::PopClipRect();
            break;
        }
        case PanelKind::Central: break;
    }
    ImGui::End();
}

void ui_scroll_area_begin(const char* id, bool to_top, float max_offset) {
    // The area's own window, as the last frame left it, kept in its parent's
    // storage: where a scroll under way lands is known only before it begins.
    ImGuiWindow* parent = ImGui::GetCurrentWindow();
    const ImGuiID key = ImHashStr("##scroll-area", 0, parent->GetID(id));
    if (to_top) {
        // A negative x leaves the horizontal scroll alone.
        ImGui::SetNextWindowScroll(ImVec2(-1.0f, 0.0f));
    } else if (auto* area = static_cast<ImGuiWindow*>(parent->StateStorage.GetVoidPtr(key))) {
        float next = area->Scroll.y;
        // FLT_MAX means no scroll is pending. Otherwise this is the toolkit's own sum: target 500,
        // ratio 0.5 and height 400 land at 300, which a max_offset of 250 cuts to 250.
        if (area->ScrollTarget.y < FLT_MAX)
            next = area->ScrollTarget.y - area->ScrollTargetCenterRatio.y * (area->SizeFull.y - area->ScrollbarSizes.y);
        if (next > max_offset) ImGui::SetNextWindowScroll(ImVec2(-1.0f, std::max(max_offset, 0.0f)));
    }
    ImGui::BeginChild(id, ImVec2(0.0f, 0.0f), false);
    parent->StateStorage.SetVoidPtr(key, ImGui::GetCurrentWindow());
}

// Turns a screen height into a distance from the top of the contents, the measure max_offset uses:
// 180 in an area at 100 scrolled by 250 gives 330.
float ui_scroll_offset_of(float screen_y) {
    const ImGuiWindow* window = ImGui::GetCurrentWindow();
    return std::max(screen_y - window->Pos.y + window->Scroll.y, 0.0f);
}

void ui_scroll_area_end() { ImGui::EndChild(); }

// Call right after the item, inside the area. The scroll is only requested here; the area's next
// begin applies it, after checking it against max_offset.
void ui_scroll_to_last_item(UiScroll how) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const ImRect item(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
    ImGui::ScrollToRect(window, item,
                        ImGuiScrollFlags_NoScrollParent |
                            (how == UiScroll::Centre ? ImGuiScrollFlags_AlwaysCenterY : ImGuiScrollFlags_KeepVisibleEdgeY));
}

}  // namespace velmor
