// Fractions and binomial coefficients: numerator and denominator centred over each
// other around the axis 0.3 × size above the baseline, with the rule between them
// unless it is suppressed.
#include "math/math.hpp"
#include "math/node.hpp"

namespace velmor {

using namespace math_node;

MathBox math_layout_fraction(const MathContext& c, const wy::JsonValue& numerator,
                             const wy::JsonValue& denominator, bool rule, MathStyle st) {
    const float s = st.size, m = st.base;
    // In display style the parts keep the size; elsewhere they shrink like scripts.
    const MathStyle part{st.display ? s : fmax2(0.71f * s, 0.5f * m), m, false};
    MathBox num = math_layout(numerator, c, part);
    MathBox den = math_layout(denominator, c, part);

    const float t = fmax2(0.055f * s, 1.0f);  // rule thickness, never below a pixel
    const float g = st.display ? 0.16f * s : 0.1f * s;
    const float p = 0.12f * s;
    const float w = fmax2(num.width, den.width) + 2.0f * p;
    const float a = 0.3f * s;
    const float h = t / 2.0f;

    MathBox box;
    const float num_x = (w - num.width) / 2.0f, num_y = -(a + h + g + num.descent);
    const float den_x = (w - den.width) / 2.0f, den_y = g + h - a + den.ascent;
    math_place(box, std::move(num), num_x, num_y);
    math_place(box, std::move(den), den_x, den_y);
    if (rule) box.items.push_back(MathRule{{0.06f * s, -a - h}, {w - 0.06f * s, h - a}});
    box.width = w;
    return box;
}

}  // namespace velmor
