/*
 * Treats vertex sets as 64-bit words, so that whole neighbourhoods are merged or cut down in one
 * operation. The mask builders turn a graph into the form that mask_components floods through.
 * Passing complement masks instead of neighbour masks makes the same flood split the complement
 * graph.
 */
#include "procedures/graph_theory/mask_components.hpp"

#include <bit>
#include <cstddef>

namespace wy::dm {

std::vector<uint64_t> mask_components(uint64_t vertices, const std::vector<uint64_t>& neighbours) {
    std::vector<uint64_t> out;
    while (vertices != 0) {
        // The lowest set bit seeds the piece, which gives the order by smallest vertex. grown
        // holds the vertices already expanded, so a pass that adds nothing ends the loop.
        uint64_t piece = vertices & -vertices, grown = 0;
        while (grown != piece) {
            const uint64_t fresh = piece & ~grown;
            grown = piece;
            for (uint64_t f = fresh; f != 0; f &= f - 1)
                piece |= neighbours[std::countr_zero(f)] & vertices;
        }
        out.push_back(piece);
        vertices &= ~piece;
    }
    return out;
}

std::vector<uint64_t> neighbour_masks(const Graph& g) {
    std::vector<uint64_t> masks;
    masks.reserve(g.size());
    for (size_t v = 0; v < g.size(); ++v) masks.push_back(g.row(v));
    return masks;
}

std::vector<uint64_t> complement_masks(const std::vector<uint64_t>& neighbours) {
    const size_t n = neighbours.size();
    // Shifting a 64-bit value by 64 is undefined, so n = 64 needs its own case; n = 3 gives binary
    // 111.
    const uint64_t all = n == 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1;
    std::vector<uint64_t> out;
    for (size_t v = 0; v < n; ++v) out.push_back(all & ~neighbours[v] & ~(uint64_t{1} << v));
    return out;
}

}  // namespace wy::dm
