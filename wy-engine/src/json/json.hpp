#pragma once
// The engine's JSON value: objects keep their members in order (duplicates
// included, so a strict reader can refuse them) and numbers keep their exact
// text, so "2.50" and a 30-digit integer survive a round trip unchanged.
//
//   json_parse("{\"n\": 2.50}")  -> object with one member "n", number text "2.50"
//   json_parse("[1")             -> error "EOF while parsing a list at line 1 column 3"
//   json_parse("1e400")          -> number text "1e400" (no range is imposed on numbers)
//
// A reader given a budget of kept items (JsonReadLimits) keeps a long array or
// object as its first items plus the place in the source text where the rest
// begin: a 10 MB array of numbers then costs the text, not a tree thirty times
// its size. Its items() or members() are only the kept ones; json_each_item and
// json_each_member reach them all.
//
// A long array of whole numbers can also be held packed, 8 bytes a number
// instead of a value each (JsonValue::integers, or a reader asked to pack):
// its text and its equality are those of the same numbers held as values, and
// json_each_item reaches them as number values, but items() holds none.
//
//   JsonValue::integers({3, -1, 40})  -> writes [3,-1,40]; equal to the array
//                                         of the numbers 3, -1 and 40
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace wy {

struct JsonReadLimits {
    // Array items and object members kept in memory, counted over the whole
    // value read. Once they are spent, each further array or object keeps none;
    // the rest are still checked and counted, and read again on demand. The
    // outermost object keeps all its members whatever the budget.
    size_t kept_items = std::numeric_limits<size_t>::max();
    // An array of at least this many items, every one a whole number in 64 bits
    // written as JsonValue::number(int64_t) writes it (no "+", no leading zero,
    // no "-0", no point or exponent), is held packed; its items count nothing
    // against kept_items.
    size_t packed_integers_from = std::numeric_limits<size_t>::max();
};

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
    // The array of these whole numbers, held packed (see the top of this file).
    static JsonValue integers(std::vector<int64_t> values);
    static JsonValue object(std::vector<Member> members = {});

    Type type() const { return type_; }
    bool is_null() const { return type_ == Type::Null; }
    bool is_bool() const { return type_ == Type::Bool; }
    bool is_number() const { return type_ == Type::Number; }
    bool is_string() const { return type_ == Type::String; }
    bool is_array() const { return type_ == Type::Array; }
    bool is_object() const { return type_ == Type::Object; }

    bool as_bool() const { return bool_; }
    const std::string& number_text() const { return text(); }  // Number only
    const std::string& as_string() const { return text(); }    // String only

    // Array only: the items kept in memory, which are all of them unless the
    // array was read under JsonReadLimits (see items_complete). Any other
    // value has none; a null takes the items it is given, as an array would.
    const std::vector<JsonValue>& items() const {
        if (const auto* items = std::get_if<std::vector<JsonValue>>(&data_)) return *items;
        return no_items();
    }
    std::vector<JsonValue>& items();
    // Array or object: all items or members, kept or not.
    size_t item_count() const;
    // Array or object: false when the reader kept only the first ones, or the
    // numbers are held packed.
    bool items_complete() const { return !unread_; }
    // Array only: the numbers of a packed array, else nullptr.
    const std::vector<int64_t>* packed_integers() const;
    // Object only: the members kept in memory (see items()).
    const std::vector<Member>& members() const {
        if (const auto* members = std::get_if<std::vector<Member>>(&data_)) return *members;
        return no_members();
    }
    std::vector<Member>& members();

    // First kept member named `key`, or nullptr (also for a value that is no
    // object). Every member is kept but in an object read under JsonReadLimits
    // below the outermost one.
    const JsonValue* find(std::string_view key) const;
    // Ordered insert: replaces the value of the first member named `key` in place,
    // or appends a new member.
    void set(std::string key, JsonValue value);
    // Appends an item; a packed array first turns its numbers into values.
    void push_back(JsonValue value);

    // True when some object in the tree has two members with the same key.
    bool has_duplicate_keys() const;

    // Structural equality; numbers compare by their text.
    friend bool operator==(const JsonValue& a, const JsonValue& b);

private:
    friend class JsonReader;
    // The items (or members) a value holds other than as values: where those
    // it did not keep stand in the text it was read from, or, with no source,
    // the packed numbers of the whole array. Shared by copies, never changed.
    struct Unread {
        std::shared_ptr<const std::string> source;
        size_t resume_at = 0;  // byte offset of the first one not kept
        size_t count = 0;      // all of them
        JsonReadLimits limits;
        std::vector<int64_t> integers;  // the packed numbers, when source is null
    };

    const std::string& text() const {
        if (const auto* text = std::get_if<std::string>(&data_)) return *text;
        return no_text();
    }
    static const std::string& no_text();
    static const std::vector<JsonValue>& no_items();
    static const std::vector<Member>& no_members();

    // A value holds only what its type uses: a document of many small values
    // costs a third less than with room for all three.
    Type type_ = Type::Null;
    bool bool_ = false;
    std::variant<std::string, std::vector<JsonValue>, std::vector<Member>> data_;  // text, items or members
    std::shared_ptr<const Unread> unread_;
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
// than 512 levels is refused rather than risking the stack. The whole text is
// checked whatever the limits; they only bound what is kept.
JsonParseResult json_parse(std::string_view text);
JsonParseResult json_parse(std::string_view text, const JsonReadLimits& limits);

// Calls `each` on every item of an array in order: the kept ones, then the
// others read again from the source one at a time (each under the same limits).
// Stops when `each` returns false, and then returns false.
bool json_each_item(const JsonValue& array, const std::function<bool(const JsonValue&)>& each);
// The same for the members of an object, in order.
bool json_each_member(const JsonValue& object,
                      const std::function<bool(const std::string&, const JsonValue&)>& each);

// Compact text: no spaces, members in order, numbers as their kept text,
// strings with '"', '\\' and control characters escaped, other characters raw.
std::string json_write(const JsonValue& v);
void json_write_to(std::string& out, const JsonValue& v);
// A JSON string literal of the text (quotes included).
std::string json_quote(std::string_view s);
void json_quote_to(std::string& out, std::string_view s);

}  // namespace wy
