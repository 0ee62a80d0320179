#pragma once
// Python's container access on runtime values: subscripts, slices, item
// assignment and deletion, len, `in`, set(), dict(), and the set operations
// behind "-", "|" and "&". Positions count characters of a str and elements of
// the other kinds. None of these counts a work step.
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "py/hooks.hpp"
#include "py/value.hpp"

namespace wy {

PyValueResult py_getitem(const PyValue& container, const PyValue& key);
PyStatus py_setitem(const PyValue& container, const PyValue& key, PyValue value);
PyStatus py_delitem(const PyValue& container, const PyValue& key);
PyValueResult py_slice(const PyValue& seq, std::optional<int64_t> start, std::optional<int64_t> stop,
                       std::optional<int64_t> step);
PyValueResult py_len(const PyValue& v);
PyResult<bool> py_contains(const PyValue& container, const PyValue& item);
PyValueResult py_set_from_iterable(const PyValue& iterable);
std::vector<PyValue> py_unique_items(std::vector<PyValue> items);
PyStatus py_dict_update(const PyValue& target, const PyValue& source);
PyValueResult py_dict_from(const PyValue* source, std::vector<std::pair<PyValue, PyValue>> keywords);
// "-", "|" or "&" on lists, sets and dicts; NOT_HANDLED for other operands.
PyHookResult py_set_binop(const PyValue& a, const PyValue& b, std::string_view op);
bool py_set_subset(const PyValue& s, const PyValue& t);
PyValueResult py_is_subset(const PyValue& a, const PyValue& b);

}  // namespace wy
