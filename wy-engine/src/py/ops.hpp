#pragma once
// The runtime's operators, and C++ operator sugar over them so procedures read
// like the mathematics they do. The sugar accepts PyValues, PyValueResults and
// plain C++ numbers or texts; an error operand is passed on unchanged:
//
//   PyValue r = TRY(a * b + 1);        // py_add(py_mul(a, b), 1), errors carried
//   if (TRY(x < y)) ...                // py_lt, as a C++ bool
//   if (n == 0) ...                    // py_eq: never fails
#include <concepts>
#include <type_traits>

#include "py/equality.hpp"
#include "py/value.hpp"

namespace wy {

// ---- arithmetic ("+", "-", "*", "/" count a work step and try the hooks) ----
PyValueResult py_add(const PyValue& a, const PyValue& b);
PyValueResult py_sub(const PyValue& a, const PyValue& b);
PyValueResult py_mul(const PyValue& a, const PyValue& b);
PyValueResult py_truediv(const PyValue& a, const PyValue& b);
PyValueResult py_floordiv(const PyValue& a, const PyValue& b);
PyValueResult py_mod(const PyValue& a, const PyValue& b);
PyValueResult py_pow(const PyValue& a, const PyValue& b);
PyValueResult py_neg(const PyValue& a);
// "+=": a list extended in place by a list or tuple (the result is that list);
// otherwise py_add.
PyValueResult py_iadd(const PyValue& a, const PyValue& b);
// Floor remainder of two arbitrary-size integers (b != 0), with b's sign.
mpz_class py_bigint_mod(const mpz_class& a, const mpz_class& b);
// Python's float floor division: (quotient, remainder with b's sign); b == 0 is ZeroDivision.
PyResult<std::pair<double, double>> py_float_divmod(double a, double b);

// ---- comparison and bitwise ("<" and "<=" count a work step) ----
PyValueResult py_lt(const PyValue& a, const PyValue& b);  // a bool value
PyValueResult py_le(const PyValue& a, const PyValue& b);  // a bool value
PyValueResult py_or(const PyValue& a, const PyValue& b);
PyValueResult py_and(const PyValue& a, const PyValue& b);
PyValueResult py_invert(const PyValue& a);
PyValueResult py_lshift(const PyValue& a, const PyValue& b);
PyValueResult py_rshift(const PyValue& a, const PyValue& b);

// ---- sugar ----

template <class T>
inline constexpr bool is_py_value_like_v =
    std::is_same_v<std::remove_cvref_t<T>, PyValue> || std::is_same_v<std::remove_cvref_t<T>, PyValueResult>;

template <class T>
concept PyOperand = is_py_value_like_v<T> || std::is_constructible_v<PyValue, T>;

namespace ops_detail {

// Resolves an operand to a PyValue pointer, or yields its error.
template <class T>
struct Operand {
    const PyValue* ptr = nullptr;
    PyValue temp;
    const PyError* err = nullptr;
    // The converted value is built in place: assigning it afterwards would
    // swap the inline payload's unused word, which GCC flags as uninitialised.
    explicit Operand(const T& t) : temp(converted(t)) {
        if constexpr (std::is_same_v<std::remove_cvref_t<T>, PyValue>) {
            ptr = &t;
        } else if constexpr (std::is_same_v<std::remove_cvref_t<T>, PyValueResult>) {
            if (t.ok())
                ptr = &t.value();
            else
                err = &t.error();
        } else {
            ptr = &temp;
        }
    }
    static PyValue converted(const T& t) {
        if constexpr (std::is_same_v<std::remove_cvref_t<T>, PyValue> ||
                      std::is_same_v<std::remove_cvref_t<T>, PyValueResult>)
            return PyValue();
        else
            return PyValue(t);
    }
};

template <class A, class B, class F>
PyValueResult apply(const A& a, const B& b, F f) {
    Operand<A> x(a);
    if (x.err) return *x.err;
    Operand<B> y(b);
    if (y.err) return *y.err;
    return f(*x.ptr, *y.ptr);
}

inline PyResult<bool> as_bool(PyValueResult r) {
    if (!r.ok()) return std::move(r).error();
    return r.value().bool_value();
}

}  // namespace ops_detail

template <class A, class B>
concept PyBinaryOperands = PyOperand<A> && PyOperand<B> && (is_py_value_like_v<A> || is_py_value_like_v<B>);

#define WY_PY_BINARY_SUGAR(op, fn)                                   \
    template <class A, class B>                                      \
        requires PyBinaryOperands<A, B>                              \
    PyValueResult operator op(const A& a, const B& b) {              \
        return ops_detail::apply(a, b, [](const PyValue& x, const PyValue& y) { return fn(x, y); }); \
    }
WY_PY_BINARY_SUGAR(+, py_add)
WY_PY_BINARY_SUGAR(-, py_sub)
WY_PY_BINARY_SUGAR(*, py_mul)
WY_PY_BINARY_SUGAR(/, py_truediv)
WY_PY_BINARY_SUGAR(%, py_mod)
WY_PY_BINARY_SUGAR(|, py_or)
WY_PY_BINARY_SUGAR(&, py_and)
WY_PY_BINARY_SUGAR(<<, py_lshift)
WY_PY_BINARY_SUGAR(>>, py_rshift)
#undef WY_PY_BINARY_SUGAR

// Python's "//" has no C++ operator.
template <class A, class B>
    requires PyBinaryOperands<A, B>
PyValueResult floordiv(const A& a, const B& b) {
    return ops_detail::apply(a, b, [](const PyValue& x, const PyValue& y) { return py_floordiv(x, y); });
}
template <class A, class B>
    requires PyBinaryOperands<A, B>
PyValueResult pow(const A& a, const B& b) {
    return ops_detail::apply(a, b, [](const PyValue& x, const PyValue& y) { return py_pow(x, y); });
}

inline PyValueResult operator-(const PyValue& a) { return py_neg(a); }
inline PyValueResult operator-(const PyValueResult& a) {
    if (!a.ok()) return a.error();
    return py_neg(a.value());
}

// Orderings as C++ truth values; ">" and ">=" swap the operands, as the runtime does.
template <class A, class B>
    requires PyBinaryOperands<A, B>
PyResult<bool> operator<(const A& a, const B& b) {
    return ops_detail::as_bool(ops_detail::apply(a, b, [](const PyValue& x, const PyValue& y) { return py_lt(x, y); }));
}
template <class A, class B>
    requires PyBinaryOperands<A, B>
PyResult<bool> operator<=(const A& a, const B& b) {
    return ops_detail::as_bool(ops_detail::apply(a, b, [](const PyValue& x, const PyValue& y) { return py_le(x, y); }));
}
template <class A, class B>
    requires PyBinaryOperands<A, B>
PyResult<bool> operator>(const A& a, const B& b) {
    return ops_detail::as_bool(ops_detail::apply(b, a, [](const PyValue& x, const PyValue& y) { return py_lt(x, y); }));
}
template <class A, class B>
    requires PyBinaryOperands<A, B>
PyResult<bool> operator>=(const A& a, const B& b) {
    return ops_detail::as_bool(ops_detail::apply(b, a, [](const PyValue& x, const PyValue& y) { return py_le(x, y); }));
}

// Equality never fails.
inline bool operator==(const PyValue& a, const PyValue& b) { return py_eq(a, b); }

}  // namespace wy
