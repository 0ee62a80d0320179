#include "procedures/frame/prelude.hpp"

namespace wy::dm {

PyValue make_dict(std::initializer_list<std::pair<std::string_view, PyValue>> items) {
    std::vector<std::pair<PyValue, PyValue>> pairs;
    pairs.reserve(items.size());
    for (const auto& [k, v] : items) pairs.emplace_back(PyValue(k), v);
    return py_dict_from_vec(std::move(pairs));
}

PyValueResult item(const PyValue& d, std::string_view key) { return py_getitem(d, PyValue(key)); }

PyValueResult method(const PyValue& receiver, std::string_view name, std::initializer_list<PyValue> args) {
    return py_call_method(receiver, name, std::span<const PyValue>(args.begin(), args.size()));
}

PyValue make_list(std::initializer_list<PyValue> items) { return py_list_from_vec(std::vector<PyValue>(items)); }
PyValue make_tuple(std::initializer_list<PyValue> items) { return py_tuple_from_vec(std::vector<PyValue>(items)); }

}  // namespace wy::dm
