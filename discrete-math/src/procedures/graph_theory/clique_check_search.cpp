#include "procedures/graph_theory/clique_check_search.hpp"

#include <algorithm>
#include <bit>

#include "procedures/graph_theory/mask_components.hpp"

namespace wy::dm {

namespace {

struct SetSearch {
    const std::vector<size_t>& order;
    const std::vector<uint64_t>& compatible;
    int best = 0;

    // Colours the candidates greedily, taking them in the search order: the
    // vertices, each with the colour count up to and including its class.
    void colour(uint64_t candidates, std::vector<size_t>& vertices, std::vector<int>& bounds) const {
        std::vector<uint64_t> classes;
        std::vector<std::vector<size_t>> members;
        for (size_t v : order) {
            if (!(candidates >> v & 1)) continue;
            size_t c = 0;
            while (c < classes.size() && (classes[c] & compatible[v]) != 0) ++c;
            if (c == classes.size()) classes.push_back(0), members.emplace_back();
            classes[c] |= uint64_t{1} << v;
            members[c].push_back(v);
        }
        for (size_t c = 0; c < members.size(); ++c)
            for (size_t v : members[c]) vertices.push_back(v), bounds.push_back(static_cast<int>(c) + 1);
    }

    void expand(int size, uint64_t candidates) {
        std::vector<size_t> vertices;
        std::vector<int> bounds;
        colour(candidates, vertices, bounds);
        // From the highest colour down: a vertex of colour c, with the vertices
        // before it, adds at most c to the set.
        for (size_t i = vertices.size(); i-- > 0;) {
            if (size + bounds[i] <= best) return;
            const size_t v = vertices[i];
            const uint64_t rest = candidates & compatible[v];
            if (rest == 0)
                best = std::max(best, size + 1);
            else
                expand(size + 1, rest);
            candidates &= ~(uint64_t{1} << v);
        }
    }
};

}  // namespace

namespace {

// A set lies within one piece of the compatibility graph; where the
// incompatible pairs fall apart, a set takes a largest set from every piece.
// Without the split, disjoint odd cycles (twelve 5-cycles), whose colourings
// overestimate every branch, are searched through exponentially many sets.
int largest_within(uint64_t vertices, const std::vector<size_t>& order, const std::vector<uint64_t>& compatible,
                   const std::vector<uint64_t>& incompatible) {
    if (std::vector<uint64_t> pieces = mask_components(vertices, compatible); pieces.size() > 1) {
        int most = 0;
        for (uint64_t p : pieces) most = std::max(most, largest_within(p, order, compatible, incompatible));
        return most;
    }
    if (std::vector<uint64_t> pieces = mask_components(vertices, incompatible); pieces.size() > 1) {
        int total = 0;
        for (uint64_t p : pieces) total += largest_within(p, order, compatible, incompatible);
        return total;
    }
    SetSearch s{order, compatible};
    s.expand(0, vertices);
    return s.best;
}

}  // namespace

int largest_compatible_set(const std::vector<size_t>& order, const std::vector<uint64_t>& compatible) {
    uint64_t all = 0;
    for (size_t v : order) all |= uint64_t{1} << v;
    return all == 0 ? 0 : largest_within(all, order, compatible, complement_masks(compatible));
}

}  // namespace wy::dm
