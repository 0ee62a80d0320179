#pragma once
// Input coercion: a given input checked against its declaration and turned into
// the typed value the model's runner receives, or refused with a message that
// names the input and shows what was given. People's spellings are accepted: a
// list as "3, 4; 5" or "[3 4 5]", a matrix as "1 2; 3 4", a graph as
// "A-B 4, B-C 2", a whole number as "1,000", yes/no in several spellings, a
// choice in any letter case.
//
//   integer n, "1_000"         -> Integer 1000
//   choice mode, "dec"         -> "mode: one of encrypt, decrypt; got 'dec'"
//   vector v, 5 (a number)     -> mismatch (no message: the caller words it)
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "answer/answer.hpp"
#include "input/records.hpp"
#include "pack/model_pack.hpp"
#include "py/result.hpp"

namespace wy {

struct CoerceResult {
    enum class Status : uint8_t { Ok, Failed, Mismatch };
    Status status = Status::Mismatch;
    CoercedInput value;
    std::string message;  // Failed only

    static CoerceResult ok(CoercedInput v) { return {Status::Ok, std::move(v), {}}; }
    static CoerceResult failed(std::string m) { return {Status::Failed, {}, std::move(m)}; }
    static CoerceResult mismatch() { return {}; }
};

// Most characters a node name of an edge list may have. A name is a label: a
// longer one is refused while the edges are read ("{symbol}: a node name allows
// at most 100 characters, got {n}"), never kept or echoed. A model's inputs that
// name a node (a search's source) declare the same bound as their max_length.
inline constexpr uint64_t COERCE_MAX_NODE_NAME_CHARS = 100;

// Dispatches on the declaration's `type`: "text", "choice", "boolean",
// "integer", "vector", "matrix", "edges"; any other type fails.
CoerceResult coerce_input(const InputDecl& decl, const InputValue& value);

// The INVALID_INPUT answer for a value whose unit cannot be read:
// "cannot read {name}={value}: give a number and a unit of {kind} (e.g. '3 {unit}')."
void answer_unit_unreadable(Answer& out, std::string_view name, const InputValue& value, const QuantityKind& kind);

// A finite double. "1,00.5" reads 100.5 and "−3.5" (U+2212) reads -3.5.
// Failures are Value errors with the message for the input `name`.
PyResult<double> coerce_number(const InputValue& value, std::string_view name);
// A 64-bit whole number: "1,000", "1_000", "−7", 2.0 and "1e3" read; 2.5, a
// double beyond 2^53 and a text beyond 64 bits are refused.
PyResult<int64_t> coerce_whole_number(const InputValue& value, std::string_view name);
// Where a whole number written exactly lies when it is past 64 bits: -1 below,
// +1 above, 0 for anything else (a 64-bit whole number, a fraction, no number).
//   "-1" + 400 zeros -> -1;  "1e30" -> 1;  "12" -> 0;  "2.5" -> 0
int coerce_whole_overflow_side(const InputValue& value);
// A number as the user wrote it, for messages: "1,000,001" stays so, a JSON
// number keeps its text, a long one is shortened as text_echo shortens.
std::string coerce_written_number_text(const InputValue& value);
// A JSON array's elements, or a JSON object's keys as texts; none for anything else.
std::optional<std::vector<InputValue>> coerce_value_items(const InputValue& value);
// The same items one at a time, until `each` returns false, without holding them
// all: a list far past its declared length costs no more than reading it. False
// when the value is no array or object.
bool coerce_each_value_item(const InputValue& value, const std::function<bool(const InputValue&)>& each);
// The pieces of a list written as text: "3, 4; 5" and "[3 4 5]" give 3, 4, 5.
std::vector<std::string> coerce_list_text_pieces(std::string_view text);
// The same pieces one at a time, until `each` returns false.
void coerce_each_list_text_piece(std::string_view text, const std::function<bool(std::string_view)>& each);

// A Text as it is, an Int in decimal, a Float by its repr, JSON by json_value_text.
std::string coerce_plain_text(const InputValue& value);
// As coerce_plain_text, but a Text is quoted as Python's repr quotes it.
std::string input_value_text(const InputValue& value);
// "[" + the input_value_text of each, joined with ", " + "]".
std::string coerce_items_text(const std::vector<InputValue>& items);

// The full Unicode lower case of a text (as Python's str.lower()).
std::string coerce_lower(std::string_view text);

}  // namespace wy
