// The text of one JSON value in explanations and in the answer display.
#include <charconv>
#include <cmath>
#include <limits>

#include "explain/explain.hpp"
#include "num/number_text.hpp"
#include "text/utf8.hpp"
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

// Appends the text of v to out while out is at most `cap` bytes long; past
// that it only reads on, for a part without text (false).
bool render(const JsonValue& v, std::string& out, size_t cap) {
    auto append = [&](std::string_view t) {
        if (out.size() <= cap) out.append(t);
    };
    switch (v.type()) {
        case JsonValue::Type::Null: return false;
        case JsonValue::Type::Bool: append(v.as_bool() ? "yes" : "no"); return true;
        case JsonValue::Type::Number: {
            if (out.size() > cap) return true;  // every number has a text
            const std::string& t = v.number_text();
            if (t.find_first_of(".eE") == std::string::npos) append(t == "-0" ? std::string_view("0") : t);
            else append(num_format_significant(number_value(v), 6));
            return true;
        }
        case JsonValue::Type::String: append(v.as_string()); return true;
        case JsonValue::Type::Array: {
            append("[");
            if (const std::vector<int64_t>* packed = v.packed_integers()) {
                // Numbers only: nothing past the cap can take the text away.
                char digits[24];
                for (size_t i = 0; i < packed->size() && out.size() <= cap; ++i) {
                    if (i) out += ", ";
                    out.append(digits, std::to_chars(digits, digits + sizeof digits, (*packed)[i]).ptr);
                }
            } else {
                bool first = true;
                if (!json_each_item(v, [&](const JsonValue& item) {
                        if (!first) append(", ");
                        first = false;
                        return render(item, out, cap);
                    }))
                    return false;
            }
            append("]");
            return true;
        }
        case JsonValue::Type::Object: {
            if (is_complex(v)) {
                std::optional<std::string> z = render_complex(v);
                if (!z) return false;
                append(*z);
                return true;
            }
            append("{");
            for (size_t i = 0; i < v.members().size(); ++i) {
                if (i) append(", ");
                append(v.members()[i].first);
                append(": ");
                if (!render(v.members()[i].second, out, cap)) return false;
            }
            append("}");
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::string> explain_render_value(const JsonValue& v) {
    std::string out;
    if (!render(v, out, std::numeric_limits<size_t>::max())) return std::nullopt;
    return out;
}

std::optional<std::string> explain_render_value_shown(const JsonValue& v, size_t max_characters) {
    // A character takes at most 4 bytes, so past 4·max + 4 bytes the text is
    // surely longer than it may be shown.
    std::string out;
    if (!render(v, out, 4 * max_characters + 4)) return std::nullopt;
    const size_t cut = utf8_offset_of(out, max_characters);
    if (cut >= out.size()) return out;
    out.resize(cut);
    return out + " \u2026";
}

}  // namespace wy
