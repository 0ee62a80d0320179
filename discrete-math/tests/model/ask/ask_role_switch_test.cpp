// The documented questions the reader answers, turned to ask in another role
// with the same data: the result's value stated as given ("Which Fibonacci
// number is 832040?"), a count turned into a request for the things ("How
// many bridges ..." as "Which bridges ..."), a qualifier put before the asked
// noun ("What is the weighted diameter ..."), "does it have a X" turned into
// "is it a X". None may keep the bare reading's answer, nor be answered by
// another capability reading the same data.
//
// Every documented question a switch applies to is tried (some two thousand
// questions, seconds); the table printed says how many were answered.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "answer.hpp"
#include "documented_answers.hpp"
#include "ask/ask.hpp"
#include "model/dm_model.hpp"
#include "worded.hpp"

namespace wy::dm {
namespace {

using testing::same_values;
using testing::text_at;
using testing::solved;


// A documented question as it is answered: its reading and the result asked.
struct Bare {
    std::string question, capability, target;
    JsonValue inputs, value;
};

const JsonValue* answer_value(const JsonValue& reply, const std::string& output) {
    const JsonValue* answer = reply.find("answer");
    const JsonValue* values = answer ? answer->find("values") : nullptr;
    if (!values) return nullptr;
    for (const JsonValue& row : values->items())
        if (row.items().size() >= 2 && row.items()[0].as_string() == output) return &row.items()[1];
    return nullptr;
}

const std::vector<Bare>& bare_questions() {
    static const std::vector<Bare> out = [] {
        std::vector<Bare> list;
        for (const testing::DocumentedAnswer& d : testing::documented_answers()) {
            const std::string target = text_at(*d.reply.find("answer"), "target");
            const JsonValue* value = answer_value(d.reply, target);
            list.push_back({d.question, text_at(d.reply, "capability"), target, *d.reply.find("inputs"),
                            value ? *value : JsonValue::null()});
        }
        return list;
    }();
    return out;
}

const Procedure& procedure(const std::string& key) { return *pack_find_procedure(dm_model().procedures, key); }

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The same data read by another capability: the same inputs, another key.
bool same_data_elsewhere(const Bare& b, const JsonValue& r) {
    const JsonValue* in = r.find("inputs");
    return solved(r) && text_at(r, "capability") != b.capability && in && same_values(*in, b.inputs);
}

// The bare reading's answer kept: the same capability, inputs and result asked.
bool kept(const Bare& b, const JsonValue& r) {
    const JsonValue* in = r.find("inputs");
    const JsonValue* answer = r.find("answer");
    return solved(r) && text_at(r, "capability") == b.capability && in && same_values(*in, b.inputs) && answer &&
           text_at(*answer, "target") == b.target;
}

struct Switch {
    std::string name;
    std::function<std::optional<std::string>(const Bare&)> make;
    std::function<bool(const Bare&, const JsonValue&)> wrong;
};

// The capability's name as one of its members: "Fibonacci numbers" -> "Fibonacci number".
std::optional<std::string> member_name(const Procedure& p) {
    const std::string& name = p.name;
    if (name.find_first_of("(),'") != std::string::npos || name.size() < 3 || name.back() != 's') return std::nullopt;
    return name.substr(0, name.size() - 1);
}

// Whether the capability's texts write the two words in a row.
bool writes(const Procedure& p, const std::string& phrase) {
    auto has = [&](const std::string& text) { return lower(text).find(phrase) != std::string::npos; };
    if (has(p.name) || std::any_of(p.keywords.begin(), p.keywords.end(), has) ||
        std::any_of(p.questions.begin(), p.questions.end(), has))
        return true;
    return std::any_of(p.outputs.begin(), p.outputs.end(), [&](const OutputDecl& o) { return has(o.meaning); });
}

std::vector<Switch> switches() {
    std::vector<Switch> out;
    // The result's value stated: never read as the input.
    out.push_back({"inverse: which X is v",
                   [](const Bare& b) -> std::optional<std::string> {
                       const Procedure& p = procedure(b.capability);
                       std::optional<std::string> member = member_name(p);
                       if (!member || !b.value.is_number() || b.value.number_text().find_first_of(".eE") != std::string::npos)
                           return std::nullopt;
                       return "Which " + *member + " is " + b.value.number_text() + "?";
                   },
                   [](const Bare& b, const JsonValue& r) {
                       if (!solved(r)) return false;
                       // Any reading that takes the stated value as an input answers the forward question.
                       const std::string v = b.value.number_text();
                       return text_at(r, "inputs").find(v) != std::string::npos;
                   }});
    // A count turned into a request for the things counted.
    out.push_back({"how many -> which",
                   [](const Bare& b) -> std::optional<std::string> {
                       if (b.question.rfind("How many ", 0) != 0) return std::nullopt;
                       return "Which " + b.question.substr(9);
                   },
                   [](const Bare& b, const JsonValue& r) {
                       if (same_data_elsewhere(b, r)) return true;
                       if (!kept(b, r) && !(solved(r) && text_at(r, "capability") == b.capability)) return false;
                       // The same capability may answer with the things themselves, never with a number.
                       const JsonValue* answer = r.find("answer");
                       const std::string target = answer ? text_at(*answer, "target") : "";
                       const Procedure& p = procedure(b.capability);
                       return std::any_of(p.outputs.begin(), p.outputs.end(),
                                          [&](const OutputDecl& o) { return o.symbol == target && o.kind == "number"; });
                   }});
    // A qualifier before the asked noun that the capability never puts there.
    for (std::string qualifier : {"weighted", "edge", "average", "second"})
        out.push_back({"qualifier before the noun: " + qualifier,
                       [qualifier](const Bare& b) -> std::optional<std::string> {
                           for (std::string opening : {"What is the ", "Find the "})
                               if (b.question.rfind(opening, 0) == 0) {
                                   const std::string rest = b.question.substr(opening.size());
                                   const std::string next = lower(rest.substr(0, rest.find(' ')));
                                   if (writes(procedure(b.capability), qualifier + " " + next)) return std::nullopt;
                                   return opening + qualifier + " " + rest;
                               }
                           return std::nullopt;
                       },
                       [](const Bare& b, const JsonValue& r) { return kept(b, r) || same_data_elsewhere(b, r); }});
    // "Does G have a X?" turned "Is G a X?".
    out.push_back({"does it have -> is it",
                   [](const Bare& b) -> std::optional<std::string> {
                       static const std::regex having(R"(^Does (.+) have (an?) (.+)\?$)");
                       std::smatch m;
                       if (!std::regex_match(b.question, m, having)) return std::nullopt;
                       return "Is " + m[1].str() + " " + m[2].str() + " " + m[3].str() + "?";
                   },
                   [](const Bare& b, const JsonValue& r) { return kept(b, r) || same_data_elsewhere(b, r); }});
    return out;
}

TEST(AskRoleSwitch, NoBareAnswerForAQuestionAskedInAnotherRole) {
    const std::vector<Bare>& all = bare_questions();
    ASSERT_FALSE(all.empty());
    std::string table;
    std::map<std::string, std::vector<std::string>> wrong;
    for (const Switch& s : switches()) {
        std::vector<std::pair<const Bare*, std::string>> cases;
        for (const Bare& b : all)
            if (std::optional<std::string> q = s.make(b)) cases.emplace_back(&b, std::move(*q));
        size_t answered = 0;
        for (const auto& [b, q] : cases) {
            const JsonValue r = ask_question(dm_model(), q);
            answered += solved(r);
            if (s.wrong(*b, r))
                wrong[s.name].push_back(q + "  ->  " + text_at(r, "capability") + " " + text_at(r, "inputs") + "  (bare: " +
                                        b->question + ")");
        }
        table += s.name + ": " + std::to_string(cases.size()) + " tried, " + std::to_string(answered) + " answered, " +
                 std::to_string(wrong[s.name].size()) + " wrong\n";
        EXPECT_FALSE(cases.empty()) << s.name << " applies to no documented question";
    }
    std::cout << table;
    for (const auto& [name, list] : wrong) {
        std::string shown;
        for (size_t i = 0; i < list.size() && i < 5; ++i) shown += "\n    " + list[i];
        EXPECT_TRUE(list.empty()) << name << ": " << list.size() << " wrong" << shown;
    }
}

}  // namespace
}  // namespace wy::dm
