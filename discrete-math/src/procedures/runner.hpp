#pragma once
// The model's native runner: the capability key picks a procedure; each
// declared input is looked up by symbol in declaration order and converted to
// a runtime value (an absent optional input takes its default); then the body
// runs and the finishing protocol turns its result and the check's verdict
// into the outcome.
#include <optional>
#include <span>
#include <string_view>

#include "input/records.hpp"
#include "pack/native_runner.hpp"
#include "procedures/procedure_row.hpp"

namespace wy::dm {

// Every topic's procedures, sorted by key (joined on first use).
std::span<const ProcedureRow> procedure_table();
// The procedure of `key` (matched exactly), or nullptr.
const ProcedureRow* find_procedure(std::string_view key);

// Unknown key, or a required input missing from the map: RUN_NO_ANSWER.
void dm_run(RunOutcome& out, std::string_view key, const InputMap& inputs);

// One declared input as the body receives it: the given value made a runtime
// value, an absent optional input's default, or none for an absent required one.
std::optional<PyValue> input_value(const InputSpec& spec, const InputMap& inputs);

}  // namespace wy::dm
