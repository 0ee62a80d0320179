#include "procedures/shared/divisors.hpp"

#include "procedures/frame/prelude.hpp"

namespace wy::dm {

PyValueResult divisors_from_factorization(const PyValue& factors) {
    std::vector<PyValue> divisors{1};
    PyValue prime_powers = TRY(method(factors, "items"));
    for (const PyValue& pair : TRY(py_iter_items(prime_powers))) {
        auto [p, e] = TRY(unpack_pair(pair));
        // Each divisor so far times p^0 .. p^e: the list grows by the factor e + 1.
        std::vector<PyValue> grown;
        for (const PyValue& d : divisors) {
            PyValue choices = TRY(e + 1);
            int64_t powers = TRY(py_to_i64(choices));
            for (int64_t k = 0; k < powers; ++k) grown.push_back(TRY(d * pow(p, k)));
        }
        divisors = std::move(grown);
    }
    return py_sorted(py_list_from_vec(std::move(divisors)), false);
}

}  // namespace wy::dm
