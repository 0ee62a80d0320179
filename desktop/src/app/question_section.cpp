// How the question was read: the capability it was read as, the question, the
// values read from it, what it left aside and the other readings the user may
// switch to.
#include "app/page_sections.hpp"
#include "app/theme.hpp"
#include "text/utf8.hpp"

namespace velmor {

namespace {

// One item after another, left to right, continuing on the next line when the
// width is used up; a label is measured before it is placed.
void wrapped_label(UiWrapRow& row, std::string_view text, const UiTextFormat& format) {
    row.next(ui_text_size(text, format).x);
    ui_label(text, format);
}

void read_as_row(std::string_view title, bool read, const Palette& palette) {
    const float body = app_text(TextStyle::Body).size;
    UiWrapRow row;
    wrapped_label(row, "Read as:", app_bold(body));
    wrapped_label(row, title, app_bold(body, palette.accent));
    if (!read) wrapped_label(row, "(your choice)", app_text(TextStyle::Small, palette.muted));
}

void other_readings_row(const std::vector<SearchHit>& candidates, ImU32 muted, std::string_view model_id,
                        std::optional<ModelCapability>& reading_switch) {
    UiWrapRow row;
    wrapped_label(row, "Or read as:", app_text(TextStyle::Small, muted));
    const UiTextFormat link = app_text(TextStyle::Small);
    for (size_t i = 0; i < candidates.size(); ++i) {
        const SearchHit& hit = candidates[i];
        const std::string text = hit.model_id == model_id ? hit.title : hit.title + " (" + hit.model_name + ")";
        row.next(ui_text_size(text, link).x);
        ImGui::PushID(int(i));
        if (ui_link("reading", text, link)) reading_switch = ModelCapability{hit.model_id, hit.key};
        ImGui::PopID();
    }
}

}  // namespace

std::vector<SearchHit> app_other_readings(const AskReading& reading, std::string_view model_id, std::string_view key) {
    std::vector<SearchHit> out;
    const auto keep = [&](const SearchHit& hit) {
        if (hit.model_id != model_id || hit.key != key) out.push_back(hit);
    };
    keep(reading.hit);
    for (const SearchHit& hit : reading.alternatives) keep(hit);
    return out;
}

std::string app_read_values_line(const std::vector<AskInput>& inputs) {
    std::string line = "Read from the question: ";
    for (size_t i = 0; i < inputs.size(); ++i) {
        const AskInput& in = inputs[i];
        if (i > 0) line += ", ";
        line += in.name + " = " + in.value;
        if (!in.unit.empty()) line += " " + in.unit;
    }
    return line + ".";
}

std::string app_left_aside_line(const std::vector<std::string>& texts) {
    std::string line = "Left aside: ";
    for (size_t i = 0; i < texts.size(); ++i) line += (i > 0 ? ", \u201C" : "\u201C") + texts[i] + "\u201D";
    return line;
}

std::vector<std::string_view> app_standing_lines(const QuestionStanding& standing) {
    std::vector<std::string_view> lines;
    if (standing.question_changed)
        lines.push_back("The ask box holds another question now: press Enter or Ask to read it.");
    if (standing.other_inputs)
        lines.push_back("The answer below is for inputs you changed, not for the question as read.");
    return lines;
}

void app_question_section(std::string_view model_id, std::string_view key, std::string_view title,
                          const AskReading& reading, const QuestionStanding& standing, const Palette& palette,
                          std::optional<ModelCapability>& reading_switch) {
    ImGui::Dummy(ImVec2(ImGui::GetContentRegionAvail().x, 0.0f));
    const bool read = reading.hit.model_id == model_id && reading.hit.key == key;
    read_as_row(title, read, palette);

    // The question as it was read: what the lines below describe, whatever the
    // ask box holds since.
    UiTextFormat asked = app_text(TextStyle::Body, palette.muted);
    asked.italics = true;
    ui_label("Your question: " + reading.question, asked);
    if (read && !reading.answered && !reading.message.empty())
        ui_label(reading.message, app_text(TextStyle::Body, palette.error));
    if (read && !reading.inputs.empty())
        ui_label(app_read_values_line(reading.inputs), app_text(TextStyle::Small, palette.muted));
    // What the question said that was not used: the user sees it was seen, and set aside.
    if (read && !reading.left_aside.empty())
        ui_label(app_left_aside_line(reading.left_aside), app_text(TextStyle::Small, palette.muted));

    for (std::string_view line : app_standing_lines(standing))
        ui_label(line, app_text(TextStyle::Body, palette.accent));

    const std::vector<SearchHit> others = app_other_readings(reading, model_id, key);
    if (!others.empty()) other_readings_row(others, palette.muted, model_id, reading_switch);
}

}  // namespace velmor
