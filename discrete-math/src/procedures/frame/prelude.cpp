/*
 * Thin helpers over the runtime that bodies and checks use to read dicts, call methods and build
 * results. Failures travel as values: a helper returns the first error it meets, and the caller's
 * TRY passes it further up. None of them keeps state, so they may be called in any order.
 */
#include "procedures/frame/prelude.hpp"

namespace wy::dm {

PyValue make_dict(std::initializer_list<std::pair<std::string_view, PyValue>> items) {
    std::vector<std::pair<PyValue, PyValue>> pairs;
    pairs.reserve(items.size());
    for (const auto& [k, v] : items) pairs.emplace_back(PyValue(k), v);
    return py_dict_from_vec(std::move(pairs));
}

PyValueResult item(const PyValue& d, std::string_view key) { return py_getitem(d, PyValue(key)); }

PyResult<bool> item_equals(const PyValue& d, std::string_view key, const PyValueResult& expected) {
    // The expected value's error is returned before the dict is read, so it wins over a missing
    // key.
    if (!expected.ok()) return expected.error();
    return TRY(item(d, key)) == expected.value();
}

PyValueResult int_item(const PyValue& d, std::string_view key) { return py_int(TRY(item(d, key))); }

PyValueResult method(const PyValue& receiver, std::string_view name, std::initializer_list<PyValue> args) {
    return py_call_method(receiver, name, std::span<const PyValue>(args.begin(), args.size()));
}

PyValueResult pow_mod(const PyValueResult& a, const PyValueResult& e, const PyValueResult& m) {
    // Operands are examined in the order a, e, m and the first error is returned. Taking results
    // lets a caller nest arithmetic without a TRY of its own, as check_elgamal_encrypt does with
    // pow_mod(c1, p1 - x % p1, p).
    for (const PyValueResult* operand : {&a, &e, &m})
        if (!operand->ok()) return operand->error();
    return py_pow_mod(a.value(), e.value(), m.value());
}

PyValueResult abs_of(const PyValueResult& x) {
    if (!x.ok()) return x.error();
    return py_abs(x.value());
}

PyValueResult gcd_of(const PyValueResult& a, const PyValueResult& b) {
    if (!a.ok()) return a.error();
    if (!b.ok()) return b.error();
    return py_gcd2(a.value(), b.value());
}

PyValue make_list(std::initializer_list<PyValue> items) { return py_list_from_vec(std::vector<PyValue>(items)); }
PyValue make_tuple(std::initializer_list<PyValue> items) { return py_tuple_from_vec(std::vector<PyValue>(items)); }

PyResult<std::pair<PyValue, PyValue>> unpack_pair(const PyValue& member) {
    std::vector<PyValue> two = TRY(py_iter_items(member));
    // A Value error that leaves a body is shown by finish as invalid input, with this text as its
    // message.
    if (two.size() != 2) return value_error("unpack");
    return std::pair{two[0], two[1]};
}

PyResult<std::vector<std::pair<PyValue, PyValue>>> unpack_pairs(const PyValue& members) {
    std::vector<std::pair<PyValue, PyValue>> out;
    // One bad member ends the whole unpacking with its error; an empty iterable gives an empty
    // vector.
    for (const PyValue& m : TRY(py_iter_items(members)))
        out.push_back(TRY(unpack_pair(m)));
    return out;
}

// One argument is passed, so it is taken as the iterable to search, as in Python's max(xs); the
// last flag selects greatest or least.
PyValueResult max_of(const PyValue& iterable) { return py_min_max(&iterable, 1, true); }
PyValueResult min_of(const PyValue& iterable) { return py_min_max(&iterable, 1, false); }

}  // namespace wy::dm
