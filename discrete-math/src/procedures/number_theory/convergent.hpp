#pragma once
// The last convergent p/q of a finite continued fraction [a0; a1, ..., an],
// by p = a·p + p', q = a·q + q' from p = a0, p' = 1, q = 1, q' = 0.
//
//   cf_convergent([4, 1, 3, 1]) -> 24/5
//   cf_convergent([])           -> Index (the subscript of the first term)
#include "py/value.hpp"

namespace wy::dm {

struct Convergent {
    PyValue p, q;
};

// For the simple continued fraction of a non-negative number (whole terms,
// a0 >= 0, later terms >= 1) by a balanced product of the term matrices, which
// counts the work steps the recurrence would; any other terms as cf_convergent_stepwise.
PyResult<Convergent> cf_convergent(const PyValue& terms);
// The recurrence taken one term at a time on runtime values.
PyResult<Convergent> cf_convergent_stepwise(const PyValue& terms);

}  // namespace wy::dm
