// How a capability page stands to the question that opened it: whether its
// fields still hold what the question filled them with, whether the answer
// shown was computed from those inputs, and whether the ask box still holds
// the question that was read.
#include "app/page_sections.hpp"
#include "text/utf8.hpp"

namespace velmor {

namespace {

bool holds_worked_example(const CapabilityForm& form) {
    for (const InputRow& row : form.rows)
        if (row.value != row.example_value || row.unit != row.example_unit) return false;
    return form.target == form.default_target;
}

}  // namespace

FieldsHold app_fields_hold(const CapabilityPage& page) {
    // Compared as the requests they make, so spaces around a value change nothing.
    if (page.question_request && compute_request(page.form).text == *page.question_request) return page.question_fill;
    if (holds_worked_example(page.form)) return FieldsHold::WorkedExample;
    return FieldsHold::Changed;
}

QuestionStanding app_question_standing(const App& app, const CapabilityPage& page) {
    QuestionStanding standing;
    if (!app.ask_reading) return standing;
    standing.question_changed = wy::trim_white_space(app.ask_text) != app.ask_reading->question;
    if (page.result && page.question_request)
        standing.other_inputs = page.result_request != *page.question_request;
    standing.answers = page.result && page.question_request && !standing.question_changed && !standing.other_inputs;
    return standing;
}

}  // namespace velmor
