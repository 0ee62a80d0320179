#pragma once
// What a reply says of itself, as every step that weighs one reply against
// another reads it: a member's text, whether it asks the user, its capability.
#include <string>
#include <string_view>

#include "answer/answer.hpp"
#include "json/json.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// The reply's member `key` as text, "" where it has none.
inline std::string ask_reply_text(const JsonValue& reply, std::string_view key) {
    const JsonValue* v = reply.find(key);
    return v && v->is_string() ? v->as_string() : std::string();
}

// The word path's reply asks the user for something: an input, a choice, or
// another wording.
inline bool ask_reply_asks_the_user(const JsonValue& reply) {
    const JsonValue* outcome = reply.find("outcome");
    if (!outcome || !outcome->is_string()) return false;
    const std::string& o = outcome->as_string();
    return o == NEEDS_INPUT || o == AMBIGUOUS || o == OUT_OF_SCOPE;
}

// The capability the reply is on, none where it names none of the model's.
inline const Procedure* ask_replied_procedure(const ModelPack& pack, const JsonValue& reply) {
    const JsonValue* capability = reply.find("capability");
    return capability && capability->is_string() ? pack_find_procedure(pack.procedures, capability->as_string()) : nullptr;
}

}  // namespace wy
