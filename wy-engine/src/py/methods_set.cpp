// The methods of sets. A call first copies the members (the snapshot) and,
// except for "add", "discard" and "remove", turns every argument into its
// items before it even looks at the name: s.nosuch(5) fails as 5 fails to
// iterate, s.nosuch() with Unsupported "method set.nosuch". Those three need
// no snapshot: one lookup in the set itself decides them.
#include <string>

#include "py/containers.hpp"
#include "py/member_index.hpp"
#include "py/method_tables.hpp"
#include "py/methods.hpp"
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
    Members old = self.set_obj().replace(std::move(members));
    return PyValue();
}

std::vector<EqualLookup> lookups_of(const Rows& rows) {
    std::vector<EqualLookup> out;
    out.reserve(rows.size());
    for (const auto& row : rows) out.emplace_back(row);
    return out;
}

Members union_of(SetCall& c) {
    SetObj out(c.snapshot);
    for (auto& row : c.others)
        for (PyValue& x : row) (void)out.add(std::move(x));
    return out.replace({});
}

Members intersection_of(SetCall& c) {
    std::vector<EqualLookup> rows = lookups_of(c.others);
    auto in_every = [&](const PyValue& x) {
        for (EqualLookup& row : rows)
            if (!row.has(x)) return false;
        return true;
    };
    Members out;
    for (const PyValue& x : c.snapshot)
        if (in_every(x)) out.push_back(x);
    return out;
}

Members difference_of(SetCall& c) {
    std::vector<EqualLookup> rows = lookups_of(c.others);
    auto in_any = [&](const PyValue& x) {
        for (EqualLookup& row : rows)
            if (row.has(x)) return true;
        return false;
    };
    Members out;
    for (const PyValue& x : c.snapshot)
        if (!in_any(x)) out.push_back(x);
    return out;
}

// The first other, or the missing-argument failure when there is none.
PyResult<const std::vector<PyValue>*> first_other(const SetCall& c) {
    TRY(py_method_arg(c.args, 0, c.name));
    return &c.others.front();
}

// Whether every item of `items` equals some item of `in` (an empty `items`: true).
bool all_found(std::span<const PyValue> items, std::span<const PyValue> in) {
    EqualLookup lookup(in);
    for (const PyValue& x : items)
        if (!lookup.has(x)) return false;
    return true;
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
         EqualLookup other(*TRY(first_other(c)));
         for (const PyValue& x : c.snapshot)
             if (other.has(x)) return false;
         return true;
     }},
    {"issubset", [](SetCall& c) -> PyValueResult { return all_found(c.snapshot, *TRY(first_other(c))); }},
    {"issuperset", [](SetCall& c) -> PyValueResult { return all_found(*TRY(first_other(c)), c.snapshot); }},
    {"pop",
     [](SetCall& c) -> PyValueResult {
         if (c.snapshot.empty()) return key_error("'pop from an empty set'");
         return c.self.set_obj().take(0);
     }},
    {"symmetric_difference",
     [](SetCall& c) -> PyValueResult {
         const auto& other = *TRY(first_other(c));
         EqualLookup in_other(other), in_snapshot(c.snapshot);
         Members out;
         for (const PyValue& x : c.snapshot)
             if (!in_other.has(x)) out.push_back(x);
         for (PyValue& y : py_unique_items(other))
             if (!in_snapshot.has(y)) out.push_back(std::move(y));
         return py_set_from_vec(std::move(out));
     }},
    {"union", [](SetCall& c) -> PyValueResult { return py_set_from_vec(union_of(c)); }},
    {"update", [](SetCall& c) { return replace_members(c.self, union_of(c)); }},
};

// "add", "discard" and "remove" take their one argument as it is.
PyValueResult set_add_or_remove(const PyValue& self, std::span<const PyValue> args, std::string_view name) {
    PyValue x = TRY(py_method_arg(args, 0, name));
    SetObj& set = self.set_obj();
    if (name == "add") {
        (void)set.add(std::move(x));
        return PyValue();
    }
    auto i = set.find(x);
    if (!i) {
        if (name == "remove") return key_error(py_repr(x));
        return PyValue();
    }
    PyValue removed = set.take(*i);  // released once the set is consistent again
    return PyValue();
}

}  // namespace

PyValueResult py_set_method(const PyValue& self, std::string_view name, std::span<const PyValue> args) {
    PyValue keep = self;
    if (name == "add" || name == "discard" || name == "remove") return set_add_or_remove(keep, args, name);
    SetCall call{keep, keep.set_items(), args, {}, name};
    call.others = TRY(py_rows_collect(args));
    for (const SetMethod& m : kSetMethods)
        if (m.name == name) return m.fn(call);
    return unsupported("method set." + std::string(name));
}

}  // namespace wy
