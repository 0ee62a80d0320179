#pragma once
// The reply to a question written in the words of documented questions (documented_reply.cpp).

#include <optional>
#include <string>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/forms.hpp"
#include "ask/reader_routines.hpp"
#include "ask/tokens.hpp"
#include "json/json.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// "the length of the period of the continued fraction of ...": the result
// the question asks for is a measure of the one its documented part asks for,
// its meaning naming that one ("the length k of the period"). Its words
// around the part are the asked result's own, not a change to the question.
// The words of that meaning, or none when the asked result is no such measure.
std::optional<WordSet> ask_measure_of_documented(const ModelPack& pack, const FormEntry& form, const QuestionTokens& tokens);

// `skipped`: the question's tokens the form was laid over without reading
// them (filler words); a form matched word for word read them all.
JsonValue ask_answer_form_reading(const ModelPack& pack, const AskIndex& index, const FormEntry& form,
                                  const std::vector<NamedInput>& inputs, const QuestionTokens& tokens,
                                  const std::vector<size_t>& skipped = {}, std::optional<std::string> doubt = {},
                                  std::vector<std::pair<size_t, size_t>> beside = {});

// A question in the words of a documented one but for its text, which does not
// read whole as typed ("Encrypt HELLO the WORLD with a Caesar shift of 3."): it
// asks for that text by name, with the form's other values read.
std::optional<JsonValue> ask_for_text(const ModelPack& pack, const AskIndex& index, TokenSpan core,
                                      const QuestionTokens& tokens, bool capitals);

// The reply to the question in the words of documented questions, if it is in them.
std::optional<JsonValue> ask_reply_by_forms(const ModelPack& pack, const AskIndex& index, const QuestionTokens& tokens,
                                            const QuestionTokens& core);

std::optional<JsonValue> ask_reply_by_forms(const ModelPack& pack, const AskIndex& index, const QuestionTokens& tokens);

}  // namespace wy
