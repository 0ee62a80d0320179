#pragma once
// Words that take back what was asked and put what follows in its place:
// "Sorry, 85.", "Oops, I meant 24 and 40.", "Actually make that the 10th.",
// "never mind, lcm", "No, 97.", "Make that 40.". An apology for something ("Sorry for the bother") and a
// word that sets something apart ("rather than the lcm", "instead of the gcd")
// take nothing back.
//
//   ask_corrects_at(tokens of "Is 91 prime? Sorry, 97.", 4)        -> true
//   ask_corrects_at(tokens of "Sorry for asking. Is 97 prime?", 0) -> false
#include <cstddef>

#include "ask/tokens.hpp"

namespace wy {

// Whether the word at i takes back what was asked.
bool ask_corrects_at(const QuestionTokens& tokens, size_t i);

// "never mind" at i: what was asked is taken back, both words with it.
bool ask_never_mind_at(const QuestionTokens& tokens, size_t i);

// "make that 40", "make it the 10th" at i: the value after the two words is put in place of one
// asked; "make it to 10" and "make 5 cents" put none.
bool ask_makes_it_at(const QuestionTokens& tokens, size_t i);

// "don't", "not", "never" at i: the words after it are declined, not said ("Don't make that 40").
bool ask_declines_at(const QuestionTokens& tokens, size_t i);

// "rather than", "instead of" at i: what follows is set apart, not asked.
bool ask_sets_apart_at(const QuestionTokens& tokens, size_t i);

// Whether the word at i says what was first written stands, taking back a correction made of it:
// "No, it's right as written.", "No wait, 36 is right.", "ignore that". Nothing is put in its place.
bool ask_keeps_as_written_at(const QuestionTokens& tokens, size_t i);

}  // namespace wy
