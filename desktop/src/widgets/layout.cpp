// Layout: regions that narrow the layout, plain space, frames behind their
// contents, equal columns, wrapping rows and click areas.
#include <memory>
#include <vector>

#include "widgets/widgets.hpp"

namespace velmor {

UiRegion::UiRegion(float left, float right) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    work_min_x_ = window->WorkRect.Min.x;
    work_max_x_ = window->WorkRect.Max.x;
    content_min_x_ = window->ContentRegionRect.Min.x;
    content_max_x_ = window->ContentRegionRect.Max.x;
    right = std::max(left, right);
    // ImGui reads the available width from these two rectangles: text wraps at the
    // work rectangle's edge, item widths run to the content region's.
    window->WorkRect.Min.x = window->ContentRegionRect.Min.x = left;
    window->WorkRect.Max.x = window->ContentRegionRect.Max.x = right;
    ImGui::SetCursorScreenPos(ImVec2(left, ImGui::GetCursorScreenPos().y));
    ImGui::BeginGroup();  // new lines start at `left` until the group ends
}

UiRegion::~UiRegion() {
    ImGui::EndGroup();
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    window->WorkRect.Min.x = work_min_x_;
    window->WorkRect.Max.x = work_max_x_;
    window->ContentRegionRect.Min.x = content_min_x_;
    window->ContentRegionRect.Max.x = content_max_x_;
}

void ui_space(float height) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    window->DC.CursorPos.y += height;
    window->DC.CursorMaxPos.y = std::max(window->DC.CursorMaxPos.y, window->DC.CursorPos.y);
}

namespace {

// A frame being drawn: where it started, the region of its contents, and the
// draw-list split that lets the background be drawn once the contents are measured.
struct OpenFrame {
    UiFrameStyle style;
    ImVec2 start;
    float right;
    ImDrawListSplitter splitter;
    std::optional<UiRegion> region;
};

std::vector<std::unique_ptr<OpenFrame>>& open_frames() {
    static std::vector<std::unique_ptr<OpenFrame>> frames;
    return frames;
}

}  // namespace

void ui_frame_begin(const UiFrameStyle& style) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    OpenFrame& f = *open_frames().emplace_back(std::make_unique<OpenFrame>());
    f.style = style;
    f.start = ImGui::GetCursorScreenPos();
    f.right = window->WorkRect.Max.x;
    f.splitter.Split(window->DrawList, 2);
    f.splitter.SetCurrentChannel(window->DrawList, 1);
    ImGui::SetCursorScreenPos(ImVec2(f.start.x, f.start.y + style.margin.y));
    f.region.emplace(f.start.x + style.margin.x, f.right - style.margin.x);
}

ImRect ui_frame_end() {
    std::vector<std::unique_ptr<OpenFrame>>& frames = open_frames();
    IM_ASSERT(!frames.empty() && "ui_frame_end without ui_frame_begin");
    OpenFrame& f = *frames.back();
    f.region.reset();
    const float contents_bottom = std::max(ImGui::GetItemRectMax().y, f.start.y + f.style.margin.y);
    const ImRect rect(f.start, ImVec2(f.right, contents_bottom + f.style.margin.y));

    ImDrawList* list = ImGui::GetWindowDrawList();
    f.splitter.SetCurrentChannel(list, 0);
    if (f.style.fill) list->AddRectFilled(rect.Min, rect.Max, f.style.fill, f.style.rounding);
    if (f.style.stroke_width > 0.0f && f.style.stroke)
        list->AddRect(rect.Min, rect.Max, f.style.stroke, f.style.rounding, 0, f.style.stroke_width);
    f.splitter.Merge(list);
    frames.pop_back();

    ImGui::SetCursorScreenPos(rect.Min);
    ImGui::ItemSize(rect);
    ImGui::ItemAdd(rect, 0);
    return rect;
}

std::pair<float, float> ui_column_span(int i, int count, float left, float right) {
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    const float width = std::max(0.0f, (right - left - gap * float(count - 1)) / float(count));
    const float x = left + float(i) * (width + gap);
    return {x, x + width};
}

void UiWrapRow::next(float width) {
    if (first_) {
        first_ = false;
        return;
    }
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    const float right = ImGui::GetCurrentWindowRead()->WorkRect.Max.x;
    if (ImGui::GetItemRectMax().x + spacing + width <= right) ImGui::SameLine(0.0f, spacing);
}

bool ui_click_rect(const char* id, const ImRect& rect, bool hand_cursor) {
    const ImGuiID item = ImGui::GetID(id);
    if (!ImGui::ItemAdd(rect, item)) return false;
    bool hovered = false, held = false;
    const bool clicked = ImGui::ButtonBehavior(rect, item, &hovered, &held);
    if (hovered && hand_cursor) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    return clicked;
}

}  // namespace velmor
