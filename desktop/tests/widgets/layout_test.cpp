// The widget layer's own layout, in a headless toolkit context with its default
// font: paragraphs of runs, frames around their contents, equal columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>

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

// A value of many digits, or a cipher text without spaces, is one word wider
// than any line: it is cut between characters and stays inside the region.
TEST(WidgetLayout, RichTextCutsAWordWiderThanTheLine) {
    OneWindow window;
    const float left = ImGui::GetCursorScreenPos().x;
    const UiTextFormat base{.size = 16.0f};
    const struct {
        const char* what;
        std::string word;
        float width;
    } cases[] = {
        {"digits", std::string(120, '7'), 200.0f},
        {"letters", std::string(60, 'W'), 120.0f},
        {"multi-byte letters", [] { std::string s; for (int i = 0; i < 40; ++i) s += "\u00c9"; return s; }(), 90.0f},
    };
    for (const auto& c : cases) {
        UiRegion region(left, left + c.width);
        ImDrawList& list = *ImGui::GetWindowDrawList();
        const int first = list.VtxBuffer.Size;
        const UiRun line[] = {{"x", base}, {" = ", base}, {c.word, base}};
        ui_rich_text(line);
        int glyphs = 0;
        float rightmost = 0.0f, first_digit_top = 0.0f;
        for (int v = first; v + 3 < list.VtxBuffer.Size; v += 4, ++glyphs) {
            rightmost = std::max(rightmost, list.VtxBuffer[v + 1].pos.x);
            if (glyphs == 2) first_digit_top = list.VtxBuffer[v].pos.y;
        }
        EXPECT_EQ(glyphs, 2 + int(std::count_if(c.word.begin(), c.word.end(), [](char ch) {
                              return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
                          }))) << c.what << ": every character is drawn";
        EXPECT_LE(rightmost, left + c.width + 0.5f) << c.what;
        EXPECT_LT(first_digit_top, list.VtxBuffer[first].pos.y + base.size) << c.what << ": the word starts on the first line";
        EXPECT_GT(last_item().GetHeight(), 3.0f * base.size) << c.what << ": on several lines";
    }
}

// A name wider than the line is cut after an underscore, not inside a part.
TEST(WidgetLayout, RichTextCutsANameAfterAnUnderscore) {
    OneWindow window;
    const float left = ImGui::GetCursorScreenPos().x;
    const UiTextFormat base{.size = 16.0f};
    const std::string name = "prime_factors_with_multiplicity";
    const float width = ImGui::GetFont()->CalcTextSizeA(16.0f, FLT_MAX, 0.0f, "prime_factors_with_multipli").x + 1.0f;
    UiRegion region(left, left + width);
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const int first = list.VtxBuffer.Size;
    const float top = ImGui::GetCursorScreenPos().y;
    const UiRun line[] = {{name, base}, {" = 6", base}};
    ui_rich_text(line);
    // The line a glyph is on, from the top of its quad (lines are 16 high).
    const auto line_of = [&](size_t glyph) { return int((list.VtxBuffer[first + 4 * int(glyph)].pos.y - top) / 16.0f); };
    const size_t m = name.find("multiplicity");
    EXPECT_EQ(line_of(m - 1), 0) << "the underscore ends the first line";
    EXPECT_EQ(line_of(m), 1) << "\"multiplicity\" starts the second";
}

// A label wraps only at blanks: a number keeps its point and its digit groups
// on one line ("0." and "367879." on two lines read as two numbers).
TEST(WidgetLayout, LabelNeverBreaksANumber) {
    OneWindow window;
    const float left = ImGui::GetCursorScreenPos().x;
    const UiTextFormat f{.size = 13.0f};
    for (const std::string number : {"0.367879.", "1,000,037."}) {
        const std::string text = "is " + number;
        // Room for the number alone: it cannot share its line with "is".
        const float width = ImGui::GetFont()->CalcTextSizeA(f.size, FLT_MAX, 0.0f, number.c_str()).x + 1.0f;
        UiRegion region(left, left + width);
        ImDrawList& list = *ImGui::GetWindowDrawList();
        const int first = list.VtxBuffer.Size;
        const float top = ImGui::GetCursorScreenPos().y;
        ui_label(text, f);
        // The line of each drawn glyph in order (a blank draws none); a glyph's
        // quad lies inside its line.
        std::vector<int> lines;
        for (int v = first; v + 3 < list.VtxBuffer.Size; v += 4)
            lines.push_back(int((list.VtxBuffer[v].pos.y - top) / f.size));
        ASSERT_EQ(lines.size(), text.size() - std::count(text.begin(), text.end(), ' ')) << text;
        EXPECT_EQ(lines[2], lines[0] + 1) << text << ": the number starts the second line";
        for (size_t g = 2; g < 2 + number.size(); ++g) EXPECT_EQ(lines[g], lines[2]) << text << ": glyph " << g;
    }
}

