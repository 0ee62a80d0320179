// The pack file's top level: kinds, relations, procedures, labels, ids and the
// question matcher's raw parts, in this order.
#include "pack/model_pack.hpp"
#include "pack/pack_fields.hpp"
#include "pack/pack_readers.hpp"
#include "units/rational.hpp"

namespace wy {

namespace pf = pack_fields;

namespace {

PyResult<QuantityKind> read_kind(const std::string& name, const JsonValue& obj) {
    QuantityKind k;
    k.name = name;
    std::vector<std::string> dims = pf::text_list(obj, "dim");
    for (size_t i = 0; i < dims.size() && i < 8; ++i) {
        auto r = units_parse_rational(dims[i]);
        if (!r) return other_error("bad dimension of " + name);
        k.dim.exponents[i] = *r;
    }
    k.unit = pf::text(obj, "unit");
    k.difference = pf::flag(obj, "difference", false);
    return k;
}

// The member pf::member would read (the first one named `key`), for moving out.
JsonValue* member_to_take(JsonValue& obj, std::string_view key) {
    if (!obj.is_object()) return nullptr;
    for (auto& [name, value] : obj.members())
        if (name == key) return &value;
    return nullptr;
}

}  // namespace

PyResult<ModelPack> pack_load(std::string_view text) {
    JsonParseResult parsed = json_parse(text);
    if (!parsed.ok()) return other_error(parsed.error.describe());
    const JsonValue& root = *parsed.value;
    ModelPack pack;

    const JsonValue* kinds = pf::member(root, "kinds");
    if (!kinds || !kinds->is_object()) return other_error("no kinds");
    for (const auto& [name, obj] : kinds->members()) pack.kinds[name] = TRY(read_kind(name, obj));

    const JsonValue* relations = pf::member(root, "relations");
    if (!relations || !relations->is_array()) return other_error("no relations");
    for (const JsonValue& r : relations->items()) pack.relations.push_back(TRY(pack_read_relation(r)));

    for (const JsonValue& p : pf::array_items(root, "procedures")) pack.procedures.push_back(TRY(pack_read_procedure(p)));

    if (const JsonValue* labels = pf::member(root, "labels"); labels && labels->is_object()) {
        for (const auto& [name, pair] : labels->members()) {
            if (!pair.is_array() || pair.items().size() != 2) continue;
            auto part = [](const JsonValue& v) { return v.is_string() ? v.as_string() : std::string(); };
            pack.labels[name] = {part(pair.items()[0]), part(pair.items()[1])};
        }
    }
    pack.model = pf::text(root, "model");
    pack.distribution = pf::text(root, "distribution");
    pack.version = pf::text(root, "version");
    // The question matcher's parts are most of the pack: moved out of the tree,
    // which is read no further, rather than copied.
    if (JsonValue* terms = member_to_take(*parsed.value, "terms")) pack.terms = std::move(*terms);
    if (JsonValue* forms = member_to_take(*parsed.value, "forms"); forms && forms->is_array())
        pack.forms = DocumentedForms(std::move(forms->items()));
    return pack;
}

}  // namespace wy
