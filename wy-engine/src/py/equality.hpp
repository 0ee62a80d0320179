#pragma once
// Equality, identity and ordering of runtime values.
//
// Equality never fails: an int meets a float as doubles, while bigint and
// Fraction meet every number exactly (2**64 + 1 == 2.0**64 is False). A
// function is not even equal to itself. Ordering fails for kinds without one.
#include <optional>

#include "py/value.hpp"

namespace wy {

enum class Ordering : signed char { Less = -1, Equal = 0, Greater = 1 };

bool py_eq(const PyValue& a, const PyValue& b);
// As py_eq, but a comparison that would recurse without end (a container that
// contains itself) fails with Other "maximum recursion depth exceeded in comparison".
PyResult<bool> py_eq_checked(const PyValue& a, const PyValue& b);
bool py_is(const PyValue& a, const PyValue& b);
// The total order behind sorting, min, max and the comparison operators.
PyResult<Ordering> py_compare(const PyValue& a, const PyValue& b);
// Exact comparison as rationals; at least one side a bigint or Fraction. None for
// an unordered pair (a NaN); Type "unsupported operand for <" for a non-number.
PyResult<std::optional<Ordering>> py_exact_compare(const PyValue& a, const PyValue& b);

}  // namespace wy
