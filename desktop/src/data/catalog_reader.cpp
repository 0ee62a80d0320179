// Reading the catalog text: an array of IndexModel, each with its topics and
// their capability triples. Every field is required.
#include "data/data.hpp"
#include "data/strict_reader.hpp"

namespace velmor {

namespace {

// Position alone tells the strings apart: ["bell", "Bell numbers", "procedure"] gives key "bell",
// name "Bell numbers" and kind "procedure".
bool read_triple(StrictReader& r, const wy::JsonValue& v, CapTriple& out) {
    std::array<std::string, 3> parts;
    if (!read_string_tuple(r, v, parts, "an array of three strings [key, name, kind]")) return false;
    out = {std::move(parts[0]), std::move(parts[1]), std::move(parts[2])};
    return true;
}

bool read_topic(StrictReader& r, const wy::JsonValue& v, IndexTopic& out) {
    // Names and slots are paired by index, kNames[i] with f[i], so adding or moving a name means
    // changing the array sizes and the indices below together.
    static constexpr std::array<std::string_view, 2> kNames = {"name", "caps"};
    FieldValues<2> f;
    if (!take_fields(r, v, kNames, f, "a topic")) return false;
    // The chain stops at the first field that fails, which can leave out half filled;
    // data_read_catalog drops the whole result in that case.
    return required_field(r, f[0], kNames[0], out.name, read_string) &&
           required_field(r, f[1], kNames[1], out.caps,
                          [](StrictReader& r, const wy::JsonValue& v, std::vector<CapTriple>& caps) {
                              return read_list(r, v, caps, read_triple);
                          });
}

bool read_model(StrictReader& r, const wy::JsonValue& v, IndexModel& out) {
    static constexpr std::array<std::string_view, 6> kNames = {"id", "display", "field", "summary", "version", "topics"};
    FieldValues<6> f;
    if (!take_fields(r, v, kNames, f, "a catalog entry")) return false;
    return required_field(r, f[0], kNames[0], out.id, read_string) &&
           required_field(r, f[1], kNames[1], out.display, read_string) &&
           required_field(r, f[2], kNames[2], out.field, read_string) &&
           required_field(r, f[3], kNames[3], out.summary, read_string) &&
           required_field(r, f[4], kNames[4], out.version, read_string) &&
           required_field(r, f[5], kNames[5], out.topics,
                          [](StrictReader& r, const wy::JsonValue& v, std::vector<IndexTopic>& topics) {
                              return read_list(r, v, topics, read_topic);
                          });
}

}  // namespace

// Parses the text to a JSON tree first, then turns the tree into records. A syntax error is
// reported with the parser's description, a record error with the reader's text, and in both cases
// value stays unset, so ok() is false.
DataRead<std::vector<IndexModel>> data_read_catalog(std::string_view text) {
    DataRead<std::vector<IndexModel>> out;
    wy::JsonParseResult parsed = wy::json_parse(text);
    if (!parsed.ok()) {
        out.error = parsed.error.describe();
        return out;
    }
    StrictReader r;
    // Filled apart from the result, so that entries read before a bad one never reach the caller.
    std::vector<IndexModel> models;
    if (!read_list(r, *parsed.value, models, read_model)) {
        out.error = r.error();
        return out;
    }
    out.value = std::move(models);
    return out;
}

}  // namespace velmor
