#pragma once
// Builtins over whole collections: min, max, sorted, list.sort, reversed,
// enumerate, zip, itertools.combinations, collections.Counter, functools.reduce,
// the heapq functions and the two smallest items. Each first takes its
// iterable's items with py_iter_items, so any iterable kind is accepted; the
// collections returned are new values holding copies of the items.
//
// Two orders are in use: min, max and the heap compare with py_lt ("<", one
// work step per call); sorting uses the total order py_compare.
//   max(1, 1.0, True)            -> 1     (the first of equal candidates wins)
//   sorted([1, 1.0], reverse)    -> [1.0, 1] (the sorted list reversed as a whole)
#include <cstddef>
#include <optional>
#include <string_view>

#include "py/value.hpp"

namespace wy {

// min/max of the items of args[0] (count 1) or of args[0] and args[1] (count >= 2).
// No candidates: Value "min() arg is an empty sequence" (also for max).
PyValueResult py_min_max(const PyValue* args, size_t count, bool is_max);
// min/max by key(item); a key that is not a function: Type "object is not callable".
PyValueResult py_min_max_key(const PyValue& iterable, const PyValue& key, bool is_max);
// A new sorted list: stable; a failed comparison counts as "not less" and the
// last such failure is the result once the sort has run to its end.
PyValueResult py_sorted(const PyValue& iterable, bool reverse);
// Sorted by key(item), each key computed once; reverse keeps equal keys in input order.
PyValueResult py_sorted_key(const PyValue& iterable, const PyValue& key, bool reverse);
// list.sort(key=..., reverse=...): the list's contents replaced in place; a None
// key sorts the items themselves. Not a list: Type "sort of a non-list".
PyValueResult py_list_sort(const PyValue& list, const PyValue& key, bool reverse);
PyValueResult py_reversed(const PyValue& iterable);
// A list of (index, item) tuples, the index from 0.
PyValueResult py_enumerate(const PyValue& iterable);
// zip(two[0], two[1]): a list of 2-tuples, as long as the shorter.
PyValueResult py_zip2(const PyValue* two);
// itertools.combinations(two[0], r = two[1]) in lexicographic order of
// positions; more than 10**7 combinations are refused before any is made.
PyValueResult py_combinations(const PyValue* two);
// collections.Counter(iterable): a dict from item to count, in first-seen order.
PyValueResult py_counter(const PyValue& iterable);
// functools.reduce(fn, iterable[, initial]).
PyValueResult py_reduce(const PyValue& fn, const PyValue& iterable, std::optional<PyValue> initial);
// heapq.heappush(heap, x), heappop(heap), heapify(heap): a min-heap under py_lt.
PyValueResult py_heapq(std::string_view name, const PyValue* args, size_t count);
// The first two items of sorted(iterable) (fewer when there are fewer).
PyValueResult py_two_smallest(const PyValue& iterable);

}  // namespace wy
