#pragma once
// A reply quotes the question as the user typed it. The steps that read a
// question quote its tokens, which hold the characters as the reader folds
// them: a superscript as a power ("²" as "^2"), a word without its apostrophe
// ("dont"), LaTeX without its marks. Every quote of a reply's message that the
// typed question does not hold is put back as typed, from the bytes its tokens
// were cut from.
//
//   typed "gcd(12, 18)²", message "... '^2' of 'gcd(12, 18)^2' is not read ..."
//     -> "... '²' of 'gcd(12, 18)²' is not read ..."
#include <string>
#include <string_view>

#include "ask/account.hpp"
#include "ask/tokens.hpp"

namespace wy {

// `typed`: the question as typed; `places`: where each byte of it once its
// typography is read, which `tokens` were cut from, was typed. A quote that
// matches no run of tokens is kept as it is.
std::string ask_quotes_as_typed(std::string_view message, std::string_view typed, const TypedPlaces& places,
                                const QuestionTokens& tokens);

}  // namespace wy
