#pragma once
// What every procedure file includes: the runtime, the error plumbing, and a
// few helpers that keep bodies close to the mathematics they compute.
//
//   PyValue r = TRY(a * x + b);                        // runtime arithmetic, errors carried
//   auto [x, y] = TRY(items(outputs, "x", "y"));       // several entries of a dict at once
//   return make_dict({{"gcd", g}, {"lcm", l}});        // the result dict, keys in order
#include <array>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "py/builtins_numeric.hpp"
#include "py/callable.hpp"
#include "py/collections.hpp"
#include "py/containers.hpp"
#include "py/equality.hpp"
#include "py/format.hpp"
#include "py/intfuncs.hpp"
#include "py/iter.hpp"
#include "py/methods.hpp"
#include "py/ops.hpp"
#include "py/text.hpp"
#include "py/value.hpp"

namespace wy::dm {

// A dict with str keys in the order given: the shape of every procedure result.
PyValue make_dict(std::initializer_list<std::pair<std::string_view, PyValue>> items);

// d[key] for a str key.
PyValueResult item(const PyValue& d, std::string_view key);

// d[k1], d[k2], ... read in order; the first missing key is the error.
template <class... Key>
PyResult<std::array<PyValue, sizeof...(Key)>> items(const PyValue& d, Key... keys) {
    std::array<PyValue, sizeof...(Key)> out;
    size_t i = 0;
    for (std::string_view key : {std::string_view(keys)...}) out[i++] = TRY(item(d, key));
    return out;
}

// d[key] == expected, for a check holding an output against its own value; an
// error of `expected`, or a missing key, is the error.
PyResult<bool> item_equals(const PyValue& d, std::string_view key, const PyValueResult& expected);

// int(d[key]): an input of a check's inputs dict, read as a whole number.
PyValueResult int_item(const PyValue& d, std::string_view key);
// int(d[k1]), int(d[k2]), ... read in order.
template <class... Key>
PyResult<std::array<PyValue, sizeof...(Key)>> int_items(const PyValue& d, Key... keys) {
    std::array<PyValue, sizeof...(Key)> out;
    size_t i = 0;
    for (std::string_view key : {std::string_view(keys)...}) out[i++] = TRY(int_item(d, key));
    return out;
}

// receiver.name(args...)
PyValueResult method(const PyValue& receiver, std::string_view name, std::initializer_list<PyValue> args = {});

// pow(a, e, m), abs(x) and math.gcd(a, b), taking results as the operators do:
// an error operand is passed on.
PyValueResult pow_mod(const PyValueResult& a, const PyValueResult& e, const PyValueResult& m);
PyValueResult abs_of(const PyValueResult& x);
PyValueResult gcd_of(const PyValueResult& a, const PyValueResult& b);
// The same on plain values, without wrapping them in results first.
inline PyValueResult pow_mod(const PyValue& a, const PyValue& e, const PyValue& m) { return py_pow_mod(a, e, m); }
inline PyValueResult abs_of(const PyValue& x) { return py_abs(x); }
inline PyValueResult gcd_of(const PyValue& a, const PyValue& b) { return py_gcd2(a, b); }

// A list, or a tuple, of the given values.
PyValue make_list(std::initializer_list<PyValue> items);
PyValue make_tuple(std::initializer_list<PyValue> items);

// The two items of a pair such as [p, e]; any other length is Value "unpack",
// as a Python unpacking `p, e = member` fails.
PyResult<std::pair<PyValue, PyValue>> unpack_pair(const PyValue& member);
// Every member of an iterable of pairs (a list of [p, e], a dict's items()) unpacked.
PyResult<std::vector<std::pair<PyValue, PyValue>>> unpack_pairs(const PyValue& members);

// max(iterable) and min(iterable); a dict gives its greatest or least key.
PyValueResult max_of(const PyValue& iterable);
PyValueResult min_of(const PyValue& iterable);

// Python's None, e.g. for a bound that is not there.
inline PyValue None() { return PyValue(); }

// The runtime's integer conversion, for values that are already whole numbers.
inline PyValueResult to_int(const PyValue& v) { return py_int(v); }

}  // namespace wy::dm
