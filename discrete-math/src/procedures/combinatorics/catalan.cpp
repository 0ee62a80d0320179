// Catalan numbers C_n = C(2n, n) / (n + 1).
#include "procedures/combinatorics/combinatorics.hpp"
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"

namespace wy::dm {

PyValueResult catalan(const PyValue& n_in) {
    PyValue n = TRY(require_int(n_in, "n", 0, 500));
    PyValue t = TRY(PyValue(2) * n);
    PyValue b = TRY(py_comb(t, n));
    // Exact: n + 1 divides C(2n, n).
    return make_dict({{"catalan", TRY(floordiv(b, n + 1))}});
}

// C_(i+1) = C_i · 2(2i + 1) / (i + 2), every division exact.
PyValueResult check_catalan(const PyValue& inputs, const PyValue& outputs) {
    PyValue n = TRY(int_item(inputs, "n"));
    PyValue c(1);
    for (int64_t i = 0, end = TRY(py_to_i64(n)); i < end; ++i) {
        PyValue odd = TRY(PyValue(2) * PyValue(i) + 1);
        c = TRY(floordiv(c * 2 * odd, PyValue(i) + 2));
    }
    PyValue v = TRY(item(outputs, "catalan"));
    return is_int_value(v) && v == c;
}

}  // namespace wy::dm
