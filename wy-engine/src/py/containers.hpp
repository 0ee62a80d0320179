#pragma once
// Python's container access on runtime values: subscripts, slices, item
// assignment and deletion, len, `in`, set(), dict(), and the set operations
// behind "-", "|" and "&". Positions count characters of a str and elements of
// the other kinds. None of these counts a work step.
//
// Dicts and sets are insertion-ordered vectors whose lookups answer what a
// scan by py_eq would (a table finds large ones' keys, member_index.hpp):
//   d = {1: 'a'}; d[1.0] = 'b'   -> {1: 'b'}  (the stored key 1 stays, in place)
//   set([3, 1, 3.0, 2, 1])       -> {3, 1, 2} (later duplicates dropped)
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "py/value.hpp"

namespace wy {

// container[key]: a str gives a one-character str, a list or tuple the element
// at an index key (bool or int), a dict the value of an equal key (Key with the
// key's repr when absent), a re.Match the group's text. Other kinds: Type
// "object is not subscriptable". Index keys: a bigint is Unsupported "an integer
// beyond 64 bits", another kind Type "an integer is required", out of range Index.
PyValueResult py_getitem(const PyValue& container, const PyValue& key);
// container[key] = value on a list (index key) or dict (an equal key keeps its
// stored key; a new key is appended); other kinds: Type "object does not support
// item assignment".
PyStatus py_setitem(const PyValue& container, const PyValue& key, PyValue value);
// del container[key] on a list or dict; other kinds: Type "object doesn't
// support item deletion".
PyStatus py_delitem(const PyValue& container, const PyValue& key);
// seq[start:stop:step] over py_iter_items(seq): a str gives a str, a tuple a
// tuple, every other iterable a list. Step 0: Value "slice step cannot be zero".
PyValueResult py_slice(const PyValue& seq, std::optional<int64_t> start, std::optional<int64_t> stop,
                       std::optional<int64_t> step);
// len(v) of a str (characters), list, tuple, dict or set; else Type "object has no len()".
PyValueResult py_len(const PyValue& v);
// item in container: substring test for a str (the item must be a str), key test
// for a dict, membership by py_eq for every other iterable.
PyResult<bool> py_contains(const PyValue& container, const PyValue& item);
// set(iterable): the items without later duplicates, in first-seen order.
PyValueResult py_set_from_iterable(const PyValue& iterable);
// The items without later duplicates (an item is kept when no kept item equals it).
std::vector<PyValue> py_unique_items(std::vector<PyValue> items);
// target.update(source) from a dict or from a list or tuple of pairs; pairs
// assigned before a failure stay.
PyStatus py_dict_update(const PyValue& target, const PyValue& source);
// dict(source, **keywords); `source` may be null (no positional argument).
PyValueResult py_dict_from(const PyValue* source, std::vector<std::pair<PyValue, PyValue>> keywords);
// "-", "|" or "&" on two lists or sets (any mix; the result is always a set),
// "|" on two dicts (a merged dict); NOT_HANDLED for other operands.
PyHookResult py_set_binop(const PyValue& a, const PyValue& b, std::string_view op);
// Both sets: every member of s equals some member of t.
bool py_set_subset(const PyValue& s, const PyValue& t);
// set(a) <= set(b) for any two iterables, as a bool value.
PyValueResult py_is_subset(const PyValue& a, const PyValue& b);

}  // namespace wy
