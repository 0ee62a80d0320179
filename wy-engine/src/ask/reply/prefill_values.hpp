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

// Takes off the inputs of an incomplete reading (accounted for already: its
// `claims` say which tokens are which input's value) that the form may not
// hold: a number the question writes in digits that no token is claimed for
// as this input's; a value claimed before the part that asks where that part
// writes a value of its own ("Q8 (n = 12): What is the 7th Catalan number?",
// "I love the number 7. What is phi(36)?"), or only in the asker's own
// sentence beside a question with values of its own; a value a later part
// corrects ("Sorry, typo: I meant 24 and 40."); and a number claimed without
// all of what it writes ("10k", "0x100", "a dozen and a half"), which is said
// not to be read as the input, as written. A value read from words ("octal")
// is claimed by no token and stays. The tokens of an input taken off are
// claimed by none.
void ask_keep_claimed_inputs(const Procedure& procedure, const QuestionTokens& tokens, Reading& reading);

// The same of a reply made to ask from one that answered (its "account" still
// the reading's claims, by bytes): its "inputs" (and its request's) keep only
// the values claimed whole, and texts the question writes; a value only the
// answered wording implied ("from_base = 10" of "Convert 777 to binary") is
// taken off, a required one added to "needs". Returns what the message is to
// say of a value taken off where more than "not kept" is known ("the question
// offers 'binary' and 'octal' as to_base, not one value").
std::vector<std::string> ask_keep_claimed_reply_inputs(const Procedure& procedure, const QuestionTokens& tokens, JsonValue& reply);

}  // namespace wy
