// The methods of lists: the list methods proper, the queue methods
// "appendleft" and "popleft", and the set-like "add", "update" and "discard".
// Each reads and checks everything it needs before it changes the list, so a
// failing method leaves the list as it was.
#include <algorithm>

#include "py/iter.hpp"
#include "py/method_tables.hpp"
#include "py/methods.hpp"
#include "py/scan.hpp"

namespace wy {

namespace {

using Args = std::span<const PyValue>;

std::vector<PyValue>& items_of(const PyValue& list) { return list.list_items(); }

PyValueResult list_append(const PyValue& self, Args args, std::string_view name) {
    PyValue x = TRY(py_method_arg(args, 0, name));
    items_of(self).push_back(std::move(x));
    return PyValue();
}

PyValueResult list_appendleft(const PyValue& self, Args args, std::string_view name) {
    PyValue x = TRY(py_method_arg(args, 0, name));
    auto& items = items_of(self);
    items.insert(items.begin(), std::move(x));
    return PyValue();
}

PyValueResult list_extend(const PyValue& self, Args args, std::string_view name) {
    PyValue source = TRY(py_method_arg(args, 0, name));
    std::vector<PyValue> more = TRY(py_iter_items(source));  // taken first: extending by itself doubles
    auto& items = items_of(self);
    items.insert(items.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    return PyValue();
}

PyValueResult list_insert(const PyValue& self, Args args, std::string_view name) {
    int64_t i = TRY(py_to_i64(TRY(py_method_arg(args, 0, name))));
    PyValue x = TRY(py_method_arg(args, 1, name));  // found missing only after i is read
    auto& items = items_of(self);
    int64_t n = static_cast<int64_t>(items.size());
    if (i < 0) i = std::max<int64_t>(i + n, 0);
    if (i > n) i = n;
    items.insert(items.begin() + i, std::move(x));
    return PyValue();
}

PyValueResult list_remove(const PyValue& self, Args args, std::string_view name) {
    PyValue x = TRY(py_method_arg(args, 0, name));
    auto& items = items_of(self);
    auto i = py_find_equal(items, x);
    if (!i) return value_error("list.remove(x): x not in list");
    PyValue removed = std::move(items[*i]);  // released after the list is whole again
    items.erase(items.begin() + static_cast<ptrdiff_t>(*i));
    return PyValue();
}

PyValueResult list_pop(const PyValue& self, Args args, std::string_view name) {
    auto& items = items_of(self);
    if (items.empty()) return index_error();  // before the position is looked at
    int64_t n = static_cast<int64_t>(items.size());
    int64_t i = n - 1;
    if (!args.empty()) {
        i = TRY(py_to_i64(args[0]));
        if (i < 0) i += n;
        if (i < 0 || i >= n) return index_error();
    }
    PyValue out = std::move(items[static_cast<size_t>(i)]);
    items.erase(items.begin() + i);
    return out;
}

PyValueResult list_popleft(const PyValue& self, Args, std::string_view) {
    auto& items = items_of(self);
    if (items.empty()) return index_error();
    PyValue out = std::move(items.front());
    items.erase(items.begin());
    return out;
}

PyValueResult list_reverse(const PyValue& self, Args, std::string_view) {
    auto& items = items_of(self);
    std::reverse(items.begin(), items.end());
    return PyValue();
}

PyValueResult list_clear(const PyValue& self, Args, std::string_view) {
    std::vector<PyValue> old;
    old.swap(items_of(self));  // the elements are released once the list is already empty
    return PyValue();
}

PyValueResult list_copy(const PyValue& self, Args, std::string_view) { return py_list_from_vec(items_of(self)); }

PyValueResult list_add(const PyValue& self, Args args, std::string_view name) {
    PyValue x = TRY(py_method_arg(args, 0, name));
    auto& items = items_of(self);
    if (!py_has_equal(items, x)) items.push_back(std::move(x));
    return PyValue();
}

PyValueResult list_update(const PyValue& self, Args args, std::string_view name) {
    PyValue source = TRY(py_method_arg(args, 0, name));
    std::vector<PyValue> more = TRY(py_iter_items(source));
    auto& items = items_of(self);
    for (PyValue& x : more)  // items appended earlier in this call count
        if (!py_has_equal(items, x)) items.push_back(std::move(x));
    return PyValue();
}

PyValueResult list_discard(const PyValue& self, Args args, std::string_view name) {
    PyValue x = TRY(py_method_arg(args, 0, name));
    auto& items = items_of(self);
    if (auto i = py_find_equal(items, x)) {
        PyValue removed = std::move(items[*i]);
        items.erase(items.begin() + static_cast<ptrdiff_t>(*i));
    }
    return PyValue();
}

constexpr PyMethodEntry kListMethods[] = {
    {"add", list_add},         {"append", list_append},   {"appendleft", list_appendleft},
    {"clear", list_clear},     {"copy", list_copy},       {"discard", list_discard},
    {"extend", list_extend},   {"insert", list_insert},   {"pop", list_pop},
    {"popleft", list_popleft}, {"remove", list_remove},   {"reverse", list_reverse},
    {"update", list_update},
};

}  // namespace

PyValueResult py_list_method(const PyValue& self, std::string_view name, std::span<const PyValue> args) {
    PyValue keep = self;  // the list outlives the call even if an argument held its last other reference
    for (const PyMethodEntry& e : kListMethods)
        if (e.name == name) return e.fn(keep, args, name);
    if (const PyMethodEntry* e = py_sequence_method(name)) return e->fn(keep, args, name);
    return py_no_such_method(name);
}

}  // namespace wy
