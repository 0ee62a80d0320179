// Relation objects: symbols in "order" order, the forms per target symbol, then
// the texts and residual expressions.
#include <cmath>

#include "pack/pack_fields.hpp"
#include "pack/pack_readers.hpp"
#include "text/utf8.hpp"
#include "units/decimal_literal.hpp"

namespace wy {

namespace pf = pack_fields;

namespace {

// Builds a symbol's default from its "default" member. A missing or non-object member means the
// symbol has no default and is not an error, but once the object is there its "value" must be a
// number or a string, or the whole relation fails.
PyResult<std::optional<SymbolDefault>> read_default(const JsonValue& symbol, std::string_view relation_key) {
    const JsonValue* obj = pf::member(symbol, "default");
    if (!obj || !obj->is_object()) return std::optional<SymbolDefault>{};
    SymbolDefault d;
    const JsonValue* value = obj->find("value");
    if (value && value->is_number()) {
        auto v = decimal_literal_value(value->number_text());
        // A number literal that cannot be read, or is not finite, becomes 0 here; an unreadable
        // string below is an error instead.
        d.value = v && std::isfinite(*v) ? *v : 0;
    } else if (value && value->is_string()) {
        std::string_view t = trim_white_space(value->as_string());
        // Tested after trimming, so a string of nothing but white space gets this message and not
        // the invalid literal one.
        if (t.empty()) return other_error("cannot parse float from empty string");
        auto v = decimal_literal_value(t);
        if (!v) return other_error("invalid float literal");
        d.value = *v;
    } else {
        return other_error(std::string(relation_key) + ": bad default");
    }
    d.unit = pf::text(*obj, "unit");
    if (const JsonValue* a = obj->find("assumption"); a && a->is_string()) d.assumption = a->as_string();
    d.unless = pf::text_list(*obj, "unless");
    return std::optional<SymbolDefault>(std::move(d));
}

// Reads one way of writing a relation for a target. "alt" and "variants" are skipped when absent
// or of another JSON type, while the other three are always asked for; the first expression that
// fails ends the read.
PyResult<RelationForm> read_form_variant(const JsonValue& obj) {
    RelationForm f;
    if (const JsonValue* alt = pf::member(obj, "alt"); alt && alt->is_object()) f.alt = TRY(expr_read(*alt));
    if (const JsonValue* v = pf::member(obj, "variants"); v && v->is_array()) f.variants = TRY(pf::expression_list(obj, "variants"));
    f.form = TRY(pf::expression(obj, "form"));
    f.terms = TRY(pf::expression_list(obj, "terms"));
    f.bounded_terms = TRY(pf::expression_list(obj, "bounded_terms"));
    return f;
}

}  // namespace

PyResult<Relation> pack_read_relation(const JsonValue& obj) {
    Relation r;
    const std::string key = pf::text(obj, "key");  // for messages; stored with the other texts below

    const JsonValue* symbols = pf::member(obj, "symbols");
    if (!symbols || !symbols->is_object()) return other_error("no symbols");
    // The "order" list decides both which symbols are kept and their sequence: with order F, m and
    // symbols m, F, a, the result is F, m and a is dropped. A name listed twice is stored twice.
    for (const std::string& name : pf::text_list(obj, "order")) {
        const JsonValue* s = symbols->find(name);
        if (!s) return other_error(key + ": the order names " + name + ", which is not among its symbols");
        RelationSymbol sym;
        sym.name = name;
        sym.default_value = TRY(read_default(*s, key));
        sym.role = pf::text(*s, "role");
        // An empty role or sign is replaced by a word here, so later code need not test for empty;
        // kind and desc may stay empty.
        if (sym.role.empty()) sym.role = "plain";
        sym.sign = pf::text(*s, "sign");
        if (sym.sign.empty()) sym.sign = "any";
        sym.kind = pf::text(*s, "kind");
        sym.desc = pf::text(*s, "desc");
        r.symbols.push_back(std::move(sym));
    }

    const JsonValue* forms = pf::member(obj, "forms");
    if (!forms || !forms->is_object()) return other_error("no forms");
    // One unreadable variant fails the whole relation. A target with an empty array still gets its
    // entry, holding no forms.
    for (const auto& [target, variants] : forms->members()) {
        if (!variants.is_array()) return other_error("bad forms");
        std::vector<RelationForm> list;
        for (const JsonValue& v : variants.items()) list.push_back(TRY(read_form_variant(v)));
        r.forms[target] = std::move(list);
    }

    r.key = key;
    r.name = pf::text(obj, "name");
    r.equation = pf::text(obj, "equation");
    r.lhs = pf::text(obj, "lhs");
    r.assumptions = pf::text_list(obj, "assumptions");
    r.requires_ = pf::text_list(obj, "requires");
    r.excludes = pf::text_list(obj, "excludes");
    r.dimensions_consistent = pf::flag(obj, "dimensions_consistent", false);
    // Read after the forms, so a bad form is reported ahead of a bad residual expression.
    r.residual_terms = TRY(pf::expression_list(obj, "residual_terms"));
    r.residual_bounded = TRY(pf::expression_list(obj, "residual_bounded"));
    r.family = pf::text(obj, "family");
    r.examples = pf::text_list(obj, "examples");
    return r;
}

}  // namespace wy
