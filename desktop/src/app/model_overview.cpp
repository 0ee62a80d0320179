// The model overview: the start page.
#include <cmath>

#include "app/app_view.hpp"
#include "app/page_actions.hpp"
#include "app/page_sections.hpp"
#include "app/theme.hpp"

namespace velmor {

namespace {

size_t capability_count(const IndexModel& model) {
    size_t total = 0;
    for (const IndexTopic& topic : model.topics) total += topic.caps.size();
    return total;
}

void model_summary(const IndexModel& model, const Palette& palette) {
    ui_label(app_upper(model.field), app_bold(11.5f, palette.muted));
    ui_label(model.display, app_bold(26.0f));
    ui_label(model.summary, app_text(TextStyle::Body, palette.muted));
    ui_label(std::to_string(capability_count(model)) + " capabilities in " + std::to_string(model.topics.size()) +
                 " topics \u00b7 version " + model.version,
             app_text(TextStyle::Small, palette.accent));
}

// Stores the key of a pressed link in `clicked` and otherwise leaves it alone, so one variable can
// serve all the cards of a frame.
void topic_card(const IndexTopic& topic, std::optional<std::string>& clicked) {
    ui_label(topic.name, app_bold(15.0f));
    ui_space(2.0f);
    for (const CapTriple& cap : topic.caps)
        if (ui_link(cap.key.c_str(), cap.name, app_text(TextStyle::Body))) clicked = cap.key;
}

}  // namespace

// The first entry with this id, as a pointer into the catalog rather than a copy; null when none
// matches, which callers must check.
const IndexModel* app_catalog_model(std::string_view model_id) {
    for (const IndexModel& m : data_catalog())
        if (m.id == model_id) return &m;
    return nullptr;
}

int app_overview_columns(float width) {
    // NaN would pass through floor and clamp unchanged, and converting it to int is undefined.
    if (std::isnan(width)) return 3;
    // 800 / 360 floors to 2 columns; 300 gives 0, raised to 1, which also keeps the caller's row
    // loop advancing.
    return int(std::clamp(std::floor(width / 360.0f), 1.0f, 3.0f));
}

void app_model_overview(App& app, const Palette& palette, std::string_view model_id) {
    const IndexModel* model = app_catalog_model(model_id);
    if (!model) return;

    ui_frame_begin(app_card(palette));
    model_summary(*model, palette);
    ui_frame_end();
    ui_space(10.0f);

    const int columns = app_overview_columns(ImGui::GetContentRegionAvail().x);
    std::optional<std::string> clicked;
    const std::vector<IndexTopic>& topics = model->topics;
    for (size_t first = 0; first < topics.size(); first += size_t(columns)) {
        // Row start plus column make each card's ID unique, so a capability listed under two
        // topics gets distinct link IDs.
        ImGui::PushID(int(first));
        ui_columns(columns, [&](int i) {
            const size_t t = first + size_t(i);
            // Five topics in three columns: the second row starts at 3, and its last column would
            // ask for index 5.
            if (t >= topics.size()) return;
            ImGui::PushID(i);
            ui_frame_begin(app_card(palette));
            topic_card(topics[t], clicked);
            ui_frame_end();
            ImGui::PopID();
        });
        ImGui::PopID();
        ui_space(6.0f);
    }
    // Acted on only after the grid is drawn and its IDs are popped, since opening replaces the
    // app's current page and starts computing.
    if (clicked) app_open_capability(app, model_id, *clicked, true);
}

}  // namespace velmor
