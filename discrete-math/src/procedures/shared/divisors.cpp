#include "procedures/shared/divisors.hpp"

#include <algorithm>

#include "procedures/frame/prelude.hpp"

namespace wy::dm {

PyValueResult divisors_from_factorization(const PyValue& factors) {
    std::vector<PyValue> divisors{1};
    PyValue prime_powers = TRY(method(factors, "items"));
    for (const PyValue& pair : TRY(py_iter_items(prime_powers))) {
        auto [p, e] = TRY(unpack_pair(pair));
        // Each divisor so far times p^0 .. p^e: the list grows by the factor e + 1.
        std::vector<PyValue> grown;
        grown.reserve(divisors.size() * static_cast<size_t>(std::max<int64_t>(TRY(py_to_i64(e)), 0) + 1));
        for (const PyValue& d : divisors) {
            PyValue choices = TRY(e + 1);
            int64_t powers = TRY(py_to_i64(choices));
            for (int64_t k = 0; k < powers; ++k) grown.push_back(TRY(d * pow(p, k)));
        }
        divisors = std::move(grown);
    }
    // Divisors of a machine-size n are sorted as machine integers: the same
    // order as sorted(), which counts no work steps either.
    if (std::all_of(divisors.begin(), divisors.end(), [](const PyValue& d) { return d.is(Kind::Int); })) {
        std::vector<int64_t> values;
        values.reserve(divisors.size());
        for (const PyValue& d : divisors) values.push_back(d.int_value());
        std::sort(values.begin(), values.end());
        return py_list_from_vec(std::vector<PyValue>(values.begin(), values.end()));
    }
    return py_sorted(py_list_from_vec(std::move(divisors)), false);
}

}  // namespace wy::dm
