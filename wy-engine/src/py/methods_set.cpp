// The methods of sets. A call first copies the members (the snapshot) and,
// except for "add", "discard" and "remove", turns every argument into its
// items before it even looks at the name: s.nosuch(5) fails as 5 fails to
// iterate, s.nosuch() with Unsupported "method set.nosuch".
#include <string>

#include "py/containers.hpp"
#include "py/method_tables.hpp"
#include "py/methods.hpp"
#include "py/scan.hpp"
#include "py/text.hpp"

namespace wy {

namespace {

using Members = std::vector<PyValue>;
using Rows = std::vector<std::vector<PyValue>>;

struct SetCall {
    const PyValue& self;
    Members snapshot;
    std::span<const PyValue> args;
    Rows others;  // the items of each argument, in order
    std::string_view name;
};

// The whole contents replaced at once; the old members are released afterwards.
PyValueResult replace_members(const PyValue& self, Members members) {
    members.swap(self.set_items());
    return PyValue();
}

bool in_every(const Rows& rows, const PyValue& x) {
    for (const auto& row : rows)
        if (!py_has_equal(row, x)) return false;
    return true;
}

bool in_any(const Rows& rows, const PyValue& x) {
    for (const auto& row : rows)
        if (py_has_equal(row, x)) return true;
    return false;
}

Members union_of(SetCall& c) {
    Members out = c.snapshot;
    for (auto& row : c.others)
        for (PyValue& x : row)
            if (!py_has_equal(out, x)) out.push_back(std::move(x));
    return out;
}

Members intersection_of(SetCall& c) {
    Members out;
    for (const PyValue& x : c.snapshot)
        if (in_every(c.others, x)) out.push_back(x);
    return out;
}

Members difference_of(SetCall& c) {
    Members out;
    for (const PyValue& x : c.snapshot)
        if (!in_any(c.others, x)) out.push_back(x);
    return out;
}

// The first other, or the missing-argument failure when there is none.
PyResult<const std::vector<PyValue>*> first_other(const SetCall& c) {
    TRY(py_method_arg(c.args, 0, c.name));
    return &c.others.front();
}

using SetFn = PyValueResult (*)(SetCall&);
struct SetMethod {
    std::string_view name;
    SetFn fn;
};

constexpr SetMethod kSetMethods[] = {
    {"clear", [](SetCall& c) { return replace_members(c.self, {}); }},
    {"copy", [](SetCall& c) -> PyValueResult { return py_set_from_vec(std::move(c.snapshot)); }},
    {"difference", [](SetCall& c) -> PyValueResult { return py_set_from_vec(difference_of(c)); }},
    {"difference_update", [](SetCall& c) { return replace_members(c.self, difference_of(c)); }},
    {"intersection", [](SetCall& c) -> PyValueResult { return py_set_from_vec(intersection_of(c)); }},
    {"intersection_update", [](SetCall& c) { return replace_members(c.self, intersection_of(c)); }},
    {"isdisjoint",
     [](SetCall& c) -> PyValueResult {
         const auto& other = *TRY(first_other(c));
         for (const PyValue& x : c.snapshot)
             if (py_has_equal(other, x)) return false;
         return true;
     }},
    {"issubset",
     [](SetCall& c) -> PyValueResult {
         const auto& other = *TRY(first_other(c));
         for (const PyValue& x : c.snapshot)
             if (!py_has_equal(other, x)) return false;
         return true;
     }},
    {"issuperset",
     [](SetCall& c) -> PyValueResult {
         const auto& other = *TRY(first_other(c));
         for (const PyValue& x : other)
             if (!py_has_equal(c.snapshot, x)) return false;
         return true;
     }},
    {"pop",
     [](SetCall& c) -> PyValueResult {
         if (c.snapshot.empty()) return key_error("'pop from an empty set'");
         auto& members = c.self.set_items();
         PyValue first = std::move(members.front());
         members.erase(members.begin());
         return first;
     }},
    {"symmetric_difference",
     [](SetCall& c) -> PyValueResult {
         const auto& other = *TRY(first_other(c));
         Members out;
         for (const PyValue& x : c.snapshot)
             if (!py_has_equal(other, x)) out.push_back(x);
         for (PyValue& y : py_unique_items(other))
             if (!py_has_equal(c.snapshot, y)) out.push_back(std::move(y));
         return py_set_from_vec(std::move(out));
     }},
    {"union", [](SetCall& c) -> PyValueResult { return py_set_from_vec(union_of(c)); }},
    {"update", [](SetCall& c) { return replace_members(c.self, union_of(c)); }},
};

// "add", "discard" and "remove" take their one argument as it is.
PyValueResult set_add_or_remove(SetCall& c) {
    PyValue x = TRY(py_method_arg(c.args, 0, c.name));
    auto& members = c.self.set_items();
    auto i = py_find_equal(c.snapshot, x);
    if (c.name == "add") {
        if (!i) members.push_back(std::move(x));
        return PyValue();
    }
    if (!i) {
        if (c.name == "remove") return key_error(py_repr(x));
        return PyValue();
    }
    PyValue removed = std::move(members[*i]);  // the snapshot is the contents, position for position
    members.erase(members.begin() + static_cast<ptrdiff_t>(*i));
    return PyValue();
}

}  // namespace

PyValueResult py_set_method(const PyValue& self, std::string_view name, std::span<const PyValue> args) {
    PyValue keep = self;
    SetCall call{keep, keep.set_items(), args, {}, name};
    if (name == "add" || name == "discard" || name == "remove") return set_add_or_remove(call);
    call.others = TRY(py_rows_collect(args));
    for (const SetMethod& m : kSetMethods)
        if (m.name == name) return m.fn(call);
    return unsupported("method set." + std::string(name));
}

}  // namespace wy
