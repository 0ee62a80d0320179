// The dispatcher: reads a node's tag and arguments and calls the layout of that
// kind. Trees reach it after math_check, but it never relies on that for safety:
// a missing or malformed part lays out as the empty box.
#include <cmath>

#include "math/math.hpp"
#include "math/node.hpp"

namespace velmor {

using wy::JsonValue;
using namespace math_node;

// Recurses through the tree: each construct's layout derives the style for its parts from `s` and
// calls back here for them, so the call depth follows the nesting of the tree.
MathBox math_layout(const JsonValue& node, const MathContext& c, MathStyle s) {
    if (!is_node(node) || !c.fonts) return {};
    const std::string_view t = tag(node);
    const FontFamilies& fonts = *c.fonts;
    const float size = s.size;
    const std::string_view text = text_element(node, 1);  // empty when element 1 is no string

    // The one tag of two characters, so it has to be matched before the length test below, which
    // also makes `t[0]` valid for the switch.
    if (t == "^_") return math_layout_scripts(c, element_or_null(node, 1), element(node, 2), element(node, 3), s);
    if (t.size() != 1) return {};
    switch (t[0]) {
        case 'i': {
            MathBox b = math_layout_text(fonts, text, MathFamily::MathIt, size, c.symbol_colour);
            // Lets a construct around this box tell x from a longer name; a group clears the flag
            // again, even around one letter.
            b.single_letter = char_count(text) == 1;
            return b;
        }
        case 'k':
            return math_layout_text(fonts, text, MathFamily::MathBf, size, c.symbol_colour);
        case 'n':
        // A group lays out its "o" children itself, gaps included, so an operator comes here only
        // when it stands alone, say as a numerator.
        case 'o':
        case 'p':
        case 'r':  // outside a group no spacing is added
            return math_layout_text(fonts, text, MathFamily::Math, size, c.symbol_colour);
        case 't':
            return math_layout_text(fonts, text, MathFamily::Prose, 0.94f * size, c.prose_colour);
        case 's': {
            const std::optional<double> amount = number_f64(element_or_null(node, 1));
            MathBox b;
            // ["s", 1] at size 21 is 21 wide, with no ascent or descent. An infinite or NaN amount
            // counts as 0, since it would otherwise spread into the width of every enclosing box.
            b.width = (amount && std::isfinite(*amount) ? static_cast<float>(*amount) : 0.0f) * size;
            return b;
        }
        case 'g': {
            const JsonValue& children = element_or_null(node, 1);
            return children.is_array() ? math_layout_group(c, children.items(), s) : MathBox{};
        }
        case 'f': {
            const JsonValue* flag = element(node, 3);
            // Without a flag the rule is drawn.
            const bool rule = !(flag && is_integer_zero(*flag));  // 0 marks a binomial coefficient
            return math_layout_fraction(c, element_or_null(node, 1), element_or_null(node, 2), rule, s);
        }
        case 'q':
            // The index is optional and goes as a pointer, null when absent; the body is required
            // and goes as a reference, where JSON null yields an empty box.
            return math_layout_radical(c, element_or_null(node, 1), element(node, 2), s);
        case 'a':
            return math_layout_accent(c, text, element_or_null(node, 2), s);
        case '_':
            return math_layout_scripts(c, element_or_null(node, 1), element(node, 2), nullptr, s);
        case '^':
            // With a single script it is element 2 either way; only the argument slot tells raised
            // from lowered.
            return math_layout_scripts(c, element_or_null(node, 1), nullptr, element(node, 2), s);
        case 'L':
            return math_layout_big_operator(c, text, element(node, 2), element(node, 3), s);
        case 'd': {
            // Laid out first, because the delimiters take their height from the finished body.
            MathBox body = math_layout(element_or_null(node, 3), c, s);
            return math_layout_delimited(fonts, c.symbol_colour, text, text_element(node, 2), size, std::move(body));
        }
        case 'm': {
            const JsonValue* align = element(node, 4);
            const std::string_view alignment = align && align->is_string() ? std::string_view(align->as_string()) : "c";
            // The display flag is not handed on: cells are always set in text style, so a fraction
            // inside one shrinks.
            return math_layout_matrix(c, element_or_null(node, 1), text_element(node, 2), text_element(node, 3), size,
                                      s.base, alignment);
        }
        default:
            return {};
    }
}

}  // namespace velmor
