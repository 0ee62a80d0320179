// The named units, the special names (offset and angle units, never prefixed)
// and the decimal prefixes.
#include <algorithm>

#include "units/units.hpp"

namespace wy {

namespace {

// Exponent order: kg m s A K mol cd rad.
constexpr UnitTableEntry kUnits[] = {
    {"%", 0.01, {0, 0, 0, 0, 0, 0, 0, 0}, false},
    {"A", 1, {0, 0, 0, 1, 0, 0, 0, 0}, true},
    {"C", 1, {0, 0, 1, 1, 0, 0, 0, 0}, true},
    {"F", 1, {-1, -2, 4, 2, 0, 0, 0, 0}, true},
    {"H", 1, {1, 2, -2, -2, 0, 0, 0, 0}, true},
    {"J", 1, {1, 2, -2, 0, 0, 0, 0, 0}, true},
    {"K", 1, {0, 0, 0, 0, 1, 0, 0, 0}, true},
    {"L", 0.001, {0, 3, 0, 0, 0, 0, 0, 0}, true},
    {"N", 1, {1, 1, -2, 0, 0, 0, 0, 0}, true},
    {"S", 1, {-1, -2, 3, 2, 0, 0, 0, 0}, true},
    {"T", 1, {1, 0, -2, -1, 0, 0, 0, 0}, true},
    {"V", 1, {1, 2, -3, -1, 0, 0, 0, 0}, true},
    {"W", 1, {1, 2, -3, 0, 0, 0, 0, 0}, true},
    {"g", 0.001, {1, 0, 0, 0, 0, 0, 0, 0}, true},
    {"h", 3600, {0, 0, 1, 0, 0, 0, 0, 0}, false},
    {"m", 1, {0, 1, 0, 0, 0, 0, 0, 0}, true},
    {"s", 1, {0, 0, 1, 0, 0, 0, 0, 0}, true},
    {"t", 1000, {1, 0, 0, 0, 0, 0, 0, 0}, false},
    {"kg", 1, {1, 0, 0, 0, 0, 0, 0, 0}, false},
    {"cd", 1, {0, 0, 0, 0, 0, 0, 1, 0}, false},
    {"hr", 3600, {0, 0, 1, 0, 0, 0, 0, 0}, false},
    {"Pa", 1, {1, -1, -2, 0, 0, 0, 0, 0}, true},
    {"Hz", 1, {0, 0, -1, 0, 0, 0, 0, 0}, true},
    {"\u03A9", 1, {1, 2, -3, -2, 0, 0, 0, 0}, true},
    {"Wb", 1, {1, 2, -2, -1, 0, 0, 0, 0}, true},
    {"eV", 1.602176634e-19, {1, 2, -2, 0, 0, 0, 0, 0}, true},
    {"Wh", 3600, {1, 2, -2, 0, 0, 0, 0, 0}, true},
    {"Nm", 1, {1, 2, -2, 0, 0, 0, 0, 0}, false},
    {"ft", 0.3048, {0, 1, 0, 0, 0, 0, 0, 0}, false},
    {"mi", 1609.344, {0, 1, 0, 0, 0, 0, 0, 0}, false},
    {"yd", 0.9144, {0, 1, 0, 0, 0, 0, 0, 0}, false},
    {"hp", 745.6998715822702, {1, 2, -3, 0, 0, 0, 0, 0}, false},
    {"yr", 31557600, {0, 0, 1, 0, 0, 0, 0, 0}, false},
    {"VA", 1, {1, 2, -3, 0, 0, 0, 0, 0}, true},
    {"mol", 1, {0, 0, 0, 0, 0, 1, 0, 0}, true},
    {"rad", 1, {0, 0, 0, 0, 0, 0, 0, 1}, true},
    {"min", 60, {0, 0, 1, 0, 0, 0, 0, 0}, false},
    {"day", 86400, {0, 0, 1, 0, 0, 0, 0, 0}, false},
    {"atm", 101325, {1, -1, -2, 0, 0, 0, 0, 0}, false},
    {"bar", 100000, {1, -1, -2, 0, 0, 0, 0, 0}, true},
    {"ohm", 1, {1, 2, -3, -2, 0, 0, 0, 0}, true},
    {"mph", 0.44704, {0, 1, -1, 0, 0, 0, 0, 0}, false},
    {"cal", 4.184, {1, 2, -2, 0, 0, 0, 0, 0}, true},
    {"Cal", 4184, {1, 2, -2, 0, 0, 0, 0, 0}, false},
    {"rpm", 0.10471975511965977, {0, 0, -1, 0, 0, 0, 0, 1}, false},  // 2π/60
    {"var", 1, {1, 2, -3, 0, 0, 0, 0, 0}, true},
    {"VAr", 1, {1, 2, -3, 0, 0, 0, 0, 0}, true},
    {"mho", 1, {-1, -2, 3, 2, 0, 0, 0, 0}, false},
    {"mmHg", 133.322387415, {1, -1, -2, 0, 0, 0, 0, 0}, false},
};

// Rows that units_lookup does not see, so the prefix step cannot reach them: "mdeg" leaves "deg",
// which is not in kUnits, and stays unknown. The exponents must follow the same order as those of
// kUnits.
struct SpecialName {
    std::string_view name;
    double scale;
    // Added after scaling: 25 °C is 25 × 1 + 273.15 = 298.15 K. The angle rows keep it at zero.
    double offset;
    std::array<int, 8> exponents;
};

// Names are compared whole, so "°" does not catch "°C" and the order of the rows does not matter
// while no name occurs twice.
constexpr SpecialName kSpecialNames[] = {
    {"\u00B0", 0.017453292519943295, 0, {0, 0, 0, 0, 0, 0, 0, 1}},  // π/180
    {"\u00B0C", 1, 273.15, {0, 0, 0, 0, 1, 0, 0, 0}},
    {"deg", 0.017453292519943295, 0, {0, 0, 0, 0, 0, 0, 0, 1}},
    {"rev", 6.283185307179586, 0, {0, 0, 0, 0, 0, 0, 0, 1}},  // 2π
    {"degC", 1, 273.15, {0, 0, 0, 0, 1, 0, 0, 0}},
};

struct Prefix {
    std::string_view text;
    double factor;
};

// The micro sign and the Greek letter mu look alike but differ in bytes, so each needs its own
// row. No text here begins another, so at most one row fits a given name.
constexpr Prefix kPrefixes[] = {
    {"G", 1e9}, {"M", 1e6},  {"k", 1e3},       {"c", 0.01},      {"m", 0.001}, {"u", 1e-6},
    {"\u00B5", 1e-6},        {"\u03BC", 1e-6}, {"n", 1e-9},      {"p", 1e-12}, {"f", 1e-15},
};

}  // namespace

// The comparison is case-sensitive: "cal" is 4.184 and "Cal" is 4184. The scan stops at the first
// equal name, so a duplicate row further down would never be reached. Finding nothing is an
// ordinary result, which lets units_resolve_name go on to its next step.
std::optional<UnitTableEntry> units_lookup(std::string_view name) {
    for (const UnitTableEntry& e : kUnits)
        if (e.name == name) return e;
    return std::nullopt;
}

// Table, then special names, then a one-character prefix before a table unit
// that takes prefixes: so "min" is the minute, "mm" the millimetre, "kh" unknown.
PyResult<Unit> units_resolve_name(std::string_view name) {
    // Without this step first, "ft" would split into "f" and "t", a unit that takes no prefix, and
    // be unknown.
    if (auto e = units_lookup(name)) return Unit{dimension_of(e->exponents), e->scale, 0};
    for (const SpecialName& s : kSpecialNames)
        if (s.name == name) return Unit{dimension_of(s.exponents), s.scale, s.offset};
    for (const Prefix& p : kPrefixes) {
        // Sizes count bytes, and a micro prefix takes two. The <= drops a name that is only a
        // prefix, such as "k", so the lookup below gets at least one byte.
        if (name.size() <= p.text.size() || name.substr(0, p.text.size()) != p.text) continue;
        auto e = units_lookup(name.substr(p.text.size()));
        // The factor multiplies the row's own scale: "kWh" gives 3600 × 1e3 = 3.6e6, and "mg"
        // gives 0.001 × 0.001 = 1e-6.
        if (e && e->prefixable) return Unit{dimension_of(e->exponents), e->scale * p.factor, 0};
    }
    return value_error("unknown unit: " + std::string(name));
}

}  // namespace wy
