// The inputs card: one editor per input in a grid of one to three columns, the
// target chooser of a relation form, and the compute bar. The editors keep the
// typed text exactly as typed; the compute job and the engine read it.
#include <cmath>

#include "app/page_sections.hpp"
#include "app/theme.hpp"
#include "text/utf8.hpp"

namespace velmor {

namespace {

constexpr float kColumnWidth = 330.0f;
const ImVec2 kFieldMargin{6.0f, 4.0f};
constexpr float kUnitRoom = 96.0f;  // the unit box and the gap before it
constexpr float kUnitWidth = 84.0f;
constexpr float kBarHeight = 30.0f;  // the compute bar's buttons
constexpr float kResetHoverWidth = 420.0f;
// The characters of an earlier question the instruction quotes.
constexpr size_t kQuestionShown = 80;
// The compute button looks the same in both themes.
constexpr ImU32 kComputeFill = IM_COL32(0xe0, 0x30, 0x6f, 0xff);
constexpr ImU32 kWhite = IM_COL32(0xff, 0xff, 0xff, 0xff);

// Moves the next item of a row down so its centre meets the row's.
void centre_in_row(float row_top, float row_height, float item_height) {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::SetCursorScreenPos(ImVec2(at.x, row_top + std::fmax(row_height - item_height, 0.0f) * 0.5f));
}

void caption(const InputRow& row, const Palette& palette) {
    UiWrapRow line;
    const UiTextFormat name = app_text(TextStyle::Monospace, palette.accent);
    line.next(ui_text_size(row.name, name).x);
    ui_label(row.name, name);
    // A meaning that already says "(optional" is not told so twice.
    const bool says_optional = row.label.find("(optional") != std::string::npos;
    const std::string label = row.required || says_optional ? row.label : row.label + " (optional)";
    const UiTextFormat small = app_text(TextStyle::Small, palette.muted);
    line.next(ui_text_size(label, small).x);
    ui_label(label, small);
}

void choice_list(InputRow& row) {
    const UiTextFormat entry = app_text(TextStyle::Body);
    if (!row.required && ui_selectable("##default", "\u2014 default \u2014", row.value.empty(), entry)) row.value.clear();
    const std::vector<std::string> choices = app_choices_of(row);
    for (size_t i = 0; i < choices.size(); ++i) {
        ImGui::PushID(int(i));
        if (ui_selectable("##choice", choices[i], row.value == choices[i], entry)) row.value = choices[i];
        ImGui::PopID();
    }
}

// The value editor and, for a kind with a unit, the unit box beside it.
void editor(InputRow& row, size_t index, const std::optional<std::string>& focus, bool& compute) {
    const bool unit = app_row_has_unit(row);
    const float w = std::fmax(ImGui::GetContentRegionAvail().x - (unit ? kUnitRoom : 0.0f) - 8.0f, 60.0f);
    // Identified by index and name, so equal names in one form keep apart.
    ImGui::PushID(int(index));
    ImGui::PushID(row.name.c_str());
    const float top = ImGui::GetCursorScreenPos().y;
    if (row.type == "boolean" || row.type == "choice") {
        if (ui_combo_begin("##choice", app_choice_face(row), w)) {
            choice_list(row);
            ui_combo_end();
        }
    } else {
        const std::optional<std::string_view> hint = app_field_hint(row);
        const std::string hint_text(hint.value_or(""));
        const UiTextFieldState field =
            ui_text_field("##value", row.value,
                          {.hint = hint ? hint_text.c_str() : nullptr, .width = w, .margin = kFieldMargin,
                           .request_focus = focus == row.name});
        if (field.submitted) compute = true;
    }
    if (unit) {
        ImGui::SameLine();
        ImGui::SetCursorScreenPos(ImVec2(ImGui::GetCursorScreenPos().x, top));
        const UiTextFieldState field = ui_text_field("##unit", row.unit, {.width = kUnitWidth, .margin = kFieldMargin});
        const std::string hover = "Unit (any unit of the same kind, e.g. " + row.kind_unit + ")";
        ui_hover_text(hover.c_str());
        if (field.submitted) compute = true;
    }
    ImGui::PopID();
    ImGui::PopID();
}

void target_chooser(const std::string& key, std::vector<InputRow>& rows, std::optional<std::string>& target) {
    UiWrapRow line;
    const UiTextFormat find = app_bold(app_text(TextStyle::Body).size);
    line.next(ui_text_size("Find", find).x);
    ui_label("Find", find);
    const float width = std::fmin(ImGui::GetContentRegionAvail().x - 8.0f, 460.0f);
    line.next(width);
    ImGui::PushID(key.c_str());
    if (ui_combo_begin("##target", app_target_face(rows, target), width)) {
        for (size_t i = 0; i < rows.size(); ++i) {
            const InputRow& row = rows[i];
            ImGui::PushID(int(i));
            if (ui_selectable("##target-row", row.name + " \u2014 " + row.label, target == row.name,
                              app_text(TextStyle::Body)))
                target = row.name;
            ImGui::PopID();
        }
        ui_combo_end();
    }
    ImGui::PopID();
}

void compute_bar(bool computing, const std::string& reset_hover, PageRequests& requests, const Palette& palette) {
    UiWrapRow line;
    const UiButton compute{.font = app_fonts().bold, .size = app_text(TextStyle::Button).size,
                           .min_size = {110.0f, kBarHeight}, .enabled = !computing, .text_colour = kWhite,
                           .fill = kComputeFill, .hover_text = "Enter",
                           // While a computation runs: the theme's quiet colours, readable in both themes.
                           .disabled_fill = palette.card_stroke, .disabled_text = palette.muted};
    line.next(ui_button_size("Compute", compute).x);
    if (ui_button("compute", "Compute", compute)) requests.compute = true;

    const UiTextFormat button_text = app_text(TextStyle::Button);
    const UiButton reset{.font = button_text.font, .size = button_text.size, .min_size = {80.0f, kBarHeight}};
    line.next(ui_button_size("Reset", reset).x);
    if (ui_button("reset", "Reset", reset)) requests.reset = true;
    // Wrapped: a worked example's values make a line wider than the smallest window.
    ui_hover_text_wrapped(reset_hover, kResetHoverWidth);

    const float spinner = ui_look().interact_height;
    if (computing) {
        line.next(spinner);
        centre_in_row(ImGui::GetCursorScreenPos().y, kBarHeight, spinner);
        ui_spinner(spinner, palette.accent);
    }
    const std::string_view note = "Runs on this computer, offline.";
    const UiTextFormat small = app_text(TextStyle::Small, palette.muted);
    line.next(ui_text_size(note, small).x);
    centre_in_row(ImGui::GetCursorScreenPos().y, kBarHeight, ui_text_size(note, small).y);
    ui_label(note, small);
}

}  // namespace

std::string app_inputs_instruction(bool is_relation, FieldsHold fields, std::string_view earlier_question) {
    if (is_relation)
        return "Choose the quantity to find, fill in the others (any unit of the right kind), then press Compute.";
    // Which question: the one its card shows above, or one asked before the
    // question now in the ask box, which was not read.
    std::string question = "the question";
    if (!earlier_question.empty()) {
        const size_t cut = wy::utf8_offset_of(earlier_question, kQuestionShown);
        question = "your earlier question, \u201c" + std::string(earlier_question.substr(0, cut)) +
                   (cut < earlier_question.size() ? "\u2026" : "") + "\u201d";
    }
    switch (fields) {
        case FieldsHold::WorkedExample: return "Fill in the inputs (prefilled with a worked example), then press Compute.";
        case FieldsHold::ReadValues:
            return "Fill in the inputs (prefilled with the values read from " + question + "), then press Compute.";
        case FieldsHold::SomeReadValues:
            return "Fill in the empty inputs (the others hold the values read from " + question +
                   "), then press Compute.";
        case FieldsHold::NoReadValues:
            // Said so also where the question writes values the reader did not take.
            return "Fill in the inputs (left empty: no value was read from " + question + "), then press Compute.";
        case FieldsHold::Changed: return "Fill in the inputs (they hold your changes), then press Compute.";
    }
    return {};
}

std::string app_reset_hover(const CapabilityForm& form) {
    // Values as long as a graph's edges are cut: the tooltip is one line.
    constexpr size_t kShown = 24;
    std::string values;
    for (const InputRow& row : form.rows) {
        if (form.default_target && row.name == *form.default_target) continue;
        if (!values.empty()) values += ", ";
        if (wy::trim_white_space(row.example_value).empty()) {
            values += row.name + (row.required ? " empty" : " default");
            continue;
        }
        const size_t cut = wy::utf8_offset_of(row.example_value, kShown);
        std::string shown = row.example_value.substr(0, cut);
        if (cut < row.example_value.size()) {
            while (!shown.empty() && (shown.back() == ',' || shown.back() == ' ')) shown.pop_back();
            shown += "\u2026";
        }
        values += row.name + " = " + shown;
        if (app_row_has_unit(row) && !row.example_unit.empty()) values += " " + row.example_unit;
    }
    return values.empty() ? "Back to the worked example, computed"
                          : "Back to the worked example (" + values + "), computed";
}

int app_input_columns_for(float width) {
    if (std::isnan(width)) return 1;
    return int(std::clamp(std::floor(width / kColumnWidth), 1.0f, 3.0f));
}

bool app_row_has_unit(const InputRow& row) { return !row.kind_unit.empty() && row.kind_unit != "1"; }

std::optional<std::string_view> app_field_hint(const InputRow& row) {
    if (row.type == "vector") return "e.g. 1, 2, 3";
    if (row.type == "matrix") return "e.g. [[1, 2], [3, 4]]";
    // Numbered vertices and no weights: a graph every graph capability takes,
    // a tree numbered from 1 included.
    if (row.type == "edges") return "e.g. 1-2, 2-3";
    if (!row.required) return "leave empty for the default";
    return std::nullopt;
}

std::string app_choice_face(const InputRow& row) {
    if (!row.value.empty()) return row.value;
    return row.required ? "\u2014 choose \u2014" : "\u2014 default \u2014";
}

std::vector<std::string> app_choices_of(const InputRow& row) {
    if (row.type == "boolean") return {"true", "false"};
    return row.choices;
}

std::string app_target_face(const std::vector<InputRow>& rows, const std::optional<std::string>& target) {
    if (!target) return {};
    for (const InputRow& row : rows)
        if (row.name == *target) return row.name + " \u2014 " + row.label;
    return *target;
}

void app_inputs_section(CapabilityPage& page, std::string_view earlier_question,
                        const std::optional<std::string>& focus, PageRequests& requests, const Palette& palette) {
    CapabilityForm& form = page.form;
    ImGui::Dummy(ImVec2(ImGui::GetContentRegionAvail().x, 0.0f));
    ui_label("Compute", app_bold(17.0f));
    ui_label(app_inputs_instruction(form.is_relation, app_fields_hold(page), earlier_question),
             app_text(TextStyle::Small, palette.muted));
    ui_space(6.0f);
    if (form.is_relation) {
        target_chooser(page.key, form.rows, form.target);
        ui_space(4.0f);
    }

    std::vector<size_t> shown;
    for (size_t i = 0; i < form.rows.size(); ++i)
        if (!form.target || form.rows[i].name != *form.target) shown.push_back(i);
    const int columns = app_input_columns_for(ImGui::GetContentRegionAvail().x);
    for (size_t first = 0; first < shown.size(); first += size_t(columns)) {
        ImGui::PushID(int(first));
        ui_columns(columns, [&](int i) {
            const size_t at = first + size_t(i);
            if (at >= shown.size()) return;  // a short last row leaves its right-hand columns empty
            InputRow& row = form.rows[shown[at]];
            caption(row, palette);
            editor(row, shown[at], focus, requests.compute);
        });
        ImGui::PopID();
        ui_space(4.0f);
    }
    ui_space(6.0f);
    compute_bar(page.computing, app_reset_hover(form), requests, palette);
}

}  // namespace velmor
