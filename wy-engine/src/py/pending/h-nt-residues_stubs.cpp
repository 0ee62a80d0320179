// Temporary definitions of routines owned elsewhere, so this branch links.
#include <vector>

#include "py/collections.hpp"
#include "py/iter.hpp"
#include "py/methods.hpp"
#include "py/ops.hpp"
#include "py/value.hpp"

namespace wy::dm {

// pending: owned elsewhere
// Every divisor of the number a factorisation {prime: exponent} describes, ascending.
PyValueResult divisors_from_factorization(const PyValue& f) {
    std::vector<PyValue> divisors{PyValue(1)};
    PyValue items = TRY(py_call_method(f, "items", {}));
    for (const PyValue& pair : TRY(py_iter_items(items))) {
        std::vector<PyValue> pe = TRY(py_iter_items(pair));
        if (pe.size() != 2) return value_error("unpack");
        std::vector<PyValue> next;
        for (const PyValue& d : divisors) {
            int64_t t = TRY(py_to_i64(TRY(pe[1] + 1)));
            for (int64_t k = 0; k < t; ++k) next.push_back(TRY(d * TRY(pow(pe[0], PyValue(k)))));
        }
        divisors = std::move(next);
    }
    return py_sorted(py_list_from_vec(std::move(divisors)), false);
}

}  // namespace wy::dm
