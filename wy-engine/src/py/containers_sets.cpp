// set(), the set operations behind "-", "|" and "&", and the subset tests.
// Every membership test is a scan by equality, so these are quadratic.
#include "py/containers.hpp"
#include "py/iter.hpp"
#include "py/scan.hpp"

namespace wy {

std::vector<PyValue> py_unique_items(std::vector<PyValue> items) {
    std::vector<PyValue> kept;
    kept.reserve(items.size());
    for (PyValue& x : items)
        if (!py_has_equal(kept, x)) kept.push_back(std::move(x));
    return kept;
}

PyValueResult py_set_from_iterable(const PyValue& iterable) {
    return py_set_from_vec(py_unique_items(TRY(py_iter_items(iterable))));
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
        for (PyValue& x : xs)
            if (py_has_equal(ys, x) == keep_common) out.push_back(std::move(x));
    } else if (op == "|") {
        out = xs;
        for (PyValue& y : ys)
            if (!py_has_equal(xs, y)) out.push_back(std::move(y));
    } else {
        return NOT_HANDLED;
    }
    return PyValueResult(py_set_from_vec(py_unique_items(std::move(out))));
}

bool py_set_subset(const PyValue& s, const PyValue& t) {
    const auto& members = t.set_items();
    for (const PyValue& x : s.set_items())
        if (!py_has_equal(members, x)) return false;
    return true;
}

PyValueResult py_is_subset(const PyValue& a, const PyValue& b) {
    PyValue sa = TRY(py_set_from_iterable(a));  // set(a) first, so its failure wins
    PyValue sb = TRY(py_set_from_iterable(b));
    return py_set_subset(sa, sb);
}

}  // namespace wy
