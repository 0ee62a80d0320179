// Delimiters around a body. Around a tall body they are not glyphs but strokes
// drawn to span exactly the height asked for.
#include <cmath>
#include <numbers>

#include "math/math.hpp"
#include "math/node.hpp"

namespace velmor {

using namespace math_node;

namespace {

using Points = std::vector<MathPoint>;

// The brace: straight at 0.45 × w, bending out to 0.82 × w at both ends and in to
// 0.08 × w at the middle, each bend a smoothstep over the outer and inner 18 % of
// the half height. mirrored gives the closing brace.
Points brace_points(float a, float d, float w, bool mirrored) {
    // Flat at 0 and at 1, so each bend joins the straight part without a kink.
    auto smooth = [](float v) { return v * v * (3.0f - 2.0f * v); };
    // With y downward, the middle of a span from -a to d: a = 10 and d = 4 give -3, and a half
    // height of 7.
    const float mid = (d - a) / 2.0f;
    Points out;
    // An even number of steps puts a sample (i = 24) on the middle, so the brace's point is not
    // cut off.
    for (int i = 0; i <= 48; ++i) {
        const float y = -a + (static_cast<float>(i) / 48.0f) * (a + d);
        // Distance from the middle as a share of the half height, capped at 1 against rounding at
        // the ends. The sum a + d is a divisor and must be positive.
        const float u = fmin2(std::fabs(y - mid) / ((a + d) / 2.0f), 1.0f);
        float f = 0.45f;
        if (u > 0.82f)
            f = 0.45f + 0.37f * smooth((u - 0.82f) / 0.18f);
        else if (u < 0.18f)
            f = 0.45f - 0.37f * smooth((0.18f - u) / 0.18f);
        out.push_back({mirrored ? (1.0f - f) * w : f * w, y});
    }
    return out;
}

// The stretchable delimiters: the polylines of each, x as a fraction of the width
// w, y spanning from -a (top) to d (bottom).
using Lines = std::vector<Points>;
// Each Points in the returned Lines becomes a stroke of its own, so a shape made of unconnected
// parts returns several.
struct Stretchy {
    std::string_view text;
    Lines (*draw)(float a, float d, float w);
};

// The lambdas capture nothing and so convert to plain function pointers, which lets the table be
// constexpr. A delimiter added here stretches without any other change.
constexpr Stretchy kStretchy[] = {
    {"(", [](float a, float d, float w) -> Lines { return {math_paren_points(a, d, w, false)}; }},
    {")", [](float a, float d, float w) -> Lines { return {math_paren_points(a, d, w, true)}; }},
    {"[", [](float a, float d, float w) -> Lines { return {{{0.8f * w, -a}, {0.35f * w, -a}, {0.35f * w, d}, {0.8f * w, d}}}; }},
    {"]", [](float a, float d, float w) -> Lines { return {{{0.2f * w, -a}, {0.65f * w, -a}, {0.65f * w, d}, {0.2f * w, d}}}; }},
    {"⌈", [](float a, float d, float w) -> Lines { return {{{0.8f * w, -a}, {0.35f * w, -a}, {0.35f * w, d}}}; }},
    {"⌉", [](float a, float d, float w) -> Lines { return {{{0.2f * w, -a}, {0.65f * w, -a}, {0.65f * w, d}}}; }},
    {"⌊", [](float a, float d, float w) -> Lines { return {{{0.35f * w, -a}, {0.35f * w, d}, {0.8f * w, d}}}; }},
    {"⌋", [](float a, float d, float w) -> Lines { return {{{0.65f * w, -a}, {0.65f * w, d}, {0.2f * w, d}}}; }},
    {"{", [](float a, float d, float w) -> Lines { return {brace_points(a, d, w, false)}; }},
    {"}", [](float a, float d, float w) -> Lines { return {brace_points(a, d, w, true)}; }},
    {"|", [](float a, float d, float w) -> Lines { return {{{0.5f * w, -a}, {0.5f * w, d}}}; }},
    {"‖", [](float a, float d, float w) -> Lines {
         // Two lists, since a single one would join the bars with a slanting stroke.
         return {{{0.35f * w, -a}, {0.35f * w, d}}, {{0.65f * w, -a}, {0.65f * w, d}}};
     }},
    {"⟨", [](float a, float d, float w) -> Lines { return {{{0.8f * w, -a}, {0.25f * w, (d - a) / 2.0f}, {0.8f * w, d}}}; }},
    {"⟩", [](float a, float d, float w) -> Lines { return {{{0.2f * w, -a}, {0.75f * w, (d - a) / 2.0f}, {0.2f * w, d}}}; }},
};

}  // namespace

// Half a sine wave over 17 points. At w = 9 an opening parenthesis runs from x = 6.3 at its ends
// to 2.25 at the middle; a closing one is its mirror image, from 2.7 to 6.75.
std::vector<MathPoint> math_paren_points(float a, float d, float w, bool closing) {
    Points out;
    for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16.0f;
        const float bulge = 0.45f * w * std::sin(std::numbers::pi_v<float> * t);
        const float x = closing ? 0.3f * w + bulge : 0.7f * w - bulge;
        out.push_back({x, -a + t * (a + d)});
    }
    return out;
}

