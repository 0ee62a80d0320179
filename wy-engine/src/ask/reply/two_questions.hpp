#pragma once
// A question that asks of two results (two_questions.cpp).

#include <memory>
#include <optional>

#include "ask/ask_index.hpp"
#include "ask/tokens.hpp"
#include "json/json.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// A refusal of two questions in one opens the first one's capability, saying
// the second is not worked out with it.
std::optional<JsonValue> ask_opened_on_first_question(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                                                      const QuestionTokens& tokens, const JsonValue& reply);

// An answer to a question that asks one more thing after a whole clause ("Factor 360, and also the number
// of divisors"), where that clause alone is another capability's question: the refusal opens that one.
std::optional<JsonValue> ask_opened_on_first_of_two_results(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                                                            const QuestionTokens& tokens, const JsonValue& reply);

// Whether the question asks of two results: two questions in one, or
// documented questions side by side or inside a function's brackets.
bool ask_asks_of_two(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index, const QuestionTokens& tokens);

}  // namespace wy
