// The box model shared by every construct: placing one box inside another, and
// the derived styles.
#include "math/math.hpp"
#include "math/node.hpp"

namespace velmor {

using math_node::fmax2;

namespace {

// Visitor with one overload per kind of item. Only positions move; radii and stroke widths stay as
// they are.
struct Translate {
    float dx, dy;
    MathPoint at(MathPoint p) const { return {p.x + dx, p.y + dy}; }
    void operator()(MathGlyphRun& g) const { g.pos = at(g.pos); }
    void operator()(MathRule& r) const {
        r.min = at(r.min);
        r.max = at(r.max);
    }
    void operator()(MathPolyline& l) const {
        for (MathPoint& p : l.points) p = at(p);
    }
    void operator()(MathDot& d) const { d.centre = at(d.centre); }
    void operator()(MathRing& r) const { r.centre = at(r.centre); }
};

}  // namespace

// Appends the child's items and grows the extents, but leaves parent.width to the caller. Positive
// dy moves down: a child of ascent 10 placed at dy = -6 needs an ascent of 16.
void math_place(MathBox& parent, MathBox child, float dx, float dy) {
    const Translate move{dx, dy};
    for (MathItem& item : child.items) {
        std::visit(move, item);
        parent.items.push_back(std::move(item));
    }
    parent.ascent = fmax2(parent.ascent, child.ascent - dy);
    parent.descent = fmax2(parent.descent, child.descent + dy);
}

// Nested scripts stop shrinking at half the base size: from 20 to 14.2, then 10.08, then 10.
MathStyle math_script_style(MathStyle s) { return {fmax2(0.71f * s.size, 0.5f * s.base), s.base, false}; }

bool math_full_size(MathStyle s) { return s.size >= 0.99f * s.base || s.display; }

}  // namespace velmor