TEST(WidgetLayout, FittedTextEndsAfterAWholeWordWithAnEllipsis) {
    OneWindow window;
    const UiTextFormat f{.size = 13.0f};
    const auto width = [&](std::string_view t) { return ui_text_size(t, f).x; };
    const std::string name = "Greatest common divisor and least common multiple";
    const struct {
        const char* what;
        std::string text;
        float width;
        std::string fitted;
    } cases[] = {
        {"fits", name, width(name), name},
        {"cut after a word", name, width("Greatest common divisor and\u2026") + 2.0f, "Greatest common divisor and\u2026"},
        {"not inside the next word", name, width("Greatest common divisor and le\u2026"), "Greatest common divisor and\u2026"},
        {"a first word too long", "Pseudoprimality", width("Pseu\u2026") + 1.0f, "Pseu\u2026"},
        {"no room at all", name, 0.0f, "\u2026"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui_fitted_text(c.text, f, c.width), c.fitted) << c.what;
        EXPECT_LE(width(ui_fitted_text(c.text, f, c.width)), std::max(c.width, width("\u2026"))) << c.what;
    }
}

// A row of the topic tree: shortened to the row, ending in the ellipsis (drawn
// as the fallback glyph: the toolkit's default font has no U+2026).
TEST(WidgetLayout, AShortenedSelectableEndsInAnEllipsisInsideItsRow) {
    OneWindow window;
    const float left = ImGui::GetCursorScreenPos().x;
    const UiTextFormat f{.size = 13.0f};
    const std::string name = "Greatest common divisor and least common multiple";
    UiRegion narrow(left, left + 150.0f);
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const int first = list.VtxBuffer.Size;
    ui_selectable("gcd", name, false, f, UiOverflow::Ellipsis);
    float rightmost = 0.0f;
    for (int v = first; v < list.VtxBuffer.Size; ++v) rightmost = std::max(rightmost, list.VtxBuffer[v].pos.x);
    EXPECT_LE(rightmost, left + 150.0f + 0.5f);
    EXPECT_GT(rightmost, left + 100.0f) << "the row shows what fits";
    const ImFontGlyph* ellipsis = ImGui::GetFont()->FindGlyph(0x2026);
    ASSERT_GE(list.VtxBuffer.Size - first, 4);
    const ImDrawVert& last_glyph = list.VtxBuffer[list.VtxBuffer.Size - 4];
    EXPECT_EQ(last_glyph.uv.x, ellipsis->U0);
    EXPECT_EQ(last_glyph.uv.y, ellipsis->V0);
}

// Emoji and other characters beyond the BMP cross a text field unchanged.
TEST(FieldText, CharactersBeyondTheBmpComeBackUnchanged) {
    const char* cases[] = {
        "\U0001F600-\U0001F642",          // the self-loop that was not one
        "plain ASCII, 1-2, 2-3",
        "\u00e9\u03c6\u2264 \U0001D400",  // two- and three-byte letters, a mathematical bold A
        "\uFDD0\U0001F600\uFDD0",         // a noncharacter the user has, beside a slot
        "\xff broken \xc3",               // malformed bytes stay as they are
    };
    for (const char* text : cases) {
        const std::optional<std::string> held = ui_field_text(text);
        ASSERT_TRUE(held.has_value()) << text;
        for (size_t i = 0; i < held->size(); ++i)
            EXPECT_NE(static_cast<unsigned char>((*held)[i]) & 0xF8, 0xF0) << text << ": a four-byte character is left";
        EXPECT_EQ(ui_typed_text(*held), text);
    }
    EXPECT_EQ(ui_field_text("1-2"), "1-2");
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
