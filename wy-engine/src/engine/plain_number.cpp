// The plain reading of a number that has no unit kind.
#include <unicode/uchar.h>

#include "engine/procedure_path.hpp"
#include "text/utf8.hpp"
#include "units/decimal_literal.hpp"

namespace wy {

namespace {

// Text is the only input here that takes work: integers, floats and JSON booleans convert
// directly, while text loses its white space and is read as a quotient around the first "/" or
// else as one decimal literal. The letter check guards the single literal only and lets e and E
// through for exponents, so "1e3" goes on to the parser and "3m" is refused.
bool has_letters(std::string_view s) {
    for (size_t pos = 0; pos < s.size();) {
        char32_t c = utf8_decode_at(s, pos);
        if (((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && c != 'e' && c != 'E') return true;
        if (c >= 0xAA && u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC)) return true;
    }
    return false;
}

}  // namespace

std::optional<double> engine_plain_number(const InputValue& value) {
    if (auto* i = std::get_if<InputValue::Int>(&value.v)) return static_cast<double>(i->value);
    if (auto* f = std::get_if<InputValue::Float>(&value.v)) return f->value;
    if (auto* j = std::get_if<InputValue::Json>(&value.v)) {
        if (j->value.is_bool()) return j->value.as_bool() ? 1.0 : 0.0;
        return std::nullopt;
    }
    const std::string& text = std::get<InputValue::Text>(value.v).text;
    std::string compact;
    for (size_t pos = 0; pos < text.size();) {
        size_t start = pos;
        if (!is_unicode_white_space(utf8_decode_at(text, pos))) compact.append(text, start, pos - start);
    }
    if (size_t slash = compact.find('/'); slash != std::string::npos) {
        auto left = decimal_literal_value(std::string_view(compact).substr(0, slash));
        auto right = decimal_literal_value(std::string_view(compact).substr(slash + 1));
        // A zero divisor gives none instead of an infinity, so "1/0" is refused like unreadable
        // text, while "1/2" gives 0.5.
        if (!left || !right || *right == 0) return std::nullopt;
        return *left / *right;
    }
    if (compact.empty() || has_letters(compact)) return std::nullopt;
    return decimal_literal_value(compact);
}

}  // namespace wy
