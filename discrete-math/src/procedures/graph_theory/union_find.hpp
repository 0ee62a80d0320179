#pragma once
// Union-find over vertex labels, for the checks that recount a graph from its
// raw edge list without the graph record: each label is its own root until
// linked. A find halves the path it walks (each label re-hung under its
// grandparent), so long chains of links never make a check slow; which label
// is a root does not depend on it.
//
//   parent {a: b, b: c, c: c}: root of a -> c
#include <string>
#include <unordered_map>
#include <vector>

namespace wy::dm {

class LabelUnionFind {
public:
    // The root of x; a label met for the first time becomes its own root.
    std::string find(const std::string& x);
    // Hangs the root of the first under the root of the second; false when they
    // already share a root.
    bool link(const std::string& a, const std::string& b);
    // The labels in the order they were first met.
    const std::vector<std::string>& labels() const { return order_; }

private:
    std::unordered_map<std::string, std::string> parent_;
    std::vector<std::string> order_;
};

}  // namespace wy::dm
