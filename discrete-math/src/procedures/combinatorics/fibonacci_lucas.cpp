// Fibonacci and Lucas numbers by iterating their recurrence; the checks reach
// them by fast doubling instead.
#include "procedures/combinatorics/combinatorics.hpp"
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"

namespace wy::dm {

namespace {

// The n-th term of x_(i+1) = x_i + x_(i-1) from x_0 = a, x_1 = b.
PyValueResult iterate(const PyValue& n_in, PyValue a, PyValue b) {
    PyValue n = TRY(require_int(n_in, "n", 0, 1000));
    for (int64_t i = 0, end = TRY(py_to_i64(n)); i < end; ++i) {
        PyValue next = TRY(a + b);
        a = b;
        b = next;
    }
    return a;
}

}  // namespace

PyValueResult fibonacci(const PyValue& n) {
    PyValue f = TRY(iterate(n, PyValue(0), PyValue(1)));
    return make_dict({{"fibonacci", f}});
}

PyValueResult lucas(const PyValue& n) {
    PyValue l = TRY(iterate(n, PyValue(2), PyValue(1)));
    return make_dict({{"lucas", l}});
}

// F(2m) = F(m) (2 F(m+1) - F(m)), F(2m+1) = F(m)² + F(m+1)², on the bits of n.
PyValueResult fibonacci_pair(const PyValue& n) {
    if (n == 0) return make_tuple({PyValue(0), PyValue(1)});
    PyValue m = TRY(n >> 1);
    PyValue half = TRY(fibonacci_pair(m));
    const PyValue& a = half.tuple_items()[0];
    const PyValue& b = half.tuple_items()[1];
    PyValue c = TRY(a * (PyValue(2) * b - a));
    PyValue d = TRY(a * a + b * b);
    PyValue odd = TRY(n & 1);
    if (odd != 0) return make_tuple({d, TRY(c + d)});
    return make_tuple({c, d});
}

PyValueResult check_fibonacci(const PyValue& inputs, const PyValue& outputs) {
    PyValue v = TRY(item(outputs, "fibonacci"));
    if (!is_int_value(v)) return false;
    PyValue n = TRY(int_item(inputs, "n"));
    PyValue pair = TRY(fibonacci_pair(n));
    return v == pair.tuple_items()[0];
}

// L(n) = 2 F(n+1) - F(n).
PyValueResult check_lucas(const PyValue& inputs, const PyValue& outputs) {
    PyValue v = TRY(item(outputs, "lucas"));
    if (!is_int_value(v)) return false;
    PyValue n = TRY(int_item(inputs, "n"));
    PyValue pair = TRY(fibonacci_pair(n));
    const PyValue& f0 = pair.tuple_items()[0];
    const PyValue& f1 = pair.tuple_items()[1];
    return v == TRY(PyValue(2) * f1 - f0);
}

}  // namespace wy::dm
