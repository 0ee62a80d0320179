#pragma once
// Method calls by name: receiver.name(arguments) as the generated procedures
// write them. The receiver's kind picks the table (str, re.Pattern, re.Match,
// Expr and Poly have their own); the name is compared byte for byte. All
// arguments are positional and borrowed; extra arguments are ignored.
//
//   [1, 2].append(3)  -> None, the list is now [1, 2, 3]
//   (1, 2).append(3)  -> Unsupported "method .append"
//
// A method copies out what it needs before it calls anything that could reach
// the receiver again, so an argument that is the receiver itself ("extend",
// "update", "union" with the receiver) acts as a separate copy.
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "py/value.hpp"

namespace wy {

PyValueResult py_call_method(const PyValue& receiver, std::string_view name, std::span<const PyValue> args);

// A copy of args[position], or Type "{}() missing an argument" naming the method.
PyValueResult py_method_arg(std::span<const PyValue> args, size_t position, std::string_view name);

// Collecting the items of several values, one vector per value, in order.
struct PyRowsState {
    std::span<const PyValue> values;
    size_t position = 0;
    std::optional<PyError> error;  // the iteration failure that ended the walk
};
// The items of the next value, or none at the end; a failing iteration is put in
// state.error and ends the walk. Callers drop what they collected on an error.
std::optional<std::vector<PyValue>> py_rows_next(PyRowsState& state);
// Every value's items, or the first iteration failure.
PyResult<std::vector<std::vector<PyValue>>> py_rows_collect(std::span<const PyValue> values);

}  // namespace wy
