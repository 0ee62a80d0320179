// The capability page: its cards top to bottom, then the requests its clicks
// and keys made, carried out once everything is drawn.
#include "app/app_view.hpp"
#include "app/page_actions.hpp"
#include "app/page_sections.hpp"
#include "app/theme.hpp"

namespace velmor {

namespace {

void card_section(const Palette& palette, auto&& contents) {
    ui_frame_begin(app_card(palette));
    contents();
    ui_frame_end();
    ui_space(10.0f);
}

}  // namespace

void app_reset_form(CapabilityForm& form) {
    for (InputRow& row : form.rows) {
        row.value = row.example_value;
        row.unit = row.example_unit;
    }
    form.target = form.default_target;
}

void app_carry_out(App& app, const PageRequests& requests) {
    if (requests.reset) {
        if (CapabilityPage* page = app_capability_page(app)) app_reset_form(page->form);
        app_compute_start(app);
    } else if (requests.compute) {
        app_compute_start(app);
    }
    if (requests.reading_switch) app_open_from_question(app, requests.reading_switch->model_id, requests.reading_switch->key);
}

bool app_shows_reading(const App& app, std::string_view model_id, std::string_view key) {
    if (!app.asked_capability || app.asked_capability->model_id != model_id || app.asked_capability->key != key)
        return false;
    if (!app.ask_reading) return false;
    const auto is_open = [&](const SearchHit& hit) { return hit.model_id == model_id && hit.key == key; };
    const AskReading& reading = *app.ask_reading;
    return is_open(reading.hit) || std::any_of(reading.alternatives.begin(), reading.alternatives.end(), is_open);
}

void app_capability_view(App& app, CapabilityPage& page, const Palette& palette) {
    const std::optional<std::string> focus = std::exchange(app.focus_input, std::nullopt);
    const std::string_view model_id = page.form.model;
    PageRequests requests;

    std::optional<float> reading_top;
    // The values that answer the question, where the page shows the capability
    // it was read as and the answer shown is the question's.
    std::vector<std::string> answer;
    const bool shows_reading = app_shows_reading(app, model_id, page.key);
    if (shows_reading) {
        reading_top = ImGui::GetCursorScreenPos().y;
        const AskReading reading = *app.ask_reading;  // the section draws from a copy
        const QuestionStanding standing = app_question_standing(app, page);
        if (reading.hit.model_id == model_id && reading.hit.key == page.key && standing.answers)
            answer = app_answer_values(page.key, reading.asked);
        card_section(palette, [&] {
            app_question_section(model_id, page.key, page.title, reading, standing, palette, requests.reading_switch);
        });
    }
    card_section(palette, [&] { app_capability_header(model_id, page.title, page.topic, page.record, palette); });
    // Values read from a question whose card is gone (a later question was not
    // read) name that question.
    const std::string_view earlier_question = shows_reading ? std::string_view() : std::string_view(page.question);
    card_section(palette, [&] { app_inputs_section(page, earlier_question, focus, requests, palette); });
    const AnswerStanding standing = app_answer_standing(page);
    if (page.result) {
        card_section(palette, [&] { app_outcome_section(*page.result, palette, answer, app_answer_note(standing)); });
        if (page.result->solved && page.result->explanation)
            card_section(palette, [&] { app_explanation_section(*page.result->explanation, standing.other_inputs); });
    }
    app_figures_section(page.figures, page.result, page.computing, palette, standing.other_inputs);
    if (app.keep_reading_in_view > 0) {
        --app.keep_reading_in_view;
        if (reading_top) app.reading_offset = ui_scroll_offset_of(*reading_top);
    }

    app_carry_out(app, requests);  // may replace the page: nothing of it is read after this
}

}  // namespace velmor
