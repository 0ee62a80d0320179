#pragma once
// A question in a user's own words and what it must read as: the capability,
// the inputs as the reply shows them, and one output of the answer. Shared by
// the topics' wording tables.
//
//   {"10 choose 3", "combinations", R"({"n":10,"k":3})", "combinations", "120"}
//   {"simplify p and not p", "minimal_dnf", "{}", nullptr, nullptr}   // the formula is typed on the page
#include <gtest/gtest.h>

#include <cstdlib>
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
    const char* inputs;  // the reply's "inputs" as JSON; numbers compare by value (a form reads 48, an assignment 48.0)
    const char* output;  // an output of the answer; nullptr when the question leaves an input to type (NEEDS_INPUT)
    const char* value;   // that output's value as compact JSON
};

// Every number among a reply's inputs, list elements included.
inline void numbers_in(const JsonValue& v, std::vector<std::string>& out) {
    if (v.is_number()) out.push_back(json_write(v));
    if (v.is_array())
        for (const JsonValue& e : v.items()) numbers_in(e, out);
    if (v.is_object())
        for (const auto& [key, member] : v.members()) numbers_in(member, out);
}

// Equal as the reader's values: numbers by value, everything else exactly.
inline bool same_values(const JsonValue& a, const JsonValue& b) {
    if (a.is_number() && b.is_number())
        return std::strtod(a.number_text().c_str(), nullptr) == std::strtod(b.number_text().c_str(), nullptr);
    if (a.type() != b.type()) return false;
    if (a.is_array()) {
        if (a.items().size() != b.items().size()) return false;
        for (size_t i = 0; i < a.items().size(); ++i)
            if (!same_values(a.items()[i], b.items()[i])) return false;
        return true;
    }
    if (a.is_object()) {
        if (a.members().size() != b.members().size()) return false;
        for (const auto& [key, value] : a.members()) {
            const JsonValue* other = b.find(key);
            if (!other || !same_values(value, *other)) return false;
        }
        return true;
    }
    return a == b;
}

inline bool solved(const JsonValue& reply) { return text_at(reply, "outcome") == "SOLVED"; }

// Two replies read alike: the same outcome, capability, inputs and answer.
inline bool same_reading(const JsonValue& a, const JsonValue& b) {
    const JsonValue* ia = a.find("inputs");
    const JsonValue* ib = b.find("inputs");
    return text_at(a, "outcome") == text_at(b, "outcome") && text_at(a, "capability") == text_at(b, "capability") &&
           ia && ib && same_values(*ia, *ib) && text_at(a, "answer") == text_at(b, "answer");
}

// The reply's "left_aside" texts, in order.
inline std::vector<std::string> left_aside(const JsonValue& reply) {
    std::vector<std::string> out;
    if (const JsonValue* list = reply.find("left_aside"); list && list->is_array())
        for (const JsonValue& t : list->items()) out.push_back(t.as_string());
    return out;
}

// The answer's value of the named output, as compact JSON.
inline std::string output_value(const JsonValue& reply, std::string_view name) {
    const JsonValue* answer = reply.find("answer");
    const JsonValue* values = answer ? answer->find("values") : nullptr;
    if (!values) return "<no values>";
    for (const JsonValue& row : values->items())
        if (row.items().size() >= 2 && row.items()[0].as_string() == name) return json_write(row.items()[1]);
    return "<no " + std::string(name) + ">";
}

// A right answer: the capability, the asked output (the answer's target) and
// its value. A refusal: NEEDS_INPUT whose message holds `cause`, on
// `capability` when one is given.
struct AskedOrRefused {
    const char* question;
    const char* capability;
    const char* output = nullptr;  // nullptr: NEEDS_INPUT
    const char* value = nullptr;
    const char* cause = nullptr;
};

inline void expect_asked_or_refused(std::span<const AskedOrRefused> table) {
    for (const AskedOrRefused& a : table) {
        SCOPED_TRACE(a.question);
        const JsonValue r = ask_question(dm_model(), a.question);
        if (a.capability) {
            EXPECT_EQ(text_at(r, "capability"), a.capability) << text_at(r, "message");
        }
        if (!a.output) {
            EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT") << text_at(r, "inputs");
            EXPECT_NE(text_at(r, "message").find(a.cause), std::string::npos) << text_at(r, "message");
            continue;
        }
        ASSERT_EQ(text_at(r, "outcome"), "SOLVED") << text_at(r, "message");
        const JsonValue* answer = r.find("answer");
        ASSERT_TRUE(answer);
        EXPECT_EQ(text_at(*answer, "target"), a.output);
        EXPECT_EQ(output_value(r, a.output), a.value);
    }
}

// Each question reads as its capability with its inputs; one that states them
// all is answered with the value, one that leaves an input to type asks for it.
inline void expect_read(std::span<const Worded> table) {
    for (const Worded& w : table) {
        SCOPED_TRACE(w.question);
        JsonValue r = ask_question(dm_model(), w.question);
        EXPECT_EQ(text_at(r, "capability"), w.capability);
        const JsonValue* inputs = r.find("inputs");
        JsonParseResult expected = json_parse(w.inputs);
        EXPECT_TRUE(inputs && expected.ok() && same_values(*inputs, *expected.value)) << text_at(r, "inputs");
        if (!w.output) {
            EXPECT_EQ(text_at(r, "outcome"), "NEEDS_INPUT") << text_at(r, "message");
            continue;
        }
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
