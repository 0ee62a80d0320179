#pragma once
// Drives a capability of the real model through the engine's JSON entry and
// reads the answer back as one line, so a table of cases can state it:
//
//   answer_line("gcd_lcm", R"({"numbers": [84, 36]})")  -> "12 252"
//   answer_line("extended_gcd", R"({"a": 0, "b": 5})")  -> "INVALID_INPUT: Extended ...: a must be at least 1."
//
// A SOLVED answer gives its output values in order, each as compact JSON
// (numbers with all their digits, lists as [..], null, true), joined by one
// space; any other outcome gives "{outcome}: {message}".
#include <string>
#include <string_view>

#include "json/json.hpp"
#include "solve/compute.hpp"
#include "model/dm_model.hpp"

namespace wy::dm_test {

inline std::string answer_line(std::string_view key, std::string_view inputs_json) {
    std::string request = R"({"key": )" + json_quote(key) + R"(, "inputs": )" + std::string(inputs_json) + "}";
    JsonParseResult parsed = json_parse(engine_compute_json(dm::dm_model(), request));
    if (!parsed.ok()) return "unreadable answer: " + parsed.error.describe();
    const JsonValue& answer = *parsed.value;
    std::string outcome = answer.find("outcome")->as_string();
    if (outcome != "SOLVED") return outcome + ": " + answer.find("message")->as_string();
    std::string line;
    for (const JsonValue& entry : answer.find("values")->items()) {
        if (!line.empty()) line += ' ';
        line += json_write(entry.items()[1]);
    }
    return line;
}

struct AnswerCase {
    const char* inputs;  // the request's "inputs" object
    std::string expected;
};

}  // namespace wy::dm_test
