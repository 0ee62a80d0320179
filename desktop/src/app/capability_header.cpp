// The header of a capability page: the overline, the name, the formula in its
// frame, the purpose and the conditions it holds under.
#include "app/app_view.hpp"
#include "app/page_sections.hpp"
#include "app/theme.hpp"
#include "math/math.hpp"

namespace velmor {

std::string app_overline(std::string_view model_id, std::string_view topic) {
    const IndexModel* model = app_catalog_model(model_id);
    const std::string_view display = model ? std::string_view(model->display) : model_id;
    return app_upper(std::string(display) + " \u00b7 " + std::string(topic));
}

// The index is that of the condition. `cond_math` may be shorter than `conditions` or hold empty
// entries, and both give null, as a rejected tree does. The pointer reaches into the record, so it
// is good only while the record lives.
const wy::JsonValue* app_condition_tree(const CapData& record, size_t i) {
    if (i >= record.cond_math.size() || !record.cond_math[i]) return nullptr;
    const wy::JsonValue& tree = *record.cond_math[i];
    return math_check(tree) ? nullptr : &tree;  // a rejected tree shows its condition as text
}

void app_capability_header(std::string_view model_id, std::string_view title, std::string_view topic,
                           const CapData* record, const Palette& palette) {
    // An item of no height but full width, so the header takes the whole width even when its texts
    // are short.
    ImGui::Dummy(ImVec2(ImGui::GetContentRegionAvail().x, 0.0f));
    ui_label(app_overline(model_id, topic), app_bold(11.5f, palette.muted));
    ui_label(title, app_bold(24.0f));
    // Without a record the header ends after the title.
    if (!record) return;

    // Either form of the formula is enough to open the frame; with neither, no empty box is drawn.
    if (!record->eq.empty() || record->math) {
        ui_space(4.0f);
        ui_frame_begin({.fill = palette.inset_fill, .stroke = palette.card_stroke, .stroke_width = 1.0f,
                        .margin = {14.0f, 10.0f}, .rounding = 8.0f});
        math_show_formula(app_fonts(), *record, palette.text);
        ui_frame_end();
    }
    if (!record->purpose.empty()) {
        ui_space(4.0f);
        ui_label(record->purpose, app_text(TextStyle::Body));
    }
    if (!record->conditions.empty()) {
        ui_space(4.0f);
        app_section_heading(palette.muted, "Holds when");
        // The index pairs each condition's text with its tree, so both lists must keep the same
        // order.
        for (size_t i = 0; i < record->conditions.size(); ++i)
            math_show_condition(app_fonts(), palette.text, palette.accent, app_condition_tree(*record, i),
                                record->conditions[i]);
    }
}

}  // namespace velmor
