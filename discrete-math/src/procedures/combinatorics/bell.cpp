// Bell numbers: the partitions of an n-element set, by the Bell triangle.
#include <vector>

#include "procedures/combinatorics/combinatorics.hpp"
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"

namespace wy::dm {

PyValueResult bell(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", 0, 200));
    // Each row starts with the last entry of the one before, and each further
    // entry adds the entry above-left: rows [1], [1, 2], [2, 3, 5], ...
    std::vector<PyValue> row{PyValue(1)};
    for (int64_t i = 0, end = TRY(py_to_i64(n)); i < end; ++i) {
        std::vector<PyValue> next{row.back()};
        for (const PyValue& x : row) next.push_back(TRY(next.back() + x));
        row = std::move(next);
    }
    return make_dict({{"bell", row.front()}});
}

// B_(m+1) = ∑ C(m, i) B_i, from B_0 = 1.
PyValueResult check_bell(const PyValue& inputs, const PyValue& outputs) {
    PyValue n = TRY(int_item(inputs, "n"));
    std::vector<PyValue> b{PyValue(1)};
    for (int64_t m = 0, end = TRY(py_to_i64(n)); m < end; ++m) {
        std::vector<PyValue> terms;
        for (int64_t i = 0; i <= m; ++i) terms.push_back(TRY(py_comb(PyValue(m), PyValue(i)) * b[i]));
        b.push_back(TRY(py_sum(py_list_from_vec(std::move(terms)))));
    }
    PyValue c = TRY(item(outputs, "bell"));
    return is_int_value(c) && c == b.back();
}

}  // namespace wy::dm