MathBox math_layout_stretchy(const FontFamilies& fonts, ImU32 colour, std::string_view text, float a, float d,
                             float s) {
    // The width depends on the text size alone, so a taller delimiter does not get wider.
    const float w = 0.45f * s;
    const Stretchy* shape = nullptr;
    for (const Stretchy& st : kStretchy)
        if (st.text == text) shape = &st;
    if (!shape) return math_layout_text(fonts, text, MathFamily::Math, s, colour);  // not stretched
    const float k = fmax2(0.075f * s, 1.3f);  // stroke, never thinner than 1.3
    MathBox box;
    for (Points& line : shape->draw(a, d, w)) box.items.push_back(MathPolyline{std::move(line), k});
    box.width = w;
    // The extents are exactly those asked for; the stroke's thickness is not added.
    box.ascent = a;
    box.descent = d;
    return box;
}

MathBox math_layout_delimited(const FontFamilies& fonts, ImU32 colour, std::string_view open, std::string_view close,
                              float s, MathBox body) {
    // Decided from the body's own extents, before the minimums below: at s = 20 a body of 12 + 3
    // keeps the font's glyphs, while 20 + 10 exceeds 23 and gets strokes.
    const bool tall = body.ascent + body.descent > 1.15f * s;
    // At least the reach of ordinary text, plus a small overshoot: at s = 20 a body of 20 + 10
    // gives a = 21.6 and d = 11.6. Only the stroked form uses them.
    const float a = fmax2(body.ascent, 0.74f * s) + 0.08f * s;
    const float d = fmax2(body.descent, 0.22f * s) + 0.08f * s;
    auto delimiter = [&](std::string_view text) {
        // An empty text leaves that side open but still takes a sliver of width.
        if (text.empty()) {
            MathBox blank;
            blank.width = 0.05f * s;
            return blank;
        }
        return tall ? math_layout_stretchy(fonts, colour, text, a, d, s)
                    : math_layout_text(fonts, text, MathFamily::Math, s, colour);
    };
    const float pad = tall ? 0.1f * s : 0.04f * s;

    MathBox box;
    float pen = 0;
    // Places a part at the pen and advances by its width, which is read before the part is moved
    // away. The calls below must therefore run from left to right.
    auto put = [&](MathBox part) {
        const float w = part.width;
        math_place(box, std::move(part), pen, 0);
        pen += w;
    };
    put(delimiter(open));
    pen += pad;
    put(std::move(body));
    pen += pad;
    put(delimiter(close));
    // math_place never sets the width, so the pen's final position supplies it.
    box.width = pen;
    return box;
}

}  // namespace velmor
