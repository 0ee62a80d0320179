#pragma once
// A sentence of the asker's own before the question, holding a number but
// asking nothing ("I love the number 7. What is phi(36)?", "My lucky number is
// 13. Is 97 prime?"): where the question after it answers on its own, with
// values of its own and no word that refers back ("it", "that", "them"), and
// the sentence without its numbers is set aside as speaking only of the asker,
// the number cannot bear on what is asked. The question is answered, the
// sentence left aside whole. Anywhere else the sentence stays and the reply
// asks ("I love the number 7. What is phi of it?"), and where the sentence
// takes a value back ("I meant 53. Is 51 prime?").
#include <memory>
#include <optional>

#include "ask/ask_index.hpp"
#include "ask/reply/framed_reply.hpp"
#include "ask/tokens.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// The answer to the question after such a sentence, the sentence left aside;
// none where the question opens with no such sentence or is not answered so.
std::optional<Replied> ask_reply_beside_asker_sentence(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                                                       const QuestionTokens& tokens);

}  // namespace wy
