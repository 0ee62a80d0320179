// The method call by name: dispatch on the receiver's kind, the argument
// reader and the row collector.
#include "py/methods.hpp"

#include <string>

#include "py/iter.hpp"
#include "py/kind_slots.hpp"
#include "py/method_tables.hpp"

namespace wy {

// The receiver's kind alone picks the handler in py_call_method; the handler then looks up the
// name itself. Kinds without methods, and the tables that find no match, end in py_no_such_method.
// Table entries read their arguments through py_method_arg, while py_rows_collect steps
// py_rows_next over one shared PyRowsState until it yields nothing.
PyError py_no_such_method(std::string_view name) { return unsupported("method ." + std::string(name)); }

PyValueResult py_method_arg(std::span<const PyValue> args, size_t position, std::string_view name) {
    if (position >= args.size()) return type_error(std::string(name) + "() missing an argument");
    return args[position];
}

std::optional<std::vector<PyValue>> py_rows_next(PyRowsState& state) {
    // A recorded error makes later calls return nullopt too, so a failed walk cannot resume at the
    // value after the bad one.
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
    // nullopt stands for both the end and a failure, so the error must be checked before the rows
    // are returned; rows gathered before the failure are dropped.
    if (state.error) return std::move(*state.error);
    return rows;
}

PyValueResult py_call_method(const PyValue& receiver, std::string_view name, std::span<const PyValue> args) {
    switch (receiver.kind()) {
        case Kind::Str:
            if (name == "translate") return py_str_translate(receiver.text(), TRY(py_method_arg(args, 0, name)));
            return py_str_method(receiver.text(), name, args);
        case Kind::Pattern: return pyre_pattern_method(receiver.payload<PatternObj>().compiled, name, args);
        case Kind::Match: return pyre_match_method(receiver.payload<MatchObj>(), name, args);
        case Kind::Expr:
        case Kind::Poly:
        case Kind::Mpf:
            // An empty slot leaves the switch and ends in the same unknown-method error as None
            // and functions.
            if (const auto method = py_kind_slots(receiver.kind()).call_method) return method(receiver, name, args);
            break;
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
        case Kind::Function: break;
    }
    return py_no_such_method(name);
}

}  // namespace wy
