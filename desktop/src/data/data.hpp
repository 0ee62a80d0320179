#pragma once
// The desktop's two embedded documents: the catalog of subject models (display
// texts and topic trees) and the descriptor of the one model the program carries
// (one record per capability: name, purpose, equation, conditions, outputs,
// question, worked example, and the explanation templates).
//
// Both are read by one strict record reader: keys match exactly; a key a record
// does not declare is skipped with its value; a declared key given twice is an
// error; a required key must be present; a defaulted key may be absent but not
// null or of another JSON type; an optional key is none when absent or null.
//
//   {"name": "Bell numbers", "extra": [1, {"x": null}]}  -> a CapData named "Bell numbers"
//   {"name": "a", "name": "b"}                           -> error "duplicate field `name`"
//   {"name": "a", "purpose": null}                       -> error (purpose is defaulted, not optional)
//
// Each document is parsed once, on first use, into a process-wide read-only
// record that is never freed (detached worker threads may still read it at exit).
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/json.hpp"

namespace wy {
struct ModelPack;
}

namespace velmor {

// A map with exact, byte-for-byte key lookup that accepts a string_view key.
template <class T>
using KeyMap = std::map<std::string, T, std::less<>>;

// ---- the catalog -----------------------------------------------------------

// [key, name, kind]: a capability as a topic lists it; kind is "procedure" or "formula".
struct CapTriple {
    std::string key;
    std::string name;
    std::string kind;
};

struct IndexTopic {
    std::string name;
    std::vector<CapTriple> caps;  // display order
};

struct IndexModel {
    std::string id;  // e.g. "discrete_math"
    std::string display;
    std::string field;
    std::string summary;
    std::string version;
    std::vector<IndexTopic> topics;  // display order
};

// ---- the model descriptor --------------------------------------------------

// A styled piece of an equation: 0 baseline, 1 raised (superscript, upper
// limit), 2 lowered (subscript, lower limit).
struct EqRun {
    std::string text;
    uint8_t style = 0;
};

struct Output {
    std::string symbol;  // as answers name the value
    std::string meaning;
    std::string unit;
};

// One input of the worked example: its value text and unit text.
struct ExampleInput {
    std::string value;
    std::string unit;
};

struct CapData {
    std::string name;
    std::string kind;
    std::string purpose;
    std::vector<EqRun> eq;
    std::optional<wy::JsonValue> math;                   // formula tree, none when absent or null
    std::vector<wy::JsonValue> conditions;               // one per condition
    std::vector<std::optional<wy::JsonValue>> cond_math;  // a tree per condition, none for null
    std::vector<Output> outputs;                         // answer order
    std::string question;
    std::optional<std::string> target;  // the quantity solved for, for a relation
    KeyMap<ExampleInput> example;       // input name -> worked-example value
};

// Explanation templates, filled by the engine.
struct Explain {
    std::optional<std::string> short_;  // "short" in the document
    std::optional<std::string> standard;
};

struct ModelData {
    std::string id;
    std::string dist;
    std::string display;
    std::string version;
    KeyMap<CapData> caps;     // capability key -> record
    KeyMap<Explain> explain;  // capability key -> templates
};

// ---- reading ----------------------------------------------------------------

// A document read: the value, or the reader's error text (a JSON syntax error
// with its line and column, or a record error such as "missing field `id`").
template <class T>
struct DataRead {
    std::optional<T> value;
    std::string error;
    bool ok() const { return value.has_value(); }
};

// The whole catalog text: one top-level array of IndexModel, then only white space.
DataRead<std::vector<IndexModel>> data_read_catalog(std::string_view text);

// A descriptor text: one top-level object read as ModelData, then only white space.
DataRead<ModelData> data_read_model(std::string_view text);

// ---- the carried models and the process-wide records ------------------------

// A model the program carries: its id, the accessor of its loaded model pack
// (which builds the pack on first use), and its embedded descriptor text.
struct ModelEntry {
    std::string_view id;
    const wy::ModelPack& (*accessor)();
    std::string_view descriptor;
};

// The carried models, in order; data_model's index counts into it.
inline constexpr size_t kModelCount = 1;
extern const std::array<ModelEntry, kModelCount> MODELS;

// The embedded catalog text.
std::string_view data_catalog_text();

// Reads a catalog text and keeps the entries of carried models, in catalog
// order. A text that does not read stops the program: "the bundled index is
// valid: {error}" on standard error, exit status 1.
std::vector<IndexModel> data_catalog_init(std::string_view text);

// Reads a descriptor text; one that does not read gives the empty ModelData
// (no capability records, no explanations), silently.
ModelData data_model_parse(std::string_view text);

// The kept catalog entries, built from the embedded catalog on first use.
const std::vector<IndexModel>& data_catalog();

// The descriptor of MODELS[index] (index < kModelCount), built on first use.
const ModelData& data_model(size_t index);

}  // namespace velmor
