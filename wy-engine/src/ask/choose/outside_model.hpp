#pragma once
// A question outside what the model answers: it writes no word of the model
// that names something wherever it stands (a capability's name, key or
// one-word keyword, a choice), names no capability (a word typed wrong
// included), and what it asks for is no word of the model's texts at all. Such
// a question is refused as outside the model, with no capability to open and
// none offered instead: a word the texts use in passing ("object" of the
// objects put into boxes, "move" of a lattice path's moves) is nobody's word
// when the question asks for something no capability gives.
//
//   "A 3 kg object moves at 4 m/s. What is its kinetic energy?"  -> outside
//   "How many ways can 5 people sit in a row?"                    -> not ("ways" is asked, a word of the model)
//   "What is the kinetic energy of a Fibonacci heap?"             -> not ("Fibonacci" names a capability)
#include "ask/ask_index.hpp"
#include "ask/tokens.hpp"
#include "pack/model_pack.hpp"

namespace wy {

bool ask_outside_the_model(const ModelPack& pack, const AskIndex& index, const QuestionTokens& tokens);

}  // namespace wy
