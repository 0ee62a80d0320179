#pragma once
// Small builders and matchers shared by the operator and numeric-builtin tests.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <vector>
#include <string>

#include "py/ops.hpp"
#include "py/text.hpp"

namespace wy::testing_arith {

// An integer from its decimal text, normalised (an int when it fits).
inline PyValue big(const char* decimal) { return py_int_from_bigint(mpz_class(decimal, 10)); }
// 2**k, sign * 2**k + add.
inline PyValue pow2(unsigned long k, long add = 0, int sign = 1) {
    mpz_class z = mpz_class(1) << k;
    if (sign < 0) z = -z;
    return py_int_from_bigint(z + add);
}
inline PyValue frac(long n, long d) {
    mpq_class q(n, d);
    q.canonicalize();
    return py_fraction_from_ratio(q);
}
inline PyValue cplx(double re, double im) { return PyValue::make_complex(re, im); }
inline PyValue list(std::initializer_list<PyValue> xs) { return py_list_from_vec(std::vector<PyValue>(xs)); }
inline PyValue tuple(std::initializer_list<PyValue> xs) { return py_tuple_from_vec(std::vector<PyValue>(xs)); }
inline PyValue set(std::initializer_list<PyValue> xs) { return py_set_from_vec(std::vector<PyValue>(xs)); }

inline std::string kind_label(Kind k) { return k == Kind::BigInt ? "bigint" : std::string(py_type_name(k)); }

// The same kind and the same repr: tells 2 from 2.0, True from 1, Fraction(1)
// from 1, -0.0 from 0.0, and a bigint from an int only by its kind.
inline ::testing::AssertionResult same(const PyValueResult& got, const PyValue& want) {
    if (!got.ok()) return ::testing::AssertionFailure() << "error " << py_error_debug_fmt(got.error()) << ", want "
                                                        << kind_label(want.kind()) << " " << py_repr(want);
    const PyValue& v = got.value();
    if (v.kind() != want.kind() || py_repr(v) != py_repr(want))
        return ::testing::AssertionFailure() << "got " << kind_label(v.kind()) << " " << py_repr(v) << ", want "
                                             << kind_label(want.kind()) << " " << py_repr(want);
    return ::testing::AssertionSuccess();
}

// An error of this kind and, when given, this exact message.
template <class T>
::testing::AssertionResult fails(const PyResult<T>& got, ErrorKind kind, std::string message = {}) {
    PyError want{kind, std::move(message)};
    if (got.ok()) return ::testing::AssertionFailure() << "succeeded, want " << py_error_debug_fmt(want);
    if (got.error().kind != kind || (!want.message.empty() && got.error().message != want.message))
        return ::testing::AssertionFailure() << "got " << py_error_debug_fmt(got.error()) << ", want "
                                             << py_error_debug_fmt(want);
    return ::testing::AssertionSuccess();
}

// What a case expects: a value (same kind and repr) or an error.
struct Want {
    template <class T>
        requires std::is_constructible_v<PyValue, T>
    Want(T v) : value(PyValue(std::move(v))) {}
    Want(ErrorKind k, std::string m = {}) : error(PyError{k, std::move(m)}) {}
    std::optional<PyValue> value;
    std::optional<PyError> error;
};

inline ::testing::AssertionResult meets(const PyValueResult& got, const Want& w) {
    return w.value ? same(got, *w.value) : fails(got, w.error->kind, w.error->message);
}

// One row of an operator table; `text` names the row in failure messages.
struct BinaryCase {
    std::string text;
    PyValue a, b;
    Want want;
};

inline void check_table(PyValueResult (*op)(const PyValue&, const PyValue&), const std::vector<BinaryCase>& cases) {
    for (const auto& c : cases) EXPECT_TRUE(meets(op(c.a, c.b), c.want)) << c.text;
}

}  // namespace wy::testing_arith
