#pragma once
// What a reply that asks may fill its form with: only values the question
// writes whole and means as that input. A value a documented wording implies
// but the question does not write ("lower = 0" of "identical candies among 4
// children", where the question adds "if each child gets at least one"), a
// number unread words turn to its other side ("3 places backwards" is no shift of 3 in
// the direction the form computes) and a list the question goes on past
// ("edges 1-2, 2-3, 3-4, 4 - 5": the edges without the last one) are left out,
// so the user never solves a value the question did not state.
//
//   "Encrypt HELLO with a Caesar shift of 3 places backwards."
//     inputs {shift: 3, mode: encrypt} -> {mode: encrypt}, needs shift,
//     doubt "'3 places backwards' is not read as shift"
#include "ask/reading.hpp"
#include "ask/tokens.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// Takes off the inputs of an incomplete reading (accounted for already:
// its `unaccounted` tokens are the words it left over) that the question
// does not state whole as that input.
void ask_keep_stated_inputs(const Procedure& procedure, const QuestionTokens& tokens, Reading& reading);

}  // namespace wy
