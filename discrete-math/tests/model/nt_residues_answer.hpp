#pragma once
// One compute request through the engine's JSON entry with the real model,
// reduced to a line the case tables compare:
//
//   SOLVED          -> "roots=[6,7] count=2 smallest=6" (each output as name=JSON)
//   any other case  -> "INVALID_INPUT: Square roots modulo a prime: p must be prime."
#include <string>
#include <string_view>

#include "json/json.hpp"
#include "solve/compute.hpp"
#include "model/dm_model.hpp"

namespace wy::dm::testing {

inline std::string answer_line(std::string_view key, std::string_view inputs_json) {
    std::string request = R"({"key":")" + std::string(key) + R"(","inputs":)" + std::string(inputs_json) + "}";
    std::string text = engine_compute_json(dm_model(), request);
    JsonParseResult parsed = json_parse(text);
    if (!parsed.ok()) return "unreadable answer: " + text;
    const JsonValue& answer = *parsed.value;
    const JsonValue* outcome = answer.find("outcome");
    const JsonValue* message = answer.find("message");
    if (!outcome || !message) return "incomplete answer: " + text;
    if (outcome->as_string() != "SOLVED") return outcome->as_string() + ": " + message->as_string();
    std::string line;
    const JsonValue* values = answer.find("values");
    if (!values) return "SOLVED without values";
    for (const JsonValue& v : values->items()) {
        if (!line.empty()) line += ' ';
        line += v.items()[0].as_string() + "=" + json_write(v.items()[1]);
    }
    return line;
}

}  // namespace wy::dm::testing
