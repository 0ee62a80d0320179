#pragma once
// What every procedure file includes: the runtime, the error plumbing, and a
// few helpers that keep bodies close to the mathematics they compute.
//
//   PyValue r = TRY(a * x + b);                       // runtime arithmetic, errors carried
//   return make_dict({{"gcd", g}, {"lcm", l}});        // the result dict, keys in order
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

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

// receiver.name(args...)
PyValueResult method(const PyValue& receiver, std::string_view name, std::initializer_list<PyValue> args = {});

// A list of the given values.
PyValue make_list(std::initializer_list<PyValue> items);
PyValue make_tuple(std::initializer_list<PyValue> items);

// The runtime's integer conversion, for values that are already whole numbers.
inline PyValueResult to_int(const PyValue& v) { return py_int(v); }

}  // namespace wy::dm
