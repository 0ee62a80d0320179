#pragma once
// The engine's entries for computing one capability of a model. `solve` fills
// an answer for a key and named inputs; `engine_compute_json` speaks JSON text
// (a ComputeRequest in, a ComputeAnswer out) and keeps, per thread, the last
// SOLVED answer for the figure planner. Neither ever throws: every refusal and
// every internal defect is an answer.
//
//   engine_compute_json(pack, "[1")
//     -> {"outcome":"UNRECOGNIZED_FORMAT","message":"not a JSON request: ..."}
//   engine_compute_json(pack, R"({"key":"foo","inputs":{}})")
//     -> {"outcome":"INVALID_INPUT","message":"unknown capability 'foo'","value":null,"unit":null}
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "answer/answer.hpp"
#include "input/records.hpp"
#include "json/json.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// A procedure key takes the procedure path, a relation key the relation path
// (with the target), any other key answers INVALID_INPUT "unknown capability '{}'".
void solve(Answer& out, const ModelPack& pack, std::string_view key, const std::vector<NamedInput>& inputs,
           std::optional<std::string_view> target);
Answer solve_answer(const ModelPack& pack, std::string_view key, const std::vector<NamedInput>& inputs,
                    std::optional<std::string_view> target = std::nullopt);

std::string engine_compute_json(const ModelPack& pack, std::string_view request);

// The inputs of a parsed request: an object's members in order, or an array of
// [name, value] pairs; anything else gives none.
std::vector<NamedInput> engine_request_inputs(const JsonValue& request);

// The compact JSON text of [key, inputs, target] as they stand in the request
// (null for an absent member; a request that is no object gives three nulls).
std::string fig_request_key(const JsonValue& request);

// The thread's kept answer: the last SOLVED answer made through
// engine_compute_json on this thread, the request key it answered, and the
// runtime work steps that solve took.
struct KeptAnswer {
    Answer answer;
    std::string request_key;
    uint64_t work_steps = 0;
};

// This thread's kept answer, or nullptr when the slot is empty.
const KeptAnswer* engine_kept_answer();

// Drops this thread's kept answer and marks the slot as gone; runs at thread end.
void compute_answer_slot_drop();

}  // namespace wy
