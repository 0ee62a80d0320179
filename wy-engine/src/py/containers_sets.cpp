// set(), the set operations behind "-", "|" and "&", and the subset tests.
// Membership is decided as a scan by equality would decide it; the lookup
// table of member_index.hpp keeps large operands from costing the product of
// their sizes.
#include "py/containers.hpp"
#include "py/iter.hpp"
#include "py/member_index.hpp"

namespace wy {

namespace {

// The items without later duplicates, as the members of `into` (empty).
void add_all(SetObj& into, std::vector<PyValue> items) {
    into.reserve(items.size());
    for (PyValue& x : items) (void)into.add(std::move(x));
}

}  // namespace

std::vector<PyValue> py_unique_items(std::vector<PyValue> items) {
    SetObj kept;
    add_all(kept, std::move(items));
    return kept.replace({});
}

PyValueResult py_set_from_iterable(const PyValue& iterable) {
    std::vector<PyValue> items = TRY(py_iter_items(iterable));
    PyValue out = py_set_from_vec({});
    add_all(out.set_obj(), std::move(items));  // the new set keeps the table its adds built
    return out;
}

PyHookResult py_set_binop(const PyValue& a, const PyValue& b, std::string_view op) {
    if (a.is(Kind::Dict) && b.is(Kind::Dict)) {
        if (op != "|") return NOT_HANDLED;
        PyValue merged = py_dict_from_vec({});
        for (const PyValue* side : {&a, &b}) {
            PyStatus s = py_dict_update(merged, *side);
            if (!s.ok()) return PyValueResult(std::move(s).error());
        }
        return PyValueResult(std::move(merged));
    }
    auto list_or_set = [](const PyValue& v) { return v.is(Kind::List) || v.is(Kind::Set); };
    if (!list_or_set(a) || !list_or_set(b)) return NOT_HANDLED;
    // Copies of both sides first: a and b may be the same value.
    std::vector<PyValue> xs = a.is(Kind::List) ? a.list_items() : a.set_items();
    std::vector<PyValue> ys = b.is(Kind::List) ? b.list_items() : b.set_items();
    std::vector<PyValue> out;
    if (op == "-" || op == "&") {
        bool keep_common = op == "&";
        EqualLookup in_ys(ys);
        for (PyValue& x : xs)
            if (in_ys.has(x) == keep_common) out.push_back(std::move(x));
    } else if (op == "|") {
        out = xs;
        EqualLookup in_xs(xs);
        for (PyValue& y : ys)
            if (!in_xs.has(y)) out.push_back(std::move(y));
    } else {
        return NOT_HANDLED;
    }
    return PyValueResult(py_set_from_vec(py_unique_items(std::move(out))));
}

bool py_set_subset(const PyValue& s, const PyValue& t) {
    SetObj& members = t.set_obj();
    for (const PyValue& x : s.set_items())
        if (!members.find(x)) return false;
    return true;
}

PyValueResult py_is_subset(const PyValue& a, const PyValue& b) {
    PyValue sa = TRY(py_set_from_iterable(a));  // set(a) first, so its failure wins
    PyValue sb = TRY(py_set_from_iterable(b));
    return py_set_subset(sa, sb);
}

}  // namespace wy
