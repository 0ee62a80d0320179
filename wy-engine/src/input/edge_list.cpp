/*
 * Stores edges as pairs of name numbers and rebuilds them as text when read. add passes both names
 * to number_of, which finds them in a hash table over one shared text buffer or appends them.
 * Growing the table moves slots but never renumbers a name.
 */
#include "input/edge_list.hpp"

#include <functional>
#include <stdexcept>

namespace wy {

EdgeList::EdgeList(std::initializer_list<Edge> edges) {
    for (const Edge& e : edges) push_back(e);
}

EdgeList::EdgeList(const std::vector<Edge>& edges) {
    for (const Edge& e : edges) push_back(e);
}

// With names "AB" and "C", name_end_ is {2, 3}, so name(1) starts at 2 with length 1. The view
// points into text_, so adding a new name may invalidate it.
std::string_view EdgeList::name(uint32_t k) const {
    const size_t start = k == 0 ? 0 : name_end_[k - 1];
    return std::string_view(text_).substr(start, name_end_[k] - start);
}

Edge EdgeList::operator[](size_t i) const {
    return Edge{std::string(name(ends_[i].u)), std::string(name(ends_[i].v)), weight(i)};
}

Edge EdgeList::at(size_t i) const {
    if (i >= size()) throw std::out_of_range("EdgeList::at");
    return (*this)[i];
}

void EdgeList::grow_slots() {
    // The size stays a power of two, which lets the mask replace a modulo.
    slots_.assign(slots_.empty() ? 64 : slots_.size() * 2, 0);
    const size_t mask = slots_.size() - 1;
    for (uint32_t k = 0; k < name_end_.size(); ++k) {
        size_t at = std::hash<std::string_view>{}(name(k)) & mask;
        while (slots_[at] != 0) at = (at + 1) & mask;
        slots_[at] = k + 1;
    }
}

uint32_t EdgeList::number_of(std::string_view s) {
    // At most three slots in four are taken, so a probe always finds a free one.
    if (4 * (name_end_.size() + 1) > 3 * slots_.size()) grow_slots();
    // Must follow the growth check, which may double the table: 64 slots hold 48 names, and the
    // next lookup, even of a known name, grows them (4 * 49 > 192).
    const size_t mask = slots_.size() - 1;
    size_t at = std::hash<std::string_view>{}(s) & mask;
    for (; slots_[at] != 0; at = (at + 1) & mask)
        if (name(slots_[at] - 1) == s) return slots_[at] - 1;
    const auto k = static_cast<uint32_t>(name_end_.size());
    text_.append(s);
    name_end_.push_back(text_.size());
    slots_[at] = k + 1;
    return k;
}

void EdgeList::add(std::string_view u, std::string_view v, std::optional<double> weight) {
    const uint32_t a = number_of(u);
    const uint32_t b = number_of(v);
    ends_.push_back({a, b});
    if (weight && !weighted_) {
        // Earlier edges get empty weights. The new edge is already in ends_, hence the - 1: a
        // first weight on the third edge fills two entries, then its own is pushed.
        weights_.resize(ends_.size() - 1);
        weighted_ = true;
    }
    if (weighted_) weights_.push_back(weight);
}

bool operator==(const EdgeList& a, const EdgeList& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Compares names in order, so A-B and B-A differ.
        if (a.name(a.ends_[i].u) != b.name(b.ends_[i].u) || a.name(a.ends_[i].v) != b.name(b.ends_[i].v)) return false;
        if (a.weight(i) != b.weight(i)) return false;
    }
    return true;
}

}  // namespace wy
