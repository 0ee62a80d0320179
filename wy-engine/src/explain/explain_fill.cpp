// Filling one template, slot by slot, left to right.
#include "explain/explain.hpp"

#include <vector>

namespace wy {

namespace {

constexpr std::string_view kKinds[] = {"in", "out", "val", "unit", "if", "one", "given", "else", "end"};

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

// Whether a value reads as "yes" for a condition: true, a number other than
// 0, a non-empty text, list or object. False, 0, null and the empty ones do not.
bool holds(const JsonValue& v) {
    switch (v.type()) {
        case JsonValue::Type::Null: return false;
        case JsonValue::Type::Bool: return v.as_bool();
        case JsonValue::Type::Number: {
            const std::string& t = v.number_text();
            const size_t mantissa_end = t.find_first_of("eE");
            return t.substr(0, mantissa_end).find_first_of("123456789") != std::string::npos;
        }
        case JsonValue::Type::String: return !v.as_string().empty();
        case JsonValue::Type::Array:
        case JsonValue::Type::Object: return v.item_count() > 0;
    }
    return false;
}

// Whether a value is the count one, which takes the singular ("1 way", "1 edge"):
// the number 1, written "1" or with zeros after a point ("1.0").
bool is_one(const JsonValue& v) {
    if (!v.is_number()) return false;
    const std::string& t = v.number_text();
    return t == "1" || (t.size() > 2 && t.compare(0, 2, "1.") == 0 && t.find_first_not_of('0', 2) == std::string::npos);
}

bool opens_condition(std::string_view kind) { return kind == "if" || kind == "one" || kind == "given"; }

// One open condition: its name, whether the text around it is written, what
// the condition gave, and whether its "else" part has begun.
struct Branch {
    std::string name;
    bool outer_written = true;
    bool condition = false;
    bool in_else = false;

    bool written() const { return outer_written && condition != in_else; }
};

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
    std::vector<Branch> open;  // the conditions around the current place, innermost last
    auto written = [&] { return open.empty() || open.back().written(); };
    size_t pos = 0;
    for (;;) {
        size_t brace = t.find('{', pos);
        if (brace == std::string_view::npos) {
            if (written()) out.append(t.substr(pos));
            // A condition left open is a template written wrong: no text.
            return resolved && open.empty() ? std::optional<std::string>(std::move(out)) : std::nullopt;
        }
        if (written()) out.append(t.substr(pos, brace - pos));
        auto slot = explain_parse_slot(t.substr(brace + 1));
        if (!slot) {
            if (written()) out.push_back('{');  // an ordinary character
            pos = brace + 1;
            continue;
        }
        pos = brace + 1 + slot->length;

        // "{else:x}" and "{end:x}" close the innermost open condition of the same
        // name; any other order is a template written wrong.
        if (slot->kind == "else" || slot->kind == "end") {
            if (open.empty() || open.back().name != slot->name || (slot->kind == "else" && open.back().in_else))
                return std::nullopt;
            if (slot->kind == "else") open.back().in_else = true;
            else open.pop_back();
            continue;
        }
        if (!written()) {
            // Nothing inside a part that is not written is filled: a null there
            // (the counterexample of an equivalence that holds) spoils nothing.
            if (opens_condition(slot->kind)) open.push_back(Branch{slot->name, false});
            continue;
        }

        const JsonValue* entry = nullptr;
        if (slot->kind == "in") {
            entry = inputs.find(slot->name);
        } else if (slot->kind == "out") {
            entry = outputs.find(slot->name);
        } else {
            entry = outputs.find(slot->name);
            if (!entry) entry = inputs.find(slot->name);
        }
        const JsonValue* value = entry && entry->is_object() ? entry->find("value") : nullptr;
        if (opens_condition(slot->kind)) {
            // A name the context lacks is an optional input left empty: it takes
            // its default (none, 0 or false), which holds as neither, and is not given.
            if (entry && !value) resolved = false;
            const bool condition = slot->kind == "given" ? value != nullptr
                                   : value && (slot->kind == "if" ? holds(*value) : is_one(*value));
            open.push_back(Branch{slot->name, true, condition});
            continue;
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
