#pragma once
// Numbers as figures write them. A whole number is exact, and a figure never
// shows it in a rounded float form: it shows its digits, in groups of three
// (narrow no-break spaces, so a group is never split from its number) from
// five digits on, and a number too long for its room keeps its first and last
// digits around an ellipsis, with its digit count where that fits. Any other
// number is written with 4 significant digits.
//
//   fig_number(999999)  -> "999 999"        fig_number(1234) -> "1234"
//   fig_number(0.123456) -> "0.1235"        fig_number(1e300) -> "1e+300" (beyond exact doubles)
//   fig_integer_text("1267650600228229401496703205376") -> "126765…376 (31 digits)"
//   fig_integer_text("1766319049", 6)                   -> "176…49"
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "json/json.hpp"

namespace wy {

// The room a number's text takes when a caller gives none: a whole number of 18
// digits is still written in full.
inline constexpr size_t FIG_NUMBER_ROOM = 25;

// "-?[0-9]+" (no leading zeros) as above, in at most `room` characters (at least 3).
std::string fig_integer_text(std::string_view digits, size_t room = FIG_NUMBER_ROOM);

// A double: its digits when it is a whole number a double holds exactly
// (|x| <= 2^53), else 4 significant digits.
std::string fig_number(double x, size_t room = FIG_NUMBER_ROOM);

// The digits of a JSON number written as a whole number ("-12", not "12.0" or
// "1e3"), the sign kept; nothing for any other value.
std::optional<std::string> fig_json_integer_digits(const JsonValue& value);

// A JSON number as figures write it: a whole number by its own digits, however
// many (a double would have rounded them), else as fig_number of its value;
// nothing when it is no finite number.
std::optional<std::string> fig_json_number_text(const JsonValue& value, size_t room = FIG_NUMBER_ROOM);

}  // namespace wy
