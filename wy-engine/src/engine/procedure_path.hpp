#pragma once
// The procedure path of the solve entry: every given input is checked against
// the procedure's declarations and read (plain numbers, numbers with units, or
// coerced), required inputs are demanded, whole-number kinds and conditions
// checked, and the model's native runner called (or the output expressions
// evaluated); the outcome becomes one answer. Every refusal is an answer.
//
//   rot with {"mode": "dec"}  -> INVALID_INPUT "mode: one of encrypt, decrypt; got 'dec'."
//   rot with {}               -> NEEDS_INPUT "rot needs text, mode (...; ...). Example: solve(...)."
#include <optional>
#include <string_view>
#include <vector>

#include "answer/answer.hpp"
#include "input/records.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// For a key of the pack's procedures. The target of a request plays no part here.
void engine_solve_procedure(Answer& out, const ModelPack& pack, std::string_view key, const std::vector<NamedInput>& inputs);

// A number without a unit kind: an Int or Float, a JSON boolean (1 or 0), or a
// text such as "3 000", "1e3" or "1/2" (white space anywhere is dropped; no
// letters but an exponent's). None for anything else.
std::optional<double> engine_plain_number(const InputValue& value);

// The value and residual of a procedure that is not native: its output
// expressions evaluated over the numeric inputs, checked by its equations.
void engine_procedure_outputs(Answer& out, const ModelPack& pack, const Procedure& procedure, const NamedNumbers& si,
                              const std::vector<std::string>& number_names, const RelEnv& numbers, const NamedTexts& texts);

}  // namespace wy
