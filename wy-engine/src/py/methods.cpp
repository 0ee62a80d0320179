// The method call by name: dispatch on the receiver's kind, the argument
// reader, the row collector, and the methods of numbers and tuples.
#include "py/methods.hpp"

#include <cmath>
#include <cstring>
#include <string>

#include "py/iter.hpp"
#include "py/method_tables.hpp"
#include "py/scan.hpp"
#include "py/text.hpp"

namespace wy {

PyError py_no_such_method(std::string_view name) { return unsupported("method ." + std::string(name)); }

PyValueResult py_method_arg(std::span<const PyValue> args, size_t position, std::string_view name) {
    if (position >= args.size()) return type_error(std::string(name) + "() missing an argument");
    return args[position];
}

std::optional<std::vector<PyValue>> py_rows_next(PyRowsState& state) {
    if (state.error || state.position >= state.values.size()) return std::nullopt;
    auto items = py_iter_items(state.values[state.position++]);
    if (!items.ok()) {
        state.error = std::move(items).error();
        return std::nullopt;
    }
    return std::move(items).value();
}

PyResult<std::vector<std::vector<PyValue>>> py_rows_collect(std::span<const PyValue> values) {
    PyRowsState state;
    state.values = values;
    std::vector<std::vector<PyValue>> rows;
    while (auto row = py_rows_next(state)) rows.push_back(std::move(*row));
    if (state.error) return std::move(*state.error);
    return rows;
}

PyValueResult py_call_method(const PyValue& receiver, std::string_view name, std::span<const PyValue> args) {
    switch (receiver.kind()) {
        case Kind::Str:
            if (name == "translate") return py_str_translate(receiver, TRY(py_method_arg(args, 0, name)));
            return py_str_method(receiver, name, args);
        case Kind::Pattern: return pyre_pattern_method(receiver, name, args);
        case Kind::Match: return pyre_match_method(receiver, name, args);
        case Kind::Expr: return sym_expr_method(receiver, name, args);
        case Kind::Poly: return sym_poly_method(receiver, name, args);
        case Kind::Bool:
        case Kind::Int:
        case Kind::BigInt:
        case Kind::Float:
        case Kind::Complex:
        case Kind::Fraction: return py_number_method(receiver, name, args);
        case Kind::List: return py_list_method(receiver, name, args);
        case Kind::Tuple: return py_tuple_method(receiver, name, args);
        case Kind::Dict: return py_dict_method(receiver, name, args);
        case Kind::Set: return py_set_method(receiver, name, args);
        case Kind::NoneType:
        case Kind::Function:
        case Kind::Mpf: break;
    }
    return py_no_such_method(name);
}

// ---- numbers: each method ignores its arguments ----

namespace {

PyValueResult number_conjugate(const PyValue& x, std::span<const PyValue>, std::string_view name) {
    switch (x.kind()) {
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
            return std::isfinite(v) && v == std::floor(v);
        }
        case Kind::Fraction: return x.fraction().get_den() == 1;
        default: return py_no_such_method(name);
    }
}

PyValueResult number_bit_length(const PyValue& x, std::span<const PyValue>, std::string_view name) {
    if (!x.is_integer()) return py_no_such_method(name);
    if (x.is(Kind::BigInt)) return static_cast<int64_t>(py_bit_length(x.bigint()));
    int64_t v = x.small_int();
    uint64_t magnitude = v < 0 ? uint64_t{0} - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    return static_cast<int64_t>(magnitude == 0 ? 0 : 64 - __builtin_clzll(magnitude));
}

constexpr PyMethodEntry kNumberMethods[] = {
    {"bit_length", number_bit_length},
    {"conjugate", number_conjugate},
    {"is_integer", number_is_integer},
};

// ---- "index" and "count" of lists and tuples, on a copy taken at the start ----

PyValueResult seq_index(const PyValue& self, std::span<const PyValue> args, std::string_view name) {
    PyValue x = TRY(py_method_arg(args, 0, name));
    std::vector<PyValue> items = self.seq_items();
    if (auto i = py_find_equal(items, x)) return static_cast<int64_t>(*i);
    return value_error(py_repr(x) + " is not in list");
}

PyValueResult seq_count(const PyValue& self, std::span<const PyValue> args, std::string_view name) {
    PyValue x = TRY(py_method_arg(args, 0, name));
    std::vector<PyValue> items = self.seq_items();
    int64_t n = 0;
    for (const PyValue& item : items)
        if (py_eq(item, x)) ++n;
    return n;
}

constexpr PyMethodEntry kSequenceMethods[] = {
    {"count", seq_count},
    {"index", seq_index},
};

template <size_t N>
const PyMethodEntry* find_entry(const PyMethodEntry (&table)[N], std::string_view name) {
    for (const PyMethodEntry& e : table)
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace

const PyMethodEntry* py_sequence_method(std::string_view name) { return find_entry(kSequenceMethods, name); }

PyValueResult py_number_method(const PyValue& self, std::string_view name, std::span<const PyValue> args) {
    if (const PyMethodEntry* e = find_entry(kNumberMethods, name)) return e->fn(self, args, name);
    return py_no_such_method(name);
}

PyValueResult py_tuple_method(const PyValue& self, std::string_view name, std::span<const PyValue> args) {
    if (const PyMethodEntry* e = py_sequence_method(name)) return e->fn(self, args, name);
    return py_no_such_method(name);
}

}  // namespace wy
