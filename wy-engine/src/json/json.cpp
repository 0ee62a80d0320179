// The JSON value and its compact writer; the reader is in reader.cpp.
#include "json/json.hpp"

#include <charconv>
#include <cstdio>
#include <unordered_set>

#include "memory/large_buffer.hpp"
#include "text/utf8.hpp"

namespace wy {

JsonValue JsonValue::boolean(bool b) {
    JsonValue v;
    v.type_ = Type::Bool;
    v.bool_ = b;
    return v;
}

JsonValue JsonValue::number(std::string text) {
    JsonValue v;
    v.type_ = Type::Number;
    v.data_ = std::move(text);
    return v;
}

JsonValue JsonValue::number(int64_t n) { return number(std::to_string(n)); }

JsonValue JsonValue::string(std::string s) {
    JsonValue v;
    v.type_ = Type::String;
    v.data_ = std::move(s);
    return v;
}

JsonValue JsonValue::array(std::vector<JsonValue> items) {
    JsonValue v;
    v.type_ = Type::Array;
    v.data_ = std::move(items);
    return v;
}

JsonValue JsonValue::integers(std::vector<int64_t> values) {
    JsonValue v;
    v.type_ = Type::Array;
    const size_t count = values.size();
    v.unread_ = std::make_shared<const Unread>(Unread{nullptr, 0, count, JsonReadLimits{}, std::move(values)});
    return v;
}

JsonValue JsonValue::object(std::vector<Member> members) {
    JsonValue v;
    v.type_ = Type::Object;
    v.data_ = std::move(members);
    return v;
}

size_t JsonValue::item_count() const {
    if (unread_) return unread_->count;
    return type_ == Type::Object ? members().size() : items().size();
}

const std::string& JsonValue::no_text() {
    static const std::string none;
    return none;
}

const std::vector<JsonValue>& JsonValue::no_items() {
    static const std::vector<JsonValue> none;
    return none;
}

const std::vector<JsonValue::Member>& JsonValue::no_members() {
    static const std::vector<Member> none;
    return none;
}

// A null becomes the container it is given; any other value than an array
// (or an object) has no items (members) to change, and what is added to them
// is dropped, as no reader of that value would ever see it.
std::vector<JsonValue>& JsonValue::items() {
    if (auto* items = std::get_if<std::vector<JsonValue>>(&data_)) return *items;
    if (type_ == Type::Null || type_ == Type::Array) return data_.emplace<std::vector<JsonValue>>();
    static thread_local std::vector<JsonValue> none;
    none.clear();
    return none;
}

std::vector<JsonValue::Member>& JsonValue::members() {
    if (auto* members = std::get_if<std::vector<Member>>(&data_)) return *members;
    if (type_ == Type::Null || type_ == Type::Object) return data_.emplace<std::vector<Member>>();
    static thread_local std::vector<Member> none;
    none.clear();
    return none;
}

const std::vector<int64_t>* JsonValue::packed_integers() const {
    return type_ == Type::Array && unread_ && !unread_->source ? &unread_->integers : nullptr;
}

void JsonValue::push_back(JsonValue value) {
    if (const std::vector<int64_t>* packed = packed_integers()) {
        std::vector<JsonValue> numbers;
        numbers.reserve(packed->size() + 1);
        for (int64_t n : *packed) numbers.push_back(number(n));
        unread_.reset();  // holds the packed numbers: copied out first
        data_ = std::move(numbers);
    }
    items().push_back(std::move(value));
}

const JsonValue* JsonValue::find(std::string_view key) const {
    if (type_ != Type::Object) return nullptr;
    for (const auto& m : members())
        if (m.first == key) return &m.second;
    return nullptr;
}

void JsonValue::set(std::string key, JsonValue value) {
    for (auto& m : members()) {
        if (m.first == key) {
            m.second = std::move(value);
            return;
        }
    }
    members().emplace_back(std::move(key), std::move(value));
}

bool JsonValue::has_duplicate_keys() const {
    if (type_ == Type::Array) {
        if (packed_integers()) return false;  // numbers only
        return !json_each_item(*this, [](const JsonValue& i) { return !i.has_duplicate_keys(); });
    } else if (type_ == Type::Object) {
        // Hashed, so an object with many members is not quadratic.
        std::unordered_set<std::string> seen;
        seen.reserve(members().size());
        return !json_each_member(*this, [&](const std::string& key, const JsonValue& value) {
            return seen.insert(key).second && !value.has_duplicate_keys();
        });
    }
    return false;
}

bool operator==(const JsonValue& a, const JsonValue& b) {
    if (a.type_ != b.type_) return false;
    switch (a.type_) {
        case JsonValue::Type::Null: return true;
        case JsonValue::Type::Bool: return a.bool_ == b.bool_;
        case JsonValue::Type::Number:
        case JsonValue::Type::String: return a.text() == b.text();
        case JsonValue::Type::Array:
            if (a.packed_integers() && b.packed_integers()) return *a.packed_integers() == *b.packed_integers();
            // A value cut short compares by its whole text: rare, and never on a hot path.
            if (a.unread_ || b.unread_) return json_write(a) == json_write(b);
            return a.items() == b.items();
        case JsonValue::Type::Object:
            if (a.unread_ || b.unread_) return json_write(a) == json_write(b);
            return a.members() == b.members();
    }
    return false;
}

std::string JsonParseError::describe() const {
    if (line == 0) return message;
    return message + " at line " + std::to_string(line) + " column " + std::to_string(column);
}

void json_quote_to(std::string& out, std::string_view s) {
    // What is written is UTF-8 whatever bytes the text holds: a byte that begins
    // no well-formed character is written as U+FFFD, so a strict reader takes it.
    if (!utf8_valid(s)) {
        const std::string valid = utf8_sanitize(s);
        json_quote_to(out, valid);
        return;
    }
    out.push_back('"');
    // Most bytes are written as they are: each stretch of them is appended at once.
    size_t plain = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(s.data() + plain, i - plain);
        plain = i + 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default: {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            }
        }
    }
    out.append(s.data() + plain, s.size() - plain);
    out.push_back('"');
}

