// Reading a model descriptor text into ModelData: the capability records and
// the explanation templates. The document's "field", "summary" and "topics"
// are undeclared here and skipped; the catalog is where topics come from.
#include "data/data.hpp"
#include "data/strict_reader.hpp"

namespace velmor {

namespace {

// One styled piece of an equation, given by position: ["2", 1] becomes the text "2" with style 1,
// a superscript.
bool read_run(StrictReader& r, const wy::JsonValue& v, EqRun& out) {
    constexpr std::string_view kExpected = "a run [text, style]";
    if (!v.is_array()) return r.wrong_type(v, kExpected);
    // The length has to be settled before items 0 and 1 are indexed below. A run of one item,
    // ["x"], ends with "invalid length 1, expected a run [text, style]".
    if (v.items().size() != 2)
        return r.fail("invalid length " + std::to_string(v.items().size()) + ", expected " + std::string(kExpected));
    return read_string(r, v.items()[0], out.text) && read_u8(r, v.items()[1], out.style);
}

bool read_output(StrictReader& r, const wy::JsonValue& v, Output& out) {
    static constexpr std::array<std::string_view, 3> kNames = {"symbol", "meaning", "unit"};
    FieldValues<3> f;
    if (!take_fields(r, v, kNames, f, "an output")) return false;
    // All three fields are defaulted, so an output may leave out its unit, or even be {}, and the
    // missing texts stay empty.
    return defaulted_field(r, f[0], out.symbol, read_string) && defaulted_field(r, f[1], out.meaning, read_string) &&
           defaulted_field(r, f[2], out.unit, read_string);
}

bool read_example_input(StrictReader& r, const wy::JsonValue& v, ExampleInput& out) {
    std::array<std::string, 2> parts;
    if (!read_string_tuple(r, v, parts, "an array of two strings [value, unit]")) return false;
    out = {std::move(parts[0]), std::move(parts[1])};
    return true;
}

// A condition's formula tree, or null for a condition without one.
bool read_tree_or_null(StrictReader&, const wy::JsonValue& v, std::optional<wy::JsonValue>& out) {
    // Null is a valid item here, not an error: it takes up a place in the list, so the trees after
    // it keep their positions. For example, [null, tree] gives two entries, the first without a
    // value.
    if (v.is_null())
        out.reset();
    else
        out = v;
    return true;
}

// Reads one capability record. Only the name is required; {"name": "a"} is a complete record whose
// texts, lists and example are empty and whose math and target are none.
bool read_cap(StrictReader& r, const wy::JsonValue& v, CapData& out) {
    // The order here fixes the meaning of f[0] to f[10] below; a name inserted in the middle
    // shifts every index after it.
    static constexpr std::array<std::string_view, 11> kNames = {
        "name",      "kind",    "purpose",  "eq",     "math",   "conditions",
        "cond_math", "outputs", "question", "target", "example"};
    FieldValues<11> f;
    if (!take_fields(r, v, kNames, f, "a capability record")) return false;
    // Wraps an item reader into the (reader, value, list) form the field functions call. The list
    // parameter is auto& so that one wrapper serves vectors of different item types, and read_item
    // is captured by value because the returned lambda outlives this call.
    auto list_of = [](auto read_item) {
        return [read_item](StrictReader& r, const wy::JsonValue& v, auto& list) { return read_list(r, v, list, read_item); };
    };
    // math and target are read as optional because null means "none" for them, while null in a
    // defaulted field such as purpose is an error.
    return required_field(r, f[0], kNames[0], out.name, read_string) &&
           defaulted_field(r, f[1], out.kind, read_string) &&
           defaulted_field(r, f[2], out.purpose, read_string) &&
           defaulted_field(r, f[3], out.eq, list_of(read_run)) &&
           optional_field(r, f[4], out.math, read_any) &&
           defaulted_field(r, f[5], out.conditions, list_of(read_any)) &&
           defaulted_field(r, f[6], out.cond_math, list_of(read_tree_or_null)) &&
           defaulted_field(r, f[7], out.outputs, list_of(read_output)) &&
           defaulted_field(r, f[8], out.question, read_string) &&
           optional_field(r, f[9], out.target, read_string) &&
           defaulted_field(r, f[10], out.example,
                           [](StrictReader& r, const wy::JsonValue& v, KeyMap<ExampleInput>& example) {
                               return read_map(r, v, example, read_example_input);
                           });
}

// Both templates are optional, so {} yields a record with neither, and a reader of the map must
// still test each one.
bool read_explain(StrictReader& r, const wy::JsonValue& v, Explain& out) {
    static constexpr std::array<std::string_view, 2> kNames = {"short", "standard"};
    FieldValues<2> f;
    if (!take_fields(r, v, kNames, f, "an explanation record")) return false;
    return optional_field(r, f[0], out.short_, read_string) && optional_field(r, f[1], out.standard, read_string);
}

bool read_model_data(StrictReader& r, const wy::JsonValue& v, ModelData& out) {
    static constexpr std::array<std::string_view, 6> kNames = {"id", "dist", "display", "version", "caps", "explain"};
    FieldValues<6> f;
    if (!take_fields(r, v, kNames, f, "a model descriptor")) return false;
    // id, display and caps must be present. A descriptor without explain still reads and leaves
    // that map empty.
    return required_field(r, f[0], kNames[0], out.id, read_string) &&
           defaulted_field(r, f[1], out.dist, read_string) &&
           required_field(r, f[2], kNames[2], out.display, read_string) &&
           defaulted_field(r, f[3], out.version, read_string) &&
           required_field(r, f[4], kNames[4], out.caps,
                          [](StrictReader& r, const wy::JsonValue& v, KeyMap<CapData>& caps) {
                              return read_map(r, v, caps, read_cap);
                          }) &&
           defaulted_field(r, f[5], out.explain, [](StrictReader& r, const wy::JsonValue& v, KeyMap<Explain>& explain) {
               return read_map(r, v, explain, read_explain);
           });
}

}  // namespace

// Works in two stages, JSON syntax and then records, and sets value only once both have passed;
// one bad capability record therefore fails the whole descriptor.
DataRead<ModelData> data_read_model(std::string_view text) {
    DataRead<ModelData> out;
    wy::JsonParseResult parsed = wy::json_parse(text);
    if (!parsed.ok()) {
        out.error = parsed.error.describe();
        return out;
    }
    StrictReader r;
    ModelData model;
    if (!read_model_data(r, *parsed.value, model)) {
        out.error = r.error();
        return out;
    }
    out.value = std::move(model);
    return out;
}

}  // namespace velmor
