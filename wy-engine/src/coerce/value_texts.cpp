// The texts that show a given value in messages.
#include <unicode/unistr.h>
#include <unicode/locid.h>

#include "coerce/coerce.hpp"
#include "num/number_text.hpp"
#include "py/text.hpp"
#include "text/echo.hpp"

namespace wy {

std::string coerce_plain_text(const InputValue& value) {
    if (auto* t = std::get_if<InputValue::Text>(&value.v)) return t->text;
    if (auto* i = std::get_if<InputValue::Int>(&value.v)) return std::to_string(i->value);
    if (auto* f = std::get_if<InputValue::Float>(&value.v)) return num_float_repr(f->value);
    return json_value_text(std::get<InputValue::Json>(value.v).value);
}

// Each text below is built only as far as its echo shows, however long the value.
std::string input_value_text(const InputValue& value) {
    if (auto* t = std::get_if<InputValue::Text>(&value.v)) return text_echo(py_str_repr(t->text, ECHO_BYTES));
    // A number read from JSON shows as written: 96.99999999999999999, not the 97.0 it rounds to.
    if (auto* f = std::get_if<InputValue::Float>(&value.v); f && !f->text.empty()) return text_echo(f->text);
    if (auto* j = std::get_if<InputValue::Json>(&value.v)) return text_echo(json_value_text(j->value, ECHO_BYTES));
    return coerce_plain_text(value);
}

std::string coerce_items_text(const std::vector<InputValue>& items) {
    std::string out = "[";
    for (size_t i = 0; i < items.size() && out.size() <= ECHO_BYTES; ++i) {
        if (i) out += ", ";
        out += input_value_text(items[i]);
    }
    return text_echo(out + "]");
}

std::string coerce_lower(std::string_view text) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    u.toLower(icu::Locale::getRoot());
    std::string out;
    u.toUTF8String(out);
    return out;
}

void answer_unit_unreadable(Answer& out, std::string_view name, const InputValue& value, const QuantityKind& kind) {
    std::string label = kind.name;
    for (char& c : label)
        if (c == '_') c = ' ';
    out = answer_new(INVALID_INPUT, "cannot read " + std::string(name) + "=" + input_value_text(value) +
                                        ": give a number and a unit of " + label + " (e.g. '3 " + kind.unit + "').");
}

}  // namespace wy
