#pragma once
// The strict record reader over a parsed JSON tree, shared by the catalog and
// descriptor readers. Every function returns false after recording the first
// error in the StrictReader; the caller returns false at once, so the error
// that stops a read is always the first one met.
//
// A record declares its field names; take_fields finds each declared field's
// value (null pointer when absent), skips undeclared members whatever they
// hold, and refuses a declared field that appears twice:
//
//   fields {"name","caps"} over {"name":"A","x":1,"x":2,"caps":[]}  -> ok
//   fields {"name","caps"} over {"name":"A","name":"B","caps":[]}   -> "duplicate field `name`"
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/data.hpp"
#include "json/json.hpp"

namespace velmor {

class StrictReader {
public:
    bool fail(std::string message) {
        error_ = std::move(message);
        return false;
    }
    const std::string& error() const { return error_; }

    // "invalid type: {what v is}, expected {expected}".
    bool wrong_type(const wy::JsonValue& v, std::string_view expected);

private:
    std::string error_;
};

// The declared fields' values of one record, by the index of the name.
template <size_t N>
using FieldValues = std::array<const wy::JsonValue*, N>;

bool take_fields_into(StrictReader& r, const wy::JsonValue& record, const std::string_view* names,
                      const wy::JsonValue** values, size_t count, std::string_view expected);

template <size_t N>
bool take_fields(StrictReader& r, const wy::JsonValue& record, const std::array<std::string_view, N>& names,
                 FieldValues<N>& values, std::string_view expected) {
    return take_fields_into(r, record, names.data(), values.data(), N, expected);
}

// ---- values ----
bool read_string(StrictReader& r, const wy::JsonValue& v, std::string& out);
bool read_u8(StrictReader& r, const wy::JsonValue& v, uint8_t& out);
bool read_any(StrictReader& r, const wy::JsonValue& v, wy::JsonValue& out);

// An array of exactly N strings.
template <size_t N>
bool read_string_tuple(StrictReader& r, const wy::JsonValue& v, std::array<std::string, N>& out,
                       std::string_view expected) {
    if (!v.is_array()) return r.wrong_type(v, expected);
    if (v.items().size() != N)
        return r.fail("invalid length " + std::to_string(v.items().size()) + ", expected " + std::string(expected));
    for (size_t i = 0; i < N; ++i)
        if (!read_string(r, v.items()[i], out[i])) return false;
    return true;
}

template <class T, class ReadItem>
bool read_list(StrictReader& r, const wy::JsonValue& v, std::vector<T>& out, ReadItem read_item) {
    if (!v.is_array()) return r.wrong_type(v, "a sequence");
    out.clear();
    out.reserve(v.items().size());
    for (const wy::JsonValue& item : v.items()) {
        T t{};
        if (!read_item(r, item, t)) return false;
        out.push_back(std::move(t));
    }
    return true;
}

// A key-to-record map: a repeated key replaces the earlier entry.
template <class T, class ReadItem>
bool read_map(StrictReader& r, const wy::JsonValue& v, KeyMap<T>& out, ReadItem read_item) {
    if (!v.is_object()) return r.wrong_type(v, "a map");
    out.clear();
    for (const auto& [key, value] : v.members()) {
        T t{};
        if (!read_item(r, value, t)) return false;
        out.insert_or_assign(key, std::move(t));
    }
    return true;
}

// ---- fields by presence ----

// Absent: "missing field `{name}`".
template <class T, class ReadValue>
bool required_field(StrictReader& r, const wy::JsonValue* v, std::string_view name, T& out, ReadValue read) {
    if (!v) return r.fail("missing field `" + std::string(name) + "`");
    return read(r, *v, out);
}

// Absent: the default already in `out`; present (null included) must read.
template <class T, class ReadValue>
bool defaulted_field(StrictReader& r, const wy::JsonValue* v, T& out, ReadValue read) {
    return !v || read(r, *v, out);
}

// Absent or null: none.
template <class T, class ReadValue>
bool optional_field(StrictReader& r, const wy::JsonValue* v, std::optional<T>& out, ReadValue read) {
    out.reset();
    if (!v || v->is_null()) return true;
    T t{};
    if (!read(r, *v, t)) return false;
    out = std::move(t);
    return true;
}

}  // namespace velmor
