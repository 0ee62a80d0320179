#pragma once
// Reading a solved answer the way figures read it: its outputs as records, and
// the finite numbers inside them. Nothing here fails: a value of another shape
// reads as nothing.
//
//   {"re": 1, "im": -2} -> complex (1, -2);  3 -> (3, 0);  "3" -> nothing
//   selector x[2] of x = [1, 2, 3] -> 3;  of x = [1, "a", 3] at 1 -> nothing
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "answer/answer.hpp"
#include "figures/budget.hpp"
#include "figures/figure_plan.hpp"
#include "json/json.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// A procedure's answer: one record per value, the meaning from the output's
// declaration. A formula's answer: one record for its value, or none.
std::vector<OutputRecord> fig_answer_outputs(const ModelPack& model, std::string_view key, const Answer& answer);

// The first output of that name, or nullptr.
const OutputRecord* fig_find_output(const std::vector<OutputRecord>& outputs, std::string_view name);

// One budgeted re-solve with these inputs, read as outputs; nothing when the
// budget refuses it or it gives no SOLVED answer.
std::optional<std::vector<OutputRecord>> fig_resolve_outputs(FigureEvalContext& ctx, const std::vector<NamedInput>& inputs);

// A JSON number whose text reads as a finite double.
std::optional<double> fig_json_number(const JsonValue& value);
// The value the selector names in the outputs (the first output so named), or nullptr.
const JsonValue* fig_selector_json(const std::vector<OutputRecord>& outputs, const SeriesSelector& selector);
// The finite number the selector names in the outputs.
std::optional<double> fig_selector_value(const std::vector<OutputRecord>& outputs, const SeriesSelector& selector);
// Every item a finite number (an empty list gives an empty list), else nothing.
std::optional<std::vector<double>> fig_json_numbers(const std::vector<JsonValue>& items);
// Rows of finite numbers: 1 to 40 rows, all of one length from 1 to 40.
std::optional<std::vector<std::vector<double>>> fig_json_matrix(const JsonValue& value);
// {"re", "im"} of finite numbers, or a finite number with im 0.
std::optional<std::pair<double, double>> fig_json_complex(const JsonValue& value);

}  // namespace wy
