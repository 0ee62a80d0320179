#pragma once
// A maximum clique of a graph of at most 64 vertices, given by the neighbour
// mask of each position (bit w of adjacency[v] set when v and w are adjacent;
// symmetric, no vertex its own neighbour). Of all maximum cliques it answers the
// one whose positions, ascending, form the smallest sequence: positions follow
// vertex order, so that is the clique with the smallest vertices.
//
//   the path 1-2, 2-3  ->  {1, 2} (not {2, 3})
#include <cstddef>
#include <cstdint>
#include <vector>

namespace wy::dm {

// The largest graph the clique and independence searches take.
inline constexpr size_t kMaxCliqueVertices = 60;
inline constexpr const char* kCliqueLimit = "at most 60 vertices";

// Bron-Kerbosch with pivoting finds the clique number (a branch stops when a
// colouring of its candidates shows it cannot beat the best clique so far);
// the clique with the smallest vertices is then built vertex by vertex. Graphs
// with exponentially many maximum cliques (20 disjoint triangles have 3^20
// largest independent sets) are never searched through all of them.
uint64_t max_clique(const std::vector<uint64_t>& adjacency);

}  // namespace wy::dm
