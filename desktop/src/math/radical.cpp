// Radicals: a sign drawn as one stroke (a short rising tick, down below the body,
// up to the top and on as the overbar), with an optional index in the crook.
#include "math/math.hpp"
#include "math/node.hpp"

namespace velmor {

using namespace math_node;

MathBox math_layout_radical(const MathContext& c, const wy::JsonValue& body, const wy::JsonValue* index,
                            MathStyle st) {
    const float s = st.size;
    MathBox b = math_layout(body, c, st);
    const float w = 0.62f * s;            // the sign's width
    const float top = b.ascent + 0.16f * s;
    const float bottom = b.descent + 0.04f * s;

    MathBox box;
    float o = 0;  // how far a wide index pushes the sign right
    if (index) {
        MathBox i = math_layout(*index, c, math_script_style(math_script_style(st)));
        const float iw = i.width;
        const float dy = -(0.15f * top + i.descent + 0.1f * s);
        math_place(box, std::move(i), 0, dy);
        o = fmax2(iw - 0.35f * w, 0.0f);
    }
    const float t = fmax2(0.06f * s, 1.0f);
    const float bw = b.width;
    box.items.push_back(MathPolyline{{{o, -0.3f * top},
                                      {o + 0.18f * w, -0.4f * top},
                                      {o + 0.48f * w, bottom},
                                      {o + w, -top},
                                      {o + w + bw + 0.1f * s, -top}},
                                     t});
    math_place(box, std::move(b), o + w + 0.05f * s, 0);
    box.ascent = fmax2(box.ascent, top + t);
    box.descent = fmax2(box.descent, bottom);
    box.width = o + w + bw + 0.16f * s;
    return box;
}

}  // namespace velmor
