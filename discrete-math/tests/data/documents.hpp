#pragma once
// The model's three embedded documents, read once from the source tree for the
// data tests: the forms/procedures pack, the model descriptor and the catalog.
// A document that does not parse is reported by `documents_load_error` and
// read as JSON null, so every test fails on it with the reader's message.
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "json/json.hpp"

namespace wy::dm_data_test {

struct Document {
    JsonValue value;
    std::string error;  // empty when the text parsed
};

inline Document read_document(const std::string& name) {
    std::ifstream in(std::string(DM_DOCUMENTS_DIR) + "/" + name, std::ios::binary);
    if (!in) return {JsonValue(), name + ": cannot be opened"};
    std::stringstream text;
    text << in.rdbuf();
    JsonParseResult r = json_parse(text.str());
    if (!r.ok()) return {JsonValue(), name + ": " + r.error.describe()};
    return {*r.value, ""};
}

inline const Document& pack_document() {
    static const Document d = read_document("forms.json");
    return d;
}
inline const Document& descriptor_document() {
    static const Document d = read_document("descriptor.json");
    return d;
}
inline const Document& catalog_document() {
    static const Document d = read_document("catalog.json");
    return d;
}

inline const JsonValue& pack() { return pack_document().value; }
inline const JsonValue& descriptor() { return descriptor_document().value; }
inline const JsonValue& catalog() { return catalog_document().value; }

// The member `key` of an object, or a shared null when it is absent.
inline const JsonValue& at(const JsonValue& v, std::string_view key) {
    static const JsonValue none;
    const JsonValue* m = v.find(key);
    return m ? *m : none;
}

// The items of an array, or none for any other value.
inline const std::vector<JsonValue>& items(const JsonValue& v) {
    static const std::vector<JsonValue> none;
    return v.is_array() ? v.items() : none;
}

inline std::string text(const JsonValue& v) { return v.is_string() ? v.as_string() : std::string(); }

// The pack's procedures by key (the first of a repeated key wins, as the loader finds it).
inline std::map<std::string, const JsonValue*> procedures() {
    std::map<std::string, const JsonValue*> out;
    for (const JsonValue& p : items(at(pack(), "procedures"))) out.emplace(text(at(p, "key")), &p);
    return out;
}

// The one catalog entry this build carries.
inline const JsonValue& catalog_entry() {
    static const JsonValue none;
    for (const JsonValue& m : items(catalog()))
        if (text(at(m, "id")) == "discrete_math") return m;
    return none;
}

// Catalog triples [key, name, kind] in catalog order, over every topic.
inline std::vector<const JsonValue*> catalog_triples() {
    std::vector<const JsonValue*> out;
    for (const JsonValue& t : items(at(catalog_entry(), "topics")))
        for (const JsonValue& c : items(at(t, "caps"))) out.push_back(&c);
    return out;
}

inline std::vector<std::string> symbols(const JsonValue& list) {
    std::vector<std::string> out;
    for (const JsonValue& x : items(list)) out.push_back(text(at(x, "symbol")));
    return out;
}

}  // namespace wy::dm_data_test
