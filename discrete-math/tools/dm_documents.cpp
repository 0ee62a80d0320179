// Build-time tool: assembles the model's three embedded documents from their
// sources, so that each topic's records live in a file of their own.
//
//   dm-documents <data dir> <out dir>
//
// <data dir>/model.json holds what belongs to the whole model:
//   "topics"      the topic files in the order the documents list them
//   "pack"        the head of the forms/procedures pack (model, kinds, terms, ...)
//   "descriptor"  the head of the model descriptor (id, display, version, ...)
// <data dir>/topics/<topic>.json holds a topic's "name" and its "capabilities",
// each the records of one capability:
//   "procedure"   its pack procedure record (its "key" names the capability)
//   "forms"       its documented questions, in order
//   "cap"         its descriptor record
//   "explain"     its explanation templates
//
// <out dir> receives forms.json (the pack head, then "procedures" and "forms"),
// descriptor.json (the head, then "topics", "caps" and "explain") and
// catalog.json (the one model entry: the descriptor's id, display, field,
// summary and version, then its topics as [key, name, kind] triples). A file
// whose text would not change is left alone, so nothing downstream rebuilds.
//
// The model embeds the pack in two parts, pack_without_forms.json (the pack
// head and "procedures") and documented_forms.json (the "forms" array alone),
// so that a process reads the documented questions, most of the pack, only
// when a question or a search needs them. Together they are forms.json.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "json/json.hpp"

