// The methods of dicts. A key is found as a scan with py_eq would find it; an
// equal key keeps its stored form and position when its value changes.
#include "py/containers.hpp"
#include "py/method_tables.hpp"
#include "py/methods.hpp"
#include "py/text.hpp"

namespace wy {

namespace {

using Args = std::span<const PyValue>;
using Pairs = std::vector<std::pair<PyValue, PyValue>>;

// Each method works on the dict object behind the receiver, so changes are seen through every
// reference to that dict. Lookups go through find, which yields a position in the pair vector; get
// and setdefault read the value there, and pop takes the pair out. py_dict_method finds the entry
// by a linear walk over the table.
const Pairs& pairs_of(const PyValue& dict) { return dict.dict_items(); }

PyValueResult dict_get(const PyValue& self, Args args, std::string_view name) {
    PyValue key = TRY(py_method_arg(args, 0, name));
    if (auto i = self.dict_obj().find(key)) return pairs_of(self)[*i].second;
    // Without a default a missing key gives None, not an error: {1: 2}.get(5) is None, {1:
    // 2}.get(5, 0) is 0.
    return args.size() > 1 ? args[1] : PyValue();
}

PyValueResult dict_pop(const PyValue& self, Args args, std::string_view name) {
    PyValue key = TRY(py_method_arg(args, 0, name));
    auto i = self.dict_obj().find(key);
    if (!i) {
        // The default counts only when the key is absent; without one, the error carries the key's
        // repr.
        if (args.size() > 1) return args[1];
        return key_error(py_repr(key));
    }
    std::pair<PyValue, PyValue> removed = self.dict_obj().take(*i);
    return std::move(removed.second);
}

PyValueResult dict_setdefault(const PyValue& self, Args args, std::string_view name) {
    PyValue key = TRY(py_method_arg(args, 0, name));
    if (auto i = self.dict_obj().find(key)) return pairs_of(self)[*i].second;
    // The second argument is read only after the lookup fails, so setdefault(k) succeeds for a
    // present key and reports a missing argument for an absent one.
    PyValue fallback = TRY(py_method_arg(args, 1, name));
    TRY(py_setitem(self, key, fallback));
    return fallback;  // the stored value itself: a list default is shared with the dict
}

PyValueResult dict_update(const PyValue& self, Args args, std::string_view name) {
    PyValue other = TRY(py_method_arg(args, 0, name));
    if (!other.is(Kind::Dict)) return unsupported("dict.update with a non-dict");
    Pairs incoming = pairs_of(other);  // copies: updating a dict from itself changes nothing
    for (auto& [key, value] : incoming) TRY(py_setitem(self, key, std::move(value)));
    return PyValue();
}

// The result is a new list, not a live view: keys added to the dict later do not appear in it.
PyValueResult dict_keys(const PyValue& self, Args, std::string_view) {
    std::vector<PyValue> out;
    out.reserve(pairs_of(self).size());
    for (const auto& [key, value] : pairs_of(self)) out.push_back(key);
    return py_list_from_vec(std::move(out));
}

PyValueResult dict_values(const PyValue& self, Args, std::string_view) {
    std::vector<PyValue> out;
    out.reserve(pairs_of(self).size());
    for (const auto& [key, value] : pairs_of(self)) out.push_back(value);
    return py_list_from_vec(std::move(out));
}

PyValueResult dict_items(const PyValue& self, Args, std::string_view) {
    std::vector<PyValue> out;
    out.reserve(pairs_of(self).size());
    for (const auto& [key, value] : pairs_of(self)) out.push_back(py_tuple_from_vec({key, value}));
    return py_list_from_vec(std::move(out));
}

// A shallow copy: the pair vector is new, but a list held as a value is shared by both dicts.
PyValueResult dict_copy(const PyValue& self, Args, std::string_view) { return py_dict_from_vec(pairs_of(self)); }

PyValueResult dict_clear(const PyValue& self, Args, std::string_view) {
    Pairs old = self.dict_obj().replace({});  // released once the dict is already empty
    return PyValue();
}

constexpr PyMethodEntry kDictMethods[] = {
    {"clear", dict_clear}, {"copy", dict_copy},       {"get", dict_get},       {"items", dict_items},
    {"keys", dict_keys},   {"pop", dict_pop},         {"setdefault", dict_setdefault},
    {"update", dict_update}, {"values", dict_values},
};

}  // namespace

PyValueResult py_dict_method(const PyValue& self, std::string_view name, std::span<const PyValue> args) {
    // This extra reference keeps the dict alive until the method returns, even if the call drops
    // the last other one.
    PyValue keep = self;
    for (const PyMethodEntry& e : kDictMethods)
        if (e.name == name) return e.fn(keep, args, name);
    return py_no_such_method(name);
}

}  // namespace wy
