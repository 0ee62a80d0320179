#pragma once
// Whether a reading's result answers the question in the role the question
// asks it (question_roles.hpp) rather than only sharing its words:
//
// - the form: "how many X" is answered by a number that counts X, "find X" by
//   a result that is X or lists X, "is G a X" by a yes-or-no that says G is
//   one, "does G have a X" by one that says G has one. Where another result of
//   the same capability fits, the reading asks for that one instead.
// - inverse questions: a number stated as the result's value ("which
//   Fibonacci number is 233") is never read as its input.
// - qualifiers: a word right before the asked noun must qualify that noun in
//   the capability's own texts ("edge chromatic number", "smallest clique").
// - contradictions: opposite words ("prime ... and composite"), or a base
//   word against the base read ("decimal 255 (base 16)").
//
// Each misfit is a doubt in the user's words, so the reply asks instead of
// answering another question.
//
//   "How many cycles does [[1, 2], [2, 3], [3, 1]] have?"   cycle_rank -> doubt: asks how many cycles
//   "How many bridges does ... have?" (target bridges list) -> target count
#include <string>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/roles/question_roles.hpp"
#include "ask/reading.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// `read`: the question's tokens the reading's path read (all of them for a
// documented question matched word for word, which is its own wording and is
// not doubted). Doubts are appended to `doubts`; the reading's target may be
// set to the result the question asks for, and a number stated as the
// result's value is taken off its inputs.
void ask_account_for_roles(const ModelPack& pack, const AskIndex& index, const QuestionRole& role,
                           const QuestionTokens& tokens, const std::vector<bool>& read, Reading& reading,
                           std::vector<std::string>& doubts);

}  // namespace wy
