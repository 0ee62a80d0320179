#pragma once
// The question matcher's entries. A question in words becomes one AskReply
// JSON object: an answer, a precise request for what is missing, a choice
// between readings, or a clear refusal; it never fails towards its caller. The
// search box's query becomes a ranked RankEntry array (ask_search, search.hpp).
//
//   ask_question(pack, "")  -> {"outcome":"UNRECOGNIZED_FORMAT","capability":null,"inputs":{},
//                               "target":null,"message":"Type a question, e.g. one of the documented examples."}
//
// Both run on the calling thread; a complete reading is solved there too. The
// only shared state is the ask index cache (ask_index.hpp).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/reading.hpp"
#include "ask/tokens.hpp"
#include "json/json.hpp"
#include "pack/model_pack.hpp"

namespace wy {

inline constexpr size_t ASK_MAX_CHARS = 2000;
inline constexpr size_t ASK_MAX_TOKENS = 400;
inline constexpr size_t ASK_FORM_HIT_LIMIT = 16;
inline constexpr size_t ASK_QUERY_WORD_LIMIT = 60;
inline constexpr float ASK_CANDIDATE_SHARE = 0.3f;
inline constexpr size_t ASK_CANDIDATE_LIMIT = 12;

inline constexpr float ASK_RIVAL_RATIO = 1.2f;
inline constexpr float ASK_SAME_QUANTITY_RATIO = 2.0f;
inline constexpr float ASK_AMBIGUITY_RATIO = 1.5f;
inline constexpr size_t ASK_ALTERNATIVE_LIMIT = 4;
inline constexpr size_t ASK_DEBUG_READINGS = 8;

// Words that change a question's meaning in a way the readers do not read.
extern const std::array<std::string_view, 27> ASK_NEGATION_WORDS;

// The reply to a question typed in words (trimmed by the caller).
JsonValue ask_question(const ModelPack& pack, std::string_view question);
// The same reply as compact JSON text.
std::string ask_question_json(const ModelPack& pack, std::string_view question);

// What a long-lived process does once before its first question, off the
// user's path (the window's warm-up): the ask index and the spelling
// dictionary read, and what each stage builds on its first question built,
// so that no question the user asks waits for them. Replies do not change.
void ask_warm_up(const ModelPack& pack);

}  // namespace wy
