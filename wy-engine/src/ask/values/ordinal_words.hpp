#pragma once
// An ordinal written in digits where a keyword phrase of the model writes the
// ordinal's word before the next word ("the 2nd kind" as "the second kind",
// "Stirling number of the 1st kind"): it names that kind, no index. Anywhere
// else an ordinal in digits stays the number it writes ("the 2nd Catalan
// number" is n = 2).
//
//   "Stirling number of the 2nd kind, n = 7, k = 3"  ->  "... of the second kind, n = 7, k = 3"
//   "the 7th Catalan number"                          ->  unchanged
#include <optional>

#include "ask/ask_index.hpp"
#include "ask/tokens.hpp"

namespace wy {

// The tokens with each such ordinal read as its word (one word token spanning
// the digits and the suffix, so a quote of it is the "2nd" typed); none where
// the question writes no such ordinal.
std::optional<QuestionTokens> ask_with_ordinal_words(const QuestionTokens& tokens, const AskIndex& index);

}  // namespace wy
