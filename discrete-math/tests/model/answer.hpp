#pragma once
// The one way the model tests put a request to the model: through the engine's
// JSON compute entry with the real model, the answer read back as its outcome,
// its message and each output's value as compact JSON text.
//
//   Answer a = answer("gcd_lcm", R"({"numbers": [84, 36]})");
//   a.outcome         -> "SOLVED"
//   a.value("gcd")    -> "12"
//   a.line()          -> "12 252"           ("INVALID_INPUT: {message}" when not solved)
//   a.named_line()    -> "gcd=12 lcm=252"
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "json/json.hpp"
#include "model/dm_model.hpp"
#include "solve/compute.hpp"

namespace wy::dm::testing {

struct Answer {
    std::string outcome, message;
    std::vector<std::pair<std::string, std::string>> values;  // name, value as compact JSON
    std::string values_json;  // the answer's "values" member as compact JSON, "" when it has none
    std::string text;         // the answer as the engine wrote it

    // The named output's value, or "(absent)".
    std::string value(std::string_view name) const {
        for (const auto& [n, v] : values)
            if (n == name) return v;
        return "(absent)";
    }
    // A solved answer's values in order, joined by one space; otherwise "{outcome}: {message}".
    std::string line() const { return joined(false); }
    // As line(), each value as name=JSON.
    std::string named_line() const { return joined(true); }

private:
    std::string joined(bool named) const {
        if (outcome != "SOLVED") return outcome + ": " + message;
        std::string s;
        for (const auto& [n, v] : values) s += (s.empty() ? "" : " ") + (named ? n + "=" : "") + v;
        return s;
    }
};

// A member of a question's reply as text: a string as it is, anything else as
// compact JSON, "<missing>" when the reply has no such member.
inline std::string text_at(const JsonValue& v, std::string_view key) {
    const JsonValue* m = v.find(key);
    if (!m) return "<missing>";
    return m->is_string() ? m->as_string() : json_write(*m);
}

// `request` is a whole compute request, e.g. R"({"key": "mobius", "inputs": {"n": 30}})".
inline Answer answer_request(std::string_view request) {
    Answer a;
    a.text = engine_compute_json(dm_model(), request);
    JsonParseResult parsed = json_parse(a.text);
    if (!parsed.ok() || !parsed.value->is_object()) {
        a.outcome = "(unreadable answer)";
        a.message = a.text;
        return a;
    }
    const JsonValue& json = *parsed.value;
    if (const JsonValue* o = json.find("outcome"); o && o->is_string()) a.outcome = o->as_string();
    if (const JsonValue* m = json.find("message"); m && m->is_string()) a.message = m->as_string();
    if (const JsonValue* v = json.find("values")) {
        a.values_json = json_write(*v);
        for (const JsonValue& row : v->items())
            if (row.items().size() >= 2) a.values.emplace_back(row.items()[0].as_string(), json_write(row.items()[1]));
    }
    return a;
}

// `inputs` is the JSON text of the request's inputs object, e.g. R"({"n": 360})".
inline Answer answer(std::string_view key, std::string_view inputs) {
    return answer_request(R"({"key": )" + json_quote(key) + R"(, "inputs": )" + std::string(inputs) + "}");
}

// The inputs object of a capability with the one input n: {"n": 360}.
inline std::string n_input(int64_t n) { return R"({"n": )" + std::to_string(n) + "}"; }
inline std::string n_input(const std::string& n) { return R"({"n": )" + n + "}"; }

// A row of a case table: a request's inputs object and the answer's expected line.
struct AnswerCase {
    const char* inputs;
    std::string expected;
};

// Each case's answer from the capability `key`, as its named line.
inline void expect_named_lines(std::string_view key, std::initializer_list<AnswerCase> cases) {
    for (const AnswerCase& c : cases) EXPECT_EQ(answer(key, c.inputs).named_line(), c.expected) << key << " " << c.inputs;
}

// The values text of a solved answer with two outputs, from their JSON texts.
inline std::string two_values(const std::string& a, const std::string& a_json, const std::string& b,
                              const std::string& b_json) {
    return "[[\"" + a + "\"," + a_json + ",\"\"],[\"" + b + "\"," + b_json + ",\"\"]]";
}

}  // namespace wy::dm::testing
