#pragma once
// A reply opened on a capability the question names otherwise than by its words (opened_on.cpp).

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/tokens.hpp"
#include "json/json.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// The doubt of questions written inside another one, as typed.
std::string ask_questions_of_their_own(const std::vector<std::string>& typed);

// Whether tokens [first, last) hold the question's own asking clause (its
// question verb): such a part is the question, never a question of its own.
bool ask_holds_the_asking(const QuestionTokens& tokens, size_t first, size_t last);

// The question's reply opened on the capability `key`: the question is read
// for it, so the reply still says what stops the answer, and the reply's own
// capability is offered beside it. None where that reading would answer, or
// the reply is on `key` already.
// `stops`, where given, is what stops the answer whatever the words read: a
// question of its own written inside this one, or beside it. The reply says
// that alone, with `given` the capability's only values (a part of the
// question in its documented wording; none where the values written are the
// inner question's). `because`, where given, says first why this capability.
// `given_read`, where given, is the bytes the reading that found `given` read
// (the marks between the values as well): the account claims those tokens as
// that reading did, and no others as read.
std::optional<JsonValue> ask_reply_opened_on(const ModelPack& pack, const AskIndex& index, const QuestionTokens& tokens,
                                             const JsonValue& reply, const std::string& key,
                                             const std::optional<std::string>& stops = std::nullopt,
                                             const std::vector<NamedInput>& given = {},
                                             const std::optional<std::string>& because = std::nullopt,
                                             const std::vector<std::pair<uint32_t, uint32_t>>& given_read = {});

}  // namespace wy
