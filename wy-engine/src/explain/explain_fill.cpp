// Filling one template, slot by slot, left to right.
#include "explain/explain.hpp"

namespace wy {

namespace {

constexpr std::string_view kKinds[] = {"in", "out", "val", "unit"};

bool is_name_start(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool is_name_char(char c) { return is_name_start(c) || (c >= '0' && c <= '9'); }

const JsonValue& member_object(const JsonValue& context, std::string_view key) {
    static const JsonValue kEmpty = JsonValue::object();
    const JsonValue* m = context.is_object() ? context.find(key) : nullptr;
    return m && m->is_object() ? *m : kEmpty;
}

// "" for an absent or null unit, the string, or any other value's JSON text; "1" is no unit.
std::string unit_text(const JsonValue& entry) {
    const JsonValue* u = entry.find("unit");
    std::string text;
    if (u && u->is_string()) text = u->as_string();
    else if (u && !u->is_null()) text = json_write(*u);
    return text == "1" ? std::string() : text;
}

}  // namespace

std::optional<ExplainSlot> explain_parse_slot(std::string_view after_brace) {
    size_t colon = after_brace.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view kind = after_brace.substr(0, colon);
    bool known = false;
    for (std::string_view k : kKinds) known = known || k == kind;
    if (!known) return std::nullopt;
    size_t close = after_brace.find('}', colon + 1);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view name = after_brace.substr(colon + 1, close - colon - 1);
    if (name.empty() || !is_name_start(name[0])) return std::nullopt;
    for (char c : name)
        if (!is_name_char(c)) return std::nullopt;
    return ExplainSlot{std::string(kind), std::string(name), close + 1};
}

std::optional<std::string> explain_fill(std::string_view t, const JsonValue& context) {
    const JsonValue& inputs = member_object(context, "inputs");
    const JsonValue& outputs = member_object(context, "outputs");
    std::string out;
    out.reserve(t.size() + 32);
    bool resolved = true;
    size_t pos = 0;
    for (;;) {
        size_t brace = t.find('{', pos);
        if (brace == std::string_view::npos) {
            out.append(t.substr(pos));
            return resolved ? std::optional<std::string>(std::move(out)) : std::nullopt;
        }
        out.append(t.substr(pos, brace - pos));
        auto slot = explain_parse_slot(t.substr(brace + 1));
        if (!slot) {
            out.push_back('{');  // an ordinary character
            pos = brace + 1;
            continue;
        }
        pos = brace + 1 + slot->length;

        const JsonValue* entry = nullptr;
        if (slot->kind == "in") {
            entry = inputs.find(slot->name);
        } else if (slot->kind == "out") {
            entry = outputs.find(slot->name);
        } else {
            entry = outputs.find(slot->name);
            if (!entry) entry = inputs.find(slot->name);
        }
        if (!entry || !entry->is_object()) {
            resolved = false;
            continue;
        }
        std::string unit = unit_text(*entry);
        if (slot->kind == "unit") {
            if (unit.empty()) resolved = false;
            out += unit;
            continue;
        }
        const JsonValue* value = entry->find("value");
        auto rendered = value ? explain_render_value_shown(*value) : std::nullopt;
        if (!rendered) {
            resolved = false;
            continue;
        }
        out += *rendered;
        if (!unit.empty()) out += " " + unit;
    }
}

}  // namespace wy
