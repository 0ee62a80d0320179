#pragma once
// A question read by one capability the user or the reader names, whatever
// capability the question reads best as: its documented wording first (the
// whole question, with filler words, or a documented question written inside
// it), else the input reader. This is what a page opened for another reading of the
// question is filled with: the values the question states for that
// capability, never its worked example.
//
//   ask_values_for(pack, "In how many ways can 4 people be chosen from 9?", "permutations")
//     -> {"capability": "permutations", "inputs": {"n": 9, "k": 4}, "needs": [], "complete": true}
#include <string_view>

#include "ask/ask_index.hpp"
#include "ask/reading.hpp"
#include "ask/tokens.hpp"
#include "json/json.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// The reading of the question's tokens by the procedure, not yet accounted
// for (question_account.hpp). Without `with_fillers` the documented questions
// written with filler words are not looked for (the costliest way, which the
// question's own reading has tried already).
Reading ask_read_for_capability(const ModelPack& pack, const AskIndex& index, const Procedure& procedure,
                                const QuestionTokens& tokens, bool with_fillers = true);

// {"capability", "inputs", "needs", "complete"}: the values the question
// states for the capability, read and accounted for as an answer would be (a
// bound written against its input's side, a number under a sign, is left
// out; none when some stated value found no place, since the others may then
// sit on the wrong inputs), and whether they answer the question. A key that names no procedure
// gives no inputs.
JsonValue ask_values_for(const ModelPack& pack, std::string_view question, std::string_view key);

}  // namespace wy
