// The answer's JSON text and the Python-like text of JSON values in messages.
#include "num/int_text.hpp"
#include <algorithm>
#include <cmath>
#include <limits>

#include "answer/answer.hpp"
#include "num/number_text.hpp"
#include "py/text.hpp"
#include "units/decimal_literal.hpp"

namespace wy {

namespace {

// JSON has no NaN or infinity, so a non-finite number is written as null, just like an unset one.
void write_double_or_null(std::string& out, const std::optional<double>& v) {
    if (v && std::isfinite(*v)) out += num_json_float(*v);
    else out += "null";
}

// Starts with a comma, so it may only be called once the object holds a member; the outcome is
// therefore written by hand.
void write_member_name(std::string& out, std::string_view key) {
    out.push_back(',');
    json_quote_to(out, key);
    out.push_back(':');
}

}  // namespace

namespace {

// Appends the Python-like text of v, stopping once `out` passes max_bytes bytes.
void write_value_text(std::string& out, const JsonValue& v, size_t max_bytes) {
    switch (v.type()) {
        case JsonValue::Type::Null: out += "None"; return;
        case JsonValue::Type::Bool: out += v.as_bool() ? "True" : "False"; return;
        case JsonValue::Type::Number: {
            // Integers are tried first because a double would round long ones: 9007199254740993
            // would come out ending in 2. Numbers that do not parse as int64 go through a double
            // below.
            if (auto i = num_parse_int64(v.number_text())) {
                out += std::to_string(*i);
                return;
            }
            auto d = decimal_literal_value(v.number_text());
            // A text that cannot be read, or reads as infinite, is shown as NaN instead of
            // failing, since this only serves messages.
            out += num_float_repr(d && std::isfinite(*d) ? *d : std::numeric_limits<double>::quiet_NaN());
            return;
        }
        // The text gets just the bytes still left. The min keeps the unsigned subtraction from
        // wrapping: with a limit of 10 and 13 bytes written it gives 0, not a huge number.
        case JsonValue::Type::String: out += py_str_repr(v.as_string(), max_bytes - std::min(max_bytes, out.size())); return;
        case JsonValue::Type::Array: {
            out += "[";
            bool first = true;
            // `out` is shared by all nesting levels, so once an inner value passes the limit, each
            // enclosing list or object stops after it too. The closing bracket is left off then,
            // which keeps the result a prefix: [1, 2, 3] with a limit of 4 gives "[1, 2".
            bool whole = json_each_item(v, [&](const JsonValue& item) {
                if (!first) out += ", ";
                first = false;
                write_value_text(out, item, max_bytes);
                return out.size() <= max_bytes;
            });
            if (whole) out += "]";
            return;
        }
        case JsonValue::Type::Object: {
            out += "{";
            bool first = true;
            // The size is tested only after a whole member, so a key that already passes the limit
            // is still followed by its colon and the start of its value. The result can thus be
            // longer than `max_bytes`; a caller needing an exact length must cut it.
            bool whole = json_each_member(v, [&](const std::string& key, const JsonValue& member) {
                if (!first) out += ", ";
                first = false;
                out += py_str_repr(key, max_bytes - std::min(max_bytes, out.size()));
                out += ": ";
                write_value_text(out, member, max_bytes);
                return out.size() <= max_bytes;
            });
            if (whole) out += "}";
            return;
        }
    }
}

}  // namespace

// npos is the largest size_t, so the size test never stops the writing and the text comes out
// whole.
std::string json_value_text(const JsonValue& v) { return json_value_text(v, std::string::npos); }

std::string json_value_text(const JsonValue& v, size_t max_bytes) {
    std::string out;
    write_value_text(out, v, max_bytes);
    return out;
}

std::string answer_compute_json_text(const Answer& a) {
    // Members are appended in a fixed order straight into one string. The first four are written
    // unconditionally, which also guarantees the comma of each later member something to follow.
    std::string out = "{\"outcome\":";
    json_quote_to(out, a.outcome);
    write_member_name(out, "message");
    json_quote_to(out, a.message);
    write_member_name(out, "value");
    write_double_or_null(out, a.value);
    write_member_name(out, "unit");
    // An empty unit is still a set one and is written as "", so readers can tell a result without
    // a unit from an answer that never had one.
    if (a.unit) json_quote_to(out, *a.unit);
    else out += "null";
    if (a.solved_for) {
        write_member_name(out, "solved_for");
        json_quote_to(out, *a.solved_for);
    }
    // Written as an array of [name, number] pairs, not as an object, so the order is kept and a
    // repeated name would not clash. A NaN gives a pair such as ["m",null].
    if (!a.si.empty()) {
        write_member_name(out, "si");
        out.push_back('[');
        for (size_t i = 0; i < a.si.size(); ++i) {
            if (i) out.push_back(',');
            out.push_back('[');
            json_quote_to(out, a.si[i].first);
            out.push_back(',');
            write_double_or_null(out, a.si[i].second);
            out.push_back(']');
        }
        out.push_back(']');
    }
    // Each entry is a triple of name, value and unit. The value is written as the JSON it is, so
    // lists and texts appear here even when the "value" member above is null.
    if (!a.values.empty()) {
        write_member_name(out, "values");
        out.push_back('[');
        for (size_t i = 0; i < a.values.size(); ++i) {
            if (i) out.push_back(',');
            out.push_back('[');
            json_quote_to(out, a.values[i].name);
            out.push_back(',');
            json_write_to(out, a.values[i].value);
            out.push_back(',');
            json_quote_to(out, a.values[i].unit);
            out.push_back(']');
        }
        out.push_back(']');
    }
    if (a.target) {
        write_member_name(out, "target");
        json_quote_to(out, *a.target);
    }
    // For plain texts, empty stands for unset: the member is dropped, so a reader cannot tell the
    // two apart.
    if (!a.phrase.empty()) {
        write_member_name(out, "phrase");
        json_quote_to(out, a.phrase);
    }
    if (!a.assumptions.empty()) {
        write_member_name(out, "assumptions");
        out.push_back('[');
        for (size_t i = 0; i < a.assumptions.size(); ++i) {
            if (i) out.push_back(',');
            json_quote_to(out, a.assumptions[i]);
        }
        out.push_back(']');
    }
    if (!a.name.empty()) {
        write_member_name(out, "name");
        json_quote_to(out, a.name);
    }
    if (!a.equation.empty()) {
        write_member_name(out, "equation");
        json_quote_to(out, a.equation);
    }
    out.push_back('}');
    return out;
}

}  // namespace wy
