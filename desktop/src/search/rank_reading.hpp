#pragma once
// Reading the matcher's JSON, shared by the ask and the search wrappers.
#include <string_view>

#include "json/json.hpp"

namespace velmor {

// The parsed text, or null when it does not parse.
wy::JsonValue search_parse_or_null(std::string_view text);

// A member of an object (nullptr for a missing member or a value that is no object).
const wy::JsonValue* search_member(const wy::JsonValue& object, std::string_view key);

// The text of a member that is a JSON string, else empty.
std::string search_text_member(const wy::JsonValue& object, std::string_view key);

// A RankEntry's "score" as a 32-bit float: 0 when it is missing, no number, or
// not finite as a 64-bit float.
float search_rank_score(const wy::JsonValue& entry);

}  // namespace velmor
