#pragma once
// The answer record every computation ends in: an outcome code, a message, the
// computed values and what the answer is about; its builders; and its JSON text
// (ComputeAnswer), which always writes "value" and "unit" (null when unset) and
// the other members only when set or not empty.
//
//   answer_compute_json_text(answer_new("INVALID_INPUT", "unknown capability 'foo'"))
//     -> {"outcome":"INVALID_INPUT","message":"unknown capability 'foo'","value":null,"unit":null}
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "json/json.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// Outcome codes.
inline constexpr std::string_view SOLVED = "SOLVED";
inline constexpr std::string_view NEEDS_INPUT = "NEEDS_INPUT";
inline constexpr std::string_view INVALID_INPUT = "INVALID_INPUT";
inline constexpr std::string_view OUT_OF_SCOPE = "OUT_OF_SCOPE";
inline constexpr std::string_view AMBIGUOUS = "AMBIGUOUS";
inline constexpr std::string_view INTERNAL_ERROR = "INTERNAL_ERROR";
inline constexpr std::string_view UNRECOGNIZED_FORMAT = "UNRECOGNIZED_FORMAT";

// The message of an answer whose check residual is not small enough.
inline constexpr std::string_view CHECK_FAILED_MESSAGE =
    "I computed a value but it did not pass the checks, so I am not showing it.";
// The message of every internal failure: a defect of the engine, never of the question.
inline constexpr std::string_view DEFECT_MESSAGE =
    "Internal error: this is a defect in the engine, not a property of your question. Please report it with the question.";

struct AnswerValue {
    std::string name;   // the output symbol
    JsonValue value;    // as the procedure produced it; numbers keep their text
    std::string unit;   // empty for the kind "number"
};

// An input as read, for the figure planner (never written to JSON): a number
// with its kind's unit and an empty text, or a text with an empty unit and NaN.
struct GivenInput {
    std::string name;
    std::string unit;
    double value = 0;
    std::string text;
};

using NamedNumbers = std::vector<std::pair<std::string, double>>;  // (name, value) in first-given order
using NamedTexts = std::vector<std::pair<std::string, std::string>>;  // (name, text) in first-given order

struct Answer {
    std::string outcome;
    std::string message;
    std::optional<double> value;
    std::optional<std::string> unit;
    std::optional<std::string> solved_for;
    NamedNumbers si;
    std::vector<AnswerValue> values;
    std::optional<std::string> target;
    std::string phrase;
    std::vector<std::string> assumptions;
    std::string name;
    std::string equation;
    std::vector<GivenInput> given;
};

// An answer with only the outcome and the message.
Answer answer_new(std::string_view outcome, std::string message);

// INVALID_INPUT "{procedure name}: {message}." with `si` and solved_for = primary.
void answer_invalid_input(Answer& out, const Procedure& procedure, NamedNumbers si, std::string_view message);
// INTERNAL_ERROR with DEFECT_MESSAGE and nothing else.
void answer_internal_error(Answer& out);

// The unit text of a kind for answers: "" for "number", the kind's unit, or "".
std::string pack_kind_unit(const ModelPack& pack, std::string_view kind);

// Each (symbol, value) of the runner, with the unit of the output declared under
// that symbol. The values are moved, not copied: a long list is large.
std::vector<AnswerValue> answer_values_from_outputs(std::vector<std::pair<std::string, JsonValue>> outputs,
                                                    const Procedure& procedure, const ModelPack& pack);

// SOLVED when the residual is at most 1e-9 (NaN is not), else INTERNAL_ERROR with
// CHECK_FAILED_MESSAGE and no values; the procedure's texts are set either way,
// `phrase` being the meaning of the primary result the answer is about.
void answer_from_outputs(Answer& out, const Procedure& procedure, std::vector<AnswerValue> values, NamedNumbers si,
                         const std::vector<std::string>& number_names, double residual, const RelEnv& numbers,
                         const NamedTexts& texts, const ModelPack& pack);

// The answer made about another result of the procedure than its primary one
// (the result a question asks for): `value`, `unit`, `solved_for`, `target`
// and `phrase` become that result's, by the rules the primary's follow: a
// result that is a list, a text or a yes-or-no has no `value`. An answer with
// no value under that symbol, or one that is not SOLVED, is left as it is.
//
//   graph_degrees asked "How many edges ...": value 6.0, solved_for "edges", phrase "number of edges"
void answer_retarget(Answer& a, const Procedure& procedure, const ModelPack& pack, std::string_view target);

// Python-like text of a JSON value for messages: None, True, 'text', [1, 2.5], {'x': True}.
std::string json_value_text(const JsonValue& v);
// The same text, written only until it passes `max_bytes` bytes (a prefix of the
// whole text, for messages that show a bounded part of a long value).
std::string json_value_text(const JsonValue& v, size_t max_bytes);

Answer answer_clone(const Answer& a);

// The ComputeAnswer JSON text.
std::string answer_compute_json_text(const Answer& a);

}  // namespace wy
