#pragma once
// The input form of one capability: one editable row per declared input, filled
// with the capability's worked example so the example computes at once. The
// rows come from the model pack (a procedure's declared inputs, or a relation's
// symbols), the starting texts from the descriptor's `example` map.
//
//   data_input_rows("twos_complement") -> rows n ("-5") and bits ("8"), unit "1", no target
//   data_input_rows("Twos_Complement") -> none (keys compare byte for byte)
//
// The form is the caller's own copy; the page edits it and the compute job
// works on a copy of it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/data.hpp"

namespace velmor {

struct InputRow {
    std::string name{};       // the declared symbol: key of the request's inputs and of the example
    std::string label{};      // the input's meaning (a relation symbol: its description, else its kind)
    std::string kind_unit{};  // the unit of the input's quantity kind; "1" for none, empty for an unknown kind
    std::string type{};       // "integer", "vector", "boolean", "choice", "edges", "text" or "number"
    std::vector<std::string> choices{};  // declaration order
    std::string value{};                 // what the user edits and the compute job sends
    std::string unit{};                  // likewise for the unit
    std::string example_value{};         // the texts the row was built with
    std::string example_unit{};
    bool required = true;  // a relation symbol: exactly when it declares no default
};

struct CapabilityForm {
    std::string key;
    std::vector<InputRow> rows;                 // declaration order
    std::optional<std::string> target;          // the quantity to solve for; that row is not sent
    std::optional<std::string> default_target;  // the target the form was built with
    std::string_view model = "discrete_math";   // the model id (a static text)
    bool is_relation = false;                   // rows from a relation's symbols
};

// The form of a capability of the carried model, or none when its pack declares
// neither a relation nor a procedure of this key. Builds the model and the
// descriptor on first use.
std::optional<CapabilityForm> data_input_rows(std::string_view key);

// The form built from a pack and a descriptor (the work of data_input_rows once
// both are at hand): relations are looked up first, then procedures.
std::optional<CapabilityForm> data_form_build(const wy::ModelPack& pack, const ModelData& descriptor,
                                              std::string_view key);

// A copy of the unit of the pack's kind of exactly this name; empty when there is none.
std::string data_kind_unit(const wy::ModelPack& pack, std::string_view kind);

}  // namespace velmor
