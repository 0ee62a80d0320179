// The text of one JSON value in explanations and in the answer display.
#include <cmath>

#include "explain/explain.hpp"
#include "num/number_text.hpp"
#include "units/decimal_literal.hpp"

namespace wy {

namespace {

double number_value(const JsonValue& v) { return decimal_literal_value(v.number_text()).value_or(NAN); }

// {"re": x, "im": y} in either order, exactly two members.
bool is_complex(const JsonValue& v) {
    if (v.members().size() != 2) return false;
    const std::string& a = v.members()[0].first;
    const std::string& b = v.members()[1].first;
    return (a == "re" && b == "im") || (a == "im" && b == "re");
}

std::optional<std::string> render_complex(const JsonValue& v) {
    const JsonValue* re = v.find("re");
    const JsonValue* im = v.find("im");
    if (!re->is_number() || !im->is_number()) return std::nullopt;
    auto r = decimal_literal_value(re->number_text());
    auto i = decimal_literal_value(im->number_text());
    if (!r || !i) return std::nullopt;
    return num_format_significant(*r, 6) + (std::signbit(*i) ? " - " : " + ") + num_format_significant(std::fabs(*i), 6) + "i";
}

}  // namespace

std::optional<std::string> explain_render_value(const JsonValue& v) {
    switch (v.type()) {
        case JsonValue::Type::Null: return std::nullopt;
        case JsonValue::Type::Bool: return std::string(v.as_bool() ? "yes" : "no");
        case JsonValue::Type::Number: {
            const std::string& t = v.number_text();
            if (t.find_first_of(".eE") == std::string::npos) return t == "-0" ? std::string("0") : t;
            return num_format_significant(number_value(v), 6);
        }
        case JsonValue::Type::String: return v.as_string();
        case JsonValue::Type::Array: {
            std::string out = "[";
            for (size_t i = 0; i < v.items().size(); ++i) {
                auto item = explain_render_value(v.items()[i]);
                if (!item) return std::nullopt;
                out += (i ? ", " : "") + *item;
            }
            return out + "]";
        }
        case JsonValue::Type::Object: {
            if (is_complex(v)) return render_complex(v);
            std::string out = "{";
            for (size_t i = 0; i < v.members().size(); ++i) {
                auto item = explain_render_value(v.members()[i].second);
                if (!item) return std::nullopt;
                out += (i ? ", " : "") + v.members()[i].first + ": " + *item;
            }
            return out + "}";
        }
    }
    return std::nullopt;
}

}  // namespace wy
