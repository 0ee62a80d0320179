#pragma once
// Formula typesetting. A formula is a tree of JSON arrays read in
// place: a node is an array whose first element is its tag, e.g.
//
//   ["g",[["i","x"],["o","+"],["n","1"]]]     x + 1: valid
//   ["x","a"]                                 invalid: "unknown node x with 1 arguments"
//
// math_check accepts or refuses a tree before anything is laid out; math_layout
// turns an accepted tree into a MathBox: drawables positioned relative to a
// baseline, with the width, ascent and descent the constructs around it use.
// Lengths are 32-bit floats in interface pixels, x to the right, y downward from
// the baseline (negative y is above it). Every constant is a multiple of the
// current formula size, except the floors of stroke thicknesses.
//
// The painting half puts laid-out boxes on screen: a capability's formula broken
// into lines that fit the width (or its plain-text equation when it has no usable
// tree), and a condition shrunk to fit. Nothing is kept between frames: a
// narrower window rebreaks the formula on the next frame.
#include <imgui.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/fonts/fonts.hpp"
#include "json/json.hpp"

namespace velmor {

// --- Trees ---

// Nothing when the tree is well formed, else the first error found in argument
// order, e.g. "not a node: []", "i: text", "g: row", "s: em".
std::optional<std::string> math_check(const wy::JsonValue& node);

// The group node ["g", nodes].
wy::JsonValue math_group_node(std::vector<wy::JsonValue> nodes);

struct MathExtent {
    float width = 0, ascent = 0, descent = 0;
};

// Checks the tree and lays it out in display style at `size`: its extent, the
// check's message, or "empty or not finite: {w} x {a}+{d}" for a box that is not
// finite or has no positive width.
std::variant<MathExtent, std::string> math_check_formula(const FontFamilies& fonts, const wy::JsonValue& node,
                                                         float size);

// --- Boxes ---

struct MathPoint {
    float x = 0, y = 0;
};

// A laid-out text run: immutable, shared by the boxes that hold it, already
// coloured. Measured and painted at `size` from its top-left corner, from the
// family's bake for that size and text (ui_font_at).
struct MathTextRun {
    const ImFont* font = nullptr;  // the family; null when the atlas has none: nothing to paint
    float size = 0;
    ImU32 colour = 0;
    std::string text;
    float width = 0;
};

struct MathGlyphRun {
    std::shared_ptr<const MathTextRun> run;
    MathPoint pos;  // top-left corner of the run
};
struct MathRule {  // filled rectangle, square corners
    MathPoint min, max;
};
struct MathPolyline {  // open stroked line
    std::vector<MathPoint> points;
    float thickness = 0;
};
struct MathDot {  // filled disc
    MathPoint centre;
    float radius = 0;
};
struct MathRing {  // circle outline
    MathPoint centre;
    float radius = 0;
    float thickness = 0;
};
using MathItem = std::variant<MathGlyphRun, MathRule, MathPolyline, MathDot, MathRing>;

// The laid-out fragment. Ascent and descent are what the constructs computed, not
// the bounds of the items.
struct MathBox {
    std::vector<MathItem> items;  // paint order
    float width = 0;
    float ascent = 0;
    float descent = 0;
    bool single_letter = false;  // set only by an "i" node of exactly one character
};

// The style passed down the tree.
struct MathStyle {
    float size = 0;        // the size of this part of the formula
    float base = 0;        // the size the whole formula started with
    bool display = false;  // display style; cleared by every smaller or subordinate part
};

// Size max(0.71 × size, 0.5 × base), same base, display off.
MathStyle math_script_style(MathStyle s);
// size ≥ 0.99 × base, or display.
bool math_full_size(MathStyle s);

// The layout context: the fonts of the current frame and the two colours (every
// caller passes the same colour for both).
struct MathContext {
    const FontFamilies* fonts = nullptr;
    ImU32 symbol_colour = 0;
    ImU32 prose_colour = 0;
};

// The families text is laid out in: prose is the interface's proportional family.
enum class MathFamily { Prose, Math, MathIt, MathBf };

// Appends the child's items moved by (dx, dy) and widens the parent's ascent and
// descent to hold the child's; the parent's width is the caller's.
void math_place(MathBox& parent, MathBox child, float dx, float dy);

// The dispatcher: the box of any node (the empty box for what is no node).
MathBox math_layout(const wy::JsonValue& node, const MathContext& c, MathStyle s);

// One text run whose baseline falls on y = 0. The extents come from the
// characters, not the font: 0.74 × size above for capitals, digits and tall
// letters (else 0.54), 0.22 below for descenders (else 0.02).
MathBox math_layout_text(const FontFamilies& fonts, std::string_view text, MathFamily family, float size,
                         ImU32 colour);

// Children left to right with operator, word and punctuation spacing.
MathBox math_layout_group(const MathContext& c, std::span<const wy::JsonValue> children, MathStyle s);

// --- Constructs ---

// Numerator over denominator centred on the axis 0.3 × size above the baseline;
// the rule is left out for a binomial coefficient.
MathBox math_layout_fraction(const MathContext& c, const wy::JsonValue& numerator, const wy::JsonValue& denominator,
                             bool rule, MathStyle s);

// Square root of the body, or n-th root with the index (null: none).
MathBox math_layout_radical(const MathContext& c, const wy::JsonValue& body, const wy::JsonValue* index, MathStyle s);

// "hat", "bar", "vec", "dot", "ddot", "ring" over the body; any other name a tilde.
MathBox math_layout_accent(const MathContext& c, std::string_view name, const wy::JsonValue& body, MathStyle s);

// Sub- and superscripts (null: absent), with primes placed on their own; on a
// large operator the scripts become its limits.
MathBox math_layout_scripts(const MathContext& c, const wy::JsonValue& base, const wy::JsonValue* sub,
                            const wy::JsonValue* sup, MathStyle s);

// ∑, ∏, ⋃, integrals or a word such as "min" with its limits (null or a JSON null:
// absent), stacked in display style, at the side otherwise.
MathBox math_layout_big_operator(const MathContext& c, std::string_view op, const wy::JsonValue* lower,
                                 const wy::JsonValue* upper, MathStyle s);

// The body between two delimiter texts (empty: a small blank); the delimiters are
// drawn to the body's height when it is tall.
MathBox math_layout_delimited(const FontFamilies& fonts, ImU32 colour, std::string_view open, std::string_view close,
                              float size, MathBox body);

// A delimiter drawn as strokes spanning ascent a and descent d; a text that is no
// known delimiter is laid out as plain text instead.
MathBox math_layout_stretchy(const FontFamilies& fonts, ImU32 colour, std::string_view text, float a, float d,
                             float size);

// The 17 points of a parenthesis arc of width w spanning ascent a and descent d.
std::vector<MathPoint> math_paren_points(float a, float d, float w, bool closing);

// Rows of cells centred on the axis, aligned by "l", "rl" or centred, between
// optional stretched delimiters.
MathBox math_layout_matrix(const MathContext& c, const wy::JsonValue& rows, std::string_view left,
                           std::string_view right, float size, float base, std::string_view alignment);

// --- Painting ---

// The formula size of a capability's formula, and a condition's size and the
// least it shrinks to.
inline constexpr float kFormulaSize = 21.0f;
inline constexpr float kConditionSize = 15.5f;
inline constexpr float kConditionLeast = 0.75f * kConditionSize;
// Formulas and conditions are laid out as if at least this wide.
inline constexpr float kFormulaLeastWidth = 80.0f;

// The tree laid out with the size as its base size.
MathBox math_layout_at(const MathContext& c, const wy::JsonValue& node, float size, bool display);

// The lines a formula is shown in at an available width w (at least 80): the
// whole tree when it fits; else a top-level group broken at its large spaces
// (["s", a] with a >= 0.99) into segments, filled greedily into lines with a
// space of one formula size between segments, a line still too wide shrunk
// (to no less than 0.7 of the size). Any other tree is one line, shrunk.
std::vector<MathBox> math_formula_lines(const MathContext& c, const wy::JsonValue& tree, float available);

// A condition laid out in text style at 15.5, shrunk to the available width (at
// least 80) but never below 11.625.
MathBox math_condition_box(const MathContext& c, const wy::JsonValue& tree, float available);

// Paints the items with the box's origin (a point on its baseline) at `origin`.
// A glyph run keeps the colour it was laid out with (`colour` when it has none).
void math_paint(ImDrawList& list, std::span<const MathItem> items, ImU32 colour, ImVec2 origin);

// Places a box in the current layout: min(width, available) wide and its ascent
// plus descent plus 2 x margin high, painted clipped to that rectangle grown by
// 2 pixels, its baseline `margin` + ascent below the top.
void math_place_box(const MathBox& box, ImU32 colour, float margin);

// The formula of a capability record: its tree as lines when the tree passes
// math_check, else its equation runs as text (raised and lowered runs smaller).
struct CapData;
void math_show_formula(const FontFamilies& fonts, const CapData& record, ImU32 text_colour);

// A condition row: a bullet in `accent`, then the tree (one that passed
// math_check) shrunk to fit, or, without a tree, the condition's value as text
// (a JSON string itself, anything else its compact JSON).
void math_show_condition(const FontFamilies& fonts, ImU32 text_colour, ImU32 accent, const wy::JsonValue* tree,
                         const wy::JsonValue& value);

}  // namespace velmor
