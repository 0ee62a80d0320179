// The widget layer's own layout, in a headless toolkit context with its default
// font: paragraphs of runs, frames around their contents, equal columns.
#include <gtest/gtest.h>

#include "widgets/widgets.hpp"

namespace velmor {
namespace {

// One frame of a 600 x 400 window holding what `draw` lays out.
class OneWindow {
public:
    OneWindow() : context_(ImGui::CreateContext()) {
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(800.0f, 600.0f);
        io.DeltaTime = 1.0f / 60.0f;
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(600, 400));
        ImGui::Begin("w", nullptr, ImGuiWindowFlags_NoDecoration);
    }
    ~OneWindow() {
        ImGui::End();
        ImGui::Render();
        ImGui::DestroyContext(context_);
    }

private:
    ImGuiContext* context_;
};

ImRect last_item() { return ImRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax()); }

TEST(WidgetLayout, RichTextWrapsAtTheRegionAndRaisesRuns) {
    OneWindow window;
    const float left = ImGui::GetCursorScreenPos().x;
    const UiTextFormat base{.size = 20.0f};
    const UiTextFormat raised{.size = 12.0f, .valign = UiAlign::Top};
    const UiTextFormat lowered{.size = 12.0f, .valign = UiAlign::Bottom};

    const UiRun one_line[] = {{"x", base}, {"2", raised}, {" + a", base}, {"i", lowered}};
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const int first = list.VtxBuffer.Size;
    ui_rich_text(one_line);
    EXPECT_FLOAT_EQ(last_item().GetHeight(), 20.0f) << "one line, as high as its largest run";
    // The glyph quads in order: x, 2, +, a, i. The raised 2 starts higher than the
    // lowered i; both are smaller than x.
    const auto top_of = [&](int glyph) { return list.VtxBuffer[first + 4 * glyph].pos.y; };
    EXPECT_LT(top_of(1), top_of(4));

    {
        UiRegion narrow(left, left + 60.0f);
        const UiRun words[] = {{"one two three four five", base}};
        ui_rich_text(words);
        EXPECT_GT(last_item().GetHeight(), 40.0f) << "wrapped onto several lines";
        EXPECT_LE(last_item().Max.x, left + 60.0f + 1.0f);
    }
}

TEST(WidgetLayout, FramesAndColumnsTakeTheRegionsWidth) {
    OneWindow window;
    const float left = ImGui::GetCursorScreenPos().x;
    const float right = ImGui::GetCurrentWindowRead()->WorkRect.Max.x;
    ui_frame_begin({.fill = IM_COL32(1, 2, 3, 255), .margin = {16.0f, 10.0f}});
    ui_label("inside");
    const ImRect label = last_item();
    const ImRect frame = ui_frame_end();
    EXPECT_FLOAT_EQ(frame.Min.x, left);
    EXPECT_FLOAT_EQ(frame.Max.x, right);
    EXPECT_FLOAT_EQ(label.Min.x, left + 16.0f);
    EXPECT_NEAR(frame.Max.y, label.Max.y + 10.0f, 1.0f);

    float spans[3][2] = {};
    ui_columns(3, [&](int i) {
        spans[i][0] = ImGui::GetCursorScreenPos().x;
        spans[i][1] = ImGui::GetContentRegionAvail().x;
        ui_label("c");
    });
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    EXPECT_FLOAT_EQ(spans[0][0], left);
    EXPECT_FLOAT_EQ(spans[1][0], left + spans[0][1] + gap);
    EXPECT_FLOAT_EQ(spans[0][1] * 3.0f + gap * 2.0f, right - left) << "three equal columns fill the region";
}

}  // namespace
}  // namespace velmor
