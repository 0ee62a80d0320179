#pragma once
// The sections of a capability page, top to bottom: how the question was read,
// the header with the formula, the input editors with the compute bar, the
// outcome and the explanation of the last result, and the figures. Each is
// drawn anew every frame from the page; clicks and keys only note requests,
// which the page carries out once it is drawn (app_carry_out), so nothing a
// section draws is replaced under it.
//
//   Reset clicked -> requests {reset} -> worked example back, then one compute start
//   Enter in a field and Compute in one frame -> one compute start, not two
//
// Beside them, the rules they draw by, as functions the tests call.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_state.hpp"

namespace velmor {

// A card of the central column.
UiFrameStyle app_card(const Palette& palette);

// What a frame's clicks and keys asked of the page.
struct PageRequests {
    bool compute = false;
    bool reset = false;
    std::optional<ModelCapability> reading_switch = std::nullopt;  // another reading of the question, clicked
};

// After the page is drawn: a reset restores the worked example and computes,
// else a compute request computes (once, however often it was asked); then a
// clicked reading opens from the question.
void app_carry_out(App& app, const PageRequests& requests);

// Every row back to its worked-example value and unit, the target to the default.
void app_reset_form(CapabilityForm& form);

// ---- the question reading section --------------------------------------------

// How a page stands to the question that opened it.
struct QuestionStanding {
    bool question_changed = false;  // the ask box holds another text than the question read
    bool other_inputs = false;      // the answer shown was computed from other inputs than the question's
    bool answers = false;           // the answer shown is the question's: computed from its inputs, and it unchanged
};
QuestionStanding app_question_standing(const App& app, const CapabilityPage& page);

// What the fields hold now: what the question filled them with while they
// still make the same request, else the worked example, else the user's changes.
FieldsHold app_fields_hold(const CapabilityPage& page);

// Draws "Read as", the question as it was read, the matcher's message, the
// values read, what it left aside, what changed since, and the other readings;
// a click on one sets `reading_switch`.
void app_question_section(std::string_view model_id, std::string_view key, std::string_view title,
                          const AskReading& reading, const QuestionStanding& standing, const Palette& palette,
                          std::optional<ModelCapability>& reading_switch);

// The lines that say what changed since the question was read; none when nothing did.
std::vector<std::string_view> app_standing_lines(const QuestionStanding& standing);

// True when the reading section belongs on the page of (model id, key).
bool app_shows_reading(const App& app, std::string_view model_id, std::string_view key);

// The reading's capability, then its alternatives, without the open one.
std::vector<SearchHit> app_other_readings(const AskReading& reading, std::string_view model_id, std::string_view key);

// "Read from the question: n = 12, m = 5 kg."
std::string app_read_values_line(const std::vector<AskInput>& inputs);

// "Left aside: “I'm revising for my exam.”, “Thanks, Sam”": what the matcher did not read.
std::string app_left_aside_line(const std::vector<std::string>& texts);

// ---- the header ----------------------------------------------------------------

void app_capability_header(std::string_view model_id, std::string_view title, std::string_view topic,
                           const CapData* record, const Palette& palette);

// "DISCRETE MATH · COMBINATORICS": the model's display name (its id when the
// catalog lacks it) and the topic, upper-cased.
std::string app_overline(std::string_view model_id, std::string_view topic);

// The tree a condition is shown with: element i of cond_math when present, not
// null and accepted by math_check; else none (the condition shows as text).
const wy::JsonValue* app_condition_tree(const CapData& record, size_t i);

// ---- the input editors -----------------------------------------------------------

// "Compute", the instruction, the target chooser of a relation form, the grid of
// editors, then the compute bar. `earlier_question`: the question that filled
// the fields, when its reading card is gone (a question since was not read).
void app_inputs_section(CapabilityPage& page, std::string_view earlier_question,
                        const std::optional<std::string>& focus, PageRequests& requests, const Palette& palette);

// The line above the editors: what to do, and what the fields were filled with
// ("Fill in the inputs (prefilled with a worked example), then press Compute.").
// Values read from a question whose card the page no longer shows name it
// ("... read from your earlier question, “...”").
std::string app_inputs_instruction(bool is_relation, FieldsHold fields, std::string_view earlier_question = {});

// What Reset does, as its hover text says it: "Back to the worked example (n =
// 10), computed"; an input the example leaves empty is named so ("total empty",
// or "directed default" for an optional one).
std::string app_reset_hover(const CapabilityForm& form);

// Editors per grid row for an available width: one per 330 points, 1 to 3.
int app_input_columns_for(float width);

// A unit box is shown only for a kind with a unit other than "1".
bool app_row_has_unit(const InputRow& row);

// The hint of an empty value field; none for a required plain field.
std::optional<std::string_view> app_field_hint(const InputRow& row);

// The closed face of a drop-down input: its value, else "— default —" for an
// optional input and "— choose —" for a required one.
std::string app_choice_face(const InputRow& row);

// The choices a drop-down input offers: "true", "false" for a boolean, else its own.
std::vector<std::string> app_choices_of(const InputRow& row);

// The closed face of the target chooser: "{name} — {label}" of the target's row,
// the target itself when no row has that name, empty without a target.
std::string app_target_face(const std::vector<InputRow>& rows, const std::optional<std::string>& target);

// ---- the answer -------------------------------------------------------------------

// How the answer shown stands to the fields.
struct AnswerStanding {
    bool other_inputs = false;      // the answer was computed from other inputs than the fields hold
    bool fields_computing = false;  // and the fields' own inputs are being computed
    std::string computed_for;       // "a = 3, m = 11": the inputs the answer was computed for
};
AnswerStanding app_answer_standing(const CapabilityPage& page);

// "a = 3, m = 11" from a compute request's text, long values cut; "every
// input left empty" for a request with none.
std::string app_request_inputs(std::string_view request);

// The line on an answer computed for other inputs ("Computed for a = 3, m =
// 11, not for the inputs now in the fields: press Compute for those."); empty
// for an answer of the fields' own inputs.
std::string app_answer_note(const AnswerStanding& standing);

// "Answer", "Not computed", ... for an outcome code.
std::string_view app_outcome_title(std::string_view outcome);

// "0.42 ms", "12.3 ms", "250 ms".
std::string app_time_text(double ms);

// A value's text as its card shows it: the text as it came, shortened already
// where it was computed; a text longer than 1600 characters (Unicode scalar
// values), which was not, is cut there with " …".
std::string app_shown_value(std::string_view text);

// A value's hover text: its full text (2.50 as the answer wrote it, where the
// card shows 2.5) when that has at most 1500 characters, else the card's text,
// shortened with its brackets closed.
std::string_view app_hover_value(const ResultValue& value);

// What Copy puts on the clipboard: every digit, then the unit after a space.
std::string app_copied_text(const ResultValue& value);

// The values that answer the question, in the order their cards lead: the
// asked result's readable text form when the capability writes one, then the
// asked result itself. Empty without an asked result.
std::vector<std::string> app_answer_values(std::string_view key, const std::optional<std::string>& asked);

// The order the value cards are drawn in: the values named in `leading`, in
// that order, then the others as computed.
std::vector<size_t> app_value_order(const std::vector<ResultValue>& values, const std::vector<std::string>& leading);

// The line on the card of the result the question asks for.
inline constexpr std::string_view ASKED_RESULT_MARK = "The answer to your question";

// `answer`: the values that answer the question that opened the page
// (app_answer_values); their cards come first, the first of them marked.
// `note`: the line of an answer computed for other inputs than the fields
// hold, shown under the title; the rest of the card is then drawn faded.
void app_outcome_section(const ComputeResult& result, const Palette& palette,
                         const std::vector<std::string>& answer = {}, std::string_view note = {});
void app_explanation_section(std::string_view explanation, bool other_inputs = false);

// ---- the figures --------------------------------------------------------------------

// The figure grid, outside any card; "No figure is drawn for these inputs." for
// a solved result without figures once no computation is running. Figures of
// an answer computed for other inputs than the fields hold say so, faded.
void app_figures_section(const std::vector<PageFigure>& figures, const std::optional<ComputeResult>& result,
                         bool computing, const Palette& palette, bool other_inputs = false);

// Figures per row: 2 from 900 points up, else 1.
int app_figures_per_row(float width);

// A texture rasterised at scale 2 shown at 1.6 x its document size, no wider
// than the column.
ImVec2 app_figure_display_size(ImVec2 texture, float available);

}  // namespace velmor
