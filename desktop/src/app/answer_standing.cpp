// How the answer shown stands to the fields: an answer computed from other
// inputs than the fields hold now (an edit since, a Reset still computing)
// says which inputs it belongs to, and is drawn faded until the fields'
// own answer replaces it.
#include "app/page_sections.hpp"
#include "json/json.hpp"
#include "text/utf8.hpp"

namespace velmor {

namespace {

// A value as long as a graph's edges is cut: the line names the inputs, it
// does not repeat them.
constexpr size_t kStandingValueCharacters = 24;

std::string shown_input(const std::string& value) {
    const size_t cut = wy::utf8_offset_of(value, kStandingValueCharacters);
    if (cut >= value.size()) return value;
    std::string shown = value.substr(0, cut);
    while (!shown.empty() && (shown.back() == ',' || shown.back() == ' ')) shown.pop_back();
    return shown + "\u2026";
}

}  // namespace

std::string app_request_inputs(std::string_view request) {
    const wy::JsonParseResult parsed = wy::json_parse(request);
    const wy::JsonValue* inputs = parsed.ok() ? parsed.value->find("inputs") : nullptr;
    std::string out;
    if (inputs && inputs->is_object())
        for (const auto& [name, value] : inputs->members()) {
            if (!out.empty()) out += ", ";
            out += name + " = " + shown_input(value.is_string() ? value.as_string() : wy::json_write(value));
        }
    return out.empty() ? "every input left empty" : out;
}

AnswerStanding app_answer_standing(const CapabilityPage& page) {
    AnswerStanding standing;
    // A result whose request is not known (none was started for it) is not judged.
    if (!page.result || page.result_request.empty()) return standing;
    const std::string fields = compute_request(page.form).text;
    if (fields == page.result_request) return standing;
    standing.other_inputs = true;
    standing.fields_computing = page.computing && page.computing_request == fields;
    standing.computed_for = app_request_inputs(page.result_request);
    return standing;
}

std::string app_answer_note(const AnswerStanding& standing) {
    if (!standing.other_inputs) return {};
    if (standing.fields_computing)
        return "Computed for " + standing.computed_for + "; the inputs now in the fields are being computed.";
    return "Computed for " + standing.computed_for + ", not for the inputs now in the fields: press Compute for those.";
}

}  // namespace velmor
