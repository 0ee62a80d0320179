#pragma once
// Units and dimensions. A unit text ("km/h", "kg·m²/s²", "°C") parses into a
// Unit: a scale to the coherent SI unit of its dimension, an offset (only the
// degree Celsius has one) and the Dimension. A number n in that unit is
// n × scale + offset in coherent units.
//
//   units_parse("km/h")  -> scale 1000/3600, dimension m s^-1
//   units_parse("°C/s")  -> "an offset unit cannot be combined with another unit"
//
// Failures are Value errors whose message is the text callers show.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/records.hpp"
#include "py/result.hpp"
#include "units/dimension.hpp"
#include "units/rational.hpp"

namespace wy {

struct Unit {
    Dimension dim;
    double scale = 1;
    double offset = 0;
};

// One row of the unit table: found by the whole name, byte for byte.
struct UnitTableEntry {
    std::string_view name;
    double scale;
    std::array<int, 8> exponents;
    bool prefixable;
};

std::optional<UnitTableEntry> units_lookup(std::string_view name);
// A unit name: the table, then the special names, then a prefixed table unit;
// else "unknown unit: {name}".
PyResult<Unit> units_resolve_name(std::string_view name);

// "²" -> "^2", "³" -> "^3", "·" and "⋅" -> "*", "−" -> "-", anything else itself.
std::string units_normalise_char(char32_t c);

// The grammar works on the token texts of a normalised unit text.
struct UnitTokens {
    std::vector<std::string> tokens;
    std::string original;  // the text as passed to units_parse, for messages
};

// product: factor (("*" | "/") factor)*   — combined left to right.
PyResult<Unit> units_parse_product(const UnitTokens& t, size_t& pos);
// factor: atom ("^" exponent)?            — one power per atom.
PyResult<Unit> units_parse_factor(const UnitTokens& t, size_t& pos);

PyResult<Unit> units_parse(std::string_view text);

// A value written with or without a unit: "3 m/s" -> (3, "m/s"); "12" -> (12,
// default_unit); an Int or Float -> (its value, default_unit); a Json value or a
// text without a leading number -> none.
struct ValueWithUnit {
    double number;
    std::string unit;
};
std::optional<ValueWithUnit> engine_split_value_unit(const InputValue& value, std::string_view default_unit);

}  // namespace wy
