// The answer of the last computation: the outcome's title, then its message or,
// when solved, a card per value with Copy, the heading, the assumptions and the
// time taken; and the explanation.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/page_sections.hpp"
#include "app/theme.hpp"
#include "data/readable_form.hpp"
#include "text/utf8.hpp"

namespace velmor {

namespace {

// A value's text comes shortened from where it was computed: 1500 characters of
// entries, then the marks that close what was cut ("…] (138121 entries)"). A
// longer text was never shortened and is cut here, on the card and in its hover
// text (laying out every digit of a huge number each frame would slow the
// window); Copy keeps it whole.
constexpr size_t kFullTextCharacters = 1500;
constexpr size_t kShownCharacters = kFullTextCharacters + 100;
// Room the value line leaves for the Copy button.
constexpr float kCopyRoom = 60.0f;
constexpr float kHoverWrap = 640.0f;

struct OutcomeTitle {
    std::string_view outcome;
    std::string_view title;
};
constexpr OutcomeTitle kOutcomeTitles[] = {
    {"SOLVED", "Answer"},
    {"NO_SOLUTION", "No admissible answer"},
    {"UNRECOGNIZED_FORMAT", "Not understood"},
    {"AMBIGUOUS", "More than one reading"},
    {"OUT_OF_SCOPE", "Outside this model"},
    {"MISSING_INPUT", "A value is missing"},
    {"INVALID_INPUT", "An input cannot be used"},
};

void value_row(std::span<const UiRun> line, const ResultValue& value) {
    const ImVec2 top_left = ImGui::GetCursorScreenPos();
    const float right = top_left.x + ImGui::GetContentRegionAvail().x;
    {
        UiRegion text(top_left.x, right - kCopyRoom);
        ui_rich_text(line);
        if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
            ui_hover_text_wrapped(app_shown_value(app_hover_value(value)), kHoverWrap);
    }
    const float below = ImGui::GetItemRectMax().y;
    // The Copy button at the row's right edge, level with the top of the line.
    const UiButton copy{.font = app_text(TextStyle::Button).font, .size = app_text(TextStyle::Button).size,
                        .hover_text = "Copy every digit"};
    const float width = ui_button_size("Copy", copy).x;
    ImGui::SetCursorScreenPos(ImVec2(right - width, top_left.y));
    if (ui_button("copy", "Copy", copy)) ui_copy_to_clipboard(app_copied_text(value));
    const float bottom = std::fmax(below, ImGui::GetItemRectMax().y);
    ImGui::SetCursorScreenPos(top_left);
    ImGui::Dummy(ImVec2(right - top_left.x, bottom - top_left.y));
}

void value_card(const ResultValue& value, const Palette& palette, bool asked) {
    ImGui::Dummy(ImVec2(ImGui::GetContentRegionAvail().x, 0.0f));
    if (asked) ui_label(ASKED_RESULT_MARK, app_text(TextStyle::Small, palette.accent));
    const UiTextFormat mono{.font = app_fonts().monospace, .size = 17.0f};
    std::vector<UiRun> line = {
        {value.name, {.font = mono.font, .size = mono.size, .colour = palette.accent}},
        {" = ", {.font = mono.font, .size = mono.size, .colour = palette.muted}},
        {app_shown_value(value.text), app_bold(19.0f, palette.text)},
    };
    if (!value.unit.empty())
        line.push_back({" " + value.unit, {.font = app_fonts().proportional, .size = 16.0f, .colour = palette.text}});
    value_row(line, value);
    if (!value.label.empty()) ui_label(value.label, app_text(TextStyle::Small, palette.muted));
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

}  // namespace

std::string_view app_outcome_title(std::string_view outcome) {
    for (const OutcomeTitle& t : kOutcomeTitles)
        if (t.outcome == outcome) return t.title;
    return "Not computed";
}

std::string app_time_text(double ms) {
    char text[64];
    if (ms < 1.0)
        std::snprintf(text, sizeof text, "%.2f ms", ms);
    else if (ms < 100.0)
        std::snprintf(text, sizeof text, "%.1f ms", ms);
    else  // also a time that is not a number
        std::snprintf(text, sizeof text, "%.0f ms", ms);
    return text;
}

std::string_view app_hover_value(const ResultValue& value) {
    const size_t cut = wy::utf8_offset_of(value.full_text, kFullTextCharacters);
    return cut >= value.full_text.size() ? std::string_view(value.full_text) : std::string_view(value.text);
}

std::string app_shown_value(std::string_view text) {
    const size_t cut = wy::utf8_offset_of(text, kShownCharacters);
    if (cut >= text.size()) return std::string(text);
    return std::string(text.substr(0, cut)) + " \u2026";
}

std::string app_copied_text(const ResultValue& value) {
    return value.unit.empty() ? value.full_text : value.full_text + " " + value.unit;
}

std::vector<std::string> app_answer_values(std::string_view key, const std::optional<std::string>& asked) {
    if (!asked) return {};
    std::vector<std::string> answer;
    if (std::optional<std::string> readable = data_readable_form(key, *asked)) answer.push_back(std::move(*readable));
    answer.push_back(*asked);
    return answer;
}

std::vector<size_t> app_value_order(const std::vector<ResultValue>& values, const std::vector<std::string>& leading) {
    std::vector<size_t> order;
    for (const std::string& name : leading)
        for (size_t i = 0; i < values.size(); ++i)
            if (values[i].name == name) order.push_back(i);
    for (size_t i = 0; i < values.size(); ++i)
        if (std::find(leading.begin(), leading.end(), values[i].name) == leading.end()) order.push_back(i);
    return order;
}

void app_outcome_section(const ComputeResult& result, const Palette& palette, const std::vector<std::string>& answer,
                         std::string_view note) {
    ImGui::Dummy(ImVec2(ImGui::GetContentRegionAvail().x, 0.0f));
    {
        UiFaded faded(!note.empty());
        ui_label(app_outcome_title(result.outcome), app_bold(17.0f, result.solved ? palette.success : palette.error));
    }
    // Whole strength: it says what the faded rest belongs to.
    if (!note.empty()) ui_label(note, app_text(TextStyle::Body, palette.text));
    UiFaded faded(!note.empty());
    if (!result.solved) {
        ui_label(result.message, app_text(TextStyle::Body));
        return;
    }
    const std::vector<size_t> order = app_value_order(result.values, answer);
    for (size_t i : order) {
        // The mark goes on the card that leads with the answer.
        const bool marked = i == order.front() &&
                            std::find(answer.begin(), answer.end(), result.values[i].name) != answer.end();
        ImGui::PushID(int(i));
        ui_frame_begin({.fill = palette.inset_fill, .margin = {12.0f, 8.0f}, .rounding = 8.0f});
        value_card(result.values[i], palette, marked);
        ui_frame_end();
        ImGui::PopID();
        ui_space(2.0f);
    }
    const UiTextFormat small = app_text(TextStyle::Small, palette.muted);
    if (!result.heading.empty()) ui_label(result.heading, small);
    if (!result.assumptions.empty()) ui_label("Assumes: " + joined(result.assumptions, "; "), small);
    ui_label("Computed in " + app_time_text(result.elapsed_ms) + " on this computer.", small);
}

void app_explanation_section(std::string_view explanation, bool other_inputs) {
    UiFaded faded(other_inputs);
    ImGui::Dummy(ImVec2(ImGui::GetContentRegionAvail().x, 0.0f));
    ui_label("What this means", app_bold(17.0f));
    ui_label(explanation, app_text(TextStyle::Body));
}

}  // namespace velmor
