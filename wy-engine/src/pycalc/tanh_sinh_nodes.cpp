// Tanh-sinh abscissas and weights by a recurrence that needs one exponential
// per node: with a = π/4·e^t and b = π/4·e^-t, a - b = π/2·sinh t, and
// stepping t by h multiplies a by e^h and b by e^-h.
#include <cmath>

#include "py/ops.hpp"
#include "pycalc/tanh_sinh.hpp"
#include "pympf/const_cache.hpp"
#include "pympf/functions.hpp"
#include "pympf/mpf_value.hpp"
#include "pympf/precision.hpp"

namespace wy {

PyResult<TanhSinhNodes> calc_tanh_sinh_nodes(uint64_t k, uint64_t p) {
    if (TanhSinhNodes known = calc_memo_lookup(k, p)) return known;
    WorkingPrecisionScope scope(p + 40);
    const PyValue one = TRY(mpf_new(PyValue(1)));
    const PyValue two = TRY(mpf_new(PyValue(2)));
    const PyValue four = TRY(mpf_new(PyValue(4)));
    std::optional<PyValue> pi = mpf_pi_value();
    if (!pi) return unsupported("mp pi");
    const PyValue pi4 = TRY(*pi / four);
    // A node closer to 1 than this adds nothing at p bits.
    const double tol = std::ldexp(1.0, -static_cast<int>(p) - 10);
    const PyValue t0 = TRY(mpf_new(PyValue(std::ldexp(1.0, -static_cast<int>(k)))));
    // Degree 1 steps by t0 from t0; a higher degree takes only the odd
    // multiples of t0, the points the degree below lacks.
    const PyValue h = k == 1 ? t0 : TRY(t0 * two);
    const PyValue exp_t0 = TRY(mpf_exp_value(t0));
    PyValue a = TRY(pi4 * exp_t0);
    PyValue b = TRY(pi4 / exp_t0);
    const PyValue u = TRY(mpf_exp_value(h));
    const PyValue ur = TRY(one / u);
    auto nodes = std::make_shared<std::vector<TanhSinhNode>>();
    const uint64_t limit = 20 * (uint64_t{1} << k) + 1;
    for (uint64_t i = 0; i < limit; ++i) {
        const PyValue sinh_part = TRY(a - b);
        const PyValue c = TRY(mpf_exp_value(sinh_part));
        const PyValue d = TRY(one / c);
        const PyValue co = TRY((c + d) / two);
        const PyValue si = TRY((c - d) / two);
        PyValue x = TRY(si / co);
        PyValue w = TRY((a + b) / (co * co));
        const PyValue gap = TRY(x - one);
        if (std::fabs(TRY(py_to_f64(gap))) <= tol) break;
        nodes->push_back({std::move(x), std::move(w)});
        a = TRY(a * u);
        b = TRY(b * ur);
    }
    TanhSinhNodes stored = nodes;
    calc_memo_insert(k, p, stored);
    return stored;
}

}  // namespace wy
