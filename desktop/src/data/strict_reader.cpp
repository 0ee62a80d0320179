// The strict record reader's field collection and its scalar values.
#include "data/strict_reader.hpp"

namespace velmor {

namespace {

// How an error names the value it got; a long text is cut so a message stays a line.
std::string describe(const wy::JsonValue& v) {
    constexpr size_t kShown = 40;
    auto cut = [](const std::string& s) { return s.size() <= kShown ? s : s.substr(0, kShown) + "..."; };
    switch (v.type()) {
        case wy::JsonValue::Type::Null: return "null";
        case wy::JsonValue::Type::Bool: return v.as_bool() ? "boolean `true`" : "boolean `false`";
        case wy::JsonValue::Type::Number: return "number `" + cut(v.number_text()) + "`";
        case wy::JsonValue::Type::String: return "string " + wy::json_quote(cut(v.as_string()));
        case wy::JsonValue::Type::Array: return "sequence";
        case wy::JsonValue::Type::Object: return "map";
    }
    return "value";
}

}  // namespace

bool StrictReader::wrong_type(const wy::JsonValue& v, std::string_view expected) {
    return fail("invalid type: " + describe(v) + ", expected " + std::string(expected));
}

bool take_fields_into(StrictReader& r, const wy::JsonValue& record, const std::string_view* names,
                      const wy::JsonValue** values, size_t count, std::string_view expected) {
    if (!record.is_object()) return r.wrong_type(record, expected);
    for (size_t i = 0; i < count; ++i) values[i] = nullptr;
    for (const auto& [key, value] : record.members()) {
        for (size_t i = 0; i < count; ++i) {
            if (key != names[i]) continue;
            if (values[i]) return r.fail("duplicate field `" + key + "`");
            values[i] = &value;
            break;
        }
        // A key no name matched is undeclared: skipped, however often it repeats.
    }
    return true;
}

bool read_string(StrictReader& r, const wy::JsonValue& v, std::string& out) {
    if (!v.is_string()) return r.wrong_type(v, "a string");
    out = v.as_string();
    return true;
}

bool read_u8(StrictReader& r, const wy::JsonValue& v, uint8_t& out) {
    constexpr std::string_view kExpected = "an integer from 0 to 255";
    if (!v.is_number()) return r.wrong_type(v, kExpected);
    // JSON integers carry no leading zeros, so a digit-only text of at most three
    // digits is the whole test; a sign, fraction or exponent refuses the value.
    const std::string& t = v.number_text();
    bool digits = !t.empty() && t.size() <= 3;
    unsigned value = 0;
    for (char c : t) {
        digits = digits && c >= '0' && c <= '9';
        if (digits) value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (!digits || value > 255) return r.fail("invalid value: " + describe(v) + ", expected " + std::string(kExpected));
    out = static_cast<uint8_t>(value);
    return true;
}

bool read_any(StrictReader&, const wy::JsonValue& v, wy::JsonValue& out) {
    out = v;
    return true;
}

}  // namespace velmor
