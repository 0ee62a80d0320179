#pragma once
// What a question says that turns words a reading takes as its own into
// another question: the reading's words are all there, but not in the sense
// its capability gives them.
//
// - Formulas joined by a word. "and" or "or" between two formulas written
//   with signs ("p | ~p and p & ~p"), or between any two after "which of",
//   "whether" or "either", joins two questions, not the operands of one
//   formula: the formula typed is not read as one, where the question writes
//   more formulas in all than the capability takes. Inside brackets among
//   signs ("(p -> q or q -> p)") the word may join two formulas too.
// - A word the capability writes only negated. Its texts say "non-negative";
//   a question that says "negative" asks the opposite, however often the
//   texts write the word.
// - An answer the question rules out by a word: "the smallest positive x"
//   answered by a capability whose smallest solution is non-negative holds
//   only while that solution is not 0.
//
//   "Which of p | ~p and p & ~p is a tautology?"  -> 'p | ~p and p & ~p' may be two formulas, 'p | ~p' and 'p & ~p'
//   "Is p and q satisfiable?"                     -> one formula, "and" its operator
//   "Solve 3x ≡ 4 (mod 7) with x negative."      -> the question says 'negative', the opposite of 'non-negative'
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "answer/answer.hpp"
#include "ask/own_negations.hpp"
#include "ask/reading.hpp"
#include "pack/model_pack.hpp"

namespace wy {

struct AskIndex;
struct QuestionFacts;

// A doubt for each thing the question says that changes the sense of the
// reading's own words, in the question's words. `read`: the tokens the
// reading's path read (a documented wording's words are its own sense).
void ask_account_for_changed_meaning(const ModelPack& pack, const AskIndex& index, const QuestionFacts& question,
                                     const Reading& reading, const std::vector<bool>& read,
                                     std::vector<std::string>& doubts);

// A doubt when the answer is one the question's words rule out: a result the
// question asks to be positive or nonzero that is 0.
std::optional<std::string> ask_answer_ruled_out(const Procedure& procedure, const QuestionTokens& question,
                                                const Answer& answer);

}  // namespace wy