namespace {

using wy::JsonValue;

// What went wrong, already worded for the build log.
struct Failure {
    std::string what;
};

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure{path.string() + ": cannot be read"};
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

JsonValue read_json(const std::filesystem::path& path) {
    wy::JsonParseResult r = wy::json_parse(read_file(path));
    if (!r.ok()) throw Failure{path.string() + ": " + r.error.describe()};
    if (r.value->has_duplicate_keys()) throw Failure{path.string() + ": an object repeats a key"};
    return *r.value;
}

const JsonValue& member(const JsonValue& object, const char* key, JsonValue::Type type, const std::string& where) {
    const JsonValue* m = object.find(key);
    if (!m || m->type() != type) throw Failure{where + ": \"" + key + "\" is missing or of the wrong type"};
    return *m;
}

void write_if_changed(const std::filesystem::path& path, const std::string& text) {
    std::error_code ignored;
    if (std::filesystem::exists(path, ignored) && read_file(path) == text) return;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw Failure{path.string() + ": cannot be written"};
}

struct Topic {
    std::string name;
    std::vector<std::string> keys;
};

struct Documents {
    JsonValue pack, descriptor, catalog_entry;
    std::vector<JsonValue> procedures, forms;
    std::vector<JsonValue::Member> caps, explain;
    std::vector<Topic> topics;
};

void add_topic(Documents& docs, const std::filesystem::path& file, std::set<std::string>& keys_seen) {
    const std::string where = file.string();
    JsonValue topic = read_json(file);
    Topic t{member(topic, "name", JsonValue::Type::String, where).as_string(), {}};
    for (const JsonValue& cap : member(topic, "capabilities", JsonValue::Type::Array, where).items()) {
        const JsonValue& procedure = member(cap, "procedure", JsonValue::Type::Object, where);
        std::string key = member(procedure, "key", JsonValue::Type::String, where).as_string();
        const std::string at = where + " (" + key + ")";
        if (!keys_seen.insert(key).second) throw Failure{at + ": the key is used twice"};
        docs.procedures.push_back(procedure);
        for (const JsonValue& form : member(cap, "forms", JsonValue::Type::Array, at).items()) docs.forms.push_back(form);
        docs.caps.emplace_back(key, member(cap, "cap", JsonValue::Type::Object, at));
        docs.explain.emplace_back(key, member(cap, "explain", JsonValue::Type::Object, at));
        t.keys.push_back(key);
    }
    docs.topics.push_back(std::move(t));
}

Documents assemble(const std::filesystem::path& data) {
    const std::filesystem::path model_file = data / "model.json";
    const std::string where = model_file.string();
    JsonValue model = read_json(model_file);
    Documents docs;
    docs.pack = member(model, "pack", JsonValue::Type::Object, where);
    docs.descriptor = member(model, "descriptor", JsonValue::Type::Object, where);
    for (const char* assembled : {"procedures", "forms"})
        if (docs.pack.find(assembled)) throw Failure{where + ": the pack head may not hold \"" + assembled + "\""};
    std::set<std::string> keys_seen;
    for (const JsonValue& name : member(model, "topics", JsonValue::Type::Array, where).items()) {
        if (!name.is_string()) throw Failure{where + ": \"topics\" lists a value that is not a file name"};
        add_topic(docs, data / "topics" / (name.as_string() + ".json"), keys_seen);
    }
    return docs;
}

JsonValue pack_without_forms(const Documents& docs) {
    JsonValue pack = docs.pack;
    pack.set("procedures", JsonValue::array(docs.procedures));
    return pack;
}

std::string forms_text(const Documents& docs) {
    JsonValue pack = pack_without_forms(docs);
    pack.set("forms", JsonValue::array(docs.forms));
    return wy::json_write(pack);
}

std::string descriptor_text(const Documents& docs) {
    JsonValue descriptor = docs.descriptor;
    std::vector<JsonValue> topics;
    for (const Topic& t : docs.topics) {
        std::vector<JsonValue> keys;
        for (const std::string& k : t.keys) keys.push_back(JsonValue::string(k));
        topics.push_back(JsonValue::object({{"name", JsonValue::string(t.name)}, {"caps", JsonValue::array(keys)}}));
    }
    descriptor.set("topics", JsonValue::array(std::move(topics)));
    descriptor.set("caps", JsonValue::object(docs.caps));
    descriptor.set("explain", JsonValue::object(docs.explain));
    return wy::json_write(descriptor);
}

// The catalog's entry repeats the descriptor's head; its triples name each
// capability as the descriptor records it.
std::string catalog_text(const Documents& docs) {
    JsonValue entry = JsonValue::object();
    for (const char* field : {"id", "display", "field", "summary", "version"})
        entry.set(field, member(docs.descriptor, field, JsonValue::Type::String, "the descriptor head"));
    std::vector<JsonValue> topics;
    size_t next_cap = 0;
    for (const Topic& t : docs.topics) {
        std::vector<JsonValue> triples;
        for (const std::string& key : t.keys) {
            const JsonValue& cap = docs.caps[next_cap++].second;
            triples.push_back(JsonValue::array({JsonValue::string(key),
                                                member(cap, "name", JsonValue::Type::String, key),
                                                member(cap, "kind", JsonValue::Type::String, key)}));
        }
        topics.push_back(JsonValue::object({{"name", JsonValue::string(t.name)}, {"caps", JsonValue::array(triples)}}));
    }
    entry.set("topics", JsonValue::array(std::move(topics)));
    return wy::json_write(JsonValue::array({std::move(entry)}));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: dm-documents <data dir> <out dir>\n", stderr);
        return 2;
    }
    try {
        Documents docs = assemble(argv[1]);
        std::filesystem::path out = argv[2];
        std::filesystem::create_directories(out);
        write_if_changed(out / "forms.json", forms_text(docs));
        write_if_changed(out / "pack_without_forms.json", wy::json_write(pack_without_forms(docs)));
        write_if_changed(out / "documented_forms.json", wy::json_write(JsonValue::array(docs.forms)));
        write_if_changed(out / "descriptor.json", descriptor_text(docs));
        write_if_changed(out / "catalog.json", catalog_text(docs));
    } catch (const Failure& f) {
        std::fprintf(stderr, "dm-documents: %s\n", f.what.c_str());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dm-documents: %s\n", e.what());
        return 1;
    }
    return 0;
}
