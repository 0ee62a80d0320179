#pragma once
// One computation of a capability, off the interface thread. The form becomes a
// compute request (every value a JSON string, written by the JSON writer, so a
// quote or backslash a user typed stays text), the engine's JSON entry answers
// it, and the answer becomes a ComputeResult with display-ready values, an
// explanation and, when solved, figures drawn on the same thread.
//
//   form twos_complement {n: "-5", bits: "8"} -> request
//     {"key":"twos_complement","inputs":{"n":"-5","bits":"8"},"target":null}
//   -> SOLVED, values bits_text "11111011" and unsigned "251"
//
// Every job sends exactly one message and then asks for a repaint, also when its
// work failed unexpectedly (that failure becomes an INTERNAL_ERROR result).
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "compute/messages.hpp"
#include "compute/result_channel.hpp"
#include "data/data.hpp"
#include "data/input_rows.hpp"
#include "json/json.hpp"

namespace velmor {

// Asks the interface to draw its window again; safe to call from any thread.
using RepaintRequest = std::function<void()>;

inline constexpr std::string_view kInternalErrorMessage = "This computation stopped unexpectedly. Try other inputs.";

// The work handed to a compute thread, owned by it.
struct ComputeJob {
    ResultSender sender;
    CapabilityForm form;  // a copy of the page's
    const ModelEntry* model_entry = &MODELS[0];
    RepaintRequest ui;  // the interface's repaint request
    uint64_t seq = 0;   // the request sequence number taken at Compute
    bool dark = false;  // the theme at that moment: figures are drawn for it
    // When Compute was pressed: the job is made then. The time a result shows
    // runs from here to the result's send, so it is what the user waited.
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

// The request text of a form and the inputs of its explanation context.
struct ComputeRequest {
    std::string text;              // compact {"key", "inputs", "target"}
    wy::JsonValue explain_inputs;  // name -> {"value": typed value, "unit": u}
};

// The request of a form: rows in order, the target's row and empty values left
// out, a unit appended ("{value} {unit}") only for a kind that has one.
ComputeRequest compute_request(const CapabilityForm& form);

// A trimmed value text as the explanation reads it: a boolean for a "boolean"
// row, a whole number with leading zeros dropped (+007 -> 7, -000 -> -0), a
// finite decimal as the JSON writer writes the double (1.50 -> 1.5, 1e5 ->
// 100000.0), else the text itself.
wy::JsonValue compute_typed_input(std::string_view value, std::string_view type);

// The result of an engine answer text for a form: outcome, message, and when
// solved its values, heading, assumptions and explanation (from the capability's
// record and templates in the descriptor). elapsed_ms and request stay unset.
// A long list of whole numbers is read packed and moved, never copied, and the
// value line's text and the explanation show only its beginning (as many
// characters as a value line shows, then " …"); full_text keeps every item.
ComputeResult compute_read_answer(std::string_view answer, const CapabilityForm& form, const ModelData& descriptor,
                                  const wy::JsonValue& explain_inputs);

// The whole computation without figures: the model through the entry's
// accessor, one engine call (timed: elapsed_ms), the answer read back. figures
// empty, seq 0, dark false.
ComputeResult compute_run(const ModelEntry& model_entry, const CapabilityForm& form);

// The result of a computation that stopped unexpectedly (or never started):
// INTERNAL_ERROR with kInternalErrorMessage.
ComputeResult compute_internal_error();

// The body of a compute thread: compute_run, figures when solved, one message
// on the job's sender, then the repaint request. The message's elapsed_ms is
// the time from the job's start (Compute) to its send.
void compute_job_body(ComputeJob job);

// The warm-up thread's body: builds the model and the question matcher's index
// ahead of the first question or search.
void compute_warm_up();

}  // namespace velmor
