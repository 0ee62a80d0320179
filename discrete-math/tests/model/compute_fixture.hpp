#pragma once
// Drives the real model through the engine's JSON entry and reads the answer
// back: its outcome, message and values (as compact JSON text).
#include <string>

#include "json/json.hpp"
#include "solve/compute.hpp"
#include "model/dm_model.hpp"

namespace wy::dm::test {

struct Reply {
    std::string outcome, message, values;  // values: "" when the answer has none
};

inline Reply ask(const std::string& request) {
    std::string text = engine_compute_json(dm_model(), request);
    auto parsed = json_parse(text);
    Reply r;
    if (!parsed.ok()) return {"(not JSON)", text, ""};
    if (const JsonValue* o = parsed.value->find("outcome")) r.outcome = o->as_string();
    if (const JsonValue* m = parsed.value->find("message")) r.message = m->as_string();
    if (const JsonValue* v = parsed.value->find("values")) r.values = json_write(*v);
    return r;
}

// The values text of a SOLVED answer with two outputs (JSON texts of the values).
inline std::string two_values(const std::string& a, const std::string& a_json, const std::string& b,
                              const std::string& b_json) {
    return "[[\"" + a + "\"," + a_json + ",\"\"],[\"" + b + "\"," + b_json + ",\"\"]]";
}

}  // namespace wy::dm::test
