#pragma once
// Words as chat shortens them ("calc", "inv", "coeff", "eqn", "max"): each stands
// for one word of the language and no other, so the reader reads the word it
// stands for. The token's raw text stays as typed, so every span and quote is
// still the question's own. A shortening that may be a symbol or another word
// ("r" for "are", "n" for "and", "prob"), or that a worksheet's label writes
// ("Hw #3"), is not one of them.
//
//   ask_chat_spelling_of("calc") -> "calculate"
//   ask_chat_spelling_of("r")    -> ""  (a symbol as often as "are")
#include <string_view>

namespace wy {

// The word a chat shortening stands for, or empty where the word is none.
std::string_view ask_chat_spelling_of(std::string_view word);

}  // namespace wy
