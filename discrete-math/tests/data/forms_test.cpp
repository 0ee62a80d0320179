// Documented forms: a SOLVED form names a procedure and states values for its
// inputs, and each of its checks changes exactly one of them (that is how the
// question matcher proves which words are slots); every other form carries only
// its question and outcome. The descriptor's question is the form of its
// worked example.
#include <gtest/gtest.h>

#include "documents.hpp"

namespace wy::dm_data_test {
namespace {

bool is_integer(const JsonValue& v) {
    if (!v.is_number()) return false;
    const std::string& t = v.number_text();
    return t.find_first_of(".eE") == std::string::npos;
}

// Whether a documented value has the JSON shape the input's type reads.
bool fits(const JsonValue& decl, const JsonValue& v) {
    const std::string type = text(at(decl, "type"));
    if (type == "integer") return is_integer(v);
    if (type == "vector") {
        if (!v.is_array()) return false;
        for (const JsonValue& x : v.items())
            if (!x.is_number()) return false;
        return true;
    }
    if (type == "boolean") return v.is_bool();
    if (type == "edges") return v.is_array();
    return v.is_string();  // text and choice
}

// A documented value as the worked example writes it.
std::string example_text(const JsonValue& v) {
    if (v.is_number()) return v.number_text();
    if (v.is_bool()) return v.as_bool() ? "true" : "false";
    if (!v.is_array()) return text(v);
    std::string out;
    for (const JsonValue& x : v.items()) out += (out.empty() ? "" : ", ") + example_text(x);
    return out;
}

// An edge list as the worked example writes it: "A-B, A-C", whether the example
// says "A-B", "A->B" or "A B" (all read alike by the engine).
bool is_edge_list(const JsonValue& v) { return v.is_array() && !v.items().empty() && v.items()[0].is_array(); }
std::string edge_list_text(const JsonValue& v) {
    std::string out;
    for (const JsonValue& e : v.items()) {
        std::string edge;
        for (const JsonValue& end : e.items()) edge += (edge.empty() ? "" : "-") + example_text(end);
        out += (out.empty() ? "" : ", ") + edge;
    }
    return out;
}
std::string normal_edge_text(const std::string& example) {
    std::string out, piece;
    auto flush = [&] {
        size_t a = piece.find_first_not_of(' '), b = piece.find_last_not_of(' ');
        std::string t = a == std::string::npos ? "" : piece.substr(a, b - a + 1);
        for (size_t at; (at = t.find("->")) != std::string::npos;) t.replace(at, 2, "-");
        for (char& c : t)
            if (c == ' ') c = '-';
        out += (out.empty() ? "" : ", ") + t;
        piece.clear();
    };
    for (char c : example) {
        if (c == ',') flush();
        else piece += c;
    }
    flush();
    return out;
}

std::set<std::string> names(const JsonValue& object) {
    std::set<std::string> out;
    if (object.is_object())
        for (const auto& [k, v] : object.members()) out.insert(k);
    return out;
}

TEST(Forms, SolvedFormsStateDeclaredInputs) {
    const auto procs = procedures();
    for (const JsonValue& f : items(at(pack(), "forms"))) {
        if (text(at(f, "outcome")) != "SOLVED") continue;
        std::string q = text(at(f, "q")), key = text(at(f, "key"));
        ASSERT_TRUE(procs.count(key)) << q << ": no procedure " << key;
        const JsonValue& inputs = at(f, "inputs");
        ASSERT_TRUE(inputs.is_object()) << q;
        std::set<std::string> declared;
        for (const JsonValue& decl : items(at(*procs.at(key), "inputs"))) {
            std::string sym = text(at(decl, "symbol"));
            declared.insert(sym);
            const JsonValue* v = inputs.find(sym);
            if (!v) {
                EXPECT_TRUE(at(decl, "required").is_bool() && !at(decl, "required").as_bool()) << q << ": no " << sym;
                continue;
            }
            EXPECT_TRUE(fits(decl, *v)) << q << ": " << sym << " = " << json_write(*v);
        }
        for (const std::string& sym : names(inputs)) EXPECT_TRUE(declared.count(sym)) << q << ": " << sym;
    }
}

TEST(Forms, EachCheckChangesOneInput) {
    for (const JsonValue& f : items(at(pack(), "forms"))) {
        if (text(at(f, "outcome")) != "SOLVED") continue;
        std::string q = text(at(f, "q"));
        ASSERT_TRUE(at(f, "checks").is_array()) << q;
        for (const JsonValue& c : items(at(f, "checks"))) {
            std::string cq = text(at(c, "q"));
            EXPECT_FALSE(cq.empty()) << q;
            EXPECT_NE(cq, q);
            const JsonValue& ci = at(c, "inputs");
            ASSERT_EQ(names(ci), names(at(f, "inputs"))) << cq;
            int changed = 0;
            for (const auto& [sym, v] : ci.members()) changed += !(v == at(at(f, "inputs"), sym));
            EXPECT_EQ(changed, 1) << cq;
        }
    }
}

TEST(Forms, OtherFormsCarryOnlyQuestionAndOutcome) {
    const std::set<std::string> outcomes = {"INVALID_INPUT", "NEEDS_INPUT", "OUT_OF_SCOPE", "UNRECOGNIZED_FORMAT"};
    for (const JsonValue& f : items(at(pack(), "forms"))) {
        std::string outcome = text(at(f, "outcome"));
        if (outcome == "SOLVED") continue;
        EXPECT_TRUE(outcomes.count(outcome)) << json_write(f);
        EXPECT_EQ(names(f), (std::set<std::string>{"q", "outcome"})) << json_write(f);
    }
}

TEST(Forms, EveryFormIsADocumentedQuestion) {
    const auto procs = procedures();
    std::map<std::string, std::string> question_owner;  // question -> procedure key
    for (const auto& [key, p] : procs)
        for (const JsonValue& q : items(at(*p, "questions"))) question_owner[text(q)] = key;
    std::set<std::string> seen;
    for (const JsonValue& f : items(at(pack(), "forms"))) {
        std::string q = text(at(f, "q")), outcome = text(at(f, "outcome"));
        EXPECT_TRUE(seen.insert(q).second) << "repeated form " << q;
        // Forms about the model as a whole (no reading, out of scope) belong to no capability.
        if (outcome != "SOLVED" && outcome != "INVALID_INPUT") continue;
        EXPECT_TRUE(question_owner.count(q)) << q << " is in no procedure's questions";
        if (outcome == "SOLVED") {
            EXPECT_EQ(question_owner[q], text(at(f, "key"))) << q;
        }
    }
}

TEST(Forms, DescriptorQuestionStatesTheWorkedExample) {
    for (const auto& [key, rec] : at(descriptor(), "caps").members()) {
        std::string question = text(at(rec, "question"));
        const JsonValue* form = nullptr;
        for (const JsonValue& f : items(at(pack(), "forms")))
            if (text(at(f, "q")) == question && text(at(f, "key")) == key) form = &f;
        ASSERT_NE(form, nullptr) << key << ": no SOLVED form for " << question;
        std::map<std::string, std::string> stated, example;
        std::set<std::string> edge_inputs;
        for (const auto& [sym, v] : at(*form, "inputs").members()) {
            stated[sym] = is_edge_list(v) ? edge_list_text(v) : example_text(v);
            if (is_edge_list(v)) edge_inputs.insert(sym);
        }
        for (const auto& [sym, pair] : at(rec, "example").members()) {
            std::string written = items(pair).empty() ? "" : text(pair.items()[0]);
            example[sym] = edge_inputs.count(sym) ? normal_edge_text(written) : written;
        }
        EXPECT_EQ(stated, example) << key;
    }
}

}  // namespace
}  // namespace wy::dm_data_test
