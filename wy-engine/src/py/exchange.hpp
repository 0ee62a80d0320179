#pragma once
// Runtime values meeting the engine: outputs become JSON for the answer,
// coerced inputs become runtime values for the procedures.
//
//   py_to_json(1e-5)   -> number text "0.00001"
//   py_to_json(NaN)    -> null
#include <span>
#include <vector>

#include "input/records.hpp"
#include "json/json.hpp"
#include "py/value.hpp"

namespace wy {

JsonValue py_to_json(const PyValue& v);
std::vector<JsonValue> py_to_json_items(std::span<const PyValue> xs);
PyValue py_from_input(const CoercedInput& in);

}  // namespace wy
