#pragma once
// A later part naming another result of the capability read (later_result.cpp).

#include <memory>
#include <optional>

#include "ask/ask_index.hpp"
#include "ask/reply/framed_reply.hpp"
#include "ask/tokens.hpp"
#include "json/json.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// "What is gcd(12, 18)? Sorry, lcm", "Find the degree sequence of ... I need
// the maximum degree.": a later part names another result of the capability
// the question is read by. A correction is answered with the corrected
// result, on the values the question gives; another result named asks which.
// The question up to its later parts is read again where the whole is not
// answered ("What is gcd(12, 18)? I meant the lcm.").
std::optional<Replied> ask_reply_to_later_result(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                                                 const QuestionTokens& tokens, const Replied& replied);

}  // namespace wy
