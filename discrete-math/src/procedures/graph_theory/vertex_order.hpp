#pragma once
// The one order in which every graph capability lists vertices, edges and
// components, and by which it settles which of several vertices comes first:
// labels that are whole numbers (an optional "-" and the digits 0-9) come
// first, by value; every other label follows, by code point. Two labels of
// equal value ("7" and "007", "0" and "-0") are ordered by their text, so the
// order is total: no sort depends on the order in which labels were met, and
// a body and its check always agree on it.
//
//   ["b", "10", "a", "2"] -> ["2", "10", "a", "b"]     ["a", "B", "Z"] -> ["B", "Z", "a"]
//   ["7", "007"]          -> ["007", "7"]              ["+5", "5"]     -> ["5", "+5"]
//
// A label holding a digit outside 0-9 ("x²", "٣") has no place in this order
// (is "٣" the number 3, or a text?), so the graph reader refuses it where it
// first appears, with one clear message in every capability.
#include <string>
#include <string_view>

namespace wy::dm {

struct VertexKey {
    bool numeric = false;
    bool negative = false;
    std::string_view digits;  // the value's digits without leading zeros ("" for zero)
    std::string_view text;    // the label itself
};

// The key of a label; it views the label's text, which must outlive it.
VertexKey vertex_key(std::string_view label);
bool operator<(const VertexKey& a, const VertexKey& b);

// Whether the label holds a character of the Unicode number categories
// (decimal digits, letter numbers, other numbers) other than 0-9.
bool has_foreign_digit(std::string_view label);

// "the vertex name {label} uses a digit other than 0-9: ...", a long label cut short.
std::string foreign_digit_refusal(std::string_view label);

}  // namespace wy::dm
