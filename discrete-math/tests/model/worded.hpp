#pragma once
// A question in a user's own words and what it must read as: the capability,
// the inputs as the reply shows them, and one output of the answer. Shared by
// the topics' wording tables.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "answer.hpp"
#include "ask/ask.hpp"
#include "model/dm_model.hpp"

namespace wy::dm::testing {

struct Worded {
    const char* question;
    const char* capability;
    const char* inputs;  // the reply's "inputs" as compact JSON
    const char* output;
    const char* value;   // that output's value as compact JSON
};

// The answer's value of the named output, as compact JSON.
inline std::string output_value(const JsonValue& reply, std::string_view name) {
    const JsonValue* answer = reply.find("answer");
    const JsonValue* values = answer ? answer->find("values") : nullptr;
    if (!values) return "<no values>";
    for (const JsonValue& row : values->items())
        if (row.items().size() >= 2 && row.items()[0].as_string() == name) return json_write(row.items()[1]);
    return "<no " + std::string(name) + ">";
}

// Each question reads as its capability with its inputs and is answered with the value.
inline void expect_read_and_answered(std::span<const Worded> table) {
    for (const Worded& w : table) {
        SCOPED_TRACE(w.question);
        JsonValue r = ask_question(dm_model(), w.question);
        EXPECT_EQ(text_at(r, "capability"), w.capability);
        EXPECT_EQ(text_at(r, "inputs"), w.inputs);
        EXPECT_EQ(text_at(r, "outcome"), "SOLVED") << text_at(r, "message");
        EXPECT_EQ(output_value(r, w.output), w.value);
    }
}

// A wording that a documented question or one of its checks already holds would prove nothing.
inline void expect_none_documented(std::span<const Worded> table) {
    for (const JsonValue& f : dm_model().forms) {
        std::vector<std::string> documented = {text_at(f, "q")};
        if (const JsonValue* checks = f.find("checks"))
            for (const JsonValue& c : checks->items()) documented.push_back(text_at(c, "q"));
        for (const Worded& w : table)
            for (const std::string& q : documented) EXPECT_NE(q, w.question);
    }
}

}  // namespace wy::dm::testing
