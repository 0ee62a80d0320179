#pragma once
// Values as a question writes them: the unit after a number ("4 m/s", "30 °C",
// "15%"), a list of numbers ("[4, 4, 4, 5]", "(52, 5)") and closeness of two
// such values within a relative tolerance.
//
//   "4 m/s"  -> unit "m/s", span 3      "5 kg of sand" -> unit "kg", span 1
//   "[1, 2,]" -> [1, 2]                 "[1 2]"        -> none
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ask/tokens.hpp"
#include "json/json.hpp"
#include "num/int_text.hpp"
#include "units/units.hpp"

namespace wy {

inline constexpr double ASK_READ_TOLERANCE = 1e-9;
inline constexpr double ASK_PROOF_TOLERANCE = 1e-6;
inline constexpr size_t ASK_LIST_LIMIT = 2000;

struct UnitAfter {
    std::string unit_text;  // the unit tokens' raw texts joined
    Unit unit;
    size_t span = 0;        // tokens after the number, 1 to 7
};

// The longest accepted unit text among the up to 7 tokens after position p.
std::optional<UnitAfter> ask_read_unit_after(const QuestionTokens& tokens, size_t count, size_t p);

// A JSON array of numbers or arrays, at most three levels, at most 2000 elements each.
std::optional<JsonValue> ask_read_list_literal(std::string_view text);

// Both finite and |a - b| <= max(|a|, |b|, 1e-300) x r.
bool ask_close(double a, double b, double r);
// Numbers by their texts' values within 1e-9, arrays element by element.
bool ask_values_close(const JsonValue& a, const JsonValue& b);

// A JSON number text as a double; NaN when it does not read.
double ask_json_number_value(const JsonValue& number);
// The JSON number of a double (shortest text that reads back); null when not finite.
JsonValue ask_json_float(double x);

// Canonical digits of an integer literal (optional sign, digits): "+007" -> "7".
std::optional<std::string> ask_integer_literal(std::string_view raw);
// False only for an integer literal whose exact value `value` does not hold:
// such a number is never rounded silently into an input.
bool ask_double_is_exact(std::string_view raw, double value);
// The JSON number of a value read from `raw`: the integer of an integer
// literal, with its exact digits ("+007" is 7, never 7.0), the written decimal
// when the double rounds a fraction to a whole number, else the shortest text
// of the double.
JsonValue ask_json_number_from_text(std::string_view raw, double value);

bool ask_same_dimension(const Dimension& a, const Dimension& b);
bool ask_is_dimensionless(const Dimension& d);

}  // namespace wy
