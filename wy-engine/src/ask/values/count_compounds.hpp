#pragma once
// A count joined by a hyphen to the thing it counts ("a 52-card deck", "a
// 12-member club", "5-card hands") says how many of that thing there are, as
// "52 cards" does: the count is read as a value standing before its noun.
//
//   "How many ways to choose 5 cards from a 52-card deck?" -> the tokens of "... from a 52 card deck?"
//   "Is 97 prime?"                                         -> none: no count joined to a word
#include <optional>

#include "ask/tokens.hpp"

namespace wy {

// The tokens with each number joined by a hyphen to the word after it set apart from that word, the
// hyphen dropped and spanned by the word (so the account claims it with the word); none where there
// is no such count.
std::optional<QuestionTokens> ask_with_count_compounds(const QuestionTokens& tokens);

}  // namespace wy
