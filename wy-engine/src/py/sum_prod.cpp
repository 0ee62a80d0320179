// sum() and math.prod(). sum adds integers exactly through "+" while both the
// running value and the items are integers, then sums a tail of plain numbers
// in doubles with Neumaier's compensation, so ten copies of 0.1 give exactly
// 1.0; whatever else remains goes through "+" one item at a time.
#include <cmath>

#include "py/arith_support.hpp"
#include "py/intfuncs.hpp"
#include "py/iter.hpp"
#include "py/ops.hpp"

namespace wy {

namespace {

// Neumaier's compensated sum of `start` and the items; counts no work steps.
PyValueResult compensated_sum(const PyValue& start, std::span<const PyValue> items) {
    double s = TRY(py_to_f64(start));
    double c = 0.0;
    for (const PyValue& item : items) {
        double x = TRY(py_to_f64(item));
        double t = s + x;
        if (std::fabs(x) <= std::fabs(s))
            c += (s - t) + x;
        else
            c += (x - t) + s;
        s = t;
    }
    return c != 0.0 && std::isfinite(c) ? s + c : s;
}

}  // namespace

PyValueResult py_sum(const PyValue& iterable, std::optional<PyValue> start) {
    PyValue total = start ? std::move(*start) : PyValue(0);
    std::vector<PyValue> items = TRY(py_iter_items(iterable));
    size_t i = 0;
    while (i < items.size() && (total.is(Kind::Int) || total.is(Kind::BigInt)) && items[i].is_integer())
        total = TRY(py_add(total, items[i++]));
    std::span<const PyValue> rest(items.data() + i, items.size() - i);
    if (i == items.size()) return total;
    bool plain = arith::is_real(total);
    for (const PyValue& item : rest) plain = plain && arith::is_real(item);
    if (plain) return compensated_sum(total, rest);
    for (const PyValue& item : rest) total = TRY(py_add(total, item));
    return total;
}

PyValueResult py_prod(const PyValue& iterable) {
    std::vector<PyValue> items = TRY(py_iter_items(iterable));
    PyValue product(1);
    for (const PyValue& item : items) product = TRY(py_mul(product, item));
    return product;
}

}  // namespace wy
