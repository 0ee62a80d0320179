#pragma once
// Small builders and printers shared by the container, collection and method
// tests: values are written as C++ initializer lists and results compared as
// their repr (or the error's kind and message), so a table row reads like the
// Python it mirrors.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "py/text.hpp"
#include "py/value.hpp"

namespace wy::test {

inline PyValue L(std::initializer_list<PyValue> xs) { return py_list_from_vec(xs); }
inline PyValue T(std::initializer_list<PyValue> xs) { return py_tuple_from_vec(xs); }
inline PyValue S(std::initializer_list<PyValue> xs) { return py_set_from_vec(xs); }
inline PyValue D(std::initializer_list<std::pair<PyValue, PyValue>> xs) { return py_dict_from_vec(xs); }
inline PyValue big(const char* decimal) { return py_int_from_bigint(mpz_class(decimal)); }

// "[1, 2]" for a value, "Index" or "Value(\"...\")" for an error.
inline std::string show(const PyValueResult& r) { return r.ok() ? py_repr(r.value()) : py_error_debug_fmt(r.error()); }
inline std::string show(const PyStatus& r) { return r.ok() ? "ok" : py_error_debug_fmt(r.error()); }
template <class T>
std::string show(const PyResult<T>& r) {
    if (!r.ok()) return py_error_debug_fmt(r.error());
    if constexpr (std::is_same_v<T, bool>) return r.value() ? "True" : "False";
    else return py_repr(PyValue(r.value()));
}

}  // namespace wy::test
