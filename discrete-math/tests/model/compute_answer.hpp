#pragma once
// Computes a capability of the real model through the engine's JSON entry and
// reads the answer back: its outcome, its message and each output's value as
// compact JSON text, so a case compares against a literal such as "[[2,3],[5,1]]".
#include <string>
#include <string_view>

#include "json/json.hpp"
#include "solve/compute.hpp"
#include "model/dm_model.hpp"

namespace wy::dm::testing {

struct ComputedAnswer {
    JsonValue json;

    std::string outcome() const { return json.find("outcome")->as_string(); }
    std::string message() const { return json.find("message")->as_string(); }
    // The named output's value as compact JSON, or "(absent)".
    std::string value(std::string_view name) const {
        const JsonValue* values = json.find("values");
        if (!values) return "(absent)";
        for (const JsonValue& row : values->items())
            if (row.items().at(0).as_string() == name) return json_write(row.items().at(1));
        return "(absent)";
    }
};

// `inputs` is the JSON text of the request's inputs object, e.g. R"({"n": 360})".
inline ComputedAnswer compute(std::string_view key, std::string_view inputs) {
    std::string request = R"({"key": )" + json_quote(key) + R"(, "inputs": )" + std::string(inputs) + "}";
    return {*json_parse(engine_compute_json(dm_model(), request)).value};
}

}  // namespace wy::dm::testing
