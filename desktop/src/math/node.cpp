// Reading formula nodes in place.
#include "math/node.hpp"

#include <charconv>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string>

#include "text/utf8.hpp"

namespace velmor::math_node {

// Reads formula nodes, JSON arrays that start with a string tag, without copying them. The array
// must outlive the pointers handed out by element, which the other element readers build on. Those
// check for an array and the bounds themselves, whereas tag indexes element 0 unchecked and relies
// on is_node having held.
bool is_node(const wy::JsonValue& v) { return v.is_array() && !v.items().empty() && v.items()[0].is_string(); }

std::string_view tag(const wy::JsonValue& node) { return node.items()[0].as_string(); }

const wy::JsonValue* element(const wy::JsonValue& node, size_t i) {
    if (!node.is_array() || i >= node.items().size()) return nullptr;
    return &node.items()[i];
}

const wy::JsonValue& element_or_null(const wy::JsonValue& node, size_t i) {
    // Static, so the reference returned for an absent element stays valid after the call.
    static const wy::JsonValue kNull;
    const wy::JsonValue* e = element(node, i);
    return e ? *e : kNull;
}

std::string_view text_element(const wy::JsonValue& node, size_t i) {
    const wy::JsonValue* e = element(node, i);
    return e && e->is_string() ? std::string_view(e->as_string()) : std::string_view();
}

std::optional<double> number_f64(const wy::JsonValue& v) {
    if (!v.is_number()) return std::nullopt;
    // A JSON number text is within strtod's grammar; the C locale fixes the
    // decimal point. An overflow gives ±HUGE_VAL, an underflow 0 or a subnormal.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtod_l(v.number_text().c_str(), nullptr, c_locale);
}

bool is_integer_zero(const wy::JsonValue& v) {
    if (!v.is_number()) return false;
    const std::string& t = v.number_text();
    int64_t n = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    // The whole text has to be consumed: "0" and "-0" pass, but "0.0" stops at the point. A number
    // out of range leaves n at 0, so ec must be tested too.
    return ec == std::errc() && end == t.data() + t.size() && n == 0;
}

size_t char_count(std::string_view text) { return wy::utf8_length(text); }

}  // namespace velmor::math_node
