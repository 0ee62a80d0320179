// The left panel: the search box, the ranked hits and the topic tree.
#include <string>
#include <utility>

#include "app/app_view.hpp"
#include "app/page_actions.hpp"
#include "app/theme.hpp"
#include "text/utf8.hpp"

namespace velmor {

namespace {

// The one model whose topics the tree lists and whose overview its link opens; search hits carry a
// model id of their own.
constexpr std::string_view kSearchModel = "discrete_math";
constexpr size_t kSearchLimit = 60;
constexpr float kTreeTextSize = 13.5f;

// The hit rows; a clicked hit opens after all rows are drawn.
void search_results(App& app, const Palette& palette, const std::vector<SearchHit>& hits) {
    if (hits.empty()) {
        ui_label("Nothing matches. Try fewer or shorter words.", app_text(TextStyle::Body, palette.muted));
        return;
    }
    // Scaling leaves the colour premultiplied, and the second call divides the alpha out again. In
    // the dark theme an opaque accent gets alpha 56 (255 x 0.22), and a channel of 200 goes to 44
    // and back to 200, so only the alpha weakens.
    const ImU32 highlight = app_straight_colour(app_scaled_colour(palette.accent, app.dark ? 0.22f : 0.10f));
    std::optional<std::pair<std::string_view, std::string>> clicked;
    for (size_t i = 0; i < hits.size(); ++i) {
        const SearchHit& hit = hits[i];
        const bool highlighted = i == app.search_index;
        // Every row uses the same "row" id below, so the index is what tells their clicks apart.
        ImGui::PushID(int(i));
        ui_frame_begin({.fill = highlighted ? highlight : 0, .margin = {8.0f, 5.0f}, .rounding = 6.0f});
        ui_label(hit.title, app_text(TextStyle::Body, palette.text));
        ui_label(hit.model_name + " \u00b7 " + hit.topic, app_text(TextStyle::Small, palette.muted));
        const ImRect row = ui_frame_end();
        if (ui_click_rect("row", row)) clicked.emplace(hit.model_id, hit.key);
        if (highlighted && hits.size() > 1) ui_scroll_to_last_item(UiScroll::IntoView);
        ImGui::PopID();
    }
    // The opening sets `reveal`, which stays for the tree to show when the query is emptied.
    if (clicked) app_open_capability(app, clicked->first, clicked->second, true);
}

void topic_tree(App& app, const Palette& palette) {
    // Taken out at once, so the section is opened and the row scrolled to in a single frame; after
    // that the user can fold and scroll freely.
    const std::optional<ModelCapability> reveal = std::exchange(app.reveal, std::nullopt);
    const CapabilityPage* open = app_capability_page(app);
    const IndexModel* model = app_catalog_model(kSearchModel);
    if (!model) return;

    size_t total = 0;
    for (const IndexTopic& topic : model->topics) total += topic.caps.size();
    const bool overview_clicked = ui_link(
        "overview", "Overview \u00b7 " + std::to_string(total) + " capabilities", app_text(TextStyle::Small));

    std::optional<std::string> clicked;
    const UiTextFormat header{.size = kTreeTextSize, .colour = palette.muted};
    const UiTextFormat row{.size = kTreeTextSize};
    for (const IndexTopic& topic : model->topics) {
        bool holds_reveal = false;
        if (reveal && reveal->model_id == model->id)
            for (const CapTriple& cap : topic.caps) holds_reveal = holds_reveal || cap.key == reveal->key;
        const std::string id = model->id + "/" + topic.name;
        // A closed section is skipped without `ui_section_end`, which pairs only with a begin that
        // answered true.
        if (!ui_section_begin(id.c_str(), topic.name, header, holds_reveal)) continue;
        for (const CapTriple& cap : topic.caps) {
            const bool selected = open && open->form.model == model->id && open->key == cap.key;
            if (ui_selectable(cap.key.c_str(), cap.name, selected, row, UiOverflow::Ellipsis)) clicked = cap.key;
            // The row scrolled to is the open page's, while `reveal` only says that this is the
            // frame to do it.
            if (selected && reveal) ui_scroll_to_last_item(UiScroll::Centre);
        }
        ui_section_end();
    }
    if (clicked) {
        app_open_capability(app, kSearchModel, *clicked, true);
        app.reveal.reset();  // the clicked row is in view already
    }
    // Left until the rows are drawn: `open` points into the page held by `app.page`, and replacing
    // that earlier would leave the loop reading a destroyed page.
    if (overview_clicked) {
        app.page = PageOverview{kSearchModel};
        app.scroll_to_top = true;
    }
}

}  // namespace

void app_search_panel(App& app, const Palette& palette) {
    const UiTextFieldState box =
        ui_text_field("##search", app.search_query,
                      {.hint = "Search this model  (Ctrl+K)", .request_focus = std::exchange(app.focus_search, false)});
    // The old index belonged to another ranking, so an edited query starts again at the best hit.
    if (box.changed) app.search_index = 0;
    const std::vector<SearchHit> hits = search_capabilities(app.search_query, kSearchLimit);
    // The field may have given the focus up to this frame's Escape or Enter: the
    // keys count while it had the focus when the frame reached it.
    if (box.had_focus || box.has_focus) {
        // Adding one to the index, not taking one from the size, keeps an empty list from wrapping
        // round: with 0 hits 1 < 0 fails, and with 3 hits the index stops at 2.
        if (ui_key_pressed(UiKey::Down) && app.search_index + 1 < hits.size()) ++app.search_index;
        if (ui_key_pressed(UiKey::Up) && app.search_index > 0) --app.search_index;
        if (ui_key_pressed(UiKey::Escape)) app.search_query.clear();
    }
    // The bound makes Enter do nothing when there are no hits.
    if (box.submitted && app.search_index < hits.size())
        app_open_capability(app, hits[app.search_index].model_id, hits[app.search_index].key, true);
    ui_space(6.0f);

    ui_scroll_area_begin("##search-results", false);
    // The query is read again here, not `hits`, which predate the Escape above: clearing it brings
    // the tree back in this same frame. A query of spaces alone shows the tree too.
    if (!wy::trim_white_space(app.search_query).empty())
        search_results(app, palette, hits);
    else
        topic_tree(app, palette);
    ui_scroll_area_end();
}

}  // namespace velmor
