// "index" and "count", the methods of tuples, which lists share. Both scan a
// copy of the elements taken when the method starts.
#include "py/method_tables.hpp"
#include "py/methods.hpp"
#include "py/scan.hpp"
#include "py/text.hpp"

namespace wy {

namespace {

// Both entries read the sought value first, so a missing argument fails before anything is copied,
// and then compare by Python equality in order. py_tuple_method has only this table, while
// py_list_method turns to it through py_sequence_method after its own.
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

}  // namespace

const PyMethodEntry* py_sequence_method(std::string_view name) {
    for (const PyMethodEntry& e : kSequenceMethods)
        if (e.name == name) return &e;
    // Null lets each caller raise the unknown-method error itself.
    return nullptr;
}

PyValueResult py_tuple_method(const PyValue& self, std::string_view name, std::span<const PyValue> args) {
    if (const PyMethodEntry* e = py_sequence_method(name)) return e->fn(self, args, name);
    return py_no_such_method(name);
}

}  // namespace wy
