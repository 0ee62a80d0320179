// The tree check that guards the whole typesetting: the layout relies on the
// arities accepted here. Also the self-test's entry, which checks a tree and lays
// it out.
#include <charconv>
#include <cmath>

#include "math/math.hpp"
#include "math/node.hpp"

namespace velmor {

using wy::JsonValue;
using namespace math_node;

namespace {

using Error = std::optional<std::string>;

std::string arity_error(std::string_view tag, size_t n) {
    return "unknown node " + std::string(tag) + " with " + std::to_string(n) + " arguments";
}

std::string text_error(std::string_view tag) { return std::string(tag) + ": text"; }

// A table of the one-character tags that carry a text first.
constexpr std::string_view kTextTags = "iknoprt";

Error check_node(const JsonValue& node);

// The check of a child; the first error wins, so callers return it as it comes.
Error check_args(const JsonValue& node, size_t first, size_t last) {
    for (size_t i = first; i <= last; ++i)
        if (Error e = check_node(node.items()[i])) return e;
    return std::nullopt;
}

Error check_node(const JsonValue& node) {
    if (!is_node(node)) return "not a node: " + wy::json_write(node);
    const std::vector<JsonValue>& el = node.items();
    const std::string_view t = tag(node);
    const size_t n = el.size() - 1;
    if (t.size() == 2 && t != "^_") return arity_error(t, n);
    if (t.size() != 1 && t.size() != 2) return arity_error(t, n);
    if (t == "^_") return n == 3 ? check_args(node, 1, 3) : arity_error(t, n);

    const char k = t[0];
    if (kTextTags.find(k) != std::string_view::npos) {
        if (n < 1 || !el[1].is_string()) return text_error(t);
        return std::nullopt;  // further arguments are ignored
    }
    switch (k) {
        case '^':
        case '_':
            return n == 2 ? check_args(node, 1, 2) : arity_error(t, n);
        case 'f':  // a third argument (the rule flag) is read by the layout only
            return n >= 2 ? check_args(node, 1, 2) : arity_error(t, n);
        case 'L':
            if (n != 3) return arity_error(t, n);
            if (!el[1].is_string()) return text_error(t);
            for (size_t i = 2; i <= 3; ++i)
                if (!el[i].is_null())
                    if (Error e = check_node(el[i])) return e;
            return std::nullopt;
        case 'g':
            if (n < 1 || !el[1].is_array()) return "g: row";
            for (const JsonValue& child : el[1].items())
                if (Error e = check_node(child)) return e;
            return std::nullopt;
        case 'a':
            if (n != 2) return arity_error(t, n);
            if (!el[1].is_string()) return text_error(t);
            return check_node(el[2]);
        case 'd':
            if (n != 3) return arity_error(t, n);
            if (!el[1].is_string() || !el[2].is_string()) return text_error(t);
            return check_node(el[3]);
        case 'q':
            if (n < 1) return arity_error(t, n);
            return check_args(node, 1, n >= 2 ? 2 : 1);
        case 's': {
            std::optional<double> v = n >= 1 ? number_f64(el[1]) : std::nullopt;
            if (!v || !std::isfinite(*v)) return "s: em";
            return std::nullopt;
        }
        case 'm':
            if (n < 3) return arity_error(t, n);
            if (!el[1].is_array()) return "m: rows";
            for (const JsonValue& row : el[1].items()) {
                if (!row.is_array()) return "m: row";
                for (const JsonValue& cell : row.items())
                    if (Error e = check_node(cell)) return e;
            }
            if (!el[2].is_string() || !el[3].is_string()) return text_error(t);
            return std::nullopt;  // a fourth argument (the alignment) is ignored
        default:
            return arity_error(t, n);
    }
}

// Shortest text that reads back as the same float, never with an exponent.
std::string float_text(float x) {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

}  // namespace

std::optional<std::string> math_check(const JsonValue& node) { return check_node(node); }

JsonValue math_group_node(std::vector<JsonValue> nodes) {
    std::vector<JsonValue> group;
    group.push_back(JsonValue::string("g"));
    group.push_back(JsonValue::array(std::move(nodes)));
    return JsonValue::array(std::move(group));
}

std::variant<MathExtent, std::string> math_check_formula(const FontFamilies& fonts, const JsonValue& node,
                                                         float size) {
    if (Error e = math_check(node)) return *e;
    const MathContext context{&fonts, IM_COL32_WHITE, IM_COL32_WHITE};
    const MathBox box = math_layout(node, context, MathStyle{size, size, true});
    if (!std::isfinite(box.width) || !std::isfinite(box.ascent) || !std::isfinite(box.descent) || !(box.width > 0))
        return "empty or not finite: " + float_text(box.width) + " x " + float_text(box.ascent) + "+" +
               float_text(box.descent);
    return MathExtent{box.width, box.ascent, box.descent};
}

}  // namespace velmor
