#pragma once
// The reply to the question as its tokens read, or retyped (retyped_reply.cpp).

#include <memory>
#include <optional>
#include <string>

#include "ask/ask_index.hpp"
#include "ask/reply/framed_reply.hpp"
#include "ask/tokens.hpp"
#include "json/json.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// The reply to the question's tokens as they read, else with their dashed
// edges or their count words read.
Replied ask_reply_to_tokens(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                            const QuestionTokens& tokens);

// The capability whose answer the tokens get, none where they get none.
std::optional<std::string> ask_capability_answering(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                                                    const QuestionTokens& tokens);

// The reply of the capability `key` to the whole question where it answers
// it, none where its reading leaves something unread or in doubt. With
// `otherwise`, the capability the question reads as but for a condition that
// names `key` ("choose 3 from 10 when order matters"): what the question asks
// for in the words `otherwise` answers ("How many ways to choose ...") is the
// count the condition turns to `key`, so those words name its result.
std::optional<JsonValue> ask_answered_by(const ModelPack& pack, const AskIndex& index, const QuestionTokens& tokens,
                                         const std::string& key, const std::string& otherwise = {});

// The reply is on a capability that takes an exponent and answers with it.
bool ask_reply_takes_an_exponent(const ModelPack& pack, const JsonValue& reply);

}  // namespace wy
