#pragma once
// A base written as a subscript on a number's digits: "101₂" is
// 101 in base 2, as "101 base 2" writes it. The typography writes the
// subscript as "_2"; read so, its mark is the word "base" in its place. A
// subscript of several digits comes in the brackets the typography writes
// ("_(16)"); the mark spans the "_(" and the number the ")".
//
//   "Convert 101₂ to decimal"   -> the tokens of "Convert 101 base 2 to decimal"
//   "1A₁₆"                      -> the tokens of "1A base 16"
//   "F₇ mod 5"                  -> none: a letter's index names no base
//   "101₁"                      -> none: no base is 1
#include <optional>

#include "ask/tokens.hpp"

namespace wy {

// The tokens with each subscript base read as "base N" (the mark keeps its
// place in the question, so an account claims it as typed); none when no
// number's digits carry a subscript base.
std::optional<QuestionTokens> ask_with_subscript_bases(const QuestionTokens& tokens);

// A letter's index, where no equation in the sentence makes the letter an unknown, read as that
// letter's function of the index: "B_6" and "B₆" as "B(6)", "L_{11}" as "L(11)", the name of a
// sequence the letter abbreviates. The tokens keep their places (the "_" becomes the "(", the
// index's close, or the index itself, the ")"); none where no letter carries a number's index.
std::optional<QuestionTokens> ask_with_subscript_calls(const QuestionTokens& tokens);

// A signed number in brackets of its own, no call's ("(-1) mod 26"), read as the number: its
// brackets are its own marks, as those of "(777)_8" are its digits', and the number spans them.
// None where no such number is written.
std::optional<QuestionTokens> ask_with_bracketed_signed_numbers(const QuestionTokens& tokens);

}  // namespace wy
