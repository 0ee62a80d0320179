#pragma once
// The model pack: one subject model as the engine reads it from its embedded
// forms/procedures JSON: ids and version, quantity kinds, formula capabilities
// (Relation), procedure capabilities (Procedure) with their declared inputs and
// outputs, labels, and the question matcher's raw parts (documented forms and
// term tables). Built once by pack_load, given its runner by the model static,
// and then shared read-only by every thread. A model static may hand the
// documented forms over apart, to be read when a question first needs them.
//
//   pack_load(R"({"kinds": {}, "relations": []})")   -> an empty pack
//   pack_load(R"({"relations": []})")                 -> "no kinds"
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "expr/rel_expr.hpp"
#include "json/json.hpp"
#include "pack/documented_forms.hpp"
#include "pack/native_runner.hpp"
#include "py/result.hpp"
#include "units/dimension.hpp"

namespace wy {

// A quantity kind ("Kind" of the pack file; the runtime already names its value
// kinds Kind): its coherent unit and dimension.
struct QuantityKind {
    std::string name;
    std::string unit;         // the coherent unit text
    Dimension dim;
    bool difference = false;  // values convert without the unit's offset (a temperature difference)
};

// A numeric bound: the value for comparisons and its exact text for messages
// (-1000000 keeps its digits; 2.50 is 2.5; 1e3 is 1000.0).
struct InputBound {
    double value = 0;
    std::string text;
};

struct InputDecl {
    std::string symbol, kind, meaning, type;
    bool required = true;
    std::vector<std::string> choices;
    std::optional<InputBound> min, max;
    std::optional<uint64_t> min_length, max_length;
};

struct OutputDecl {
    std::string symbol, kind, meaning;
    std::optional<RelExpr> expr;
};

struct Condition {
    std::string text;
    RelExpr diff;
    std::string op;  // ">", "<", "!=", ">=", "<="
};

struct Equation {
    RelExpr lhs, rhs;
};

struct Procedure {
    std::string key, name, method, primary;
    std::vector<InputDecl> inputs;
    std::vector<OutputDecl> outputs;
    std::vector<Condition> conditions;
    std::vector<Equation> equations;
    std::vector<std::string> assumptions;
    std::string structured_example, topic;
    std::vector<std::string> keywords, templates, questions;
    bool native = false;
};

struct SymbolDefault {
    std::string unit;
    std::vector<std::string> unless;
    std::optional<std::string> assumption;
    double value = 0;
};

struct RelationSymbol {
    std::string name, kind, role, sign, desc;
    std::optional<SymbolDefault> default_value;  // "default" in the file
};

struct RelationForm {
    std::vector<RelExpr> variants, terms, bounded_terms;
    RelExpr form;
    std::optional<RelExpr> alt;
};

struct Relation {
    std::string key, name, equation, lhs;
    std::vector<RelationSymbol> symbols;  // in "order" order
    std::vector<std::string> assumptions;
    std::vector<std::string> requires_;  // "requires" in the file (a C++ keyword): the situation it describes
    std::vector<std::string> excludes;
    std::vector<RelExpr> residual_terms, residual_bounded;
    std::string family;
    std::vector<std::string> examples;
    std::unordered_map<std::string, std::vector<RelationForm>> forms;  // target symbol -> its forms
    bool dimensions_consistent = false;
};

struct ModelPack {
    std::string model, distribution, version;
    std::vector<Relation> relations;
    std::vector<Procedure> procedures;
    DocumentedForms forms;         // documented questions, for the question matcher
    JsonValue terms;               // the reader's term tables, or null
    std::unordered_map<std::string, QuantityKind> kinds;
    std::unordered_map<std::string, std::pair<std::string, std::string>> labels;
    NativeRunner runner;  // empty after loading; the model static fills it
};

// Parses the whole pack text; the message of the first failure otherwise.
PyResult<ModelPack> pack_load(std::string_view text);

// The first record of the list whose key equals `key` byte for byte (procedures
// and relations alike), or nullptr.
template <class Record>
const Record* pack_find_procedure(const std::vector<Record>& records, std::string_view key) {
    for (const Record& r : records)
        if (r.key == key) return &r;
    return nullptr;
}

// The same for procedures, which a question's reading looks up by key again and again: found by
// an index of the list's keys, built once for the list.
const Procedure* pack_find_procedure(const std::vector<Procedure>& records, std::string_view key);

}  // namespace wy
