#pragma once
// The engine's JSON value: objects keep their members in order (duplicates
// included, so a strict reader can refuse them) and numbers keep their exact
// text, so "2.50" and a 30-digit integer survive a round trip unchanged.
//
//   json_parse("{\"n\": 2.50}")  -> object with one member "n", number text "2.50"
//   json_parse("[1")             -> error "EOF while parsing a list at line 1 column 3"
//   json_parse("1e400")          -> number text "1e400" (no range is imposed on numbers)
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wy {

class JsonValue {
public:
    enum class Type : uint8_t { Null, Bool, Number, String, Array, Object };
    using Member = std::pair<std::string, JsonValue>;

    JsonValue() = default;  // null
    static JsonValue null() { return JsonValue(); }
    static JsonValue boolean(bool b);
    static JsonValue number(std::string text);  // text must be a JSON number
    static JsonValue number(int64_t v);
    static JsonValue string(std::string s);
    static JsonValue array(std::vector<JsonValue> items = {});
    static JsonValue object(std::vector<Member> members = {});

    Type type() const { return type_; }
    bool is_null() const { return type_ == Type::Null; }
    bool is_bool() const { return type_ == Type::Bool; }
    bool is_number() const { return type_ == Type::Number; }
    bool is_string() const { return type_ == Type::String; }
    bool is_array() const { return type_ == Type::Array; }
    bool is_object() const { return type_ == Type::Object; }

    bool as_bool() const { return bool_; }
    const std::string& number_text() const { return text_; }  // Number only
    const std::string& as_string() const { return text_; }    // String only

    const std::vector<JsonValue>& items() const { return items_; }  // Array only
    std::vector<JsonValue>& items() { return items_; }
    const std::vector<Member>& members() const { return members_; }  // Object only
    std::vector<Member>& members() { return members_; }

    // First member named `key`, or nullptr (also for a value that is no object).
    const JsonValue* find(std::string_view key) const;
    // Ordered insert: replaces the value of the first member named `key` in place,
    // or appends a new member.
    void set(std::string key, JsonValue value);
    void push_back(JsonValue value) { items_.push_back(std::move(value)); }

    // True when some object in the tree has two members with the same key.
    bool has_duplicate_keys() const;

    // Structural equality; numbers compare by their text.
    friend bool operator==(const JsonValue& a, const JsonValue& b);

private:
    Type type_ = Type::Null;
    bool bool_ = false;
    std::string text_;
    std::vector<JsonValue> items_;
    std::vector<Member> members_;
};

struct JsonParseError {
    std::string message;  // the reader's description, e.g. "EOF while parsing a value"
    size_t line = 0;      // 1-based; 0 when unknown
    size_t column = 0;    // 1-based, in characters of the line
    // "{message} at line {line} column {column}" (the position left out when unknown)
    std::string describe() const;
};

struct JsonParseResult {
    std::optional<JsonValue> value;
    JsonParseError error;
    bool ok() const { return value.has_value(); }
};

// Reads exactly one JSON value (white space may surround it). Nesting deeper
// than 512 levels is refused rather than risking the stack.
JsonParseResult json_parse(std::string_view text);

// Compact text: no spaces, members in order, numbers as their kept text,
// strings with '"', '\\' and control characters escaped, other characters raw.
std::string json_write(const JsonValue& v);
void json_write_to(std::string& out, const JsonValue& v);
// A JSON string literal of the text (quotes included).
std::string json_quote(std::string_view s);
void json_quote_to(std::string& out, std::string_view s);

}  // namespace wy
