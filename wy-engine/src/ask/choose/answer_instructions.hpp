#pragma once
// Sentences that only tell how the answer is to be written or worked out:
// an instruction about its form ("Give your answer as an integer.", "Round to
// the nearest whole number.") and a hint naming a method ("Hint: use
// inclusion-exclusion."). Each is harmless only where the reading bears it
// out: the form where the answer already has it (a whole number for
// "integer"), the method where it is the capability's own. Elsewhere
// ("Give your answer in binary", "Hint: order matters") the sentence stays
// the question's and the reply asks.
//
//   "What is 10 choose 3? Give your answer as an integer."  -> read as "What is 10 choose 3?"; 120 is whole
//   "Count multiples of 3 or 5 up to 100. Hint: use inclusion-exclusion."
//                                                            -> the capability's method: claimed
//   "How many derangements of 9? Hint: use inclusion-exclusion."
//                                                            -> not its method: asks
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ask/tokens.hpp"
#include "json/json.hpp"
#include "pack/model_pack.hpp"

namespace wy {

struct AnswerInstructions {
    QuestionTokens tokens;               // the question without the instruction sentences
    std::vector<size_t> taken;           // the question's tokens those sentences hold
    bool whole_number = false;           // one asks for the answer as a whole number
    std::vector<std::vector<std::string>> methods;  // the methods hints name, word by word
};

// The question's sentences that are such instructions, each whole, none where there is none or
// nothing else is left.
std::optional<AnswerInstructions> ask_answer_instructions(const QuestionTokens& tokens);

// Whether a SOLVED reply of `procedure` bears out every instruction: its answer's value a whole
// number where one is asked for, every method named one its own texts write.
bool ask_instructions_borne_out(const AnswerInstructions& found, const Procedure& procedure, const JsonValue& reply);

// The instruction sentences claimed in the reply's account: their words as asking, their marks as
// ends or typography.
void ask_claim_instructions(JsonValue& reply, const QuestionTokens& tokens, const AnswerInstructions& found);

}  // namespace wy
