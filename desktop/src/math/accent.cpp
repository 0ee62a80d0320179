// Accents over a body, centred on it (shifted right over a single italic letter,
// whose top leans right).
#include <cmath>
#include <numbers>

#include "math/math.hpp"
#include "math/node.hpp"

namespace velmor {

using namespace math_node;

namespace {

// Where an accent goes: centre x, half width, the body's top plus a gap, stroke.
struct Spot {
    // Lengths share the layout's unit, and y grows downward from the baseline, so the drawing
    // functions reach the body's top at -top.
    float cx, hw, top, t, s;
};
using Items = std::vector<MathItem>;

void hat(const Spot& a, Items& out) {
    out.push_back(MathPolyline{{{a.cx - a.hw, -a.top}, {a.cx, -a.top - 0.16f * a.s}, {a.cx + a.hw, -a.top}}, a.t});
}

void bar(const Spot& a, Items& out) { out.push_back(MathRule{{a.cx - a.hw, -a.top - a.t}, {a.cx + a.hw, -a.top}}); }

// The shaft and the head are separate polylines; the head's two barbs start 0.12 × s behind the
// tip and 0.08 × s above and below the shaft.
void vec(const Spot& a, Items& out) {
    const float y = -a.top - 0.08f * a.s;
    const float tip = a.cx + a.hw;
    const float back = a.cx + a.hw - 0.12f * a.s;
    out.push_back(MathPolyline{{{a.cx - a.hw, y}, {tip, y}}, a.t});
    out.push_back(MathPolyline{{{back, y - 0.08f * a.s}, {tip, y}, {back, y + 0.08f * a.s}}, a.t});
}

void dot(const Spot& a, Items& out) { out.push_back(MathDot{{a.cx, -a.top - 0.06f * a.s}, 0.055f * a.s}); }

void ddot(const Spot& a, Items& out) {
    out.push_back(MathDot{{a.cx - 0.12f * a.s, -a.top - 0.06f * a.s}, 0.055f * a.s});
    out.push_back(MathDot{{a.cx + 0.12f * a.s, -a.top - 0.06f * a.s}, 0.055f * a.s});
}

void ring(const Spot& a, Items& out) { out.push_back(MathRing{{a.cx, -a.top - 0.09f * a.s}, 0.08f * a.s, 0.8f * a.t}); }

// A wave of 13 points, first hump upward.
void tilde(const Spot& a, Items& out) {
    MathPolyline wave{{}, a.t};
    for (int i = 0; i <= 12; ++i) {
        const float fi = static_cast<float>(i);
        const float x = a.cx - a.hw + 2.0f * a.hw * fi / 12.0f;
        // Crest at i = 3, 0.14 × s above the spot's top; trough at i = 9, still 0.02 × s above it,
        // so the wave never dips into the gap over the body.
        const float y = -a.top - 0.08f * a.s - 0.06f * a.s * std::sin(2.0f * std::numbers::pi_v<float> * fi / 12.0f);
        wave.points.push_back({x, y});
    }
    out.push_back(std::move(wave));
}

struct Accent {
    std::string_view name;
    void (*draw)(const Spot&, Items&);
};

constexpr Accent kAccents[] = {
    {"hat", hat}, {"bar", bar}, {"vec", vec}, {"dot", dot}, {"ddot", ddot}, {"ring", ring},
};

}  // namespace

MathBox math_layout_accent(const MathContext& c, std::string_view name, const wy::JsonValue& body, MathStyle st) {
    const float s = st.size;
    MathBox b = math_layout(body, c, st);
    const float k = b.single_letter ? 0.08f * s : 0.0f;
    // The half width follows the body within limits: at s = 20 a body 10 wide gives 4.5, one 4
    // wide is raised from 1.8 to 3.6, and one 100 wide is cut from 45 to 40.
    const Spot spot{
        .cx = 0.5f * b.width + k,
        .hw = fmin2(fmax2(0.45f * b.width, 0.18f * s), 2.0f * s),
        .top = b.ascent + 0.1f * s,
        .t = fmax2(0.05f * s, 1.0f),
        .s = s,
    };

    MathBox box;
    // The accent adds nothing to the width, so over a narrow body it may overhang both sides
    // without pushing the neighbours away.
    box.width = b.width;
    // 0.22 × s leaves room for the tallest accent, the ring, whose centre line tops out 0.17 × s
    // above the spot's top.
    box.ascent = fmax2(b.ascent, spot.top + 0.22f * s);
    box.descent = b.descent;
    box.items = std::move(b.items);
    void (*draw)(const Spot&, Items&) = tilde;  // any other name, the empty one included
    for (const Accent& a : kAccents)
        if (a.name == name) draw = a.draw;
    draw(spot, box.items);
    return box;
}

}  // namespace velmor
