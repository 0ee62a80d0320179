// The text of one JSON value in explanations and in the answer display.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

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

std::string number_text(const JsonValue& v) {
    const std::string& t = v.number_text();
    if (t.find_first_of(".eE") == std::string::npos) return t == "-0" ? std::string("0") : t;
    return num_format_significant(number_value(v), 6);
}

// Whether every part of the value has a text: no null anywhere, no complex
// number with a part that is no number. A packed list holds numbers only.
bool has_text(const JsonValue& v) {
    switch (v.type()) {
        case JsonValue::Type::Null: return false;
        case JsonValue::Type::Array:
            if (v.packed_integers()) return true;
            return json_each_item(v, [](const JsonValue& item) { return has_text(item); });
        case JsonValue::Type::Object:
            if (is_complex(v)) return render_complex(v).has_value();
            return json_each_member(v, [](const std::string&, const JsonValue& m) { return has_text(m); });
        default: return true;
    }
}

// The text of a scalar (no list, no object other than a complex number). A
// boolean alone reads "yes" or "no"; inside a list or an object it is a truth
// value among others, an assignment such as {p: true, q: false}, where "p: no"
// would read as a refusal rather than as the value of p.
std::string scalar_text(const JsonValue& v, bool inside) {
    switch (v.type()) {
        case JsonValue::Type::Bool:
            if (inside) return v.as_bool() ? "true" : "false";
            return v.as_bool() ? "yes" : "no";
        case JsonValue::Type::Number: return number_text(v);
        case JsonValue::Type::String: return v.as_string();
        default: return render_complex(v).value_or("");
    }
}

bool is_container(const JsonValue& v) { return v.is_array() || (v.is_object() && !is_complex(v)); }

// The text being written and its length in characters, against a limit of
// characters that the value's own entries may take (the marks that close a
// shortened list come on top of it).
struct Shown {
    std::string text;
    size_t characters = 0;
    size_t limit = 0;

    void append(std::string_view t) {
        text.append(t);
        characters += utf8_length(t);
    }
    size_t room() const { return characters < limit ? limit - characters : 0; }
};

std::string count_text(size_t n, const char* what) { return " (" + std::to_string(n) + " " + what + ")"; }

// A scalar that does not fit whole: its first characters, then a mark that it
// goes on. A number says how many digits it has, so that the shown ones are
// never read as the whole number.
void append_cut_scalar(Shown& s, const std::string& text, bool number) {
    const size_t keep = std::max<size_t>(s.room(), 1);
    s.append(std::string_view(text).substr(0, utf8_offset_of(text, keep)));
    if (!number) {
        s.append(" \u2026");
        return;
    }
    size_t digits = 0;
    for (char c : text) digits += (c >= '0' && c <= '9');
    s.append("\u2026" + count_text(digits, "digits"));
}

// Appends the value, shortened to the room left; true when something was left out.
bool append_shown(Shown& s, const JsonValue& v);

// One entry of a list or an object, after its separator. A scalar that does not
// fit is left out whole (false: nothing appended), except as the first entry,
// which shows its beginning; a list or an object shows what fits of it, closed.
// `cut` tells whether the entry was shortened.
bool append_entry(Shown& s, std::string_view lead, const JsonValue& v, bool first, bool& cut) {
    if (s.room() <= utf8_length(lead)) return false;
    if (is_container(v)) {
        s.append(lead);
        cut = append_shown(s, v);
        return true;
    }
    const std::string text = scalar_text(v, true);
    const size_t length = utf8_length(lead) + utf8_length(text);
    if (length <= s.room()) {
        s.append(lead);
        s.append(text);
        cut = false;
        return true;
    }
    if (!first) return false;
    s.append(lead);
    append_cut_scalar(s, text, v.is_number());
    cut = true;
    return true;
}

// "[a, b, …] (N entries)": what fits, the mark of the rest, and the count of all.
void close_cut(Shown& s, bool any, const char* close, size_t count) {
    s.append(any ? ", \u2026" : "\u2026");
    s.append(close);
    s.append(count_text(count, "entries"));
}

bool append_list(Shown& s, const JsonValue& v) {
    s.append("[");
    const size_t count = v.item_count();
    size_t shown = 0;
    bool cut = false;
    if (const std::vector<int64_t>* packed = v.packed_integers()) {
        char digits[24];
        for (; shown < packed->size(); ++shown) {
            const std::string_view text(digits, std::to_chars(digits, digits + sizeof digits, (*packed)[shown]).ptr);
            const size_t length = text.size() + (shown ? 2 : 0);
            if (length > s.room()) break;
            if (shown) s.append(", ");
            s.append(text);
        }
    } else {
        json_each_item(v, [&](const JsonValue& item) {
            if (!append_entry(s, shown ? ", " : "", item, shown == 0, cut)) return false;
            ++shown;
            return !cut;
        });
    }
    if (shown < count) close_cut(s, shown > 0, "]", count);
    else s.append("]");  // every entry is there, the last perhaps shortened
    return cut || shown < count;
}

bool append_object(Shown& s, const JsonValue& v) {
    s.append("{");
    const size_t count = v.item_count();
    size_t shown = 0;
    bool cut = false;
    json_each_member(v, [&](const std::string& key, const JsonValue& member) {
        if (!append_entry(s, (shown ? ", " : "") + key + ": ", member, shown == 0, cut)) return false;
        ++shown;
        return !cut;
    });
    if (shown < count) close_cut(s, shown > 0, "}", count);
    else s.append("}");
    return cut || shown < count;
}

bool append_shown(Shown& s, const JsonValue& v) {
    if (v.is_array()) return append_list(s, v);
    if (is_container(v)) return append_object(s, v);
    const std::string text = scalar_text(v, false);
    if (utf8_length(text) <= s.room()) {
        s.append(text);
        return false;
    }
    append_cut_scalar(s, text, v.is_number());
    return true;
}

}  // namespace

std::optional<std::string> explain_render_value(const JsonValue& v) {
    return explain_render_value_shown(v, SIZE_MAX);
}

std::optional<std::string> explain_render_value_shown(const JsonValue& v, size_t max_characters) {
    if (!has_text(v)) return std::nullopt;
    Shown s;
    s.limit = max_characters;
    append_shown(s, v);
    return std::move(s.text);
}

}  // namespace wy
