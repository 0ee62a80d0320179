// Opening capability pages, starting computations and submitting questions.
#include "app/page_actions.hpp"

#include <algorithm>

#include "app/app_view.hpp"
#include "app/ask_job.hpp"
#include "app/page_sections.hpp"
#include "json/json.hpp"
#include "text/utf8.hpp"

namespace velmor {

namespace {

constexpr std::string_view kModel = "discrete_math";

std::string title_of(std::string_view key, const CapData* record) {
    if (record) return record->name;
    std::string title(key);
    std::replace(title.begin(), title.end(), '_', ' ');
    return title;
}

// A graph read from a question comes as the JSON of its edges
// ([["A","B"],["B","C"]]), which the field's edge reader does not read: its
// field takes the edges as the reader reads them, "A-B, B-C". Any other text
// stays as it came.
std::string edges_field_text(const std::string& value) {
    const wy::JsonParseResult parsed = wy::json_parse(value);
    if (!parsed.ok() || !parsed.value->is_array() || parsed.value->items().empty()) return value;
    const auto name = [](const wy::JsonValue& v) -> std::optional<std::string> {
        if (v.is_string() && !v.as_string().empty()) return v.as_string();
        if (v.is_number()) return v.number_text();
        return std::nullopt;
    };
    std::string text;
    for (const wy::JsonValue& edge : parsed.value->items()) {
        const std::vector<wy::JsonValue>& ends = edge.items();
        if (!edge.is_array() || ends.size() < 2 || ends.size() > 3) return value;
        std::optional<std::string> u = name(ends[0]), v = name(ends[1]);
        if (!u || !v || (ends.size() == 3 && !ends[2].is_number())) return value;
        if (!text.empty()) text += ", ";
        text += *u + "-" + *v;
        if (ends.size() == 3) text += " " + ends[2].number_text();
    }
    return text;
}

// The name of the first topic of the model's catalog entry that lists the key.
std::string topic_of(std::string_view model_id, std::string_view key) {
    if (const IndexModel* model = app_catalog_model(model_id))
        for (const IndexTopic& topic : model->topics)
            for (const CapTriple& cap : topic.caps)
                if (cap.key == key) return topic.name;
    return {};
}

bool blank(std::string_view text) { return wy::trim_white_space(text).empty(); }

}  // namespace

void app_open_capability(App& app, std::string_view model_id, std::string_view key, bool compute) {
    if (model_id != kModel) return;
    std::optional<CapabilityForm> form = data_input_rows(key);
    if (!form) return;
    const ModelEntry& entry = MODELS[0];
    const ModelData& descriptor = data_model(0);
    auto record = descriptor.caps.find(key);

    auto page = std::make_unique<CapabilityPage>();
    page->key = std::string(key);
    page->record = record == descriptor.caps.end() ? nullptr : &record->second;
    page->title = title_of(key, page->record);
    page->topic = topic_of(model_id, key);
    page->form = std::move(*form);
    page->model_entry = &entry;
    page->figures_dark = app.dark;
    app.page = std::move(page);  // the previous page goes, with its figures' textures
    // A result or re-render still running for the page before carries an older
    // number from now on, so it is dropped instead of landing on this page.
    ++app.request_seq;

    app.reveal = ModelCapability{entry.id, std::string(key)};
    app.asked_capability.reset();
    app.scroll_to_top = true;
    app.keep_reading_in_view = 0;  // the opening from a question sets it again
    app.reading_offset = 0.0f;
    // The user has moved on: a question still being read no longer decides the page.
    app.pending_ask.reset();
    if (compute) app_compute_start(app);
}

QuestionFill app_fill_from_reading(CapabilityForm& form, const AskReading& reading, bool read_one) {
    if (form.is_relation && read_one && reading.target &&
        std::any_of(form.rows.begin(), form.rows.end(), [&](const InputRow& r) { return r.name == *reading.target; }))
        form.target = reading.target;

    // Another reading's page holds the values the question states for it, read
    // for it, or nothing: the values read for the reading's own capability
    // mean something else there, and the worked example answers another question.
    const ValuesFor* other = nullptr;
    if (!read_one)
        for (const ValuesFor& v : reading.values_for)
            if (v.key == form.key) other = &v;
    static const std::vector<AskInput> none;
    const std::vector<AskInput>& inputs = read_one ? reading.inputs : other ? other->inputs : none;

    const auto skipped = [&](const InputRow& row) { return form.target && row.name == *form.target; };
    const auto read_input = [&](const InputRow& row) -> const AskInput* {
        for (const AskInput& in : inputs)
            if (in.name == row.name) return &in;
        return nullptr;
    };
    size_t read = 0, emptied = 0;  // an optional field left empty takes its default: it needs nothing
    for (InputRow& row : form.rows) {
        if (skipped(row)) continue;
        if (const AskInput* in = read_input(row)) {
            row.value = row.type == "edges" ? edges_field_text(in->value) : in->value;
            if (app_row_has_unit(row)) row.unit = in->unit;
            ++read;
        } else {
            row.value.clear();
            if (row.required) ++emptied;
        }
    }
    const FieldsHold fields = read == 0      ? FieldsHold::NoReadValues
                              : emptied == 0 ? FieldsHold::ReadValues
                                             : FieldsHold::SomeReadValues;
    std::optional<std::string> missing;
    for (const InputRow& row : form.rows)
        if (!skipped(row) && row.required && blank(row.value)) {
            missing = row.name;
            break;
        }

    if (read_one) {
        if (reading.answered) return {.compute = true, .fields = fields};
        return {.focus = reading.needs.empty() ? missing : std::optional<std::string>(reading.needs.front()),
                .fields = fields};
    }
    if (!missing && other && other->complete) return {.compute = true, .fields = fields};
    if (missing) return {.focus = missing, .fields = fields};
    // Every input filled, but the values do not answer the question as read: the user computes.
    return {.focus = form.rows.empty() ? std::nullopt : std::optional<std::string>(form.rows.front().name),
            .fields = fields};
}

void app_open_from_question(App& app, std::string_view model_id, std::string_view key) {
    if (!app.ask_reading) {
        app_open_capability(app, model_id, key, true);
        return;
    }
    const AskReading reading = *app.ask_reading;
    const bool read_one = reading.hit.model_id == model_id && reading.hit.key == key;
    app_open_capability(app, model_id, key, false);
    app.asked_capability = ModelCapability{MODELS[0].id, std::string(key)};

    // A key that opened no page leaves the page shown before, which the
    // question's values must not fill.
    CapabilityPage* page = app_capability_page(app);
    if (!page || page->form.model != model_id || page->key != key) return;
    const QuestionFill fill = app_fill_from_reading(page->form, reading, read_one);
    page->question_fill = fill.fields;
    page->question_request = compute_request(page->form).text;
    page->question = reading.question;
    if (fill.compute) {
        app_compute_start(app);
    } else {
        app.focus_input = fill.focus;
        // The page's first frame shows its top and gives the field the focus;
        // the toolkit scrolls toward the field as the next frame begins,
        // whenever an event brings it. The area is held at the reading card
        // on both, not on a later frame that may never be drawn.
        if (fill.focus) app.keep_reading_in_view = 2;
    }
}

namespace {

void launch(App& app, ComputeJob job) {
    const uint64_t seq = job.seq;
    const bool dark = job.dark;
    auto alive = std::make_shared<const int>(0);
    app.compute_running = RunningCompute{seq, alive};
    if (!app.start_compute([job = std::move(job), alive = std::move(alive)]() mutable {
            compute_job_body(std::move(job));
        })) {
        // No thread: the page would wait for a result that never comes. It hears
        // back as from a computation that stopped, on the next frame.
        app.compute_running.reset();
        ComputeResult failed = compute_internal_error();
        failed.seq = seq;
        failed.dark = dark;
        app.result_sender.send(std::move(failed));
        if (app.repaint) app.repaint();
    }
}

}  // namespace

bool app_compute_running(const App& app) { return app.compute_running && !app.compute_running->alive.expired(); }

void app_compute_start(App& app) {
    CapabilityPage* page = app_capability_page(app);
    if (!page) return;
    const uint64_t seq = ++app.request_seq;
    page->computing = true;  // the last result stays shown until this one arrives
    page->computing_request = compute_request(page->form).text;
    ComputeJob job;
    job.sender = app.result_sender;
    job.form = page->form;
    job.model_entry = page->model_entry;
    job.ui = app.repaint;
    job.seq = seq;
    job.dark = app.dark;
    if (app_compute_running(app)) {
        app.compute_waiting = std::move(job);  // an older waiting one is dropped unstarted
        return;
    }
    launch(app, std::move(job));
}

void app_start_waiting_compute(App& app) {
    if (!app.compute_waiting || app_compute_running(app)) return;
    ComputeJob job = std::move(*app.compute_waiting);
    app.compute_waiting.reset();
    // Another compute start or an opening since: the page it was for is gone or
    // has a newer request.
    if (job.seq != app.request_seq || !app_capability_page(app)) return;
    launch(app, std::move(job));
}

void app_submit_ask(App& app) {
    const std::string_view question = wy::trim_white_space(app.ask_text);
    if (question.empty()) return;
    app.pending_ask = app_start_reading(std::string(question), app.read_question, app.repaint);
}

void app_take_ask_answer(App& app) {
    if (!app.pending_ask) return;
    std::optional<AskOutcome> outcome = app_take_answer(*app.pending_ask);
    if (!outcome) return;
    app.pending_ask.reset();
    app_apply_ask_outcome(app, std::move(*outcome));
}

void app_apply_ask_outcome(App& app, AskOutcome outcome) {
    if (AskNotice* notice = std::get_if<AskNotice>(&outcome)) {
        app.ask_reading.reset();
        app.ask_notice = std::move(*notice);
        // The notice stands at the top of the column: a page scrolled down
        // would keep it out of sight, and the question would seem unanswered.
        app.scroll_to_top = true;
        app.keep_reading_in_view = 0;
        return;
    }
    AskReading& reading = std::get<AskReading>(outcome);
    app.ask_notice.reset();
    const std::string_view model_id = reading.hit.model_id;
    const std::string key = reading.hit.key;
    app.ask_reading = std::move(reading);
    app_open_from_question(app, model_id, key);
}

}  // namespace velmor
