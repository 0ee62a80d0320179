// Sub- and superscripts. A leading prime (′ ″ ‴) is set on its own, close to the
// base at nearly full size; what follows it in the superscript is raised as usual.
// On a large operator the scripts are its limits instead.
#include <array>

#include "math/math.hpp"
#include "math/node.hpp"

namespace velmor {

using wy::JsonValue;
using namespace math_node;

namespace {

constexpr std::array<std::string_view, 3> kPrimes = {"′", "″", "‴"};

bool is_prime_node(const JsonValue& v) {
    if (!is_node(v) || tag(v) != "r") return false;
    const std::string_view text = text_element(v, 1);
    for (std::string_view p : kPrimes)
        if (text == p) return true;
    return false;
}

// A superscript split into its leading prime (empty: none) and what remains.
struct SplitSuperscript {
    std::string_view prime;
    std::optional<JsonValue> rest_group;  // for ["g", [prime, more...]]: ["g", [more...]]
    const JsonValue* rest = nullptr;      // the superscript to raise, or null
};

SplitSuperscript split_prime(const JsonValue* sup) {
    SplitSuperscript out;
    out.rest = sup;
    if (!sup) return out;
    if (is_prime_node(*sup)) {
        out.prime = text_element(*sup, 1);
        out.rest = nullptr;
        return out;
    }
    if (is_node(*sup) && tag(*sup) == "g") {
        const JsonValue& children = element_or_null(*sup, 1);
        if (children.is_array() && !children.items().empty() && is_prime_node(children.items()[0])) {
            out.prime = text_element(children.items()[0], 1);
            out.rest = nullptr;
            if (children.items().size() > 1) {
                out.rest_group = math_group_node({children.items().begin() + 1, children.items().end()});
                out.rest = &*out.rest_group;
            }
        }
    }
    return out;
}

}  // namespace

MathBox math_layout_scripts(const MathContext& c, const JsonValue& base, const JsonValue* sub, const JsonValue* sup,
                            MathStyle st) {
    if (is_node(base) && tag(base) == "L")
        return math_layout_big_operator(c, text_element(base, 1), sub, sup, st);

    const float s = st.size;
    MathBox b = math_layout(base, c, st);
    float x = b.width;
    bool letter = b.single_letter;

    const SplitSuperscript split = split_prime(sup);
    sup = split.rest;
    if (!split.prime.empty()) {
        MathBox prime = math_layout_text(*c.fonts, split.prime, MathFamily::Math, 0.92f * s, c.symbol_colour);
        const float e = letter ? 0.17f * s : 0.04f * s;
        const float pw = prime.width;
        math_place(b, std::move(prime), x + e, -0.06f * s);
        x = x + e + pw;
        letter = false;
        if (!sup && !sub) {  // the prime alone: no closing space
            b.width = x;
            b.single_letter = false;
            return b;
        }
    }

    const MathStyle script = math_script_style(st);
    std::optional<MathBox> sp, sb;
    if (sup) sp = math_layout(*sup, c, script);
    if (sub) sb = math_layout(*sub, c, script);

    float raise = fmax2(0.42f * s, b.ascent - 0.3f * s);
    if (sp) raise = fmax2(raise, sp->descent + 0.25f * s);
    float drop = fmax2(0.18f * s, b.descent + 0.06f * s);
    if (sb) drop = fmax2(drop, sb->ascent - 0.55f * s);
    if (sp && sb) {
        drop = fmax2(drop, 0.25f * s);
        const float clearance = (raise - sp->descent) - (sb->ascent - drop);
        if (clearance < 0.12f * s) drop = drop + (0.12f * s - clearance);
    }

    const float q = letter ? 0.06f * s : 0.02f * s;
    float extra = 0;
    if (sp) {
        extra = fmax2(extra, q + sp->width);
        math_place(b, std::move(*sp), x + q, -raise);
    }
    if (sb) {
        extra = fmax2(extra, 0.02f * s + sb->width);
        math_place(b, std::move(*sb), x + 0.02f * s, drop);
    }
    b.width = x + extra + 0.04f * s;
    b.single_letter = false;
    return b;
}

}  // namespace velmor
