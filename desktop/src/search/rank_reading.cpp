#include "search/rank_reading.hpp"

#include <charconv>
#include <cmath>

namespace velmor {

wy::JsonValue search_parse_or_null(std::string_view text) {
    wy::JsonParseResult parsed = wy::json_parse(text);
    return parsed.ok() ? std::move(*parsed.value) : wy::JsonValue::null();
}

const wy::JsonValue* search_member(const wy::JsonValue& object, std::string_view key) {
    return object.is_object() ? object.find(key) : nullptr;
}

std::string search_text_member(const wy::JsonValue& object, std::string_view key) {
    const wy::JsonValue* v = search_member(object, key);
    return v && v->is_string() ? v->as_string() : std::string();
}

float search_rank_score(const wy::JsonValue& entry) {
    const wy::JsonValue* score = search_member(entry, "score");
    if (!score || !score->is_number()) return 0.0f;
    const std::string& text = score->number_text();
    double x = 0;
    // A JSON number is in from_chars' own grammar; one beyond the double range
    // does not read and counts as not finite.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), x);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(x)) return 0.0f;
    return static_cast<float>(x);
}

}  // namespace velmor
