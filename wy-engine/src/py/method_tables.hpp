#pragma once
// Inside py_call_method: the method table of each receiver kind. Each entry
// takes the receiver (of its kind), the method name and the arguments, and
// fails with its kind's unknown-method message for a name it does not know.
#include <memory>
#include <span>
#include <string_view>

#include "py/kinds/regex.hpp"
#include "py/re/regex.hpp"
#include "py/strings.hpp"
#include "py/value.hpp"

namespace wy {

// A method entry of a table: (receiver, arguments, the name as called).
using PyMethodFn = PyValueResult (*)(const PyValue& self, std::span<const PyValue> args, std::string_view name);
struct PyMethodEntry {
    std::string_view name;
    PyMethodFn fn;
};

// Unsupported "method .{}": the unknown-method message of numbers, lists,
// tuples, dicts and the kinds without methods.
PyError py_no_such_method(std::string_view name);

PyValueResult py_number_method(const PyValue& self, std::string_view name, std::span<const PyValue> args);
PyValueResult py_list_method(const PyValue& self, std::string_view name, std::span<const PyValue> args);
PyValueResult py_tuple_method(const PyValue& self, std::string_view name, std::span<const PyValue> args);
PyValueResult py_dict_method(const PyValue& self, std::string_view name, std::span<const PyValue> args);
PyValueResult py_set_method(const PyValue& self, std::string_view name, std::span<const PyValue> args);
// "index" and "count", shared by lists and tuples; none for other names.
const PyMethodEntry* py_sequence_method(std::string_view name);

}  // namespace wy
