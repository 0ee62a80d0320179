#pragma once
// The one order in which every graph capability lists vertices, edges and
// components, and by which it settles which of several vertices comes first:
// labels that are whole numbers (an optional "-" and decimal digits) come
// first, by value; every other label follows, by code point. Two labels of
// equal value ("7" and "007", "0" and "-0") are ordered by their text, so the
// order is total: no sort here depends on the order in which labels were met,
// and a body and its check always agree on it.
//
//   ["b", "10", "a", "2"] -> ["2", "10", "a", "b"]     ["a", "B", "Z"] -> ["B", "Z", "a"]
//   ["7", "007"]          -> ["007", "7"]              ["+5", "5"]     -> ["5", "+5"]
#include <string>
#include <vector>

#include "py/value.hpp"

namespace wy::dm {

// The key of one label as a runtime tuple: (0, its integer value, its text) for
// a whole-number label, (1, 0, its text) for any other. A label of decimal digits
// that int() refuses (digits outside 0-9, more than 4300 digits) passes int()'s
// Value error on.
PyValueResult vertex_key(const PyValue& v);

// The same key for C++ sorts, compared without the runtime.
struct VertexKey {
    bool numeric = false;
    bool negative = false;
    std::string digits;  // the value's digits without leading zeros ("" for zero)
    std::string text;    // the label itself
};
PyResult<VertexKey> vertex_key_of(const PyValue& v);
bool operator<(const VertexKey& a, const VertexKey& b);

// A new list of the items of x (a dict's keys; a list's, tuple's or set's items)
// in ascending vertex order.
PyValueResult sorted_vertices(const PyValue& x);
PyResult<std::vector<PyValue>> sorted_labels(std::vector<PyValue> labels);

// A list of edges (pairs of labels) sorted by (key of the first end, key of the
// second end), and a list of components (lists of labels) by the key of their
// first member; both new lists.
PyValueResult sorted_edges(const PyValue& edges);
PyValueResult sorted_components(const PyValue& components);

// The key functions as runtime function values, for py_sorted_key and
// py_min_max_key: vertex_key of the argument; (vertex_key of item 0, vertex_key
// of item 1); vertex_key of item 0.
PyValue vertex_key_closure();
PyValue edge_key_closure();
PyValue component_key_closure();

}  // namespace wy::dm
