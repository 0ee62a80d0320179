// The central column: the notice of an unread question above the page.
#include "app/app_view.hpp"
#include "app/page_actions.hpp"
#include "app/page_sections.hpp"
#include "app/theme.hpp"

namespace velmor {

namespace {

// The model shown for Home, whose page value carries no model id of its own.
constexpr std::string_view kModel = "discrete_math";

// "Closest capabilities:" and a link per hit; a click chooses the hit.
void closest_row(const std::vector<SearchHit>& closest, ImU32 muted,
                 std::optional<std::pair<std::string_view, std::string>>& chosen) {
    UiWrapRow row;
    const UiTextFormat caption = app_text(TextStyle::Small, muted);
    const std::string_view lead = "Closest capabilities:";
    // The row is told each item's width before the item is drawn, so the measured text and format
    // must be the ones drawn next.
    row.next(ui_text_size(lead, caption).x);
    ui_label(lead, caption);
    const UiTextFormat link = app_text(TextStyle::Small);
    for (size_t i = 0; i < closest.size(); ++i) {
        const SearchHit& hit = closest[i];
        const std::string text = hit.title + " (" + hit.model_name + ")";
        row.next(ui_text_size(text, link).x);
        // All links share the id "closest"; the index keeps them apart, even when two hits have
        // the same text.
        ImGui::PushID(int(i));
        // A click is only noted here, because the notice is still being drawn. The key is copied,
        // while the model id stays a view.
        if (ui_link("closest", text, link)) chosen.emplace(hit.model_id, hit.key);
        ImGui::PopID();
    }
}

void ask_notice(std::string_view question, const AskNotice& notice, const Palette& palette,
                std::optional<std::pair<std::string_view, std::string>>& chosen) {
    ui_label("Not read", app_bold(app_text(TextStyle::Body).size));
    UiTextFormat asked = app_text(TextStyle::Body, palette.muted);
    asked.italics = true;
    ui_label("Your question: " + std::string(question), asked);
    ui_label(notice.message, app_text(TextStyle::Body, palette.error));
    if (!notice.closest.empty()) closest_row(notice.closest, palette.muted, chosen);
}

}  // namespace

void app_central_page(App& app, const Palette& palette, float width) {
    ImGui::Dummy(ImVec2(width, 0.0f));  // the column is at least this wide
    if (app.ask_notice) {
        std::optional<std::pair<std::string_view, std::string>> chosen;
        // Drawn from a copy, which lives to the end of this block and so outlasts the reset below.
        const AskNotice notice = *app.ask_notice;
        ui_frame_begin(app_card(palette));
        // The question as it was read: the ask box may hold another since.
        ask_notice(notice.question, notice, palette, chosen);
        ui_frame_end();
        ui_space(10.0f);
        // Carried out only after the frame is closed. `app.page` is first looked at further down,
        // so whatever page the opening leaves is the one drawn in this same frame.
        if (chosen) {
            app.ask_notice.reset();
            app_open_capability(app, chosen->first, chosen->second, true);
        }
    }
    // The overview gets its model id by value, as a view of a static text, so it stays readable if
    // a clicked link replaces the page. When no alternative gives a page, nothing is drawn.
    if (std::holds_alternative<PageHome>(app.page))
        app_model_overview(app, palette, kModel);
    else if (const PageOverview* overview = std::get_if<PageOverview>(&app.page))
        app_model_overview(app, palette, overview->model_id);
    else if (CapabilityPage* page = app_capability_page(app))
        app_capability_view(app, *page, palette);
    ui_space(24.0f);
}

}  // namespace velmor
