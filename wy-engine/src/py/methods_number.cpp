// The methods of numbers: "conjugate", "is_integer" and "bit_length". Each
// ignores its arguments; a kind without the method fails as an unknown name.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "py/method_tables.hpp"

namespace wy {

namespace {

// Three small methods share one table, and each entry decides by the receiver's kind whether it
// applies. conjugate accepts every kind that reaches it, while is_integer and bit_length turn
// unsuitable kinds away with the unknown-method error, just as py_number_method does for an
// unlisted name.
PyValueResult number_conjugate(const PyValue& x, std::span<const PyValue>, std::string_view name) {
    switch (x.kind()) {
        // A bool comes back as an int: True.conjugate() is 1.
        case Kind::Bool: return static_cast<int64_t>(x.small_int());
        case Kind::Complex: {
            // The sign bit flipped, so 0.0 becomes -0.0 and a NaN stays a NaN.
            double im = x.imag();
            uint64_t bits;
            std::memcpy(&bits, &im, sizeof bits);
            bits ^= uint64_t{1} << 63;
            std::memcpy(&im, &bits, sizeof im);
            return PyValue::make_complex(x.real(), im);
        }
        default: return x;
    }
}

PyValueResult number_is_integer(const PyValue& x, std::span<const PyValue>, std::string_view name) {
    switch (x.kind()) {
        case Kind::Bool:
        case Kind::Int:
        case Kind::BigInt: return true;
        case Kind::Float: {
            double v = x.float_value();
            // The finite check is needed because floor(inf) equals inf and would pass; 2.5 fails
            // since its floor is 2.
            return std::isfinite(v) && v == std::floor(v);
        }
        // Relies on fractions being held in lowest terms.
        case Kind::Fraction: return x.fraction().get_den() == 1;
        default: return py_no_such_method(name);
    }
}

PyValueResult number_bit_length(const PyValue& x, std::span<const PyValue>, std::string_view name) {
    if (!x.is_integer()) return py_no_such_method(name);
    if (x.is(Kind::BigInt)) return static_cast<int64_t>(py_bit_length(x.bigint()));
    int64_t v = x.small_int();
    // Negating as unsigned avoids overflow for the smallest int64, whose magnitude 2^63 gives 64
    // bits.
    uint64_t magnitude = v < 0 ? uint64_t{0} - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    // Zero is split off because __builtin_clzll(0) is undefined. For -5 the magnitude 5 has 61
    // leading zeros, so the result is 3.
    return static_cast<int64_t>(magnitude == 0 ? 0 : 64 - __builtin_clzll(magnitude));
}

constexpr PyMethodEntry kNumberMethods[] = {
    {"bit_length", number_bit_length},
    {"conjugate", number_conjugate},
    {"is_integer", number_is_integer},
};

}  // namespace

PyValueResult py_number_method(const PyValue& self, std::string_view name, std::span<const PyValue> args) {
    for (const PyMethodEntry& e : kNumberMethods)
        if (e.name == name) return e.fn(self, args, name);
    return py_no_such_method(name);
}

}  // namespace wy
