#pragma once
// Reading formula nodes in place, and the float helpers every construct uses.
// Internal to the formula layout.
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

#include "json/json.hpp"

namespace velmor::math_node {

// A non-empty array whose first element is a string.
bool is_node(const wy::JsonValue& v);

// The tag of a node (precondition: is_node).
std::string_view tag(const wy::JsonValue& node);

// Element i of an array (the tag is element 0), or null when absent.
const wy::JsonValue* element(const wy::JsonValue& node, size_t i);

// Element i, or a JSON null when absent.
const wy::JsonValue& element_or_null(const wy::JsonValue& node, size_t i);

// Element i when it is a string, else the empty text.
std::string_view text_element(const wy::JsonValue& node, size_t i);

// A JSON number read as a 64-bit float (an exponent too large gives an
// infinity); none for anything that is no number.
std::optional<double> number_f64(const wy::JsonValue& v);

// True for a JSON number whose text reads as a 64-bit integer equal to 0.
bool is_integer_zero(const wy::JsonValue& v);

// Characters (Unicode scalar values) of a valid UTF-8 text.
size_t char_count(std::string_view text);

// Maxima and minima that ignore a candidate that is not a number.
inline float fmax2(float a, float b) { return std::fmax(a, b); }
inline float fmax3(float a, float b, float c) { return fmax2(fmax2(a, b), c); }
inline float fmin2(float a, float b) { return std::fmin(a, b); }

}  // namespace velmor::math_node
