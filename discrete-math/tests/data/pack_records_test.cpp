// Procedure records of the pack hold what the engine and the runner rely on:
// native procedures, input declarations of the kinds the engine coerces, output
// kinds the answer knows, and question templates taken from the questions.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "documents.hpp"

namespace wy::dm_data_test {
namespace {

TEST(PackRecords, ProceduresAreNativeWithTheirTexts) {
    for (const JsonValue& p : items(at(pack(), "procedures"))) {
        std::string key = text(at(p, "key"));
        EXPECT_TRUE(at(p, "native").is_bool() && at(p, "native").as_bool()) << key;
        for (const char* field : {"name", "method", "primary", "structured_example", "topic"})
            EXPECT_FALSE(text(at(p, field)).empty()) << key << "." << field;
        EXPECT_NE(text(at(p, "topic")).find(" / "), std::string::npos) << key;
        EXPECT_TRUE(at(p, "conditions").is_array() && items(at(p, "conditions")).empty()) << key;
        EXPECT_TRUE(at(p, "equations").is_array() && items(at(p, "equations")).empty()) << key;
        for (const char* list : {"assumptions", "keywords", "templates", "questions"})
            for (const JsonValue& s : items(at(p, list))) EXPECT_TRUE(s.is_string()) << key << "." << list;
        for (const char* list : {"assumptions", "templates", "questions"})
            EXPECT_FALSE(items(at(p, list)).empty()) << key << "." << list;
        std::vector<std::string> outs = symbols(at(p, "outputs"));
        EXPECT_NE(std::find(outs.begin(), outs.end(), text(at(p, "primary"))), outs.end())
            << key << ": the primary output is not declared";
    }
}

TEST(PackRecords, InputsAreDeclaredForTheEngine) {
    // (kind, type) pairs that the engine's coercion and the runner accept.
    const std::set<std::pair<std::string, std::string>> shapes = {
        {"number", "integer"}, {"number", "vector"}, {"number", "boolean"},
        {"text", "text"},      {"text", "choice"},   {"graph", "edges"}};
    for (const auto& [key, proc] : procedures()) {
        std::set<std::string> seen;
        for (const JsonValue& in : items(at(*proc, "inputs"))) {
            std::string sym = text(at(in, "symbol"));
            EXPECT_TRUE(seen.insert(sym).second) << key << ": repeated input " << sym;
            EXPECT_FALSE(text(at(in, "meaning")).empty()) << key << "." << sym;
            EXPECT_TRUE(at(in, "required").is_bool()) << key << "." << sym;
            EXPECT_TRUE(shapes.count({text(at(in, "kind")), text(at(in, "type"))}))
                << key << "." << sym << ": " << text(at(in, "kind")) << "/" << text(at(in, "type"));
            // Bounds are plain integers: the loader reads other texts differently.
            for (const char* bound : {"min", "max", "min_length", "max_length"})
                if (const JsonValue* b = in.find(bound)) {
                    ASSERT_TRUE(b->is_number()) << key << "." << sym << "." << bound;
                    EXPECT_EQ(b->number_text().find_first_of(".eE"), std::string::npos) << key << "." << sym;
                }
            const JsonValue* lo = in.find("min");
            const JsonValue* hi = in.find("max");
            if (lo && hi && lo->is_number() && hi->is_number()) {
                EXPECT_LE(std::stoll(lo->number_text()), std::stoll(hi->number_text())) << key << "." << sym;
            }
            EXPECT_EQ(!items(at(in, "choices")).empty(), text(at(in, "type")) == "choice") << key << "." << sym;
        }
    }
}

TEST(PackRecords, OutputsHaveKnownKindsAndNoExpression) {
    const std::set<std::string> kinds = {"number", "list", "boolean", "text", "dict"};
    for (const auto& [key, proc] : procedures()) {
        std::set<std::string> seen;
        for (const JsonValue& out : items(at(*proc, "outputs"))) {
            std::string sym = text(at(out, "symbol"));
            EXPECT_TRUE(seen.insert(sym).second) << key << ": repeated output " << sym;
            EXPECT_TRUE(kinds.count(text(at(out, "kind")))) << key << "." << sym;
            EXPECT_FALSE(text(at(out, "meaning")).empty()) << key << "." << sym;
            ASSERT_NE(out.find("expr"), nullptr) << key << "." << sym;
            EXPECT_TRUE(at(out, "expr").is_null()) << key << "." << sym;
        }
    }
}

// A yes-or-no result's meaning stands under its value on the answer card,
// whatever the value: it says when the value is true ("true when the graph is
// a tree") or what the value is ("the formula's truth value"), never a claim
// that "false" contradicts ("Euler circuit exists").
TEST(PackRecords, YesOrNoMeaningsHoldForBothValues) {
    const std::regex condition("^true when .+|.+ truth value$");
    for (const auto& [key, proc] : procedures())
        for (const JsonValue& out : items(at(*proc, "outputs")))
            if (text(at(out, "kind")) == "boolean")
                EXPECT_TRUE(std::regex_match(text(at(out, "meaning")), condition))
                    << key << "." << text(at(out, "symbol")) << ": " << text(at(out, "meaning"));
}

TEST(PackRecords, TemplatesAreDocumentedQuestions) {
    for (const auto& [key, proc] : procedures()) {
        std::set<std::string> questions;
        for (const JsonValue& q : items(at(*proc, "questions")))
            EXPECT_TRUE(questions.insert(text(q)).second) << key << ": repeated question " << text(q);
        for (const JsonValue& t : items(at(*proc, "templates")))
            EXPECT_TRUE(questions.count(text(t))) << key << ": template " << text(t);
    }
}

// Every graph capability refuses an edge with a weight ("this capability takes
// an unweighted graph"), so nothing that describes a graph input offers one:
// not its meaning, shown as the field's caption, nor the worked example that
// fills the field. "unweighted" says what is taken and may stand.
TEST(PackRecords, GraphInputsOfferNoWeights) {
    const std::regex weight_word("(^|[^a-z])weight", std::regex::icase);
    const std::regex weighted_edge(R"(\S+\s*(-|–|->)\s*\S+\s+[-+]?[0-9.]+|\S+\s+\S+\s+[-+]?[0-9.]+)");
    for (const auto& [key, proc] : procedures()) {
        const JsonValue& example = at(at(at(descriptor(), "caps"), key), "example");
        for (const JsonValue& in : items(at(*proc, "inputs"))) {
            if (text(at(in, "type")) != "edges") continue;
            const std::string sym = text(at(in, "symbol"));
            EXPECT_FALSE(std::regex_search(text(at(in, "meaning")), weight_word)) << key << "." << sym << ": " << text(at(in, "meaning"));
            const std::vector<JsonValue>& value_and_unit = items(at(example, sym));
            std::string edges = value_and_unit.empty() ? std::string() : text(value_and_unit[0]);
            for (char& c : edges)
                if (c == ';') c = ',';
            std::stringstream pieces(edges);
            for (std::string piece; std::getline(pieces, piece, ',');)
                EXPECT_FALSE(std::regex_search(piece, weighted_edge))
                    << key << ": the worked example's edge '" << piece << "' has a weight";
        }
    }
}

}  // namespace
}  // namespace wy::dm_data_test