std::string json_quote(std::string_view s) {
    std::string out;
    json_quote_to(out, s);
    return out;
}

namespace {

size_t decimal_length(int64_t n) {
    uint64_t u = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    size_t length = n < 0 ? 2 : 1;
    for (; u >= 10; u /= 10) ++length;
    return length;
}

// A packed array may hold millions of numbers: its text is measured first and
// written in place, so the output is not copied each time it outgrows its
// buffer. The slack keeps the few members that usually follow from growing it
// once more.
void write_packed(std::string& out, const std::vector<int64_t>& numbers) {
    size_t length = 2 + (numbers.empty() ? 0 : numbers.size() - 1);
    for (int64_t n : numbers) length += decimal_length(n);
    const size_t at = out.size();
    reserve_large(out, at + length + 4096);
    out.resize(at + length);
    char* p = out.data() + at;
    char* const end = p + length;
    *p++ = '[';
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i) *p++ = ',';
        p = std::to_chars(p, end, numbers[i]).ptr;
    }
    *p = ']';
}

}  // namespace

void json_write_to(std::string& out, const JsonValue& v) {
    switch (v.type()) {
        case JsonValue::Type::Null: out += "null"; break;
        case JsonValue::Type::Bool: out += v.as_bool() ? "true" : "false"; break;
        case JsonValue::Type::Number: out += v.number_text(); break;
        case JsonValue::Type::String: json_quote_to(out, v.as_string()); break;
        case JsonValue::Type::Array: {
            if (const std::vector<int64_t>* packed = v.packed_integers()) {
                write_packed(out, *packed);
                break;
            }
            out.push_back('[');
            bool first = true;
            json_each_item(v, [&](const JsonValue& i) {
                if (!first) out.push_back(',');
                first = false;
                json_write_to(out, i);
                return true;
            });
            out.push_back(']');
            break;
        }
        case JsonValue::Type::Object: {
            out.push_back('{');
            bool first = true;
            json_each_member(v, [&](const std::string& k, const JsonValue& m) {
                if (!first) out.push_back(',');
                first = false;
                json_quote_to(out, k);
                out.push_back(':');
                json_write_to(out, m);
                return true;
            });
            out.push_back('}');
            break;
        }
    }
}

std::string json_write(const JsonValue& v) {
    std::string out;
    json_write_to(out, v);
    return out;
}

}  // namespace wy
