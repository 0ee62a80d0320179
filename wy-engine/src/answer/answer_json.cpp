// The answer's JSON text and the Python-like text of JSON values in messages.
#include "num/int_text.hpp"
#include <cmath>
#include <limits>

#include "answer/answer.hpp"
#include "num/number_text.hpp"
#include "py/text.hpp"
#include "units/decimal_literal.hpp"

namespace wy {

namespace {

void write_double_or_null(std::string& out, const std::optional<double>& v) {
    if (v && std::isfinite(*v)) out += num_json_float(*v);
    else out += "null";
}

void write_member_name(std::string& out, std::string_view key) {
    out.push_back(',');
    json_quote_to(out, key);
    out.push_back(':');
}

}  // namespace

std::string json_value_text(const JsonValue& v) {
    switch (v.type()) {
        case JsonValue::Type::Null: return "None";
        case JsonValue::Type::Bool: return v.as_bool() ? "True" : "False";
        case JsonValue::Type::Number: {
            if (auto i = num_parse_int64(v.number_text())) return std::to_string(*i);
            auto d = decimal_literal_value(v.number_text());
            return num_float_repr(d && std::isfinite(*d) ? *d : std::numeric_limits<double>::quiet_NaN());
        }
        case JsonValue::Type::String: return py_str_repr(v.as_string());
        case JsonValue::Type::Array: {
            std::string out = "[";
            for (size_t i = 0; i < v.items().size(); ++i) {
                if (i) out += ", ";
                out += json_value_text(v.items()[i]);
            }
            return out + "]";
        }
        case JsonValue::Type::Object: {
            std::string out = "{";
            for (size_t i = 0; i < v.members().size(); ++i) {
                if (i) out += ", ";
                out += py_str_repr(v.members()[i].first) + ": " + json_value_text(v.members()[i].second);
            }
            return out + "}";
        }
    }
    return {};
}

std::string answer_compute_json_text(const Answer& a) {
    std::string out = "{\"outcome\":";
    json_quote_to(out, a.outcome);
    write_member_name(out, "message");
    json_quote_to(out, a.message);
    write_member_name(out, "value");
    write_double_or_null(out, a.value);
    write_member_name(out, "unit");
    if (a.unit) json_quote_to(out, *a.unit);
    else out += "null";
    if (a.solved_for) {
        write_member_name(out, "solved_for");
        json_quote_to(out, *a.solved_for);
    }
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
