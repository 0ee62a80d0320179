#pragma once
// Choosing among the readings of the word path (choose.cpp).
#include <string>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/reading.hpp"
#include "ask/tokens.hpp"
#include "json/json.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// The last stage of the word path: order the readings, doubt them for a
// negating word, prefer complete formula readings, and choose the reply.
JsonValue ask_choose_reading(const ModelPack& pack, const AskIndex& index, std::vector<Reading> readings,
                             const std::vector<std::string>& notes, const std::vector<ScoredCapability>& scores,
                             const QuestionTokens& tokens);

// One line of the WY_ASK_DEBUG trace.
std::string ask_debug_line(const Reading& reading);

}  // namespace wy
