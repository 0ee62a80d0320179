#pragma once
// Words that say the same extreme in other words: "highest", "largest",
// "biggest", "greatest" and "maximum" all ask for the maximum; "lowest",
// "smallest", "fewest" and "minimum" for the minimum. A question that writes one
// asks for the result whose meaning writes another ("the highest vertex
// degree" is the "maximum degree").
//
//   ask_superlative_class("biggest") -> "maximum"
//   ask_superlative_class("fewest")  -> "minimum"
//   ask_superlative_class("degree")  -> ""
#include <span>
#include <string_view>

#include "ask/reader_routines.hpp"

namespace wy {

// "maximum", "minimum", or empty for a word that names no extreme (folded, lower-case).
std::string_view ask_superlative_class(std::string_view word);

// Every word that names the same extreme as this one (none for another word).
std::span<const std::string_view> ask_same_extreme(std::string_view word);

// The set with the extreme of each of its words added ("largest" adds "maximum").
void ask_add_extremes(WordSet& words);

}  // namespace wy
