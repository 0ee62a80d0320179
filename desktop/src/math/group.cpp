// A group: children left to right. Operators get space on both sides (none for a
// sign in unary position), words such as "gcd" are set off from their neighbours,
// and punctuation is followed by a thin space.
#include <unicode/uchar.h>

#include <array>

#include "math/math.hpp"
#include "math/node.hpp"
#include "text/utf8.hpp"

namespace velmor {

using wy::JsonValue;
using namespace math_node;

namespace {

constexpr std::u32string_view kBinaryOperators = U"+−·×÷±∓∩∪∖∧∨⊕⊗⊙∘∗∙⊔";

// Kinds after which (or before which) a word gets its space.
constexpr std::array<std::string_view, 11> kWordNeighbours = {"^_", "^", "_", "a", "d", "f", "g", "i", "k", "n", "q"};

bool is_word_neighbour(std::string_view kind) {
    for (std::string_view k : kWordNeighbours)
        if (k == kind) return true;
    return false;
}

// Exactly one character, and a binary operator.
bool is_binary_operator(std::string_view op) {
    if (op.empty()) return false;
    size_t pos = 0;
    const char32_t c = wy::utf8_decode_at(op, pos);
    return pos == op.size() && kBinaryOperators.find(c) != std::u32string_view::npos;
}

// At least two characters, all alphabetic: a word like "gcd" or "mod".
bool is_word(std::string_view text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); ++count)
        if (!u_isUAlphabetic(static_cast<UChar32>(wy::utf8_decode_at(text, pos)))) return false;
    return count >= 2;
}

// The kind a child leaves behind for its successor: its tag, except that a
// one-byte bracket text of an "r" node opens or closes.
std::string_view kind_after(std::string_view tag, std::string_view text) {
    if (tag != "r" || text.size() != 1) return tag;
    switch (text[0]) {
        case '(': case '[': case '{': return "open";
        case ')': case ']': case '}': return "close";
        default: return "r";
    }
}

}  // namespace

MathBox math_layout_group(const MathContext& c, std::span<const JsonValue> children, MathStyle s) {
    const float size = s.size;
    const float word_space = 0.2f * size;
    const float punct_space = 0.17f * size;
    const bool full = math_full_size(s);

    MathBox box;
    float pen = 0;
    std::string_view kind;  // empty: no previous child
    for (size_t i = 0; i < children.size(); ++i) {
        const JsonValue& child = children[i];
        if (!is_node(child)) continue;  // the kind stays as it was
        const std::string_view t = tag(child);
        const std::string_view text = text_element(child, 1);

        if (t == "o") {
            const bool unary = kind.empty() || kind == "open" || kind == "o" || kind == "p" || kind == "s";
            float gap = is_binary_operator(text) ? (unary ? 0.0f : 0.22f) : 0.28f;
            gap = gap * size;
            if (!full) gap = gap * 0.6f;
            pen += gap;
            MathBox op = math_layout_text(*c.fonts, text, MathFamily::Math, size, c.symbol_colour);
            const float w = op.width;
            math_place(box, std::move(op), pen, 0);
            pen += w;
            pen += gap;
            kind = "o";
            continue;
        }

        const bool word = t == "r" && is_word(text);
        if (word && (kind == "close" || is_word_neighbour(kind))) pen += word_space;
        MathBox b = math_layout(child, c, s);
        const float w = b.width;
        math_place(box, std::move(b), pen, 0);
        pen += w;
        if (t == "p") pen += punct_space;
        // The next child's tag is compared as it is: a following bracket (an "r"
        // node) never adds this space.
        if (word && i + 1 < children.size() && is_node(children[i + 1]) && is_word_neighbour(tag(children[i + 1])))
            pen += word_space;
        kind = kind_after(t, text);
    }
    box.width = pen;
    box.single_letter = false;
    return box;
}

}  // namespace velmor
