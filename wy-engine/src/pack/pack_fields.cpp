/*
 * Looks up fields of a JSON object and converts them, always through member(), so an absent key
 * and a parent that is no object are handled alike. The plain readers then fall back to a default,
 * while the expression readers pass an error to the caller.
 */
#include "pack/pack_fields.hpp"

namespace wy::pack_fields {

const JsonValue* member(const JsonValue& obj, std::string_view key) { return obj.is_object() ? obj.find(key) : nullptr; }

std::string text(const JsonValue& obj, std::string_view key) {
    const JsonValue* v = member(obj, key);
    return v && v->is_string() ? v->as_string() : std::string();
}

std::vector<std::string> text_list(const JsonValue& obj, std::string_view key) {
    std::vector<std::string> out;
    const JsonValue* v = member(obj, key);
    if (!v || !v->is_array()) return out;
    // Elements that are not strings are dropped without a placeholder, so later ones move up:
    // ["a", 1, "b"] gives two entries.
    for (const JsonValue& item : v->items())
        if (item.is_string()) out.push_back(item.as_string());
    return out;
}

bool flag(const JsonValue& obj, std::string_view key, bool fallback) {
    const JsonValue* v = member(obj, key);
    return v && v->is_bool() ? v->as_bool() : fallback;
}

PyResult<RelExpr> expression(const JsonValue& obj, std::string_view key) {
    const JsonValue* v = member(obj, key);
    return expr_read(v ? *v : JsonValue::null());
}

PyResult<std::vector<RelExpr>> expression_list(const JsonValue& obj, std::string_view key) {
    const JsonValue* v = member(obj, key);
    if (!v || !v->is_array()) return other_error("expected a list");
    std::vector<RelExpr> out;
    out.reserve(v->items().size());
    for (const JsonValue& item : v->items()) out.push_back(TRY(expr_read(item)));
    return out;
}

const std::vector<JsonValue>& array_items(const JsonValue& obj, std::string_view key) {
    // Static because the result is a reference; otherwise it refers into obj and lasts only as
    // long as obj does.
    static const std::vector<JsonValue> kNone;
    const JsonValue* v = member(obj, key);
    return v && v->is_array() ? v->items() : kNone;
}

}  // namespace wy::pack_fields
