// Large operators: ∑, ∏, ⋃ and the integrals enlarged and centred on the axis, or
// a word such as "min" at the plain size; limits stacked above and below in
// display style, at the operator's right otherwise (integrals always at the side).
#include <array>

#include "math/math.hpp"
#include "math/node.hpp"

namespace velmor {

using wy::JsonValue;
using namespace math_node;

namespace {

// Compared as whole UTF-8 strings; a symbol listed here gets the integral's proportions and keeps
// its limits at the side even in display style.
constexpr std::array<std::string_view, 5> kIntegrals = {"∫", "∬", "∭", "∮", "∯"};

bool is_integral(std::string_view op) {
    for (std::string_view i : kIntegrals)
        if (op == i) return true;
    return false;
}

// The enlarged symbol: its own extents replace those of the text run.
MathBox symbol_box(const MathContext& c, std::string_view op, bool integral, MathStyle st) {
    const float s = st.size;
    const float k = st.display ? (integral ? 1.75f : 1.45f) : (integral ? 1.25f : 1.1f);
    MathBox glyph = math_layout_text(*c.fonts, op, MathFamily::Math, k * s, c.symbol_colour);
    // Height and depth are fixed shares of the enlarged size, not measured from the glyph, so the
    // limits sit at the same distance whatever extents the font reports.
    const float h = integral ? 0.93f * k * s : 0.77f * k * s;
    const float d = integral ? 0.26f * k * s : 0.25f * k * s;
    // The axis lies 0.3 × s above the baseline. For ∑ in display style at s = 10, h is 11.165 and
    // d is 3.625, so the glyph moves down 0.77 and reaches 10.395 up and 4.395 down.
    const float y0 = (h - d) / 2.0f - 0.3f * s;  // centres the symbol on the axis
    MathBox o;
    const float w = glyph.width;
    math_place(o, std::move(glyph), 0, y0);
    o.width = w;
    // Assigned after math_place, which has already raised both extents to those of the text run.
    o.ascent = h - y0;
    o.descent = d + y0;
    return o;
}

}  // namespace

MathBox math_layout_big_operator(const MathContext& c, std::string_view op, const JsonValue* lower,
                                 const JsonValue* upper, MathStyle st) {
    const float s = st.size;
    const MathStyle limit = math_script_style(st);
    std::optional<MathBox> lo, up;
    // A null pointer and a JSON null both mean that there is no limit.
    if (lower && !lower->is_null()) lo = math_layout(*lower, c, limit);
    if (upper && !upper->is_null()) up = math_layout(*upper, c, limit);

    const bool integral = is_integral(op);
    // This has to count characters, not bytes: ∑ alone takes three bytes in UTF-8 and must still
    // go to symbol_box.
    const bool word = char_count(op) > 1;
    MathBox o = word ? math_layout_text(*c.fonts, op, MathFamily::Math, s, c.symbol_colour)
                     : symbol_box(c, op, integral, st);
    // A word stacks its limits in every style, a symbol only in display style.
    const bool stacked = word || (st.display && !integral);

    MathBox box;
    // Read before o is moved into the box; the limits are placed from these copies.
    const float ow = o.width, oa = o.ascent, od = o.descent;
    if (stacked) {
        // The column is as wide as its widest part and the others are centred in it: an operator
        // 12 wide over a limit 20 wide starts at 4.
        float w = ow;
        if (lo) w = fmax2(w, lo->width);
        if (up) w = fmax2(w, up->width);
        math_place(box, std::move(o), (w - ow) / 2.0f, 0);
        if (up) {
            // Puts the bottom of the upper limit 0.12 × s above the operator's top; the lower
            // limit mirrors this with its ascent.
            const float dx = (w - up->width) / 2.0f, dy = -(oa + 0.12f * s + up->descent);
            math_place(box, std::move(*up), dx, dy);
        }
        if (lo) {
            const float dx = (w - lo->width) / 2.0f, dy = od + 0.12f * s + lo->ascent;
            math_place(box, std::move(*lo), dx, dy);
        }
        box.width = w + 0.1f * s;
    } else {
        math_place(box, std::move(o), 0, 0);
        float extra = 0;
        if (up) {
            extra = fmax2(extra, up->width);
            const float u = integral ? 0.0f : 0.04f * s;
            const float dy = -(oa - 0.35f * s + fmin2(up->descent, 0.1f * s));
            math_place(box, std::move(*up), ow + u, dy);
        }
        if (lo) {
            extra = fmax2(extra, lo->width);
            // An integral's lower limit is pulled left by 0.18 × s, towards the foot of the sign;
            // the width below still reserves the limit's full width.
            const float v = integral ? 0.18f * s : 0.0f;
            const float dy = od - 0.1f * s + 0.5f * lo->ascent;
            math_place(box, std::move(*lo), ow - v, dy);
        }
        box.width = ow + extra + 0.12f * s;
    }
    // Keeps an accent over the whole operator from taking the shift meant for one italic letter.
    box.single_letter = false;
    return box;
}

}  // namespace velmor
