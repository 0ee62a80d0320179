#pragma once
// The model's native runner: the capability key picks a row of the procedure
// table; each declared input is looked up by symbol in declaration order and
// converted to a runtime value (an absent optional input takes the row's
// default); then the body runs and its finishing function fills the outcome.
#include <span>
#include <string_view>

#include "input/records.hpp"
#include "pack/native_runner.hpp"
#include "procedures/procedures.hpp"

namespace wy::dm {

// What an absent input becomes: nothing (the input is required) or a default.
enum class Fallback : unsigned char { Required, None, False, Zero };

struct InputSpec {
    std::string_view symbol;
    Fallback fallback = Fallback::Required;
};

using Body = PyValueResult (*)(std::span<const PyValue> args);

struct ProcedureRow {
    std::string_view key;
    std::initializer_list<InputSpec> inputs;
    Body body;
    Finish finish;
};

// The table, sorted by key.
std::span<const ProcedureRow> procedure_table();

// Unknown key, or a required input missing from the map: RUN_NO_ANSWER.
void dm_run(RunOutcome& out, std::string_view key, const InputMap& inputs);

}  // namespace wy::dm
