#include "procedures/shared/divisors.hpp"

#include "procedures/frame/prelude.hpp"

namespace wy::dm {

PyValueResult divisors_from_factorization(const PyValue& factors) {
    std::vector<PyValue> divisors{PyValue(1)};
    PyValue pairs = TRY(method(factors, "items"));
    for (const PyValue& pair : TRY(py_iter_items(pairs))) {
        std::vector<PyValue> pe = TRY(py_iter_items(pair));
        if (pe.size() != 2) return value_error("unpack");
        const PyValue& p = pe[0];
        const PyValue& e = pe[1];
        // Each divisor so far times p^0 .. p^e: the list grows by the factor e + 1.
        std::vector<PyValue> grown;
        for (const PyValue& d : divisors) {
            int64_t powers = TRY(py_to_i64(TRY(e + 1)));
            for (int64_t k = 0; k < powers; ++k) grown.push_back(TRY(d * TRY(pow(p, k))));
        }
        divisors = std::move(grown);
    }
    return py_sorted(py_list_from_vec(std::move(divisors)), false);
}

}  // namespace wy::dm
