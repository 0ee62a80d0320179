#include "procedures/graph_theory/colour_search.hpp"

#include <algorithm>

namespace wy::dm {

namespace {

struct Colouring {
    const std::vector<size_t>& order;
    const Graph& g;
    int k;
    std::vector<int> colour;

    // highest: the largest colour used so far. A colour above highest + 1
    // would only rename an unused colour: the first colouring in lexicographic
    // order never needs one, and a failing search need not try it, which keeps
    // a search with too few colours from trying every renaming of each dead end.
    bool assign(size_t i, int highest) {
        if (i == order.size()) return true;
        const size_t v = order[i];
        unsigned used = 0;  // bit c: a coloured neighbour has colour c
        for (size_t u : g.next[v]) used |= 1u << colour[u];
        for (int c = 1; c <= k && c <= highest + 1; ++c) {
            if (used >> c & 1) continue;
            colour[v] = c;
            if (assign(i + 1, std::max(highest, c))) return true;
            colour[v] = 0;
        }
        return false;
    }
};

}  // namespace

std::optional<std::vector<int>> colour_search(const std::vector<size_t>& order, const Graph& g, int k) {
    Colouring search{order, g, k, std::vector<int>(g.size(), 0)};
    if (!search.assign(0, 0)) return std::nullopt;
    return search.colour;
}

}  // namespace wy::dm
