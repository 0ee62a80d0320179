#pragma once
// The edges of one edges input as the engine keeps them: each distinct node
// name once, in the order of first appearance (an edge's first name before its
// second), and each edge as the numbers of its two names, in input order. An
// edge list of 10 MB costs about its own size, however many edges it holds, and
// a reader that wants a graph finds the names already told apart.
//
//   "C-A, B-C"  ->  names [C, A, B], edges (0, 1), (2, 0)
//
// Read edge by edge (an Edge, by value), it is the list as given.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wy {

struct Edge {
    std::string u, v;              // trimmed node names, never empty
    std::optional<double> weight;  // within one Edges value: all or none
};

class EdgeList {
public:
    // The numbers of an edge's two names.
    struct Ends {
        uint32_t u, v;
    };

    EdgeList() = default;
    EdgeList(std::initializer_list<Edge> edges);
    EdgeList(const std::vector<Edge>& edges);  // NOLINT: a list of edges is an edge list

    void push_back(const Edge& e) { add(e.u, e.v, e.weight); }
    void add(std::string_view u, std::string_view v, std::optional<double> weight);

    size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    Edge operator[](size_t i) const;
    Edge at(size_t i) const;

    // The compact form.
    size_t name_count() const { return name_end_.size(); }
    std::string_view name(uint32_t k) const;
    Ends ends(size_t i) const { return ends_[i]; }
    std::optional<double> weight(size_t i) const { return weighted_ ? weights_[i] : std::nullopt; }
    // Whether any edge has a weight.
    bool weighted() const { return weighted_; }

    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Edge;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Edge;
        const_iterator(const EdgeList* list, size_t i) : list_(list), i_(i) {}
        Edge operator*() const { return (*list_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++i_;
            return before;
        }
        bool operator==(const const_iterator& o) const { return i_ == o.i_; }

    private:
        const EdgeList* list_;
        size_t i_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    friend bool operator==(const EdgeList& a, const EdgeList& b);

private:
    uint32_t number_of(std::string_view name);
    void grow_slots();

    std::string text_;                    // every name, back to back
    std::vector<size_t> name_end_;        // where name k ends in text_
    std::vector<uint32_t> slots_;         // open addressing: name number + 1, 0 when free
    std::vector<Ends> ends_;
    bool weighted_ = false;
    std::vector<std::optional<double>> weights_;  // one per edge once an edge has a weight
};

}  // namespace wy
