#pragma once
// A Reading is one candidate reading of a question by one capability: the
// values read, what is missing or doubtful, and the quantity asked for. The
// reply builders turn a chosen reading into an AskReply: solved through the
// engine when it is complete, otherwise a precise NEEDS_INPUT request.
//
//   complete:   needs [], doubt [], unread 0 -> solved, "message" = "{name}."
//   incomplete: needs [a, b], unread 1       -> NEEDS_INPUT, "it needs: a, b; 1 stated value(s) could not be placed"
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "answer/answer.hpp"
#include "ask/account.hpp"
#include "ask/tokens.hpp"
#include "input/records.hpp"
#include "json/json.hpp"
#include "pack/model_pack.hpp"

namespace wy {

struct DoubtsToRead;  // input_reader.hpp

struct Reading {
    std::string key;
    std::vector<NamedInput> inputs;
    std::vector<std::string> needs;
    std::vector<std::string> doubt;
    std::optional<std::string> target;
    size_t unread = 0;
    float score = 0;
    float bonus = 0;
    // The question's tokens the reading took its words or values from: a
    // documented question's words, an assignment, a placed number or list.
    // Empty when it read every token. What it did not read is accounted for
    // once, before the reading is answered (question_account.hpp).
    std::vector<bool> read;
    bool accounted = false;
    // The tokens the account found left over, words that could change the
    // meaning: a condition another capability may name.
    std::vector<size_t> unaccounted;
    // Inputs taken from a bound written on another number: "primes below 13"
    // is x = 12, and a refusal of x speaks of "below 13", which the user typed.
    struct WrittenBound {
        std::string input, written;
        long long taken = 0;
    };
    std::vector<WrittenBound> bounds;
    // Each token's claim once the reading is accounted for (account.hpp).
    std::vector<TokenClaim> claims;
    // The stretches of words a documented question was read beside, [first,
    // last) of the tokens, where a doubt says so: the message quotes of them
    // only what the account leaves unclaimed.
    std::vector<std::pair<size_t, size_t>> beside;
    // The doubts still to be read, where a reading already known incomplete puts them off until
    // its doubts are weighed (ask_finish_reading); none once they are read.
    std::shared_ptr<DoubtsToRead> doubts_to_read;

    bool complete() const { return needs.empty() && doubt.empty() && unread == 0; }
};

// Deep copies (the figure code keeps the inputs of a reading it draws).
inline InputValue clone_input_value(const InputValue& v) { return v; }
inline std::vector<NamedInput> clone_named_inputs(const std::vector<NamedInput>& inputs) { return inputs; }

// The name of a relation (kind "formula") or procedure ("procedure") with this
// key; two empty texts for a key that names neither.
std::pair<std::string, std::string> ask_capability_name(const ModelPack& pack, std::string_view key);

// The five-entry reply: "outcome", "capability" null, "inputs" {}, "target" null, "message".
JsonValue ask_reply_without_reading(std::string_view outcome, std::string message);

// [{"capability": key, "name": name}, ...]
JsonValue ask_alternatives_json(const ModelPack& pack, const std::vector<std::string>& keys);

JsonValue ask_json_text_list(const std::vector<std::string>& texts);

// The "answer" object of a reply.
JsonValue ask_answer_json(const Answer& answer);

// The reply for a reading of the question; a complete reading is
// solved on this thread. Every reply made from a reading is made here, so no
// reading is answered before it has accounted for the whole question
// (question_account.hpp): what it leaves over makes it ask instead.
// `source` is "form" or "reader". With `solve` false a complete reading is not
// computed: its "outcome" and "message" are left empty for the caller to set
// (an AMBIGUOUS reply carries no answer).
struct AskIndex;
struct QuestionFacts;
JsonValue ask_answer_reading(const ModelPack& pack, const AskIndex& index, const QuestionFacts& question,
                             Reading reading, std::string_view source, JsonValue alternatives, bool solve = true);

}  // namespace wy
