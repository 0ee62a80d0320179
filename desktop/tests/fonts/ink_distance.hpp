#pragma once
// How far apart two pictures of ink are: the coverage that differs over the
// larger total, 0 for the same picture, 1 for pictures that share no ink. The
// best of the shifts by up to a pixel each way counts (a renderer places
// glyphs between pixels). `a.at(x, y)` and `b.at(x, y)` give coverage from 0
// to 1; the box [x0, x1) x [y0, y1) holds both inks with room for the shifts.
#include <algorithm>
#include <cmath>

namespace velmor {

template <class A, class B>
float ink_distance(const A& a, const B& b, int x0, int y0, int x1, int y1) {
    float best = 1.0f;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            float differ = 0, ink_a = 0, ink_b = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const float p = a.at(x, y), q = b.at(x + dx, y + dy);
                    differ += std::fabs(p - q);
                    ink_a += p;
                    ink_b += q;
                }
            if (ink_a + ink_b > 0) best = std::min(best, differ / std::max(ink_a, ink_b));
        }
    return best;
}

}  // namespace velmor
