#pragma once
// The word path of the reader (word_path.cpp).

#include <memory>

#include "ask/ask_index.hpp"
#include "ask/tokens.hpp"
#include "json/json.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// The reply to the question's tokens: by the documented questions it is written
// in, else by the capabilities its words score for and the reading chosen among
// theirs, with what documented questions written inside it settle of what the
// words leave open.
JsonValue ask_reply_to_words(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index, const QuestionTokens& tokens);

}  // namespace wy
