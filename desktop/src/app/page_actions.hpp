#pragma once
// The actions that open capability pages and start work. Every way of opening
// a capability (the topic tree, a search hit, the overview, a suggested
// capability, --open) goes through app_open_capability; the ask box and --ask go
// through app_submit_ask; Compute, Reset, Enter and Ctrl+Enter through
// app_compute_start.
//
//   app_open_capability(app, "discrete_math", "euler_phi", true)
//       -> a page prefilled with the worked example, computing, the tree told to show it
//   app_open_capability(app, "linear_algebra", "det", true) -> nothing changes
#include <string_view>

#include "app/app_state.hpp"

namespace velmor {

// Opens the capability's page with its worked example, computed at once when
// `compute` is set. A model other than "discrete_math", or a key its pack does
// not declare, changes nothing. Drops a question still being read.
void app_open_capability(App& app, std::string_view model_id, std::string_view key, bool compute);

// Opens the capability that the last question named, filled with what was read
// from the question, and computes it when the reading allows.
void app_open_from_question(App& app, std::string_view model_id, std::string_view key);

// What a reading of a question does to the form of the page it opens: the read
// values fill their rows and empty the others (a relation also takes the read
// target; a graph's edges are written as its field reads them, "A-B, B-C").
// Then either the form computes, or an input takes the keyboard focus: the
// first the matcher says it needs, else the first required one left empty. A
// reading the user switched to (not `read_one`) takes the values the question
// states for its own capability (AskReading::values_for), or none: never the
// worked example, which would answer another question under the user's. It
// computes only when those values answer the question.
struct QuestionFill {
    bool compute = false;
    std::optional<std::string> focus = std::nullopt;
    FieldsHold fields = FieldsHold::NoReadValues;  // what the fields hold now
};
QuestionFill app_fill_from_reading(CapabilityForm& form, const AskReading& reading, bool read_one);

// Computes the shown capability page's inputs on a worker under the next
// request sequence number; nothing without a capability page. While another
// computation runs it waits instead (App::compute_waiting), replacing one that
// waited before.
void app_compute_start(App& app);

// True while a computation started by the App has not yet sent its result.
bool app_compute_running(const App& app);

// Starts the waiting computation once none runs, if its sequence number is still
// the current one and a capability page is shown; else it is dropped.
void app_start_waiting_compute(App& app);

// Hands the trimmed ask box text to a worker to be read (nothing for a blank
// text); the answer is applied by app_take_ask_answer on a later frame.
void app_submit_ask(App& app);

// Applies the answer of the question being read, once it is there.
void app_take_ask_answer(App& app);

// Applies a question's outcome: a notice is kept for the central column, a
// reading opens its capability.
void app_apply_ask_outcome(App& app, AskOutcome outcome);

}  // namespace velmor
