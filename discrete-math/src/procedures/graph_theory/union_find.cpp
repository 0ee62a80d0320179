#include "procedures/graph_theory/union_find.hpp"

namespace wy::dm {

std::string LabelUnionFind::find(const std::string& x_in) {
    std::string x = x_in;
    if (parent_.emplace(x, x).second) order_.push_back(x);
    while (parent_[x] != x) {
        parent_[x] = parent_[parent_[x]];
        x = parent_[x];
    }
    return x;
}

bool LabelUnionFind::link(const std::string& a, const std::string& b) {
    std::string ra = find(a), rb = find(b);
    if (ra == rb) return false;
    parent_[ra] = rb;
    return true;
}

}  // namespace wy::dm
